#pragma once

/// @brief The bounds and first-start values of what the user chooses. The settings file's
/// reader, the speed slider, the Settings dialog and the command line all take them from
/// here, so that a value one of them accepts is never refused by another.
namespace tonewick::settings {

template <typename T> struct Limits {
    T low;
    T high;
    T initial; ///< the value of a first start, with no settings file
    constexpr bool contains(T value) const { return value >= low && value <= high; }
};

namespace limits {

/// The speed slider's tick length in milliseconds; a dit is two ticks.
inline constexpr Limits<int> tickMs{5, 50, 48};

/// The effective speed that means no Farnsworth spacing; it is the first-start value.
inline constexpr double kEffectiveWpmOff = 0.0;
/// Effective speeds below 3 WPM would make scripts of dozens of ticks per character.
inline constexpr Limits<double> effectiveWpm{3.0, 60.0, kEffectiveWpmOff};
/// An effective speed in its range, or off.
constexpr bool isEffectiveWpm(double value) {
    return value == kEffectiveWpmOff || effectiveWpm.contains(value);
}

/// The tone's MIDI note number (60 is middle C).
inline constexpr Limits<int> note{36, 96, 60};
/// The Note On velocity.
inline constexpr Limits<int> velocity{1, 127, 64};
/// The General MIDI program, counted from 0 as MIDI sends it (80 is Lead 1, square); the
/// user counts from 1.
inline constexpr Limits<int> program{0, 127, 80};
/// The sound bank; Bank Select is sent only for a bank other than 0.
inline constexpr Limits<int> bank{0, 127, 0};
/// The built-in synthesizer's level against its own default, in dB.
inline constexpr Limits<int> synthLevelDb{-40, 6, 0};

/// The click-free tone's pitch in Hz, in steps of kToneHzStep.
inline constexpr Limits<int> toneHz{300, 1200, 600};
inline constexpr int kToneHzStep = 10;
/// The click-free tone's rise and fall time, 10 % to 90 %, in milliseconds.
inline constexpr Limits<int> riseMs{1, 10, 5};
/// The band's signal-to-noise ratio in dB: the tone's power against the noise's in 500 Hz.
inline constexpr Limits<int> snrDb{-10, 30, 10};
/// The receiver filter's bandwidths in Hz; the first start takes the middle one.
inline constexpr int kReceiverFilters[] = {250, 500, 2400};
inline constexpr int kInitialReceiverFilter = 500;
constexpr bool isReceiverFilter(int hz) {
    for (const int filter : kReceiverFilters) {
        if (filter == hz) {
            return true;
        }
    }
    return false;
}

/// The Load File window's filter, by its place in the list.
inline constexpr Limits<int> loadFileFilter{0, 1, 0};
/// The Random window's class: Letters, Numbers, Simbols, All.
inline constexpr Limits<int> randomClass{0, 3, 0};
/// A group's length in characters: the Random window's box, the lessons' choices and the
/// groups every drill draws.
inline constexpr Limits<int> groupLength{1, 7, 5};
/// The Random window's group length.
inline constexpr Limits<int> randomLength = groupLength;
/// The lessons' run lengths in minutes; the first is chosen at first.
inline constexpr int kLessonMinutes[] = {1, 2, 3, 5};

/// The Recognition window's answer window in milliseconds, from the end of a character.
inline constexpr Limits<int> answerWindowMs{500, 3000, 1000};

/// The keyer's speed in words per minute for sending practice; until the learner sets it,
/// it follows the main window's character speed.
inline constexpr Limits<int> keyerWpm{5, 60, 20};

/// The voice that speaks answers at the first start: espeak-ng's English.
inline constexpr char kSpeechVoice[] = "en";
/// The speech rate in words per minute as espeak-ng counts them: the range it takes.
inline constexpr Limits<int> speechRateWpm{80, 450, 175};
/// The speech volume in per cent of espeak-ng's normal level; 200 is as loud as it goes.
inline constexpr Limits<int> speechVolume{10, 200, 100};

/// A spoken set: the pauses around the voice and between items, in milliseconds.
inline constexpr Limits<int> spokenPauseMs{200, 10000, 1000};
inline constexpr Limits<int> spokenGapMs{200, 10000, 1000};
/// How often each item's Morse sounds (the first before the voice, the others after it),
/// and how often the voice says it.
inline constexpr Limits<int> spokenMorseRepeats{1, 5, 2};
inline constexpr Limits<int> spokenVoiceRepeats{1, 3, 1};
/// How many words or callsigns a set takes at the most.
inline constexpr Limits<int> spokenSetCount{1, 1000, 50};
/// The pitches a set drawn at random pitch keeps to, in Hz.
inline constexpr Limits<int> spokenRandomPitchHz{500, 900, 700};

/// The pile-up's: the learner's speed (the keyer keys every message at it, so its range is
/// the keyer's), how many callers a CQ brings (each CQ or TU brings Poisson(activity / 2)),
/// the run's length in minutes, and the receiver's RIT in Hz with the step Up and Down take.
inline constexpr Limits<int> pileUpWpm{keyerWpm.low, keyerWpm.high, 25};
inline constexpr Limits<int> pileUpActivity{1, 9, 4};
inline constexpr Limits<int> pileUpMinutes{1, 60, 10};
inline constexpr Limits<int> pileUpRitHz{-500, 500, 0};
inline constexpr int kPileUpRitStepHz = 50;
/// PgUp and PgDn change the pile-up's speed this much.
inline constexpr int kPileUpWpmStep = 2;
/// The UDP port a contest logger keys through (the network keyer protocol's own by default).
inline constexpr Limits<int> loggerPort{1024, 65535, 6789};

} // namespace limits
} // namespace tonewick::settings
