#include "l10n/error_words.h"

#include "course/list_file.h"
#include "l10n/list_words.h"
#include "l10n/loading_words.h"
#include "l10n/table_words.h"
#include "pileup/cabrillo.h"

#include <QCoreApplication>

#include <new>

namespace tonewick::l10n {

// Named outside the unnamed namespace: lupdate gives a class there no context of its own.
class ErrorWords {
    Q_DECLARE_TR_FUNCTIONS(Errors)
};

QString errorText(const std::exception& error) {
    if (const auto* io = dynamic_cast<const loading::InOutError*>(&error)) {
        return ioErrorText(*io);
    }
    if (const auto* tooLarge = dynamic_cast<const loading::ScriptTooLarge*>(&error)) {
        return scriptTooLargeText(*tooLarge);
    }
    if (const auto* list = dynamic_cast<const course::ListProblem*>(&error)) {
        return listReportText(list->report());
    }
    if (const auto* log = dynamic_cast<const pileup::CabrilloError*>(&error)) {
        return cabrilloProblemText(log->problem(), QString::fromStdString(log->path()));
    }
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
        return ErrorWords::tr("Out of memory");
    }
    return QString::fromUtf8(error.what());
}

QString errorText(const std::exception_ptr& error) {
    if (!error) {
        return {};
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        return errorText(thrown);
    } catch (...) {
        return ErrorWords::tr("An unknown error occurred");
    }
}

} // namespace tonewick::l10n
