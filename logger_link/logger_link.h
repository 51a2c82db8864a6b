#pragma once

#include "logger_link/keyer_link.h"

#include <cstdint>
#include <memory>

class QObject;
class QThread;

namespace tonewick::logger_link {

/// @brief Where the link listens. On this machine only, unless the learner allows more.
struct LinkSettings {
    std::uint16_t port = kDefaultPort; ///< 0: any free port (tests)
    bool allowNetwork = false;
};

/// @brief What the link has done with the packets it received.
struct LinkCounters {
    std::uint64_t taken = 0;
    std::uint64_t oversized = 0;         ///< longer than kLargestPacket
    std::uint64_t flooded = 0;           ///< beyond the pace a logger sends at
    std::uint64_t malformed = 0;         ///< no request: an unknown escape, a bad value, no Morse
    std::uint64_t declined = 0;          ///< requests a trainer leaves alone
    std::uint64_t droppedCharacters = 0; ///< bytes of texts that have no Morse
};

/// @brief A keyer daemon for contest loggers: listens for their packets on UDP, treats each as
/// hostile (too long, too many, bytes of no Morse: counted and left alone), and hands what
/// they ask for to the program's keyer. The socket has a thread of its own, so a flood costs
/// the window nothing; the keyer is called on the thread of @p context.
class LoggerLink {
public:
    /// @brief @p keyer and @p context must outlive the link.
    LoggerLink(KeyerLink& keyer, QObject& context);
    ~LoggerLink();
    LoggerLink(const LoggerLink&) = delete;
    LoggerLink& operator=(const LoggerLink&) = delete;

    /// @brief Starts listening (or listens anew); the outcome reaches the keyer as
    /// linkChanged. Returns at once.
    void start(const LinkSettings& settings);
    /// @brief Stops listening.
    void stop();
    /// @brief The text given with @p id has been keyed; answers a sender who asked. Any thread.
    void keyed(std::uint64_t id);
    /// @brief The counts so far. Any thread.
    LinkCounters counters() const;

private:
    class Worker;
    struct Counters;
    std::unique_ptr<Counters> counters_;
    std::unique_ptr<QThread> thread_;
    Worker* worker_ = nullptr; ///< lives on thread_, deleted there
};

} // namespace tonewick::logger_link
