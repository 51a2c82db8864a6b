#!/usr/bin/env bash
# The Sending window's sidetone through PulseAudio beside the quickest client on the same
# server: a private PulseAudio server with a null sink (tests/support/private_pulse.sh), a
# display of its own (Xvfb), Tonewick with fresh settings (so the built-in synthesizer is its
# output) and its Sending window open with a try started; then build/bench/sidetone_bench
# presses the straight key through XTest with a minimal client's click at each press, both
# recorded from the sink's monitor. Arguments go to sidetone_bench (--keys N, --rounds R,
# --minutes M for a dropout run); TONEWICK_PROGRAM runs another build of the program.
set -euo pipefail
[ -n "${TONEWICK_TRACE:-}" ] && set -x
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TONEWICK_BUILD_DIR:-$root/build}
cmake --build "$build" --target tonewick sidetone_bench >/dev/null
program=${TONEWICK_PROGRAM:-$build/app/tonewick}

source "$root/tests/support/private_pulse.sh"
home=$(mktemp -d)
display=:$((60 + RANDOM % 200))
display_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null
    pulse_cleanup
    rm -rf "$home"
}
trap cleanup EXIT
pulse_start
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
display_pid=$!
export DISPLAY=$display
sleep 1
HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" QT_QPA_PLATFORM=xcb \
    "$program" >/dev/null 2>&1 &
program_pid=$!
main=$(xdotool search --sync --onlyvisible --name '^Tonewick$' | head -1)
xdotool windowfocus --sync "$main"
# "Trainning" > "Sending", then Start (focused, so Enter starts the try).
xdotool key --clearmodifiers alt+t
sleep 0.3
xdotool key s
sending=$(xdotool search --sync --onlyvisible --name 'Sending' | head -1)
xdotool windowfocus --sync "$sending"
sleep 0.5
xdotool key Return
sleep 1
[ -n "${TONEWICK_SHOT:-}" ] && import -window root "$TONEWICK_SHOT"
"$build/bench/sidetone_bench" "$@"
echo "server underruns of Tonewick's stream: $(grep -c "underrun of 'Morse tones'" "$pulse_dir/server.log" || true)"
[ -n "${TONEWICK_SERVER_LOG:-}" ] && cp "$pulse_dir/server.log" "$TONEWICK_SERVER_LOG"
