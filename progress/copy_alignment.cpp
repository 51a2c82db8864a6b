#include "progress/copy_alignment.h"

#include <algorithm>
#include <cctype>

namespace tonewick::progress {

namespace {

char folded(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Edit distances of every pair of prefixes, (sent.size() + 1) × (copied.size() + 1).
std::vector<std::vector<int>> distances(std::string_view sent, std::string_view copied) {
    std::vector<std::vector<int>> d(sent.size() + 1, std::vector<int>(copied.size() + 1, 0));
    for (std::size_t i = 0; i <= sent.size(); ++i) {
        d[i][0] = static_cast<int>(i);
    }
    for (std::size_t j = 0; j <= copied.size(); ++j) {
        d[0][j] = static_cast<int>(j);
    }
    for (std::size_t i = 1; i <= sent.size(); ++i) {
        for (std::size_t j = 1; j <= copied.size(); ++j) {
            const int change = folded(sent[i - 1]) == folded(copied[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j - 1] + change, d[i - 1][j] + 1, d[i][j - 1] + 1});
        }
    }
    return d;
}

} // namespace

std::vector<CheckedChar> alignCopy(std::string_view sent, std::string_view copied) {
    const auto d = distances(sent, copied);
    std::vector<CheckedChar> marks;
    std::size_t i = sent.size();
    std::size_t j = copied.size();
    while (i > 0 || j > 0) {
        if (i > 0 && j > 0) {
            const char s = folded(sent[i - 1]);
            const char c = folded(copied[j - 1]);
            if (d[i][j] == d[i - 1][j - 1] + (s == c ? 0 : 1)) {
                marks.push_back({s, c, s == c ? CheckMark::Right : CheckMark::Wrong});
                --i;
                --j;
                continue;
            }
        }
        if (i > 0 && d[i][j] == d[i - 1][j] + 1) {
            marks.push_back({folded(sent[i - 1]), 0, CheckMark::Missed});
            --i;
        } else {
            marks.push_back({0, folded(copied[j - 1]), CheckMark::Extra});
            --j;
        }
    }
    std::reverse(marks.begin(), marks.end());
    return marks;
}

} // namespace tonewick::progress
