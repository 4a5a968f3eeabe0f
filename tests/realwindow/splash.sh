#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The splash screen in the real program under Xvfb: it is the first window, untitled, shows the
# title, the explanation and the version; its links go to the desktop's opener and leave it
# open; left alone otherwise, it hands over to the name screen 60 seconds after it opened.
set -uo pipefail
# shellcheck source=SCRIPTDIR/xsession.sh
source "$(dirname "$0")/xsession.sh"

now() { date +%s.%N; }

# Whether the window with this title is shown; the time of the look is left in found_at, or in
# missed_at where it missed. A window opened between the last look that missed it and the first
# that found it, so however late a busy machine lets the test look, the splash screen's time on
# screen lies between the time from its first find to the name screen's last miss and the time
# from its last miss to the name screen's first find.
opened_yet() {
    local asked
    asked=$(now)
    window_shown "$1" && { found_at=$(now); return 0; }
    missed_at=$asked
    return 1
}

start_x
missed_at=$(now)
start_program "$1"
eventually opened_yet "$SplashTitle" || fail "no splash screen"
splash=$shown_window
splash_missed=$missed_at splash_found=$found_at
[[ $(client_size "$splash") == "$(screen_size frmSplash)" ]] || fail "splash screen client area is $(client_size "$splash")"
xdotool search --onlyvisible --name "^${StartTitle}\$" >/dev/null 2>&1 && fail "the name screen opened with the splash screen"

# What it says, read off the screen once it has been drawn.
said() {
    local words
    timeout 10 import -window "$splash" "$session_dir/splash.png" || return 1
    convert "$session_dir/splash.png" -resize 200% -colorspace Gray "$session_dir/splash-large.png"
    tesseract "$session_dir/splash-large.png" "$session_dir/splash" >/dev/null 2>&1 || fail "tesseract failed"
    for words in "Zeigerdiplom" "Ein Lernprogramm zum Umgang mit der Maus" "Version 1.0.7" "Velmstifts" "Orlingen"; do
        grep -qF "$words" "$session_dir/splash.txt" || { missing=$words; return 1; }
    done
}
missing=""
eventually said || fail "'$missing' not read on the splash screen: $(cat "$session_dir/splash.txt")"

# "Velmstifts" in the credits and the e-mail address under the postal address.
click_control "$splash" frmSplash LinkVelm21
click_control "$splash" frmSplash MailMarlow1
links_opened() { [[ $(wc -l <"$opened" 2>/dev/null || echo 0) -ge 2 ]]; }
eventually links_opened
expected=$'https://www.velmstift.example\nmailto:marlow@velmstift.example'
[[ "$(cat "$opened" 2>/dev/null)" == "$expected" ]] || fail "links opened: $(cat "$opened" 2>/dev/null)"
xdotool search --onlyvisible --name "^${SplashTitle}\$" >/dev/null 2>&1 || fail "a link click closed the splash screen"

# Left alone, it goes after 60 seconds, counted from its opening, not from the link clicks (which
# came after the reading above, several seconds later).
missed_at=$(now)
eventually -t 120 opened_yet "$StartTitle" || fail "the name screen did not open"
waited=$(awk -v a="$splash_found" -v b="$splash_missed" -v c="$missed_at" -v d="$found_at" \
    'BEGIN { printf "%.1f %.1f", c - a, d - b }')
read -r shortest longest <<<"$waited"
awk -v s="$shortest" -v l="$longest" 'BEGIN { exit !(l >= 59 && s <= 62) }' \
    || fail "the splash screen left after between $shortest and $longest seconds"
wait_gone "$SplashTitle"
echo "splash screen left after between $shortest and $longest seconds"
echo "1 passed, 0 failed"
