#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The certificate printed through real print queues of a private CUPS server: the queue chosen
# by name in the program's German printer dialog, which stands modal in front of the
# certificate, gets one page on its own default paper with the certificate on it, texts as text;
# the default queue gets the machine's paper; a stopped queue keeps the job, a queue that
# rejects jobs gets none, and each time the buttons come back and the program goes on.
# The program runs as the package installs it: its picture beside it and its classroom file in
# the system's configuration folder. Each page holds no image (the picture is drawn from its
# drawing, its heading as sharp as the name), and the name and the score stand as text where
# that file puts them.
set -uo pipefail
# shellcheck source=SCRIPTDIR/xsession.sh
source "$(dirname "$0")/xsession.sh"
# shellcheck source=SCRIPTDIR/printserver.sh
source "$(dirname "$0")/printserver.sh"
program=$1

# shellcheck source=SCRIPTDIR/urkundesteps.sh
source "$(dirname "$0")/urkundesteps.sh"

start_print_server
add_queue Klasse1a A4
add_queue Lehrerzimmer Letter
add_queue Angehalten A4
add_queue Abgelehnt A4
lpadmin -d Klasse1a
cupsdisable Angehalten
cupsreject Abgelehnt

# The classroom file as the package installs it: the tree's, or, against an installed program,
# the installed one (ZD_PACKAGED_CONF).
packaged_conf=${ZD_PACKAGED_CONF:-$(dirname "$0")/../../packaging/Zeigerdiplom.conf}
mkdir -p "$XDG_CONFIG_DIRS/Zeigerdiplom"
cp "$packaged_conf" "$XDG_CONFIG_DIRS/Zeigerdiplom/Zeigerdiplom.conf" || fail "no packaged classroom file"

start_x
# A German keyboard, as in the classroom, holds the name's "ü": with the default US map xdotool
# would bind it to a spare key just for the stroke, and the program may read that key before it
# has seen the new binding (the name then comes out as "Jonas Wst" now and then).
setxkbmap de || fail "setxkbmap de failed"
start_program "$program"
reach_hub "Jonas Wüst"
open_certificate
eventually heading_shown || fail "the certificate picture is not shown"

# "Drucken" opens the printer dialog, modal over the certificate and in front of it; the queue
# is chosen by typing its name into the printer list, "Drucken" (Enter) prints.
print_to() {
    local queue=$1 dialog
    press_certificate cmdDrucken
    dialog=$(wait_window "Drucken") || exit 1
    [[ $(xprop -id "$dialog" WM_TRANSIENT_FOR) == *"$(printf '0x%x' "$urkunde")"* ]] \
        || fail "the printer dialog does not belong to the certificate: $(xprop -id "$dialog" WM_TRANSIENT_FOR)"
    [[ $(xprop -id "$dialog" _NET_WM_STATE) == *_NET_WM_STATE_MODAL* ]] \
        || fail "the printer dialog is not modal: $(xprop -id "$dialog" _NET_WM_STATE)"
    in_front "$dialog" || fail "the printer dialog is not in front of the certificate"
    focus "$dialog"
    [[ -n "$queue" ]] && xdotool type --delay 30 "$queue"
    xdotool key Return
    wait_gone "Drucken"
}

# Whether the window is above the certificate in the X server's stacking order, which xwininfo
# lists from the top (a window manager's frame stands for its window).
in_front() {
    local order dialog_frame urkunde_frame
    order=$(xwininfo -root -children | awk '/^ +0x/ { print $1 }')
    dialog_frame=$(frame_of "$1")
    urkunde_frame=$(frame_of "$urkunde")
    [[ $(grep -m1 -x -e "$dialog_frame" -e "$urkunde_frame" <<<"$order") == "$dialog_frame" ]]
}

# The child of the root window that holds the window: its frame under a window manager.
frame_of() {
    local win=$1 parent
    while :; do
        parent=$(xwininfo -id "$win" -tree | awk '/Parent window id:/ { print $4 }')
        [[ -z "$parent" || "$parent" == "$(xwininfo -root | awk '/Window id:/ { print $4 }')" ]] && break
        win=$parent
    done
    printf '0x%x\n' "$win"
}

# "Editieren" is the only blue of the screen.
buttons_back() { shot "$urkunde" && (($(colour_pixels "$session_dir/shot.png" "#0000FF") > 1000)); }

