#!/usr/bin/env bash
# Installs what is missing, builds Tonewick with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test, runs the file reader's fuzz target for a bounded time, then builds it
# again as released and runs every test once more. Warnings are errors in every build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh" --test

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

# The file reader's fuzz target needs clang's libFuzzer: a third build of that target only,
# then a bounded run from the committed seeds.
fuzz_dir="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTONEWICK_FUZZ=ON -DBUILD_TESTING=OFF -DTONEWICK_BENCHMARKS=OFF -DTONEWICK_WERROR=ON
cmake --build "$fuzz_dir" -j "$jobs" --target file_script_fuzz
fuzz_log="$fuzz_dir/fuzz.log"
if ! "$fuzz_dir/tests/fuzz/file_script_fuzz" -max_total_time=20 -max_len=4096 \
    -artifact_prefix="$fuzz_dir/" "$fuzz_dir/tests/fuzz/corpus" "$root/tests/fuzz/corpus" \
    >"$fuzz_log" 2>&1; then
    cat "$fuzz_log"
    echo "The fuzz run failed; the input that broke it is in $fuzz_dir/" >&2
    exit 1
fi
tail -n 1 "$fuzz_log"

# Last, so that the run ends with the test summary.
build_and_test "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTONEWICK_WERROR=ON
