#!/usr/bin/env bash
# Installs the Debian packages Tonewick needs: by default what building and running it take;
# with --test also what its tests, benchmarks and fuzz target take. Idempotent: when
# everything is there it only checks, which takes a moment.
set -euo pipefail

usage() {
    echo "usage: $0 [--test]" >&2
    exit 2
}

# Building and running the program.
build_and_run_packages=(
    build-essential cmake ninja-build pkg-config ccache
    # Qt: widgets (its CMake files want the OpenGL headers), the Progress window's charts
    # (whose CMake files want OpenGL widgets) and the SQLite driver the record is read through
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite
    # the record's damage check talks to SQLite itself
    libsqlite3-dev
    # MIDI ports, our own JACK client, the built-in synthesizer and its General MIDI
    # soundfont, audio export, the synthesizer's own PulseAudio stream
    librtmidi-dev libjack-jackd2-dev libfluidsynth-dev fluid-soundfont-gm libsndfile1-dev
    libpulse-dev
    # sound clips of any rate in an export brought to its rate
    libsamplerate0-dev
    # spoken answers: the speech synthesizer and its voices
    libespeak-ng-dev espeak-ng-data
    # the free look-alikes of the windows' designed fonts
    fonts-dejavu-core fonts-comic-neue
    # the icon's PNG sizes, rendered from its drawing at build time
    librsvg2-bin
    # the common English words of the sprint
    scowl
    # the catalogues of the program's texts (lupdate, lrelease, their CMake functions), and Qt's
    # own in every language (its standard buttons and file dialogs)
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
)

# Testing: the test frameworks, the servers the tests start privately, the fuzzer's compiler.
test_packages=(
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-dev
    jackd2 pulseaudio pulseaudio-utils
    desktop-file-utils
    # to look into a progress record a test left behind
    sqlite3
    # the package's checks: its validators and its manual page
    lintian appstream man-db
    # a contest logger driven in a terminal to key through the logger link
    tlf tmux
    # the sidetone benchmark: a display of its own, keys pressed into it; the tick
    # benchmark's other Morse library
    xvfb xdotool libxtst-dev libcw-dev
)

packages=("${build_and_run_packages[@]}")
case "${1:-}" in
"") ;;
--test) packages+=("${test_packages[@]}") ;;
*) usage ;;
esac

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
