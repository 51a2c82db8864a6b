#!/usr/bin/env bash
# Twenty stations at once through the built-in synthesizer into a private PulseAudio null
# sink (tests/support/private_pulse.sh), recorded from its monitor with parec: each
# station's text read back from the recording at its pitch, as a listener would pick it out.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TONEWICK_BUILD_DIR:-$root/build}
cmake --build "$build" --target station_chorus >/dev/null

source "$root/tests/support/private_pulse.sh"
trap pulse_cleanup EXIT
pulse_start
"$build/bench/station_chorus" --pulse-recording "$pulse_dir/recording.f32"
