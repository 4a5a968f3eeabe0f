#!/usr/bin/env bash
# Builds the program from this clone in a Debian 13 "trixie" tree and runs there the real-window
# suites that read the screens through the tree's probe (and the print suite, which runs its own
# CUPS server as root), with their runs under openbox. The tree is made once with debootstrap
# (minbase) under /var/cache/zeigerdiplom/trixie and reused; the set-up script installs into it
# what the build and the tests need, as on a fresh Debian 13 PC. The clone is mounted read-only
# at /src, and the build goes to a fresh folder inside the tree each run.
#
# The other tests run on Debian 13 already and are not repeated here: the headless suites at
# the Debian 13 package's build (dh_auto_test), the real-window suites that need nothing but the
# program in its autopkgtest, against the installed package (make test-debian). Nor is the
# sanitizer pass of `make test`: what it finds are faults of the program's own code, which are
# the same on both releases.
set -euo pipefail
clone=$(cd "$(dirname "$0")/.." && pwd)
source "$clone/scripts/debian-tree.sh"

[[ $(id -u) -eq 0 ]] || { echo "make test-debian13 needs root (debootstrap, chroot, mounts)" >&2; exit 1; }
"$clone/scripts/ensure-deps.sh" --only debootstrap

tree="$ZD_TREE_CACHE/trixie"
build=/var/tmp/zeigerdiplom-build
started=$SECONDS

tree_lock trixie
tree_timed "Debian 13 tree (debootstrap, only when it is not there yet)" tree_make "$tree" trixie --variant=minbase
tree_mount_system "$tree"
tree_bind "$tree" "$clone" /src

# A run killed while dpkg was at work leaves packages half set up; finish them first.
tree_run "$tree" dpkg --configure -a
tree_timed "packages for the build and the tests" tree_run "$tree" /src/scripts/ensure-deps.sh --test
rm -rf --one-file-system "$tree$build"
jobs=$(nproc); ((jobs > 2)) && jobs=2
tree_timed "build of the program and the probe" tree_run "$tree" sh -c \
    "cmake -S /src -B $build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null && \
     cmake --build $build --parallel $jobs --target zeigerdiplom realwindow-probe -- --no-print-directory >$build.log 2>&1 \
     || { cat $build.log; exit 1; }"
tree_timed "real-window suites with the probe" tree_run "$tree" sh -c \
    "cd $build && ctest --output-on-failure --timeout 300 -R '^realwindow_(fang|laby|endtoend|wayland|urkundedruck)'"
tree_log "Debian 13: built and tested in $((SECONDS - started)) s"
