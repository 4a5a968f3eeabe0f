#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The school's apt repository in use: `make repo`'s script writes it from the packages that
# scripts/debian-package.sh built, a web server on 127.0.0.1 serves it, and a fresh Debian
# tree of each release (minbase) adds it with signed-by, installs the program, has an
# administrator edit the classroom file and an account store its settings, upgrades to the
# next version published into the same repository, and purges the package
# (tests/package/classroom-pc.sh does each step inside the tree).
#
#   scripts/test-repo.sh DEB_DIR RELEASE...     (DEB_DIR/RELEASE holds that release's build)
#
# The next version is this build repacked with a higher version and a classroom file whose
# comments changed, as a real next release's may: the upgrade then meets both an edited and a
# changed conffile, the case where dpkg has to choose.
set -euo pipefail
clone=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=SCRIPTDIR/debian-tree.sh
source "$clone/scripts/debian-tree.sh"
debs=$(realpath "${1:?usage: test-repo.sh DEB_DIR RELEASE...}")
shift

[[ $(id -u) -eq 0 ]] || { echo "the repository test needs root (chroot, mounts)" >&2; exit 1; }
"$clone/scripts/ensure-deps.sh" --only mmdebstrap apt-utils gnupg python3 dpkg-dev

work=$(mktemp -d /var/tmp/zeigerdiplom-repo.XXXXXX)
server=""
fresh=""
finish() {
    tree_unmount_all
    [[ -n "$fresh" ]] && tree_remove "$fresh"
    [[ -n "$server" ]] && kill "$server" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT TERM

# The package DEB repacked as version VERSION into OUT, its classroom file's comments changed.
next_version() {
    local deb=$1 version=$2 out=$3 unpacked="$work/unpacked"
    rm -rf "$unpacked"
    dpkg-deb -R "$deb" "$unpacked"
    sed -i "s/^Version: .*/Version: $version/" "$unpacked/DEBIAN/control"
    printf '\n; (Die Kommentare dieser Datei wurden in Version %s ergänzt.)\n' "$version" \
        >>"$unpacked/etc/xdg/Zeigerdiplom/Zeigerdiplom.conf"
    mkdir -p "$out"
    dpkg-deb --root-owner-group -Zxz -b "$unpacked" "$out/" >/dev/null
}

serve() {
    mkdir -p "$work/repo"
    /usr/bin/python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$work/repo" >"$work/server.log" 2>&1 &
    server=$!
    local port=""
    for _ in $(seq 100); do
        port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$work/server.log" | head -n1)
        [[ -n "$port" ]] && break
        sleep 0.05
    done
    [[ -n "$port" ]] || { cat "$work/server.log"; return 1; }
    url="http://127.0.0.1:$port/"
    tree_log "repository served at $url"
}

test_on() {
    local release=$1 deb version next
    tree_lock "apt-archives-$release"
    deb=$(ls "$debs/$release"/zeigerdiplom_*_amd64.deb | head -n1)
    version=$(dpkg-deb -f "$deb" Version)
    next="$version+next1"
    rm -rf "$work/next"
    tree_timed "repository with $version for $release" \
        "$clone/scripts/make-repo.sh" "$work/repo" "$release=$debs/$release" >/dev/null || return 1

    local tarball="$ZD_TREE_CACHE/$release-minbase.tar"
    tree_timed "Debian $release minbase tree (mmdebstrap, only when it is not there yet)" \
        tree_tarball "$tarball" "$release" --variant=minbase || return 1
    fresh=$(mktemp -d "$ZD_TREE_CACHE/repo-test-$release.XXXXXX")
    tree_timed "fresh $release tree" tree_unpack "$tarball" "$fresh" || return 1
    tree_mount_system "$fresh" || return 1
    tree_bind_apt_archives "$fresh" "$release" || return 1
    tree_bind "$fresh" "$clone/tests" /opt/tests || return 1
    # The screens' layouts of this build, which the account's real-window steps find controls
    # by, from its zeigerdiplom-tests package (not installed: it is no part of a classroom PC).
    rm -rf "$work/installed-tests"
    dpkg-deb -x "$(ls "$debs/$release"/zeigerdiplom-tests_*_amd64.deb | head -n1)" "$work/installed-tests" || return 1
    tree_bind "$fresh" "$work/installed-tests/usr/libexec/installed-tests/zeigerdiplom" /opt/installed-tests || return 1
    cp "$work/repo/zeigerdiplom-archive-keyring.gpg" "$fresh/tmp/" || return 1

    tree_timed "install on $release, classroom file edited, account's settings stored" \
        tree_run "$fresh" env ZD_LAYOUTS=/opt/installed-tests/layouts.tsv /opt/tests/package/classroom-pc.sh install "$url" "$release" \
            /tmp/zeigerdiplom-archive-keyring.gpg "$version" || return 1
    next_version "$deb" "$next" "$work/next" || return 1
    tree_timed "$next published into the same repository" \
        "$clone/scripts/make-repo.sh" "$work/repo" "$release=$work/next" >/dev/null || return 1
    tree_timed "upgrade on $release" tree_run "$fresh" env ZD_LAYOUTS=/opt/installed-tests/layouts.tsv /opt/tests/package/classroom-pc.sh upgrade "$next" || return 1
    tree_timed "purge on $release" tree_run "$fresh" /opt/tests/package/classroom-pc.sh purge || return 1
    tree_unmount_all
    tree_remove "$fresh"
    fresh=""
}

serve
for release in "$@"; do
    test_on "$release" || { tree_log "the repository test on $release failed"; exit 1; }
done
