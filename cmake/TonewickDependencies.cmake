# Every Debian package the build uses, found once for the whole tree. The pkg-config
# targets are global, so that any folder may link them.
# Network: the logger link's UDP socket.
set(tonewick_qt_components Core Gui Widgets Concurrent Sql Charts Network)
if(BUILD_TESTING)
    list(APPEND tonewick_qt_components Test)
endif()
find_package(Qt6 REQUIRED COMPONENTS ${tonewick_qt_components})
# lupdate and lrelease: the catalogues of the program's texts.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
# The progress record's damage check reads the file on a connection of its own that can be
# stopped at once.
find_package(SQLite3 REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(RTMIDI REQUIRED IMPORTED_TARGET GLOBAL rtmidi)
pkg_check_modules(JACK REQUIRED IMPORTED_TARGET GLOBAL jack)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET GLOBAL fluidsynth)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET GLOBAL sndfile)
# Sound clips of any rate (speech) brought to the export's rate.
pkg_check_modules(SAMPLERATE REQUIRED IMPORTED_TARGET GLOBAL samplerate)
# The built-in synthesizer's own stream to a PulseAudio server, where there is one.
pkg_check_modules(PULSE_SIMPLE IMPORTED_TARGET GLOBAL libpulse-simple)
# Spoken answers: the speech synthesizer, and the converter that brings its samples to the
# rate of the Morse they join.
pkg_check_modules(ESPEAK_NG REQUIRED IMPORTED_TARGET GLOBAL espeak-ng)
pkg_check_modules(SAMPLERATE REQUIRED IMPORTED_TARGET GLOBAL samplerate)

if(BUILD_TESTING)
    find_package(GTest REQUIRED)
endif()
if(TONEWICK_BENCHMARKS)
    find_package(benchmark REQUIRED)
    # The sidetone benchmark presses keys into a window through XTest; the tick benchmark
    # times a Morse library's own tone queue beside ours.
    pkg_check_modules(XTEST IMPORTED_TARGET GLOBAL x11 xtst)
    pkg_check_modules(LIBCW IMPORTED_TARGET GLOBAL libcw)
endif()
