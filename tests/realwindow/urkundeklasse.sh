#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One setup for a whole classroom, in the real program: with the account's own store empty, the
# password and the layout come from the system file in XDG_CONFIG_DIRS, written by hand (a comma
# in the password, the decimal comma in a size). "731904" no longer opens edit mode, the system
# password does; "Speichern" writes the account's own store and leaves the system file alone,
# and at the next start the account's layout wins while the password still comes from the
# system file.
set -uo pipefail
# shellcheck source=SCRIPTDIR/xsession.sh
source "$(dirname "$0")/xsession.sh"
program=$1

# shellcheck source=SCRIPTDIR/urkundesteps.sh
source "$(dirname "$0")/urkundesteps.sh"

system_conf="$XDG_CONFIG_DIRS/Zeigerdiplom/Zeigerdiplom.conf"
mkdir -p "$(dirname "$system_conf")"
# The name at Left 3750, Top 2850 twips, the score below it. (The file's X is the Top.)
name_left=3750 name_top=2850
cat >"$system_conf" <<CONF
; Klasse 1a, set up by the administrator
[Einstellungen]
Passwort = Tafel,7
Urkunde0X = $name_top
Urkunde0Y = $name_left
Urkunde1X = $((name_top + 600))
Urkunde1Y = $name_left
Schriftgr0 = 12,75
CONF
cp "$system_conf" "$session_dir/system.conf.before"

system_place="120x40+$((name_left / 15))+$((name_top / 15))"
text_at_system_place() { shot "$urkunde" && (($(dark_pixels "$system_place") > 20)); }
system_place_empty() { shot "$urkunde" && (($(dark_pixels "$system_place") == 0)); }

start_x
start_program "$program"
reach_hub "Anna"
open_certificate
eventually heading_shown || fail "the certificate picture is not shown"
eventually text_at_system_place || fail "the name is not where the system file puts it"
corner_empty || fail "the name is in the built-in corner, not where the system file puts it"
[[ -e "$conf" ]] && fail "reading the settings wrote the account's store"

prompt_with "731904" refused
prompt_with "Tafel,7"
drag_name_to_pointer
store_layout name_stored_inside
cmp -s "$system_conf" "$session_dir/system.conf.before" || fail "the system file changed"
grep -q '^Passwort=' "$conf" && fail "storing the layout copied the password into the account's store"
end_program

# The next start: the account's own layout wins, the system file's password still holds.
start_program "$program"
reach_hub "Anna"
open_certificate
eventually text_at_pointer || fail "after the restart the name is not where the account stored it"
system_place_empty || fail "after the restart the name is where the system file puts it"
prompt_with "731904" refused
prompt_with "Tafel,7"
# Only edit mode lets the name be dragged: the drag shows the password opened it.
drag_name_to_pointer
end_program
echo "1 passed, 0 failed"
