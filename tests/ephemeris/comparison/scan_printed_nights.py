#!/usr/bin/env python3
"""What the program prints for precise nights, against an independent scan of PyEphem's sky.

    scan_printed_nights.py KESTAVO        the check (a CTest test)

For four sites from 35 to 70 degrees (north and south) and every night of 2027, runs the built
program with --ephemeris=precise --summary, reads its console (the sun's and the moon's lines
and the dark-hours table) and compares every statement with PyEphem's altitudes, sampled every
5 minutes from local noon to the next noon and each crossing bisected to under a second (the
sun's centre at -0:50 and -18, the moon's upper limb at -0:34, pressure 0):

- each printed sun time is a crossing of the scan, and "none after noon", "none before noon"
  and the "stays" words hold when the scan has no such crossing;
- the moon's words: "(Moon stays up/down all night)" only when the scan has the moon up (down)
  and no crossing from 4 p.m. to noon; a printed setting or rising is the scan's first of its
  kind from 4 p.m., and when it is not the phase's event, that event does not come;
- the table's sunset and dark window are the scan's, and its moon column (the parts of the dark
  with the moon up, or the words) and its moonless hours are the scan's moon against the
  scan's dark.

A printed minute is the time cut to the minute, so a time contradicts the scan when the scan's
crossing lies more than a minute outside it: before the minute's start less one minute or after
its end plus one; a length, the difference of two cut times, when it is more than two minutes
off. Passes when no night contradicts the scan; prints each one that does.
"""
import datetime
import math
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compare_with_pyephem import altitude_at, local_noon, observer_at, DAY_ZERO  # noqa: E402

SITES = [  # name, latitude (north +), longitude (east +), zone offset (hours)
    ("Tokyo", 35.68, 139.69, 9),
    ("Dunedin", -45.87, 170.50, 12),
    ("Stockholm", 59.33, 18.07, 1),
    ("Tromso", 69.65, 18.96, 1),
]
YEAR = 2027
SCAN_MINUTES = 5
HALVINGS = 9                 # 5 minutes halved 9 times: under 0.6 s
MOON_FROM_HOURS = 4          # the moon's event is told from 4 p.m.
SUN_LEVEL, TWILIGHT_LEVEL, MOON_LEVEL = -50 / 60, -18.0, -34 / 60
MINUTE = 1 / 60              # hours
HOURS_PER_DAY = 24.0
MOON_RISING_ASPECT = 190


def run_program(kestavo, site, first, nights):
    """The console of a precise report of nights from first (a date) at the site, with --summary."""
    name, latitude, longitude, zone = site
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "SITE.cfg"), "w", newline="") as f:
            f.write(f"{name}\r\n{latitude}\r\n{longitude}\r\n{zone}\r\n")
        replies = f"c\n\n\n{nights}\nn\n{first.year},{first.month},{first.day}\n\n"
        return subprocess.run([kestavo, "--today=2027-01-01", "--display=none",
                               "--ephemeris=precise", "--summary"], input=replies, cwd=folder,
                              capture_output=True, text=True, check=True).stdout


CLOCK = re.compile(r"(\d+) : (\d+)  ([ap])\.m\.")


def printed_after_noon(text):
    """A printed clock time "H : M  p.m." in hours after noon, [0, 24); None if it is none."""
    found = CLOCK.search(text)
    if not found:
        return None
    hours, minutes, half = int(found[1]), int(found[2]), found[3]
    clock = hours % 12 + (12 if half == "p" else 0) + minutes / 60
    return (clock - 12) % 24


def table_after_noon(text):
    """A table time "HH:MM" in hours after noon."""
    hours, minutes = map(int, text.split(":"))
    return (hours + minutes / 60 - 12) % 24


def length_hours(text):
    hours, minutes = map(int, text.split(":"))
    return hours + minutes / 60


def parse_console(console):
    """The nights' printed statements and the table's lines, in order."""
    table_at = console.index("\nDark hours (")
    blocks = console[:table_at].split("\nSun ")[1:]
    nights = []
    for block in blocks:
        lines = block.split("\n")
        def line_of(label):
            return next((l for l in lines if l.startswith(label)), None)
        moon_at = lines.index("Moon")
        moon_lines = lines[moon_at:]
        nights.append({
            "sun": [l for l in lines[:moon_at] if l.startswith("  ") and "Right" not in l
                    and "Declination" not in l],
            "aspect": float(line_of("  Aspect to Sun").split()[-1]),
            "moon": next(l for l in moon_lines
                         if l.startswith("  Sets") or l.startswith("  Rises")
                         or l.startswith("  (Moon")),
        })
    table = [l for l in console[table_at:].split("\n") if re.match(r"\d{4}-\d\d-\d\d  ", l)]
    return nights, table


