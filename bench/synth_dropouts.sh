#!/usr/bin/env bash
# Counts dropouts of the built-in synthesizer through PulseAudio: starts a private server
# with a null sink, records its monitor with parec and plays random groups for some minutes
# (build/bench/synth_dropouts), once at rest and once with every core kept busy. Prints the
# tones split in two, the underruns the server logged for the synthesizer's stream, the
# stream's latency as the server reports it and how long each core itself was stalled
# (stall_probe).
# Options: --minutes N (default 10) and --tick MS (default 24), --period FRAMES (the block
# rendered at a time), --queue-ms MS (what the server keeps queued); --awake first adds a run
# with every core kept awake at idle priority.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TONEWICK_BUILD_DIR:-$root/build}
cmake --build "$build" --target synth_dropouts stall_probe >/dev/null

source "$root/tests/support/private_pulse.sh"
busy_pids=()
stop_busy() {
    for pid in "${busy_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    busy_pids=()
}
cleanup() {
    stop_busy
    # A run cut short leaves the latency sampler and the stall probe, which end only when told.
    kill $(jobs -p) 2>/dev/null || true
    pulse_cleanup
}
trap cleanup EXIT

# Underruns of the streams played into the sink: the synthesizer's is the only one.
underruns() {
    grep -c "underrun of '" "$pulse_dir/server.log" || true
}

# What the server holds of the synthesizer's stream (its buffer and the sink's), sampled
# every second while it plays; the render period comes on top.
sample_latency() {
    while :; do
        pactl list sink-inputs 2>/dev/null | awk '
            /Buffer Latency:/ { buffer = $3 }
            /Sink Latency:/ { print (buffer + $3) / 1000.0 }'
        sleep 1
    done >"$pulse_dir/latency.txt"
}

latency_summary() {
    sort -n "$pulse_dir/latency.txt" | awk '
        { value[NR] = $1 }
        END {
            if (NR == 0) { print "no samples"; exit }
            printf "median %.1f ms, highest %.1f ms (%d samples)", value[int((NR + 1) / 2)], value[NR], NR
        }'
}

measure() {
    local label=$1
    shift
    pulse_start
    sample_latency &
    local sampler_pid=$!
    # Each core's own stalls over the run, timed from about a second before it starts.
    "$build/bench/stall_probe" >"$pulse_dir/stalls.txt" &
    local probe_pid=$!
    "$build/bench/synth_dropouts" --pulse-recording "$pulse_dir/recording.f32" --label "$label" "$@"
    kill "$sampler_pid" 2>/dev/null || true
    wait "$sampler_pid" 2>/dev/null || true
    kill -TERM "$probe_pid" 2>/dev/null || true
    wait "$probe_pid" || true
    pulse_stop
    echo "$label: server underruns of the synthesizer's stream: $(underruns)"
    echo "$label: stream latency in the server: $(latency_summary)"
    sed "s/^/$label: /" "$pulse_dir/stalls.txt"
}

awake=false
if [ "${1:-}" = "--awake" ]; then
    awake=true
    shift
fi

measure "at rest" "$@"
for _ in $(seq "$(nproc)"); do
    (while :; do :; done) &
    busy_pids+=($!)
done
measure "cores busy" "$@"
stop_busy
# Every core kept awake by a loop at idle priority, which any other thread preempts: on a
# virtual machine whose idle cores are slow to wake, this tells the wake-up apart from the
# player's own work.
if $awake; then
    for _ in $(seq "$(nproc)"); do
        chrt -i 0 bash -c 'while :; do :; done' &
        busy_pids+=($!)
    done
    measure "at rest, cores awake" "$@"
    stop_busy
fi
