#!/usr/bin/env bash
# Installs the Debian packages Kestavo needs to build, run and test, when any is missing.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  libedit-dev libpng-dev libsdl2-dev libsixel-dev liberfa-dev
  console-setup-linux
  googletest libgtest-dev libgmock-dev
  libbenchmark-dev
  libcli11-dev libhowardhinnant-date-dev tzdata nlohmann-json3-dev libcairo2-dev
  python3-icalendar python3-lxml poppler-utils tmux
  python3-pil librsvg2-bin chromium fonts-dejavu-core
  xvfb xdotool x11-apps xterm
  python3 python3-ephem
  clang libclang-rt-14-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