class Scan:
    """PyEphem's crossings of one body and level through a night's window."""

    def __init__(self, observer, body, limb, level, noon):
        self.starts_above, self.crossings = scan_crossings(observer, body, limb, level, noon)

    def first(self, setting, after=0.0):
        return next((t for kind, t in self.crossings if kind == setting and t >= after), None)

    def up_at(self, hours):
        up = self.starts_above
        for _, t in self.crossings:
            if t <= hours:
                up = not up
        return up

    def up_spans(self):
        spans, up, since = [], self.starts_above, 0.0
        for _, t in self.crossings:
            if up:
                spans.append((since, t))
            since, up = t, not up
        if up:
            spans.append((since, HOURS_PER_DAY))
        return spans


def scan_crossings(observer, body, limb, level, noon):
    """(above at noon, [(is_setting, hours after noon)]) from samples every SCAN_MINUTES."""
    step = SCAN_MINUTES / (60 * HOURS_PER_DAY)
    count = int(round(1 / step))
    def above(when):
        return altitude_at(observer, body, limb, when) > level
    was = above(noon)
    start_above, crossings = was, []
    for i in range(1, count + 1):
        low, high = noon + (i - 1) * step, noon + i * step
        now = above(high)
        if now != was:
            for _ in range(HALVINGS):
                middle = (low + high) / 2
                if above(middle) == was:
                    low = middle
                else:
                    high = middle
            crossings.append((was, ((low + high) / 2 - noon) * HOURS_PER_DAY))
        was = now
    return start_above, crossings


def time_agrees(printed, true):
    """Whether a true time (hours) lies within a minute of the printed (cut) minute."""
    if true is None or printed is None:
        return False
    difference = (true - printed + 12) % 24 - 12
    return -MINUTE <= difference < 2 * MINUTE


def check_sun(lines, scan, labels, words):
    """Contradictions between a sun altitude's printed lines and the scan."""
    evening, morning = labels
    stays_above, stays_below = words
    problems = []
    text = "\n".join(lines)
    if stays_above in text or stays_below in text:
        wanted = stays_above in text
        if scan.crossings or scan.starts_above != wanted:
            problems.append(f"{stays_above if wanted else stays_below}: scan {scan.crossings}")
        return problems
    for label, setting, none_words in ((evening, True, "none after noon"),
                                       (morning, False, "none before noon")):
        line = next(l for l in lines if l.startswith(label))
        true = scan.first(setting)
        if none_words in line:
            if true is not None:
                problems.append(f"{line.strip()}: the scan has {true:.4f} h after noon")
        elif not time_agrees(printed_after_noon(line), true):
            problems.append(f"{line.strip()}: the scan has {true}")
    return problems


def check_moon(line, aspect, scan):
    """Contradictions between the moon's event line and the scan from 4 p.m."""
    after_four = [(kind, t) for kind, t in scan.crossings if t >= MOON_FROM_HOURS]
    chosen_sets = aspect < MOON_RISING_ASPECT
    if "(Moon stays" in line:
        wanted = "up" in line
        if after_four or scan.up_at(MOON_FROM_HOURS) != wanted:
            return [f"{line.strip()}: scan {after_four}, up at 4 p.m. "
                    f"{scan.up_at(MOON_FROM_HOURS)}"]
        return []
    sets = line.startswith("  Sets")
    true = scan.first(sets, MOON_FROM_HOURS)
    problems = []
    if not time_agrees(printed_after_noon(line), true):
        problems.append(f"{line.strip()}: the scan has {true}")
    if sets != chosen_sets and scan.first(chosen_sets, MOON_FROM_HOURS) is not None:
        problems.append(f"{line.strip()}: the phase's event comes at "
                        f"{scan.first(chosen_sets, MOON_FROM_HOURS):.4f}")
    return problems


def dark_of(twilight):
    """The scan's dark window (start, end) in hours after noon, or None without darkness; and
    whether each end is a twilight event (else the window's edge)."""
    if not twilight.crossings:
        return (None, False, False) if twilight.starts_above else ((0.0, HOURS_PER_DAY), False,
                                                                   False)
    start, start_is_event = (twilight.first(True), True) if twilight.starts_above else (0.0, False)
    end = twilight.first(False, start)
    return (start, HOURS_PER_DAY if end is None else end), start_is_event, end is not None


def overlap(a, b):
    start, end = max(a[0], b[0]), min(a[1], b[1])
    return (start, end) if end > start else None


