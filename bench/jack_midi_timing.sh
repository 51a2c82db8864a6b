#!/usr/bin/env bash
# Measures how far from its send time each MIDI message reaches a JACK port, through the
# program's own JACK output and through RtMidi, at 64, 256 and 1,024-frame periods: for each
# period a private JACK server (dummy driver, 48 kHz) runs build/bench/jack_midi_timing and
# stops again. Arguments go to jack_midi_timing: --text "...", --tick 10.
# Columns: period, output, messages sent, events recorded, events left out near cycles the
# server lost, then |error| in frames against a constant latency (median, p99, max), that
# latency in frames, and the intervals between successive events against those between their
# sends: the share kept to a frame and the worst error in frames.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TONEWICK_BUILD_DIR:-$root/build}
periods=${TONEWICK_JACK_PERIODS:-"64 256 1024"}
cmake --build "$build" --target jack_midi_timing >/dev/null

source "$root/tests/support/private_jack.sh"
trap jack_stop EXIT

echo "period  output         sent    got   left   median      p99      max  latency             intervals worst"
for period in $periods; do
    jack_start "$period"
    "$build/bench/jack_midi_timing" "$@" 2>&1 | grep -v '^$' || true
    jack_stop
done
