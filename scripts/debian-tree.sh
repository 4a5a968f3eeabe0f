# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian trees for the package's builds and tests: root tarballs made once with mmdebstrap from
# Debian's archive and kept outside the clone, so that every clone and every later run shares
# them, each run unpacking a fresh tree from one. Source it; the caller runs as root.
#
# A tarball is written under another name and renamed only once mmdebstrap has finished, so a
# run interrupted half-way leaves nothing that looks whole: the next run makes it again.
# Whatever gets mounted into a tree is unmounted when the caller's shell exits, on failure too.
# shellcheck shell=bash

: "${ZD_TREE_CACHE:=/var/cache/zeigerdiplom}"

# The archive as this machine's apt sources name it (its own release's main suite), so that the
# trees come from wherever this machine gets its packages.
tree_mirror() {
    local codename
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    apt-get indextargets --format '$(CODENAME) $(RELEASE) $(REPO_URI)' 'Identifier: Packages' 2>/dev/null |
        awk -v c="$codename" '$1 == c && $2 == c { print $3; exit }'
}
ZD_MIRROR=${ZD_MIRROR:-$(tree_mirror)}
[[ -n "$ZD_MIRROR" ]] || { echo "no Debian archive found in this machine's apt sources" >&2; return 1; }

tree_mounts=()

tree_log() {
    echo "[$(date +%H:%M:%S)] $*"
}

# Runs one part of a run and says how long it took.
tree_timed() {
    local what=$1 started=$SECONDS
    shift
    "$@" || { tree_log "$what: FAILED after $((SECONDS - started)) s"; return 1; }
    tree_log "$what: $((SECONDS - started)) s"
}

# One run at a time per tree (or group of trees, by name): two clones must not make or change
# the same tree together. The lock is held by a flock process of its own, not on a descriptor
# of this shell, which every program the run starts (Xvfb, cupsd, the tests) would inherit and
# which one left running would hold for ever; the holder lets go within a second of this
# shell's end. A run that has to wait says for what, and gives up after ZD_TREE_LOCK_WAIT
# seconds (an hour: a first run makes trees and builds for many minutes).
: "${ZD_TREE_LOCK_WAIT:=3600}"
tree_lock() {
    local lock="$ZD_TREE_CACHE/$1.lock" answer="" fd
    mkdir -p "$ZD_TREE_CACHE"
    if ! flock -n "$lock" true; then
        tree_log "waiting up to $ZD_TREE_LOCK_WAIT s for another run on the $1 tree (lock $lock;" \
            "held by: $(lslocks -n -o PID,COMMAND,PATH 2>/dev/null | awk -v f="$lock" '$3 == f { printf "%s %s ", $1, $2 }'))"
    fi
    exec {fd}< <(exec flock -o -w "$ZD_TREE_LOCK_WAIT" "$lock" \
        sh -c 'echo locked; while kill -0 "$0" 2>/dev/null; do sleep 1; done' "$$" 2>/dev/null)
    read -r -u "$fd" answer || true
    exec {fd}<&-
    [[ "$answer" == locked ]] || { tree_log "gave up waiting for $lock after $ZD_TREE_LOCK_WAIT s"; return 1; }
}

# Mount points at or below a folder, deepest first.
mounts_below() {
    findmnt -rn -o TARGET | awk -v dir="$(realpath -m "$1")" '$0 == dir || index($0, dir "/") == 1' | sort -r
}

