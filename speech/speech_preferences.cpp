#include "speech/speech_preferences.h"

namespace tonewick::speech {

SpeechSettings speechSettingsOf(const settings::SpeechPreferences& preferences) {
    return {preferences.voice.toStdString(), preferences.rateWpm, preferences.volume};
}

SpokenStyle spokenStyleOf(const settings::SpeechPreferences& preferences) {
    return {preferences.spellAsLetters ? Spelling::Letters : Spelling::Phonetic,
            preferences.sayMeanings};
}

} // namespace tonewick::speech
