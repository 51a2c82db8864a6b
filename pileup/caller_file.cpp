#include "pileup/caller_file.h"

#include "course/list_file.h"
#include "course/sprint_items.h"
#include "pileup/cabrillo.h"

#include <charconv>

namespace tonewick::pileup {

namespace {

constexpr char kField = '\t';

std::optional<CallerFile> readList(const std::string& path,
                                   const std::function<bool(double)>& keepGoing) {
    if (path.empty()) {
        throw course::ListProblem(course::ListReport::about(course::ListReport::Code::NoListChosen));
    }
    auto list = course::readCallsignList(path, keepGoing);
    if (!list) {
        return std::nullopt;
    }
    if (const auto empty = course::emptyListReport(*list)) {
        throw course::ListProblem(*empty);
    }
    CallerFile file;
    file.calls = std::move(list->calls);
    file.skippedLines = list->skippedLines;
    return file;
}

std::optional<CallerFile> readLog(const std::string& path,
                                  const std::function<bool(double)>& keepGoing) {
    if (path.empty()) {
        throw CabrilloError(CabrilloProblem::NotChosen, path);
    }
    CabrilloRead read = readCabrilloFile(path, keepGoing);
    if (read.cancelled) {
        return std::nullopt;
    }
    if (read.problem != CabrilloProblem::None) {
        throw CabrilloError(read.problem, path);
    }
    CallerFile file;
    file.stations = std::move(read.stations);
    file.skippedLines = read.skippedLines;
    file.capped = read.stationsCapped;
    return file;
}

std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t at = line.find(kField); at != std::string_view::npos; at = line.find(kField)) {
        fields.push_back(line.substr(0, at));
        line.remove_prefix(at + 1);
    }
    fields.push_back(line);
    return fields;
}

int numberOf(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

std::optional<CallerFile> readCallerFile(CallerFileKind kind, const std::string& path,
                                         const std::function<bool(double)>& keepGoing) {
    return kind == CallerFileKind::CallsignList ? readList(path, keepGoing)
                                                : readLog(path, keepGoing);
}

// The first line holds the counts; then "C" and a listed call, or "S", a logged call and its
// exchange, each field after a tab.
std::string callerFileText(const CallerFile& file) {
    std::string text =
        std::to_string(file.skippedLines) + kField + (file.capped ? "1" : "0") + '\n';
    for (const std::string& call : file.calls) {
        text += "C";
        text += kField + call + '\n';
    }
    for (const LoggedStation& station : file.stations) {
        text += "S";
        text += kField + station.call;
        for (const std::string& value : station.exchange) {
            text += kField + value;
        }
        text += '\n';
    }
    return text;
}

CallerFile parseCallerFileText(std::string_view text) {
    CallerFile file;
    bool first = true;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        const std::vector<std::string_view> fields = fieldsOf(text.substr(0, end));
        text.remove_prefix(end + 1);
        if (first) {
            file.skippedLines = numberOf(fields.front());
            file.capped = fields.size() > 1 && fields[1] == "1";
            first = false;
        } else if (fields.size() >= 2 && fields[0] == "C") {
            file.calls.emplace_back(fields[1]);
        } else if (fields.size() >= 2 && fields[0] == "S") {
            file.stations.push_back({std::string(fields[1]), {fields.begin() + 2, fields.end()}});
        }
    }
    return file;
}

} // namespace tonewick::pileup
