#!/usr/bin/env bash
# Installs what is missing, builds Tonewick (reusing an existing build/ when there is one,
# else a Release build in build-release/) and starts it. Arguments go to the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"

if [ -f "$root/build/CMakeCache.txt" ]; then
    dir="$root/build"
else
    dir="$root/build-release"
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DTONEWICK_BENCHMARKS=OFF
fi
cmake --build "$dir" --target tonewick -j "$(nproc)"
exec "$dir/app/tonewick" "$@"
