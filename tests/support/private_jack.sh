# Sourced by the JACK benchmarks, the shell form of tests/support/jack_server.h: a private
# JACK server with the dummy driver at 48 kHz, named for this shell alone, which this shell's
# clients reach through JACK_DEFAULT_SERVER.
#   jack_start PERIOD   starts a server with PERIOD-frame periods and waits until it answers
#   jack_stop           stops it (safe to call twice; for an EXIT trap)
# TONEWICK_JACK_REALTIME=0 runs the server as the tests run theirs: without real-time
# priority, its cycles woken as late as a busy machine makes them.

jackd_pid=""

jack_start() {
    local period=$1
    export JACK_DEFAULT_SERVER=tonewick-bench-$$-$period
    local priority=(-P 70)
    [ "${TONEWICK_JACK_REALTIME:-1}" = 0 ] && priority=(--no-realtime)
    jackd -n "$JACK_DEFAULT_SERVER" "${priority[@]}" -d dummy -r 48000 -p "$period" >/dev/null 2>&1 &
    jackd_pid=$!
    jack_wait --server "$JACK_DEFAULT_SERVER" --wait --timeout 10 >/dev/null 2>&1
}

jack_stop() {
    if [ -n "$jackd_pid" ]; then
        kill "$jackd_pid" 2>/dev/null || true
        wait "$jackd_pid" 2>/dev/null || true
        jackd_pid=""
    fi
}
