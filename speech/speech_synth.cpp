#include "speech/speech_synth.h"

#include <espeak-ng/espeak_ng.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

namespace tonewick::speech {

namespace {

std::mutex& speechMutex() {
    static std::mutex mutex;
    return mutex;
}

// Where the callback puts the samples of the utterance under way; only touched under the lock.
std::vector<float>* collecting = nullptr;

int collect(short* wave, int count, espeak_EVENT* /*events*/) {
    if (wave != nullptr && collecting != nullptr) {
        constexpr float kFullScale = 32768.0F;
        for (int i = 0; i < count; ++i) {
            collecting->push_back(static_cast<float>(wave[i]) / kFullScale);
        }
    }
    return 0; // go on
}

std::string statusText(espeak_ng_STATUS status) {
    std::array<char, 512> text{};
    espeak_ng_GetStatusCodeMessage(status, text.data(), text.size());
    return text.data();
}

struct Engine {
    bool started = false;
    std::string problem;
    int sampleRate = 0;
    std::optional<SpeechSettings> inUse;
};

// Started once, on first use, and kept for the life of the process: espeak-ng hangs when
// started again after being ended.
Engine& engine() {
    static Engine started = [] {
        Engine made;
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        espeak_ng_STATUS status = espeak_ng_Initialize(&context);
        if (status != ENS_OK) {
            made.problem = statusText(status);
            espeak_ng_ClearErrorContext(&context);
            return made;
        }
        status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
        if (status != ENS_OK) {
            made.problem = statusText(status);
            return made;
        }
        espeak_SetSynthCallback(&collect);
        made.sampleRate = espeak_ng_GetSampleRate();
        made.started = true;
        return made;
    }();
    return started;
}

std::optional<SpeechResult> use(Engine& engine, const SpeechSettings& settings) {
    if (engine.inUse == settings) {
        return std::nullopt;
    }
    engine.inUse.reset();
    if (espeak_ng_SetVoiceByName(settings.voice.c_str()) != ENS_OK) {
        return SpeechResult{{}, SpeechProblem::NoVoice, settings.voice};
    }
    const int rate = std::clamp(settings.rateWpm, espeakRATE_MINIMUM, espeakRATE_MAXIMUM);
    const int volume = std::clamp(settings.volume, 0, 200);
    if (espeak_ng_SetParameter(espeakRATE, rate, 0) != ENS_OK ||
        espeak_ng_SetParameter(espeakVOLUME, volume, 0) != ENS_OK) {
        return SpeechResult{{}, SpeechProblem::Failed, "the rate or volume was refused"};
    }
    engine.inUse = settings;
    return std::nullopt;
}

std::string firstLanguage(const char* languages) {
    // A list of (priority byte, zero-terminated name), ended by a zero priority.
    return languages != nullptr && languages[0] != 0 ? std::string(languages + 1) : std::string();
}

} // namespace

std::vector<VoiceInfo> SpeechSynth::voices() {
    std::lock_guard lock(speechMutex());
    std::vector<VoiceInfo> found;
    if (!engine().started) {
        return found;
    }
    const espeak_VOICE** listed = espeak_ListVoices(nullptr);
    for (int i = 0; listed != nullptr && listed[i] != nullptr; ++i) {
        found.push_back({listed[i]->name != nullptr ? listed[i]->name : "",
                         listed[i]->identifier != nullptr ? listed[i]->identifier : "",
                         firstLanguage(listed[i]->languages)});
    }
    std::sort(found.begin(), found.end(), [](const VoiceInfo& a, const VoiceInfo& b) {
        return a.language != b.language ? a.language < b.language : a.name < b.name;
    });
    return found;
}

std::string SpeechSynth::unavailableReason() {
    std::lock_guard lock(speechMutex());
    return engine().problem;
}

bool SpeechSynth::hasVoice(std::string_view voice) {
    std::lock_guard lock(speechMutex());
    Engine& speech = engine();
    if (!speech.started) {
        return false;
    }
    // The voice is found as speaking finds it; the next speak() selects its own again.
    speech.inUse.reset();
    return espeak_ng_SetVoiceByName(std::string(voice).c_str()) == ENS_OK;
}

SpeechResult SpeechSynth::speak(std::string_view text, const SpeechSettings& settings) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return {{}, SpeechProblem::NothingToSay, {}};
    }
    std::lock_guard lock(speechMutex());
    Engine& speech = engine();
    if (!speech.started) {
        return {{}, SpeechProblem::Unavailable, speech.problem};
    }
    if (auto refused = use(speech, settings)) {
        return *refused;
    }
    SpeechResult result;
    result.clip.sampleRate = speech.sampleRate;
    const std::string terminated(text);
    collecting = &result.clip.samples;
    const espeak_ng_STATUS status =
        espeak_ng_Synthesize(terminated.c_str(), terminated.size() + 1, 0, POS_CHARACTER, 0,
                             espeakCHARS_UTF8, nullptr, nullptr);
    collecting = nullptr;
    if (status != ENS_OK) {
        return {{}, SpeechProblem::Failed, statusText(status)};
    }
    return result;
}

} // namespace tonewick::speech
