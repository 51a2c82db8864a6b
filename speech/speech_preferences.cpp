#include "speech/speech_preferences.h"

#include <QCoreApplication>

namespace tonewick::speech {

SpeechSettings speechSettingsOf(const settings::SpeechPreferences& preferences) {
    return {preferences.voice.toStdString(), preferences.rateWpm, preferences.volume};
}

SpokenStyle spokenStyleOf(const settings::SpeechPreferences& preferences) {
    return {preferences.spellAsLetters ? Spelling::Letters : Spelling::Phonetic,
            preferences.sayMeanings};
}

QString speechProblemText(const SpeechResult& said, std::string_view text) {
    const auto translate = [](const char* words) {
        return QCoreApplication::translate("Speech", words);
    };
    const QString detail = QString::fromStdString(said.detail);
    const QString spoken = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    switch (said.problem) {
    case SpeechProblem::Unavailable:
        return translate("Speech cannot start: %1 (the voices come with the package "
                         "espeak-ng-data)")
            .arg(detail);
    case SpeechProblem::NoVoice:
        return translate("The voice \"%1\" is not installed: choose another under Config, "
                         "Settings, Speech, or one that tonewick --list-voices lists")
            .arg(detail);
    case SpeechProblem::Failed:
        return translate("The voice could not say \"%1\": %2").arg(spoken, detail);
    default:
        return translate("Nothing could be said for \"%1\"").arg(spoken);
    }
}

} // namespace tonewick::speech
