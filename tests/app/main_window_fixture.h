#pragma once

#include "app/Unit1.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "playback/playback_engine.h"
#include "playback/recording_output.h"

#include <QTest>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The program's windows as start-up makes them, on a player that records what it sends.
struct MainWindowFixture {
    using OutputSetUp = std::function<void(tonewick::playback::RecordingOutput&)>;

    explicit MainWindowFixture(const OutputSetUp& setUpOutput = {})
        : log(std::make_shared<tonewick::playback::MessageLog>(4096)),
          engine(
              std::make_unique<tonewick::playback::PlaybackEngine>(makeOutput(log, setUpOutput))),
          form1(std::make_unique<TForm1>(*engine)) {
        form2 = new TForm2(*form1, form1.get());
        form3 = new TForm3(*form1, form1.get());
        form4 = new TForm4(*form1, form1.get());
        form1->setWindows(form2, form3, form4);
    }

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
        form1.reset();
        engine.reset();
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

    std::shared_ptr<tonewick::playback::MessageLog> log;
    std::unique_ptr<tonewick::playback::PlaybackEngine> engine;
    std::unique_ptr<TForm1> form1;
    TForm2* form2 = nullptr;
    TForm3* form3 = nullptr;
    TForm4* form4 = nullptr;
};

inline double millisecondsBetween(const tonewick::playback::RecordedMessage& first,
                                  const tonewick::playback::RecordedMessage& second) {
    return std::chrono::duration<double, std::milli>(second.sentAt - first.sentAt).count();
}
