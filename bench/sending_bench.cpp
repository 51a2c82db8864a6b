// Sending practice measured: the decoder's character error rate over 10,000 made-up words
// at 0, 10 and 20 % timing error and 5 to 40 WPM; and the time from a key event to the
// Note On's send on a recording output, through the playback thread; with --jack, on the
// running JACK server (bench/sending_bench.sh starts a private one), from a key to the Note
// On on the output port, in the server's frames: a key adapter's Note On at Tonewick:midi_in
// on the first frame of a cycle and on a frame anywhere in it, and a key that arrives
// between two cycles as the keyboard's do. Each keyed tone should go out on the first frame
// of the cycle after the key.
#include "bench/jack_key_loop.h"
#include "bench/percentile.h"
#include "copy/copy_check.h"
#include "keying/key_adapters.h"
#include "playback/output_catalog.h"
#include "playback/playback_engine.h"
#include "playback/recording_output.h"
#include "sending/keyed_text.h"
#include "sending/morse_decoder.h"

#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace tonewick;

// The seed alone decides the text. Words have two to seven characters, 4.5 on average, and a space
// follows each, the last included.
std::string madeUpWords(int count, std::uint32_t seed) {
    const std::string characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/?=.,";
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, characters.size() - 1);
    std::uniform_int_distribution<int> length(2, 7);
    std::string text;
    for (int w = 0; w < count; ++w) {
        for (int c = length(random); c > 0; --c) {
            text += characters[pick(random)];
        }
        text += ' ';
    }
    return text;
}

// Sent in texts of a hundred words, each checked on its own: the copy check's alignment
// grows with the square of the length.
double characterErrorRate(const std::vector<std::string>& texts, double wpm, double error) {
    int right = 0;
    int sent = 0;
    // Raised before each use, so the hundred texts get seeds 2 to 101, the same ones for each
    // speed and error.
    std::uint32_t seed = 1;
    for (const std::string& text : texts) {
        sending::MorseDecoder decoder(wpm);
        for (const sending::KeyEdge& edge :
             sending::keyText(text, {.wpm = wpm, .timingError = error, .seed = ++seed})) {
            decoder.add(edge);
        }
        decoder.finish();
        const copy::CopyCheck check = copy::checkCopy(text, decoder.text());
        right += check.right;
        sent += check.sentCount;
    }
    // The share of sent characters not copied right: 44,100 of 45,000 give 0.02, printed as 2 %.
    // The max keeps an empty list from dividing by zero; the result is then 1.
    return 1.0 - double(right) / double(std::max(1, sent));
}

void decoderErrorRates() {
    // 100 texts of 100 words make the 10,000, drawn once so that all 24 pairs of speed and error
    // are measured on the same words.
    std::vector<std::string> texts;
    for (std::uint32_t block = 0; block < 100; ++block) {
        texts.push_back(madeUpWords(100, block));
    }
    std::printf("decoder character error rate, 10000 words\n%8s", "WPM");
    for (const double error : {0.0, 0.1, 0.2}) {
        std::printf("  %5.0f %% error", 100 * error);
    }
    std::printf("\n");
    for (const double wpm : {5.0, 10.0, 15.0, 20.0, 25.0, 30.0, 35.0, 40.0}) {
        std::printf("%8.0f", wpm);
        for (const double error : {0.0, 0.1, 0.2}) {
            std::printf("  %13.4f %%", 100 * characterErrorRate(texts, wpm, error));
        }
        std::printf("\n");
    }
}

void keyToNoteOn() {
    auto log = std::make_shared<playback::MessageLog>(4096);
    playback::PlaybackEngine engine(std::make_unique<playback::RecordingOutput>(log));
    (void)QTest::qWaitFor([&] { return !log->values().empty(); }, 5000);
    engine.startKeying({sending::KeyerMode::StraightKey, 20.0, false});
    std::vector<double> micros;
    for (int i = 0; i < 300; ++i) {
        const std::size_t before = log->values().size();
        const sending::Time pressed = sending::steadyNow();
        engine.keyInput(sending::KeyInput::StraightKey, true, pressed.count());
        (void)QTest::qWaitFor([&] { return log->values().size() > before; }, 5000);
        const auto sentAt = log->messages().back().sentAt.time_since_epoch();
        micros.push_back(std::chrono::duration<double, std::micro>(sentAt - pressed).count());
        engine.keyInput(sending::KeyInput::StraightKey, false, sending::steadyNow().count());
        QTest::qWait(5);
    }
    std::printf("key event to Note On sent (recording output, 300 keys): median %.0f us, "
                "99th percentile %.0f us, worst %.0f us\n",
                bench::percentile(micros, 0.5), bench::percentile(micros, 0.99),
                bench::percentile(micros, 1.0));
}

