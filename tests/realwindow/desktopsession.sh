# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The window managers of the desktops a school runs, each started as its desktop starts it: in a
# session with a bus of its own, with the desktop's name in the environment, and with the
# helpers its desktop starts beside it. Source it after xsession.sh.
# shellcheck shell=bash
# What it takes from xsession.sh:
: "${session_dir:?source xsession.sh first}" "${SplashTitle:?}" "${StartTitle:?}" "${InstructionsTitle:?}"

# The table of managers: desktops.tsv beside this file.
desktop_table="$(dirname "${BASH_SOURCE[0]}")/desktops.tsv"

bus_pid=""

# A session bus of the desktop's own, as every desktop session starts one; the window manager
# and the program both find it in the environment.
start_session_bus() {
    command -v dbus-daemon >/dev/null || fail "dbus-daemon is not installed"
    local out
    out=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || fail "no session bus"
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$out")
    export DBUS_SESSION_BUS_ADDRESS
    bus_pid=$(sed -n 2p <<<"$out")
}

# Starts the manager of that row with its desktop's environment, under a session bus of its
# own, and waits until it has taken over the screen (it names itself on the root window). Sets
# desktop_name and desktop_draws from the row.
start_desktop() {
    local row name env command
    row=$(awk -F'\t' -v n="$1" '$1 == n' "$desktop_table")
    [[ -n "$row" ]] || fail "no window manager $1 in $desktop_table"
    local panel variables
    # shellcheck disable=SC2034 # desktops.sh reads desktop_name and desktop_draws
    IFS=$'\t' read -r name desktop_name env desktop_draws panel command <<<"$row"
    command -v "${command%% *}" >/dev/null || fail "window manager $name is not installed"
    start_session_bus
    read -ra variables <<<"$env"
    export "${variables[@]}"
    # The manager's configuration, cache and data folders are the session's own and empty:
    # every manager runs with its desktop's defaults and writes nothing outside the session.
    export HOME="$session_dir/home" XDG_CACHE_HOME="$session_dir/cache" XDG_DATA_HOME="$session_dir/data"
    mkdir -p "$HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
    # In a process group of its own, so that a session starter goes together with what it started.
    setsid $command >"$session_dir/wm.log" 2>&1 &
    wm_pid=$!
    eventually wm_started "$name" || fail "window manager $name did not start: $(tail -n 5 "$session_dir/wm.log")"
    [[ "$panel" == panel ]] || return 0
    local screen
    screen=$(xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2; exit }')
    eventually panel_shown "$screen" || fail "the panel of $name did not appear"
}

# Whether a panel takes room: the work area is smaller than the screen ("width height").
panel_shown() {
    [[ $(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.* = //p' | tr -d , | cut -d' ' -f3-4) \
        =~ ^[0-9]+\ [0-9]+$ && "${BASH_REMATCH[0]}" != "$1" ]]
}

# What a screen of the program must be on any desktop: where it stands, what its frame offers,
# whether it has the focus and what stands beneath it.

# The primary monitor as "x y width height", or the whole screen where RandR names none.
primary_monitor() {
    local m
    m=$(xrandr --listactivemonitors 2>/dev/null | awk '$2 ~ /^\+?\*/ { print $3; exit }')
    [[ -n "$m" ]] || m=$(xrandr --listactivemonitors 2>/dev/null | awk 'NR == 2 { print $3 }')
    sed -E 's|([0-9]+)/[0-9]+x([0-9]+)/[0-9]+\+([0-9]+)\+([0-9]+)|\3 \4 \1 \2|' <<<"$m"
}

# The client area of a window on the screen: "x y width height".
client_rect() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                             /^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { print x, y, w, h }'
}

# The frame's borders as the manager reports them once it has framed the window: "left right
# top bottom".
frame_extents() {
    eventually extents_set "$1" || fail "the window manager sets no frame for window $1"
    echo "$extents"
}

extents_set() {
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)
    [[ -n "$extents" ]]
}

# The part of the primary monitor that windows may use (without a panel such as IceWM's task
# bar): the desktop's work area within the monitor.
work_area() {
    local mx my mw mh wx wy ww wh
    read -r mx my mw mh <<<"$(primary_monitor)"
    read -r wx wy ww wh <<<"$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.* = //p' | tr -d , | cut -d' ' -f1-4)"
    [[ -n "$wx" ]] || { echo "$mx $my $mw $mh"; return; }
    local x0=$((mx > wx ? mx : wx)) y0=$((my > wy ? my : wy))
    local x1=$((mx + mw < wx + ww ? mx + mw : wx + ww)) y1=$((my + mh < wy + wh ? my + mh : wy + wh))
    echo "$x0 $y0 $((x1 - x0)) $((y1 - y0))"
}

# A window's place settles once the manager has placed and framed it: these wait for it, and
# what was seen last is left in placed.

# A message box of no screen stands on the primary monitor, near its middle: Qt places it and
# the desktop's style sizes it.
expect_on_primary() {
    placed=""
    eventually on_primary "$2" || fail "$1 does not stand in the middle of the primary monitor: $placed"
}

