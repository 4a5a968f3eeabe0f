#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in a Wayland session (weston, headless, with XWayland), started as a desktop
# starts it: it goes to XWayland, its splash screen opens centred on the output with a frame
# that offers only closing, as weston shows it, and 60 seconds later the name screen opens
# centred the same way. The headless compositor has no keyboard or pointer, so nothing can be
# pressed: the screens are only looked at. Then the same program in a session without any X
# server runs as a native Wayland client and shows its splash screen, and so does one whose
# DISPLAY names an X server that has gone.
set -uo pipefail
# shellcheck source=SCRIPTDIR/xsession.sh
source "$(dirname "$0")/xsession.sh"
# shellcheck source=SCRIPTDIR/waylandsession.sh
source "$(dirname "$0")/waylandsession.sh"
program=$1
probe=$2

start_weston
output_w=1280 output_h=1024

# The client area's centre within a title bar's height of the output's centre: the program
# centres its window and weston's frame adds the title bar above it, once weston has placed it.
expect_centred() {
    placed=""
    eventually centred "$2" || fail "$1 is not centred: client area $placed on a $output_w x $output_h output"
    echo "$1: client area $placed"
}

centred() {
    local x y w h
    read -r x y w h <<<"$(client_rect "$1")"
    local dx=$(( x + w / 2 - output_w / 2 )) dy=$(( y + h / 2 - output_h / 2 ))
    placed="$w x $h at $x, $y"
    (( ${dx#-} <= 16 && ${dy#-} <= 40 ))
}

# What the window asks of the frame (Motif hints: flags, functions, decorations), and what
# weston draws: the title bar left of the close box, where minimise and maximise boxes go,
# is empty.
frame_buttons_drawn() {
    local win=$1 shot=$2 x y w h
    read -r x y w h <<<"$(client_rect "$win")"
    convert "$shot" -crop "56x16+$((x + w - 88))+$((y - 22))" +repage -colorspace Gray \
        -format '%[fx:standard_deviation > 0.02 ? 1 : 0]' info:
}

expect_close_box_only() {
    local what=$1 win=$2 shot=$3 hints
    hints=$(xprop -id "$win" _MOTIF_WM_HINTS | sed 's/.* = //; s/,//g')
    read -r _ functions decorations _ <<<"$hints"
    (( (functions & 0x18) == 0 && (decorations & 0x60) == 0 )) \
        || fail "$what asks for minimise or maximise: Motif hints $hints"
    [[ $(frame_buttons_drawn "$win" "$shot") == 0 ]] || fail "weston draws minimise or maximise boxes on $what"
}

# Takes weston's picture of its output into the file until what it shows at the window's place
# is the window itself, drawn (at most 1 % of the pixels differ).
wait_weston_shows() {
    difference=""
    eventually weston_shows "$@" || fail "weston shows something else where window $1 is ($difference pixels differ)"
}

weston_shows() {
    local win=$1 file=$2 x y w h
    read -r x y w h <<<"$(client_rect "$win")"
    weston_shot "$file" || return 1
    convert "$file" -crop "${w}x${h}+$x+$y" +repage "$session_dir/seen.png"
    shot "$win" || return 1
    difference=$(compare -metric AE -fuzz 10% "$session_dir/shot.png" "$session_dir/seen.png" null: 2>&1)
    (( ${difference%% *} < w * h / 100 ))
}

# A plain window with Qt's default frame first, to see that weston draws those boxes at all.
QT_QPA_PLATFORM=xcb "$probe" window "Rahmenprobe" >"$session_dir/probe.log" 2>&1 &
probe_pid=$!
plain=$(wait_window "Rahmenprobe") || exit 1
boxes_drawn() {
    weston_shot "$session_dir/plain.png" && [[ $(frame_buttons_drawn "$plain" "$session_dir/plain.png") == 1 ]]
}
eventually boxes_drawn || fail "no minimise or maximise box seen on a plain window's frame"
kill "$probe_pid"; wait "$probe_pid" 2>/dev/null
wait_gone "Rahmenprobe"

start_program "$program"
splash=$(wait_window "$SplashTitle") || exit 1
opened_at=$SECONDS
[[ $(qt_platform_of "$program_pid") == xcb ]] || fail "the program runs on $(qt_platform_of "$program_pid"), not on XWayland"
[[ $(client_size "$splash") == "$(screen_size frmSplash)" ]] || fail "splash screen client area is $(client_size "$splash")"
expect_centred "splash screen" "$splash"
# What weston shows at the window's place is the window itself, framed with a close box only.
wait_weston_shows "$splash" "$session_dir/splash.png"
expect_close_box_only "the splash screen" "$splash" "$session_dir/splash.png"

# No key can be pressed here; the splash screen hands over by itself after a minute.
start=$(wait_window "$StartTitle" 120) || exit 1
echo "name screen after $((SECONDS - opened_at)) s"
wait_gone "$SplashTitle"
[[ $(client_size "$start") == "$(screen_size frmStart)" ]] || fail "name screen client area is $(client_size "$start")"
expect_centred "name screen" "$start"
wait_weston_shows "$start" "$session_dir/start.png"
expect_close_box_only "the name screen" "$start" "$session_dir/start.png"
kill "$program_pid"; wait "$program_pid" 2>/dev/null; program_pid=""

# Waits until weston's picture of the output shows the program's splash screen as a native
# Wayland client (where weston puts it, and with the frame Qt draws there); WHAT names the run.
expect_native_splash() {
    local what=$1 seen=0
    eventually native_splash_shown || seen=$?
    kill -0 "$program_pid" 2>/dev/null || { wait "$program_pid"; fail "$what the program ended with status $?: $(tail -n 5 "$session_dir/program.log")"; }
    [[ $(qt_platform_of "$program_pid") == wayland ]] || fail "$what the program runs on $(qt_platform_of "$program_pid"), not on Wayland"
    ((seen == 0)) || fail "$what weston does not show the splash screen: $(cat "$session_dir/native.txt" 2>/dev/null)"
    kill "$program_pid"; wait "$program_pid" 2>/dev/null; program_pid=""
}

# The program needs a moment to connect and draw, and weston to show it; a program that has
# ended shows nothing, and expect_native_splash says why.
native_splash_shown() {
    kill -0 "$program_pid" 2>/dev/null || return 0
    [[ $(qt_platform_of "$program_pid") == wayland ]] || return 1
    weston_shot "$session_dir/native.png" || return 1
    convert "$session_dir/native.png" -colorspace Gray -resize 200% "$session_dir/native-large.png"
    tesseract "$session_dir/native-large.png" "$session_dir/native" >/dev/null 2>&1 || return 1
    grep -qF "Zeigerdiplom" "$session_dir/native.txt" && grep -qF "Version 1.0.7" "$session_dir/native.txt"
}

# Without an X server the program is a native Wayland client.
start_program env -u DISPLAY "$program"
expect_native_splash "without an X server"

# A DISPLAY left behind by an X server that has gone, as a Wayland session can keep it: Qt's X11
# platform would abort there (status 134); the program runs on the compositor that answers.
[[ ! -e /tmp/.X11-unix/X9797 ]] || fail "an X server answers on :9797, which this test takes for gone"
start_program env DISPLAY=:9797 "$program"
expect_native_splash "with a stale DISPLAY"
echo "stale DISPLAY: the program runs on Wayland and shows its splash screen"
echo "1 passed, 0 failed"
