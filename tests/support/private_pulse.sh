# Sourced by the PulseAudio benchmarks, the shell form of tests/support/pulse_server.h: a private PulseAudio server with one null sink
# ("tonewick") that this shell's clients reach through PULSE_SERVER, and parec recording
# the sink's monitor into $pulse_dir/recording.f32 (mono float, 48 kHz). The server logs at
# debug level into $pulse_dir/server.log, where it counts the streams it found empty.
#   pulse_start     starts both and waits until the recording runs
#   pulse_stop      stops both
#   pulse_cleanup   stops both and removes the folder (for an EXIT trap)

# The audio server and its recorder are for measurements only, not for the build.
if ! command -v pulseaudio >/dev/null || ! command -v parec >/dev/null; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends pulseaudio pulseaudio-utils
fi

pulse_dir=$(mktemp -d)
chmod 777 "$pulse_dir" # the system-wide server runs as its own user
pulse_mode=()
if [ "$(id -u)" -eq 0 ]; then
    # No pid file: a system-wide server keeps it in the system's folder, where a second
    # private server (another run on the machine) would find it and refuse to start.
    pulse_mode=(--system --disallow-exit --use-pid-file=no)
fi
pulse_server_pid=""
pulse_recorder_pid=""

pulse_start() {
    rm -f "$pulse_dir/native" "$pulse_dir/server.log" "$pulse_dir/recording.f32"
    # A user's server gets runtime and state folders of its own, so that a desktop's
    # server of the same user is neither in the way nor touched (its socket, its pid file,
    # its cookie stay where they are); a system-wide one keeps the system's.
    local folders=()
    if [ "$(id -u)" -ne 0 ]; then
        folders=(PULSE_RUNTIME_PATH="$pulse_dir" PULSE_STATE_PATH="$pulse_dir")
    fi
    env "${folders[@]}" pulseaudio "${pulse_mode[@]}" -n --daemonize=no --exit-idle-time=-1 --log-level=debug \
        --log-target=file:"$pulse_dir/server.log" \
        -L "module-null-sink sink_name=tonewick rate=48000" \
        -L "module-native-protocol-unix auth-anonymous=1 socket=$pulse_dir/native" \
        >/dev/null 2>&1 &
    pulse_server_pid=$!
    export PULSE_SERVER=unix:$pulse_dir/native
    for _ in $(seq 50); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    # A desktop's server runs its sound threads at real-time priority 5, granted by
    # RealtimeKit; a server of our own cannot ask for it, so it is given it where allowed.
    for task in /proc/"$pulse_server_pid"/task/*; do
        chrt -r -p 5 "${task##*/}" >/dev/null 2>&1 || true
    done
    parec -d tonewick.monitor --format=float32le --channels=1 --rate=48000 --latency-msec=50 \
        >"$pulse_dir/recording.f32" &
    pulse_recorder_pid=$!
    # Once a quarter of a second has arrived, the recording runs steadily.
    for _ in $(seq 100); do
        [ "$(stat -c %s "$pulse_dir/recording.f32" 2>/dev/null || echo 0)" -gt 48000 ] && break
        sleep 0.05
    done
}

pulse_stop() {
    [ -n "$pulse_recorder_pid" ] && kill "$pulse_recorder_pid" 2>/dev/null
    [ -n "$pulse_server_pid" ] && kill "$pulse_server_pid" 2>/dev/null
    wait "$pulse_recorder_pid" "$pulse_server_pid" 2>/dev/null || true
    pulse_recorder_pid=""
    pulse_server_pid=""
}

pulse_cleanup() {
    pulse_stop
    rm -rf "$pulse_dir"
}
