#!/usr/bin/env bash
# Key-to-Note-On latency through JACK: for each period a private JACK server (dummy driver,
# 48 kHz) runs build/bench/sending_bench --jack, a key adapter's Note On sent into
# Tonewick:midi_in and the keyed tone's Note On recorded at the output port, and stops again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TONEWICK_BUILD_DIR:-$root/build}
periods=${TONEWICK_JACK_PERIODS:-"64 256"}
cmake --build "$build" --target sending_bench >/dev/null

jackd_pid=
stop_server() {
    if [ -n "$jackd_pid" ]; then
        kill "$jackd_pid" 2>/dev/null || true
        wait "$jackd_pid" 2>/dev/null || true
        jackd_pid=
    fi
}
trap stop_server EXIT

for period in $periods; do
    export JACK_DEFAULT_SERVER=tonewick-sending-$$-$period
    jackd -n "$JACK_DEFAULT_SERVER" -P 70 -d dummy -r 48000 -p "$period" >/dev/null 2>&1 &
    jackd_pid=$!
    jack_wait --server "$JACK_DEFAULT_SERVER" --wait --timeout 10 >/dev/null 2>&1
    "$build/bench/sending_bench" --jack 2>&1 | grep -v '^$' || true
    stop_server
done