void printSpread(const char* what, const std::vector<double>& ms) {
    std::printf("%s (%zu keys): median %.2f ms, 99th percentile %.2f ms, worst %.2f ms\n", what,
                ms.size(), bench::percentile(ms, 0.5), bench::percentile(ms, 0.99),
                bench::percentile(ms, 1.0));
}

struct KeySeries {
    std::vector<double> ms; ///< key to Note On
    int onFirstFrame = 0;   ///< Note Ons on the first frame of their cycle
    int inNextCycle = 0;    ///< ... of the cycle right after the key's
};

void printSeries(const char* what, const KeySeries& series) {
    if (series.ms.empty()) {
        std::printf("%s: no Note On reached the port\n", what);
        return;
    }
    printSpread(what, series.ms);
    std::printf("  on the first frame of a cycle: %d of %zu; in the cycle after the key's: %d\n",
                series.onFirstFrame, series.ms.size(), series.inNextCycle);
}

// The cycle after the key's begins at the key's frame rounded up to the next period.
void noteTone(KeySeries& series, const bench::JackKeyLoop& loop, std::int64_t keyFrame) {
    const std::int64_t tone = loop.toneFrame();
    const auto period = static_cast<std::int64_t>(loop.periodFrames());
    const std::int64_t cycleStart = tone - loop.toneOffset();
    series.ms.push_back(1000.0 * double(tone - keyFrame) / loop.sampleRate());
    series.onFirstFrame += loop.toneOffset() == 0 ? 1 : 0;
    series.inNextCycle += cycleStart > keyFrame && cycleStart <= keyFrame + period ? 1 : 0;
}

int keyToNoteOnThroughJack() {
    bench::JackKeyLoop loop;
    if (!loop.ok()) {
        std::fprintf(stderr, "no JACK server to measure on\n");
        return 1;
    }
    playback::PlaybackEngine engine;
    const auto outputs = playback::listOutputs();
    const auto port = std::find_if(outputs.begin(), outputs.end(), [&](const auto& output) {
        return output.portName == loop.tonePortName();
    });
    if (port == outputs.end()) {
        std::fprintf(stderr, "%s is not listed as an output\n", loop.tonePortName().c_str());
        return 1;
    }
    engine.selectOutput(*port);
    engine.startKeying({sending::KeyerMode::StraightKey, 20.0, false});
    keying::JackKeyInput input([&](const sending::KeyAction& action, sending::Time time) {
        engine.keyInput(action.input, action.pressed, time.count());
    });
    if (!input.ok() || !input.connectFrom(loop.keyPortName())) {
        std::fprintf(stderr, "Tonewick:midi_in could not be made or connected\n");
        return 1;
    }
    QTest::qWait(1000); // the output learns where the server's frames lie
    std::mt19937 random(5);
    std::uniform_int_distribution<std::uint32_t> anyFrame(0, loop.periodFrames() - 1);
    std::uniform_int_distribution<int> anyMicros(0, 9999);
    KeySeries atStart;
    KeySeries midCycle;
    KeySeries between;
    for (int i = 0; i < 300; ++i) {
        const bool mid = i % 2 == 1;
        loop.key(true, mid ? anyFrame(random) : 0);
        if (QTest::qWaitFor([&] { return loop.pressToToneFrames() >= 0; }, 5000)) {
            noteTone(mid ? midCycle : atStart, loop, loop.toneFrame() - loop.pressToToneFrames());
        }
        QTest::qWait(15);
        loop.key(false);
        QTest::qWait(25);
    }
    // Keys that arrive between two cycles, timed as the keyboard's are when they arrive.
    for (int i = 0; i < 150; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(anyMicros(random)));
        loop.expectTone();
        const std::int64_t keyFrame = loop.frameNow();
        engine.keyInput(sending::KeyInput::StraightKey, true, sending::steadyNow().count());
        if (QTest::qWaitFor([&] { return loop.toneFrame() >= 0; }, 5000)) {
            noteTone(between, loop, keyFrame);
        }
        QTest::qWait(15);
        engine.keyInput(sending::KeyInput::StraightKey, false, sending::steadyNow().count());
        QTest::qWait(25);
    }
    std::printf("period %u frames at %.0f Hz (%.2f ms)\n", loop.periodFrames(), loop.sampleRate(),
                1000.0 * loop.periodFrames() / loop.sampleRate());
    printSeries("key adapter's Note On at a cycle's first frame to the port's Note On", atStart);
    printSeries("key adapter's Note On anywhere in a cycle to the port's Note On", midCycle);
    printSeries("a key arriving between cycles (as the keyboard's) to the port's Note On", between);
    return atStart.ms.empty() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Looked for only as the first argument; it replaces the two other measurements.
    if (argc > 1 && std::strcmp(argv[1], "--jack") == 0) {
        return keyToNoteOnThroughJack();
    }
    decoderErrorRates();
    keyToNoteOn();
    return 0;
}
