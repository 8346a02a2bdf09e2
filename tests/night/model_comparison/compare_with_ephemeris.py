#!/usr/bin/env python3
"""The report's sun and moon times against the PyEphem ephemeris.

For three sites and a year of nights in each of 1950, 1990, 2026 and 2100, and two sites
between 60 and 70 degrees north in 1990 and 2026, runs report_nights
(the report's own computation of every night's record) and finds the same events with PyEphem,
defined alike: sunset and sunrise as the sun's centre at -0:50, the end and the beginning of
twilight as its centre at -18 degrees, the moon's setting or rising as its upper limb at -0:34
as seen from the site, all without refraction (pressure 0), each the first such event after
local noon of the night's date, in the site's zone. Every search is a fixed scan of the
altitude in steps, refined by a fixed number of halvings, so it always ends.

At the three ordinary sites, passes when every sun event is within 10 minutes and every moon
event within 15 minutes, and the nights without an event agree (apart from nights on the edge,
whose dark spell is short). At the high sites, where the sun grazes -18 degrees and the midnight
sun begins, sunset and sunrise must be within 10 minutes and twilight and the moon within 20 on
every night where both sides have the event; the nights where one side has an event and the
other none are the model's limits there: they are counted and printed, not failed.
"""
import datetime
import math
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor

import ephem

SITES = [  # name, latitude (north +), longitude (east +), zone offset (hours)
    ("Atlanta", "33.75", "-84.39", "-5"),
    ("London", "51.5", "-0.12", "0"),
    ("Sydney", "-33.87", "151.2", "10"),
]
YEARS = [1950, 1990, 2026, 2100]
HIGH_SITES = [
    ("Helsinki", "60.2", "24.9", "2"),
    ("Reykjvk", "64.1", "-21.9", "0"),
]
HIGH_YEARS = [1990, 2026]
HIGH_TWILIGHT_AND_MOON_TOLERANCE_MINUTES = 20

SUN_TOLERANCE_MINUTES = 10
MOON_TOLERANCE_MINUTES = 15
SUNSET_ALTITUDE = -50 / 60          # degrees, the sun's centre
TWILIGHT_ALTITUDE = -18.0           # degrees, the sun's centre
MOON_LIMB_ALTITUDE = -34 / 60       # degrees, the moon's upper limb
STEP_MINUTES = 10                   # scan step of the altitude
HALVINGS = 12                       # refinement: 10 minutes / 2^12 is about 0.15 s
SUN_SCAN_HOURS = 24
MOON_SCAN_HOURS = 26                # the next moonset or moonrise comes within 24.9 hours
EDGE_DARK_SPELL_HOURS = 1.5         # a disagreement about twilight all night is allowed when
                                    # the dark spell of the side that has one is shorter

HOURS_PER_DAY = 24.0


def record_values(line):
    """The values of one report_nights line, in local clock hours (24-hour clock)."""
    sunset, sunrise, twilight_end, twilight_begin, mark, moon_time, half, paths = line.split()
    moon_time = float(moon_time)
    if half == "p":
        moon_clock = moon_time if moon_time >= 12 else moon_time + 12  # 12.xx p.m.: after noon
    else:
        moon_clock = moon_time - 12 if moon_time >= 12 else moon_time  # 12.xx a.m.: after midnight
    return {
        "sunset": float(sunset) + 12,
        "sunrise": float(sunrise),
        "twilight_end": float(twilight_end) + 12,
        "twilight_begin": float(twilight_begin),
        "moon_sets": mark == "S",
        "moon": [moon_clock],
        "sun_path": paths[0],
        "twilight_path": paths[1],
        "moon_path": paths[2],
    }


def report_nights(tool, site, year):
    nights = (datetime.date(year + 1, 1, 1) - datetime.date(year, 1, 1)).days
    _, latitude, longitude, zone = site
    output = subprocess.run([tool, latitude, longitude, zone, str(year), "1", "1", str(nights)],
                            check=True, capture_output=True, text=True).stdout
    return [record_values(line) for line in output.splitlines()]


