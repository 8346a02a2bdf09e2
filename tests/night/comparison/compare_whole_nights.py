#!/usr/bin/env python3
"""The whole nights against PyEphem, and their local times against Python's tz reader.

    compare_whole_nights.py [--light] WHOLE_NIGHTS

The reference, found independently of the program: for each night, the window from local noon
to the next local noon is taken from Python's zoneinfo; PyEphem's altitudes (no refraction,
pressure 0; the moon's upper limb as its centre's altitude plus its semi-diameter) are sampled
every 5 minutes through it; every change of side of a level between two samples is bisected to
0.01 s, and at every sampled highest or lowest point the turn itself is located (golden
section), so that a body that just dips below a level (or peeps above it) between two samples
is found too. From those crossings the reference builds the dark intervals (the sun below the
dark level), the moon-down intervals and the moonless dark intervals.

1. A year of nights at six sites from the equator to 70 degrees in each of three years: the
   window's ends, every crossing of the sun's five levels and of the moon's, each level's state
   at the window's start, the dark and moonless intervals and their totals, the moon's
   illuminated fraction at the middle of the dark, and every instant's local time, offset and
   abbreviation.
2. Summer time: the nights around both changes of 2026 in six zones (Asia/Kolkata has none):
   the window is an hour (half an hour at Lord Howe) longer or shorter exactly on the night of
   a change, and every event's local time is the tz database's.
3. Fixed offsets and the system's zone: "+1", "-5:30", "UTC-7" give noon at that offset, and
   "system" with TZ set gives what the zone's name gives.

Passes when no night's crossings differ in number, direction or state, each crossing is within
2 s at the sites within 60 degrees of the equator and 30 s beyond, the illuminated fraction
within 0.001, each interval total within a minute, and every window end and local time equals
the tz database's. Prints the differences per latitude band (median, 99th percentile, maximum).
--light takes every 7th night only (for the sanitized build).
"""
import datetime
import json
import math
import os
import statistics
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from zoneinfo import ZoneInfo

import ephem

SITES = [  # name, latitude, longitude, height (m), zone
    ("Singapore", 1.35, 103.82, 15, "Asia/Singapore"),
    ("Santiago", -33.45, -70.67, 570, "America/Santiago"),
    ("Denver", 39.74, -104.99, 1609, "America/Denver"),
    ("London", 51.5, -0.12, 0, "Europe/London"),
    ("Anchorage", 61.22, -149.9, 40, "America/Anchorage"),
    ("Tromso", 69.65, 18.96, 10, "Europe/Oslo"),
]
YEARS = [2000, 2026, 2050]
CUSTOM_LEVEL = -3.0         # the caller's own sun altitude, checked at every site
DARK_LEVELS = {"Denver": -15.0}  # another dark level at one site; -18 elsewhere

CHANGE_SITES = [  # the summer-time zones, a site in each
    ("London", 51.5, -0.12, "Europe/London"),
    ("Denver", 39.74, -104.99, "America/Denver"),
    ("Sydney", -33.87, 151.21, "Australia/Sydney"),
    ("Lord Howe", -31.55, 159.08, "Australia/Lord_Howe"),
    ("St John's", 47.56, -52.71, "America/St_Johns"),
    ("Kolkata", 22.57, 88.36, "Asia/Kolkata"),
]
CHANGE_YEAR = 2026
FIXED_ZONES = [("+1", 60, "UTC+1"), ("-5:30", -330, "UTC-5:30"), ("UTC-7", -420, "UTC-7")]

SUN_LEVELS = {"sunset": -0.833, "civil": -6.0, "nautical": -12.0, "astronomical": -18.0}
MOON_LEVEL = -34 / 60       # the moon's upper limb
MOON_RADIUS_KM = 1737.4
AU_KM = 149597870.7
STEP_SECONDS = 300          # the reference's sampling step
BISECTIONS = 15             # 300 s halved 15 times: under 0.01 s
GOLDEN_STEPS = 30           # the turn of the altitude located to well under a second

