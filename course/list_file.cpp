#include "course/list_file.h"

#include "copy/blank.h"
#include "copy/capital.h"
#include "loading/io_error.h"
#include "loading/text_decoding.h"
#include "loading/text_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <new>

namespace tonewick::course {

namespace {

std::string entryOf(std::string_view line) {
    return copy::capitals(copy::trimmed(line.substr(0, line.find('#'))));
}

ListReport cannotBeRead(const std::string& path, const loading::InOutError& error) {
    ListReport report = ListReport::about(ListReport::Code::CannotRead, path);
    report.systemError = error.systemError();
    report.ioError = error.number();
    return report;
}

ListReport notARegularFile(const std::string& path, const loading::NotARegularFile& error) {
    return ListReport::about(
        error.isFolder() ? ListReport::Code::Folder : ListReport::Code::NotRegularFile, path);
}

// A list in a wide encoding reads as one character and a zero byte: no line of it would be a
// callsign, and the learner would not learn why.
void refuseWideEncoding(const std::string& path, std::string_view text) {
    const std::string_view encoding = loading::wideEncodingName(text);
    if (!encoding.empty()) {
        ListReport report = ListReport::about(ListReport::Code::WideEncoding, path);
        report.encoding = encoding;
        throw ListProblem(std::move(report));
    }
}

std::optional<std::string> readText(const std::string& path, const loading::LoadProgress& keepGoing,
                                    const loading::FreeMemory& freeMemory) {
    std::error_code noSize;
    if (const std::uintmax_t size = std::filesystem::file_size(path, noSize); !noSize) {
        checkListFits(path, size, freeMemory);
    }
    return loading::readFileText(path, [&](std::uint64_t read, std::uint64_t size) {
        return keepGoing(size == 0 ? 1.0 : std::min(1.0, double(read) / double(size)));
    });
}

} // namespace

ListProblem::ListProblem(ListReport report)
    : std::runtime_error("list problem " + std::to_string(static_cast<int>(report.code)) +
                         (report.path.empty() ? std::string() : ": " + report.path)),
      report_(std::move(report)) {}

bool forEachListEntry(std::string_view text, const std::function<void(std::string& entry)>& take,
                      const loading::LoadProgress& keepGoing) {
    const std::size_t size = text.size();
    for (std::size_t line = 1; !text.empty(); ++line) {
        const auto end = text.find_first_of("\r\n");
        if (std::string entry = entryOf(text.substr(0, end)); !entry.empty()) {
            take(entry);
        }
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
        if (line % kLinesBetweenLooks == 0 && !keepGoing(double(size - text.size()) / size)) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> listEntries(std::string_view text) {
    std::vector<std::string> entries;
    forEachListEntry(
        text, [&entries](std::string& entry) { entries.push_back(std::move(entry)); }, alwaysGoOn);
    return entries;
}

void checkListFits(const std::string& path, std::uint64_t bytes,
                   const loading::FreeMemory& freeMemory) {
    if (const auto freeBytes = loading::freeMemoryWhenTooLarge(bytes, freeMemory)) {
        ListReport report = ListReport::about(ListReport::Code::TooLarge, path);
        report.needBytes = bytes;
        report.freeBytes = *freeBytes;
        throw ListProblem(std::move(report));
    }
}

std::optional<std::string> readListFile(const std::string& path,
                                        const loading::LoadProgress& keepGoing,
                                        const loading::FreeMemory& freeMemory) {
    try {
        std::optional<std::string> text = readText(path, keepGoing, freeMemory);
        if (text) {
            refuseWideEncoding(path, *text);
        }
        return text;
    } catch (const loading::NotARegularFile& error) {
        throw ListProblem(notARegularFile(path, error));
    } catch (const loading::InOutError& error) {
        throw ListProblem(cannotBeRead(path, error));
    } catch (const std::bad_alloc&) {
        throw ListProblem(ListReport::about(ListReport::Code::OutOfMemory, path));
    }
}

std::string findDataFile(std::string_view name, const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error) && std::ifstream(path).good()) {
            return path.string();
        }
    }
    return {};
}

} // namespace tonewick::course
