#include "morse/morse_encoder.h"

#include "morse/morse_table.h"
#include "morse/tone_units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace tonewick::morse {

namespace {

// Which gap of the Farnsworth spacing follows a character.
enum class GapKind : unsigned char { none, letter, word };

GapKind gapKindOf(const char* code) {
    if (code == nullptr) {
        return GapKind::none;
    }
    if (std::strcmp(code, kWordSpaceCode) == 0) {
        return GapKind::word;
    }
    return code[0] == '.' || code[0] == '-' ? GapKind::letter : GapKind::none;
}

double extraTicksAfter(GapKind kind, const GapSpacing& spacing) {
    switch (kind) {
    case GapKind::letter:
        return spacing.letterGapTicks;
    case GapKind::word:
        // The character before the blank already brought its letter-gap share.
        return spacing.wordGapTicks - spacing.letterGapTicks;
    case GapKind::none:
        break;
    }
    return 0.0;
}

// The tone text of every byte, made once by the per-character sequence itself, so that
// encoding a long text is a copy per byte instead of a walk through the code.
class ToneTextTable {
public:
    ToneTextTable() {
        MorseEncoder scratch;
        for (std::size_t byte = 0; byte < texts_.size(); ++byte) {
            scratch.clearScript();
            scratch.encodeChar(static_cast<unsigned char>(byte));
            texts_[byte] = scratch.toneScript();
            gapKinds_[byte] = gapKindOf(scratch.curCode);
        }
    }
    std::string_view operator[](unsigned char byte) const { return texts_[byte]; }
    GapKind gapKind(unsigned char byte) const { return gapKinds_[byte]; }

private:
    std::array<std::string, 256> texts_;
    std::array<GapKind, 256> gapKinds_{};
};

const ToneTextTable& toneTexts() {
    static const ToneTextTable table;
    return table;
}

} // namespace

MorseEncoder::MorseEncoder() : script_(std::make_shared<std::string>()) {}

void MorseEncoder::identifica() {
    curCode = kNoCode;
    curCode = codeFor(curChar);
}

void MorseEncoder::formata_s2() {
    std::string& script = writableScript();
    if (curCodeLen >= 0 && curCode != nullptr) {
        const bool wordSpace = std::strcmp(curCode, kWordSpaceCode) == 0;
        // The last pass looks at the terminating zero; never read past it even when
        // curCodeLen claims a longer code.
        const std::size_t passes =
            std::min(static_cast<std::size_t>(curCodeLen), std::strlen(curCode)) + 1;
        for (std::size_t i = 0; i < passes; ++i) {
            if (curCode[i] == '-') {
                script.append(kDahUnit);
            }
            if (curCode[i] == '.') {
                script.append(kDitUnit);
            }
            if (wordSpace) {
                script.append(kWordSpaceUnit);
            }
        }
    }
    script.append(kEndOfCharacterUnit);
    if (!spacing_.isNone()) {
        appendGapSilence(script, extraTicksAfter(gapKindOf(curCode), spacing_));
    }
}

void MorseEncoder::setSpacing(const GapSpacing& spacing) {
    spacing_ = spacing;
    spacingCarry_ = 0.0;
}

void MorseEncoder::appendGapSilence(std::string& script, double extraTicks) {
    script.append(nextGapTicks(extraTicks), kSilentTick);
}

std::size_t MorseEncoder::nextGapTicks(double extraTicks) {
    spacingCarry_ += extraTicks;
    const double whole = std::max(0.0, std::round(spacingCarry_));
    spacingCarry_ -= whole;
    return static_cast<std::size_t>(whole);
}

void MorseEncoder::encodeChar(unsigned char character) {
    curChar = character;
    identifica();
    curCodeLen = static_cast<std::int32_t>(std::strlen(curCode));
    formata_s2();
}

void MorseEncoder::appendText(std::string_view text) {
    if (text.empty()) {
        return;
    }
    if (!spacing_.isNone()) {
        appendSpacedText(text);
        return;
    }
    const ToneTextTable& table = toneTexts();
    std::size_t added = 0;
    for (const char byte : text) {
        added += table[static_cast<unsigned char>(byte)].size();
    }
    std::string& script = writableScript();
    std::size_t at = script.size();
    // One extra byte for the end mark that usually follows.
    script.reserve(at + added + 1);
    script.resize(at + added);
    char* out = script.data();
    for (const char byte : text) {
        const std::string_view toneText = table[static_cast<unsigned char>(byte)];
        std::memcpy(out + at, toneText.data(), toneText.size());
        at += toneText.size();
    }
    settleOnLastCharacter(text.back());
}

// Two passes over the same carry: the first measures, the second writes into a script
// grown once, as the plain path does.
void MorseEncoder::appendSpacedText(std::string_view text) {
    const ToneTextTable& table = toneTexts();
    const double carryBefore = spacingCarry_;
    std::size_t added = 0;
    for (const char byte : text) {
        const auto character = static_cast<unsigned char>(byte);
        added += table[character].size() +
                 nextGapTicks(extraTicksAfter(table.gapKind(character), spacing_));
    }
    spacingCarry_ = carryBefore;
    std::string& script = writableScript();
    std::size_t at = script.size();
    script.reserve(at + added + 1); // and the end mark that usually follows
    script.resize(at + added);
    char* out = script.data();
    for (const char byte : text) {
        const auto character = static_cast<unsigned char>(byte);
        const std::string_view toneText = table[character];
        std::memcpy(out + at, toneText.data(), toneText.size());
        at += toneText.size();
        const std::size_t gap = nextGapTicks(extraTicksAfter(table.gapKind(character), spacing_));
        std::memset(out + at, kSilentTick, gap);
        at += gap;
    }
    settleOnLastCharacter(text.back());
}

void MorseEncoder::settleOnLastCharacter(char last) {
    // The state the per-character sequence would leave after the last byte.
    curChar = static_cast<unsigned char>(last);
    identifica();
    curCodeLen = static_cast<std::int32_t>(std::strlen(curCode));
}

void MorseEncoder::finishScript() {
    writableScript().push_back(kEndMark);
}

void MorseEncoder::clearScript() {
    spacingCarry_ = 0.0;
    if (script_.use_count() > 1) {
        script_ = std::make_shared<std::string>();
    } else {
        script_->clear();
    }
}

void MorseEncoder::encodeScript(std::string_view text) {
    clearScript();
    appendText(text);
    finishScript();
}

void MorseEncoder::adoptScript(std::string script) {
    spacingCarry_ = 0.0;
    script_ = std::make_shared<std::string>(std::move(script));
}

std::string MorseEncoder::takeScript() {
    std::string taken = script_.use_count() == 1 ? std::move(*script_) : *script_;
    script_ = std::make_shared<std::string>();
    return taken;
}

std::string& MorseEncoder::writableScript() {
    // A string that the player may hold is never changed in place.
    if (script_.use_count() > 1) {
        script_ = std::make_shared<std::string>(*script_);
    }
    return *script_;
}

std::size_t toneLength(unsigned char character) {
    return toneTexts()[character].size();
}

std::string encodeTextToScript(std::string_view text, const GapSpacing& spacing) {
    MorseEncoder encoder;
    encoder.setSpacing(spacing);
    encoder.encodeScript(text);
    return encoder.takeScript();
}

} // namespace tonewick::morse
