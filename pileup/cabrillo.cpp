#include "pileup/cabrillo.h"

#include "callsigns/characters.h"
#include "course/callsign_list.h"
#include "pileup/capitals.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unordered_set>

namespace tonewick::pileup {

namespace {

using callsigns::allDigits;

constexpr std::string_view kStart = "START-OF-LOG:";
constexpr std::string_view kEnd = "END-OF-LOG:";
constexpr std::string_view kQso = "QSO:";
// Fields of one side of an exchange, and the longest field, that a QSO line may hold.
constexpr std::size_t kMostFields = 8;
constexpr std::size_t kLongestField = 12;
constexpr std::size_t kChunk = 64 * 1024;
constexpr int kLinesBetweenCancelChecks = 4096;

struct Band {
    int lowKhz;
    int highKhz;
    const char* name;
};
constexpr std::array<Band, 6> kBands = {{{1800, 2000, "160M"},
                                         {3500, 4000, "80M"},
                                         {7000, 7300, "40M"},
                                         {14000, 14350, "20M"},
                                         {21000, 21450, "15M"},
                                         {28000, 29700, "10M"}}};

std::string bandOf(int khz) {
    for (const Band& band : kBands) {
        if (khz >= band.lowKhz && khz <= band.highKhz) {
            return band.name;
        }
    }
    return "ALL";
}

std::string utcStamp(std::chrono::sys_seconds utc) {
    const auto day = std::chrono::floor<std::chrono::days>(utc);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{utc - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()));
    return text;
}

// One side of a QSO: the call and the fields, each in the form log checkers compare.
std::string side(const Contest& contest, const std::string& call, const ExchangeValues& values) {
    char padded[32];
    std::snprintf(padded, sizeof padded, "%-13s", capitals(call).c_str());
    std::string text = padded;
    for (std::size_t i = 0; i < contest.exchange.size(); ++i) {
        const std::string value =
            i < values.size() ? readField(contest.exchange[i].kind, values[i]) : std::string();
        std::snprintf(padded, sizeof padded, " %-6s", value.empty() ? "-" : value.c_str());
        text += padded;
    }
    return text;
}

std::vector<std::string_view> tokensOf(std::string_view line) {
    std::vector<std::string_view> tokens;
    std::size_t start = 0;
    while ((start = line.find_first_not_of(" \t", start)) != std::string_view::npos) {
        const auto end = std::min(line.find_first_of(" \t", start), line.size());
        tokens.push_back(line.substr(start, end - start));
        start = end;
    }
    return tokens;
}

bool isDate(std::string_view text) {
    return text.size() == 10 && text[4] == '-' && text[7] == '-' && allDigits(text.substr(0, 4)) &&
           allDigits(text.substr(5, 2)) && allDigits(text.substr(8, 2));
}

int numberIn(std::string_view digits) {
    int value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// The UTC moment of a QSO line's date ("2025-11-29") and time ("1405").
std::chrono::sys_seconds utcOf(std::string_view date, std::string_view time) {
    const std::chrono::year_month_day day{
        std::chrono::year(numberIn(date.substr(0, 4))),
        std::chrono::month(static_cast<unsigned>(numberIn(date.substr(5, 2)))),
        std::chrono::day(static_cast<unsigned>(numberIn(date.substr(8, 2))))};
    return std::chrono::sys_days(day) + std::chrono::hours(numberIn(time.substr(0, 2))) +
           std::chrono::minutes(numberIn(time.substr(2, 2)));
}

// The station worked on a QSO line (after "QSO:"): frequency, mode, date, time, the sent call
// and exchange, the received call and exchange, maybe a transmitter's number.
std::optional<LoggedStation> stationOf(std::string_view rest,
                                       std::chrono::sys_seconds* utc = nullptr) {
    std::vector<std::string_view> tokens = tokensOf(rest);
    if (tokens.size() < 6 || !allDigits(tokens[0]) || !isDate(tokens[2]) || tokens[3].size() != 4 ||
        !allDigits(tokens[3])) {
        return std::nullopt;
    }
    std::size_t sides = tokens.size() - 4;
    if (sides % 2 == 1) {
        --sides; // the transmitter's number of a multi-transmitter log
    }
    const std::size_t half = sides / 2;
    if (half > kMostFields + 1) {
        return std::nullopt;
    }
    LoggedStation station{capitals(tokens[4 + half]), {}};
    if (!course::isCallsign(station.call) || !course::isCallsign(capitals(tokens[4]))) {
        return std::nullopt;
    }
    if (utc != nullptr) {
        *utc = utcOf(tokens[2], tokens[3]);
    }
    for (std::size_t i = 4 + half + 1; i < 4 + sides; ++i) {
        if (tokens[i].size() > kLongestField) {
            return std::nullopt;
        }
        station.exchange.push_back(capitals(tokens[i]));
    }
    return station;
}

std::string_view trimmed(std::string_view line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

bool startsWithTag(std::string_view line, std::string_view tag) {
    return line.size() >= tag.size() && capitals(line.substr(0, tag.size())) == tag;
}

// Lines of a stream of any size, each at most a limit long: a longer line is reported as too
// long and never held whole.
class BoundedLines {
public:
    BoundedLines(std::istream& input, std::size_t longest) : input_(input), longest_(longest) {}

    enum class Result { Line, TooLong, End };
    Result next(std::string& line) {
        line.clear();
        bool tooLong = false;
        while (true) {
            if (position_ == filled_ && !refill()) {
                if (line.empty() && !tooLong) {
                    return Result::End;
                }
                return tooLong ? Result::TooLong : Result::Line;
            }
            const char* from = buffer_.data() + position_;
            const auto* newline =
                static_cast<const char*>(std::memchr(from, '\n', filled_ - position_));
            const std::size_t length =
                newline != nullptr ? static_cast<std::size_t>(newline - from) : filled_ - position_;
            // Only as much as the limit is kept; the rest of a long line is passed over.
            const std::size_t room = longest_ - std::min(longest_, line.size());
            line.append(from, std::min(length, room));
            tooLong = tooLong || length > room;
            position_ += length;
            if (newline != nullptr) {
                ++position_;
                return tooLong ? Result::TooLong : Result::Line;
            }
        }
    }
    bool failed() const { return input_.bad(); }
    /// @brief The bytes taken from the stream so far.
    std::uint64_t consumed() const { return consumed_; }

private:
    bool refill() {
        input_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        filled_ = static_cast<std::size_t>(input_.gcount());
        consumed_ += filled_;
        position_ = 0;
        return filled_ > 0;
    }

    std::istream& input_;
    std::size_t longest_;
    std::vector<char> buffer_ = std::vector<char>(kChunk);
    std::size_t filled_ = 0;
    std::size_t position_ = 0;
    std::uint64_t consumed_ = 0;
};

void readHeaderTag(CabrilloRead& read, std::string_view line) {
    for (const auto& [tag, target] : {std::pair{std::string_view("CONTEST:"), &read.contest},
                                      std::pair{std::string_view("CALLSIGN:"), &read.callsign}}) {
        if (startsWithTag(line, tag)) {
            *target = capitals(trimmed(line.substr(tag.size())));
        }
    }
}

void takeStation(CabrilloRead& read, std::unordered_set<std::string>& calls, LoggedStation station,
                 const CabrilloLimits& limits) {
    ++read.qsoLines;
    if (limits.keepQsos) {
        return;
    }
    if (calls.contains(station.call)) {
        return;
    }
    if (read.stations.size() >= limits.mostStations) {
        read.stationsCapped = true;
        return;
    }
    calls.insert(station.call);
    read.stations.push_back(std::move(station));
}

} // namespace

std::string cabrilloLog(const Contest& contest, const MyStation& me,
                        const std::vector<LoggedQso>& log, const CabrilloHeader& header) {
    std::string text = "START-OF-LOG: 3.0\n";
    text += "CONTEST: " + contest.cabrillo + "\n";
    text += "CALLSIGN: " + capitals(me.call) + "\n";
    text += "CATEGORY-OPERATOR: SINGLE-OP\n";
    text += "CATEGORY-ASSISTED: NON-ASSISTED\n";
    text += "CATEGORY-BAND: " + bandOf(header.frequencyKhz) + "\n";
    text += "CATEGORY-MODE: CW\n";
    text += "CATEGORY-TRANSMITTER: ONE\n";
    text += "CLAIMED-SCORE: " + std::to_string(header.claimedScore) + "\n";
    if (!header.createdBy.empty()) {
        text += "CREATED-BY: " + header.createdBy + "\n";
    }
    for (const LoggedQso& qso : log) {
        char start[64];
        std::snprintf(start, sizeof start, "QSO: %5d CW %s ", header.frequencyKhz,
                      utcStamp(qso.utc).c_str());
        std::string line =
            start + side(contest, me.call, qso.sent) + " " + side(contest, qso.call, qso.received);
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    text += std::string(kEnd) + "\n";
    return text;
}

namespace {

// Reads the log, asking @p goOn with the bytes read so far every so many lines.
CabrilloRead readLog(std::istream& input, const CabrilloLimits& limits,
                     const std::function<bool(std::uint64_t bytesRead)>& goOn) {
    CabrilloRead read;
    BoundedLines lines(input, limits.longestLine);
    std::unordered_set<std::string> calls;
    std::string line;
    bool started = false;
    for (int count = 0;; ++count) {
        if (goOn && count % kLinesBetweenCancelChecks == 0 && !goOn(lines.consumed())) {
            read.cancelled = true;
            read.problem = CabrilloProblem::Cancelled;
            return read;
        }
        const BoundedLines::Result result = lines.next(line);
        if (result == BoundedLines::Result::End) {
            break;
        }
        if (result == BoundedLines::Result::TooLong && !started) {
            break;
        }
        if (result == BoundedLines::Result::TooLong) {
            ++read.skippedLines;
            continue;
        }
        const std::string_view text = trimmed(line);
        if (text.empty()) {
            continue;
        }
        if (!started) {
            if (!startsWithTag(text, kStart)) {
                read.problem = CabrilloProblem::NotALog;
                return read;
            }
            started = true;
        } else if (startsWithTag(text, kEnd)) {
            break;
        } else if (startsWithTag(text, kQso)) {
            std::chrono::sys_seconds utc{};
            if (auto station = stationOf(text.substr(kQso.size()), &utc)) {
                if (limits.keepQsos && read.qsos.size() < limits.mostStations) {
                    read.qsos.push_back({{}, utc, station->call, {}, station->exchange});
                } else if (limits.keepQsos) {
                    read.stationsCapped = true;
                }
                takeStation(read, calls, std::move(*station), limits);
            } else {
                ++read.skippedLines;
            }
        } else {
            readHeaderTag(read, text);
        }
    }
    if (lines.failed()) {
        read.problem = CabrilloProblem::CutShort;
    } else if (!started) {
        read.problem = CabrilloProblem::NotALog;
    } else if (read.stations.empty() && read.qsos.empty()) {
        read.problem =
            read.skippedLines > 0 ? CabrilloProblem::NoReadableQso : CabrilloProblem::NoQso;
    }
    return read;
}

CabrilloRead problemOnly(CabrilloProblem problem) {
    CabrilloRead read;
    read.problem = problem;
    return read;
}

CabrilloRead readLogFile(const std::string& path, const CabrilloLimits& limits,
                         const std::function<bool(std::uint64_t, std::uint64_t)>& goOn) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return problemOnly(CabrilloProblem::NotAFile);
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return problemOnly(CabrilloProblem::CannotOpen);
    }
    const std::uint64_t total = error ? 0 : size;
    return readLog(file, limits, [&](std::uint64_t read) { return goOn(read, total); });
}

} // namespace

CabrilloRead readCabrillo(std::istream& input, const CabrilloLimits& limits,
                          const std::atomic<bool>* cancel) {
    return readLog(input, limits,
                   [cancel](std::uint64_t) { return cancel == nullptr || !cancel->load(); });
}

CabrilloRead readCabrilloFile(const std::string& path, const CabrilloLimits& limits,
                              const std::atomic<bool>* cancel) {
    return readLogFile(path, limits, [cancel](std::uint64_t, std::uint64_t) {
        return cancel == nullptr || !cancel->load();
    });
}

CabrilloRead readCabrilloFile(const std::string& path, const CabrilloProgress& keepGoing,
                              const CabrilloLimits& limits) {
    return readLogFile(path, limits, [&keepGoing](std::uint64_t read, std::uint64_t total) {
        return keepGoing(total == 0 ? 0.0 : std::min(1.0, double(read) / double(total)));
    });
}

} // namespace tonewick::pileup
