#!/usr/bin/env bash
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
# desktops.sh PROGRAM PROBE MANAGER [projector]: with "projector", a second monitor stands left
# of the laptop's screen, which is the primary one.
set -uo pipefail
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/desktopsession.sh"
source "$(dirname "$0")/fangsteps.sh"
program=$1
probe=$2
manager=$3
projector=${4:-}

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

# The frame's borders as the manager reports them: "left right top bottom".
frame_extents() {
    local e
    for _ in $(seq 40); do
        e=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)
        [[ -n "$e" ]] && { echo "$e"; return; }
        sleep 0.05
    done
    echo "0 0 0 0"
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

# A message box of no screen stands on the primary monitor, near its middle: Qt places it and
# the desktop's style sizes it.
expect_on_primary() {
    local what=$1 win=$2 x y w h ax ay aw ah mx my mw mh
    read -r x y w h <<<"$(client_rect "$win")"
    read -r ax ay aw ah <<<"$(work_area)"
    read -r mx my mw mh <<<"$(primary_monitor)"
    local dx=$((x + w / 2 - ax - aw / 2)) dy=$((y + h / 2 - ay - ah / 2))
    ((x >= mx && y >= my && x + w <= mx + mw && y + h <= my + mh && ${dx#-} <= 64 && ${dy#-} <= 64)) \
        || fail "$what does not stand in the middle of the primary monitor (${mw}x$mh at $mx,$my): ${w}x$h at $x,$y"
}

# Centred on the primary monitor's work area: the window's centre lies there within what the
# frame adds on each side (the program centres the client area's size, and the manager puts its
# frame around it), and the whole frame lies on that monitor.
expect_centred() {
    local what=$1 win=$2 x y w h l r t b ax ay aw ah mx my mw mh
    read -r x y w h <<<"$(client_rect "$win")"
    read -r l r t b <<<"$(frame_extents "$win")"
    read -r ax ay aw ah <<<"$(work_area)"
    read -r mx my mw mh <<<"$(primary_monitor)"
    local dx=$((x + w / 2 - ax - aw / 2)) dy=$((y + h / 2 - ay - ah / 2))
    ((${dx#-} <= (l > r ? l : r) + 2 && ${dy#-} <= t + b + 2)) \
        || fail "$what is not centred: client area ${w}x$h at $x,$y, frame $l $r $t $b, work area ${aw}x$ah at $ax,$ay"
    ((x - l >= mx && y - t >= my && x + w + r <= mx + mw && y + h + b <= my + mh)) \
        || fail "$what does not lie on the primary monitor (${mw}x$mh at $mx,$my): client area ${w}x$h at $x,$y"
}

# What the frame offers, as the manager reports it: closing always; minimising and maximising
# only with "minmax".
expect_frame() {
    local what=$1 win=$2 actions=""
    for _ in $(seq 40); do
        actions=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS 2>/dev/null)
        [[ "$actions" == *_NET_WM_ACTION_CLOSE* ]] && break
        sleep 0.05
    done
    [[ "$actions" == *_NET_WM_ACTION_CLOSE* ]] || fail "$what offers no close box: $actions"
    if [[ "${3:-}" == minmax ]]; then
        [[ "$actions" == *_NET_WM_ACTION_MINIMIZE* ]] || fail "$what offers no minimise box: $actions"
    else
        [[ "$actions" != *_NET_WM_ACTION_MINIMIZE* ]] || fail "$what offers a minimise box: $actions"
        [[ "$actions" != *_NET_WM_ACTION_MAXIMIZE* ]] || fail "$what offers a maximise box: $actions"
    fi
}

# The window that has the keyboard focus, waited for: the manager gives it on its own.
expect_focus() {
    local what=$1 win=$2 has=""
    for _ in $(seq 100); do
        has=$(xdotool getwindowfocus 2>/dev/null)
        [[ "$has" == "$win" ]] && return 0
        sleep 0.05
    done
    fail "$what does not have the keyboard focus; it is on ${has:-no window} ($(xdotool getwindowname "$has" 2>/dev/null))"
}

# Whether the first window lies above the second in the manager's stacking order.
expect_above() {
    local stacking
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    awk -v a="$(printf '0x%x' "$2")" -v b="$(printf '0x%x' "$3")" '
        { for (i = 1; i <= NF; i++) { if ($i == a) ia = i; if ($i == b) ib = i } }
        END { exit !(ia > ib && ib > 0) }' <<<"$stacking" \
        || fail "$1 does not stand above the screen beneath: stacking $stacking"
}

# A screen as it opens: in front and centred, with the frame the design gives it, and the focus.
expect_screen() {
    local what=$1 win=$2
    expect_focus "$what" "$win"
    expect_centred "$what" "$win"
    expect_frame "$what" "$win" "${3:-}"
}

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
    for _ in $(seq 100); do
        reference=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1)
        [[ -n "$reference" ]] && break
        sleep 0.05
    done
    [[ -n "$reference" ]] || fail "the probe's window did not open"
    expect_focus "the probe's window" "$reference"
    [[ $(xprop -id "$reference" _NET_WM_ALLOWED_ACTIONS) == *_NET_WM_ACTION_MINIMIZE* ]] \
        || fail "$manager offers no minimise box to a plain window"
    # Its frame is drawn once it has the focus; a repaint may follow.
    local differ=""
    for _ in $(seq 20); do
        title_bar "$reference" "$session_dir/reference.png"
        differ=$(compare -metric AE -fuzz 10% "$session_dir/ours.png" "$session_dir/reference.png" null: 2>&1 | cut -d' ' -f1)
        [[ "$desktop_draws" == draws ]] && ((differ > 20)) && break
        [[ "$desktop_draws" != draws ]] && ((differ <= 20)) && break
        sleep 0.1
    done
    kill "$pid"
    wait "$pid" 2>/dev/null
    # Gone once the manager has let go of it.
    for _ in $(seq 100); do
        [[ $(xprop -root _NET_CLIENT_LIST) != *"$(printf '0x%x' "$reference")"* ]] && break
        sleep 0.05
    done
    local failed=""
    if [[ "$desktop_draws" == draws ]]; then
        ((differ > 20)) || failed="$what's title bar looks like that of a window with a minimise box"
    else
        ((differ <= 20)) || failed="under $manager, $what's title bar differs from a plain window's ($differ pixels)"
    fi
    if [[ -n "$failed" ]]; then
        cp "$session_dir/ours.png" "$failure_shots/realwindow-desktops-$ZD_WM-titlebar.png"
        cp "$session_dir/reference.png" "$failure_shots/realwindow-desktops-$ZD_WM-titlebar-plain.png"
        fail "$failed"
    fi
    echo "$what's title bar against a plain window's: $differ pixels differ"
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

start_program "$program"
splash=$(wait_window "$SplashTitle") || exit 1
expect_screen "the splash screen" "$splash"
xdotool key space

start=$(wait_window "$(title_of frmStart)") || exit 1
expect_screen "the name screen" "$start"
xdotool type --delay 30 "Mia"
xdotool key Return

instructions=$(wait_window "$(title_of frmBedienung)") || exit 1
expect_screen "the instructions" "$instructions"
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
