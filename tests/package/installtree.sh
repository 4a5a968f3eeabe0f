#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts into a folder (DESTDIR), as a distribution's packaging takes it:
# the menu entry and the AppStream metadata pass their validators; the menu entry's command is
# in BINDIR, a link to the program with its three files beside it; its icon is there at every
# size a desktop looks for; the command has its manual page, and the classroom file lies in the
# system's configuration folder, as the package ships it. The real-window suites installed for
# testing the installed program find every file they source beside them.
#
#   installtree.sh BUILD_DIR BINDIR DATADIR MANDIR SYSCONFDIR   (the full paths it configured)
set -euo pipefail
build=$1 bindir=$2 datadir=$3 mandir=$4 sysconfdir=$5
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
# A PNG's size as WxH, from its header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" 2>/dev/null |
        awk '{ printf "%dx%d\n", (($1 * 256 + $2) * 256 + $3) * 256 + $4, (($5 * 256 + $6) * 256 + $7) * 256 + $8 }'
}

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" >"$root.log" 2>&1 || { cat "$root.log"; rm -f "$root.log"; fail "cmake --install failed"; }
rm -f "$root.log"
echo "installed $(find "$root" -type f -o -type l | wc -l) files"

mapfile -t entries < <(find "$root$datadir/applications" -name '*.desktop')
((${#entries[@]} == 1)) || fail "not one menu entry: ${entries[*]}"
entry=${entries[0]}
desktop-file-validate "$entry" || fail "desktop-file-validate: $entry"
mapfile -t metainfo < <(find "$root$datadir/metainfo" -name '*.metainfo.xml')
((${#metainfo[@]} == 1)) || fail "not one AppStream file: ${metainfo[*]}"
appstreamcli validate --no-net "${metainfo[0]}" || fail "appstreamcli validate: ${metainfo[0]}"
id=$(basename "$entry" .desktop)
[[ $(basename "${metainfo[0]}" .metainfo.xml) == "$id" ]] || fail "the AppStream file is not named after the menu entry $id"

# The command the menu starts, found in BINDIR as a launcher finds it in PATH.
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
launcher="$root$bindir/$command"
[[ -L "$launcher" ]] || fail "no link $bindir/$command"
program=$(readlink -f "$launcher")
[[ $program == "$root"/* && -x "$program" && ! -L "$program" ]] || fail "$bindir/$command does not lead to the installed program: $program"
for file in Urkunde.bmp Face02.ico Face04.ico; do
    [[ -f "$(dirname "$program")/$file" ]] || fail "no $file beside the program in $(dirname "${program#"$root"}")"
done

icon=$(sed -n 's/^Icon=//p' "$entry")
hicolor=$datadir/icons/hicolor
for size in 16 22 24 32 48 64 128 256; do
    [[ $(png_size "$root$hicolor/${size}x$size/apps/$icon.png") == "${size}x$size" ]] \
        || fail "no ${size}x$size icon $icon.png in $hicolor"
done
[[ -f "$root$hicolor/scalable/apps/$icon.svg" ]] || fail "no scalable icon $icon.svg in $hicolor"

[[ -f "$root$mandir/man1/$command.1" ]] || fail "no manual page for $command in $mandir/man1"
cmp -s "$root$sysconfdir/xdg/Zeigerdiplom/Zeigerdiplom.conf" "$source_dir/packaging/Zeigerdiplom.conf" \
    || fail "no classroom file in $sysconfdir/xdg/Zeigerdiplom"
echo "menu entry, AppStream metadata, $bindir/$command, its icons, manual page and classroom file in place"

DESTDIR=$root cmake --install "$build" --component installed-tests >"$root.log" 2>&1 \
    || { cat "$root.log"; rm -f "$root.log"; fail "cmake --install --component installed-tests failed"; }
rm -f "$root.log"
mapfile -t suites < <(find "$root" -path '*/installed-tests/*' -name '*.sh')
((${#suites[@]} > 0)) || fail "no real-window suites installed"
for suite in "${suites[@]}"; do
    for sourced in $(sed -n 's|^ *# shellcheck source=SCRIPTDIR/||p' "$suite"); do
        [[ -f "$(dirname "$suite")/$sourced" ]] || fail "$(basename "$suite") sources $sourced, which is not installed"
    done
done
echo "${#suites[@]} real-window suites and their steps installed, each with what it sources"
