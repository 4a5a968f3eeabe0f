#!/usr/bin/env bash
# Installs the Debian packages that building and running the program need, with --test the
# test tools as well, but only those that are missing, so that a second run costs a few dpkg
# queries and nothing else. Further packages that one command alone needs (mmdebstrap,
# lintian) can be named on the command line.
#
#   scripts/ensure-deps.sh [--test] [PACKAGE...]
#   scripts/ensure-deps.sh --only PACKAGE...     those alone (the Debian builds, for instance,
#                                                need none of the above on this machine)
#
# Debian 12 and Debian 13 name every package below alike: clang's runtime comes through
# libclang-rt-dev, which each release points at its own clang (14 and 19).
set -euo pipefail

# Building and running: the compiler, Qt, and the fonts and German texts the program shows.
packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libxkbcommon-dev libxcb1-dev
  qt6-translations-l10n
  fonts-liberation2 fontconfig
)
# Testing: clang for the fuzz target and the sanitizer build, an X server and the tools that
# drive and read it, window managers, a print server, a Wayland compositor.
test_packages=(
  clang libclang-rt-dev
  xvfb x11-xkb-utils xdotool x11-utils imagemagick poppler-utils tesseract-ocr openbox
  cups-daemon cups-client cups-server-common
  weston xwayland qt6-wayland
)
if [[ "${1:-}" == --test ]]; then
  packages+=("${test_packages[@]}")
  shift
elif [[ "${1:-}" == --only ]]; then
  packages=()
  shift
fi
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
# apt's progress lines and notices go to a log, shown only when something fails.
log=$(mktemp)
# The print tests start a CUPS server of their own; the system's print service, which installing
# cups-daemon would start, is kept from starting (policy-rc.d answers 101, "not allowed"), and
# whatever policy the machine had is put back afterwards.
policy=/usr/sbin/policy-rc.d
saved_policy=""
if [[ -e "$policy" ]]; then
  saved_policy=$(mktemp)
  $sudo cp -p "$policy" "$saved_policy"
fi
restore_policy() {
  if [[ -n "$saved_policy" ]]; then
    $sudo cp -p "$saved_policy" "$policy"
    rm -f "$saved_policy"
  else
    $sudo rm -f "$policy"
  fi
}
trap restore_policy EXIT
printf '#!/bin/sh\nexit 101\n' | $sudo tee "$policy" >/dev/null
$sudo chmod 755 "$policy"
if ! { $sudo apt-get update -qq && $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  cat "$log" >&2
  rm -f "$log"
  echo "Installing the packages failed; see the lines above." >&2
  exit 1
fi
rm -f "$log"
