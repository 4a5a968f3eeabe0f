# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared set-up of the real-window tests: a private X server, fresh configuration and runtime
# folders, the program started in it, and helpers to wait for its windows. Source it.
# shellcheck shell=bash

# shellcheck source=SCRIPTDIR/eventually.sh
source "$(dirname "${BASH_SOURCE[0]}")/eventually.sh"

session_dir=$(mktemp -d)
export XDG_CONFIG_HOME="$session_dir/config" XDG_CONFIG_DIRS="$session_dir/system" XDG_RUNTIME_DIR="$session_dir/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# The desktop's link opener is a stand-in that only writes down what it was given, so a click
# on a link never starts a browser or a mail program.
mkdir -p "$session_dir/bin"
opened="$session_dir/opened"
cat >"$session_dir/bin/xdg-open" <<OPENER
#!/bin/sh
echo "\$1" >>"$opened"
OPENER
chmod +x "$session_dir/bin/xdg-open"
export PATH="$session_dir/bin:$PATH"
# Nothing of the account running the tests is shared between two tests side by side: a home
# folder of its own (the printer dialog's files, caches, a D-Bus session's address), and no
# print server but the test's own (printserver.sh), never the machine's.
export HOME="$session_dir/home" XDG_CACHE_HOME="$session_dir/cache" XDG_DATA_HOME="$session_dir/data"
export CUPS_SERVER="$session_dir/no-print-server"
mkdir -p "$HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb

xvfb_pid=""
wm_pid=""
program_pid=""

cleanup() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null
    [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$session_dir"
}
trap cleanup EXIT

