#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb: past the splash screen by a key, a name, "Start", "Gelesen" by
# Enter, the hub, "Ende" back, Esc, Enter on the thank-you box, and the program ends with
# status 0 having written nothing. Under a window manager neither the hub nor the thank-you box
# can be minimised.
set -uo pipefail
# shellcheck source=SCRIPTDIR/xsession.sh
source "$(dirname "$0")/xsession.sh"

start_x
start_program "$1"

reach_hub "Anna"
[[ $(client_size "$hub") == "$(screen_size frmAuswahl)" ]] || fail "hub client area is $(client_size "$hub")"
check_no_minimise "$hub"
wait_gone "$StartTitle"
click_control "$hub" frmAuswahl cmdEnde
wait_gone "$HubTitle"

start=$(wait_window "$StartTitle") || exit 1
focus "$start"
xdotool key Escape
wait_gone "$StartTitle"

box=$(wait_window "Zeigerdiplom") || exit 1
# Minimised for good, the box would leave the program waiting for it out of sight.
check_no_minimise "$box"
focus "$box"
xdotool key Return

wait_exit
[[ "$exit_status" == "0" ]] || fail "exit status $exit_status"
[[ -z "$(ls -A "$XDG_CONFIG_HOME")" ]] || fail "the settings store was written: $(ls -AR "$XDG_CONFIG_HOME")"
echo "1 passed, 0 failed"
