#!/usr/bin/env bash
# Runs inside a fresh Debian tree (as root) with the package at /tmp/zeigerdiplom.deb: installs
# it with apt as an administrator would, starts it from its menu entry under Xvfb as a user,
# goes past the splash screen by a key to the name screen, leaves by Esc and the thank-you box
# with exit status 0, and removes it again without leaving a file behind.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
step() { echo "[$(date +%H:%M:%S)] $*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

step "apt-get install ./zeigerdiplom.deb ($(. /etc/os-release; echo "$PRETTY_NAME"))"
apt-get update -qq
apt-get install -y -qq /tmp/zeigerdiplom.deb >/tmp/install.log 2>&1 || { cat /tmp/install.log; fail "the package did not install"; }
dpkg-query -L zeigerdiplom >/tmp/files
echo "installed: $(dpkg-query -W -f='${Version}' zeigerdiplom), with $(grep -c '^Unpacking' /tmp/install.log) packages unpacked"

# What the test itself needs comes after the package, so that none of it can stand in for a
# dependency the package forgot.
apt-get install -y -qq --no-install-recommends xvfb xdotool x11-utils >/tmp/tools.log 2>&1 || { cat /tmp/tools.log; fail "the test's tools did not install"; }

entry=/usr/share/applications/example.velmstift.Zeigerdiplom.desktop
[[ -f $entry ]] || fail "no menu entry"
# The command line of the menu entry, without the field codes a launcher would expand.
command=$(sed -n 's/^Exec=//p' "$entry" | head -n1 | sed 's/ *%[fFuUdDnNickvm]//g')
[[ -n "$command" ]] || fail "the menu entry has no Exec line"
step "starting '$command' as a user under Xvfb"
id schueler >/dev/null 2>&1 || useradd --create-home schueler
runuser -u schueler -- bash -s "$command" <<'AS_USER'
set -uo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
session=$(mktemp -d)
export XDG_RUNTIME_DIR="$session/runtime" XDG_CONFIG_HOME="$session/config"
mkdir -m 700 "$XDG_RUNTIME_DIR"
exec 3>"$session/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$session/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb ${program:-} 2>/dev/null; wait 2>/dev/null; rm -rf "$session"' EXIT
for _ in $(seq 100); do [[ -s "$session/display" ]] && break; sleep 0.05; done
exec 3>&-
export DISPLAY=":$(head -n1 "$session/display")"
cd "$HOME"
$1 >"$session/program.log" 2>&1 &
program=$!
window() {
    local id
    for _ in $(seq 150); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "no window titled '$1': $(cat "$session/program.log")"
}
splash=$(window " ") || exit 1
geometry=$(xwininfo -id "$splash" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                                        /^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { print w "x" h "+" x "+" y }')
[[ $geometry == "656x475+312+274" ]] || fail "the splash screen is $geometry, not 656x475 centred on 1280x1024"
echo "splash screen shown: $geometry"
xdotool windowfocus --sync "$splash"
xdotool key space
start=$(window "Willkommen zum Zeigerdiplom!") || exit 1
echo "name screen shown after a key"
xdotool windowfocus --sync "$start"
xdotool key Escape
box=$(window "Zeigerdiplom") || exit 1
echo "thank-you box shown after Esc"
xdotool windowfocus --sync "$box"
xdotool key Return
for _ in $(seq 100); do kill -0 $program 2>/dev/null || break; sleep 0.1; done
kill -0 $program 2>/dev/null && fail "the program did not end"
wait $program
status=$?
program=""
[[ $status == 0 ]] || fail "exit status $status: $(cat "$session/program.log")"
echo "ended with status 0"
AS_USER

step "apt-get purge zeigerdiplom"
apt-get purge -y -qq zeigerdiplom >/tmp/purge.log 2>&1 || { cat /tmp/purge.log; fail "the package did not go"; }
left=()
while read -r path; do
    [[ -e "$path" || -L "$path" ]] || continue
    # Folders the package shares with others (/usr/share/applications...) stay, as they should.
    [[ -d "$path" && ! -L "$path" ]] && dpkg-query -S "$path" >/dev/null 2>&1 && continue
    [[ -d "$path" && ! -L "$path" && -n "$(ls -A "$path")" ]] && continue
    left+=("$path")
done </tmp/files
[[ ${#left[@]} -eq 0 ]] || fail "left behind after purge: ${left[*]}"
[[ -z "$(dpkg-query -W -f='${Status}' zeigerdiplom 2>/dev/null | grep -v not-installed)" ]] || fail "dpkg still knows the package"
echo "removed: none of its $(wc -l </tmp/files) paths left"
