#!/usr/bin/env python3
"""The precise nights against the PyEphem ephemeris.

    compare_with_pyephem.py PRECISE_NIGHTS            the comparison (a CTest test)
    compare_with_pyephem.py --speed PRECISE_NIGHTS    a night's processor time, side by side

For ten sites from the equator to beyond both polar circles and every night of 1900, 2000
and 2099, runs precise_nights and finds the same events with PyEphem, defined alike: sunset
and sunrise as the sun's centre at -0:50, the end and the beginning of twilight as its centre
at -18, the moon's event as its upper limb at -0:34 seen from the site, all without refraction
(pressure 0); each event is PyEphem's next one from local noon of the night's date (the moon's
from 4 p.m.), and it counts only before noon of the next day. The moon's event is the one that
precise_nights chose (the setting or the rising), so that like is compared with like.

Prints the differences per event and latitude band (median, 95th percentile, maximum, share
within a minute), the positions against PyEphem's apparent geocentric places, and every night
on which one side has an event and the other none, with its explanation from PyEphem's own
altitudes: the event within 10 minutes of the span's edge, the body within 0.05 degrees of the
level (its altitude turns that close to it), or a grazing pass (the altitude turns within two
hours of the event, so the body is up or down for a short while only); and whether PyEphem's
altitudes cross the level at the event, that is whether only its search missed it.

Passes when, at the sites within 60 degrees of the equator, 99.9% of the sun, twilight and
moon events agree within a minute and none is more than 5 minutes apart; when, at all sites,
99% agree within a minute, the one-sided nights are at most 0.5% of the nights and each is
explained; and when the sun's places agree within 5 arcseconds, the moon's within 30 and the
moon's age within 0.01 days.
"""
import datetime
import math
import resource
import statistics
import subprocess
import sys
import time
from concurrent.futures import ProcessPoolExecutor

import ephem

SITES = [  # name, latitude (north +), longitude (east +), zone offset (hours)
    ("Singapore", 1.35, 103.82, 8),
    ("Honolulu", 21.31, -157.86, -10),
    ("Atlanta", 33.75, -84.39, -5),
    ("Santiago", -33.45, -70.67, -4),
    ("London", 51.5, -0.12, 0),
    ("Wellington", -41.29, 174.78, 12),
    ("Anchorage", 61.22, -149.9, -9),
    ("Tromso", 69.65, 18.96, 1),
    ("Longyearbyen", 78.22, 15.65, 1),
    ("McMurdo", -77.85, 166.67, 12),
]
YEARS = [1900, 2000, 2099]
BANDS = [("tropics", 0, 23.44), ("middle", 23.44, 60), ("high", 60, 90.01)]

SUNSET_HORIZON = "-0:50"      # the sun's centre
TWILIGHT_HORIZON = "-18"      # the sun's centre
MOON_HORIZON = "-0:34"        # the moon's upper limb
LEVELS = {"sunset": -50 / 60, "sunrise": -50 / 60, "twilight end": -18.0,
          "twilight begin": -18.0, "moon": -34 / 60}
EVENTS = list(LEVELS)
FAMILIES = {"sun": ["sunset", "sunrise"], "twilight": ["twilight end", "twilight begin"],
            "moon": ["moon"]}

MOON_SEARCH_HOURS = 4         # the moon's event is searched from 4 p.m.
EDGE_MINUTES = 10             # an event this close to the span's ends explains a one-sided night
NEAR_LEVEL_DEGREES = 0.05     # so does the altitude turning this close to the level
GRAZING_HOURS = 2             # and a grazing pass: the altitude turns this close to the event
SCAN_MINUTES = 5              # PyEphem's altitude is scanned at this step for the explanations
SEARCH_COMPUTES = 100         # a rising or setting search settles in under ten steps

WITHIN_MINUTES = 1
MID_LATITUDE_SHARE = 0.999    # within a minute, sites within 60 degrees of the equator
MID_LATITUDE_LIMIT_MINUTES = 5
ALL_SITES_SHARE = 0.99
ONE_SIDED_SHARE = 0.005
SUN_PLACE_ARCSEC = 5
MOON_PLACE_ARCSEC = 30
AGE_DAYS = 0.01

