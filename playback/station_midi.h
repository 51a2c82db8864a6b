#pragma once

#include "band/command_schedule.h"
#include "band/rayleigh_fading.h"
#include "band/station_keying.h"
#include "band/station_pool.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tonewick::playback {

/// @brief A MIDI message of a station, on its frame.
struct StationEvent {
    std::int64_t frame = 0;
    std::array<unsigned char, 3> bytes{};
    std::uint8_t size = 3;
};

/// @brief Room for one cycle's station messages.
struct StationEvents {
    static constexpr std::size_t kCapacity = 4096;
    std::array<StationEvent, kCapacity> items{};
    std::size_t count = 0;
    void add(std::int64_t frame, unsigned char status, unsigned char first, unsigned char second,
             std::uint8_t size = 3);
};

/// @brief The stations on a MIDI port, keyed on the thread that writes the port (JACK's
/// process thread, or the RtMidi output's station thread): each station on a channel of its
/// own, 2 to 16 (past fifteen stations, the next channel round), Note On at the note nearest
/// its pitch (with pitch bend for the rest where the port takes it, a range of two
/// semitones set on the channel), its velocity from its level and its fading as Expression
/// (controller 11). Channel 1 is the operator's and never touched. The same keying as the
/// built-in synthesizer's voices, on the port's frames; commands wait for their frame in a
/// schedule of their own. No allocation, no lock.
class StationMidi {
public:
    explicit StationMidi(double frameRate);

    /// @brief Takes @p command for its frame; false when the schedule is full.
    bool schedule(const band::Command& command) { return schedule_.take(command, reports_); }
    /// @brief The messages of frames [@p from, @p to), in order, into @p events (appended).
    void render(std::int64_t from, std::int64_t to, StationEvents& events);
    /// @brief The frame of the next message or command; kNever with nothing to do.
    std::int64_t nextFrame() const;
    band::StationReports& reports() { return reports_; }

private:
    struct Station {
        bool inUse = false;
        band::StationKeying keying;
        double framesPerTick = 1.0;
        double pitchHz = 600.0;
        double levelDb = 0.0;
        int channel = 1;   ///< counted from 0: 1 is MIDI channel 2
        int sounding = -1; ///< the note on now
        std::optional<band::RayleighFading> fading;
        std::int64_t nextExpression = 0;
        int expression = -1;
    };
    struct Channel {
        int users = 0;
        bool ready = false; ///< its instrument and bend range are set
        int bend = -1;
    };

    void apply(const band::Command& command, std::int64_t frame, StationEvents& events);
    void setInstrument(int program, int bank);
    void add(Station& station, const band::StationSetup& setup);
    void renderStation(int index, std::int64_t from, std::int64_t to, StationEvents& events);
    void keyDown(Station& station, std::int64_t frame, StationEvents& events);
    void keyUp(Station& station, std::int64_t frame, StationEvents& events);
    void cut(int index, std::int64_t frame, StationEvents& events);
    void prepareChannel(int channel, std::int64_t frame, StationEvents& events);
    void expression(Station& station, std::int64_t frame, StationEvents& events);
    int nextChannel();

    double frameRate_;
    std::int64_t expressionFrames_;
    std::array<Station, band::StationPool::kStations> stations_;
    std::array<Channel, 16> channels_{};
    int lastChannel_ = 0;
    int program_ = 80;
    int bank_ = 0;
    bool pitchBend_ = false;
    band::CommandSchedule schedule_;
    band::StationReports reports_;
};

} // namespace tonewick::playback
