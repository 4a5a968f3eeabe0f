# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Waiting for what the program, the X server, a window manager or a print server does, by
# asking again until the answer comes. Source it (xsession.sh does).
# shellcheck shell=bash

# eventually [-t SECONDS] CHECK [ARGUMENT...]: runs the check in this shell (so that it may
# leave what it found in variables) every tenth of a second until it succeeds, and fails once
# it has not for SECONDS. The bound is a minute by default: a machine busy with other tests only
# makes a test slower, never fails it; a check that fails for good costs that minute before the
# test says so.
eventually() {
    local bound=60
    if [[ "$1" == -t ]]; then
        bound=$2
        shift 2
    fi
    local deadline=$((SECONDS + bound))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}
