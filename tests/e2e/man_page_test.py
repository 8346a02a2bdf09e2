"""The man page: it renders without a warning, and it names every option that each command's
--help names.  Run with: man_page_test.py KESTAVO_BINARY KESTAVO_1
"""
import os
import re
import subprocess
import sys
import unittest

KESTAVO = None
MAN_PAGE = None


def rendered():
    done = subprocess.run(["groff", "-man", "-Tutf8", "-ww", "-P-c", MAN_PAGE],
                          capture_output=True, env=dict(os.environ, LC_ALL="C.UTF-8"))
    return done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


class ManPage(unittest.TestCase):
    def test_renders_without_warnings(self):
        text, warnings = rendered()
        self.assertEqual(warnings, "")
        self.assertIn("KESTAVO(1)", text)

    def test_names_every_option_of_every_help(self):
        text = re.sub(".\b", "", rendered()[0])  # no overstriking
        for command in ([], ["nights"], ["now"]):
            help_text = subprocess.run([KESTAVO] + command + ["--help"], capture_output=True,
                                       check=True).stdout.decode("utf-8")
            options = set(re.findall(r"--[a-z][a-z-]+", help_text))
            self.assertGreater(len(options), 5, command)
            for option in sorted(options):
                self.assertIn(option, text, (command, option))


if __name__ == "__main__":
    KESTAVO, MAN_PAGE = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main()
