#!/usr/bin/env bash
# What Tonewick costs while nothing sounds: the program started with fresh settings on a
# private PulseAudio server's null sink (tests/support/private_pulse.sh), so the built-in
# synthesizer is its output, left alone for a few seconds and then watched for
# --seconds S (30): its share of one core (each thread's time on a core from
# /proc/PID/task/*/schedstat, in nanoseconds) and
# its wake-ups a second (the voluntary and involuntary context switches of all its
# threads from /proc/PID/task/*/status). --window sending opens the Sending window first and
# starts a try (through Xvfb and xdotool), the window that keeps the synthesizer's queue
# short; TONEWICK_BUILD_DIR measures another build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TONEWICK_BUILD_DIR:-$root/build}
seconds=30
window=""
while [ $# -gt 0 ]; do
    case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --window) window=$2; shift 2 ;;
    *) echo "usage: $0 [--seconds S] [--window sending]" >&2; exit 2 ;;
    esac
done
cmake --build "$build" --target tonewick >/dev/null

source "$root/tests/support/private_pulse.sh"
source "$root/bench/program_window.sh"
cleanup() {
    stop_program
    stop_display
    pulse_cleanup
}
trap cleanup EXIT
pulse_start

platform=offscreen
if [ -n "$window" ]; then
    start_display
    platform=xcb
fi
start_program "$build/app/tonewick" "$platform"
sleep 4
if [ "$window" = sending ]; then
    open_sending_window
    [ -n "${TONEWICK_SHOT:-}" ] && import -window root "$TONEWICK_SHOT"
fi

on_core_ns() { cat /proc/"$program_pid"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%d", sum }'; }
switches() {
    cat /proc/"$program_pid"/task/*/status 2>/dev/null |
        awk '/^(non)?voluntary_ctxt_switches/ { sum += $2 } END { print sum }'
}
core_before=$(on_core_ns)
switches_before=$(switches)
sleep "$seconds"
core_after=$(on_core_ns)
switches_after=$(switches)
threads=$(ls /proc/"$program_pid"/task | wc -l)
awk -v t=$((core_after - core_before)) -v s="$seconds" \
    -v w=$((switches_after - switches_before)) -v n="$threads" 'BEGIN {
    printf "at rest for %d s: %.2f %% of one core, %.1f wake-ups a second (%d threads)\n",
        s, 100 * t / 1e9 / s, w / s, n }'
