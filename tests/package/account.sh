#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# An account of a classroom PC using the installed program, in its real home and with the
# system's own /etc/xdg, as an ordinary user under Xvfb.
#
#   account.sh store PASSWORD   opens edit mode with the classroom password, drags the name
#                               and presses "Speichern": the account stores its layout
#   account.sh check PASSWORD   the stored layout is shown, "731904" is refused and the
#                               classroom password opens edit mode
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mode=$1 password=$2
home=$HOME
# shellcheck source=SCRIPTDIR/../realwindow/xsession.sh
source "$here/../realwindow/xsession.sh"
# shellcheck source=SCRIPTDIR/../realwindow/urkundesteps.sh
source "$here/../realwindow/urkundesteps.sh"
# The account's own settings and the system's, not the private ones of the tree's tests.
export HOME="$home" XDG_CONFIG_HOME="$home/.config"
unset XDG_CONFIG_DIRS
conf="$XDG_CONFIG_HOME/Zeigerdiplom/Zeigerdiplom.conf"
cd "$HOME" || exit 1

start_x
start_program zeigerdiplom
reach_hub "Anna"
open_certificate
eventually heading_shown || fail "the certificate picture is not shown"
case $mode in
store)
    prompt_with "$password"
    drag_name_to_pointer
    store_layout name_stored_inside
    ;;
check)
    eventually text_at_pointer || fail "the name is not where the account stored it"
    prompt_with "731904" refused
    prompt_with "$password"
    # Only edit mode lets the name be dragged: the drag shows the password opened it.
    drag_name_to_pointer
    ;;
esac
end_program
echo "account: $mode passed"