DAY_ZERO = datetime.date(1979, 12, 31)
HOURS_PER_DAY = 24.0
ARCSEC_PER_RADIAN = 180 / math.pi * 3600


def precise_nights(tool, site, first_day, nights):
    _, latitude, longitude, zone = site
    output = subprocess.run([tool, str(latitude), str(longitude), str(zone), str(first_day),
                             str(nights)], check=True, capture_output=True, text=True).stdout
    return [parse_night(line) for line in output.splitlines()]


def parse_night(line):
    f = line.split()
    time_of = lambda text: None if text == "-" else float(text)
    return {
        "day": int(f[0]), "sun_ra": float(f[1]), "sun_dec": float(f[2]),
        "sunset": time_of(f[4]), "sunrise": time_of(f[5]),
        "twilight end": time_of(f[7]), "twilight begin": time_of(f[8]),
        "moon_ra": float(f[9]), "moon_dec": float(f[10]), "age": float(f[11]),
        "aspect": float(f[12]), "moon_sets": f[13] == "S", "moon": time_of(f[15]),
    }


def observer_at(site):
    observer = ephem.Observer()
    observer.lat, observer.lon = str(site[1]), str(site[2])
    observer.elevation = 0
    observer.pressure = 0
    return observer


def local_noon(site, day):
    date = DAY_ZERO + datetime.timedelta(days=day)
    noon = datetime.datetime(date.year, date.month, date.day, 12)
    return ephem.Date(noon - datetime.timedelta(hours=site[3]))


class SearchUnsettled(Exception):
    """PyEphem's rising and setting search went on past SEARCH_COMPUTES steps."""


class BoundedBody:
    """A body for PyEphem's rising and setting search that ends the search after
    SEARCH_COMPUTES steps: close to a pole the search can step back and forth for ever."""

    def __init__(self, body):
        self.body = body
        self.computes = 0

    def compute(self, observer):
        self.computes += 1
        if self.computes > SEARCH_COMPUTES:
            raise SearchUnsettled()
        self.body.compute(observer)

    def __getattr__(self, name):
        return getattr(self.body, name)


def next_event(observer, body, horizon, use_center, start, end, setting):
    """PyEphem's next setting (or rising) from start; None when it has none before end."""
    observer.horizon = horizon
    search = observer.next_setting if setting else observer.next_rising
    try:
        when = search(body, start=start, use_center=use_center)
    except (ephem.CircumpolarError, SearchUnsettled):
        return None
    return when if when < end else None


def ephem_events(observer, sun, moon, noon, moon_sets, bounded=True):
    """The night's five events from PyEphem, in hours after local noon (or None); the searches
    bounded in steps unless told otherwise."""
    if bounded:
        sun, moon = BoundedBody(sun), BoundedBody(moon)
    end = noon + 1
    moon_start = noon + MOON_SEARCH_HOURS / HOURS_PER_DAY
    found = {
        "sunset": next_event(observer, sun, SUNSET_HORIZON, True, noon, end, True),
        "sunrise": next_event(observer, sun, SUNSET_HORIZON, True, noon, end, False),
        "twilight end": next_event(observer, sun, TWILIGHT_HORIZON, True, noon, end, True),
        "twilight begin": next_event(observer, sun, TWILIGHT_HORIZON, True, noon, end, False),
        "moon": next_event(observer, moon, MOON_HORIZON, False, moon_start, end, moon_sets),
    }
    return {name: None if when is None else (when - noon) * HOURS_PER_DAY
            for name, when in found.items()}


def ecliptic_longitude(body, when):
    place = ephem.Equatorial(body.g_ra, body.g_dec, epoch=when)
    return math.degrees(ephem.Ecliptic(place, epoch=when).lon)


