#pragma once

#include "pileup/on_air.h"

#include <random>
#include <string>

namespace tonewick::pileup {

/// @brief How a station's signal fades: not at all, slowly (QSB, a tenth of a hertz to a few
/// tenths) or fast (flutter, a few hertz to tens, as over the pole).
enum class Fading { None, Qsb, Flutter };

/// @brief How a station sounds and answers: what the sound needs to play its transmissions.
struct StationVoice {
    SendingSpeed speed;
    double pitchOffsetHz = 0.0; ///< from the learner's pitch
    double levelDb = 0.0;       ///< against the strongest station, 0 dB; weaker is below 0
    Fading fading = Fading::None;
    double fadingHz = 0.0;
    Time replyDelay{}; ///< from the end of the over it answers to its first element
};

/// @brief One transmission of a station: who sends what, when and how it sounds.
struct Transmission {
    int station = 0;  ///< the station's number in its run, from 1: one voice each
    std::string call; ///< whose it is
    std::string text;
    Time start{}; ///< its first element
    Time end{};   ///< its last element's end, by the program's tick rule
    StationVoice voice;
};

/// @brief What a run's stations are drawn around.
struct VoiceSpread {
    double learnerWpm = 25.0;
    double speedSpread = 0.12;    ///< the standard deviation, a share of the learner's speed
    double pitchSpreadHz = 300.0; ///< the farthest from the learner's pitch
    bool qsb = false;             ///< band conditions: fading
    bool flutter = false;         ///< and flutter for some
    int speedCapWpm = 0;          ///< the contest's, 0 for none
    int farnsworthWpm = 0;        ///< the contest's, 0 for none
};

/// @brief A station's voice: its speed around the learner's (a Gaussian spread, within a
/// third of it and the contest's cap, the characters no slower than the program plays),
/// pitch (Gaussian, within the spread), strength, fading (0.1 to 0.6 Hz when the band fades;
/// flutter of 3 to 33 Hz for one station in five when it flutters) and reply delay (0.1 to
/// 0.6 s).
StationVoice drawVoice(const VoiceSpread& spread, std::mt19937_64& engine);

/// @brief A station on the air: its call and voice, and what it sent last (to send it again).
/// The pile-up's callers are stations; so is a QSO partner.
class Station {
public:
    Station(int id, std::string call, StationVoice voice)
        : id_(id), call_(std::move(call)), voice_(voice) {}

    /// @brief @p text sent from @p start, remembered as the last sent.
    Transmission send(std::string text, Time start);
    /// @brief The station asked to send slower (QRS): a fifth slower, not below the slowest
    /// speed the program plays.
    void slowDown();
    /// @brief The station asked to send faster (QRQ): a quarter faster, not above the fastest
    /// speed the program plays.
    void speedUp();

    int id() const { return id_; }
    const std::string& call() const { return call_; }
    const StationVoice& voice() const { return voice_; }
    const std::string& lastSent() const { return lastSent_; }

private:
    int id_;
    std::string call_;
    StationVoice voice_;
    std::string lastSent_;
};

} // namespace tonewick::pileup