tree_unmount_all() {
    local dir
    for ((i = ${#tree_mounts[@]} - 1; i >= 0; i--)); do
        dir=${tree_mounts[i]}
        mountpoint -q "$dir" && { umount -R "$dir" 2>/dev/null || umount -R -l "$dir"; }
    done
    tree_mounts=()
}

# Removes a tree, but never through a mount left inside it by a run that was killed.
tree_remove() {
    local dir=$1 m
    [[ -e "$dir" ]] || return 0
    for m in $(mounts_below "$dir"); do
        umount -R "$m" 2>/dev/null || umount -R -l "$m"
    done
    if [[ -n "$(mounts_below "$dir")" ]]; then
        echo "still mounted below $dir, not removing it" >&2
        return 1
    fi
    rm -rf --one-file-system "$dir"
}

# Mounts what programs in the tree expect (proc, sys, dev); the caller's EXIT trap calls
# tree_unmount_all. The tree's root is made a mount point of its own, as "/" is on a real
# machine: unshare(1) makes "/" private in a new mount namespace, which fails with EINVAL where
# "/" is a mere folder.
tree_mount_system() {
    local dir=$1 m before=${#tree_mounts[@]}
    # A run killed outright (SIGKILL, a power cut) had no chance to unmount.
    for m in $(mounts_below "$dir"); do
        umount -R "$m" 2>/dev/null || umount -R -l "$m"
    done
    mount --bind "$dir" "$dir" && mount --make-private "$dir" && tree_mounts+=("$dir")
    mkdir -p "$dir/proc" "$dir/sys" "$dir/dev"
    mount -t proc proc "$dir/proc" && tree_mounts+=("$dir/proc")
    mount --rbind /sys "$dir/sys" && mount --make-rslave "$dir/sys" && tree_mounts+=("$dir/sys")
    mount --rbind /dev "$dir/dev" && mount --make-rslave "$dir/dev" && tree_mounts+=("$dir/dev")
    [[ ${#tree_mounts[@]} -eq $((before + 4)) ]]
}

# Mounts the folder FROM at TO inside the tree, read-only unless a fourth argument says rw.
tree_bind() {
    local dir=$1 from=$2 to=$3 mode=${4:-ro}
    mkdir -p "$dir$to"
    mount --bind "$from" "$dir$to" || return 1
    tree_mounts+=("$dir$to")
    [[ "$mode" == rw ]] || mount -o remount,bind,ro "$dir$to"
}

# apt's download cache for the release, shared by its trees, as the tree's own.
tree_bind_apt_archives() {
    local dir=$1 release=$2
    mkdir -p "$ZD_TREE_CACHE/apt-archives-$release/partial"
    tree_bind "$dir" "$ZD_TREE_CACHE/apt-archives-$release" /var/cache/apt/archives rw
}

# Runs a command as root in the tree, with a plain environment.
tree_run() {
    local dir=$1
    shift
    chroot "$dir" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 TERM=dumb DEBIAN_FRONTEND=noninteractive CI="${CI:-}" "$@"
}

# Makes the root tarball FILE of a release with mmdebstrap unless it is already there; further
# arguments go to mmdebstrap (--variant=buildd, --include=...). It is written under another
# name and renamed once whole, so an interrupted run leaves nothing that looks finished.
tree_tarball() {
    local tarball=$1 release=$2
    shift 2
    [[ -f "$tarball" ]] && return 0
    command -v mmdebstrap >/dev/null || { echo "mmdebstrap is missing" >&2; return 1; }
    mkdir -p "$(dirname "$tarball")"
    tree_log "making a Debian $release tarball in $tarball"
    local partial="$tarball.partial.tar" log="$tarball.log"
    rm -f "$partial"
    # Packages installed into the tree later must not start services.
    if ! mmdebstrap --mode=root "$@" \
        --customize-hook='printf "#!/bin/sh\nexit 101\n" >"$1/usr/sbin/policy-rc.d"; chmod +x "$1/usr/sbin/policy-rc.d"' \
        "$release" "$partial" "$ZD_MIRROR" >"$log" 2>&1; then
        tail -n 30 "$log" >&2
        rm -f "$partial"
        return 1
    fi
    mv "$partial" "$tarball"
    rm -f "$log"
}

# A fresh tree DIR unpacked from TARBALL (any earlier tree there is thrown away first).
tree_unpack() {
    local tarball=$1 dir=$2
    tree_remove "$dir" || return 1
    mkdir -p "$dir"
    tar -C "$dir" -xf "$tarball"
}
