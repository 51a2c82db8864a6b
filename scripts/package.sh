#!/usr/bin/env bash
# Builds Tonewick as released, with Debian's hardening flags, and makes its Debian package with
# CPack. Everything but the package file's path goes to standard error, so the last line of
# standard output is that path. An argument names the build folder (default build-package/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-"$root/build-package"}
"$root/scripts/setup-debian.sh" >&2

# The flags every Debian package is built with: fortified functions, stack protector,
# read-only relocations bound at start.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# Read in the source folder, so that file paths kept in the program are relative to it.
build_flags() { (cd "$root" && dpkg-buildflags --get "$1"); }
cxx_flags="$(build_flags CPPFLAGS) $(build_flags CXXFLAGS)"
link_flags=$(build_flags LDFLAGS)

cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DTONEWICK_BENCHMARKS=OFF -DTONEWICK_FUZZ=OFF -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$cxx_flags" -DCMAKE_EXE_LINKER_FLAGS="$link_flags" >&2
cmake --build "$dir" -j "$(nproc)" >&2

log="$dir/cpack.log"
if ! cpack --config "$dir/CPackConfig.cmake" -B "$dir/package" >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
fi
cat "$log" >&2
# CPack: - package: /path/tonewick_VERSION_ARCH.deb generated.
package=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' "$log")
if [ -z "$package" ] || [ ! -f "$package" ]; then
    echo "CPack made no .deb (see $log)" >&2
    exit 1
fi
echo "$package"
