#pragma once

#include "logger_link/logger_link.h"

#include <QNetworkDatagram>
#include <QObject>
#include <QTest>
#include <QUdpSocket>

#include <chrono>
#include <string>
#include <vector>

namespace tonewick::logger_link::testing {

/// @brief A keyer that notes every request, in order, as text ("speed 26").
class RecordingKeyer final : public KeyerLink {
public:
    void keyText(const KeyText& text, std::uint64_t id) override {
        std::string line = "text";
        for (const TextRun& run : text.runs) {
            line +=
                " [" + run.text + (run.wpmStep != 0 ? "|" + std::to_string(run.wpmStep) : "") + "]";
        }
        requests.push_back(line);
        ids.push_back(id);
    }
    void abortKeying() override { requests.emplace_back("abort"); }
    void resetKeyer() override { requests.emplace_back("reset"); }
    void setSpeed(int wpm) override { requests.push_back("speed " + std::to_string(wpm)); }
    void setTone(int hz) override { requests.push_back("tone " + std::to_string(hz)); }
    void setWeight(int weight) override { requests.push_back("weight " + std::to_string(weight)); }
    void setVolume(int percent) override {
        requests.push_back("volume " + std::to_string(percent));
    }
    void linkChanged(const LinkState& changed) override {
        state = changed;
        ++changes;
    }

    std::vector<std::string> requests;
    std::vector<std::uint64_t> ids;
    LinkState state;
    int changes = 0;
};

/// @brief A real link on the loopback and a logger's socket that sends to it.
class LinkFixture {
public:
    explicit LinkFixture(LinkSettings settings = {0, false}) : link(keyer, context) {
        link.start(settings);
        listening = QTest::qWaitFor([this] { return keyer.changes > 0; }, kPatience);
    }

    /// @brief Sends @p packet to the link as a logger does.
    void send(const QByteArray& packet, const QHostAddress& to = QHostAddress::LocalHost) {
        logger.writeDatagram(packet, to, keyer.state.port);
    }
    /// @brief Waits until the keyer holds @p count requests; false when they never came.
    bool waitFor(std::size_t count) {
        return QTest::qWaitFor([&] { return keyer.requests.size() >= count; }, kPatience);
    }

    // How long a request may take to come through a loaded machine.
    static constexpr int kPatience = 20'000;

    RecordingKeyer keyer;
    QObject context;
    bool listening = false; ///< the link reported back at all
    LoggerLink link;
    QUdpSocket logger;
};

} // namespace tonewick::logger_link::testing
