#include "qso/over_items.h"

#include "callsigns/characters.h"
#include "pileup/over_reading.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tonewick::qso {

namespace {

using Words = std::vector<std::string>;

constexpr std::array<std::string_view, 9> kClosing = {"K",  "KN", "BK", "AR", "SK",
                                                      "73", "72", "(",  "+"};
// Words around the items that say nothing a partner waits for.
constexpr std::array<std::string_view, 35> kFillers = {
    "DE", "R",   "RR",  "TU",   "TNX", "TKS",  "FB",   "ES",   "GM",  "GA",  "GE",   "GL",
    "OM", "HR",  "IS",  "PSE",  "CQ",  "TEST", "POTA", "SOTA", "DX",  "QRZ", "QRZ?", "=",
    "HW", "HW?", "CPY", "CPY?", "SRI", "FER",  "BT",   "UP",   "CFM", "ALL", "E"};
// Words that end an item's value: what comes next in an over is another thing.
constexpr std::array<std::string_view, 16> kValueEnds = {"=",   "DE",  "ES",  "HW",  "HW?", "TNX",
                                                         "FB",  "R",   "BT",  "PSE", "RPT", "TU",
                                                         "RIG", "ANT", "PWR", "WX"};
// Words between an item's word and its value ("NAME IS BOB", "QTH NR RENO", "UR RST 599").
constexpr std::array<std::string_view, 6> kBeforeValue = {"IS", "HR", "NR", "RST", "MY", "NEAR"};
// Words a report of mine is thanked for with, not asked again by ("TNX FER RPT").
constexpr std::array<std::string_view, 5> kNotAsking = {"FER", "UR", "TNX", "FB", "GUD"};

constexpr std::size_t kLongestValue = 8;

template <typename List> bool isIn(const List& list, std::string_view word) {
    return std::ranges::find(list, word) != list.end();
}

bool looksLikeRst(const std::string& word) {
    return word.size() == 3 && word[0] >= '1' && word[0] <= '5' &&
           std::ranges::all_of(word.substr(1),
                               [](char c) { return callsigns::isDigit(c) || c == 'N'; });
}

bool isCorrection(const std::string& word) {
    const bool runOfE = word.size() >= 4 && word.find_first_not_of('E') == std::string::npos;
    return runOfE || word == "HH" || word == "HHH";
}

Words corrected(const Words& words) {
    Words kept;
    for (const std::string& word : words) {
        if (isCorrection(word)) {
            if (!kept.empty()) {
                kept.pop_back();
            }
        } else {
            kept.push_back(word);
        }
    }
    return kept;
}

bool isKeyword(std::string_view word) {
    return std::ranges::any_of(allItems(),
                               [&](const ItemInfo& info) { return isIn(info.keywords, word); });
}

// The item a request names: NAME (or OP), QTH, RST, NR, REF, among those the kind gives.
std::optional<Item> askedItem(std::string_view word, const QsoKind& kind) {
    for (const ItemInfo& info : allItems()) {
        const bool named = info.asked == word || (info.item == Item::Name && word == "OP");
        if (named && kind.gives(info.item)) {
            return info.item;
        }
    }
    return std::nullopt;
}

class OverReader {
public:
    OverReader(std::string_view text, const QsoKind& kind)
        : kind_(kind), words_(corrected(pileup::wordsOf(text))), used_(words_.size(), false) {
        reading_.words = words_;
    }

    QsoOverReading read() {
        readRequests();
        for (const Item item : kind_.learnerGives) {
            readByWord(item);
        }
        if (kind_.reading == Reading::InOrder) {
            readInOrder();
        }
        readCalls();
        reading_.content = reading_.content || !reading_.items.empty();
        return std::move(reading_);
    }

private:
    const std::string& at(std::size_t i) const {
        static const std::string kNone;
        return i < words_.size() ? words_[i] : kNone;
    }
    void ask(Item item) {
        if (std::ranges::find(reading_.asked, item) == reading_.asked.end()) {
            reading_.asked.push_back(item);
        }
    }

    void readRequests();
    void readRepeat(std::size_t i);
    void readQuestion(std::size_t i);
    void readByWord(Item item);
    std::optional<ItemCopy> valueAfter(Item item, std::size_t keyword);
    void readInOrder();
    void readCalls();

