#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test with configuration and runtime folders of its own, removed afterwards, so no test
# sees the user's settings, the machine's system-wide ones or another test's.
set -u
config=$(mktemp -d)
runtime=$(mktemp -d)
chmod 700 "$runtime"
mkdir "$config/home" "$config/system"
export XDG_CONFIG_HOME="$config/home" XDG_CONFIG_DIRS="$config/system" XDG_RUNTIME_DIR="$runtime"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
"$@"
status=$?
rm -rf "$config" "$runtime"
exit $status
