#!/usr/bin/env bash
# The Debian package that `make package` built, checked by lintian and then installed with apt
# on a fresh Debian 12 and a fresh Debian 13 (minbase trees, so that every dependency comes
# from the archive and none from this machine), started from its menu entry, and removed
# (tests/package/installed.sh does that inside each tree).
#
# The pristine minbase trees are made once under /var/cache/zeigerdiplom and never entered;
# each run installs into a fresh copy and throws it away. The packages apt downloads are kept
# beside them, so a later run fetches only the archive's indexes.
set -euo pipefail
clone=$(cd "$(dirname "$0")/.." && pwd)
source "$clone/scripts/debian-tree.sh"
package=${1:?usage: test-package.sh PACKAGE.deb}
package=$(realpath "$package")

[[ $(id -u) -eq 0 ]] || { echo "make test-package needs root (debootstrap, chroot, mounts)" >&2; exit 1; }
"$clone/scripts/ensure-deps.sh" debootstrap lintian

tree_timed "lintian" lintian --fail-on error "$package"

tree_lock package-tests
fresh=""
discard_fresh() {
    tree_unmount_all
    [[ -n "$fresh" ]] && tree_remove "$fresh"
    fresh=""
}
trap discard_fresh EXIT
trap 'exit 130' INT TERM

install_on() {
    local release=$1 pristine="$ZD_TREE_CACHE/minbase-$1"
    tree_timed "Debian $release minbase tree (debootstrap, only when it is not there yet)" \
        tree_make "$pristine" "$release" --variant=minbase
    fresh="$ZD_TREE_CACHE/package-test-$release"
    tree_remove "$fresh"
    tree_timed "fresh copy of the $release tree" cp -a "$pristine" "$fresh"
    tree_mount_system "$fresh"
    # tree_mount_system took over the exit trap; this run's own cleanup does more.
    trap discard_fresh EXIT
    mkdir -p "$ZD_TREE_CACHE/apt-archives-$release/partial"
    tree_bind "$fresh" "$ZD_TREE_CACHE/apt-archives-$release" /var/cache/apt/archives rw
    tree_bind "$fresh" "$clone/tests/package" /opt/test
    cp "$package" "$fresh/tmp/zeigerdiplom.deb"
    tree_timed "install, start, remove on Debian $release" tree_run "$fresh" /opt/test/installed.sh
    discard_fresh
}

install_on bookworm
install_on trixie
