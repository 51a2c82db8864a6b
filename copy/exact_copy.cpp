#include "copy/exact_copy.h"

#include "copy/capital.h"

#include <algorithm>

namespace tonewick::copy {

namespace {

bool sameLetter(char a, char b) {
    return toCapital(a) == toCapital(b);
}

} // namespace

bool isExactCopy(std::string_view sent, std::string_view copied) {
    return std::equal(sent.begin(), sent.end(), copied.begin(), copied.end(), sameLetter);
}

int differingPositions(std::string_view sent, std::string_view copied) {
    const std::size_t shorter = std::min(sent.size(), copied.size());
    const std::size_t longer = std::max(sent.size(), copied.size());
    int differing = static_cast<int>(longer - shorter);
    for (std::size_t i = 0; i < shorter; ++i) {
        differing += sameLetter(sent[i], copied[i]) ? 0 : 1;
    }
    return differing;
}

} // namespace tonewick::copy
