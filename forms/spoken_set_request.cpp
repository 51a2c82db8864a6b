#include "forms/spoken_set_request.h"

#include "course/word_list.h"
#include "forms/data_folders.h"
#include "speech/speech_preferences.h"

namespace tonewick::forms {

exporter::SpokenSetRequest spokenSetRequest(const settings::SpeechPreferences& speech) {
    exporter::SpokenSetRequest request;
    request.items.dataFolders = programDataFolders();
    request.items.wordFolder = std::string(course::kScowlFolder);
    request.items.style = speech::spokenStyleOf(speech);
    request.voice = speech::speechSettingsOf(speech);
    return request;
}

} // namespace tonewick::forms
