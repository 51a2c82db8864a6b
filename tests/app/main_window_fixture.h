#pragma once

#include "app/Unit1.h"
#include "app/program_windows.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "forms/lessons_window.h"
#include "forms/progress_window.h"
#include "playback/playback_engine.h"
#include "playback/recording_output.h"
#include "progress/progress_service.h"
#include "session/playback_session.h"
#include "settings/settings_store.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The program's windows as start-up makes them, on a player that records what it sends and a
// settings file in a temporary folder.
struct MainWindowFixture {
    using OutputSetUp = std::function<void(tonewick::playback::RecordingOutput&)>;

    explicit MainWindowFixture(const OutputSetUp& setUpOutput = {})
        : log(std::make_shared<tonewick::playback::MessageLog>(4096)),
          engine(
              std::make_unique<tonewick::playback::PlaybackEngine>(makeOutput(log, setUpOutput))),
          session(std::make_unique<tonewick::session::PlaybackSession>(*engine)),
          settings(std::make_shared<QSettings>(settingsFolder.filePath(QStringLiteral("t.conf")),
                                               QSettings::IniFormat)),
          windows(std::make_unique<tonewick::app::ProgramWindows>(*engine, *session, progress,
                                                                  settings)),
          form1(&windows->form1()), form2(&windows->form2()), form3(&windows->form3()),
          form4(&windows->form4()) {}

    static std::unique_ptr<tonewick::playback::MidiOutput>
    makeOutput(std::shared_ptr<tonewick::playback::MessageLog> log, const OutputSetUp& setUp) {
        auto output = std::make_unique<tonewick::playback::RecordingOutput>(std::move(log));
        if (setUp) {
            setUp(*output);
        }
        return output;
    }

    // Windows first, then the engine, as when the program ends.
    void shutDown() {
        windows.reset();
        form1 = nullptr;
        session.reset();
        engine.reset();
    }

    // Makes @p text the session's script, as a loaded file does; Play plays it.
    void setScript(const std::string& text) const {
        session->adoptScript(tonewick::morse::encodeTextToScript(text, session->spacing()));
    }

    std::vector<tonewick::playback::RecordedMessage> sent(std::uint32_t message) const {
        std::vector<tonewick::playback::RecordedMessage> matching;
        for (const auto& recorded : log->messages()) {
            if (recorded.message == message) {
                matching.push_back(recorded);
            }
        }
        return matching;
    }

    std::size_t notesOn() const { return sent(tonewick::playback::midi::kNoteOn).size(); }
    std::size_t notesOff() const { return sent(tonewick::playback::midi::kNoteOff).size(); }

    QTemporaryDir settingsFolder;
    std::shared_ptr<tonewick::playback::MessageLog> log;
    std::unique_ptr<tonewick::playback::PlaybackEngine> engine;
    std::unique_ptr<tonewick::session::PlaybackSession> session;
    tonewick::progress::ProgressService progress;
    tonewick::settings::SettingsStore settings;
    std::unique_ptr<tonewick::app::ProgramWindows> windows;
    TForm1* form1 = nullptr;
    TForm2* form2 = nullptr;
    TForm3* form3 = nullptr;
    TForm4* form4 = nullptr;
};

inline double millisecondsBetween(const tonewick::playback::RecordedMessage& first,
                                  const tonewick::playback::RecordedMessage& second) {
    return std::chrono::duration<double, std::milli>(second.sentAt - first.sentAt).count();
}
