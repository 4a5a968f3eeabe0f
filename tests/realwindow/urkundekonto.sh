#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The certificate's password and store as a pupil's ordinary account meets them, in the real
# program run as the account "nobody", whose home is a 64 KiB tmpfs (a school's quota) mounted
# in a mount namespace of this test's own:
# - the classroom file holds only a hash made by the standard tool: the password whose hash it
#   is opens edit mode, the hash text itself does not;
# - the quota full, "Speichern" says in one message that nothing was stored, the account's file
#   keeps what it held byte for byte, no new file is left beside it, and the program goes on;
# - a classroom file the account cannot read (chmod 640, as for a group of teachers): the
#   default password no longer opens edit mode, and the refusal is one message.
set -uo pipefail
if [[ -z "${ZD_OWN_MOUNTS:-}" ]]; then
    [[ $(id -u) == 0 ]] || { echo "needs root: it mounts a tmpfs and runs the program as nobody" >&2; exit 1; }
    ZD_OWN_MOUNTS=1 exec unshare -m --propagation private "$0" "$@"
fi
# shellcheck source=SCRIPTDIR/xsession.sh
source "$(dirname "$0")/xsession.sh"
program=$1
# shellcheck source=SCRIPTDIR/urkundesteps.sh
source "$(dirname "$0")/urkundesteps.sh"
trap 'umount -l "$XDG_CONFIG_HOME" 2>/dev/null; cleanup' EXIT

# The account's folders; the session's own stay root's.
chmod 711 "$session_dir"
chmod 755 "$XDG_CONFIG_DIRS"
account_runtime="$session_dir/runtime-nobody"
mkdir -p "$XDG_CONFIG_HOME" "$account_runtime"
mount -t tmpfs -o size=64k,mode=0700 zeigerdiplom-quota "$XDG_CONFIG_HOME" || fail "no tmpfs for the account's home"
chown nobody:nogroup "$XDG_CONFIG_HOME" "$account_runtime"
chmod 700 "$account_runtime"

system_conf="$XDG_CONFIG_DIRS/Zeigerdiplom/Zeigerdiplom.conf"
mkdir -p "$(dirname "$system_conf")"
if command -v mkpasswd >/dev/null; then
    hash=$(mkpasswd -m yescrypt "Tafel 7b")
else
    hash=$(openssl passwd -6 "Tafel 7b")
fi
printf '[Einstellungen]\nPasswort=%s\n' "$hash" >"$system_conf"
chmod 644 "$system_conf"

start_as_pupil() {
    start_program setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env HOME="$XDG_CONFIG_HOME" XDG_RUNTIME_DIR="$account_runtime" "$program"
}

# The number of message boxes titled "Zeigerdiplom" open now.
boxes_open() { xdotool search --onlyvisible --name '^Zeigerdiplom$' 2>/dev/null | wc -l; }

start_x
start_as_pupil
reach_hub "Anna"
open_certificate
eventually heading_shown || fail "the certificate picture is not shown"
prompt_with "$hash" refused
prompt_with "731904" refused
prompt_with "Tafel 7b"
drag_name_to_pointer
store_layout name_stored_inside
[[ $(stat -c %U "$conf") == nobody ]] || fail "the account's file belongs to $(stat -c %U "$conf")"
cp "$conf" "$session_dir/stored.conf"

# The quota used up by the pupil's own files.
setpriv --reuid=nobody --regid=nogroup --clear-groups dd if=/dev/zero of="$XDG_CONFIG_HOME/download" bs=1k 2>/dev/null
xdotool mousemove --window "$urkunde" 400 200 mousedown 1 mousemove --window "$urkunde" 300 400 mouseup 1
press_certificate cmdSpeichern
confirm_box "Zeigerdiplom"
cmp -s "$conf" "$session_dir/stored.conf" || fail "a store on the full quota changed the account's file: $(cat "$conf")"
left=$(ls -A "$XDG_CONFIG_HOME/Zeigerdiplom")
[[ "$left" == $'.Zeigerdiplom.conf.lock\nZeigerdiplom.conf' ]] || fail "files beside the store: $left"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended after the failed store"
rm -f "$XDG_CONFIG_HOME/download"
# The program goes on, still in edit mode: the next store, with room again, goes through.
store_layout grep -q '^Urkunde0Y=' "$conf"
cmp -s "$conf" "$session_dir/stored.conf" && fail "the store after the quota was freed wrote nothing new"
end_program

# A classroom file the pupil's account cannot read, and no password of the account's own.
rm -f "$conf"
chmod 640 "$system_conf"
start_as_pupil
reach_hub "Anna"
open_certificate
press_certificate cmdEdit
prompt=$(wait_window "$PromptTitle") || exit 1
focus "$prompt"
xdotool type --delay 30 "731904"
xdotool key Return
box=$(wait_window "Zeigerdiplom") || exit 1
[[ $(boxes_open) == 1 ]] || fail "$(boxes_open) message boxes for one refusal"
confirm_box "Zeigerdiplom"
wait_gone "$PromptTitle"
[[ $(boxes_open) == 0 ]] || fail "a second message after the refusal"
focus "$urkunde"
# Edit mode stayed off: a drag moves nothing, and "Speichern" after it asks for edit mode. That
# box also shows that the program has taken the drag, which came before the click.
xdotool mousemove --window "$urkunde" 400 200 mousedown 1 mousemove --window "$urkunde" 500 300 mouseup 1
press_certificate cmdSpeichern
confirm_box "Zeigerdiplom"
eventually text_in_corner || fail "the name moved: the default password opened edit mode"
[[ ! -e "$conf" ]] || fail "a store without edit mode: $(cat "$conf")"
end_program
echo "1 passed, 0 failed"