MID_LATITUDE = 60
MID_LIMIT_SECONDS = 2
HIGH_LIMIT_SECONDS = 30
FRACTION_LIMIT = 0.001
TOTAL_LIMIT_SECONDS = 60
UNIX_EPOCH_EPHEM_DAYS = 25567.5  # PyEphem's dates are days from 1899-12-31 12 h UT


def run_tool(tool, latitude, longitude, height, zone, first, nights, dark_level, env=None):
    args = [tool, str(latitude), str(longitude), str(height), zone, first.isoformat(),
            str(nights), str(CUSTOM_LEVEL), str(dark_level)]
    out = subprocess.run(args, check=True, capture_output=True, text=True, env=env).stdout
    return [json.loads(line) for line in out.splitlines()]


class Sky:
    """PyEphem's sun and moon seen from one site."""

    def __init__(self, latitude, longitude, height):
        self.observer = ephem.Observer()
        self.observer.lat = str(latitude)
        self.observer.lon = str(longitude)
        self.observer.elevation = height
        self.observer.pressure = 0
        self.sun = ephem.Sun()
        self.moon = ephem.Moon()

    def sun_altitude(self, ms):
        self.observer.date = ms / 86400000 + UNIX_EPOCH_EPHEM_DAYS
        self.sun.compute(self.observer)
        return math.degrees(self.sun.alt)

    def moon_altitude(self, ms):
        self.observer.date = ms / 86400000 + UNIX_EPOCH_EPHEM_DAYS
        self.moon.compute(self.observer)
        radius = math.asin(MOON_RADIUS_KM / (self.moon.earth_distance * AU_KM))
        return math.degrees(self.moon.alt + radius)


def illuminated_fraction(ms):
    """The moon's illuminated fraction from PyEphem's apparent geocentric places: the phase
    angle from the elongation and the two distances (Meeus, Astronomical Algorithms, 48.2-3).
    (PyEphem's own moon_phase is an approximation: up to 0.003 from this.)"""
    date = ms / 86400000 + UNIX_EPOCH_EPHEM_DAYS
    moon, sun = ephem.Moon(), ephem.Sun()
    moon.compute(date)
    sun.compute(date)
    elongation = float(ephem.separation(moon, sun))
    phase_angle = math.atan2(sun.earth_distance * math.sin(elongation),
                             moon.earth_distance - sun.earth_distance * math.cos(elongation))
    return (1 + math.cos(phase_angle)) / 2


def bisect(altitude, level, low, high):
    above_low = altitude(low) > level
    for _ in range(BISECTIONS):
        middle = 0.5 * (low + high)
        if (altitude(middle) > level) == above_low:
            low = middle
        else:
            high = middle
    return 0.5 * (low + high)


def turn(altitude, low, high, highest):
    """The instant and altitude of the highest (or lowest) point in [low, high]."""
    sign = -1 if highest else 1
    ratio = (math.sqrt(5) - 1) / 2
    a, b = low, high
    c, d = b - ratio * (b - a), a + ratio * (b - a)
    fc, fd = sign * altitude(c), sign * altitude(d)
    for _ in range(GOLDEN_STEPS):
        if fc < fd:
            b, d, fd = d, c, fc
            c = b - ratio * (b - a)
            fc = sign * altitude(c)
        else:
            a, c, fc = c, d, fd
            d = a + ratio * (b - a)
            fd = sign * altitude(d)
    return (c, sign * fc) if fc < fd else (d, sign * fd)


def samples(altitude, start, end):
    count = math.ceil((end - start) / (STEP_SECONDS * 1000))
    times = [start + (end - start) * k / count for k in range(count + 1)]
    return times, [altitude(t) for t in times]