on_primary() {
    local x y w h ax ay aw ah mx my mw mh
    read -r x y w h <<<"$(client_rect "$1")"
    read -r ax ay aw ah <<<"$(work_area)"
    read -r mx my mw mh <<<"$(primary_monitor)"
    local dx=$((x + w / 2 - ax - aw / 2)) dy=$((y + h / 2 - ay - ah / 2))
    placed="${w}x$h at $x,$y, primary monitor ${mw}x$mh at $mx,$my"
    ((x >= mx && y >= my && x + w <= mx + mw && y + h <= my + mh && ${dx#-} <= 64 && ${dy#-} <= 64))
}

# Centred on the primary monitor's work area: the window's centre lies there within what the
# frame adds on each side (the program centres the client area's size, and the manager puts its
# frame around it), and the whole frame lies on that monitor.
expect_centred() {
    placed=""
    eventually centred "$2" || fail "$1 is not centred on the primary monitor: $placed"
}

centred() {
    local x y w h l r t b ax ay aw ah mx my mw mh
    read -r x y w h <<<"$(client_rect "$1")"
    read -r l r t b <<<"$(frame_extents "$1")"
    read -r ax ay aw ah <<<"$(work_area)"
    read -r mx my mw mh <<<"$(primary_monitor)"
    local dx=$((x + w / 2 - ax - aw / 2)) dy=$((y + h / 2 - ay - ah / 2))
    placed="client area ${w}x$h at $x,$y, frame $l $r $t $b, work area ${aw}x$ah at $ax,$ay, primary monitor ${mw}x$mh at $mx,$my"
    ((${dx#-} <= (l > r ? l : r) + 2 && ${dy#-} <= t + b + 2)) &&
        ((x - l >= mx && y - t >= my && x + w + r <= mx + mw && y + h + b <= my + mh))
}

# What the frame offers, as the manager reports it: closing always; minimising and maximising
# only with "minmax".
expect_frame() {
    local what=$1 win=$2
    actions=""
    eventually close_offered "$win" || fail "$what offers no close box: $actions"
    if [[ "${3:-}" == minmax ]]; then
        [[ "$actions" == *_NET_WM_ACTION_MINIMIZE* ]] || fail "$what offers no minimise box: $actions"
    else
        [[ "$actions" != *_NET_WM_ACTION_MINIMIZE* ]] || fail "$what offers a minimise box: $actions"
        [[ "$actions" != *_NET_WM_ACTION_MAXIMIZE* ]] || fail "$what offers a maximise box: $actions"
    fi
}

# Whether the frame offers closing; the actions it offers are left in actions.
close_offered() {
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null)
    [[ "$actions" == *_NET_WM_ACTION_CLOSE* ]]
}

# The window that has the keyboard focus, waited for: the manager gives it on its own.
expect_focus() {
    focused=""
    eventually has_focus "$2" \
        || fail "$1 does not have the keyboard focus; it is on ${focused:-no window} ($(xdotool getwindowname "$focused" 2>/dev/null))"
}

has_focus() {
    focused=$(xdotool getwindowfocus 2>/dev/null)
    [[ "$focused" == "$1" ]]
}

# That the first window comes to lie above the second in the manager's stacking order.
expect_above() {
    stacking=""
    eventually stands_above "$2" "$3" || fail "$1 does not stand above the screen beneath: stacking $stacking"
}

stands_above() {
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    awk -v a="$(printf '0x%x' "$1")" -v b="$(printf '0x%x' "$2")" '
        { for (i = 1; i <= NF; i++) { if ($i == a) ia = i; if ($i == b) ib = i } }
        END { exit !(ia > ib && ib > 0) }' <<<"$stacking"
}

# A screen as it opens: in front and centred, with the frame the design gives it, and the focus.
expect_screen() {
    local what=$1 win=$2
    expect_focus "$what" "$win"
    expect_centred "$what" "$win"
    expect_frame "$what" "$win" "${3:-}"
}

# Starts the program and goes by keys alone from the splash screen over the name screen (the
# name typed) to the instructions, each screen checked as it opens. Sets splash, start and
# instructions; the instructions stay open.
reach_instructions() {
    start_program "$1"
    splash=$(wait_window "$SplashTitle") || exit 1
    expect_screen "the splash screen" "$splash"
    xdotool key space
    start=$(wait_window "$StartTitle") || exit 1
    expect_screen "the name screen" "$start"
    xdotool type --delay 30 "Mia"
    xdotool key Return
    instructions=$(wait_window "$InstructionsTitle") || exit 1
    expect_screen "the instructions" "$instructions"
}

desktop_cleanup() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null
    [[ -n "$wm_pid" ]] && kill -- "-$wm_pid" 2>/dev/null
    wm_pid=""
    [[ -n "$bus_pid" ]] && kill "$bus_pid" 2>/dev/null
    cleanup
}
trap desktop_cleanup EXIT
