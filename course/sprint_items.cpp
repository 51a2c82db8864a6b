#include "course/sprint_items.h"

#include "callsigns/callsign_generator.h"
#include "course/abbreviations.h"
#include "course/callsign_list.h"
#include "course/list_file.h"
#include "course/seeded_draw.h"
#include "course/word_list.h"

#include <new>

namespace tonewick::course {

namespace {

// Reading takes the first share of the progress bar, parsing the rest.
constexpr double kReadShare = 0.4;

std::vector<std::string> drawnOrProblem(const std::vector<std::string>& pool,
                                        const std::optional<ListReport>& problem) {
    if (pool.empty()) {
        throw ListProblem(problem.value_or(ListReport::about(ListReport::Code::NoCallsigns)));
    }
    return drawItems(pool, kSprintItems, freshSeed());
}

} // namespace

std::optional<CallsignList> readCallsignList(const std::string& path,
                                             const loading::LoadProgress& keepGoing,
                                             const loading::FreeMemory& freeMemory) {
    const auto text = readListFile(
        path, [&](double read) { return keepGoing(kReadShare * read); }, freeMemory);
    if (!text) {
        return std::nullopt;
    }
    try {
        return parseCallsignList(
            *text, [&](double done) { return keepGoing(kReadShare + (1 - kReadShare) * done); },
            [&](std::uint64_t bytes) { checkListFits(path, text->size() + bytes, freeMemory); });
    } catch (const std::bad_alloc&) {
        throw ListProblem(ListReport::about(ListReport::Code::OutOfMemory, path));
    }
}

namespace {

std::optional<std::vector<std::string>> listCalls(const std::string& path,
                                                  const loading::LoadProgress& keepGoing,
                                                  const loading::FreeMemory& freeMemory) {
    if (path.empty()) {
        throw ListProblem(ListReport::about(ListReport::Code::NoListChosen));
    }
    const std::optional<CallsignList> list = readCallsignList(path, keepGoing, freeMemory);
    if (!list) {
        return std::nullopt;
    }
    return drawnOrProblem(list->calls, emptyListReport(*list));
}

} // namespace

std::optional<std::vector<std::string>> readSprintItems(const SprintSource& source,
                                                        const loading::LoadProgress& keepGoing,
                                                        const loading::FreeMemory& freeMemory) {
    switch (source.kind) {
    case SprintKind::GeneratedCalls:
        return callsigns::CallsignGenerator(freshSeed()).attempt(kSprintItems);
    case SprintKind::ListCalls:
        return listCalls(source.listFile, keepGoing, freeMemory);
    case SprintKind::Words: {
        const WordPool pool = loadWordPool(source.wordFolder, source.unlockedCharacters);
        return drawnOrProblem(pool.words, pool.problem);
    }
    case SprintKind::Abbreviations: {
        const Abbreviations found = loadAbbreviations(source.dataFolders);
        return drawnOrProblem(found.entries, found.problem);
    }
    }
    return std::nullopt;
}

} // namespace tonewick::course
