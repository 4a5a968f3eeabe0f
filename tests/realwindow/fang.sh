#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# "Voze ziv Urared" in the real program under Xvfb, played with real pointer clicks: level 1
# with two wrong presses and "Ende", then level 1 again, "Weiter", and the moving level 2.
# The probe finds the buttons on screenshots and reads the hub's numbers.
set -uo pipefail
# shellcheck source=SCRIPTDIR/xsession.sh
source "$(dirname "$0")/xsession.sh"
program=$1
probe=$2

# shellcheck source=SCRIPTDIR/fangsteps.sh
source "$(dirname "$0")/fangsteps.sh"

start_x
start_program "$program"

reach_hub "Anna"

play_level1_with_two_mistakes
leave_winner Escape
expect_hub_numbers "10 1 2"

# Level 1 again without a mistake, then on to the moving level 2.
open_level1
for k in $(seq 10); do press "$level" "$Blue" "$k"; done
leave_winner Return

enter_level 2
check_board "$level" "$Green"
# The buttons move: a full board seen later stands elsewhere.
full_board() {
    board=$(scattered "$level" "$Green" | sort -n)
    [[ $(wc -l <<<"$board") -eq 10 ]]
}
moved_on() { full_board && [[ "$board" != "$before" ]]; }
eventually full_board || fail "level 2 never showed all ten buttons apart"
before=$board
eventually moved_on || fail "the buttons of level 2 do not move"
for k in $(seq 10); do press "$level" "$Green" "$k"; done

leave_winner Escape
hub=$(wait_window "$HubTitle") || exit 1
# A click that a moving button slipped away from may land on another one: that counts.
points="" attempts="" errors=""
level2_counted() {
    read -r points attempts errors <<<"$(hub_numbers "$hub")"
    [[ "$points" == 35 && "$attempts" == 3 ]]
}
eventually level2_counted
[[ "$points" == 35 && "$attempts" == 3 && "$errors" -ge 2 ]] \
    || fail "hub shows $points $attempts $errors, expected 35 3 and at least 2"
echo "1 passed, 0 failed"