# A step that failed says why, and leaves what the session saw where the test's output shows
# it: the last lines of the session's logs (the program's, the X server's, the window
# manager's), which the cleanup removes with the session, and a picture of the whole desktop as
# it was, in ZD_FAILURE_SHOTS (one file per test, so tests running side by side keep their own).
failure_shots=${ZD_FAILURE_SHOTS:-${TMPDIR:-/tmp}}
fail() {
    echo "FAIL: $*" >&2
    local log saved
    for log in "$session_dir"/*.log; do
        [[ -s "$log" ]] || continue
        echo "--- the last lines of $(basename "$log"):" >&2
        tail -n 20 "$log" >&2
    done
    if [[ -n "${DISPLAY:-}" ]] && command -v import >/dev/null; then
        saved="$failure_shots/realwindow-$(basename "$0" .sh)${ZD_WM:+-$ZD_WM}-failure.png"
        mkdir -p "$failure_shots"
        timeout 10 import -window root "$saved" 2>/dev/null && echo "screen saved to $saved" >&2
    fi
    exit 1
}

# The screens' layouts as the program loads them (tests/layouts.tsv in the build folder, written
# by the build): a line a control, columns parted by tabs: screen, control, index, Left, Top,
# Width, Height in twips, caption, and the frame the control lies in ("-" for none; Left and Top
# are then within the frame); a screen's own line has "-" for control and index, its client
# area and its title.
layouts=${ZD_LAYOUTS:-$(dirname "$(readlink -f "${1:-.}")")/tests/layouts.tsv}

# The row of a control, its Left and Top on the screen's client area (the places of the frames
# it lies in added): layout_row SCREEN NAME [INDEX]
layout_row() {
    local row
    row=$(awk -F'\t' -v OFS='\t' -v s="$1" -v c="$2" -v i="${3:--}" '
        $1 != s { next }
        { left[$2] = $4; top[$2] = $5; frame[$2] = $9 }
        $2 == c && $3 == i && !n { n = split($0, f, "\t") }
        END {
            if (!n) exit
            for (p = f[9]; p != "" && p != "-"; p = frame[p]) { f[4] += left[p]; f[5] += top[p] }
            row = f[1]
            for (k = 2; k <= n; k++) row = row OFS f[k]
            print row
        }' "$layouts")
    [[ -n "$row" ]] || fail "no control $2${3:+($3)} on $1 in $layouts"
    echo "$row"
}

# A screen's title as the window shows it; a screen without one (the splash screen) gets a
# single blank from the program, since the window system would put the program's name there.
title_of() {
    local title
    title=$(layout_row "$1" - | cut -f8) || exit 1
    echo "${title:- }"
}

# A screen's client area in pixels: WxH.
screen_size() {
    layout_row "$1" - | awk -F'\t' '{ printf "%dx%d\n", $6 / 15, $7 / 15 }'
}

# The middle of a control in twips of its screen's client area: "X Y".
control_middle() {
    layout_row "$@" | awk -F'\t' '{ printf "%d %d\n", $4 + $6 / 2, $5 + $7 / 2 }'
}

# A control's rectangle in pixels as ImageMagick crops: WxH+X+Y.
control_box() {
    layout_row "$@" | awk -F'\t' '{ printf "%dx%d+%d+%d\n", $6 / 15, $7 / 15, $4 / 15, $5 / 15 }'
}

# A control's top-left corner in pixels of its screen's client area: "X Y".
control_corner() {
    layout_row "$@" | awk -F'\t' '{ printf "%d %d\n", $4 / 15, $5 / 15 }'
}

# Clicks the middle of a control: click_control WINDOW SCREEN NAME [INDEX]
click_control() {
    local win=$1 middle
    shift
    middle=$(control_middle "$@") || exit 1
    click_twips "$win" $middle
}

x_server_started() {
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended at start: $(tail -n 5 "$session_dir/xvfb.log")"
    [[ -s "$session_dir/display" ]]
}

start_x() {
    exec 3>"$session_dir/display"
    # ZD_SCREEN gives another size (WxHxDEPTH), for monitors side by side.
    # -noreset: without it the server resets when its last client leaves, and a program started
    # again right after the first one ended may find no display to connect to.
    Xvfb -displayfd 3 -screen 0 "${ZD_SCREEN:-1280x1024x24}" -nolisten tcp -noreset >"$session_dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local started=0
    eventually x_server_started || started=$?
    exec 3>&-
    ((started == 0)) || fail "Xvfb did not start: $(tail -n 5 "$session_dir/xvfb.log")"
    DISPLAY=":$(head -n1 "$session_dir/display")"
    export DISPLAY
    [[ -n "${ZD_WM:-}" ]] && start_wm "$ZD_WM"
    return 0
}

# With ZD_WM set (openbox, icewm), the X server gets that window manager, so that the windows
# have frames and the manager decides about focus, as on a school's desktop.
start_wm() {
    command -v "$1" >/dev/null || fail "window manager $1 is not installed"
    "$1" >"$session_dir/wm.log" 2>&1 &
    wm_pid=$!
    eventually wm_started "$1" || fail "window manager $1 did not start: $(tail -n 5 "$session_dir/wm.log")"
}

# A window manager is ready once it names itself on the root window.
wm_started() {
    kill -0 "$wm_pid" 2>/dev/null || fail "window manager $1 ended at start: $(tail -n 5 "$session_dir/wm.log")"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

start_program() {
    "$@" >"$session_dir/program.log" 2>&1 &
    program_pid=$!
}

# Whether a visible window has exactly this title; its id is left in shown_window. A program
# that has ended opens no more windows, which fails at once.
window_shown() {
    shown_window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
    [[ -n "$shown_window" ]] && return 0
    [[ -z "$program_pid" ]] || kill -0 "$program_pid" 2>/dev/null \
        || fail "the program ended before a window titled '$1' opened"
    return 1
}

window_gone() {
    ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

# Prints the id of the visible window with exactly this title, once there is one; a second
# argument gives the bound in seconds where the program takes its time by design.
wait_window() {
    local bound=()
    [[ -n "${2:-}" ]] && bound=(-t "$2")
    eventually "${bound[@]}" window_shown "$1" || fail "no window titled '$1'"
    echo "$shown_window"
}

wait_gone() {
    eventually window_gone "$1" || fail "window '$1' is still there"
}

client_size() {
    xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: //p'
}

focus() {
    xdotool windowfocus --sync "$1"
}

# Moves the pointer to a point given in pixels of the window's client area and waits until the
# X server has it there (xdotool's own --sync waits for ever where the pointer already is).
pointer_to() {
    local win=$1 x=$2 y=$3 origin ox oy
    origin=$(xwininfo -id "$win" 2>/dev/null | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')
    [[ -n "$origin" ]] || fail "no window $win to move the pointer into"
    read -r ox oy <<<"$origin"
    xdotool mousemove --window "$win" "$x" "$y"
    eventually pointer_at $((ox + x)) $((oy + y)) || fail "the pointer did not reach $x, $y of window $win (it is at $pointer)"
}

# Whether the pointer is at this point of the screen; where it is is left in pointer.
pointer_at() {
    pointer=$(xdotool getmouselocation --shell | sed -n 's/^[XY]=//p' | tr '\n' ' ')
    [[ "$pointer" == "$1 $2 " ]]
}

# Clicks at a point given in twips of the window's client area, once the pointer is there.
click_twips() {
    local win=$1 x=$2 y=$3
    pointer_to "$win" $((x / 15)) $((y / 15))
    xdotool click 1
}

program_ended() {
    ! kill -0 "$program_pid" 2>/dev/null
}

# Waits for the program to end; its exit status is left in exit_status.
wait_exit() {
    eventually program_ended || fail "the program did not end"
    wait "$program_pid"
    # shellcheck disable=SC2034 # the suites read it
    exit_status=$?
    program_pid=""
}

SplashTitle=$(title_of frmSplash) || exit 1
StartTitle=$(title_of frmStart) || exit 1
InstructionsTitle=$(title_of frmBedienung) || exit 1
HubTitle=$(title_of frmAuswahl) || exit 1

# Waits for the splash screen that opens the program and leaves it with a key, as a child
# would; the name screen opens.
pass_splash() {
    local splash
    splash=$(wait_window "$SplashTitle") || exit 1
    [[ $(client_size "$splash") == "$(screen_size frmSplash)" ]] || fail "splash screen client area is $(client_size "$splash")"
    focus "$splash"
    xdotool key space
    wait_gone "$SplashTitle"
}

# From the start of the program to the hub: past the splash screen, a name, Enter, and
# "Gelesen" by Enter. Leaves the hub's window id in hub.
reach_hub() {
    local start instructions
    pass_splash
    start=$(wait_window "$StartTitle") || exit 1
    [[ $(client_size "$start") == "$(screen_size frmStart)" ]] || fail "name screen client area is $(client_size "$start")"
    focus "$start"
    xdotool type --delay 30 "$1"
    xdotool key Return
    instructions=$(wait_window "$InstructionsTitle") || exit 1
    focus "$instructions"
    xdotool key Return
    wait_gone "$InstructionsTitle"
    hub=$(wait_window "$HubTitle") || exit 1
}

# Ends the program the regular way from the hub: "Ende", Esc on the name screen and Enter on the
# thank-you box; the program leaves with status 0.
end_from_hub() {
    local start box
    focus "${hub:?reach the hub first}"
    click_control "$hub" frmAuswahl cmdEnde
    wait_gone "$HubTitle"
    start=$(wait_window "$StartTitle") || exit 1
    focus "$start"
    xdotool key Escape
    box=$(wait_window "Zeigerdiplom") || exit 1
    focus "$box"
    xdotool key Return
    wait_exit
    [[ "${exit_status:?}" == "0" ]] || fail "exit status $exit_status"
}

# Records each change of the window's WM_STATE, the state it has first, into the file named in
# state_log, by a process whose id is in state_spy.
watch_state() {
    state_log="$session_dir/wm-state-$1"
    xprop -spy -id "$1" WM_STATE >"$state_log" 2>/dev/null &
    state_spy=$!
    eventually test -s "$state_log" || fail "the state of window $1 cannot be watched"
}

state_changed() {
    (($(grep -c 'window state' "$state_log") > 1))
}

# On screen and in the Normal state, as the manager has it.
window_normal() {
    xwininfo -id "$1" 2>/dev/null | grep -q IsViewable &&
        xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Normal'
}

# Under a window manager: the window's frame offers closing and moving but no minimising, and a
# request to minimise it all the same leaves it on screen (the window manager refuses it, or the
# program shows the window again at once). Without a window manager there is no frame to check.
check_no_minimise() {
    [[ -n "${ZD_WM:-}" ]] || return 0
    local win=$1 actions
    actions=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS 2>/dev/null)
    [[ "$actions" == *_NET_WM_ACTION_CLOSE* ]] || fail "the frame under $ZD_WM offers no close box: $actions"
    [[ "$actions" != *_NET_WM_ACTION_MINIMIZE* ]] || fail "the frame under $ZD_WM offers a minimise box: $actions"
    watch_state "$win"
    xdotool windowminimize "$win"
    # The manager's answer is awaited before the window's state counts: a first change of
    # WM_STATE, or none within three seconds from a manager that refuses the request outright.
    # An answer later than that lets the state be read before it, which passes: a slow machine
    # makes this check miss a fault, never fail without one.
    eventually -t 3 state_changed || true
    local normal=0
    eventually window_normal "$win" || normal=$?
    kill "$state_spy" 2>/dev/null
    ((normal == 0)) || fail "the window stayed minimised under $ZD_WM"
}

# Under a window manager: a window with a minimise box goes when minimised, and comes back by
# itself a few seconds later, since a desktop without a task bar offers nothing to bring it back.
check_comes_back() {
    [[ -n "${ZD_WM:-}" ]] || return 0
    local win=$1 actions
    actions=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS 2>/dev/null)
    [[ "$actions" == *_NET_WM_ACTION_MINIMIZE* ]] || fail "the frame under $ZD_WM offers no minimise box: $actions"
    watch_state "$win"
    xdotool windowminimize "$win"
    local failed=""
    if ! eventually grep -q 'window state: Iconic' "$state_log"; then
        failed="the window did not minimise under $ZD_WM"
    elif ! eventually window_normal "$win"; then
        failed="the minimised window did not come back under $ZD_WM"
    fi
    kill "$state_spy" 2>/dev/null
    [[ -z "$failed" ]] || fail "$failed"
}

# A screenshot of the window, while it is still on screen (import waits for ever on a window
# that has just been closed).
shot() {
    xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 1
    timeout 5 import -window "$1" "$session_dir/shot.png" 2>/dev/null
}

# The hub's score board as "points attempts errors", read by the probe (its path in probe).
hub_numbers() {
    shot "$1" && "${probe:?the suite names the probe}" hub "$session_dir/shot.png"
}

# Whether the hub's score board shows "points attempts errors"; what it shows is left in
# hub_shown.
hub_shows() {
    hub_shown=$(hub_numbers "$hub") && [[ "$hub_shown" == "$1 " ]]
}

# Waits for the hub and for its score board to show "points attempts errors".
expect_hub_numbers() {
    hub_shown=""
    hub=$(wait_window "$HubTitle") || exit 1
    eventually hub_shows "$1" || fail "hub shows '$hub_shown', expected $1"
}
