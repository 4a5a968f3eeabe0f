#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian source package, made from the upstream tarball (make dist) and the debian/ folder
# of the last commit, and its binary packages built with dpkg-buildpackage in a fresh tree of
# each release named, holding build-essential and the Build-Depends alone. The build runs the
# headless tests (dh_auto_test) unless DEB_BUILD_OPTIONS says nocheck.
#
#   scripts/debian-package.sh OUT_DIR RELEASE...
#
# OUT_DIR/source gets the source package, OUT_DIR/RELEASE the .deb files with their .buildinfo
# and .changes. The pristine trees are tarballs made once with mmdebstrap under
# /var/cache/zeigerdiplom (the buildd variant: build-essential), and a second one per release
# with the Build-Depends installed; each build unpacks a fresh copy and throws it away. The
# packages apt downloads are kept beside them.
#
# ZD_BUILD_DIR names the folder the build runs in inside the tree, ZD_BUILD_USER the account,
# ZD_BUILD_UMASK its umask, ZD_BUILD_LANG and ZD_BUILD_TZ its locale and time zone: the
# reproducibility check builds a second time with each of them changed, from the source package
# already in OUT_DIR/source (ZD_REUSE_SOURCE=1). The releases ZD_NOCHECK_RELEASES names are
# built with DEB_BUILD_OPTIONS=nocheck (CI's Debian 12, whose tests make test has run).
set -euo pipefail
clone=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=SCRIPTDIR/debian-tree.sh
source "$clone/scripts/debian-tree.sh"
out=${1:?usage: debian-package.sh OUT_DIR RELEASE...}
shift
mkdir -p "$out"
out=$(realpath "$out")

[[ $(id -u) -eq 0 ]] || { echo "building in Debian trees needs root (chroot, mounts)" >&2; exit 1; }
"$clone/scripts/ensure-deps.sh" --only mmdebstrap dpkg-dev git xz-utils

build_dir=${ZD_BUILD_DIR:-/build/zeigerdiplom}
build_user=${ZD_BUILD_USER:-builder}
build_umask=${ZD_BUILD_UMASK:-0022}
build_lang=${ZD_BUILD_LANG:-C.UTF-8}
build_tz=${ZD_BUILD_TZ:-UTC}
build_options=${DEB_BUILD_OPTIONS:-}
build_profiles=${DEB_BUILD_PROFILES:-}
# Two cores are the most a build may take here, as anywhere on this machine.
jobs=$(nproc); ((jobs > 2)) && jobs=2
[[ "$build_options" == *parallel=* ]] || build_options="$build_options parallel=$jobs"

