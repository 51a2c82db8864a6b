#include "forms/file_filter.h"

namespace tonewick::forms {

namespace {

QStringList masksOf(const QString& maskText) {
    QStringList masks;
    for (const QString& mask : maskText.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = mask.trimmed();
        masks.append(trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
    }
    return masks;
}

} // namespace

QList<FileFilter> parseFileFilters(const QString& filterText) {
    const QStringList parts = filterText.split(QLatin1Char('|'));
    QList<FileFilter> filters;
    for (qsizetype at = 0; at + 1 < parts.size(); at += 2) {
        filters.append({parts[at], masksOf(parts[at + 1])});
    }
    return filters;
}

} // namespace tonewick::forms
