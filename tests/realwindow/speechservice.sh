# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop's speech service for one test, every folder of it private: a PulseAudio server
# with a null sink whose monitor is recorded from the start, and a configuration under which
# speech-dispatcher, started on demand by the program's speech library, speaks German through
# espeak-ng into that sink and logs every text it is given. Source it after xsession.sh.
# shellcheck shell=bash

# shellcheck disable=SC2154 # session_dir is xsession.sh's
sound_dir="$session_dir/sound"
recording="$sound_dir/recording.raw"
speech_log="$sound_dir/log/speech-dispatcher.log"
# The recording: 16-bit samples, one channel, 16000 a second.
SampleRate=16000
BytesPerSample=2
pulse_pid=""
recorder_pid=""

start_speech_service() {
    mkdir -p "$sound_dir/log" "$XDG_CONFIG_HOME/speech-dispatcher"
    export PULSE_SERVER="unix:$sound_dir/pulse.sock"
    # No sound card, no other server's configuration: the null sink alone.
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
        --load="module-null-sink sink_name=zdsink" \
        --load="module-native-protocol-unix socket=$sound_dir/pulse.sock" >"$sound_dir/pulse.log" 2>&1 &
    pulse_pid=$!
    eventually pactl info >/dev/null 2>&1 || fail "PulseAudio did not start: $(tail -n3 "$sound_dir/pulse.log")"
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogLevel 5
LogDir "$sound_dir/log"
AudioOutputMethod "pulse"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "de"
CONF
    parec -d zdsink.monitor --format=s16le --rate=$SampleRate --channels=1 --latency-msec=20 >"$recording" 2>"$sound_dir/recorder.log" &
    recorder_pid=$!
    eventually recorded_more_than $((SampleRate / 2)) || fail "nothing is recorded from the sink"
    calibrate_recording
}

# The sink's monitor hands its sound over a second or two late, in pieces. Which sample the
# sink is playing at a moment is the recording's length then plus that delay: the least delay
# seen while the recording runs steadily, against the system's clock.
wall_ms() { echo $(($(date +%s%N) / 1000000)); }
calibrate_recording() {
    local lead best="" at
    for _ in $(seq 20); do
        at=$(wall_ms)
        lead=$(($(samples_now) - at * SampleRate / 1000))
        [[ -z "$best" ]] || ((lead > best)) && best=$lead
        sleep 0.05
    done
    recording_lead=$best
}
# The sample the sink is playing now; the recording holds it a little later.
sample_playing_now() { echo $((recording_lead + $(wall_ms) * SampleRate / 1000)); }

# The speech-dispatcher that the program started, which outlives it, and its voice.
speech_dispatcher_pids() { pgrep -f "speech-dispatcher.*--socket-path $XDG_RUNTIME_DIR/"; }
no_speech_dispatcher() { ! speech_dispatcher_pids >/dev/null; }
stop_speech_dispatcher() {
    local pids
    pids=$(speech_dispatcher_pids | paste -sd,)
    [[ -n "$pids" ]] || return 0
    pkill -P "$pids" 2>/dev/null
    pkill -f "speech-dispatcher.*--socket-path $XDG_RUNTIME_DIR/" 2>/dev/null
    eventually no_speech_dispatcher
}

stop_speech_service() {
    stop_speech_dispatcher
    [[ -n "$recorder_pid" ]] && kill "$recorder_pid" 2>/dev/null
    [[ -n "$pulse_pid" ]] && kill "$pulse_pid" 2>/dev/null
    return 0
}

# How many samples the recording holds so far: where it stands now.
samples_now() { echo $(($(stat -c %s "$recording") / BytesPerSample)); }
recorded_more_than() { (($(samples_now) > $1)); }
# Waits until the recording holds SECONDS past the sample FROM.
wait_recorded() { eventually recorded_more_than $(($1 + $2 * SampleRate)) || fail "the recording stopped"; }

# sox's figure NAME ("Maximum amplitude", "RMS amplitude") for the samples FROM to TO.
sound_figure() {
    local name=$1 from=$2 to=$3
    sox -t raw -r $SampleRate -e signed -b 16 -c 1 "$recording" -n trim "${from}s" "$((to - from))s" stat 2>&1 \
        | awk -F: -v n="$name" '$1 ~ "^" n { gsub(/ /, "", $2); print $2 }'
}
# Speech, or silence: an amplitude as sox prints it against a bound.
louder_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
sound_between() { louder_than "$(sound_figure "Maximum amplitude" "$1" "$2")" 0.05; }
silent_between() { ! louder_than "$(sound_figure "Maximum amplitude" "$1" "$2")" 0.001; }

# Nothing heard in the half second up to now, once the recording holds it.
quiet_now() {
    local now
    now=$(sample_playing_now)
    eventually recorded_more_than "$now" && silent_between $((now - SampleRate / 2)) "$now"
}

# Whether speech-dispatcher was given the text to speak.
spoken() { grep -qF "Queueing message |$1" "$speech_log" 2>/dev/null; }
spoken_containing() { grep -F "Queueing message |" "$speech_log" 2>/dev/null | grep -qF "$1"; }
