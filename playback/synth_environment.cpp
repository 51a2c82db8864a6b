#include "playback/synth_environment.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace tonewick::playback {
namespace {

std::string defaultSoundfontSetting(fluid_settings_t* settings) {
    char* value = nullptr;
    if (fluid_settings_dupstr(settings, "synth.default-soundfont", &value) != FLUID_OK ||
        value == nullptr) {
        return {};
    }
    std::string path = value;
    fluid_free(value);
    return path;
}

#ifdef __linux__
void collectOption(void* data, const char* /*name*/, const char* option) {
    static_cast<std::vector<std::string>*>(data)->emplace_back(option);
}

std::vector<std::string> builtAudioDrivers(fluid_settings_t* settings) {
    std::vector<std::string> drivers;
    fluid_settings_foreach_option(settings, "audio.driver", &drivers, collectOption);
    return drivers;
}
#endif

} // namespace

std::vector<std::string> soundfontCandidates(fluid_settings_t* settings) {
    std::vector<std::string> paths;
    if (std::string setting = defaultSoundfontSetting(settings); !setting.empty()) {
        paths.push_back(std::move(setting));
    }
#ifdef __linux__
    for (const char* path :
         {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
          "/usr/share/sounds/sf3/default-GM.sf3", "/usr/share/soundfonts/default.sf2",
          "/usr/share/soundfonts/FluidR3_GM.sf2"}) {
        paths.emplace_back(path);
    }
#endif
    return paths;
}

std::string firstExistingFile(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error) && std::ifstream(path).good()) {
            return path;
        }
    }
    return {};
}

std::vector<std::string> platformAudioDrivers(fluid_settings_t* settings) {
#ifdef __linux__
    const std::vector<std::string> built = builtAudioDrivers(settings);
    std::vector<std::string> drivers;
    for (const char* driver : {"pipewire", "pulseaudio", "alsa", "jack"}) {
        if (std::find(built.begin(), built.end(), driver) != built.end()) {
            drivers.emplace_back(driver);
        }
    }
    return drivers;
#else
    (void)settings;
    return {std::string()};
#endif
}

bool audioDriverMayWork(const std::string& driver, const std::function<bool()>& jackServerRunning) {
    if (driver == "jack") {
        return jackServerRunning && jackServerRunning();
    }
    return true;
}

std::vector<std::string> driverNames(const std::vector<std::string>& drivers) {
    std::vector<std::string> names;
    for (const std::string& driver : drivers) {
        names.push_back(driver.empty() ? "default" : driver);
    }
    return names;
}

} // namespace tonewick::playback
