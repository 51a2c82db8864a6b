#!/usr/bin/env bash
# Installs what is missing, builds Tonewick twice (warnings as errors; then with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test in both builds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

build_and_test() {
    local dir=$1
    shift
    cmake -S "$root" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

build_and_test "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTONEWICK_SANITIZE=ON \
    -DTONEWICK_BENCHMARKS=OFF -DTONEWICK_WERROR=ON
build_and_test "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTONEWICK_WERROR=ON
