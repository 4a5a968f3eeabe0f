# The window managers of the desktops a school runs, each started as its desktop starts it: in a
# session with a bus of its own, with the desktop's name in the environment, and with the
# helpers its desktop starts beside it. Source it after xsession.sh.

# The table of managers: desktops.tsv beside this file.
desktop_table="$(dirname "${BASH_SOURCE[0]}")/desktops.tsv"

bus_pid=""

# A session bus of the desktop's own, as every desktop session starts one; the window manager
# and the program both find it in the environment.
start_session_bus() {
    command -v dbus-daemon >/dev/null || fail "dbus-daemon is not installed"
    local out
    out=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || fail "no session bus"
    export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$out")
    bus_pid=$(sed -n 2p <<<"$out")
}

# Starts the manager of that row with its desktop's environment, under a session bus of its
# own, and waits until it has taken over the screen (it names itself on the root window). Sets
# desktop_name and desktop_draws from the row.
start_desktop() {
    local row name env command
    row=$(awk -F'\t' -v n="$1" '$1 == n' "$desktop_table")
    [[ -n "$row" ]] || fail "no window manager $1 in $desktop_table"
    local panel
    IFS=$'\t' read -r name desktop_name env desktop_draws panel command <<<"$row"
    command -v "${command%% *}" >/dev/null || fail "window manager $name is not installed"
    start_session_bus
    export $env
    # The manager's configuration, cache and data folders are the session's own and empty:
    # every manager runs with its desktop's defaults and writes nothing outside the session.
    export HOME="$session_dir/home" XDG_CACHE_HOME="$session_dir/cache" XDG_DATA_HOME="$session_dir/data"
    mkdir -p "$HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
    # In a process group of its own, so that a session starter goes together with what it started.
    setsid $command >"$session_dir/wm.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 200); do
        kill -0 "$wm_pid" 2>/dev/null || fail "window manager $name ended at start: $(tail -n 5 "$session_dir/wm.log")"
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' \
        || fail "window manager $name did not start: $(tail -n 5 "$session_dir/wm.log")"
    [[ "$panel" == panel ]] || return 0
    local screen
    screen=$(xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2; exit }')
    for _ in $(seq 200); do
        [[ $(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.* = //p' | tr -d , | cut -d' ' -f3-4) \
            =~ ^[0-9]+\ [0-9]+$ && "${BASH_REMATCH[0]}" != "$screen" ]] && return 0
        sleep 0.05
    done
    fail "the panel of $name did not appear"
}

desktop_cleanup() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null
    [[ -n "$wm_pid" ]] && kill -- "-$wm_pid" 2>/dev/null
    wm_pid=""
    [[ -n "$bus_pid" ]] && kill "$bus_pid" 2>/dev/null
    cleanup
}
trap desktop_cleanup EXIT