def crossings(altitude, times, values, level):
    """[(ms, rising)] of every crossing of the level, in time order."""
    found = []
    for k in range(len(times) - 1):
        if (values[k] > level) != (values[k + 1] > level):
            found.append((bisect(altitude, level, times[k], times[k + 1]), values[k] <= level))
    for k in range(1, len(times) - 1):
        highest = values[k] > values[k - 1] and values[k] >= values[k + 1]
        lowest = values[k] < values[k - 1] and values[k] <= values[k + 1]
        side = [v > level for v in values[k - 1:k + 2]]
        if not (highest or lowest) or len(set(side)) != 1:
            continue
        if abs(values[k] - level) > 0.5:
            continue
        t, value = turn(altitude, times[k - 1], times[k + 1], highest)
        if (value > level) != side[0]:
            found.append((bisect(altitude, level, times[k - 1], t), not side[0]))
            found.append((bisect(altitude, level, t, times[k + 1]), side[0]))
    return sorted(found)


def below(events, above_at_start, start, end):
    intervals, opened = [], None if above_at_start else start
    for t, rising in events:
        if not rising and opened is None:
            opened = t
        elif rising and opened is not None:
            intervals.append((opened, t))
            opened = None
    if opened is not None:
        intervals.append((opened, end))
    return intervals


def common(a, b):
    both = []
    i = j = 0
    while i < len(a) and j < len(b):
        start, end = max(a[i][0], b[j][0]), min(a[i][1], b[j][1])
        if end > start:
            both.append((start, end))
        if a[i][1] < b[j][1]:
            i += 1
        else:
            j += 1
    return both


def total(intervals):
    return sum(end - start for start, end in intervals)