# One page of this size in points, landscape, with the child's name as text in embedded fonts
# and the picture on it.
check_job() {
    local job=$1 size=$2 facts
    facts=$(pdfinfo "$job")
    grep -Eq '^Pages: +1$' <<<"$facts" || fail "the job has not one page: $facts"
    grep -Eq "^Page size: +$size pts" <<<"$facts" || fail "the job is not on $size: $facts"
    local text
    text=$(pdftotext "$job" -)
    grep -q "Jonas Wüst" <<<"$text" || fail "the name is not text in the job: '$text'"
    (($(pdffonts "$job" | tail -n +3 | grep -c ' yes ') > 0)) || fail "no embedded fonts: $(pdffonts "$job")"
    (($(pdfimages -list "$job" | wc -l) == 2)) || fail "an image in the job: $(pdfimages -list "$job")"
    check_places "$job"
    check_edges "$job"
    pdftoppm -r 96 -png -singlefile "$job" "$session_dir/job"
    (($(colour_pixels "$session_dir/job.png" "#FF6666") > 2000)) || fail "the job does not show the picture"
    for face in "#0000FF" "#00FFFF" "#FF0000"; do
        (($(colour_pixels "$session_dir/job.png" "$face") == 0)) || fail "the job shows the button of colour $face"
    done
    rm -f "$job"
}

# The box of these words on the page of the PDF, in pixels of the picture (96 to the inch from
# the top-left corner of the certificate, which lies in the middle of the page): "x y w h".
# The picture's own letters are drawn as shapes, no text on the page.
word_box() {
    local pdf=$1
    shift
    pdftotext -bbox "$pdf" - | awk -v want="$*" '
        BEGIN { n = split(want, words, " "); for (i = 1; i <= n; i++) wanted[words[i]] = 1 }
        /<page / { match($0, /width="[0-9.]+"/); pw = substr($0, RSTART + 7, RLENGTH - 8)
                   match($0, /height="[0-9.]+"/); ph = substr($0, RSTART + 8, RLENGTH - 9) }
        /<word / {
            text = $0; sub(/.*">/, "", text); sub(/<\/word>.*/, "", text)
            if (!(text in wanted)) next
            split($0, q, "\"")
            if (!found || q[2] < x0) x0 = q[2]; if (!found || q[4] < y0) y0 = q[4]
            if (!found || q[6] > x1) x1 = q[6]; if (!found || q[8] > y1) y1 = q[8]
            found = 1
        }
        END {
            if (!found) exit 1
            ox = (pw - 594) / 2; oy = (ph - 430.5) / 2; k = 96 / 72
            printf "%.1f %.1f %.1f %.1f\n", (x0 - ox) * k, (y0 - oy) * k, (x1 - x0) * k, (y1 - y0) * k
        }'
}

# Where the packaged classroom file puts the texts: the name at least 24 points (32 pixels) in
# the middle of the band between the heading (down to 82) and "hat den Zeigerdiplom mit" (from
# 265) and in the middle of the picture's width; the score on the line of "Punkten" (baseline
# 379, letters of 32 pixels from x 440 on, as the drawing has them), as large, and ending a
# blank's width before it.
# A word's box spans Arial's line: 0.905 of the size above the baseline, 0.212 below.
check_places() {
    local name score
    name=$(word_box "$1" Jonas Wüst) || fail "the name is no text on the page"
    score=$(word_box "$1" 0) || fail "the score is no text on the page"
    awk -v name="$name" -v score="$score" 'BEGIN {
        split(name, n, " "); split(score, s, " ")
        bad = ""
        if (n[4] / 1.117 < 32) bad = bad " the name is smaller than 24 points;"
        if (n[2] < 90 || n[2] + n[4] > 258) bad = bad " the name is not between the heading and the line below;"
        if (n[2] + n[4] / 2 - 173.5 > 12 || n[2] + n[4] / 2 - 173.5 < -12) bad = bad " the name is not in the middle of the band;"
        if (n[1] + n[3] / 2 - 399.5 > 1 || n[1] + n[3] / 2 - 399.5 < -1) bad = bad " the name is not in the middle;"
        baseline = s[2] + s[4] - s[4] * 0.212 / 1.117
        if (baseline - 379 > 1.5 || baseline - 379 < -1.5) bad = bad " the score is not on the line of Punkten;"
        if (s[4] / 1.117 - 32 > 1 || s[4] / 1.117 - 32 < -1) bad = bad " the score is not as large as Punkten;"
        gap = 440 - s[1] - s[3]
        if (gap < 8 || gap > 12) bad = bad " the score is not a blank before Punkten;"
        if (bad != "") { print bad; exit 1 }
    }' >"$session_dir/places" || fail "$(cat "$session_dir/places") name $name, score $score"
}

