#!/usr/bin/env bash
# Measures the built-in synthesizer through a real audio server: starts a private JACK
# server with the dummy driver (48 kHz; 256-frame periods unless TONEWICK_JACK_PERIOD says
# otherwise), runs build/bench/synth_latency against it and stops the server again.
# Arguments go to synth_latency: --text "...", --ticks 10,48, --timing placed|buffer,
# --heard-clock envelope|wake|dll (recorded frames timed from the earliest wake-ups of the
# capture's cycles, from each wake-up, or from the server's filtered cycle times), --stations
# N (that many stations sounding meanwhile, quiet and far above the tone).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TONEWICK_BUILD_DIR:-$root/build}
period=${TONEWICK_JACK_PERIOD:-256}
cmake --build "$build" --target synth_latency >/dev/null

source "$root/tests/support/private_jack.sh"
trap jack_stop EXIT
jack_start "$period"

"$build/bench/synth_latency" "$@"
