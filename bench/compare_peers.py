#!/usr/bin/env python3
"""The nights against PyEphem and Astronomy Engine: the time a night takes, on one processor,
in the same run.

    compare_peers.py BENCHMARK_BINARY ASTRONOMY_ENGINE_MODULE [--rounds N] [--cpu N]

Runs the benchmark binary's BM_ComputeNight (the model, a night a call), BM_ComputeNights (the
model in blocks), BM_PreciseNight (the precise ephemeris) and BM_WholeNight (the whole night of
the planner, checked against its own target only) on the three sites and four years
of nights of bench/bench_nights.cpp (those of
tests/night/model_comparison/compare_with_ephemeris.py), and times PyEphem and Astronomy Engine (node, astronomy_engine_nights.js) finding the same nights'
five events: sunset and sunrise as the sun's centre at -0:50, the end and the beginning of
twilight as its centre at -18 degrees, the moon's setting or rising as its upper limb at -0:34,
all without refraction, each the first after local noon of the night's date; which moon event a
night has comes, as in the report, from the moon's aspect to the sun at 9 p.m. (the setting
below 190 degrees, else the rising). PyEphem finds them with next_setting() and next_rising().

The three take turns for a number of rounds, all held to one processor, and each is timed in
processor time. Prints the median time a night of each, the ratios, and the targets.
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

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "tests" / "night" / "model_comparison"))
from compare_with_ephemeris import (  # noqa: E402  the same sites, years and event altitudes
    MOON_LIMB_ALTITUDE, SITES, SUNSET_ALTITUDE, TWILIGHT_ALTITUDE, YEARS, observer_at)

NIGHTS_PER_YEAR = 365          # none of the four years is a leap year
SETTING_BELOW_ASPECT = 190.0   # degrees: the moon's evening event is its setting below this
NINE_PM_FROM_NOON = 9 / 24     # days
BENCHMARKS = ("BM_ComputeNight", "BM_ComputeNights", "BM_PreciseNight", "BM_WholeNight")
# The targets: nights a second in blocks, and how many times faster than the peers.
TARGET_BLOCK_NIGHTS_PER_SECOND = 2_500_000
TARGET_BLOCKS_VS_PYEPHEM = 1000
TARGET_PRECISE_VS_PYEPHEM = 20
TARGET_PRECISE_VS_ASTRONOMY_ENGINE = 15
TARGET_WHOLE_NIGHT_NS = 25_000   # every level of the sun, the moon, its light, the intervals


def benchmark_ns(binary):
    """Each benchmark's time a night in nanoseconds, from its items (nights) per second."""
    output = subprocess.run([binary, "--benchmark_filter=^(" + "|".join(BENCHMARKS) + ")$",
                             "--benchmark_format=json"],
                            check=True, capture_output=True, text=True).stdout
    results = {b["name"]: b for b in json.loads(output)["benchmarks"]}
    return {name: 1e9 / results[name]["items_per_second"] for name in BENCHMARKS}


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


def astronomy_engine_night_ns(module):
    """Astronomy Engine's processor time a night in nanoseconds, in node, the same nights."""
    request = {"module": module, "sites": SITES, "years": YEARS,
               "nights_per_year": NIGHTS_PER_YEAR, "sunset": SUNSET_ALTITUDE,
               "twilight": TWILIGHT_ALTITUDE, "setting_below_aspect": SETTING_BELOW_ASPECT}
    output = subprocess.run(["node", str(HERE / "astronomy_engine_nights.js"),
                             json.dumps(request)],
                            check=True, capture_output=True, text=True).stdout
    return json.loads(output)["ns_per_night"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary", help="the benchmark binary (build-bench/bench/kestavo_benchmarks)")
    parser.add_argument("module", help="astronomy-engine's folder, as npm installed it")
    parser.add_argument("--rounds", type=int, default=5, help="turns of each (default 5)")
    # The last allowed processor by default: the kernel gives the first more of its own work.
    parser.add_argument("--cpu", type=int, default=max(os.sched_getaffinity(0)),
                        help="the processor all run on (default the last allowed)")
    arguments = parser.parse_args()
    os.sched_setaffinity(0, {arguments.cpu})  # the benchmark binary and node inherit it

    rounds = {name: [] for name in BENCHMARKS + ("PyEphem", "Astronomy Engine")}
    for _ in range(arguments.rounds):
        for name, ns in benchmark_ns(arguments.binary).items():
            rounds[name].append(ns)
        rounds["PyEphem"].append(pyephem_night_ns())
        rounds["Astronomy Engine"].append(astronomy_engine_night_ns(arguments.module))
    median = {name: statistics.median(times) for name, times in rounds.items()}
    nights = len(SITES) * len(YEARS) * NIGHTS_PER_YEAR
    print(f"{nights} nights at {len(SITES)} sites, on processor {arguments.cpu}, "
          f"median of {arguments.rounds} rounds (processor time), 5 events a night")
    for name, ns in median.items():
        print(f"{name + ':':34}{ns:12,.0f} ns a night ({1e9 / ns:12,.0f} nights/s)")
    blocks, precise = median["BM_ComputeNights"], median["BM_PreciseNight"]
    pyephem, engine = median["PyEphem"], median["Astronomy Engine"]
    print(f"blocks: {1e9 / blocks:,.0f} nights/s (target {TARGET_BLOCK_NIGHTS_PER_SECOND:,}); "
          f"{median['BM_ComputeNight'] / blocks:.2f} times BM_ComputeNight")
    print(f"PyEphem / blocks:                  {pyephem / blocks:12,.0f} times "
          f"(target at least {TARGET_BLOCKS_VS_PYEPHEM:,})")
    print(f"PyEphem / BM_ComputeNight:         {pyephem / median['BM_ComputeNight']:12,.0f} times")
    print(f"PyEphem / precise night:           {pyephem / precise:12,.1f} times "
          f"(target at least {TARGET_PRECISE_VS_PYEPHEM})")
    print(f"Astronomy Engine / precise night:  {engine / precise:12,.1f} times "
          f"(target at least {TARGET_PRECISE_VS_ASTRONOMY_ENGINE})")
    print(f"whole night:                       {median['BM_WholeNight'] / 1000:12,.1f} µs "
          f"(target at most {TARGET_WHOLE_NIGHT_NS / 1000:.0f})")
    for name, times in rounds.items():
        print(f"rounds, ns a night, {name}: " + ", ".join(f"{t:,.0f}" for t in times))
    return 0


if __name__ == "__main__":
    sys.exit(main())
