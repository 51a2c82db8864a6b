#!/usr/bin/env bash
# Measures the built-in synthesizer through PulseAudio: starts a private PulseAudio server
# with a null sink (tests/support/private_pulse.sh), records the sink's monitor with parec, runs
# build/bench/synth_latency through the synthesizer's PulseAudio stream and stops everything
# again. parec's recording has no
# known start, so this gives the jitter, not the latency. Arguments go to synth_latency:
# --text "...", --ticks 10,48, --timing placed|buffer, --period FRAMES (the block rendered at
# a time), --queue-ms MS (what the server keeps queued at first).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TONEWICK_BUILD_DIR:-$root/build}
cmake --build "$build" --target synth_latency >/dev/null

source "$root/tests/support/private_pulse.sh"
trap pulse_cleanup EXIT
pulse_start
"$build/bench/synth_latency" --pulse-recording "$pulse_dir/recording.f32" "$@"
