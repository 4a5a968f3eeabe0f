# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A Wayland session for the real-window tests: Debian's weston with its headless backend and the
# pixman renderer, XWayland on demand, and the environment a GNOME or KDE Plasma session gives
# its programs (WAYLAND_DISPLAY and DISPLAY both set). Source it after xsession.sh; the
# session's cleanup ends weston as it would end the X server.
#
# The headless backend has no seat: no keyboard or pointer exists, so neither weston nor
# XWayland passes on any input, and a test can only look (window places, weston's screenshots).
# shellcheck shell=bash
: "${session_dir:?source xsession.sh first}"

start_weston() {
    command -v weston >/dev/null || fail "weston is not installed"
    # XWayland's sockets go where every X server puts them.
    [[ -d /tmp/.X11-unix ]] || { mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix; }
    local socket="zeigerdiplom-$$" version options
    version=$(weston --version 2>/dev/null | sed -n 's/^weston \([0-9]*\).*/\1/p')
    # Weston 12 renamed the options that name the backend and the renderer.
    if [[ "${version:-0}" -ge 12 ]]; then
        options=(--backend=headless --renderer=pixman)
    else
        options=(--backend=headless-backend.so --use-pixman)
    fi
    # --debug lets weston-screenshooter take screenshots.
    weston "${options[@]}" --xwayland --socket="$socket" --width=1280 --height=1024 --idle-time=0 --debug \
        >"$session_dir/weston.log" 2>&1 &
    # The session's cleanup ends weston as it would end the X server.
    # shellcheck disable=SC2034 # xsession.sh reads it
    xvfb_pid=$!
    weston_display=""
    eventually weston_started "$socket" || fail "weston did not start: $(tail -n 5 "$session_dir/weston.log")"
    export WAYLAND_DISPLAY="$socket" DISPLAY="$weston_display" XDG_SESSION_TYPE=wayland
    # Nobody in a desktop session chooses Qt's platform by hand.
    unset QT_QPA_PLATFORM
    mkdir -p "$session_dir/shots"
}

# Whether weston listens on its socket and has an X server; its display is left in
# weston_display.
weston_started() {
    weston_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$session_dir/weston.log" | head -n1)
    [[ -n "$weston_display" && -S "$XDG_RUNTIME_DIR/$1" ]]
}

# Writes weston's own picture of its output (what a user sees) to the given file; fails where
# weston gave none.
weston_shot() {
    rm -f "$session_dir"/shots/*.png
    (cd "$session_dir/shots" && timeout 10 weston-screenshooter >/dev/null 2>&1)
    local shots=("$session_dir"/shots/*.png)
    [[ -e "${shots[0]}" ]] && mv "${shots[0]}" "$1"
}

# The client area of an X window on the output: "x y width height".
client_rect() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                             /^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { print x, y, w, h }'
}

# Which of Qt's platform plugins the program runs on: xcb or wayland.
qt_platform_of() {
    if grep -q 'libqxcb\.so' "/proc/$1/maps" 2>/dev/null; then echo xcb
    elif grep -q 'libqwayland' "/proc/$1/maps" 2>/dev/null; then echo wayland
    else echo none; fi
}