# How wide the soft edge around the ink of this picture is, in pixels: those between a quarter
# and three quarters of the way from the white ground to the ink, per ink pixel on the ink's
# border. CHANNEL INK: the channel that tells ink from white, and its value in the ink.
edge_width() {
    local file=$1 channel=$2 ink=$3 quarter three
    quarter=$(awk -v i="$ink" 'BEGIN { printf "%.2f", 100 * (255 - (255 - i) * 0.25) / 255 }')
    three=$(awk -v i="$ink" 'BEGIN { printf "%.2f", 100 * (255 - (255 - i) * 0.75) / 255 }')
    count() { convert "$file" -channel "$channel" -separate "$@" -format "%[fx:round(mean*w*h)]" info:; }
    local inked softer eroded
    inked=$(count -threshold "$three%" -negate)
    softer=$(count -threshold "$quarter%" -negate)
    eroded=$(count -threshold "$three%" -negate -morphology Erode Diamond:1)
    awk -v a="$softer" -v b="$inked" -v c="$eroded" 'BEGIN { if (b - c > 0) printf "%.2f\n", (a - b) / (b - c); else print "none" }'
}

# At 600 dots per inch the heading's letters, under the smiley on their top, have edges as
# narrow as the name's: printed from a picture of 96 pixels to the inch they would be six
# device pixels wide.
check_edges() {
    local pdf=$1 name scale=6.25 origin heading_edge name_edge
    name=$(word_box "$pdf" Jonas Wüst) || fail "the name is no text on the page"
    # The picture's top-left corner on the page at 600 dots per inch.
    origin=$(pdfinfo "$pdf" | awk '/^Page size:/ { printf "%d %d", ($3 - 594) / 2 * 600 / 72, ($5 - 430.5) / 2 * 600 / 72 }')
    read -r ox oy <<<"$origin"
    pdftoppm -r 600 -png -singlefile -x $((ox + 174 * 25 / 4)) -y $((oy + 30 * 25 / 4)) -W $((441 * 25 / 4)) -H $((52 * 25 / 4)) \
        "$pdf" "$session_dir/heading"
    read -r nx ny nw nh <<<"$(awk -v b="$name" -v ox="$ox" -v oy="$oy" -v k="$scale" 'BEGIN { split(b, n, " ")
        printf "%d %d %d %d", ox + n[1] * k, oy + n[2] * k, n[3] * k, n[4] * k }')"
    pdftoppm -r 600 -png -singlefile -x "$nx" -y "$ny" -W "$nw" -H "$nh" "$pdf" "$session_dir/name"
    heading_edge=$(edge_width "$session_dir/heading.png" G 102)
    name_edge=$(edge_width "$session_dir/name.png" G 0)
    echo "edges at 600 dpi: heading $heading_edge, name $name_edge device pixels"
    awk -v h="$heading_edge" -v n="$name_edge" 'BEGIN { exit !(h != "none" && n != "none" && h + 0 <= n * 1.5 + 0.25) }' \
        || fail "the heading's edges ($heading_edge device pixels) are softer than the name's ($name_edge)"
}

print_to "Lehrerzimmer"
job=$(wait_job Lehrerzimmer) || fail "no job reached the queue chosen in the dialog"
check_job "$job" "792 x 612"
eventually buttons_back || fail "the buttons are not back after printing"

# Straight on: the default queue, on A4.
print_to ""
job=$(wait_job Klasse1a) || fail "no job reached the default queue"
check_job "$job" "842 x 595"

# A stopped queue keeps the job until it is started again.
print_to "Angehalten"
eventually buttons_back || fail "the buttons are not back after printing to a stopped queue"
holds_job() { [[ -n $(lpstat -o "$1" 2>/dev/null) ]]; }
eventually holds_job Angehalten || fail "the stopped queue holds no job"
cupsenable Angehalten
job=$(wait_job Angehalten) || fail "the held job did not print once the queue was started"
check_job "$job" "842 x 595"

# A queue that rejects jobs: nothing printed, the buttons back, no message, the program on.
print_to "Abgelehnt"
eventually buttons_back || fail "the buttons are not back after a rejected print"
answer=$(wait_answer Abgelehnt) || fail "the job never reached the rejecting queue's server: $(cat "$print_dir/log/access_log")"
[[ "$answer" == server-error-not-accepting-jobs ]] || fail "the rejecting queue answered $answer"
[[ -z $(find "$jobs/Abgelehnt" -name 'job-*') ]] || fail "the rejecting queue printed"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
xdotool search --onlyvisible --name '^Zeigerdiplom$' >/dev/null 2>&1 && fail "a message box came up"

end_program
echo "1 passed, 0 failed"
