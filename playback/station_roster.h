#pragma once

#include "band/band_settings.h"
#include "band/station_text.h"
#include "playback/midi_output.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace tonewick::playback {

/// @brief What a window asks of a station.
struct StationProfile {
    double pitchHz = 600.0;
    double levelDb = 0.0;      ///< against the operator's tone at the first start's volume
    double wpm = 20.0;         ///< its characters' speed
    double effectiveWpm = 0.0; ///< Farnsworth spacing of its texts; 0: none
    band::Fading fading = band::Fading::Off;
    double riseMs = 5.0;
    std::uint64_t seed = 0; ///< its fading's draws; 0: a seed of its own from the clock
    double fadeHz = 0.0;    ///< its own fading rate; 0: its kind's
};

/// @brief The stations the windows have, on the playback thread: each under the id its
/// window knows, in a slot of the output's pool, with its texts in flight. It turns requests
/// into orders for the output (texts encoded here, by the program's encoder, at the
/// station's speed), tells which text ended, and carries the stations over to another
/// output: every text under way ends there, unfinished, and the stations are added anew.
class StationRoster {
public:
    static constexpr int kStations = 64;
    using Id = std::uint64_t;
    /// @brief A text ended: station, text, finished, the instant on the steady clock.
    using Ended = std::function<void(Id, Id, bool, std::int64_t)>;

    explicit StationRoster(Ended ended) : ended_(std::move(ended)) {}

    void add(Id station, const StationProfile& profile, MidiOutput& output);
    /// @brief Keys @p text (the encoder's one-byte characters) from @p atNs (0: now).
    void send(Id station, Id text, std::string_view characters, std::int64_t atNs,
              MidiOutput& output);
    void stop(Id station, std::int64_t atNs, MidiOutput& output);
    void setPitch(Id station, double pitchHz, std::int64_t atNs, MidiOutput& output);
    void setLevel(Id station, double levelDb, std::int64_t atNs, MidiOutput& output);
    void setSpeed(Id station, double wpm, std::int64_t atNs, MidiOutput& output);
    void remove(Id station, MidiOutput& output);
    /// @brief Stop: every station's texts end now, those waiting too.
    void stopAll(MidiOutput& output);
    /// @brief Reports the texts the output says have ended.
    void collect(MidiOutput& output);
    /// @brief The output goes: every text under way or waiting ends, unfinished.
    void outputClosed();
    /// @brief A new output: every station is added to it.
    void outputOpened(MidiOutput& output);
    bool textsInFlight() const;

private:
    struct Text {
        Id id = 0;
        std::shared_ptr<const band::StationText> text;
    };
    struct Station {
        Id id = 0;
        StationProfile profile;
        std::vector<Text> texts;
        std::int64_t addedNs = 0; ///< when its voice was added: no text of it starts before
    };

    struct Gone {
        Id station = 0;
        std::vector<Text> texts;
    };

    std::optional<int> slotOf(Id station) const;
    void report(const StationEnd& end);
    static bool takeText(Id station, std::vector<Text>& texts, const StationEnd& end,
                         const Ended& ended);
    bool order(MidiOutput& output, band::Command::Kind kind, int slot, std::int64_t atNs,
               double value = 0.0);
    band::StationSetup setupOf(const StationProfile& profile) const;
    void endAll(Station& station, std::int64_t atNs);

    Ended ended_;
    std::array<std::optional<Station>, kStations> slots_;
    std::vector<Gone> gone_; ///< removed stations whose texts the output has yet to end
    std::vector<StationEnd> ends_;
};

} // namespace tonewick::playback