def check_table(line, sun, twilight, moon):
    """Contradictions between a table line and the scan."""
    problems = []
    line = line.removesuffix(" *")
    sunset_text, rest = line[12:18].strip(), line[20:]
    dark_text, moon_text = rest[:24].strip(), rest[26:].rsplit(None, 1)
    moon_words = moon_text[0].strip() if len(moon_text) == 2 else ""
    moonless = length_hours(moon_text[-1])
    true_sunset = sun.first(True)
    if sunset_text == "none":
        if true_sunset is not None:
            problems.append(f"sunset none: the scan has {true_sunset:.4f}")
    elif not time_agrees(table_after_noon(sunset_text), true_sunset):
        problems.append(f"sunset {sunset_text}: the scan has {true_sunset}")

    dark, start_is_event, end_is_event = dark_of(twilight)
    if dark is None:
        if dark_text != "no astronomical darkness":
            problems.append(f"dark {dark_text}: the scan has none")
        return problems
    if dark_text == "dark all night":
        if twilight.crossings or twilight.starts_above:
            problems.append(f"dark all night: the scan has {twilight.crossings}")
    else:
        start_text, end_text = dark_text.split(" to ")
        if start_text == "before noon" and start_is_event or \
                start_text != "before noon" and not time_agrees(table_after_noon(start_text),
                                                                dark[0]):
            problems.append(f"dark {dark_text}: the scan starts at {dark[0]:.4f}")
        if end_text == "after noon" and end_is_event or \
                end_text != "after noon" and not time_agrees(table_after_noon(end_text), dark[1]):
            problems.append(f"dark {dark_text}: the scan ends at {dark[1]:.4f}")

    parts = [p for p in (overlap(dark, up) for up in moon.up_spans()) if p]
    true_moonless = dark[1] - dark[0] - sum(p[1] - p[0] for p in parts)
    if abs(moonless - true_moonless) > 2 * MINUTE:
        problems.append(f"moonless {moonless:.4f} h: the scan has {true_moonless:.4f}")
    # A part within two minutes may show or not: its ends are cut to the minute.
    lasting = [p for p in parts if p[1] - p[0] >= 2 * MINUTE]
    column = check_moon_column(moon_words, parts, dark)
    if column and lasting != parts:
        column = check_moon_column(moon_words, lasting, dark)
    return problems + column


def check_moon_column(words, parts, dark):
    """The table's moon column against the scan's parts of the dark with the moon up."""
    if words in ("down while dark", "moon down all night"):
        return [] if not parts else [f"{words}: the scan has {parts}"]
    if words == "moon up all night":
        whole = len(parts) == 1 and parts[0][0] - dark[0] <= MINUTE and \
            dark[1] - parts[0][1] <= MINUTE
        return [] if whole else [f"{words}: the scan has {parts}"]
    if words.startswith("down "):
        gap = [table_after_noon(t) for t in words[5:].split(" to ")]
        ok = len(parts) == 2 and time_agrees(gap[0], parts[0][1]) and \
            time_agrees(gap[1], parts[1][0])
        return [] if ok else [f"moon {words}: the scan has {parts}"]
    printed = [[table_after_noon(t) for t in re.split(r" to |-", p)]
               for p in (words.split(" ") if " to " not in words else [words])]
    ok = len(printed) == len(parts) and all(
        time_agrees(a, p[0]) and time_agrees(b, p[1]) for (a, b), p in zip(printed, parts))
    return [] if ok else [f"moon {words}: the scan has {parts}"]


def check_site(task):
    kestavo, site = task
    first = datetime.date(YEAR, 1, 1)
    nights = (datetime.date(YEAR + 1, 1, 1) - first).days
    printed, table = parse_console(run_program(kestavo, site, first, nights))
    observer = observer_at(site)
    import ephem
    sun_body, moon_body = ephem.Sun(), ephem.Moon()
    problems = []
    if len(printed) != nights or len(table) != nights:
        return [f"{site[0]}: {len(printed)} nights and {len(table)} table lines, not {nights}"]
    for k in range(nights):
        date = first + datetime.timedelta(days=k)
        noon = local_noon(site, (date - DAY_ZERO).days)
        sun = Scan(observer, sun_body, False, SUN_LEVEL, noon)
        twilight = Scan(observer, sun_body, False, TWILIGHT_LEVEL, noon)
        moon = Scan(observer, moon_body, True, MOON_LEVEL, noon)
        night = printed[k]
        found = check_sun(night["sun"], sun, ("  Sets", "  Rises"),
                          ("(Sun stays up all night)", "(Sun stays down all night)"))
        found += check_sun(night["sun"], twilight, ("  Twilight ends", "  Twilight begins"),
                           ("(Twilight continues all night)", "(Dark all night)"))
        found += check_moon(night["moon"], night["aspect"], moon)
        found += check_table(table[k], sun, twilight, moon)
        problems += [f"{site[0]:10} {date} {p}" for p in found]
    return problems


def main():
    if len(sys.argv) != 2:
        print("usage: scan_printed_nights.py KESTAVO", file=sys.stderr)
        return 2
    with ProcessPoolExecutor(len(SITES)) as pool:
        results = list(pool.map(check_site, [(sys.argv[1], site) for site in SITES]))
    problems = [p for site_problems in results for p in site_problems]
    for problem in problems:
        print("CONTRADICTS", problem)
    nights = len(SITES) * (datetime.date(YEAR + 1, 1, 1) - datetime.date(YEAR, 1, 1)).days
    print(f"{nights} nights at {len(SITES)} sites, {len(problems)} statements contradict the scan")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
