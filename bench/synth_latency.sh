#!/usr/bin/env bash
# Measures the built-in synthesizer through a real audio server: starts a private JACK
# server with the dummy driver (48 kHz; 256-frame periods unless TONEWICK_JACK_PERIOD says
# otherwise), runs build/bench/synth_latency against it and stops the server again.
# Arguments go to synth_latency: --text "...", --ticks 10,48, --timing placed|buffer,
# --heard-clock envelope|wake|dll (recorded frames timed from the earliest wake-ups of the
# capture's cycles, from each wake-up, or from the server's filtered cycle times).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TONEWICK_BUILD_DIR:-$root/build}
period=${TONEWICK_JACK_PERIOD:-256}
cmake --build "$build" --target synth_latency >/dev/null

export JACK_DEFAULT_SERVER=tonewick-bench-$$
jackd -n "$JACK_DEFAULT_SERVER" -P 70 -d dummy -r 48000 -p "$period" >/dev/null 2>&1 &
jackd_pid=$!
trap 'kill "$jackd_pid" 2>/dev/null; wait "$jackd_pid" 2>/dev/null || true' EXIT
jack_wait --server "$JACK_DEFAULT_SERVER" --wait --timeout 10 >/dev/null 2>&1

"$build/bench/synth_latency" "$@"
