#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A classroom PC (a fresh Debian tree, run as root) that gets the program from the school's
# apt repository. Each step is one call; the repository is served on 127.0.0.1 by the caller.
#
#   classroom-pc.sh install URL SUITE KEYRING VERSION
#       adds the repository with signed-by, installs the program, checks the version; the
#       administrator sets a classroom password in /etc/xdg, as its hash the way the file's
#       comments say; an account opens edit mode with the password and stores its own layout
#   classroom-pc.sh upgrade VERSION
#       upgrades from the repository as an unattended upgrade does (a changed conffile keeps
#       the administrator's version); the edit and the account's settings are kept and the
#       program starts and shows both
#   classroom-pc.sh purge
#       apt purge leaves no file of the package, the classroom file included
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
here=$(cd "$(dirname "$0")" && pwd)
step() { echo "[$(date +%H:%M:%S)] $*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

classroom_conf=/etc/xdg/Zeigerdiplom/Zeigerdiplom.conf
classroom_password="Tafel,7"
user=schueler
account_conf=/home/$user/.config/Zeigerdiplom/Zeigerdiplom.conf
state=/var/lib/classroom-pc-test
mkdir -p "$state"

version_is() {
    local installed
    installed=$(dpkg-query -W -f='${Version}' zeigerdiplom 2>/dev/null || true)
    [[ "$installed" == "$1" ]] || fail "installed version is '$installed', not $1"
}

# ZD_LAYOUTS, the screens' layouts the real-window steps find controls by, comes with the
# build's zeigerdiplom-tests package and is passed on.
as_account() {
    runuser -u "$user" -- env HOME="/home/$user" ZD_LAYOUTS="${ZD_LAYOUTS:?}" "$here/account.sh" "$@"
}

case ${1:?install, upgrade or purge} in
install)
    url=$2 suite=$3 keyring=$4 version=$5
    step "adding the school's repository ($(. /etc/os-release; echo "$PRETTY_NAME"))"
    install -m 644 "$keyring" /usr/share/keyrings/zeigerdiplom-archive-keyring.gpg
    cat >/etc/apt/sources.list.d/zeigerdiplom.sources <<SOURCES
Types: deb
URIs: $url
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/zeigerdiplom-archive-keyring.gpg
SOURCES
    apt-get update -qq 2>&1 | tee /tmp/update.log
    grep -qi 'not signed\|NO_PUBKEY\|is not signed' /tmp/update.log && fail "apt does not trust the repository"
    step "apt-get install zeigerdiplom"
    apt-get install -y -qq zeigerdiplom >/tmp/install.log 2>&1 || { cat /tmp/install.log; fail "the package did not install"; }
    version_is "$version"
    echo "installed $version with $(grep -c '^Unpacking' /tmp/install.log) packages unpacked"
    dpkg-query -L zeigerdiplom >"$state/files"
    # What the test itself needs comes after the package, so that none of it can stand in for a
    # dependency the package forgot.
    apt-get install -y -qq --no-install-recommends xvfb xdotool x11-utils imagemagick whois >/tmp/tools.log 2>&1 ||
        { cat /tmp/tools.log; fail "the test's tools did not install"; }

    step "the administrator sets the classroom password in $classroom_conf"
    # A crypt hash holds only [./0-9A-Za-z$], none of them special to sed after "s|".
    classroom_hash=$(mkpasswd -m yescrypt "$classroom_password")
    sed -i "s|^;Passwort=731904\$|Passwort=$classroom_hash|" "$classroom_conf"
    grep -qxF "Passwort=$classroom_hash" "$classroom_conf" || fail "the classroom file has no password line to set"
    cp "$classroom_conf" "$state/classroom.conf"

    step "an account opens edit mode with it and stores its own layout"
    id "$user" >/dev/null 2>&1 || useradd --create-home "$user"
    as_account store "$classroom_password"
    [[ -f "$account_conf" ]] || fail "the account stored nothing"
    cp "$account_conf" "$state/account.conf"
    ;;
upgrade)
    version=$2
    step "apt-get upgrade to $version"
    apt-get update -qq
    apt-get upgrade -y -qq -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold \
        >/tmp/upgrade.log 2>&1 || { cat /tmp/upgrade.log; fail "the upgrade failed"; }
    version_is "$version"
    cmp -s "$classroom_conf" "$state/classroom.conf" || fail "the administrator's classroom file changed: $(diff "$state/classroom.conf" "$classroom_conf")"
    [[ -f "$classroom_conf.dpkg-dist" ]] || fail "the new release's classroom file was not put beside the administrator's"
    cmp -s "$account_conf" "$state/account.conf" || fail "the account's settings changed"
    echo "kept: the administrator's classroom file (the new one is beside it as .dpkg-dist) and the account's settings"
    step "the upgraded program starts and shows both"
    as_account check "$classroom_password"
    dpkg-query -L zeigerdiplom >"$state/files"
    ;;
purge)
    step "apt-get purge zeigerdiplom"
    apt-get purge -y -qq zeigerdiplom >/tmp/purge.log 2>&1 || { cat /tmp/purge.log; fail "the package did not go"; }
    [[ -z "$(dpkg-query -W -f='${Status}' zeigerdiplom 2>/dev/null | grep -v not-installed)" ]] || fail "dpkg still knows the package"
    [[ ! -e /etc/xdg/Zeigerdiplom ]] || fail "left behind after purge: $(find /etc/xdg/Zeigerdiplom)"
    left=()
    while read -r path; do
        [[ -e "$path" || -L "$path" ]] || continue
        # Folders the package shares with others (/usr/share/applications...) stay, as they should.
        [[ -d "$path" && ! -L "$path" ]] && dpkg-query -S "$path" >/dev/null 2>&1 && continue
        [[ -d "$path" && ! -L "$path" && -n "$(ls -A "$path")" ]] && continue
        left+=("$path")
    done <"$state/files"
    [[ ${#left[@]} -eq 0 ]] || fail "left behind after purge: ${left[*]}"
    echo "removed: none of its $(wc -l <"$state/files") paths left, the classroom file neither"
    ;;
esac
