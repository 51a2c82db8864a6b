#include "speech/spoken_set_items.h"

#include "callsigns/callsign_generator.h"
#include "course/abbreviations.h"
#include "course/callsign_list.h"
#include "course/koch_course.h"
#include "course/list_file.h"
#include "course/word_list.h"
#include "loading/io_error.h"
#include "loading/text_decoding.h"
#include "loading/text_file.h"
#include "morse/morse_table.h"

#include <algorithm>

namespace tonewick::speech {

namespace {

SetItem itemOf(std::string morseText, const SpokenStyle& style, const Meanings& meanings) {
    std::string said = spokenText(loading::utf8OfWindows1252(morseText), style, meanings);
    return {std::move(morseText), std::move(said)};
}

SetItems failed(SetProblem problem, std::string detail,
                std::optional<course::ListReport> list = std::nullopt) {
    SetItems result;
    result.problem = problem;
    result.detail = std::move(detail);
    result.list = std::move(list);
    return result;
}

std::optional<std::string> readText(const std::string& path, SetItems& failure) {
    try {
        auto text = loading::readFileText(path, [](std::uint64_t, std::uint64_t) { return true; });
        if (text) {
            loading::decodeFileText(*text);
        }
        return text;
    } catch (const loading::InOutError& error) {
        failure = failed(SetProblem::FileUnreadable, error.what());
        failure.error = std::current_exception();
        return std::nullopt;
    }
}

SetItems fromTextFile(const SetRequest& request, const Meanings& meanings) {
    SetItems failure;
    const auto text = readText(request.path, failure);
    if (!text) {
        return failure;
    }
    SetItems result = wordsOfText(*text, request.style, meanings);
    if (result.items.empty()) {
        return failed(SetProblem::NothingToSend, request.path);
    }
    return result;
}

SetItems fromLesson(const SetRequest& request, const Meanings& meanings) {
    SetItems result;
    for (const char character : course::lessonCharacters(request.lesson)) {
        result.items.push_back(itemOf(std::string(1, character), request.style, meanings));
    }
    return result;
}

SetItems fromWords(const SetRequest& request, const Meanings& meanings) {
    const course::WordPool pool =
        course::loadWordPool(request.wordFolder, course::lessonCharacters(request.lesson));
    if (pool.problem) {
        return failed(SetProblem::DataMissing, {}, pool.problem);
    }
    SetItems result;
    const std::size_t count = std::min(pool.words.size(), static_cast<std::size_t>(request.count));
    for (std::size_t i = 0; i < count; ++i) {
        result.items.push_back(itemOf(pool.words[i], request.style, meanings));
    }
    return result;
}

SetItems fromCalls(const SetRequest& request, const Meanings& meanings) {
    std::vector<std::string> calls;
    SetItems result;
    if (request.path.empty()) {
        calls = callsigns::CallsignGenerator(request.seed).attempt(request.count);
    } else {
        const auto text = readText(request.path, result);
        if (!text) {
            return result;
        }
        const course::CallsignList list = course::parseCallsignList(*text);
        if (list.calls.empty()) {
            return failed(SetProblem::NothingToSend, request.path, course::emptyListReport(list));
        }
        calls = list.calls;
        result.skipped = list.skippedLines;
    }
    for (std::string& call : calls) {
        result.items.push_back(itemOf(std::move(call), request.style, meanings));
    }
    return result;
}

SetItems fromAbbreviations(const SetRequest& request, const Meanings& meanings) {
    const course::Abbreviations abbreviations = course::loadAbbreviations(request.dataFolders);
    if (abbreviations.problem) {
        return failed(SetProblem::DataMissing, {}, abbreviations.problem);
    }
    SetItems result;
    for (const std::string& abbreviation : abbreviations.entries) {
        SetItem item = itemOf(abbreviation, request.style, {});
        // The abbreviation itself, then what it means.
        if (const auto found = meanings.find(abbreviation); found != meanings.end()) {
            item.said += ", " + found->second;
        }
        result.items.push_back(std::move(item));
    }
    return result;
}

} // namespace

SetItems wordsOfText(std::string_view text, const SpokenStyle& style, const Meanings& meanings) {
    SetItems result;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
        const auto start = std::find_if_not(text.begin() + at, text.end(), isBlank);
        const auto end = std::find_if(start, text.end(), isBlank);
        at = static_cast<std::size_t>(end - text.begin());
        if (start == end) {
            break;
        }
        std::string word(start, end);
        std::erase_if(word,
                      [](char c) { return !morse::hasElements(static_cast<unsigned char>(c)); });
        if (word.empty()) {
            ++result.skipped;
        } else {
            result.items.push_back(itemOf(std::move(word), style, meanings));
        }
    }
    return result;
}

SetItems setItems(const SetRequest& request) {
    const course::AbbreviationMeanings meanings =
        request.style.sayMeanings || request.source == SetSource::Abbreviations
            ? course::loadAbbreviationMeanings(request.dataFolders)
            : course::AbbreviationMeanings{};
    if ((request.source == SetSource::Lesson || request.source == SetSource::Words) &&
        !course::isLesson(request.lesson)) {
        return failed(SetProblem::NoSuchLesson, std::to_string(request.lesson));
    }
    switch (request.source) {
    case SetSource::TextFile:
        return fromTextFile(request, meanings.meanings);
    case SetSource::Lesson:
        return fromLesson(request, meanings.meanings);
    case SetSource::Words:
        return fromWords(request, meanings.meanings);
    case SetSource::Calls:
        return fromCalls(request, meanings.meanings);
    case SetSource::Abbreviations:
        return fromAbbreviations(request, meanings.meanings);
    }
    return {};
}

} // namespace tonewick::speech
