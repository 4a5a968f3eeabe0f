#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The splash screen in the real program under Xvfb: it is the first window, untitled, shows the
# title, the explanation and the version; its links go to the desktop's opener and leave it
# open; left alone otherwise, it hands over to the name screen 60 seconds after it opened.
set -uo pipefail
source "$(dirname "$0")/xsession.sh"

start_x
start_program "$1"

splash=$(wait_window "$SplashTitle") || exit 1
opened_at=$(date +%s.%N)
[[ $(client_size "$splash") == "$(screen_size frmSplash)" ]] || fail "splash screen client area is $(client_size "$splash")"
xdotool search --onlyvisible --name "^${StartTitle}\$" >/dev/null 2>&1 && fail "the name screen opened with the splash screen"

# What it says, read off the screen once it has been drawn.
said() {
    local words
    timeout 10 import -window "$splash" "$session_dir/splash.png" || fail "no screenshot"
    convert "$session_dir/splash.png" -resize 200% -colorspace Gray "$session_dir/splash-large.png"
    tesseract "$session_dir/splash-large.png" "$session_dir/splash" >/dev/null 2>&1 || fail "tesseract failed"
    for words in "Zeigerdiplom" "Ein Lernprogramm zum Umgang mit der Maus" "Version 1.0.7" "Velmstifts" "Orlingen"; do
        grep -qF "$words" "$session_dir/splash.txt" || { missing=$words; return 1; }
    done
}
missing="" read_all=""
for _ in $(seq 10); do said && { read_all=1; break; }; done
[[ -n "$read_all" ]] || fail "'$missing' not read on the splash screen: $(cat "$session_dir/splash.txt")"

# "Velmstifts" in the credits and the e-mail address under the postal address.
click_control "$splash" frmSplash LinkVelm21
click_control "$splash" frmSplash MailMarlow1
for _ in $(seq 50); do
    [[ $(wc -l <"$opened" 2>/dev/null || echo 0) -ge 2 ]] && break
    sleep 0.1
done
expected=$'https://www.velmstift.example\nmailto:marlow@velmstift.example'
[[ "$(cat "$opened" 2>/dev/null)" == "$expected" ]] || fail "links opened: $(cat "$opened" 2>/dev/null)"
xdotool search --onlyvisible --name "^${SplashTitle}\$" >/dev/null 2>&1 || fail "a link click closed the splash screen"

# Left alone, it goes after 60 seconds, counted from its opening, not from the link clicks.
start=""
for _ in $(seq 700); do
    start=$(xdotool search --onlyvisible --name "^${StartTitle}\$" 2>/dev/null | head -n1)
    [[ -n "$start" ]] && break
    sleep 0.1
done
[[ -n "$start" ]] || fail "the name screen did not open within 70 seconds"
waited=$(awk -v now="$(date +%s.%N)" -v then="$opened_at" 'BEGIN { printf "%.1f", now - then }')
awk -v w="$waited" 'BEGIN { exit !(w >= 59 && w <= 62) }' || fail "the splash screen left after $waited seconds"
wait_gone "$SplashTitle"
echo "splash screen left after $waited seconds"
echo "1 passed, 0 failed"
