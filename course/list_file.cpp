#include "course/list_file.h"

#include "copy/blank.h"
#include "copy/capital.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tonewick::course {

namespace {

std::string entryOf(std::string_view line) {
    return copy::capitals(copy::trimmed(line.substr(0, line.find('#'))));
}

} // namespace

std::vector<std::string> listEntries(std::string_view text) {
    std::vector<std::string> entries;
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        if (std::string entry = entryOf(text.substr(0, end)); !entry.empty()) {
            entries.push_back(std::move(entry));
        }
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return entries;
}

std::optional<std::string> readListFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        return std::nullopt;
    }
    return std::move(text).str();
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