# The source package: upstream tarball, debian/ from the same commit, dpkg-source.
source_package() {
    local tarball version work
    tarball=$("$clone/scripts/dist.sh" "$out/dist") || return 1
    version=$(basename "$tarball" .tar.xz); version=${version#zeigerdiplom-}
    work=$(mktemp -d)
    cp "$tarball" "$work/zeigerdiplom_$version.orig.tar.xz"
    tar -C "$work" -xf "$tarball"
    # The tarball leaves debian/ out (.gitattributes); taken as a tree of its own it comes whole.
    git -C "$clone" archive --format=tar --prefix=debian/ HEAD:debian | tar -C "$work/zeigerdiplom-$version" -xf - || return 1
    (cd "$work" && dpkg-source --build "zeigerdiplom-$version" >/dev/null) || return 1
    rm -rf "$out/source"
    mkdir -p "$out/source"
    mv "$work"/*.dsc "$work"/*.orig.tar.xz "$work"/*.debian.tar.xz "$out/source/" || return 1
    rm -rf "$work"
    tree_log "source package: $(basename "$out"/source/*.dsc)"
}

fresh=""
discard_fresh() {
    tree_unmount_all
    [[ -n "$fresh" ]] && tree_remove "$fresh"
    fresh=""
}
trap discard_fresh EXIT
trap 'exit 130' INT TERM

build_on() {
    local release=$1
    local tarball="$ZD_TREE_CACHE/$release-buildd.tar" dsc
    dsc=$(basename "$out"/source/*.dsc)
    # Builds for different releases may run side by side; two on one release would share apt's
    # download cache.
    tree_lock "apt-archives-$release"
    tree_timed "Debian $release build tree (mmdebstrap, only when it is not there yet)" \
        tree_tarball "$tarball" "$release" --variant=buildd || return 1
    # The buildd tree with the Build-Depends installed is kept as a tarball of its own, named
    # after them, so that later builds need not install them again; changed Build-Depends make
    # a new one. It holds build-essential and the Build-Depends, nothing else.
    local key deps_tarball
    key=$(sed -n '/^Build-Depends:/,/^[^ ]/p' "$out/source/$dsc" | sed '$d' | sha256sum | cut -c1-12)
    deps_tarball="$ZD_TREE_CACHE/$release-builddeps-$key.tar"
    fresh=$(mktemp -d "$ZD_TREE_CACHE/build-$release.XXXXXX")
    if [[ -f "$deps_tarball" ]]; then
        tree_timed "fresh $release tree with the Build-Depends" tree_unpack "$deps_tarball" "$fresh" || return 1
        tree_mount_system "$fresh" || return 1
    else
        tree_timed "fresh $release tree" tree_unpack "$tarball" "$fresh" || return 1
        tree_mount_system "$fresh" || return 1
        tree_bind_apt_archives "$fresh" "$release" || return 1
        mkdir -p "$fresh/srv/source"
        cp "$out"/source/*.dsc "$fresh/srv/source/" || return 1
        tree_timed "Build-Depends on $release" tree_run "$fresh" sh -c \
            "apt-get update -qq && apt-get build-dep -y -qq --no-install-recommends /srv/source/$dsc >/var/log/build-dep.log 2>&1 \
             || { cat /var/log/build-dep.log; exit 1; }" || return 1
        rm -rf "$fresh/srv/source"
        rm -f "$ZD_TREE_CACHE/$release"-builddeps-*.tar
        tar -C "$fresh" --exclude=./proc --exclude=./sys --exclude=./dev --exclude=./var/cache/apt/archives \
            -cf "$deps_tarball.partial" . && mv "$deps_tarball.partial" "$deps_tarball" || return 1
    fi
    # apt's work is done; the cache is free for other runs on this release.
    exec 9>&-
    mkdir -p "$fresh/srv/source"
    cp "$out"/source/* "$fresh/srv/source/" || return 1
    tree_run "$fresh" useradd --create-home "$build_user" || return 1
    tree_run "$fresh" install -d -o "$build_user" "$(dirname "$build_dir")" || return 1
    local status=0 build_options=$build_options
    [[ " ${ZD_NOCHECK_RELEASES:-} " == *" $release "* ]] && build_options="$build_options nocheck"
    tree_timed "dpkg-buildpackage on $release (DEB_BUILD_OPTIONS='${build_options# }' DEB_BUILD_PROFILES='$build_profiles')" \
        tree_run "$fresh" runuser -u "$build_user" -- env LANG="$build_lang" LC_ALL="$build_lang" TZ="$build_tz" \
            DEB_BUILD_OPTIONS="${build_options# }" DEB_BUILD_PROFILES="$build_profiles" HOME="/home/$build_user" sh -c \
            "umask $build_umask && dpkg-source --no-check -x /srv/source/$dsc $build_dir >/dev/null && cd $build_dir \
             && dpkg-buildpackage -us -uc -b >../build.log 2>&1" || status=$?
    cp "$fresh$(dirname "$build_dir")/build.log" "$out/build-$release.log" 2>/dev/null || true
    if [[ $status -ne 0 ]]; then
        tail -n 80 "$out/build-$release.log" >&2
        return 1
    fi
    grep -E '^(1?[0-9]+% tests passed|Total Test time)' "$out/build-$release.log" || true
    # out is an absolute folder that mkdir made, release a name from the command line: neither
    # may leave the path empty or make it the root.
    [[ -n "$release" && "$release" != */* && "$out" == /?* ]] || { tree_log "no folder for release '$release' in '$out'"; return 1; }
    rm -rf "${out:?}/${release:?}"
    mkdir -p "$out/$release"
    cp "$fresh$(dirname "$build_dir")"/*.deb "$fresh$(dirname "$build_dir")"/*.buildinfo \
       "$fresh$(dirname "$build_dir")"/*.changes "$out/$release/"
    touch "$out/$release/built"
    discard_fresh
}

if [[ "${ZD_REUSE_SOURCE:-}" == 1 && -n "$(ls "$out"/source/*.dsc 2>/dev/null)" ]]; then
    tree_log "source package: $(basename "$out"/source/*.dsc), as made before"
else
    tree_timed "source package" source_package
fi
for release in "$@"; do
    build_on "$release" || { tree_log "the build on $release failed"; exit 1; }
done
