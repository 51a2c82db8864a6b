#!/usr/bin/env bash
# Counts dropouts of the built-in synthesizer through PulseAudio: starts a private server
# with a null sink, records its monitor with parec and plays random groups for some minutes
# (build/bench/synth_dropouts), once at rest and once with every core kept busy. Prints the
# tones split in two, the underruns the server logged for the synthesizer's stream and the
# stream's latency as the server reports it.
# Options: --minutes N (default 10) and --tick MS (default 24), --period FRAMES (the block
# rendered at a time), --queue-ms MS (what the server keeps queued); --awake first adds a run
# with every core kept awake at idle priority.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TONEWICK_BUILD_DIR:-$root/build}
cmake --build "$build" --target synth_dropouts >/dev/null

# The audio server and its recorder are for this measurement only, not for the build.
if ! command -v pulseaudio >/dev/null || ! command -v parec >/dev/null; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends pulseaudio pulseaudio-utils
fi

dir=$(mktemp -d)
chmod 777 "$dir" # the system-wide server runs as its own user
mode=()
if [ "$(id -u)" -eq 0 ]; then
    mode=(--system --disallow-exit)
fi
server_pid=""
recorder_pid=""
busy_pids=()
stop_busy() {
    for pid in "${busy_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    busy_pids=()
}
stop_audio() {
    [ -n "$recorder_pid" ] && kill "$recorder_pid" 2>/dev/null
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
    wait "$recorder_pid" "$server_pid" 2>/dev/null || true
    recorder_pid=""
    server_pid=""
}
cleanup() {
    stop_busy
    stop_audio
    rm -rf "$dir"
}
trap cleanup EXIT

start_audio() {
    rm -f "$dir/native" "$dir/server.log" "$dir/recording.f32"
    # Debug logging, for the server's own count of the streams it found empty.
    pulseaudio "${mode[@]}" -n --daemonize=no --exit-idle-time=-1 --log-level=debug \
        --log-target=file:"$dir/server.log" \
        -L "module-null-sink sink_name=tonewick rate=48000" \
        -L "module-native-protocol-unix auth-anonymous=1 socket=$dir/native" >/dev/null 2>&1 &
    server_pid=$!
    export PULSE_SERVER=unix:$dir/native
    for _ in $(seq 50); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    # A desktop's server runs its sound threads at real-time priority 5, granted by
    # RealtimeKit; a server of our own cannot ask for it, so it is given it where allowed.
    for task in /proc/"$server_pid"/task/*; do
        chrt -r -p 5 "${task##*/}" >/dev/null 2>&1 || true
    done
    parec -d tonewick.monitor --format=float32le --channels=1 --rate=48000 --latency-msec=50 \
        >"$dir/recording.f32" &
    recorder_pid=$!
    for _ in $(seq 100); do
        [ "$(stat -c %s "$dir/recording.f32")" -gt 48000 ] && break
        sleep 0.05
    done
}

# Underruns of the streams played into the sink: the synthesizer's is the only one.
underruns() {
    grep -c "underrun of '" "$dir/server.log" || true
}

# What the server holds of the synthesizer's stream (its buffer and the sink's), sampled
# every second while it plays; the render period comes on top.
sample_latency() {
    while :; do
        pactl list sink-inputs 2>/dev/null | awk '
            /Buffer Latency:/ { buffer = $3 }
            /Sink Latency:/ { print (buffer + $3) / 1000.0 }'
        sleep 1
    done >"$dir/latency.txt"
}

latency_summary() {
    sort -n "$dir/latency.txt" | awk '
        { value[NR] = $1 }
        END {
            if (NR == 0) { print "no samples"; exit }
            printf "median %.1f ms, highest %.1f ms (%d samples)", value[int((NR + 1) / 2)], value[NR], NR
        }'
}

measure() {
    local label=$1
    shift
    start_audio
    sample_latency &
    local sampler_pid=$!
    "$build/bench/synth_dropouts" --pulse-recording "$dir/recording.f32" --label "$label" "$@"
    kill "$sampler_pid" 2>/dev/null || true
    wait "$sampler_pid" 2>/dev/null || true
    stop_audio
    echo "$label: server underruns of the synthesizer's stream: $(underruns)"
    [ -n "${TONEWICK_KEEP_SERVER_LOG:-}" ] && cp "$dir/server.log" "$TONEWICK_KEEP_SERVER_LOG.$label.log"
    echo "$label: stream latency in the server: $(latency_summary)"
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
