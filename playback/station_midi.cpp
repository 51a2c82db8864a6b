#include "playback/station_midi.h"

#include "band/station_voice.h"
#include "limits/limits.h"
#include "playback/short_message.h"

#include <algorithm>
#include <cmath>

namespace tonewick::playback {
namespace {

constexpr unsigned char kNoteOn = 0x90;
constexpr unsigned char kControl = 0xB0;
constexpr unsigned char kProgram = 0xC0;
constexpr unsigned char kBend = 0xE0;
constexpr unsigned char kExpression = 11;
constexpr int kBendCentre = 8192;
constexpr int kBendRangeSemitones = 2;
// Fading is sent as Expression this often, and only when its value moves.
constexpr double kExpressionSeconds = 0.01;
// A fade's amplitude past this (one in fifty of the time) is sent as full expression.
constexpr double kLoudestFade = 2.0;
constexpr int kFirstStation = 1; ///< channel 2: channel 1 is the operator's
constexpr int kStationChannels = 15;

// A station's level sets its velocity as the operator's velocity sets the tone's peak: in
// proportion, the first start's velocity at 0 dB.
unsigned char velocityFor(double levelDb) {
    const double velocity = settings::limits::velocity.initial * std::pow(10.0, levelDb / 20.0);
    return static_cast<unsigned char>(std::clamp<long>(std::lround(velocity), 1, 127));
}

// Expression scales a General MIDI voice's amplitude as its value squared.
int expressionFor(double fade) {
    const double share = std::clamp(fade / kLoudestFade, 0.0, 1.0);
    return static_cast<int>(std::lround(127.0 * std::sqrt(share)));
}

struct NoteAndBend {
    int note;
    int bend;
};

NoteAndBend noteFor(double pitchHz) {
    const double semitones = noteNumberOf(pitchHz);
    const int note = std::clamp(static_cast<int>(std::lround(semitones)), 0, 127);
    const double rest = (semitones - note) / kBendRangeSemitones;
    const auto bend = static_cast<int>(std::lround(kBendCentre + rest * kBendCentre));
    return {note, std::clamp(bend, 0, 16383)};
}

} // namespace

void StationEvents::add(std::int64_t frame, unsigned char status, unsigned char first,
                        unsigned char second, std::uint8_t size) {
    if (count < kCapacity) {
        items[count++] = {frame, {status, first, second}, size};
    }
}

StationMidi::StationMidi(double frameRate)
    : frameRate_(frameRate),
      expressionFrames_(std::max<std::int64_t>(1, std::llround(kExpressionSeconds * frameRate))) {}

void StationMidi::setInstrument(int program, int bank) {
    if (program != program_ || bank != bank_) {
        program_ = program;
        bank_ = bank;
        for (Channel& channel : channels_) {
            channel.ready = false;
        }
    }
}

// Round from the last channel given, a free one first.
int StationMidi::nextChannel() {
    int chosen = kFirstStation + lastChannel_ % kStationChannels;
    for (int step = 0; step < kStationChannels; ++step) {
        const int channel = kFirstStation + (lastChannel_ + step) % kStationChannels;
        if (channels_[static_cast<std::size_t>(channel)].users == 0) {
            chosen = channel;
            break;
        }
    }
    lastChannel_ = chosen;
    return chosen;
}

void StationMidi::add(Station& station, const band::StationSetup& setup) {
    station.inUse = true;
    station.keying.clear();
    station.framesPerTick = band::StationKeying::framesPerTick(frameRate_, setup.wpm);
    station.pitchHz = setup.pitchHz;
    station.levelDb = setup.levelDb;
    station.channel = nextChannel();
    ++channels_[static_cast<std::size_t>(station.channel)].users;
    station.expression = -1;
    if (setup.fading != band::Fading::Off) {
        station.fading.emplace(frameRate_, band::RayleighFading::fadeHz(setup.fading, setup.fadeHz),
                               setup.seed, band::StationVoice::kFadingStream);
    } else {
        station.fading.reset();
    }
}

void StationMidi::cut(int index, std::int64_t frame, StationEvents& events) {
    Station& station = stations_[static_cast<std::size_t>(index)];
    band::reportText(reports_, index, station.keying.cut(frame), frame, false);
    keyUp(station, frame, events);
}

void StationMidi::apply(const band::Command& command, std::int64_t frame, StationEvents& events) {
    using Kind = band::Command::Kind;
    if (command.kind == Kind::StopAllStations) {
        for (int index = 0; index < band::StationPool::kStations; ++index) {
            cut(index, frame, events);
        }
        return;
    }
    if (command.station >= band::StationPool::kStations) {
        return;
    }
    Station& station = stations_[command.station];
    const auto release = [&] {
        cut(command.station, frame, events);
        if (station.inUse) {
            --channels_[static_cast<std::size_t>(station.channel)].users;
        }
        station.inUse = false;
    };
    switch (command.kind) {
    case Kind::AddStation:
        release();
        add(station, command.setup);
        break;
    case Kind::SendText:
        if (!station.inUse) {
            band::reportText(reports_, command.station, command.text, frame, false);
            break;
        }
        cut(command.station, frame, events);
        station.keying.start(command.text, frame, station.framesPerTick);
        station.nextExpression = station.keying.nextChange();
        break;
    case Kind::StopText:
        cut(command.station, frame, events);
        break;
    case Kind::StationPitch:
        station.pitchHz = command.value;
        break;
    case Kind::StationLevel:
        station.levelDb = command.value;
        break;
    case Kind::StationSpeed:
        station.framesPerTick = band::StationKeying::framesPerTick(frameRate_, command.value);
        station.keying.setFramesPerTick(station.framesPerTick, frame);
        break;
    case Kind::RemoveStation:
        release();
        break;
    case Kind::StationInstrument: {
        const auto value = static_cast<int>(command.value);
        setInstrument(value % 128, value / 128);
        break;
    }
    case Kind::StationBend:
        pitchBend_ = command.value != 0.0;
        for (Channel& channel : channels_) {
            channel.ready = false;
        }
        break;
    default:
        break;
    }
}

void StationMidi::prepareChannel(int channel, std::int64_t frame, StationEvents& events) {
    Channel& state = channels_[static_cast<std::size_t>(channel)];
    if (state.ready) {
        return;
    }
    const auto c = static_cast<unsigned char>(channel);
    if (bank_ != 0) {
        events.add(frame, kControl | c, 0, static_cast<unsigned char>(bank_));
    }
    events.add(frame, kProgram | c, static_cast<unsigned char>(program_), 0, 2);
    if (pitchBend_) {
        // Registered parameter 0, the bend range, then the null parameter again.
        events.add(frame, kControl | c, 101, 0);
        events.add(frame, kControl | c, 100, 0);
        events.add(frame, kControl | c, 6, kBendRangeSemitones);
        events.add(frame, kControl | c, 38, 0);
        events.add(frame, kControl | c, 101, 127);
        events.add(frame, kControl | c, 100, 127);
        state.bend = -1;
    }
    state.ready = true;
}

void StationMidi::expression(Station& station, std::int64_t frame, StationEvents& events) {
    const int value = expressionFor(station.fading->next());
    station.fading->skip(expressionFrames_ - 1);
    if (value != station.expression) {
        station.expression = value;
        events.add(frame, kControl | static_cast<unsigned char>(station.channel), kExpression,
                   static_cast<unsigned char>(value));
    }
}

void StationMidi::keyDown(Station& station, std::int64_t frame, StationEvents& events) {
    if (station.sounding >= 0) {
        return;
    }
    const auto c = static_cast<unsigned char>(station.channel);
    prepareChannel(station.channel, frame, events);
    const NoteAndBend pitch = noteFor(station.pitchHz);
    Channel& channel = channels_[static_cast<std::size_t>(station.channel)];
    if (pitchBend_ && channel.bend != pitch.bend) {
        channel.bend = pitch.bend;
        events.add(frame, kBend | c, static_cast<unsigned char>(pitch.bend & 0x7F),
                   static_cast<unsigned char>(pitch.bend >> 7));
    }
    if (station.fading && station.expression < 0) {
        expression(station, frame, events);
    }
    events.add(frame, kNoteOn | c, static_cast<unsigned char>(pitch.note),
               velocityFor(station.levelDb));
    station.sounding = pitch.note;
}

void StationMidi::keyUp(Station& station, std::int64_t frame, StationEvents& events) {
    if (station.sounding >= 0) {
        events.add(frame, kNoteOn | static_cast<unsigned char>(station.channel),
                   static_cast<unsigned char>(station.sounding), 0);
        station.sounding = -1;
    }
}

void StationMidi::renderStation(int index, std::int64_t from, std::int64_t to,
                                StationEvents& events) {
    Station& station = stations_[static_cast<std::size_t>(index)];
    while (station.keying.sending()) {
        const std::int64_t change = station.keying.nextChange();
        const std::int64_t fade =
            station.fading ? station.nextExpression : band::StationKeying::kNever;
        const std::int64_t next = std::min(change, fade);
        if (next >= to) {
            return;
        }
        const std::int64_t at = std::max(next, from);
        if (fade < change) {
            expression(station, at, events);
            station.nextExpression += expressionFrames_;
            continue;
        }
        const band::StationText* text = station.keying.text();
        switch (station.keying.takeChange()) {
        case band::StationKeying::Change::Down:
            keyDown(station, at, events);
            break;
        case band::StationKeying::Change::Up:
            keyUp(station, at, events);
            break;
        case band::StationKeying::Change::End:
            keyUp(station, at, events);
            band::reportText(reports_, index, text, change, true);
            break;
        }
    }
}

void StationMidi::render(std::int64_t from, std::int64_t to, StationEvents& events) {
    const std::size_t first = events.count;
    std::int64_t at = from;
    while (true) {
        while (!schedule_.empty() && schedule_.front().frame <= at) {
            const band::Command command = schedule_.front();
            schedule_.popFront();
            apply(command, at, events);
        }
        const std::int64_t until = schedule_.empty() ? to : std::min(to, schedule_.front().frame);
        for (int index = 0; index < band::StationPool::kStations; ++index) {
            renderStation(index, at, until, events);
        }
        at = until;
        if (at >= to) {
            break;
        }
    }
    // Stations were rendered one after the other: into the order of their frames, those of
    // one frame as they came.
    for (std::size_t i = first + 1; i < events.count; ++i) {
        const StationEvent event = events.items[i];
        std::size_t j = i;
        for (; j > first && events.items[j - 1].frame > event.frame; --j) {
            events.items[j] = events.items[j - 1];
        }
        events.items[j] = event;
    }
}

std::int64_t StationMidi::nextFrame() const {
    std::int64_t next = schedule_.empty() ? band::StationKeying::kNever : schedule_.front().frame;
    for (const Station& station : stations_) {
        if (station.keying.sending()) {
            next = std::min(next, station.keying.nextChange());
            if (station.fading) {
                next = std::min(next, station.nextExpression);
            }
        }
    }
    return next;
}

} // namespace tonewick::playback
