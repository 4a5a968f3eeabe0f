#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program under the window manager of a desktop a school runs (one row of desktops.tsv),
# driven with real keys and clicks as a child and a teacher meet it: the splash screen, a name,
# the instructions, the hub, the certificate, a wrong password and its box, a second box, the
# prompt closed by the window manager's own close command, back to the hub, a level of the
# number game and its dialog minimised, the hub again and the end. At every screen: it opens
# centred on the primary monitor, in front and with the keyboard focus; its frame offers what
# the design allows (closing; minimising on the level-finished dialog alone), as the manager
# reports it and as it draws it; a box stands above the screen that opened it; and when a
# modal screen or box closes, the screen beneath has the focus again, so the next key works
# without a click.
#
# ZD_WM=MANAGER desktops.sh PROGRAM PROBE [projector]: MANAGER names a row of desktops.tsv; with
# "projector", a second monitor stands left of the laptop's screen, which is the primary one.
set -uo pipefail
program=$1
probe=$2
projector=${3:-}
# shellcheck source=SCRIPTDIR/xsession.sh
source "$(dirname "$0")/xsession.sh"
# shellcheck source=SCRIPTDIR/desktopsession.sh
source "$(dirname "$0")/desktopsession.sh"
# shellcheck source=SCRIPTDIR/fangsteps.sh
source "$(dirname "$0")/fangsteps.sh"
manager=${ZD_WM:-}
[[ -n "$manager" ]] || fail "ZD_WM names no window manager of desktops.tsv"

if [[ -n "$projector" ]]; then
    # 1024 x 768 projector at the left, 1280 x 800 laptop screen beside it, the primary.
    ZD_WM="" ZD_SCREEN=2304x1024x24 start_x
    xrandr --setmonitor Projektor 1024/270x768/203+0+0 none >/dev/null || fail "no second monitor"
    xrandr --setmonitor '*Laptop' 1280/338x800/211+1024+0 none >/dev/null || fail "no primary monitor"
else
    ZD_WM="" start_x
fi
export ZD_WM=$manager${projector:+-projector}
started=$SECONDS
start_desktop "$manager"
echo "$manager ($desktop_name) ready after $((SECONDS - started)) s"

# The title bar as the manager draws it for this window, active, into the file given.
title_bar() {
    local x y w h l r t b
    read -r x y w h <<<"$(client_rect "$1")"
    read -r l r t b <<<"$(frame_extents "$1")"
    ((t > 0)) || fail "no title bar above the window"
    import -window root -crop "$((w + l + r))x$t+$((x - l))+$((y - t))" +repage "$2" 2>/dev/null
}

# As drawn: a plain window of the same size and title that asks for a minimise box (the probe)
# gets one drawn under a manager whose layout has it, and this window's title bar must not show
# it: the two bars differ. Under GNOME's layout, which draws the close box alone, they are alike.
expect_drawn_without_minimise() {
    local what=$1 win=$2 title w h pid reference
    # GNOME's layout draws the close box alone on every window, so a drawing tells nothing there
    # that _NET_WM_ALLOWED_ACTIONS has not told already.
    [[ "$desktop_draws" == draws ]] || return 0
    read -r _ _ w h <<<"$(client_rect "$win")"
    title=$(xdotool getwindowname "$win")
    title_bar "$win" "$session_dir/ours.png"
    "$probe" window "$title" "$w" "$h" >/dev/null 2>&1 &
    pid=$!
    eventually window_of "$pid" || fail "the probe's window did not open"
    reference=$process_window
    expect_focus "the probe's window" "$reference"
    [[ $(xprop -id "$reference" _NET_WM_ALLOWED_ACTIONS) == *_NET_WM_ACTION_MINIMIZE* ]] \
        || fail "$manager offers no minimise box to a plain window"
    # Its frame is drawn once it has the focus; a repaint may follow.
    differ=""
    local drawn=0
    eventually title_bars_differ "$reference" || drawn=$?
    kill "$pid"
    wait "$pid" 2>/dev/null
    eventually unmanaged "$reference" || fail "$manager keeps the probe's window after it closed"
    if ((drawn != 0)); then
        mkdir -p "$failure_shots"
        cp "$session_dir/ours.png" "$failure_shots/realwindow-desktops-$ZD_WM-titlebar.png"
        cp "$session_dir/reference.png" "$failure_shots/realwindow-desktops-$ZD_WM-titlebar-plain.png"
        fail "$what's title bar looks like that of a window with a minimise box"
    fi
    echo "$what's title bar against a plain window's: $differ pixels differ"
}

