#!/usr/bin/env bash
# Measures the built-in synthesizer through PulseAudio: starts a private PulseAudio server
# with a null sink, records the sink's monitor with parec, runs build/bench/synth_latency
# with FluidSynth's PulseAudio driver and stops everything again. parec's recording has no
# known start, so this gives the jitter, not the latency. Arguments go to synth_latency:
# --text "...", --ticks 10,48, --timing placed|buffer, --period FRAMES.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TONEWICK_BUILD_DIR:-$root/build}
cmake --build "$build" --target synth_latency >/dev/null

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
pulseaudio "${mode[@]}" -n --daemonize=no --exit-idle-time=-1 \
    -L "module-null-sink sink_name=tonewick rate=48000" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$dir/native" >/dev/null 2>&1 &
server_pid=$!
recorder_pid=""
cleanup() {
    [ -n "$recorder_pid" ] && kill "$recorder_pid" 2>/dev/null
    kill "$server_pid" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$dir"
}
trap cleanup EXIT
export PULSE_SERVER=unix:$dir/native
for _ in $(seq 50); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done

parec -d tonewick.monitor --format=float32le --channels=1 --rate=48000 --latency-msec=50 \
    >"$dir/recording.f32" &
recorder_pid=$!
# Once a quarter of a second has arrived, the recording runs steadily.
for _ in $(seq 100); do
    [ "$(stat -c %s "$dir/recording.f32")" -gt 48000 ] && break
    sleep 0.05
done
"$build/bench/synth_latency" --pulse-recording "$dir/recording.f32" "$@"
