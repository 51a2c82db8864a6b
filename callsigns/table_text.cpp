#include "callsigns/table_text.h"

#include <charconv>

namespace tonewick::callsigns {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string> cellsOf(std::string_view line) {
    std::vector<std::string> cells;
    while (true) {
        const auto bar = line.find('|');
        cells.emplace_back(trimmed(line.substr(0, bar)));
        if (bar == std::string_view::npos) {
            return cells;
        }
        line.remove_prefix(bar + 1);
    }
}

} // namespace

std::vector<TableRow> tableRows(std::string_view text) {
    std::vector<TableRow> rows;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        auto end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        line = trimmed(line.substr(0, line.find('#')));
        if (!line.empty()) {
            rows.push_back({lineNumber, cellsOf(line)});
        }
        if (end == std::string_view::npos) {
            break;
        }
        // A CR LF is one break.
        if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
            ++end;
        }
        text.remove_prefix(end + 1);
    }
    return rows;
}

std::vector<std::string> cellWords(std::string_view cell) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while ((start = cell.find_first_not_of(" \t", start)) != std::string_view::npos) {
        const auto end = cell.find_first_of(" \t", start);
        words.emplace_back(cell.substr(start, end - start));
        start = end;
    }
    return words;
}

int cellNumber(std::string_view cell, int fallback) {
    int value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    return error == std::errc() && end == cell.data() + cell.size() ? value : fallback;
}

} // namespace tonewick::callsigns