class Scan:
    """An altitude function sampled over a span from a start instant (ephem dates, days)."""

    def __init__(self, altitude, start, hours):
        self.altitude = altitude
        self.start = start
        self.step = STEP_MINUTES / (60 * HOURS_PER_DAY)
        count = int(hours * 60 / STEP_MINUTES) + 1
        self.times = [start + i * self.step for i in range(count)]
        self.values = [altitude(t) for t in self.times]

    def first_crossing(self, level, downward):
        """The first instant at which the altitude passes the level downward (or upward);
        None when it does not within the span."""
        for i in range(len(self.times) - 1):
            before, after = self.values[i] - level, self.values[i + 1] - level
            if (downward and before > 0 >= after) or (not downward and before <= 0 < after):
                low, high = self.times[i], self.times[i + 1]
                for _ in range(HALVINGS):
                    middle = (low + high) / 2
                    above = self.altitude(middle) > level
                    if above == downward:
                        low = middle
                    else:
                        high = middle
                return (low + high) / 2
        return None

    def always_above(self, level):
        return all(v > level for v in self.values)


def observer_at(site):
    observer = ephem.Observer()
    observer.lat, observer.lon = site[1], site[2]
    observer.elevation = 0
    observer.pressure = 0  # no refraction: the model's altitudes include it
    return observer


def altitude_function(observer, body, limb):
    def altitude(when):
        observer.date = when
        body.compute(observer)
        return math.degrees(body.alt + (body.radius if limb else 0))
    return altitude


def clock_hours(when, noon):
    """Local clock hours of an instant, counted from local noon (12 = noon)."""
    return 12 + (when - noon) * HOURS_PER_DAY


def minutes_apart(ours, theirs):
    """The difference of two clock times (hours) in minutes, across midnight."""
    return ((ours - theirs + 12) % 24 - 12) * 60


