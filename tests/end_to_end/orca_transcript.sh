#!/bin/bash
# What the screen reader Orca says while a pupil takes one whole test, as a text transcript.
#
# Run by hand, not by CTest: it needs a real Orca and takes a few minutes per edition.
#
# Needs (Debian 12):
#   apt-get install --no-install-recommends orca speech-dispatcher speech-dispatcher-espeak-ng \
#       espeak-ng python3-pyatspi at-spi2-core dbus xvfb xdotool
#
# Run from the source tree after a build:
#   tests/end_to_end/orca_transcript.sh build/shell/termiko-ru ru build/shell/termiko-be be
# Options through the environment:
#   ORCA_DISPLAY  X display number for the Xvfb of its own (default 77); it must be free.
#   OUT_DIR       where the transcripts go (default ./orca-transcripts).
#
# For each edition it writes OUT_DIR/EDITION.txt: every line Orca spoke ("SAY:") between the
# keys the pupil pressed ("KEY:") and the driver's notes, in time order, plus Orca's whole debug
# log as OUT_DIR/EDITION.orca-debug.log. Orca is started afresh for each edition, with settings
# of its own in a throwaway home folder, so a desktop's Orca settings never colour the result.
# Speech goes through speech-dispatcher to espeak-ng into no sound card at all; Orca logs every
# utterance before handing it on, so the transcript does not depend on the audio.

set -u

if [ "$#" -lt 2 ] || [ $(($# % 2)) -ne 0 ]; then
    echo "usage: $0 PROGRAM EDITION [PROGRAM EDITION ...]" >&2
    exit 2
fi

here=$(cd "$(dirname "$0")" && pwd)
display=":${ORCA_DISPLAY:-77}"
out_dir=$(mkdir -p "${OUT_DIR:-orca-transcripts}" && cd "${OUT_DIR:-orca-transcripts}" && pwd)

for tool in orca Xvfb dbus-run-session xdotool speech-dispatcher; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done
if [ -e "/tmp/.X${ORCA_DISPLAY:-77}-lock" ]; then
    echo "display $display is taken (/tmp/.X${ORCA_DISPLAY:-77}-lock)" >&2
    exit 2
fi

work=$(mktemp -d /tmp/termiko-orca.XXXXXX)
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
cleanup() {
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${ORCA_DISPLAY:-77}" ] && break
    sleep 0.1
done

# Stops a process of this session. Orca idling in its GLib main loop never gets round to its
# SIGTERM handler, so after a while it gets SIGABRT (its Python stacks go to EDITION.orca.out,
# which tells an idle Orca from a stuck one) and then SIGKILL.
stop() {
    local pid=$1 what=$2
    kill "$pid" 2>/dev/null
    for _ in $(seq 25); do
        kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return; }
        sleep 0.2
    done
    echo "$what did not stop on SIGTERM; stopped with SIGABRT" >&2
    kill -ABRT "$pid" 2>/dev/null
    sleep 1
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}
export -f stop

# One D-Bus session per edition: its own accessibility bus, its own Orca, its own
# speech-dispatcher, all started and stopped here.
session() {
    local program=$1 edition=$2 home=$3
    export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
    export XDG_CACHE_HOME=$home/.cache XDG_RUNTIME_DIR=$home/run DISPLAY=$display
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    # Without a sound server speech-dispatcher fails to open its audio and then stalls Orca's
    # next utterance; ALSA's null device takes the sound and lets the speech run at its pace.
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
    {
        grep -v '^Include' /etc/speech-dispatcher/speechd.conf
        echo 'AudioOutputMethod "alsa"'
        echo 'AudioALSADevice "null"'
        echo 'AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"'
        echo 'DefaultModule espeak-ng'
    } >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
    mkdir -p "$XDG_RUNTIME_DIR/speech-dispatcher"
    speech-dispatcher -s -t 0 -c unix_socket -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" \
        -C "$XDG_CONFIG_HOME/speech-dispatcher" >"$home/speechd.out" 2>&1 &
    local speechd_pid=$!
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    local bus_pid=$!
    sleep 1
    # The fault handler lets a stuck Orca say where it is stuck when it is stopped with SIGABRT.
    PYTHONFAULTHANDLER=1 orca --debug-file="$home/orca-debug.log" >"$home/orca.out" 2>&1 &
    local orca_pid=$!
    # Orca is up once it has said so.
    for _ in $(seq 100); do
        grep -q "SPEECH OUTPUT" "$home/orca-debug.log" 2>/dev/null && break
        sleep 0.2
    done
    timeout 600 /usr/bin/python3 "$here/orca_pupil.py" "$program" "$edition" "$home/keys.log"
    local rc=$?
    sleep 1
    stop "$orca_pid" "Orca"
    stop "$speechd_pid" "speech-dispatcher"
    kill "$bus_pid" 2>/dev/null
    return $rc
}
export -f session
export display here

status=0
while [ "$#" -gt 0 ]; do
    program=$(readlink -f "$1") edition=$2
    shift 2
    home="$work/$edition"
    mkdir -p "$home"
    started=$(date +%s)
    echo "--- $edition: $program"
    dbus-run-session -- bash -c 'session "$@"' session "$program" "$edition" "$home" \
        >"$home/session.log" 2>&1 || { status=1; echo "  the pupil did not get through; see $out_dir/$edition.session.log"; }
    cp "$home/session.log" "$out_dir/$edition.session.log"
    cp "$home/orca-debug.log" "$out_dir/$edition.orca-debug.log" 2>/dev/null
    cp "$home/orca.out" "$out_dir/$edition.orca.out" 2>/dev/null
    # Orca's utterances and the pupil's keys, merged by their clock.
    /usr/bin/python3 - "$home/orca-debug.log" "$home/keys.log" >"$out_dir/$edition.txt" <<'MERGE'
import re
import sys

stamp = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - (.*)$", re.S)
lines = []
for path, speech in ((sys.argv[1], True), (sys.argv[2], False)):
    try:
        text = open(path, encoding="utf-8", errors="replace").read()
    except OSError:
        continue
    # An entry runs until the next stamped line: an utterance may hold line breaks.
    for entry in re.split(r"\n(?=\d\d:\d\d:\d\d\.\d+ - )", text):
        found = stamp.match(entry.strip("\n"))
        if not found:
            continue
        clock, body = found.groups()
        if speech:
            said = re.match(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?\s*\{.*\}$", body, re.S)
            if not said:
                continue
            body = "SAY: " + " / ".join(said.group(1).split("\n"))
        lines.append((clock, body))
for clock, body in sorted(lines, key=lambda line: line[0]):
    print(clock, body)
MERGE
    echo "  $(grep -c ' SAY: ' "$out_dir/$edition.txt") utterances in $(($(date +%s) - started)) s:" \
        "$out_dir/$edition.txt"
done
exit $status
