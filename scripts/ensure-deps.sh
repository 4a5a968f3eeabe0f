#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later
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

# Building and running: the compiler, Qt, and the fonts and German texts the program shows;
# Qt's speech library and the desktop's speech service with a German voice, for reading aloud
# (Debian 12's CMake files of the speech library ask for qt6-declarative-dev).
packages=(
    cmake make g++ pkg-config
    libcrypt-dev
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libxkbcommon-dev libxcb1-dev
    qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng
    qt6-translations-l10n
    fonts-liberation2 fontconfig
)
# Testing: clang for the fuzz target and the sanitizer build, an X server and the tools that
# drive and read it, window managers, a print server, a Wayland compositor, mkpasswd
# (whois) for a classroom password's hash, and a sound server whose sink is recorded and
# measured.
test_packages=(
    clang libclang-rt-dev
    xvfb x11-xkb-utils xdotool x11-utils imagemagick poppler-utils tesseract-ocr openbox
    cups-daemon cups-client cups-server-common
    weston xwayland qt6-wayland
    # The desktops' window managers, each under a session bus of its own, and the projector's
    # second monitor (xrandr).
    dbus-daemon x11-xserver-utils xfwm4 xfconf kwin-x11 kwin-style-breeze marco
    mate-settings-daemon-common metacity mutter icewm
    whois
    pulseaudio pulseaudio-utils sox
    # The validators of the installed menu entry and AppStream metadata.
    desktop-file-utils appstream
    # make lint: the licence of every file, the layout of the C++ code, the shell.
    reuse clang-format shellcheck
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
trap 'rm -f "$log"' EXIT
# Nothing of the machine's service policy is touched: a print service that installing
# cups-daemon starts does the tests no harm (they start a CUPS server of their own, on a socket
# of their own), while a policy-rc.d left behind by a run that was killed, or restored by one
# run over another's, would keep every service from starting, security updates included.
#
# Two runs at once (two clones, or `make test` beside `make deb`) take turns on a lock
# of their own, and apt waits for any other apt instead of failing. flock holds the lock itself
# (-o), so that no service an install starts keeps holding it after the run.
lock=/var/lock/zeigerdiplom-packages.lock
if ! $sudo flock -n "$lock" true; then
    echo "Waiting (up to 15 minutes) for another run's package installation to finish: $lock"
fi
if ! $sudo flock -o -w 900 "$lock" sh -c 'export DEBIAN_FRONTEND=noninteractive
         apt-get -o DPkg::Lock::Timeout=900 update -qq \
         && apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "$@"' sh "${missing[@]}" >"$log" 2>&1; then
    cat "$log" >&2
    echo "Installing the packages failed, or another run's installation did not end within 15 minutes; see the lines above." >&2
    exit 1
fi
