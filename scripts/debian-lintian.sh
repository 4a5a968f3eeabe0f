#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# lintian on the source package and on each release's binary packages, pedantic and
# informational tags included. Any tag that is not overridden (with its reason, in
# debian/source/lintian-overrides or debian/zeigerdiplom.lintian-overrides) fails the check.
#
#   scripts/debian-lintian.sh OUT_DIR RELEASE...   (OUT_DIR as debian-package.sh wrote it)
set -euo pipefail
clone=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath "${1:?usage: debian-lintian.sh OUT_DIR RELEASE...}")
shift
"$clone/scripts/ensure-deps.sh" --only lintian

packages=("$out"/source/*.dsc)
for release in "$@"; do
    packages+=("$out/$release"/*.changes)
done
report=$(lintian --display-info --pedantic --display-experimental --show-overrides --tag-display-limit 0 "${packages[@]}" 2>&1) || true
echo "$report" | grep -v -e "^N:" -e "^O:" -e "running with root privileges" | sed "/^$/d" || true
overridden=$(echo "$report" | grep -c '^O:' || true)
unresolved=$(echo "$report" | grep -E '^[EWIPX]:' || true)
echo "lintian $(lintian --version | awk '{ print $2 }'): ${#packages[@]} files, $overridden tags overridden with a reason"
[[ -z "$unresolved" ]] || { echo "FAIL: lintian tags neither fixed nor overridden" >&2; exit 1; }
echo "lintian: clean"
