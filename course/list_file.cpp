#include "course/list_file.h"

#include "copy/blank.h"
#include "copy/capital.h"
#include "loading/io_error.h"
#include "loading/text_decoding.h"
#include "loading/text_file.h"
#include "storage/write_probe.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <new>

namespace tonewick::course {

namespace {

std::string entryOf(std::string_view line) {
    return copy::capitals(copy::trimmed(line.substr(0, line.find('#'))));
}

std::string cannotBeRead(const std::string& path, const loading::InOutError& error) {
    const std::string reason = error.systemError() != 0
                                   ? storage::systemErrorText(error.systemError())
                                   : std::string(error.what());
    return "The list file " + path + " cannot be read: " + reason + ".";
}

std::string notARegularFile(const std::string& path, const loading::NotARegularFile& error) {
    if (error.isFolder()) {
        return path + " is a folder, not a list file.";
    }
    return path + " is not a regular file (it is a pipe, a device or a socket), so it is not read.";
}

// A list in a wide encoding reads as one character and a zero byte: no line of it would be a
// callsign, and the learner would not learn why.
void refuseWideEncoding(const std::string& path, std::string_view text) {
    const std::string_view encoding = loading::wideEncodingName(text);
    if (!encoding.empty()) {
        throw ListProblem("The list file " + path + " is written in " + std::string(encoding) +
                          ", which Tonewick does not read: save it as plain text (ASCII or "
                          "UTF-8).");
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
        throw ListProblem("The list file " + path + " is too large to read: it " +
                          loading::memoryFiguresText(bytes, *freeBytes) + ".");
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
        throw ListProblem("The list file " + path + " is too large to read: the memory ran out.");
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
