#!/usr/bin/env bash
# The JACK output's mapping of the steady clock onto a server's frames, replayed from the
# wake-ups of a private server (dummy driver, 48 kHz, 256-frame periods, run as the tests run
# theirs: without real-time priority unless TONEWICK_JACK_REALTIME=1). build/bench/
# jack_cycle_replay records SECONDS of its cycles (default 60), then replays them through the
# output's scheduler with a message on every tick of a drill at 44 WPM: how often the mapping
# moves, and how many intervals keep their length to the frame. Load the machine beside it
# (stress-ng --cpu N) for a busy machine's figures. TONEWICK_TRACE=FILE keeps the recording,
# so that another build replays the same cycles (jack_cycle_replay replay FILE).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TONEWICK_BUILD_DIR:-$root/build}
seconds=${1:-60}
cmake --build "$build" --target jack_cycle_replay >/dev/null

export TONEWICK_JACK_REALTIME=${TONEWICK_JACK_REALTIME:-0}
source "$root/tests/support/private_jack.sh"
trace=${TONEWICK_TRACE:-$(mktemp)}
cleanup() {
    jack_stop
    [ -z "${TONEWICK_TRACE:-}" ] && rm -f "$trace"
}
trap cleanup EXIT
jack_start 256
"$build/bench/jack_cycle_replay" record "$seconds" "$trace"
jack_stop
"$build/bench/jack_cycle_replay" replay "$trace"