def ephem_places(sun, moon, noon):
    """The sun's place at 6 p.m., the moon's at 9 p.m., its aspect and age, from PyEphem."""
    six, nine = ephem.Date(noon + 0.25), ephem.Date(noon + 0.375)
    sun.compute(six)
    sun_place = (sun.g_ra, sun.g_dec)
    moon.compute(nine)
    sun.compute(nine)
    aspect = (ecliptic_longitude(moon, nine) - ecliptic_longitude(sun, nine)) % 360
    age = nine - ephem.previous_new_moon(nine)
    return sun_place, (moon.g_ra, moon.g_dec), aspect, age


def ephem_night(observer, sun, moon, noon, moon_sets, bounded=True):
    return (ephem_events(observer, sun, moon, noon, moon_sets, bounded),
            ephem_places(sun, moon, noon))


def altitude_at(observer, body, limb, when):
    """PyEphem's altitude of the body's centre (or upper limb), degrees."""
    observer.date = when
    body.compute(observer)
    return math.degrees(body.alt + (body.radius if limb else 0))


def turning_points(observer, body, limb, start, end):
    """Where PyEphem's altitude turns between start and end: (instant, degrees) from a scan
    every SCAN_MINUTES and the parabola through the three samples at each turn."""
    step = SCAN_MINUTES / (60 * HOURS_PER_DAY)
    times = [start + i * step for i in range(int((end - start) / step) + 1)]
    scan = [altitude_at(observer, body, limb, t) for t in times]
    turns = []
    for i in range(1, len(scan) - 1):
        d1, d2 = scan[i] - scan[i - 1], scan[i + 1] - scan[i]
        if d1 * d2 <= 0 and d1 != d2:
            when = times[i] + step * (d1 + d2) / (2 * (d1 - d2))
            turns.append((when, altitude_at(observer, body, limb, when)))
    return turns


def one_sided_reason(observer, sun, moon, noon, name, hours):
    """Why one side has an event at hours (after noon) and the other none, from PyEphem's own
    altitudes; None when no reason is found. Says too whether those altitudes cross the level
    within SCAN_MINUTES of the event."""
    reason = grazing_reason(observer, sun, moon, noon, name, hours)
    if reason is None:
        return None
    body, limb = (moon, True) if name == "moon" else (sun, False)
    event, step = noon + hours / HOURS_PER_DAY, SCAN_MINUTES / (60 * HOURS_PER_DAY)
    before = altitude_at(observer, body, limb, event - step) - LEVELS[name]
    after = altitude_at(observer, body, limb, event + step) - LEVELS[name]
    crossing = "PyEphem's altitudes cross there" if before * after < 0 else "no crossing there"
    return f"{reason} ({crossing})"


def grazing_reason(observer, sun, moon, noon, name, hours):
    """The first of the three explanations that holds for the event at hours; None if none."""
    span_start = MOON_SEARCH_HOURS if name == "moon" else 0
    if min(hours - span_start, HOURS_PER_DAY - hours) < EDGE_MINUTES / 60:
        return f"the event {hours:.3f} h after noon, within {EDGE_MINUTES} minutes of the edge"
    body, limb = (moon, True) if name == "moon" else (sun, False)
    level = LEVELS[name]
    event = noon + hours / HOURS_PER_DAY
    margin = GRAZING_HOURS / HOURS_PER_DAY
    turns = turning_points(observer, body, limb, noon + span_start / HOURS_PER_DAY - margin,
                           noon + 1 + margin)
    for when, altitude in turns:
        if abs(altitude - level) < NEAR_LEVEL_DEGREES:
            return (f"the body within {NEAR_LEVEL_DEGREES} deg of the level: its altitude "
                    f"turns at {altitude:.3f} deg, the level {level:.3f}")
    for when, altitude in turns:
        apart = abs(when - event) * HOURS_PER_DAY
        if apart < GRAZING_HOURS:
            return (f"grazing pass: the altitude turns at {altitude:.3f} deg "
                    f"{apart:.2f} h from the event, the level {level:.3f}")
    return None


