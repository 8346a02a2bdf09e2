#!/bin/sh
# The 60-night classic run under callgrind: a new case in an empty folder (the site asked and
# written to site.cfg), 60 nights from 1 January 2026 on EGA, the chart saved as PNG and shown
# nowhere; its instructions, those outside main (start-up and exit), and the ratio to an empty
# C++ program linked as the program is. Instructions, not time: the same on any load.
# Usage: bench/run60.sh KESTAVO EMPTY_PROGRAM
set -eu
program=$(realpath "$1")
empty=$(realpath "$2")
if ! command -v valgrind >/dev/null 2>&1; then
  echo "run60: valgrind is not installed, the 60-night run is not counted"
  exit 0
fi
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
printf 'e\n\nAtlanta\n33.75\n-84.39\n-5\n\n60\nn\n2026,1,1\n\n' >"$folder/replies.txt"

# The instructions of one run of the command in the folder; its callgrind file kept as $1.
count() {
  out=$1
  shift
  (cd "$folder" && valgrind --tool=callgrind --callgrind-out-file="$out" "$@" \
    <replies.txt >/dev/null 2>"$out.log")
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$out.log"
}

run=$(count "$folder/run.out" "$program" --display=none --save-chart=chart.png)
in_main=$(callgrind_annotate --inclusive=yes "$folder/run.out" 2>/dev/null |
  awk '$0 ~ /[:]main \[/ { gsub(",", "", $1); print $1; exit }')
bare=$(count "$folder/empty.out" "$empty")
echo "60-night run, --save-chart, --display=none: $run instructions," \
  "$((run - ${in_main:-0})) of them outside main"
echo "empty C++ program linked the same way: $bare instructions"
awk -v run="$run" -v bare="$bare" 'BEGIN { printf "ratio: %.1f\n", run / bare }'
