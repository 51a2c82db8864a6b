// The sidetone of the Sending window through PulseAudio, side by side with the quickest a
// client can be heard on the same server. bench/sidetone_latency.sh starts a private server,
// Xvfb and Tonewick with its Sending window keying; this program then presses the straight
// key (Space) through XTest, and at each press a minimal libpulse client of its own, which
// asks for a 5 ms queue, writes a click on the left channel only. Both are recorded from the
// sink's monitor in the same stream, so the distance from the click to the tone needs no
// clock: the tone's latency is that distance plus the click's own, which its client reads
// from the server.
//
//   build/bench/sidetone_bench [--keys N] [--rounds R] [--minutes M]
//
// --minutes runs that long instead (a key every 300 ms), for dropouts: the tones found
// against the keys pressed.
#include "percentile.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using tonewick::bench::percentile;
using Clock = std::chrono::steady_clock;

constexpr int kRate = 48000;
constexpr int kChannels = 2;
constexpr int kClientBlock = 48; // 1 ms: the client writes as often as it is let
constexpr double kClientQueueMs = 5.0;
constexpr double kClickHz = 3000.0;
constexpr int kClickFrames = 96; // 2 ms

struct Options {
    int keys = 100;
    int rounds = 2;
    double minutes = 0.0;
};

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--keys") {
            options.keys = std::max(1, std::atoi(argv[i + 1]));
        } else if (name == "--rounds") {
            options.rounds = std::max(1, std::atoi(argv[i + 1]));
        } else if (name == "--minutes") {
            options.minutes = std::atof(argv[i + 1]);
        }
    }
    return options;
}

pa_sample_spec stereoFloat() {
    pa_sample_spec format{};
    format.format = PA_SAMPLE_FLOAT32NE;
    format.rate = kRate;
    format.channels = kChannels;
    return format;
}

// The quickest client: a 5 ms queue topped up a millisecond at a time, a click when asked.
class ClickClient {
public:
    bool start() {
        const pa_sample_spec format = stereoFloat();
        pa_buffer_attr buffer{};
        buffer.maxlength = static_cast<std::uint32_t>(-1);
        buffer.tlength = static_cast<std::uint32_t>(kClientQueueMs * kRate / 1000) * 8;
        buffer.prebuf = static_cast<std::uint32_t>(-1);
        buffer.minreq = kClientBlock * 8;
        int error = 0;
        stream_ = pa_simple_new(nullptr, "click client", PA_STREAM_PLAYBACK, nullptr, "click",
                                &format, nullptr, &buffer, &error);
        if (stream_ == nullptr) {
            std::fprintf(stderr, "click client: %s\n", pa_strerror(error));
            return false;
        }
        thread_ = std::thread([this] { run(); });
        return true;
    }
    ~ClickClient() {
        running_ = false;
        if (thread_.joinable()) {
            thread_.join();
        }
        if (stream_ != nullptr) {
            pa_simple_free(stream_);
        }
    }
    void click() { wanted_.store(true); }
    std::vector<double> latenciesMs() const {
        const std::lock_guard lock(mutex_);
        return latencies_;
    }

private:
    void run() {
        std::vector<float> block(kClientBlock * kChannels);
        int clickLeft = 0;
        while (running_) {
            std::fill(block.begin(), block.end(), 0.0F);
            if (wanted_.exchange(false)) {
                clickLeft = kClickFrames;
                const pa_usec_t latency = pa_simple_get_latency(stream_, nullptr);
                const std::lock_guard lock(mutex_);
                latencies_.push_back(double(latency) / 1000.0);
            }
            for (int i = 0; i < kClientBlock && clickLeft > 0; ++i, --clickLeft) {
                const int n = kClickFrames - clickLeft;
                block[std::size_t(i) * kChannels] =
                    0.5F * static_cast<float>(std::sin(2 * M_PI * kClickHz * n / kRate));
            }
            pa_simple_write(stream_, block.data(), block.size() * sizeof(float), nullptr);
        }
    }

    pa_simple* stream_ = nullptr;
    std::thread thread_;
    std::atomic<bool> running_{true};
    std::atomic<bool> wanted_{false};
    mutable std::mutex mutex_;
    std::vector<double> latencies_;
};

// The sink's monitor, stereo, into memory.
class MonitorRecording {
public:
    bool start() {
        const pa_sample_spec format = stereoFloat();
        pa_buffer_attr buffer{};
        buffer.maxlength = static_cast<std::uint32_t>(-1);
        buffer.fragsize = kRate / 100 * 8;
        int error = 0;
        stream_ = pa_simple_new(nullptr, "sidetone bench", PA_STREAM_RECORD, "tonewick.monitor",
                                "monitor", &format, nullptr, &buffer, &error);
        if (stream_ == nullptr) {
            std::fprintf(stderr, "recording: %s\n", pa_strerror(error));
            return false;
        }
        thread_ = std::thread([this] { run(); });
        return true;
    }
    std::vector<float> stop() {
        running_ = false;
        thread_.join();
        pa_simple_free(stream_);
        return std::move(samples_);
    }

private:
    void run() {
        std::vector<float> block(kRate / 100 * kChannels);
        while (running_) {
            if (pa_simple_read(stream_, block.data(), block.size() * sizeof(float), nullptr) < 0) {
                return;
            }
            samples_.insert(samples_.end(), block.begin(), block.end());
        }
    }

