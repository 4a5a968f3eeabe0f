# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The number game's steps for the real-window tests: finding the buttons on screenshots,
# pressing them and leaving the level-finished dialog. Source it
# after xsession.sh, with the probe's path in probe.
# shellcheck shell=bash
: "${session_dir:?source xsession.sh first}" "${probe:?name the probe first}"

Blue=0000ff
# shellcheck disable=SC2034 # the suites read it
Green=00ff00
WinnerTitle=$(title_of frmWinner) || exit 1

# The finished row's top edge in pixels on a level's screen: button 1 stands on the bottom edge,
# and scattered buttons end above it.
row_top() {
    local height side
    height=$(layout_row "$1" - | cut -f7) || exit 1
    side=$(layout_row "$1" cmd1 1 | cut -f7) || exit 1
    awk -v h="$height" -v s="$side" 'BEGIN { printf "%d\n", (h - s) / 15 }'
}

# Waits for level N's window; leaves its id in level and the screen's name in level_screen.
enter_level() {
    level_screen=frmMaus$1
    level=$(wait_window "$(title_of "$level_screen")") || exit 1
    Scattered=$(row_top "$level_screen") || exit 1
}

# Prints "index x y" for every scattered button of the face colour.
scattered() {
    shot "$1" && "$probe" buttons "$session_dir/shot.png" "$2" "$Scattered"
}

# Prints "index x y" for every button of the face colour, scattered or in the finished row.
every_button() {
    shot "$1" && "$probe" buttons "$session_dir/shot.png" "$2" 100000
}

# Clicks button k where it stands now, until it is seen in the finished row. A moving button
# may slip away from the click or hide behind another for a moment, so it is looked for again.
press() {
    buttons_seen=""
    eventually pressed "$@" || fail "button $3 could not be pressed; buttons seen last: $(tr '\n' ';' <<<"$buttons_seen")"
}

# One look at the window: whether button k stands in the finished row (or the level has
# closed), else a click where it stands. What was seen is left in buttons_seen.
pressed() {
    local win=$1 face=$2 k=$3 at
    buttons_seen=$(every_button "$win" "$face") || return 0 # the level has closed
    at=$(awk -v k="$k" '$1 == k { print $2, $3 }' <<<"$buttons_seen")
    [[ -n "$at" ]] || return 1
    ((${at#* } >= Scattered)) && return 0
    # shellcheck disable=SC2086 # the place is two words, x and y
    xdotool mousemove --window "$win" $at click 1
    return 1
}

wrong_press() {
    local win=$1 face=$2 k=$3 at
    at=$(scattered "$win" "$face" | awk -v k="$k" '$1 == k { print $2, $3 }')
    [[ -n "$at" ]] || fail "button $k not found"
    xdotool mousemove --window "$win" $at click 1
}

# Checks that all ten buttons are there; moving ones may overlap for a moment, so it looks
# again for a while.
check_board() {
    board=""
    eventually ten_scattered "$1" "$2" || fail "expected ten buttons, found: $board"
    [[ $(awk '{ print $1 }' <<<"$board" | sort -n | tr '\n' ' ') == "1 2 3 4 5 6 7 8 9 10 " ]] \
        || fail "buttons are not 1 to 10: $board"
}

# Whether ten buttons of the face colour stand scattered; their lines are left in board.
ten_scattered() {
    board=$(scattered "$1" "$2")
    [[ $(wc -l <<<"$board") -eq 10 ]]
}

check_columns() {
    # Reads the buttons' spans from the probe's middles and the sides of the layout.
    local sides="" k
    for k in $(seq 10); do
        sides+="$(layout_row "$level_screen" cmd1 "$k" | cut -f6) " || exit 1
    done
    scattered "$1" "$2" | awk -v sides="$sides" '
        BEGIN { split(sides, twips, " ") }
        { side = twips[$1] / 15; left[NR] = $2 - side / 2; right[NR] = $2 + side / 2 }
        END {
            for (a = 1; a <= NR; a++) for (b = a + 1; b <= NR; b++)
                if (left[a] < right[b] - 1 && left[b] < right[a] - 1) { print "overlap"; exit 1 }
        }' >/dev/null || fail "two buttons share a column"
}

# Waits for "Glückwunsch" and leaves it by a key: Return for "Weiter", Escape for "Ende".
leave_winner() {
    local winner
    winner=$(wait_window "$WinnerTitle") || exit 1
    focus "$winner"
    xdotool key "$1"
}

# Opens level 1 by the hub's left tile; leaves the level's window id in level.
open_level1() {
    focus "${hub:?reach the hub first}"
    click_control "$hub" frmAuswahl imgFang 0
    enter_level 1
}

# Level 1: ten blue buttons in columns of their own, pressed 1 to 10 with two wrong presses,
# 3 before 1 and 9 before 6.
play_level1_with_two_mistakes() {
    open_level1
    check_board "$level" "$Blue"
    check_columns "$level" "$Blue"
    wrong_press "$level" "$Blue" 3
    for k in 1 2 3 4 5; do press "$level" "$Blue" "$k"; done
    wrong_press "$level" "$Blue" 9
    for k in 6 7 8 9 10; do press "$level" "$Blue" "$k"; done
}
