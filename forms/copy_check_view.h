#pragma once

#include "copy/copy_check.h"

#include <QString>

#include <string>

namespace tonewick::forms {

/// @brief The link a group of the result carries: activating it replays the group.
QString groupLink(int groupIndex);
/// @brief The group a link of copyCheckHtml() stands for, or -1.
int groupOfLink(const QString& link);

/// @brief "23 of 25 characters sent right: 92 %"; with extra characters, which count against
/// the score, "23 of 25 characters sent right, 1 extra: 88 %". The score is the one every
/// window and the record's figures show (copy::accuracyPercent).
QString accuracyText(const copy::CopyCheck& check);

/// @brief What is said of a copy that ran far past what was sent (a paste): how many of its
/// characters were not checked, as a sentence with a blank before it; empty otherwise.
QString uncheckedText(const copy::CopyCheck& check);

/// @brief Every mistake in words, group by group, for reading aloud: "Group 2: U missed."
/// "No mistakes." when there are none.
QString mistakesText(const copy::CopyCheck& check, const std::string& sent);

/// @brief What was copied, in one line of rich text, with each column marked as the result's
/// table marks it: a right character in its colour, a wrong one bold and underlined, ^ for
/// a missed character, + before an extra one. Empty when nothing was sent or copied.
QString markedCopyHtml(const copy::CopyCheck& check);

/// @brief The result as rich text: a legend, the mistakes in words, and every group with what
/// was sent above the copy and a mark under each character, in colours and in signs that do
/// not need colour (x wrong, ^ missed, + extra; a wrong character is also bold and
/// underlined). Each group links to groupLink().
QString copyCheckHtml(const copy::CopyCheck& check, const std::string& sent);

} // namespace tonewick::forms
