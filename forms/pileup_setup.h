#pragma once

#include "callsigns/prefix_table.h"
#include "pileup/contest.h"
#include "pileup/exchange.h"
#include "settings/pileup_settings.h"

#include <QString>

#include <string>
#include <vector>

namespace Ui {
class PileUpWindow;
}

namespace tonewick::forms {

/// @brief The fields of @p contest's exchange the learner fills in (not RST, not the serial,
/// which the program keeps).
std::vector<pileup::FieldKind> ownFields(const pileup::Contest& contest);

/// @brief A field's name as the window shows it ("Zone", "Name").
QString fieldLabel(pileup::FieldKind kind);

/// @brief A field's name inside a sentence ("wrong zone"), in the form the language writes it
/// there.
QString fieldWord(pileup::FieldKind kind);

/// @brief What @p call suggests for @p kind: its CQ zone, its state or province where its
/// call area has only one (the country's prefix outside the US and Canada where a location
/// is asked), 100 W for power, 1A for a Field Day class, the section of a state with one.
/// Empty when the call tells nothing.
QString suggestedValue(pileup::FieldKind kind, const std::string& call,
                       const callsigns::PrefixTable& prefixes);

/// @brief The Set-up tab's controls and the set-up they show: ranges from the limits, the
/// contests of the file, the learner's own fields as the chosen contest asks for them (the
/// values of the others kept, so switching back finds them), and the set-up read back.
class PileUpSetupForm {
public:
    explicit PileUpSetupForm(Ui::PileUpWindow& ui);

    void setContests(const pileup::ContestTable& contests);
    void show(const settings::PileUpSettings& setup);
    /// @brief The set-up as the controls hold it.
    settings::PileUpSettings read() const;

    /// @brief The contest chosen; null while the contests are not read.
    const pileup::Contest* contest() const;
    /// @brief The learner's station as the set-up has it.
    pileup::MyStation myStation() const;
    /// @brief Shows the learner's fields @p contest asks for; empty ones filled as the call
    /// suggests, from @p prefixes (null: none).
    void showOwnFields(const callsigns::PrefixTable* prefixes);
    /// @brief What keeps a run from starting, for the learner; empty when it may.
    QString problem() const;

private:
    void fillChoices();
    void keepOwnFields();

    Ui::PileUpWindow& ui_;
    const pileup::ContestTable* contests_ = nullptr;
    settings::PileUpSettings shown_;
    std::vector<pileup::FieldKind> ownFields_; ///< in the order of the edits
};

} // namespace tonewick::forms
