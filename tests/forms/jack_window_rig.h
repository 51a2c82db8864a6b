#pragma once

// What a window test on a JACK server of its own stands on: the server, a recording port, the
// playback engine on a JACK output to it, the session and the keying service.
#include "support/jack_midi_recorder.h"
#include "support/jack_server.h"

#include "keying/keying_service.h"
#include "playback/jack_midi_output.h"
#include "playback/playback_engine.h"
#include "session/playback_session.h"

#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace tonewick::testing {

struct JackWindowRig {
    static constexpr int kRigWaitMs = 30000;

    // Fatal failures stop the test that called it (check HasFatalFailure()).
    void startRig() {
        ASSERT_TRUE(server.waitUntilReady(std::chrono::seconds(30))) << server.failure();
        recorder = std::make_unique<JackMidiRecorder>();
        ASSERT_TRUE(recorder->ok());
        const playback::OutputChoice port{playback::OutputChoice::Kind::MidiPort, "JACK",
                                          recorder->portName(), recorder->portName() + " (JACK)"};
        engine = std::make_unique<playback::PlaybackEngine>(
            std::make_unique<playback::JackMidiOutput>(port));
        session = std::make_unique<session::PlaybackSession>(*engine);
        keying = std::make_unique<keying::KeyingService>(*engine);
        ASSERT_TRUE(QTest::qWaitFor([&] { return recorder->connected(); }, kRigWaitMs));
    }

    // The window goes first (the caller's), then what it stood on, in reverse order.
    void stopRig() {
        keying.reset();
        session.reset();
        engine.reset();
    }

    JackServer server{256};
    std::unique_ptr<JackMidiRecorder> recorder;
    std::unique_ptr<playback::PlaybackEngine> engine;
    std::unique_ptr<session::PlaybackSession> session;
    std::unique_ptr<keying::KeyingService> keying;
};

} // namespace tonewick::testing