def compare_site_year(task):
    tool, site, year, high = task
    zone = float(site[3])
    twilight_tolerance = HIGH_TWILIGHT_AND_MOON_TOLERANCE_MINUTES if high else SUN_TOLERANCE_MINUTES
    moon_tolerance = HIGH_TWILIGHT_AND_MOON_TOLERANCE_MINUTES if high else MOON_TOLERANCE_MINUTES
    one_sided = []
    observer = observer_at(site)
    sun_altitude = altitude_function(observer, ephem.Sun(), limb=False)
    moon_altitude = altitude_function(observer, ephem.Moon(), limb=True)
    worst = {"sunset": 0.0, "sunrise": 0.0, "twilight_end": 0.0, "twilight_begin": 0.0,
             "moon": 0.0}
    moon_within_5 = 0
    failures, edge_nights, twilight_nights = [], [], 0
    records = report_nights(tool, site, year)
    for index, ours in enumerate(records):
        date = datetime.date(year, 1, 1) + datetime.timedelta(days=index)
        noon_ut = datetime.datetime(date.year, date.month, date.day, 12) - datetime.timedelta(hours=zone)
        noon = ephem.Date(noon_ut)
        sun = Scan(sun_altitude, noon, SUN_SCAN_HOURS)

        def not_both(what):
            """A night where one side has the event and the other none."""
            (one_sided if high else failures).append(f"{date} {what}")

        def compare(name, theirs_when, tolerance):
            if theirs_when is None:
                not_both(f"{name}: the ephemeris finds none")
                return None
            theirs = clock_hours(theirs_when, noon)
            candidates = ours[name] if isinstance(ours[name], list) else [ours[name]]
            difference = min((minutes_apart(c, theirs) for c in candidates), key=abs)
            worst[name] = max(worst[name], abs(difference))
            if abs(difference) > tolerance:
                failures.append(f"{date} {name}: {difference:+.1f} minutes")
            return difference

        if ours["sun_path"] != "c":
            if sun.first_crossing(SUNSET_ALTITUDE, True) is not None or not high:
                not_both(f"sunset: the report finds none ({ours['sun_path']})")
        else:
            compare("sunset", sun.first_crossing(SUNSET_ALTITUDE, True), SUN_TOLERANCE_MINUTES)
            compare("sunrise", sun.first_crossing(SUNSET_ALTITUDE, False), SUN_TOLERANCE_MINUTES)

        twilight_end = sun.first_crossing(TWILIGHT_ALTITUDE, True)
        twilight_begin = sun.first_crossing(TWILIGHT_ALTITUDE, False)
        theirs_all_night = sun.always_above(TWILIGHT_ALTITUDE)
        if ours["twilight_path"] == "a":
            twilight_nights += 1
        if ours["twilight_path"] == "c" and twilight_end is not None and twilight_begin is not None:
            compare("twilight_end", twilight_end, twilight_tolerance)
            compare("twilight_begin", twilight_begin, twilight_tolerance)
        elif ours["twilight_path"] == "a" and theirs_all_night:
            pass
        else:
            if ours["twilight_path"] == "c":
                dark = (ours["twilight_begin"] + 24 - ours["twilight_end"]) % 24
            elif twilight_end is not None and twilight_begin is not None:
                dark = (twilight_begin - twilight_end) * HOURS_PER_DAY
            else:
                dark = HOURS_PER_DAY
            if dark < EDGE_DARK_SPELL_HOURS:
                edge_nights.append(date)
            else:
                not_both(f"twilight: report {ours['twilight_path']}, "
                         f"ephemeris {'all night' if theirs_all_night else 'crosses'}")

        moon = Scan(moon_altitude, noon, MOON_SCAN_HOURS)
        theirs_moon = moon.first_crossing(MOON_LIMB_ALTITUDE, ours["moon_sets"])
        if ours["moon_path"] != "c":
            if theirs_moon is not None or not high:
                not_both(f"moon: the report finds no event ({ours['moon_path']})")
            continue
        difference = compare("moon", theirs_moon, moon_tolerance)
        if difference is not None and abs(difference) <= 5:
            moon_within_5 += 1
    return (site[0], year, len(records), worst, moon_within_5, twilight_nights, edge_nights,
            failures, one_sided)


def main():
    tool = sys.argv[1]
    tasks = [(tool, site, year, False) for site in SITES for year in YEARS]
    tasks += [(tool, site, year, True) for site in HIGH_SITES for year in HIGH_YEARS]
    with ProcessPoolExecutor() as pool:
        results = list(pool.map(compare_site_year, tasks))
    print(f"{'site':8} {'year':>4} {'nights':>6} {'sunset':>7} {'sunrise':>7} {'tw end':>7} "
          f"{'tw beg':>7} {'moon':>7} {'moon<=5':>7} {'tw all':>6} {'edge':>4} {'1-sided':>7}"
          "   (worst minutes)")
    all_failures, all_one_sided = [], []
    for name, year, nights, worst, within_5, twilight_nights, edges, failures, one_sided in results:
        print(f"{name:8} {year:>4} {nights:>6} {worst['sunset']:7.1f} {worst['sunrise']:7.1f} "
              f"{worst['twilight_end']:7.1f} {worst['twilight_begin']:7.1f} {worst['moon']:7.1f} "
              f"{within_5 / nights:7.1%} {twilight_nights:>6} {len(edges):>4} {len(one_sided):>7}")
        all_failures += [f"{name} {failure}" for failure in failures]
        all_one_sided += [f"{name} {night}" for night in one_sided]
    for night in all_one_sided:
        print("ONE-SIDED", night)
    for failure in all_failures[:50]:
        print("FAIL", failure)
    checked = sum(r[2] for r in results)
    failing_nights = len({failure.split(":")[0] for failure in all_failures})
    print(f"nights compared: {checked}, nights out of bounds: {failing_nights}")
    return 1 if all_failures else 0


if __name__ == "__main__":
    sys.exit(main())
