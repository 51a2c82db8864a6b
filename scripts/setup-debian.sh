#!/usr/bin/env bash
# Installs the Debian packages Tonewick needs to build, run and test. Idempotent: when
# everything is there it only checks, which takes a moment.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config ccache
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite
    libsqlite3-dev
    librtmidi-dev libfluidsynth-dev fluid-soundfont-gm libsndfile1-dev
    jackd2 libjack-jackd2-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-dev
    fonts-dejavu-core fonts-comic-neue xvfb xauth
    libpulse-dev pulseaudio pulseaudio-utils desktop-file-utils sqlite3
    dpkg-dev lintian appstream librsvg2-bin man-db   # packaging checks
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
