#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the source package a second time on RELEASE, in another folder, under another user,
# umask, locale, time zone and number of jobs, later, and without the tests (the nocheck build
# profile, so zeigerdiplom-tests is not made again), then compares each .deb the second build
# made with the first build's byte for byte. Where they differ, diffoscope says how, into
# OUT_DIR/reproducible-RELEASE.diffoscope.txt.
#
#   scripts/debian-reproducible.sh OUT_DIR RELEASE     (OUT_DIR as debian-package.sh wrote it)
set -euo pipefail
clone=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=SCRIPTDIR/debian-tree.sh
source "$clone/scripts/debian-tree.sh"
out=$(realpath "${1:?usage: debian-reproducible.sh OUT_DIR RELEASE}")
release=${2:?usage: debian-reproducible.sh OUT_DIR RELEASE}
[[ -n "$(ls "$out/$release"/*.deb 2>/dev/null)" ]] || { echo "no first build in $out/$release" >&2; exit 1; }

second="$out/reproducible"
rm -rf "$second"
mkdir -p "$second"
cp -r "$out/source" "$second/"
# The second build reuses the first one's source package (dist.sh would write the same bytes).
ZD_REUSE_SOURCE=1 ZD_BUILD_DIR=/srv/elsewhere/a/much/longer/path/zeigerdiplom-1.0.7 ZD_BUILD_USER=bauer \
ZD_BUILD_UMASK=0002 ZD_BUILD_LANG=de_DE.UTF-8 ZD_BUILD_TZ=UTC-14 \
DEB_BUILD_OPTIONS="nocheck parallel=$(( $(nproc) > 1 ? 1 : 2 ))" DEB_BUILD_PROFILES=nocheck \
    "$clone/scripts/debian-package.sh" "$second" "$release"

differ=()
for other in "$second/$release"/*.deb; do
    deb="$out/$release/$(basename "$other")"
    [[ -f "$deb" ]] || { differ+=("$(basename "$other") (not in the first build)"); continue; }
    if cmp -s "$deb" "$other"; then
        echo "identical: $(basename "$deb") $(sha256sum "$deb" | cut -c1-16)"
    else
        differ+=("$(basename "$deb")")
    fi
done
if [[ ${#differ[@]} -gt 0 ]]; then
    "$clone/scripts/ensure-deps.sh" --only diffoscope-minimal
    report="$out/reproducible-$release.diffoscope.txt"
    rm -f "$report"
    for name in "${differ[@]}"; do
        [[ -f "$out/$release/$name" ]] && diffoscope --text - "$out/$release/$name" "$second/$release/$name" >>"$report" || true
    done
    head -n 60 "$report"
    echo "FAIL: not reproducible: ${differ[*]} (diffoscope: $report)" >&2
    exit 1
fi
echo "reproducible: both builds on $release gave bit-identical packages"
