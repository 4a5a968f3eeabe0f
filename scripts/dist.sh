#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the upstream tarball zeigerdiplom-VERSION.tar.xz from the committed tree (HEAD), as a
# release publishes it: the debian/ folder stays out (it travels in the Debian source package).
# The version is the upstream part of debian/changelog's top entry, which CMakeLists.txt must
# name too. The same commit gives the same bytes: git sets every time stamp to the commit's.
#
#   scripts/dist.sh OUT_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: dist.sh OUT_DIR}
cd "$root"

version=$(dpkg-parsechangelog -S Version | sed 's/-[^-]*$//')
cmake_version=$(sed -n 's/^project(Zeigerdiplom VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[[ "$version" == "$cmake_version" ]] ||
    { echo "debian/changelog names $version, CMakeLists.txt $cmake_version" >&2; exit 1; }
[[ -z "$(git status --porcelain --untracked-files=no)" ]] ||
    echo "note: the tarball holds the last commit; changes not committed are not in it" >&2

mkdir -p "$out"
tarball="$out/zeigerdiplom-$version.tar.xz"
git archive --format=tar --prefix="zeigerdiplom-$version/" HEAD | xz -9 >"$tarball.partial"
mv "$tarball.partial" "$tarball"
echo "$tarball"