    const QsoKind& kind_;
    Words words_;
    std::vector<bool> used_;
    std::optional<std::size_t> rstEnd_; ///< the last word of the RST
    QsoOverReading reading_;
};

void OverReader::readRequests() {
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const std::string& word = words_[i];
        const std::string& before = i > 0 ? words_[i - 1] : at(words_.size());
        if (word == "CQ") {
            reading_.cq = used_[i] = true;
        } else if (word == "QRS" || word == "QRQ") {
            (word == "QRS" ? reading_.slower : reading_.faster) = used_[i] = true;
        } else if (word == "RPT" || word == "RPT?") {
            readRepeat(i);
        } else if (word == "AGN" || word == "AGN?") {
            // "CU AGN" is a farewell.
            used_[i] = before != "CU";
            reading_.again = reading_.again || used_[i];
        } else if (word.size() > 1 && word.back() == '?') {
            readQuestion(i);
        } else if (word == "?") {
            if (const auto item = askedItem(before, kind_)) {
                ask(*item);
                used_[i] = used_[i - 1] = true;
            } else if (before != "HW" && before != "CPY") {
                reading_.again = used_[i] = true;
            }
        }
    }
}

// RPT NAME, PSE RPT UR QTH ES NAME: those items; PSE RPT, RPT?: all of it again.
void OverReader::readRepeat(std::size_t i) {
    used_[i] = true;
    bool named = false;
    for (std::size_t j = i + 1; j < words_.size(); ++j) {
        if (const auto item = askedItem(words_[j], kind_)) {
            ask(*item);
            named = used_[j] = true;
        } else if (words_[j] == "UR" || words_[j] == "ES" || words_[j] == "MY") {
            used_[j] = true;
        } else {
            break;
        }
    }
    const bool thanked = i > 0 && isIn(kNotAsking, words_[i - 1]);
    reading_.again = reading_.again || (!named && !thanked);
}

// NAME?, UR QTH?: that item again.
void OverReader::readQuestion(std::size_t i) {
    const std::string stem = words_[i].substr(0, words_[i].size() - 1);
    if (const auto item = askedItem(stem, kind_)) {
        ask(*item);
        used_[i] = true;
        if (i > 0 && words_[i - 1] == "UR") {
            used_[i - 1] = true;
        }
    }
}

// A town sent twice, one copy a little off the other ("RENO NV RENO NX").
bool halvesNear(const Words& value) {
    if (value.size() % 2 != 0) {
        return false;
    }
    std::string first;
    std::string second;
    for (std::size_t i = 0; i < value.size(); ++i) {
        std::string& half = i < value.size() / 2 ? first : second;
        half += (half.empty() ? "" : " ") + value[i];
    }
    return pileup::callCloseness(first, second).has_value();
}

// Copies that disagree leave the partner unsure; a value sent twice or more counts once.
ItemCopy copyOf(Item item, const Words& value) {
    std::size_t period = value.size();
    for (std::size_t p = 1; p < value.size(); ++p) {
        bool repeats = value.size() % p == 0;
        for (std::size_t i = p; repeats && i < value.size(); ++i) {
            repeats = value[i] == value[i % p];
        }
        if (repeats) {
            period = p;
            break;
        }
    }
    std::string text;
    for (std::size_t i = 0; i < period; ++i) {
        text += (text.empty() ? "" : " ") + value[i];
    }
    const bool oneWordItem = item != Item::Qth && item != Item::State;
    const bool disagree =
        period == value.size() && value.size() > 1 && (oneWordItem || halvesNear(value));
    const bool readable = text.find('*') == std::string::npos && itemAccepts(item, text);
    return {text, readable && !disagree};
}

std::optional<ItemCopy> OverReader::valueAfter(Item item, std::size_t keyword) {
    std::size_t i = keyword + 1;
    while (i < words_.size() && isIn(kBeforeValue, words_[i]) &&
           !(item == Item::Number && words_[i] == "NR")) {
        ++i;
    }
    Words value;
    std::vector<std::size_t> taken;
    for (; i < words_.size() && value.size() < kLongestValue; ++i) {
        const std::string& word = words_[i];
        // "NR 73" is a number, not a farewell.
        const bool closing = isIn(kClosing, word) && !(item == Item::Number && value.empty());
        if (used_[i] || isIn(kValueEnds, word) || closing || isKeyword(word) ||
            word.back() == '?') {
            break;
        }
        value.push_back(word);
        taken.push_back(i);
    }
    // "UR" introduces a report only when figures follow it ("UR NAME" is no report).
    const bool figures = !value.empty() && std::ranges::any_of(value.front(), [](char c) {
        return callsigns::isDigit(c) || c == '*';
    });
    if (value.empty() || (item == Item::Rst && !figures)) {
        return std::nullopt;
    }
    if (item == Item::Rst || item == Item::Name || item == Item::Number) {
        // Only repeats of one word belong to a one-word item.
        while (value.size() > 1 && value.back() != value.front() && value.size() > 2) {
            value.pop_back();
            taken.pop_back();
        }
    }
    used_[keyword] = true;
    for (const std::size_t t : taken) {
        used_[t] = true;
    }
    if (item == Item::Rst) {
        rstEnd_ = taken.back();
    }
    return copyOf(item, value);
}

