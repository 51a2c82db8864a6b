#pragma once

#include "course/list_file.h"
#include "speech/spoken_text.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

/// @brief The items of a spoken set: what is sent in Morse, and what is said after it.
namespace tonewick::speech {

/// @brief Where a set's items come from.
enum class SetSource {
    TextFile,      ///< the words of a text file, in order
    Lesson,        ///< the characters of a Koch lesson, each once
    Words,         ///< common words made of a lesson's characters
    Calls,         ///< generated callsigns, or those of a callsign list file
    Abbreviations, ///< the abbreviations, said with their meanings
};

struct SetRequest {
    SetSource source = SetSource::TextFile;
    std::string path; ///< the text file, or the callsign list (empty: calls are generated)
    int lesson = 1;   ///< for Lesson and Words
    int count = 50;   ///< how many words or generated calls at the most
    std::uint64_t seed = 0;
    SpokenStyle style;
    std::vector<std::string> dataFolders; ///< where the program's data files are
    std::string wordFolder;               ///< where the word lists are
};

/// @brief One item: @c morse in the encoder's one-byte text, @c said in UTF-8.
struct SetItem {
    std::string morse;
    std::string said;

    bool operator==(const SetItem&) const = default;
};

/// @brief What kept a set from having items; the windows and the command line phrase it.
enum class SetProblem {
    None,
    FileUnreadable, ///< detail: the system's reason
    NothingToSend,  ///< the source holds nothing with a Morse code (detail: the file)
    NoSuchLesson,   ///< detail: the lesson asked for
    DataMissing,    ///< a data file or word list is missing: list says which
};

struct SetItems {
    std::vector<SetItem> items;
    int skipped = 0; ///< entries left out: nothing in them has a Morse code
    SetProblem problem = SetProblem::None;
    std::string detail;
    std::optional<course::ListReport> list; ///< what a list or data file said, where one did
    std::exception_ptr error; ///< a file that could not be read: the reader's error, to phrase
};

/// @brief The items @p request asks for. Reading a file goes through the same checks as
/// opening a text file (only regular files, the read itself on the caller's thread: call it
/// off the GUI thread).
SetItems setItems(const SetRequest& request);

/// @brief The words of @p text (Windows-1252): blank-separated, punctuation at either end
/// kept only when it has a Morse code, entries without any Morse left out (and counted).
SetItems wordsOfText(std::string_view text, const SpokenStyle& style, const Meanings& meanings);

} // namespace tonewick::speech
