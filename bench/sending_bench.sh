#!/usr/bin/env bash
# Key-to-Note-On latency through JACK: for each period a private JACK server (dummy driver,
# 48 kHz) runs build/bench/sending_bench --jack, a key adapter's Note On sent into
# Tonewick:midi_in and the keyed tone's Note On recorded at the output port, and stops again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TONEWICK_BUILD_DIR:-$root/build}
periods=${TONEWICK_JACK_PERIODS:-"64 256"}
cmake --build "$build" --target sending_bench >/dev/null

source "$root/tests/support/private_jack.sh"
trap jack_stop EXIT

for period in $periods; do
    jack_start "$period"
    "$build/bench/sending_bench" --jack 2>&1 | grep -v '^$' || true
    jack_stop
done
