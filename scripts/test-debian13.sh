#!/usr/bin/env bash
# Builds the program from this clone in a Debian 13 "trixie" tree and runs every test there, the
# real-window tests included. The tree is made once with debootstrap (minbase) under
# /var/cache/zeigerdiplom/trixie and reused; the set-up script installs into it what the build
# and the tests need, as on a fresh Debian 13 PC. The clone is mounted read-only at /src, and
# the build goes to a fresh folder inside the tree each run.
#
# The sanitizer pass of `make test` is not repeated here: what it finds are faults of the
# program's own code, which are the same on both releases, and it would add a quarter of an
# hour to a CI run that must stay within its limit.
set -euo pipefail
clone=$(cd "$(dirname "$0")/.." && pwd)
source "$clone/scripts/debian-tree.sh"

[[ $(id -u) -eq 0 ]] || { echo "make test-debian13 needs root (debootstrap, chroot, mounts)" >&2; exit 1; }
"$clone/scripts/ensure-deps.sh" debootstrap

tree="$ZD_TREE_CACHE/trixie"
build=/var/tmp/zeigerdiplom-build
started=$SECONDS

tree_lock trixie
tree_timed "Debian 13 tree (debootstrap, only when it is not there yet)" tree_make "$tree" trixie --variant=minbase
tree_mount_system "$tree"
tree_bind "$tree" "$clone" /src

# A run killed while dpkg was at work leaves packages half set up; finish them first.
tree_run "$tree" dpkg --configure -a
tree_timed "packages for the build and the tests" tree_run "$tree" /src/scripts/ensure-deps.sh
rm -rf --one-file-system "$tree$build"
tree_timed "build" tree_run "$tree" make -C /src --no-print-directory build BUILD_DIR="$build" JOBS="$(nproc)"
tree_timed "every test" tree_run "$tree" sh -c "cd $build && ctest --output-on-failure --timeout 300"
tree_log "Debian 13: built and tested in $((SECONDS - started)) s"
