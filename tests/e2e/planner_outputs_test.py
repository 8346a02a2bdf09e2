"""kestavo nights and kestavo now, driven as a script would drive them.

Every format is read back by an independent reader (Python's json and csv, icalendar) and its
values compared with the table's to the minute; `now` is asked on both sides of each boundary
of a night; the site comes from the command line or site.cfg and the folder is left as it was.
Run with Debian's Python (python3-icalendar): planner_outputs_test.py KESTAVO_BINARY
"""
import csv
import datetime as dt
import io
import json
import math
import os
import re
import subprocess
import sys
import tempfile
import unittest

import icalendar

KESTAVO = None  # the binary, from the command line

LONDON = ["--lat", "51.5", "--long", "-0.12", "--tz", "Europe/London", "--name", "London"]
DENVER = ["--lat", "39.74N", "--long", "104.99W", "--tz", "America/Denver", "--name", "Denver"]
TROMSO = ["--lat", "69.65", "--long", "18.96", "--tz", "Europe/Oslo", "--name", "Tromsø"]
LONDON_SITE_CFG = b"London\r\n51.5\r\n-0.12\r\n0\r\n"


def run(arguments, folder=None):
    """The program's standard output, standard error and exit status."""
    done = subprocess.run([KESTAVO] + arguments, cwd=folder or tempfile.mkdtemp(),
                          stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
    return done.stdout.decode("utf-8"), done.stderr.decode("utf-8"), done.returncode


def output(arguments, folder=None):
    out, err, status = run(arguments, folder)
    assert status == 0, (arguments, status, err)
    assert err == "", err
    return out


def minute_of(iso):
    """An ISO 8601 local time rounded to the minute as the table shows it: HH:MM."""
    if not iso:
        return "--:--"
    clock = dt.datetime.fromisoformat(iso)
    clock = (clock + dt.timedelta(seconds=30)).replace(second=0)
    return clock.strftime("%H:%M")


def half_up(x):
    return int(math.floor(x + 0.5))


def table_rows(text):
    """The table's night lines, each split into its cells (after the five header lines)."""
    lines = text.splitlines()
    rows = []
    for line in lines[6:]:
        cells = line.split(None, 11)
        rows.append(cells)
    return lines, rows


def folder_snapshot(folder):
    snapshot = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as file:
            snapshot[name] = file.read()
    return snapshot


class FormatsAgree(unittest.TestCase):
    """The table, CSV, JSON and the calendar of one run say the same, to the minute."""

    RUN = ["nights"] + LONDON + ["--from", "2026-12-01", "--nights", "31"]

    @classmethod
    def setUpClass(cls):
        cls.table = output(cls.RUN)
        cls.csv = output(cls.RUN + ["--format", "csv"])
        cls.json = json.loads(output(cls.RUN + ["--format", "json"]))
        cls.ics = output(cls.RUN + ["--format", "ics"])

    def test_table_lines_fit_80_columns(self):
        lines, rows = table_rows(self.table)
        self.assertEqual(len(rows), 31)
        for line in lines:
            self.assertLessEqual(len(line), 80, line)
        self.assertIn("times in GMT", lines[1])
        self.assertEqual(rows[0][0:2], ["Tue", "12-01"])

    def test_csv_is_rfc_4180_and_equals_the_table(self):
        self.assertTrue(self.csv.endswith("\r\n"))
        records = list(csv.DictReader(io.StringIO(self.csv, newline="")))
        _, rows = table_rows(self.table)
        self.assertEqual(len(records), len(rows))
        for record, cells in zip(records, rows):
            self.assertEqual(record["date"][5:], cells[1])
            self.assertEqual(record["weekday"], cells[0])
            shown = [minute_of(record[key]) for key in
                     ("sunset", "civil_dusk", "nautical_dusk", "astronomical_dusk")]
            self.assertEqual(shown, cells[2:6], record["date"])
            self.assertEqual(minute_of(record["dark_start"]) + "-" + minute_of(record["dark_end"]),
                             cells[6])
            self.assertEqual(minute_of(record["moonrise"]), cells[7])
            self.assertEqual(minute_of(record["moonset"]), cells[8])
            self.assertEqual("%d%%" % half_up(float(record["lit_percent"])), cells[9])
            good = int(record["good_minutes"])
            self.assertEqual("%d:%02d" % (good // 60, good % 60), cells[10])
            self.assertEqual(record["rating"], cells[11])

    def test_json_equals_the_csv(self):
        document = self.json
        self.assertEqual(document["program"], "kestavo")
        self.assertEqual(document["version"], "1.0.0")
        self.assertEqual(document["zone"], "Europe/London")
        self.assertEqual(document["ephemeris"], "precise")
        self.assertEqual(document["site"]["name"], "London")
        self.assertAlmostEqual(document["site"]["longitude"], -0.12)
        records = list(csv.DictReader(io.StringIO(self.csv, newline="")))
        self.assertEqual(len(document["nights"]), len(records))
        for night, record in zip(document["nights"], records):
            self.assertEqual(night["date"], record["date"])
            self.assertEqual(night["sun"]["sunset"], record["sunset"])
            self.assertEqual(night["sun"]["sunrise"], record["sunrise"])
            self.assertEqual(night["astronomical"]["dusk"], record["astronomical_dusk"])
            self.assertEqual(night["moon"]["moonrise"] or "", record["moonrise"])
            self.assertEqual(night["moon"]["moonset"] or "", record["moonset"])
            self.assertEqual(night["good"]["minutes"], int(record["good_minutes"]))
            self.assertEqual(night["rating"], record["rating"])
            self.assertAlmostEqual(night["moon"]["lit_percent"], float(record["lit_percent"]))
            # every instant carries its offset
            self.assertEqual(dt.datetime.fromisoformat(night["start"]).utcoffset(),
                             dt.timedelta(0))

    def test_calendar_has_one_event_per_good_window_of_an_hour(self):
        calendar = icalendar.Calendar.from_ical(self.ics.encode("utf-8"))
        events = list(calendar.walk("VEVENT"))
        windows = [(night["date"], window) for night in self.json["nights"]
                   for window in night["good"]["intervals"]
                   if dt.datetime.fromisoformat(window["end"]) -
                   dt.datetime.fromisoformat(window["start"]) >= dt.timedelta(hours=1)]
        self.assertGreater(len(windows), 20)
        self.assertEqual(len(events), len(windows))
        uids = [str(event["UID"]) for event in events]
        self.assertEqual(len(set(uids)), len(uids))
        for event, (date, window) in zip(events, windows):
            start = event.decoded("DTSTART")
            end = event.decoded("DTEND")
            self.assertEqual(start, dt.datetime.fromisoformat(window["start"]))
            self.assertEqual(end, dt.datetime.fromisoformat(window["end"]))
            summary = str(event["SUMMARY"])
            hours = minute_of(window["start"]) + "-" + minute_of(window["end"])
            self.assertTrue(summary.startswith("Dark " + hours + " GMT, moon "), summary)
            self.assertIn(date, str(event["UID"]))

    def test_calendar_lines_are_crlf_and_folded_at_75_octets(self):
        raw = self.ics.encode("utf-8")
        self.assertTrue(raw.endswith(b"\r\n"))
        self.assertNotIn(b"\n", raw.replace(b"\r\n", b""))
        for line in raw.split(b"\r\n"):
            self.assertLessEqual(len(line), 75, line)

    def test_uids_are_stable_from_run_to_run(self):
        again = icalendar.Calendar.from_ical(output(self.RUN + ["--format", "ics"]).encode())
        first = icalendar.Calendar.from_ical(self.ics.encode())
        self.assertEqual([str(e["UID"]) for e in first.walk("VEVENT")],
                         [str(e["UID"]) for e in again.walk("VEVENT")])


class NoEvents(unittest.TestCase):
    """Where the sun does not set, the formats leave the event out and give the state."""

    RUN = ["nights"] + TROMSO + ["--from", "2026-06-20", "--nights", "2"]

    def test_empty_fields_null_instants_and_state_words(self):
        records = list(csv.DictReader(io.StringIO(output(self.RUN + ["--format", "csv"]),
                                                  newline="")))
        document = json.loads(output(self.RUN + ["--format", "json"]))
        for record, night in zip(records, document["nights"]):
            self.assertEqual(record["sunset"], "")
            self.assertEqual(record["sun_state"], "above_all_night")
            self.assertEqual(record["rating"], "no darkness")
            self.assertEqual(record["site"], "Tromsø")
            self.assertIsNone(night["sun"]["sunset"])
            self.assertEqual(night["sun"]["state"], "above_all_night")
            self.assertEqual(night["dark"]["intervals"], [])
        _, rows = table_rows(output(self.RUN))
        self.assertEqual(rows[0][2:6], ["--:--"] * 4)
        self.assertEqual(rows[0][-1], "no darkness")
        calendar = icalendar.Calendar.from_ical(output(self.RUN + ["--format", "ics"]).encode())
        self.assertEqual(list(calendar.walk("VEVENT")), [])

    def test_csv_quotes_a_name_with_comma_and_quote(self):
        text = output(["nights"] + LONDON + ["--name", 'Home, "the garden"', "--from", "2026-12-01",
                                "--format", "csv"])
        self.assertIn('"Home, ""the garden"""', text)
        record = next(csv.DictReader(io.StringIO(text, newline="")))
        self.assertEqual(record["site"], 'Home, "the garden"')

    def test_calendar_escapes_text(self):
        text = output(["nights"] + LONDON + ["--name", "Home; garden, north", "--from", "2026-12-08",
                                "--format", "ics"])
        self.assertIn("LOCATION:Home\\; garden\\, north\r\n", text)
        event = next(iter(icalendar.Calendar.from_ical(text.encode()).walk("VEVENT")))
        self.assertEqual(str(event["LOCATION"]), "Home; garden, north")


class SummerTime(unittest.TestCase):
    """A named zone gives the clock's times, summer time included; a bare offset the standard."""

    def test_denver_in_july_in_mdt_and_at_minus_seven(self):
        run_from = ["--from", "2026-07-01", "--nights", "3"]
        summer = output(["nights"] + DENVER + run_from)
        standard = output(["nights"] + DENVER[:4] + ["--tz", "-7", "--name", "Denver"] + run_from)
        self.assertIn("times in MDT", summer.splitlines()[1])
        self.assertIn("times in UTC-7", standard.splitlines()[1])
        _, summer_rows = table_rows(summer)
        _, standard_rows = table_rows(standard)
        for clock, fixed in zip(summer_rows, standard_rows):
            sunset = dt.datetime.strptime(clock[2], "%H:%M")
            self.assertEqual(sunset - dt.datetime.strptime(fixed[2], "%H:%M"), dt.timedelta(hours=1))
            self.assertTrue("20:25" <= clock[2] <= "20:40", clock)  # Denver's July sunset, MDT
        record = next(csv.DictReader(io.StringIO(output(["nights"] + DENVER + run_from + ["--format", "csv"]),
                                                 newline="")))
        self.assertTrue(record["sunset"].endswith("-06:00"), record["sunset"])

    def test_a_night_of_the_change_has_both_offsets(self):
        document = json.loads(output(["nights"] + LONDON + ["--from", "2026-10-24", "--nights", "1",
                                               "--format", "json"]))
        night = document["nights"][0]
        self.assertTrue(night["start"].endswith("+01:00"), night["start"])
        self.assertTrue(night["end"].endswith("+00:00"), night["end"])
        self.assertEqual(dt.datetime.fromisoformat(night["end"]) -
                         dt.datetime.fromisoformat(night["start"]), dt.timedelta(hours=25))


class TheSite(unittest.TestCase):
    """The command line's site, else site.cfg's, else a clear refusal; the folder unchanged."""

    def test_denver_flags_in_a_folder_holding_londons_site(self):
        folder = tempfile.mkdtemp()
        with open(os.path.join(folder, "site.cfg"), "wb") as site:
            site.write(LONDON_SITE_CFG)
        before = folder_snapshot(folder)
        text = output(["nights"] + DENVER + ["--from", "2026-07-01", "--nights", "3"], folder)
        self.assertTrue(text.startswith("Denver  39.7400N 104.9900W  America/Denver\n"), text)
        self.assertEqual(len(table_rows(text)[1]), 3)
        self.assertEqual(folder_snapshot(folder), before)

    def test_site_cfg_answers_what_the_command_line_leaves_out(self):
        folder = tempfile.mkdtemp()
        with open(os.path.join(folder, "SITE.cfg"), "wb") as site:
            site.write(LONDON_SITE_CFG)
        text = output(["nights", "--from", "2026-12-01"], folder)
        self.assertTrue(text.startswith("London  51.5000N 0.1200W  UTC\n"), text)
        named = output(["nights", "--from", "2026-07-01", "--tz", "Europe/London"], folder)
        self.assertIn("times in BST", named)
        self.assertEqual(sorted(os.listdir(folder)), ["SITE.cfg"])

    def test_no_site_is_refused_with_one_line(self):
        for arguments in (["nights"], ["now"], ["nights", "--lat", "51.5"],
                          ["now", "--long", "-0.12"]):
            out, err, status = run(arguments)
            self.assertEqual(status, 2, arguments)
            self.assertEqual(out, "")
            self.assertEqual(err.count("\n"), 1, err)
            self.assertTrue(err.startswith("kestavo: "), err)

    def test_output_goes_only_to_the_file_asked_for(self):
        folder = tempfile.mkdtemp()
        out = output(["nights"] + LONDON + ["--from", "2026-12-01", "--format", "json", "--output", "n.json"],
                     folder)
        self.assertEqual(out, "")
        self.assertEqual(os.listdir(folder), ["n.json"])
        with open(os.path.join(folder, "n.json")) as written:
            self.assertEqual(json.load(written)["nights"][0]["date"], "2026-12-01")
        _, err, status = run(["nights"] + LONDON + ["--output", "missing/n.txt"], folder)
        self.assertEqual(status, 2)
        self.assertIn("cannot write missing/n.txt", err)


class DarkNow(unittest.TestCase):
    """`now` half a minute either side of each of a night's boundaries: its words and status."""

    @classmethod
    def setUpClass(cls):
        cls.night = json.loads(output(["nights"] + LONDON + ["--from", "2026-12-01", "--format", "json"]))["nights"][0]

    def at(self, iso, shift_seconds, rule=()):
        instant = dt.datetime.fromisoformat(iso) + dt.timedelta(seconds=shift_seconds)
        out, err, status = run(["now"] + LONDON + list(rule) + ["--at", instant.isoformat()])
        self.assertEqual(err, "")
        self.assertEqual(out.count("\n"), 1, out)
        return out, status

    def test_each_boundary_of_the_evening(self):
        night = self.night
        boundaries = [
            (night["sun"]["sunset"], "day", "civil twilight"),
            (night["civil"]["dusk"], "civil twilight", "nautical twilight"),
            (night["nautical"]["dusk"], "nautical twilight", "astronomical twilight"),
            (night["astronomical"]["dusk"], "astronomical twilight", "dark and moonless"),
            (night["moon"]["moonrise"], "dark and moonless", "dark, moon up"),
            (night["astronomical"]["dawn"], "dark, moon up", "astronomical twilight"),
        ]
        for instant, before, after in boundaries:
            for shift, words in ((-30, before), (30, after)):
                out, status = self.at(instant, shift)
                # the moon's light is named only when it is up in the dark
                self.assertRegex(out, ": " + re.escape(words) + r"( \(4\d% lit\))?; sun ")
                self.assertEqual(status, 0 if words == "dark and moonless" else 1, out)
        out, _ = self.at(night["sun"]["sunset"], -30)
        self.assertTrue(out.startswith("London 2026-12-01 15:54:27 GMT: day; sun "), out)

    def test_a_faint_enough_moon_is_dark_by_the_rule(self):
        moonrise = self.night["moon"]["moonrise"]
        self.assertEqual(self.at(moonrise, 30, ["--moon-rule", "below:50"])[1], 0)
        self.assertEqual(self.at(moonrise, 30, ["--moon-rule", "below:40"])[1], 1)

    def test_an_offset_names_the_same_instant(self):
        local, _ = self.at("2026-07-01T23:30:00", 0)
        utc, _ = self.at("2026-07-01T22:30:00+00:00", 0)
        self.assertEqual(local, utc)
        self.assertIn(" 23:30:00 BST: ", local)

    def test_bad_input_is_status_two(self):
        for bad in (["--at", "2026-02-30T22:00"], ["--at", "tonight"], ["--lat", "fifty"],
                    ["--moon-rule", "up"], ["--tz", "Mars/Olympus"]):
            out, err, status = run(["now"] + LONDON + bad)
            self.assertEqual(status, 2, bad)
            self.assertEqual(out, "")
            self.assertEqual(err.count("\n"), 1, err)


if __name__ == "__main__":
    KESTAVO = os.path.abspath(sys.argv.pop(1))
    unittest.main()
