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
source "$root/bench/program_window.sh"
cleanup() {
    stop_program
    stop_display
    pulse_cleanup
}
trap cleanup EXIT
pulse_start
start_display
start_program "$program" xcb
open_sending_window
[ -n "${TONEWICK_SHOT:-}" ] && import -window root "$TONEWICK_SHOT"
"$build/bench/sidetone_bench" "$@"
echo "server underruns of Tonewick's stream: $(grep -c "underrun of 'Morse tones'" "$pulse_dir/server.log" || true)"
[ -n "${TONEWICK_SERVER_LOG:-}" ] && cp "$pulse_dir/server.log" "$TONEWICK_SERVER_LOG"