# Whether a process has a visible window; its id is left in process_window.
window_of() {
    process_window=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1)
    [[ -n "$process_window" ]]
}

# Whether the window's title bar, as drawn now into reference.png, differs from ours.png in
# more than 20 pixels; how many is left in differ.
title_bars_differ() {
    title_bar "$1" "$session_dir/reference.png"
    differ=$(compare -metric AE -fuzz 10% "$session_dir/ours.png" "$session_dir/reference.png" null: 2>&1 | cut -d' ' -f1)
    ((differ > 20))
}

# Whether the manager has let go of the window.
unmanaged() {
    [[ $(xprop -root _NET_CLIENT_LIST) != *"$(printf '0x%x' "$1")"* ]]
}

# Closes the message box with this title by Enter, after checking that it stands above the
# screen that opened it, with the focus and a frame that offers only closing.
confirm_box_above() {
    local title=$1 beneath=$2 box
    box=$(wait_window "$title") || exit 1
    expect_focus "the box '$title'" "$box"
    expect_above "the box '$title'" "$box" "$beneath"
    expect_frame "the box '$title'" "$box"
    xdotool key Return
    wait_gone "$title"
}

reach_instructions "$program"
expect_above "the instructions" "$instructions" "$start"
xdotool key Return
wait_gone "$(title_of frmBedienung)"

hub=$(wait_window "$(title_of frmAuswahl)") || exit 1
expect_screen "the hub" "$hub"
expect_drawn_without_minimise "the hub" "$hub"
# The probe's window took the focus; the hub gets it back by a click on its background.
click_control "$hub" frmAuswahl lblFehleranzeige
expect_focus "the hub" "$hub"

click_control "$hub" frmAuswahl cmdUrkunde
urkunde=$(wait_window "$(title_of frmUrkunde)") || exit 1
expect_screen "the certificate" "$urkunde"
expect_above "the certificate" "$urkunde" "$hub"

# A wrong password: the box stands above the prompt, and once both have closed the certificate
# has the focus again.
xdotool key alt+e
prompt=$(wait_window "$(title_of frmPasswort)") || exit 1
expect_screen "the password prompt" "$prompt"
expect_above "the password prompt" "$prompt" "$urkunde"
xdotool type --delay 30 "falsch"
xdotool key Return
confirm_box_above "Zeigerdiplom" "$prompt"
wait_gone "$(title_of frmPasswort)"
expect_focus "the certificate after the wrong password" "$urkunde"

# The next key reaches it: outside edit mode, Alt+S brings its box.
xdotool key alt+s
confirm_box_above "Zeigerdiplom" "$urkunde"
expect_focus "the certificate after its box" "$urkunde"

# The window manager's own close command on the prompt acts as "Abbrechen". "Editieren" has lost
# its access key with the first prompt, so it is clicked.
click_control "$urkunde" frmUrkunde cmdEdit
prompt=$(wait_window "$(title_of frmPasswort)") || exit 1
expect_focus "the second password prompt" "$prompt"
xdotool key alt+F4
wait_gone "$(title_of frmPasswort)"
expect_focus "the certificate after the prompt was closed" "$urkunde"

xdotool key alt+b
wait_gone "$(title_of frmUrkunde)"
expect_focus "the hub after the certificate" "$hub"

# Level 1 without a mistake, and its dialog, the one screen that may be minimised: it comes back
# by itself.
click_control "$hub" frmAuswahl imgFang 0
enter_level 1
expect_screen "level 1" "$level"
check_board "$level" "$Blue"
for k in 1 2 3 4 5 6 7 8 9 10; do press "$level" "$Blue" "$k"; done
winner=$(wait_window "$(title_of frmWinner)") || exit 1
expect_screen "the level-finished dialog" "$winner" minmax
check_comes_back "$winner"
focus "$winner"
xdotool key Escape
wait_gone "$(title_of frmWinner)"

hub=$(wait_window "$(title_of frmAuswahl)") || exit 1
expect_screen "the hub after the level" "$hub"
click_control "$hub" frmAuswahl cmdEnde
start=$(wait_window "$(title_of frmStart)") || exit 1
expect_screen "the name screen again" "$start"
xdotool key Escape
box=$(wait_window "Zeigerdiplom") || exit 1
expect_focus "the thank-you box" "$box"
expect_on_primary "the thank-you box" "$box"
expect_frame "the thank-you box" "$box"
xdotool key Return
wait_exit
[[ "$exit_status" == "0" ]] || fail "exit status $exit_status"
echo "$manager ($desktop_name)${projector:+ with a projector}: $((SECONDS - started)) s"
echo "1 passed, 0 failed"