def compare_site_year(task):
    tool, site, year = task
    first_day = (datetime.date(year, 1, 1) - DAY_ZERO).days
    nights = (datetime.date(year + 1, 1, 1) - datetime.date(year, 1, 1)).days
    observer = observer_at(site)
    sun, moon = ephem.Sun(), ephem.Moon()
    differences = {name: [] for name in EVENTS}
    one_sided = []   # (date, event, which side has it, reason or None)
    places = {"sun": [], "moon": [], "age": [], "aspect": []}
    for ours in precise_nights(tool, site, first_day, nights):
        noon = local_noon(site, ours["day"])
        theirs, (sun_place, moon_place, aspect, age) = ephem_night(observer, sun, moon, noon,
                                                                  ours["moon_sets"])
        date = DAY_ZERO + datetime.timedelta(days=ours["day"])
        for name in EVENTS:
            a, b = ours[name], theirs[name]
            if a is not None and b is not None:
                differences[name].append((a - b) * 60)
            elif (a is None) != (b is None):
                side = "precise" if a is not None else "PyEphem"
                reason = one_sided_reason(observer, sun, moon, noon, name,
                                          a if a is not None else b)
                one_sided.append((str(date), name, side, reason))
        ours_sun = (math.radians(ours["sun_ra"] * 15), math.radians(ours["sun_dec"]))
        ours_moon = (math.radians(ours["moon_ra"] * 15), math.radians(ours["moon_dec"]))
        places["sun"].append(ephem.separation(ours_sun, sun_place) * ARCSEC_PER_RADIAN)
        places["moon"].append(ephem.separation(ours_moon, moon_place) * ARCSEC_PER_RADIAN)
        places["age"].append(abs(ours["age"] - age))
        places["aspect"].append(abs((ours["aspect"] - aspect + 180) % 360 - 180) * 3600)
    return site, year, nights, differences, one_sided, places


def band_of(latitude):
    return next(name for name, low, high in BANDS if low <= abs(latitude) < high)


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def summary_line(label, values):
    if not values:
        return f"{label:28} {0:>6}"
    magnitudes = [abs(v) for v in values]
    within = sum(m <= WITHIN_MINUTES for m in magnitudes) / len(magnitudes)
    return (f"{label:28} {len(values):>6} {statistics.median(magnitudes) * 60:8.2f} "
            f"{percentile(magnitudes, 0.95) * 60:8.2f} {max(magnitudes) * 60:9.2f} {within:9.3%}")


