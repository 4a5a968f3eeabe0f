#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# GNOME's Wayland session: mutter as a headless Wayland compositor with one virtual monitor and
# XWayland beside it, under a session bus of its own, as the session starts it. The program
# finds an X server there and runs on it, as it does wherever a session offers one: the splash
# screen, the name screen, the instructions, the hub and the thank-you box each open centred on
# the monitor with the focus and a frame that offers closing alone, keys typed through XTEST
# reach them, and the program ends with status 0.
#
# What mutter lets a test do here: XWayland windows are X windows, so their places, their
# frames' actions (_NET_WM_ALLOWED_ACTIONS), the focus and XTEST's keys and clicks are all there;
# the X server is rootless, so there is no picture of the whole screen to look at.
set -uo pipefail
# shellcheck source=SCRIPTDIR/xsession.sh
source "$(dirname "$0")/xsession.sh"
# shellcheck source=SCRIPTDIR/desktopsession.sh
source "$(dirname "$0")/desktopsession.sh"
command -v mutter >/dev/null || fail "mutter is not installed"

export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME
export HOME="$session_dir/home"
mkdir -p "$HOME"
unset DISPLAY WAYLAND_DISPLAY
start_session_bus
setsid mutter --wayland --headless --virtual-monitor 1280x1024 --wayland-display zd-wayland \
    >"$session_dir/wm.log" 2>&1 &
wm_pid=$!
display=""
xwayland_started() {
    kill -0 "$wm_pid" 2>/dev/null || fail "mutter ended at start: $(tail -n 5 "$session_dir/wm.log")"
    display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$session_dir/wm.log")
    [[ -n "$display" ]]
}
eventually xwayland_started || fail "mutter started no XWayland: $(tail -n 5 "$session_dir/wm.log")"
export DISPLAY=$display WAYLAND_DISPLAY=zd-wayland
# XWayland answers those who hold mutter's key, once mutter has written it.
xwayland_answers() {
    local keys=("$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*)
    [[ -e "${keys[0]}" ]] || return 1
    export XAUTHORITY=${keys[0]}
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
eventually xwayland_answers || fail "mutter's XWayland did not answer"
# The program chooses its window system itself, as in a real session.
unset QT_QPA_PLATFORM

reach_instructions "$1"
xdotool key Return
hub=$(wait_window "$HubTitle") || exit 1
expect_screen "the hub" "$hub"
click_control "$hub" frmAuswahl cmdEnde
start=$(wait_window "$StartTitle") || exit 1
expect_screen "the name screen again" "$start"
xdotool key Escape
wait_window "Zeigerdiplom" >/dev/null || exit 1
xdotool key Return
wait_exit
[[ "$exit_status" == "0" ]] || fail "exit status $exit_status"
echo "1 passed, 0 failed"
