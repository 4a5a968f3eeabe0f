#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reading aloud through the desktop's real speech service, recorded from a sound sink:
#  - switched on in the classroom file: the name screen's prompt when it opens; the
#    instructions, heard while they are open and silent within half a second of "Gelesen";
#    the hub's "Urkunde" once the pointer rests on it; Qt's speech library loaded;
#  - switched off: silence throughout, and the speech library not even loaded;
#  - no speech service, one without a German voice, and a service killed mid-sentence: the
#    program goes on, silent, with at most one line on standard error and no message box.
set -uo pipefail
# shellcheck source=SCRIPTDIR/xsession.sh
source "$(dirname "$0")/xsession.sh"
# shellcheck source=SCRIPTDIR/speechservice.sh
source "$(dirname "$0")/speechservice.sh"
program=$1
trap 'stop_speech_service; cleanup' EXIT

classroom="$XDG_CONFIG_DIRS/Zeigerdiplom/Zeigerdiplom.conf"
read_aloud() {
    mkdir -p "$(dirname "$classroom")"
    printf '[Einstellungen]\nVorlesen=%s\n' "$1" >"$classroom"
}
speech_library_loaded() { grep -q 'libQt6TextToSpeech' "/proc/$program_pid/maps"; }
complaints() { grep -c 'liest nicht vor' "$session_dir/program.log"; }

# From the start to the open instructions; leaves their window in instructions and the sample
# at which they opened in opened.
open_instructions() {
    park_pointer
    start_program "$program"
    pass_splash
    start=$(wait_window "$StartTitle") || exit 1
    focus "$start"
    xdotool type --delay 30 "Mia"
    xdotool key Return
    instructions=$(wait_window "$InstructionsTitle") || exit 1
    opened=$(sample_playing_now)
}

# The pointer where it rests on no window, so that nothing is read for it.
park_pointer() { xdotool mousemove 2 2; }

# "Gelesen" by Enter, then the hub, Ende, Esc and the thank-you box: the program ends well.
leave_through_the_hub() {
    focus "$instructions"
    xdotool key Return
    wait_gone "$InstructionsTitle"
    hub=$(wait_window "$HubTitle") || exit 1
    xdotool search --onlyvisible --name "^Zeigerdiplom\$" >/dev/null 2>&1 && fail "a message box stands in the child's way"
    end_from_hub
}
start_x
start_speech_service

# Off, as a classroom has it until the school switches it on.
read_aloud Nein
open_instructions
wait_recorded "$opened" 3
silent_between "$opened" "$(samples_now)" || fail "something was heard with reading aloud off"
speech_library_loaded && fail "the speech library was loaded with reading aloud off"
[[ -e "$speech_log" ]] && fail "speech-dispatcher was started with reading aloud off"
leave_through_the_hub

# On.
read_aloud Ja
open_instructions
eventually spoken "Gib bitte Deinen Namen an:" || fail "the name screen's prompt was not read"
eventually spoken_containing "Hallo, Mia. So spielst du: Zum Spiel 1: Voze ziv Urared." \
    || fail "the instructions were not read: $(grep -F 'Queueing message' "$speech_log")"
eventually eval 'sound_between "$opened" "$(samples_now)"' || fail "nothing was heard while the instructions were open"
spoken_containing "731904" && fail "the teacher's password was read aloud"
speech_library_loaded || fail "the speech library is not loaded with reading aloud on"
focus "$instructions"
xdotool key Return
wait_gone "$InstructionsTitle"
closed=$(sample_playing_now)
half_second=$((SampleRate / 2))
wait_recorded "$closed" 3
silent_between $((closed + half_second)) $((closed + 3 * SampleRate)) \
    || fail "still heard half a second after the instructions closed: $(sound_figure "Maximum amplitude" $((closed + half_second)) $((closed + 3 * SampleRate)))"
hub=$(wait_window "$HubTitle") || exit 1
read -r x y <<<"$(control_middle frmAuswahl cmdUrkunde)"
pointer_to "$hub" $((x / 15)) $((y / 15))
eventually spoken "Urkunde|" || fail "the hub's Urkunde was not read when pointed at"
end_from_hub
eventually spoken "Vielen Dank, dass Sie sich für das Produkt entschieden haben!|" \
    || fail "the thank-you box was not read"
(($(complaints) == 0)) || fail "complaints on standard error: $(cat "$session_dir/program.log")"

# The service killed mid-sentence: silent from then on, the program goes on.
open_instructions
eventually eval 'sound_between "$opened" "$(samples_now)"' || fail "nothing was heard while the instructions were open"
stop_speech_dispatcher
leave_through_the_hub
(($(complaints) <= 1)) || fail "more than one complaint: $(cat "$session_dir/program.log")"

# A speech service without a German voice: the program does not read German texts in another
# language's voice.
stop_speech_dispatcher
printf 'GenericExecuteSynth "true"\nAddVoice "en" "MALE1" "en"\n' >"$sound_dir/english.conf"
sed -i "s|^DefaultModule .*|DefaultModule english|; s|^AddModule .*|AddModule \"english\" \"sd_generic\" \"$sound_dir/english.conf\"|" \
    "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
open_instructions
leave_through_the_hub
(($(complaints) == 1)) || fail "not exactly one line on standard error without a German voice: $(cat "$session_dir/program.log")"

# No speech service at all: the speech library cannot start one.
stop_speech_dispatcher
export SPEECHD_CMD=/bin/false
open_instructions
leave_through_the_hub
(($(complaints) == 1)) || fail "not exactly one line on standard error without a service: $(cat "$session_dir/program.log")"
echo "1 passed, 0 failed"