def local_problems(zone, label, instant):
    """What differs between the program's local time of an instant and zoneinfo's."""
    ms, clock, offset, abbreviation = instant[:4]
    when = datetime.datetime.fromtimestamp(ms / 1000, tz=ZoneInfo(zone))
    true_offset = int(when.utcoffset().total_seconds() // 60)
    if (clock, offset, abbreviation) != (ms + true_offset * 60000, true_offset, when.tzname()):
        return [f"{label}: local {clock} {offset} {abbreviation}, tz database "
                f"{ms + true_offset * 60000} {true_offset} {when.tzname()}"]
    return []


def local_noon_ms(zone, date):
    noon = datetime.datetime.combine(date, datetime.time(12), tzinfo=ZoneInfo(zone))
    return round(noon.timestamp() * 1000)


def check_night(sky, zone, night, latitude):
    """(differences by kind, problems) for one night of the program against the reference."""
    date = datetime.date.fromisoformat(night["date"])
    start, end = night["start"][0], night["end"][0]
    problems = []
    for label, ms, true in (("start", start, local_noon_ms(zone, date)),
                            ("end", end, local_noon_ms(zone, date + datetime.timedelta(1)))):
        if ms != true:
            problems.append(f"{night['date']} window {label} {ms}, local noon {true}")
    for label in ("start", "end"):
        problems += local_problems(zone, f"{night['date']} {label}", night[label])

    sun_times, sun_values = samples(sky.sun_altitude, start, end)
    moon_times, moon_values = samples(sky.moon_altitude, start, end)
    limit = (MID_LIMIT_SECONDS if abs(latitude) < MID_LATITUDE else HIGH_LIMIT_SECONDS) * 1000
    differences = {"sun": [], "moon": [], "fraction": [], "totals": []}
    reference = {}
    levels = [(name, "sun", SUN_LEVELS[name]) for name in SUN_LEVELS]
    levels += [("custom", "sun", CUSTOM_LEVEL), ("moon", "moon", MOON_LEVEL)]
    if night["dark_level"] not in SUN_LEVELS.values():
        levels.append(("dark", "sun", night["dark_level"]))
    for name, body, level in levels:
        altitude, times, values = ((sky.sun_altitude, sun_times, sun_values) if body == "sun"
                                   else (sky.moon_altitude, moon_times, moon_values))
        events = crossings(altitude, times, values, level)
        reference[level if body == "sun" else "moon"] = (events, values[0] > level)
        if name == "dark":
            continue
        ours = night[name]
        mine = [(c[0], bool(c[4])) for c in ours["crossings"]]
        if ours["above"] != (values[0] > level) or [r for _, r in mine] != [r for _, r in events]:
            problems.append(f"{night['date']} {name}: program above={ours['above']} "
                            f"{[(t, r) for t, r in mine]}, reference above={values[0] > level} "
                            f"{[(round(t), r) for t, r in events]}")
            continue
        for (t, _), (true, _) in zip(mine, events):
            differences[body].append(abs(t - true) / 1000)
            if abs(t - true) > limit:
                problems.append(f"{night['date']} {name}: {(t - true) / 1000:+.2f} s")
        for k, crossing in enumerate(ours["crossings"]):
            problems += local_problems(zone, f"{night['date']} {name} {k}", crossing)

    dark_events, dark_above = reference[night["dark_level"]]
    dark = below(dark_events, dark_above, start, end)
    moon_events, moon_above = reference["moon"]
    moonless = common(dark, below(moon_events, moon_above, start, end))
    for label, mine, true in (("dark", night["dark"], dark), ("moonless", night["moonless"],
                                                              moonless)):
        difference = abs(night[label + "_total"] - total(true)) / 1000
        differences["totals"].append(difference)
        if difference > TOTAL_LIMIT_SECONDS or len(mine) != len(true):
            problems.append(f"{night['date']} {label}: {len(mine)} intervals "
                            f"{night[label + '_total'] / 1000:.0f} s, reference {len(true)} "
                            f"{total(true) / 1000:.0f} s")
    fraction = abs(night["light"]["fraction"] - illuminated_fraction(night["light"]["time"]))
    differences["fraction"].append(fraction)
    if fraction > FRACTION_LIMIT:
        problems.append(f"{night['date']} illuminated fraction off by {fraction:.5f}")
    return differences, problems


def check_run(task):
    tool, (name, latitude, longitude, height, zone), first, nights, every = task
    sky = Sky(latitude, longitude, height)
    all_differences = {"sun": [], "moon": [], "fraction": [], "totals": []}
    all_problems = []
    run = run_tool(tool, latitude, longitude, height, zone, first, nights,
                   DARK_LEVELS.get(name, -18.0))
    for night in run[::every]:
        differences, problems = check_night(sky, zone, night, latitude)
        for kind, values in differences.items():
            all_differences[kind] += values
        all_problems += [f"{name} {p}" for p in problems]
    return name, latitude, len(run[::every]), all_differences, all_problems


def change_dates(zone, year):
    """The dates whose night holds a change of the zone's offset."""
    dates = []
    day = datetime.date(year, 1, 1)
    while day.year == year:
        if local_noon_ms(zone, day + datetime.timedelta(1)) - local_noon_ms(zone, day) != 86400000:
            dates.append(day)
        day += datetime.timedelta(1)
    return dates


def check_changes(tool):
    """Problems with the nights around the summer-time changes, and a line per change."""
    problems, lines = [], []
    for name, latitude, longitude, zone in CHANGE_SITES:
        dates = change_dates(zone, CHANGE_YEAR)
        expected = 0 if zone == "Asia/Kolkata" else 2
        if len(dates) != expected:
            problems.append(f"{zone}: the tz database has {len(dates)} changes, expected {expected}")
        sky = Sky(latitude, longitude, 0)
        for date in dates or [datetime.date(CHANGE_YEAR, 3, 29), datetime.date(CHANGE_YEAR, 10, 25)]:
            run = run_tool(tool, latitude, longitude, 0, zone, date - datetime.timedelta(1), 3, -18)
            lengths = [(n["end"][0] - n["start"][0]) / 3600000 for n in run]
            true_lengths = [(local_noon_ms(zone, date + datetime.timedelta(k)) -
                             local_noon_ms(zone, date + datetime.timedelta(k - 1))) / 3600000
                            for k in range(3)]
            if lengths != true_lengths or lengths[0] != 24 or lengths[2] != 24:
                problems.append(f"{zone} {date}: windows of {lengths} h, tz database {true_lengths}")
            for night in run:
                problems += [f"{zone} {p}" for p in check_night(sky, zone, night, latitude)[1]]
            middle = run[1]
            lines.append(f"{zone:20} {date}  window {lengths[1]:5.2f} h  "
                         f"{middle['start'][3]:>5} -> {middle['end'][3]:<5}  sunset "
                         f"{clock_text(middle['sunset']['setting'], zone)}  sunrise "
                         f"{clock_text(middle['sunset']['rising'], zone)}")
    return problems, lines


def clock_text(ms, zone):
    if ms is None:
        return "--:--:--"
    return datetime.datetime.fromtimestamp(ms / 1000, tz=ZoneInfo(zone)).strftime("%H:%M:%S %Z")


def check_fixed_and_system(tool):
    problems = []
    date = datetime.date(CHANGE_YEAR, 7, 1)
    for text, offset, abbreviation in FIXED_ZONES:
        night = run_tool(tool, 51.5, -0.12, 0, text, date, 1, -18)[0]
        noon = datetime.datetime.combine(date, datetime.time(12), tzinfo=datetime.timezone.utc)
        true_start = round(noon.timestamp() * 1000) - offset * 60000
        if night["start"][0] != true_start or night["start"][2:] != [offset, abbreviation]:
            problems.append(f"zone {text}: start {night['start']}, expected {true_start} "
                            f"{offset} {abbreviation}")
    named = run_tool(tool, 39.74, -104.99, 0, "America/Denver", date, 2, -18)
    system = run_tool(tool, 39.74, -104.99, 0, "system", date, 2, -18,
                      env=dict(os.environ, TZ="America/Denver"))
    if named != system:
        problems.append("zone system with TZ=America/Denver differs from America/Denver")
    return problems


def band_line(label, values, unit):
    if not values:
        return f"  {label:10} none"
    values = sorted(values)
    p99 = values[min(len(values) - 1, int(0.99 * len(values)))]
    return (f"  {label:10} {len(values):6} compared  median {statistics.median(values):.6f}"
            f"  99% {p99:.6f}  max {values[-1]:.6f} {unit}")


def main():
    arguments = sys.argv[1:]
    light = "--light" in arguments
    tool = [a for a in arguments if a != "--light"][0]
    every = 7 if light else 1
    tasks = []
    for site in SITES:
        for year in YEARS:
            for quarter in range(4):
                first = datetime.date(year, 1 + 3 * quarter, 1)
                following = datetime.date(year + (quarter == 3), 1 + 3 * ((quarter + 1) % 4), 1)
                tasks.append((tool, site, first, (following - first).days, every))
    with ProcessPoolExecutor() as pool:
        results = list(pool.map(check_run, tasks))
    problems = []
    bands = {"below 60": {}, "beyond 60": {}}
    nights = 0
    for name, latitude, count, differences, run_problems in results:
        nights += count
        problems += run_problems
        band = bands["below 60" if abs(latitude) < MID_LATITUDE else "beyond 60"]
        for kind, values in differences.items():
            band.setdefault(kind, []).extend(values)
    print(f"{nights} nights, {len(SITES)} sites, years {YEARS}")
    for band, kinds in bands.items():
        print(f"{band} degrees:")
        print(band_line("sun", kinds.get("sun", []), "s"))
        print(band_line("moon", kinds.get("moon", []), "s"))
        print(band_line("totals", kinds.get("totals", []), "s"))
        print(band_line("fraction", kinds.get("fraction", []), ""))
    change_problems, lines = check_changes(tool)
    problems += change_problems + check_fixed_and_system(tool)
    print("summer-time changes, " + str(CHANGE_YEAR) + ":")
    for line in lines:
        print("  " + line)
    for problem in problems[:400]:
        print("PROBLEM:", problem)
    print(f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
