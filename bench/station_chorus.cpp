// Twenty stations at once through the built-in synthesizer into a real audio server, as a
// window sounds them (session, engine, player), with the band's noise and fading on; the
// server's sound recorded (by parec, through station_chorus.sh) and each station's text
// read back from it at its pitch. Prints each station's text as heard.
#include "station_chorus.h"

#include "playback/message_queue.h"
#include "playback/playback_engine.h"
#include "playback/synth_output.h"
#include "session/playback_session.h"
#include "tone_analysis.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tonewick;

constexpr std::int64_t kStaggerNs = 4'400'000;

void waitMs(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

playback::SoundSettings bandSound() {
    playback::SoundSettings sound;
    sound.band = analysis::chorusBand();
    return sound;
}

int run(const std::string& recording) {
    playback::PlaybackEngine engine(std::make_unique<playback::SynthOutput>());
    session::PlaybackSession session(engine);
    engine.setSound(bandSound());
    int ended = 0;
    int finished = 0;
    QObject::connect(&session, &session::PlaybackSession::stationTextEnded,
                     [&](quint64, quint64, bool whole, qint64) {
                         ++ended;
                         finished += whole ? 1 : 0;
                     });
    waitMs(1000);
    session.playScript(std::make_shared<const std::string>(std::string(3000, ' ') + "f"));
    const auto stations = analysis::twentyStations();
    const std::int64_t start = playback::steadyNowNs() + 300'000'000;
    std::vector<session::StationId> ids;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        playback::StationProfile profile;
        profile.pitchHz = stations[i].pitchHz;
        profile.levelDb = stations[i].levelDb;
        profile.wpm = stations[i].wpm;
        profile.fading = stations[i].fading;
        profile.seed = stations[i].seed == 0 ? 1 : stations[i].seed;
        ids.push_back(session.addStation(profile));
        session.sendStationText(ids.back(), stations[i].text,
                                start + static_cast<std::int64_t>(i) * kStaggerNs);
    }
    // One of them changes pitch and speed between two words of its text.
    const std::size_t changed = analysis::kChanged;
    const double tickNs = 600.0 / stations[changed].wpm * 1e6;
    const std::int64_t changeAt = start + static_cast<std::int64_t>(changed) * kStaggerNs +
                                  std::llround(analysis::changeAtTicks() * tickNs);
    session.setStationPitch(ids[changed], analysis::kChangedPitchHz, changeAt);
    session.setStationSpeed(ids[changed], analysis::kChangedWpm, changeAt);
    QElapsedTimer waited;
    waited.start();
    while (ended < 20 && waited.elapsed() < 60'000) {
        waitMs(50);
    }
    waitMs(500);
    session.stop();
    waitMs(300);
    std::printf("%d of 20 texts ended, %d keyed whole\n", ended, finished);
    const std::vector<float> samples = analysis::readFloatFile(recording);
    std::printf("%.1f s recorded from the server's sink\n", samples.size() / 48000.0);
    int right = 0;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const std::string heard = analysis::readStation(samples, 48000.0, stations[i], i);
        right += heard == stations[i].text ? 1 : 0;
        std::printf("station %2zu  %6.1f Hz  %4.1f WPM  %-5s  \"%s\"%s\n", i, stations[i].pitchHz,
                    stations[i].wpm, stations[i].fading == band::Fading::Off ? "" : "fades",
                    heard.c_str(), heard == stations[i].text ? "" : "  (DIFFERS)");
    }
    std::printf("%d of 20 read back as sent\n", right);
    return right == 20 ? 0 : 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3 || std::string(argv[1]) != "--pulse-recording") {
        std::fprintf(stderr,
                     "usage: station_chorus --pulse-recording FILE (run station_chorus.sh)\n");
        return 1;
    }
    return run(argv[2]);
}
