#!/usr/bin/env bash
# The certificate printed through real print queues of a private CUPS server: the queue chosen
# by name in the program's German printer dialog, which stands modal in front of the
# certificate, gets one page on its own default paper with the certificate on it, texts as text;
# the default queue gets the machine's paper; a stopped queue keeps the job, a queue that
# rejects jobs gets none, and each time the buttons come back and the program goes on.
set -uo pipefail
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/printserver.sh"
program=$1

source "$(dirname "$0")/urkundesteps.sh"

start_print_server
add_queue Klasse1a A4
add_queue Lehrerzimmer Letter
add_queue Angehalten A4
add_queue Abgelehnt A4
lpadmin -d Klasse1a
cupsdisable Angehalten
cupsreject Abgelehnt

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
    pdfimages -list "$job" | grep -q jpeg && fail "a JPEG in the job"
    pdftoppm -r 96 -png -singlefile "$job" "$session_dir/job"
    (($(colour_pixels "$session_dir/job.png" "#FF6666") > 2000)) || fail "the job does not show the picture"
    for face in "#0000FF" "#00FFFF" "#FF0000"; do
        (($(colour_pixels "$session_dir/job.png" "$face") == 0)) || fail "the job shows the button of colour $face"
    done
    rm -f "$job"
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
eventually lpstat -o Angehalten >/dev/null || fail "the stopped queue holds no job"
[[ -n $(lpstat -o Angehalten) ]] || fail "the stopped queue holds no job"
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