def comparison(tool):
    tasks = [(tool, site, year) for site in SITES for year in YEARS]
    with ProcessPoolExecutor() as pool:
        results = list(pool.map(compare_site_year, tasks))
    failures = []
    by_band = {(band, name): [] for band, _, _ in BANDS for name in EVENTS}
    for site, _, _, differences, _, _ in results:
        for name in EVENTS:
            by_band[band_of(site[1]), name] += differences[name]

    print("Event times, precise minus PyEphem, in seconds")
    print(f"{'band / event':28} {'count':>6} {'median':>8} {'p95':>8} {'max':>9} "
          f"{'<= 1 min':>9}")
    for band, _, _ in BANDS:
        for name in EVENTS:
            print(summary_line(f"{band} {name}", by_band[band, name]))

    def family_values(bands, family):
        return [abs(v) for band in bands for name in FAMILIES[family]
                for v in by_band[band, name]]

    def share_within(values):
        return sum(v <= WITHIN_MINUTES for v in values) / len(values) if values else 1

    for family in FAMILIES:
        middle = family_values(["tropics", "middle"], family)
        every = family_values([b for b, _, _ in BANDS], family)
        print(f"{family:9} within 60 deg: {share_within(middle):8.3%} within a minute, "
              f"worst {max(middle, default=0):.2f} min;  all sites: "
              f"{share_within(every):8.3%} within a minute")
        if share_within(middle) < MID_LATITUDE_SHARE:
            failures.append(f"{family}: {share_within(middle):.3%} within a minute "
                            f"within 60 degrees")
        if max(middle, default=0) > MID_LATITUDE_LIMIT_MINUTES:
            failures.append(f"{family}: {max(middle):.2f} minutes apart within 60 degrees")
        if share_within(every) < ALL_SITES_SHARE:
            failures.append(f"{family}: {share_within(every):.3%} within a minute at all sites")

    print()
    print("Nights on which one side has an event and the other none")
    total_nights = sum(r[2] for r in results)
    one_sided_nights = 0
    for site, year, nights, _, one_sided, _ in results:
        one_sided_nights += len({date for date, _, _, _ in one_sided})
        for date, name, side, reason in one_sided:
            print(f"  {site[0]:12} {date} {name:14} only {side:8}: {reason or 'UNEXPLAINED'}")
            if reason is None:
                failures.append(f"{site[0]} {date} {name}: one-sided, unexplained")
    for band, _, _ in BANDS:
        band_results = [r for r in results if band_of(r[0][1]) == band]
        count = sum(len({d for d, _, _, _ in r[4]}) for r in band_results)
        nights = sum(r[2] for r in band_results)
        print(f"  {band:8} {count} of {nights} nights")
    share = one_sided_nights / total_nights
    print(f"  all      {one_sided_nights} of {total_nights} nights ({share:.3%})")
    if share > ONE_SIDED_SHARE:
        failures.append(f"one-sided nights: {share:.3%} of the nights")

    print()
    print("Places, precise against PyEphem's apparent geocentric places")
    limits = {"sun": (SUN_PLACE_ARCSEC, "arcsec"), "moon": (MOON_PLACE_ARCSEC, "arcsec"),
              "age": (AGE_DAYS, "days"), "aspect": (None, "arcsec")}
    for what, (limit, unit) in limits.items():
        values = [v for r in results for v in r[5][what]]
        worst = max(values)
        print(f"  {what:7} median {statistics.median(values):9.4f}  p95 "
              f"{percentile(values, 0.95):9.4f}  max {worst:9.4f} {unit}"
              + (f"  (limit {limit})" if limit is not None else ""))
        if limit is not None and worst > limit:
            failures.append(f"{what}: {worst:.4f} {unit} apart")

    for failure in failures:
        print("FAIL", failure)
    print(f"{len(failures)} failed" if failures else "all targets met")
    return 1 if failures else 0


def speed(tool):
    """A precise night's processor time against PyEphem's for the same events and places."""
    site, nights, first_day = SITES[2], 2000, (datetime.date(2000, 1, 1) - DAY_ZERO).days
    command = [tool, *map(str, site[1:]), str(first_day)]

    def seconds_to_run(count):
        """The processor time (user and system) that precise_nights takes for count nights."""
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        subprocess.run(command + [str(count)], check=True, capture_output=True)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        return after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime

    precise_seconds = min(seconds_to_run(nights) - seconds_to_run(0) for _ in range(3))
    ours = precise_nights(tool, site, first_day, nights)
    observer, sun, moon = observer_at(site), ephem.Sun(), ephem.Moon()
    started = time.process_time()
    for night in ours:
        ephem_night(observer, sun, moon, local_noon(site, night["day"]), night["moon_sets"],
                    bounded=False)
    ephem_seconds = time.process_time() - started
    print(f"{site[0]}, {nights} nights from 2000 January 1")
    print(f"precise: {precise_seconds / nights * 1e6:8.1f} microseconds a night "
          f"(processor time, the process's start left out; the best of three runs)")
    print(f"PyEphem: {ephem_seconds / nights * 1e6:8.1f} microseconds a night (processor time)")
    print(f"ratio:   {ephem_seconds / precise_seconds:8.2f}")
    return 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--speed":
        return speed(sys.argv[2])
    if len(sys.argv) != 2:
        print("\n".join(__doc__.splitlines()[2:4]), file=sys.stderr)
        return 2
    return comparison(sys.argv[1])


if __name__ == "__main__":
    sys.exit(main())
