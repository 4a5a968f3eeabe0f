# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The labyrinth's steps for the real-window tests: pixels of screenshots, pointer walks along
# the corridors, a run into a wall and a run to the goal. Source it after xsession.sh.
# shellcheck shell=bash
: "${session_dir:?source xsession.sh first}"

# The colour of one pixel of the last screenshot, as RRGGBB.
pixel() {
    convert "$session_dir/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | tail -n1 \
        | grep -o '#[0-9A-Fa-f]\{6\}' | tr -d '#' | tr 'a-f' 'A-F'
}

# Waits for a pixel of the window to take a colour; leaves the screenshot.
wait_pixel() {
    eventually pixel_shown "$@" || fail "$5: pixel $2,$3 is $(pixel "$2" "$3"), expected $4"
}

pixel_shown() {
    shot "$1" && [[ $(pixel "$2" "$3") == "$4" ]]
}

expect_pixel() {
    local got
    got=$(pixel "$1" "$2")
    [[ "$got" == "$3" ]] || fail "$4: pixel $1,$2 is $got, expected $3"
}

# Moves the pointer along points given in twips of the client area, in steps of 5 pixels, so
# that it is reported several times inside every corridor it passes.
walk() {
    local win=$1
    shift
    local moves
    moves=$(awk -v win="$win" '
        BEGIN {
            for (i = 1; i < ARGC; i++) { split(ARGV[i], p, ","); x[i] = p[1] / 15; y[i] = p[2] / 15 }
            for (i = 2; i < ARGC; i++) {
                dx = x[i] - x[i-1]; dy = y[i] - y[i-1]
                n = int((dx * dx > dy * dy ? (dx < 0 ? -dx : dx) : (dy < 0 ? -dy : dy)) / 5) + 1
                for (k = 1; k <= n; k++)
                    printf "mousemove --window %s %d %d ", win, x[i-1] + dx * k / n, y[i-1] + dy * k / n
            }
        }' "$@")
    # shellcheck disable=SC2086
    xdotool $moves
}

# The faces (the sad one and the smiling one) share a place; pixels of them are counted from
# its top-left corner.
Yellow=FFFF00
Black=000000
LabyTitle=$(title_of frmLaby) || exit 1
face_corner=$(control_corner frmLaby imgSad) || exit 1
[[ "$(control_corner frmLaby imgSmiley)" == "$face_corner" ]] || fail "the faces do not share a place"
read -r face_x face_y <<<"$face_corner"
# The start button's middle and the goal's middle, as points of a walk ("X,Y" in twips).
Start=$(control_middle frmLaby cmdStart | tr ' ' ,) || exit 1
Goal=$(control_middle frmLaby picZiel | tr ' ' ,) || exit 1

# Opens the labyrinth by the hub's right tile and waits for the maze to be drawn (the middle of
# divider 1 black); leaves the window id in laby.
open_laby() {
    local divider x y
    focus "${hub:?reach the hub first}"
    click_control "$hub" frmAuswahl imgLaby 1
    laby=$(wait_window "$LabyTitle") || exit 1
    [[ $(client_size "$laby") == "$(screen_size frmLaby)" ]] || fail "labyrinth client area is $(client_size "$laby")"
    divider=$(control_middle frmLaby Label1 3) || exit 1
    read -r x y <<<"$divider"
    wait_pixel "$laby" $((x / 15)) $((y / 15)) "$Black" "divider 1 of the maze"
}

# Start, into corridor 1 and right on into divider 1: the sad face, 232 twips (15 pixels) wide,
# so it still covers its 13th column. The pointer stays at 2400, 1000.
run_into_wall() {
    click_twips "$laby" ${Start/,/ }
    walk "$laby" "$Start" 1807,1000 2400,1000
    wait_pixel "$laby" $((face_x + 7)) $((face_y + 7)) "$Yellow" "sad face"
    expect_pixel $((face_x + 12)) $((face_y + 7)) "$Yellow" "sad face's width"
}

# From the pointer's place (twips, given) back along corridor 1 to the start, then along the
# corridors to the goal: the smiling face, 182 twips (12 pixels) wide, so the 13th column is the
# wall again. A click on the goal closes the labyrinth.
run_to_goal() {
    walk "$laby" "$1" 1807,1000 "$Start"
    click_twips "$laby" ${Start/,/ }
    wait_pixel "$laby" $((face_x + 7)) $((face_y + 7)) "$Black" "sad face hidden by the start"
    walk "$laby" "$Start" 1807,1000 1807,5047 3967,5047 3967,3607 6127,3607 6127,847 8287,847 \
        8287,3487 10447,3487 10447,4447 "$Goal"
    wait_pixel "$laby" $((face_x + 6)) $((face_y + 6)) "$Yellow" "smiling face"
    expect_pixel $((face_x + 12)) $((face_y + 7)) "$Black" "smiling face's width"
    click_twips "$laby" ${Goal/,/ }
    wait_gone "$LabyTitle"
}