void OverReader::readByWord(Item item) {
    for (std::size_t i = 0; i < words_.size(); ++i) {
        if (used_[i] || !isIn(infoOf(item).keywords, words_[i])) {
            continue;
        }
        if (const auto copy = valueAfter(item, i)) {
            const auto known = reading_.items.find(item);
            if (known == reading_.items.end() || !known->second.sure) {
                reading_.items[item] = *copy;
            }
        }
    }
}

// After the RST (or from the first word that is no call, without one), each item the kind
// waits for is the next word, sent once or twice; the closing words at the end are none.
void OverReader::readInOrder() {
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const std::string& word = words_[i];
        if (!used_[i] && !isIn(kFillers, word) && !isKeyword(word) && !isIn(kBeforeValue, word)) {
            free.push_back(i);
        }
    }
    // A closing word at the end closes; sent twice it is a value ("SK SK", Saskatchewan).
    const auto repeated = [&](std::size_t at) {
        return at > 0 && words_[free[at]] == words_[free[at - 1]];
    };
    while (!free.empty() && isIn(kClosing, words_[free.back()]) && !repeated(free.size() - 1)) {
        free.pop_back();
    }
    if (kind_.wants(Item::Rst) && !reading_.items.contains(Item::Rst)) {
        const auto rst =
            std::ranges::find_if(free, [this](std::size_t i) { return looksLikeRst(words_[i]); });
        if (rst != free.end()) {
            reading_.items[Item::Rst] = copyOf(Item::Rst, {words_[*rst]});
            rstEnd_ = *rst;
            used_[*rst] = true;
            if (at(*rst + 1) == words_[*rst]) {
                rstEnd_ = *rst + 1;
                used_[*rst + 1] = true;
            }
        }
    }
    auto next = rstEnd_ ? std::ranges::find_if(free, [this](std::size_t i) { return i > *rstEnd_; })
                        : std::ranges::find_if(free, [this](std::size_t i) {
                              return !pileup::mayBeCall(words_[i]);
                          });
    for (const Item item : kind_.learnerGives) {
        if (reading_.items.contains(item)) {
            continue;
        }
        while (next != free.end() && used_[*next]) {
            ++next;
        }
        if (next == free.end()) {
            break;
        }
        const std::string& value = words_[*next];
        used_[*next] = true;
        if (++next != free.end() && words_[*next] == value) {
            used_[*next++] = true;
        }
        reading_.items[item] = copyOf(item, {value});
    }
}

void OverReader::readCalls() {
    for (std::size_t i = 0; i < words_.size(); ++i) {
        if (!used_[i] && pileup::mayBeCall(words_[i])) {
            reading_.calls.push_back(words_[i]);
        }
    }
    const auto de = std::ranges::find(words_, "DE");
    if (de != words_.end()) {
        const auto d = static_cast<std::size_t>(de - words_.begin());
        if (pileup::mayBeCall(at(d + 1))) {
            reading_.sender = at(d + 1);
        }
        if (d > 0 && pileup::mayBeCall(words_[d - 1])) {
            reading_.addressee = words_[d - 1];
        }
    } else if (!reading_.calls.empty()) {
        reading_.addressee = reading_.calls.front();
    }
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const bool around =
            isIn(kFillers, words_[i]) || isIn(kClosing, words_[i]) || pileup::mayBeCall(words_[i]);
        reading_.content = reading_.content || (!used_[i] && !around);
    }
}

} // namespace

QsoOverReading readQsoOver(std::string_view text, const QsoKind& kind) {
    return OverReader(text, kind).read();
}

bool closesOver(std::string_view text) {
    if (text.empty() || text.back() != ' ') {
        return false;
    }
    const Words words = pileup::wordsOf(text);
    return !words.empty() && isIn(kClosing, words.back());
}

} // namespace tonewick::qso
