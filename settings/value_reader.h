#pragma once

#include "limits/limits.h"

#include <QSettings>
#include <QString>
#include <QVariant>

namespace tonewick::settings {

/// @brief Reads values from a settings file the one way every setting is read: a missing,
/// out-of-range, mistyped or unparsable value gives its default, and the reader remembers
/// having met a bad one (a missing key is no fault: it is simply not set yet).
class ValueReader {
public:
    explicit ValueReader(const QSettings& file) : file_(file) {}

    bool sawBadValue() const { return sawBadValue_; }

    int integer(const QString& name, int fallback, Limits<int> range) {
        bool ok = false;
        const int value = file_.value(name).toInt(&ok);
        return accept(name, ok && range.contains(value)) ? value : fallback;
    }

    /// @brief Off (0) or on (1).
    bool onOff(const QString& name, bool fallback) {
        return integer(name, fallback ? 1 : 0, {0, 1, 0}) == 1;
    }

    QString text(const QString& name) {
        const QVariant value = file_.value(name);
        return accept(name, value.typeId() == QMetaType::QString) ? value.toString() : QString();
    }

protected:
    bool accept(const QString& name, bool good) {
        if (!good && file_.contains(name)) {
            sawBadValue_ = true;
        }
        return good;
    }

    const QSettings& file() const { return file_; }

private:
    const QSettings& file_;
    bool sawBadValue_ = false;
};

} // namespace tonewick::settings