    pa_simple* stream_ = nullptr;
    std::thread thread_;
    std::atomic<bool> running_{true};
    std::vector<float> samples_;
};

struct Pair {
    std::size_t click = 0;
    std::size_t tone = 0;
    bool split = false; ///< a gap of 2 ms or more inside the tone's first 70 ms
};

// The key is held 80 ms: a tone that falls silent for 2 ms within its first 70 ms broke.
bool splitAt(const std::vector<float>& samples, std::size_t start) {
    constexpr std::size_t kHeld = kRate * 70 / 1000;
    constexpr std::size_t kGap = kRate * 2 / 1000;
    std::size_t quiet = 0;
    for (std::size_t i = start; i < start + kHeld && 2 * i + 1 < samples.size(); ++i) {
        quiet = std::abs(samples[2 * i + 1]) < 0.02F ? quiet + 1 : 0;
        if (quiet >= kGap) {
            return true;
        }
    }
    return false;
}

// Clicks are on the left alone, the tone on both: the right channel is the tone, left less
// right the click. A click begins where that difference rises after 100 ms without one (a
// tone's own edges differ a little between the channels); its tone is the first that
// begins after it.
std::vector<Pair> pairsIn(const std::vector<float>& samples) {
    const std::size_t frames = samples.size() / kChannels;
    const auto click = [&](std::size_t i) { return samples[2 * i] - samples[2 * i + 1]; };
    const auto tone = [&](std::size_t i) { return samples[2 * i + 1]; };
    constexpr std::size_t kApart = kRate / 10;
    std::vector<Pair> pairs;
    std::size_t lastClick = 0;
    bool any = false;
    for (std::size_t i = 0; i < frames; ++i) {
        if (std::abs(click(i)) < 0.05F) {
            continue;
        }
        const bool starts = !any || i - lastClick > kApart;
        any = true;
        lastClick = i;
        if (!starts) {
            continue;
        }
        // The tone of the key before ended some 200 ms ago; this one can't start much before
        // its click (50 ms is more than any server lets one client run ahead of another).
        std::size_t j = i > 2400 ? i - 2400 : 0;
        while (j < frames && std::abs(tone(j)) < 0.02F) {
            ++j;
        }
        if (j < frames) {
            pairs.push_back({i, j, splitAt(samples, j)});
        }
    }
    return pairs;
}

void printSpread(const char* what, std::vector<double> values) {
    if (values.empty()) {
        std::printf("%s: none\n", what);
        return;
    }
    std::printf("%s (%zu): median %.2f ms, 99th percentile %.2f ms, lowest %.2f, highest %.2f\n",
                what, values.size(), percentile(values, 0.5), percentile(values, 0.99),
                *std::min_element(values.begin(), values.end()),
                *std::max_element(values.begin(), values.end()));
}

void press(Display* display, KeyCode key, bool down) {
    XTestFakeKeyEvent(display, key, down ? True : False, CurrentTime);
    XFlush(display);
}

// One round: @p keys presses of the straight key, each with a click, 80 ms long and about
// 300 ms apart, at random phases of the stream's blocks.
int round(Display* display, int keys, double minutes) {
    ClickClient client;
    MonitorRecording recording;
    if (!recording.start() || !client.start()) {
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const KeyCode space = XKeysymToKeycode(display, XK_space);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> jitterUs(0, 9000);
    const auto end = Clock::now() + std::chrono::duration<double, std::ratio<60>>(minutes);
    int pressed = 0;
    while (minutes > 0 ? Clock::now() < end : pressed < keys) {
        press(display, space, true);
        client.click();
        ++pressed;
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
        press(display, space, false);
        std::this_thread::sleep_for(std::chrono::microseconds(215'000 + jitterUs(random)));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::vector<float> samples = recording.stop();
    if (const char* save = std::getenv("TONEWICK_SIDETONE_RECORDING")) {
        if (FILE* file = std::fopen(save, "wb")) {
            std::fwrite(samples.data(), sizeof(float), samples.size(), file);
            std::fclose(file);
        }
    }
    const std::vector<Pair> pairs = pairsIn(samples);
    std::vector<double> apart;
    for (const Pair& pair : pairs) {
        apart.push_back(1000.0 * (double(pair.tone) - double(pair.click)) / kRate);
    }
    const std::vector<double> clickLatency = client.latenciesMs();
    const auto splits =
        std::count_if(pairs.begin(), pairs.end(), [](const Pair& p) { return p.split; });
    std::printf("%d keys pressed, %zu tones found after their click, %td of them broken\n", pressed,
                pairs.size(), splits);
    printSpread("click to the sidetone", apart);
    printSpread("the click client's own latency, as its server reports it", clickLatency);
    if (!apart.empty() && !clickLatency.empty()) {
        std::printf("key to sidetone, the two added: median %.2f ms\n",
                    percentile(apart, 0.5) + percentile(clickLatency, 0.5));
    }
    return pairs.empty() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display to press keys on\n");
        return 1;
    }
    int result = 0;
    const int rounds = options.minutes > 0 ? 1 : options.rounds;
    for (int r = 1; r <= rounds; ++r) {
        std::printf("round %d\n", r);
        result |= round(display, options.keys, options.minutes);
        std::fflush(stdout);
    }
    XCloseDisplay(display);
    return result;
}
