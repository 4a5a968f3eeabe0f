#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The package's autopkgtest (debian/tests) run with autopkgtest against the packages that
# scripts/debian-package.sh built, each release in a fresh testbed: a minbase tarball made once
# with mmdebstrap and unpacked anew for the run, entered by autopkgtest-virt-chroot. The
# packages apt downloads for the tests are kept beside the tarballs.
#
#   scripts/debian-autopkgtest.sh OUT_DIR RELEASE...   (OUT_DIR as debian-package.sh wrote it)
#
# On the releases that ZD_AUTOPKGTEST_SMOKE_ONLY names only the test "installed" runs: CI runs
# every real-window suite on this machine's own Debian 12 already (make test), and on Debian 13
# autopkgtest is where they run.
set -euo pipefail
clone=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=SCRIPTDIR/debian-tree.sh
source "$clone/scripts/debian-tree.sh"
out=$(realpath "${1:?usage: debian-autopkgtest.sh OUT_DIR RELEASE...}")
shift

[[ $(id -u) -eq 0 ]] || { echo "autopkgtest's testbeds need root here" >&2; exit 1; }
"$clone/scripts/ensure-deps.sh" --only autopkgtest mmdebstrap dpkg-dev

work=$(mktemp -d /var/tmp/zeigerdiplom-autopkgtest.XXXXXX)
fresh=""
finish() {
    tree_unmount_all
    [[ -n "$fresh" ]] && tree_remove "$fresh"
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT TERM
dpkg-source --no-check -x "$out"/source/*.dsc "$work/src" >/dev/null

for release in "$@"; do
    tree_lock "apt-archives-$release"
    tarball="$ZD_TREE_CACHE/$release-minbase.tar"
    tree_timed "Debian $release minbase tree (mmdebstrap, only when it is not there yet)" \
        tree_tarball "$tarball" "$release" --variant=minbase
    fresh=$(mktemp -d "$ZD_TREE_CACHE/autopkgtest-$release.XXXXXX")
    tree_timed "fresh $release testbed" tree_unpack "$tarball" "$fresh"
    tree_mount_system "$fresh"
    tree_bind_apt_archives "$fresh" "$release"
    rm -rf "$out/autopkgtest-$release"
    status=0
    only=()
    [[ " ${ZD_AUTOPKGTEST_SMOKE_ONLY:-} " == *" $release "* ]] && only=(--test-name installed)
    # The packages built for the release, without their debug symbols.
    debs=()
    for deb in "$out/$release"/*.deb; do
        [[ "$deb" == *-dbgsym_* || ! -e "$deb" ]] || debs+=("$deb")
    done
    ((${#debs[@]} > 0)) || { tree_log "no packages in $out/$release"; exit 1; }
    # The tarball comes without apt's indexes.
    local_started=$SECONDS
    autopkgtest --output-dir "$out/autopkgtest-$release" --no-built-binaries \
        --setup-commands="apt-get update -qq" "${only[@]}" \
        "${debs[@]}" "$work/src/" \
        -- chroot "$fresh" \
        >"$out/autopkgtest-$release.log" 2>&1 || status=$?
    tree_log "autopkgtest on $release: $((SECONDS - local_started)) s"
    tree_unmount_all
    tree_remove "$fresh"
    fresh=""
    awk '/ summary/ { s = 1; next } s && /^[A-Za-z0-9_-]+ +(PASS|FAIL|SKIP|FLAKY)/' "$out/autopkgtest-$release.log"
    grep -h '^PASS \|^FAIL ' "$out/autopkgtest-$release.log" || true
    if [[ $status -ne 0 ]]; then
        grep -E '^(FAIL|.*FAIL:)' "$out/autopkgtest-$release.log" | tail -n 20 >&2 || true
        tree_log "autopkgtest on $release: exit status $status, log in $out/autopkgtest-$release.log"
        exit 1
    fi
done
