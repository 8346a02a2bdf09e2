#!/usr/bin/env python3
"""compute_night() against PyEphem: the time one night takes, on one core, in the same run.

    compare_pyephem.py BENCHMARK_BINARY [--rounds N] [--cpu N]

Runs the benchmark binary's BM_ComputeNight (the three sites and four years of nights of
bench/bench_nights.cpp, which are those of tests/night/model_comparison/compare_with_ephemeris.py)
and times PyEphem finding the same nights' events, defined as that comparison defines them:
sunset and sunrise as the sun's centre at -0:50, the end and the beginning of twilight as its centre at -18
degrees, the moon's setting or rising as its upper limb at -0:34 as seen from the site, all
without refraction, each the first after local noon of the night's date. PyEphem finds them with
its own next_setting() and next_rising(); which moon event a night has comes, as in the report,
from the moon's aspect to the sun at 9 p.m. (the setting below 190 degrees, else the rising).

The two take turns for a number of rounds, both held to one processor, and each is timed in
processor time. Prints the median time a night of each and their ratio.
"""
import argparse
import datetime
import json
import math
import os
import pathlib
import statistics
import subprocess
import sys
import time

import ephem

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "night"
                       / "model_comparison"))
from compare_with_ephemeris import (  # noqa: E402  the same sites, years and event altitudes
    MOON_LIMB_ALTITUDE, SITES, SUNSET_ALTITUDE, TWILIGHT_ALTITUDE, YEARS, observer_at)

NIGHTS_PER_YEAR = 365          # none of the four years is a leap year
SETTING_BELOW_ASPECT = 190.0   # degrees: the moon's evening event is its setting below this
NINE_PM_FROM_NOON = 9 / 24     # days
TARGET_NIGHTS_PER_SECOND = 1_000_000
TARGET_RATIO = 500


def compute_night_ns(binary):
    """BM_ComputeNight's time a night in nanoseconds, from its items per second."""
    output = subprocess.run([binary, "--benchmark_filter=^BM_ComputeNight$",
                             "--benchmark_format=json"],
                            check=True, capture_output=True, text=True).stdout
    (result,) = [b for b in json.loads(output)["benchmarks"] if b["name"] == "BM_ComputeNight"]
    return 1e9 / result["items_per_second"]


def aspect_degrees(observer, sun, moon):
    """The moon's ecliptic longitude less the sun's, degrees in [0, 360)."""
    sun.compute(observer)
    moon.compute(observer)
    difference = ephem.Ecliptic(moon).lon - ephem.Ecliptic(sun).lon
    return math.degrees(difference) % 360


def sun_events(observer, sun, noon, altitude):
    """The setting after noon and the rising after it at the altitude (degrees); None for a
    night on which the sun does not cross it."""
    observer.horizon = math.radians(altitude)
    observer.date = noon
    try:
        setting = observer.next_setting(sun, use_center=True)
        return setting, observer.next_rising(sun, start=setting, use_center=True)
    except ephem.CircumpolarError:
        return None


def moon_event(observer, sun, moon, noon):
    """The moon's setting (waxing) or rising (waning) after noon, its upper limb at -0:34."""
    observer.date = noon + NINE_PM_FROM_NOON
    sets = aspect_degrees(observer, sun, moon) < SETTING_BELOW_ASPECT
    observer.horizon = math.radians(MOON_LIMB_ALTITUDE)
    observer.date = noon
    try:
        return observer.next_setting(moon) if sets else observer.next_rising(moon)
    except ephem.CircumpolarError:
        return None


def pyephem_night_ns():
    """PyEphem's processor time a night in nanoseconds, over every night of every site."""
    sun, moon = ephem.Sun(), ephem.Moon()
    nights = 0
    started = time.process_time()
    for site in SITES:
        observer = observer_at(site)
        zone = datetime.timedelta(hours=float(site[3]))
        for year in YEARS:
            for index in range(NIGHTS_PER_YEAR):
                date = datetime.date(year, 1, 1) + datetime.timedelta(days=index)
                noon = ephem.Date(datetime.datetime(date.year, date.month, date.day, 12) - zone)
                sun_events(observer, sun, noon, SUNSET_ALTITUDE)
                sun_events(observer, sun, noon, TWILIGHT_ALTITUDE)
                moon_event(observer, sun, moon, noon)
                nights += 1
    return (time.process_time() - started) / nights * 1e9


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary", help="the benchmark binary (build-bench/bench/kestavo_benchmarks)")
    parser.add_argument("--rounds", type=int, default=3, help="turns of each (default 3)")
    parser.add_argument("--cpu", type=int, default=min(os.sched_getaffinity(0)),
                        help="the processor both run on (default the first allowed)")
    arguments = parser.parse_args()
    os.sched_setaffinity(0, {arguments.cpu})  # the benchmark binary inherits it

    ours, theirs = [], []
    for _ in range(arguments.rounds):
        ours.append(compute_night_ns(arguments.binary))
        theirs.append(pyephem_night_ns())
    ours_ns, theirs_ns = statistics.median(ours), statistics.median(theirs)
    nights = len(SITES) * len(YEARS) * NIGHTS_PER_YEAR
    print(f"{nights} nights at {len(SITES)} sites, on processor {arguments.cpu}, "
          f"median of {arguments.rounds} rounds (processor time)")
    print(f"compute_night() (BM_ComputeNight): {ours_ns:12,.0f} ns a night "
          f"({1e9 / ours_ns:,.0f} nights/s; target {TARGET_NIGHTS_PER_SECOND:,})")
    print(f"PyEphem, 5 events a night:        {theirs_ns:12,.0f} ns a night")
    print(f"PyEphem / compute_night():        {theirs_ns / ours_ns:12,.0f} times "
          f"(target at least {TARGET_RATIO})")
    print("rounds, ns a night: compute_night() " + ", ".join(f"{t:,.0f}" for t in ours) +
          "; PyEphem " + ", ".join(f"{t:,.0f}" for t in theirs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
