#!/usr/bin/env python3
"""The darkness calendar end to end: `kestavo nights ... --plot` as PNG, SVG and PDF, and
`--format html`, each read back by an independent reader.

- The PNG has the size asked for, the title's ink and every shade of the legend.
- The SVG is well-formed XML (ElementTree), and the SVG rendered by librsvg (rsvg-convert) and
  the PDF rendered by poppler (pdftoppm) match the PNG pixel for pixel within a tolerance.
- The web page names nothing on the network; headless Chromium opens it, its screenshot shows
  the calendar's night shade, and its DOM holds one table row a night.

Usage: calendar_outputs_test.py KESTAVO_BINARY
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

from PIL import Image, ImageChops, ImageStat

NIGHTS = 31
SITE = ["--lat", "51.5", "--long", "-0.12", "--tz", "Europe/London", "--name", "London",
        "--from", "2026-12-01", "--nights", str(NIGHTS)]
SIZE = (1200, 900)
SHADES = [(0xf7, 0xfb, 0xff), (0xc6, 0xdb, 0xef), (0x6b, 0xae, 0xd6), (0x21, 0x71, 0xb5),
          (0x08, 0x30, 0x6b)]
NIGHT = SHADES[-1]
# Mean difference per channel (0-255) allowed between two renderers of one picture. Their text
# is hinted and anti-aliased differently, so the whole picture is allowed more; inside the
# rows (the box below, clear of every label at this size) only edges differ.
RENDER_TOLERANCE = 10.0
ROWS_TOLERANCE = 3.0
ROWS_BOX = (150, 100, 1050, 760)

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(binary, *arguments, folder):
    result = subprocess.run([binary, "nights", *SITE, *arguments], cwd=folder,
                            capture_output=True, text=True, timeout=120)
    check(result.returncode == 0, f"{arguments}: status {result.returncode}: {result.stderr}")
    return result


def colours_of(image):
    return {colour for _, colour in image.convert("RGB").getcolors(maxcolors=1 << 20)}


def mean_difference(one, other, box=None):
    one, other = one.convert("RGB"), other.convert("RGB")
    if box:
        one, other = one.crop(box), other.crop(box)
    return sum(ImageStat.Stat(ImageChops.difference(one, other)).mean) / 3


def check_same_picture(name, rendered, png):
    check(rendered.size == SIZE, f"{name} is {rendered.size}")
    whole = mean_difference(rendered, png)
    check(whole < RENDER_TOLERANCE, f"{name} differs from the PNG by {whole:.2f}")
    rows = mean_difference(rendered, png, ROWS_BOX)
    check(rows < ROWS_TOLERANCE, f"{name}'s rows differ from the PNG's by {rows:.2f}")


def check_png(path):
    image = Image.open(path)
    check(image.size == SIZE, f"PNG size {image.size}, asked for {SIZE}")
    colours = colours_of(image)
    for shade in SHADES:
        check(shade in colours, f"PNG lacks the shade {shade}")
    title = image.convert("L").crop((0, 0, 600, 30))
    check(ImageStat.Stat(title).extrema[0][0] < 80, "PNG has no dark ink in the title")
    return image


def check_svg(path, png, folder):
    root = ElementTree.parse(path).getroot()
    check(root.tag.endswith("svg"), f"SVG root is {root.tag}")
    rendered = os.path.join(folder, "svg.png")
    subprocess.run(["rsvg-convert", "-w", str(SIZE[0]), "-h", str(SIZE[1]), "-b", "white",
                    "-o", rendered, path], check=True, timeout=120)
    check_same_picture("the SVG", Image.open(rendered), png)


def check_pdf(path, png, folder):
    subprocess.run(["pdftoppm", "-r", "72", "-png", "-singlefile", path,
                    os.path.join(folder, "pdf")], check=True, timeout=120)
    check_same_picture("the PDF at 72 dpi", Image.open(os.path.join(folder, "pdf.png")), png)


def chromium_command(folder):
    browser = shutil.which("chromium") or shutil.which("chromium-browser")
    command = [browser, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
               "--disable-background-networking", "--disable-component-update",
               "--disable-sync", "--hide-scrollbars", f"--user-data-dir={folder}/profile"]
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        command.append("--no-sandbox")  # Chromium will not start as root otherwise
    return command


def check_html(path, folder):
    page = open(path, encoding="utf-8").read()
    for reference in ("src=\"http", "href=\"http", "url(http", "<script src", "<link "):
        check(reference not in page, f"the page loads {reference}")
    if not (shutil.which("chromium") or shutil.which("chromium-browser")):
        failures.append("no chromium to open the page")
        return
    browser = chromium_command(folder)
    shot = os.path.join(folder, "shot.png")
    subprocess.run(browser + [f"--screenshot={shot}", "--window-size=1300,2200",
                              "file://" + path], check=True, capture_output=True, timeout=180)
    check(NIGHT in colours_of(Image.open(shot)), "the browser's screenshot has no night shade")
    dom = subprocess.run(browser + ["--dump-dom", "file://" + path], check=True,
                         capture_output=True, text=True, timeout=180).stdout
    rows = dom.count("<tr class=\"night")
    check(rows == NIGHTS, f"the page's table has {rows} night rows, not {NIGHTS}")


def main():
    binary = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as folder:
        size = f"{SIZE[0]}x{SIZE[1]}"
        for extension in ("png", "svg", "pdf"):
            run(binary, "--plot", f"calendar.{extension}", "--plot-size", size, folder=folder)
        png = check_png(os.path.join(folder, "calendar.png"))
        check_svg(os.path.join(folder, "calendar.svg"), png, folder)
        check_pdf(os.path.join(folder, "calendar.pdf"), png, folder)
        run(binary, "--format", "html", "--output", "page.html", "--plot-size", size,
            folder=folder)
        check_html(os.path.join(folder, "page.html"), folder)
        bad = subprocess.run([binary, "nights", *SITE, "--plot", "calendar.gif"], cwd=folder,
                             capture_output=True, text=True, timeout=60)
        check(bad.returncode == 2 and bad.stderr.count("\n") == 1,
              f"--plot calendar.gif: status {bad.returncode}, {bad.stderr!r}")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
