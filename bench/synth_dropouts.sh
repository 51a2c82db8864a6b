#!/usr/bin/env bash
# Counts dropouts of the built-in synthesizer through PulseAudio: starts a private server
# with a null sink, records its monitor with parec and plays random groups for some minutes
# (build/bench/synth_dropouts), once at rest and once with every core kept busy. Prints the
# tones split in two and the underruns the server logged for the synthesizer's stream.
# Options: --minutes N (default 10) and --tick MS (default 24), --period FRAMES.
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

# Underruns of the synthesizer's stream (not of the recorder's).
underruns() {
    grep -c "underrun of 'FluidSynth" "$dir/server.log" || true
}

measure() {
    local label=$1
    shift
    start_audio
    "$build/bench/synth_dropouts" --pulse-recording "$dir/recording.f32" --label "$label" "$@"
    stop_audio
    echo "$label: server underruns of the synthesizer's stream: $(underruns)"
}

measure "at rest" "$@"
for _ in $(seq "$(nproc)"); do
    (while :; do :; done) &
    busy_pids+=($!)
done
measure "cores busy" "$@"
stop_busy
