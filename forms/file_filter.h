#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

/// @brief The filter list of the Load File window: a filter text of description and mask
/// pairs separated by vertical bars, as in "Text Files|*.txt|All files (*.*)|*.*".
namespace tonewick::forms {

/// @brief The filter text of the Load File window, translated as the window's own.
//: Pairs of a description and its masks, parted by "|": translate the descriptions, keep the
//: masks and every "|"
inline constexpr char kLoadFileFilter[] =
    QT_TRANSLATE_NOOP("TForm2", "Text Files|*.txt|All files (*.*)|*.*");

/// @brief One entry of a filter list.
struct FileFilter {
    QString description;
    /// @brief Wildcard masks for file names. "*.*" means every file, as it always has on the
    /// systems these filter texts come from, so it is given as "*" (a name need have no dot).
    QStringList masks;

    friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

/// @brief The entries of @p filterText; a mask part may hold several masks separated by
/// semicolons. A description without its mask is left out.
QList<FileFilter> parseFileFilters(const QString& filterText);

} // namespace tonewick::forms
