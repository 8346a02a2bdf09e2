#!/usr/bin/env bash
# Makes the README's screenshots with the program itself: the chart in its window (CGA and
# EGA) on a virtual desktop, and in xterm as a sixel image and as a text picture, of March 1990
# at Atlanta; and a winter month at London (51.5 N), a new case reported in xterm as sixel.
# Usage: docs/make_screenshots.sh [build folder, default build]. Needs Xvfb, xdotool, xwd,
# xterm and python3 (scripts/setup.sh installs them), and a build with its tests.
set -euo pipefail
docs=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
kestavo=$build/app/kestavo
fixture=$docs/../tests/e2e/display/MAR.TWI
work=$(mktemp -d)
server=""
terminal=""
cleanup() {
  [ -n "$terminal" ] && kill "$terminal" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The window: the end-to-end window test saves what it took of the window.
KESTAVO_SCREENSHOT_DIR=$docs "$build/tests/e2e/e2e_display_window_test" >/dev/null
echo "window_cga.png window_ega.png"

# An X window dump of a 24-bit window as a PNG file.
xwd_to_png() {
  python3 - "$1" "$2" <<'PY'
import struct, sys, zlib
dump = open(sys.argv[1], 'rb').read()
h = struct.unpack('>25I', dump[:100])
header, width, height, order, bpp, line, colours = h[0], h[4], h[5], h[7], h[11], h[12], h[19]
assert bpp == 32, 'a 24-bit TrueColor window'
data = header + 12 * colours
rows = b''
for y in range(height):
    row = dump[data + y * line: data + y * line + width * 4]
    rgb = bytearray(width * 3)
    rgb[0::3] = row[2::4] if order == 0 else row[1::4]
    rgb[1::3] = row[1::4] if order == 0 else row[2::4]
    rgb[2::3] = row[0::4] if order == 0 else row[3::4]
    rows += b'\0' + bytes(rgb)
def chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
png += chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b'')
open(sys.argv[2], 'wb').write(png)
PY
}

exec 3< <(Xvfb -displayfd 1 -screen 0 1600x1200x24 -nolisten tcp 2>/dev/null & echo "pid $!")
read -r _ server <&3
read -r number <&3
export DISPLAY=:$number

# The terminal: kestavo in xterm, answered as a user would type (the replies separated by |),
# photographed at the wait.
shoot_terminal() {
  local name=$1 replies=$2
  shift 2
  rm -f "$work/chart.png"
  cp "$fixture" "$work/MAR.TWI"
  printf 'London\r\n51.5\r\n-0.12\r\n0\r\n' > "$work/SITE.cfg"
  (cd "$work" && exec xterm -fa 'DejaVu Sans Mono' -fs 11 -geometry 110x36 -bg black -fg grey \
    "$@" -e "$kestavo" --display=terminal --save-chart=chart.png) &
  terminal=$!
  local window=""
  for _ in $(seq 50); do
    window=$(xdotool search --onlyvisible --class xterm 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
  done
  xdotool windowfocus --sync "$window" 2>/dev/null
  sleep 0.5
  local reply reply_list
  IFS='|' read -r -a reply_list <<< "$replies"
  for reply in "${reply_list[@]}"; do
    xdotool type --delay 20 "$reply" 2>/dev/null
    xdotool key Return 2>/dev/null
    sleep 0.4
  done
  for _ in $(seq 50); do [ -s "$work/chart.png" ] && break; sleep 0.1; done
  sleep 1
  xwd -silent -id "$window" > "$work/shot.xwd"
  xwd_to_png "$work/shot.xwd" "$docs/$name"
  kill "$terminal" 2>/dev/null || true
  wait "$terminal" 2>/dev/null || true
  terminal=""
  echo "$name"
}

march="E|F|MAR.TWI||March 1990"
shoot_terminal terminal_sixel.png "$march" -ti vt340 -xrm 'XTerm*numColorRegisters: 256'
shoot_terminal terminal_text.png "$march" -ti vt220
shoot_terminal terminal_winter.png "E||WINTER.TWI|31|n|2026,12,1" -ti vt340 \
  -xrm 'XTerm*numColorRegisters: 256'
