#!/usr/bin/env bash
# Installs what building and running need, builds Tonewick as released in build-release/ (the
# folder `cmake --install build-release` takes it from) and starts it. Arguments go to the
# program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"

dir="$root/build-release"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DTONEWICK_BENCHMARKS=OFF -DTONEWICK_FUZZ=OFF
cmake --build "$dir" --target tonewick -j "$(nproc)"
exec "$dir/app/tonewick" "$@"
