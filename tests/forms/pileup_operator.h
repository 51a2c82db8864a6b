#pragma once

#include "support/jack_midi_recorder.h"
#include "support/midi_channel_text.h"

#include "forms/pileup_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// A learner with a perfect ear at the Pile-up window: sends by the window's keys (or by a way
// of sending the test gives), listens to the callers on their MIDI channels as a JACK port
// receives them, and types what they sent.
class PileUpOperator {
public:
    using Sending = std::function<void(const std::string& text)>;

    PileUpOperator(PileUpWindow& window, tonewick::testing::JackMidiRecorder& recorder)
        : window_(window), recorder_(recorder) {}

    static std::vector<std::string> words(const std::string& text) {
        std::vector<std::string> words;
        std::istringstream stream(text);
        for (std::string word; stream >> word;) {
            words.push_back(word);
        }
        return words;
    }

    // A key as the window system delivers it, to the widget with the focus.
    void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(qtKey), modifiers);
    }
    void type(const QString& text) const { QTest::keyClicks(QApplication::focusWidget(), text); }

    // Everything the callers send after @p mark until the air has been quiet for @p quietMs;
    // nothing when none of them has begun within @p firstWithinMs (what the learner sent
    // included).
    std::vector<tonewick::testing::HeardTransmission>
    listenFrom(std::size_t mark, int firstWithinMs = 6000, int quietMs = 600) const {
        std::size_t seen = 0;
        QElapsedTimer quiet;
        QElapsedTimer total;
        total.start();
        quiet.start();
        while (total.elapsed() < kPatienceMs && (seen > 0 || total.elapsed() < firstWithinMs)) {
            QTest::qWait(50);
            const std::size_t now = stationEvents(mark);
            if (now != seen) {
                seen = now;
                quiet.restart();
            } else if (seen > 0 && quiet.elapsed() >= quietMs) {
                break;
            }
        }
        std::vector<tonewick::testing::HeardTransmission> heard;
        for (auto& t : tonewick::testing::readChannels(recorder_.events(), mark,
                                                       recorder_.sampleRate())) {
            if (t.channel != 1) {
                heard.push_back(std::move(t));
            }
        }
        return heard;
    }
    std::size_t mark() const { return recorder_.events().size(); }

    // What the learner keyed on channel 1 since @p mark.
    std::string keyedSince(std::size_t mark) const {
        std::string text;
        for (const auto& t : tonewick::testing::readChannels(recorder_.events(), mark,
                                                             recorder_.sampleRate(), 3.0)) {
            if (t.channel == 1) {
                text += (text.empty() ? "" : " ") + t.text;
            }
        }
        return text;
    }

    static constexpr int kPatienceMs = 20000;

private:
    std::size_t stationEvents(std::size_t mark) const {
        const auto events = recorder_.events();
        std::size_t count = 0;
        for (std::size_t i = mark; i < events.size(); ++i) {
            count += !events[i].bytes.empty() && (events[i].bytes[0] & 0x0F) != 0 ? 1 : 0;
        }
        return count;
    }

    PileUpWindow& window_;
    tonewick::testing::JackMidiRecorder& recorder_;
};
