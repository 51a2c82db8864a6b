#include "l10n/loading_words.h"

#include "l10n/text_locale.h"

#include <QCoreApplication>

namespace tonewick::l10n {

// Named outside the unnamed namespace: lupdate gives a class there no context of its own.
class FileLoadingWords {
    Q_DECLARE_TR_FUNCTIONS(FileLoading)
};

namespace {

QString ownWords(int number) {
    namespace io = loading::io_error;
    switch (number) {
    case io::kFileNotFound:
        return FileLoadingWords::tr("File not found");
    case io::kInvalidFilename:
        return FileLoadingWords::tr("Invalid filename");
    case io::kTooManyOpenFiles:
        return FileLoadingWords::tr("Too many open files");
    case io::kAccessDenied:
        return FileLoadingWords::tr("File access denied");
    case io::kReadBeyondEnd:
        return FileLoadingWords::tr("Read beyond end of file");
    case io::kDiskFull:
        return FileLoadingWords::tr("Disk full");
    case io::kInvalidNumericInput:
        return FileLoadingWords::tr("Invalid numeric input");
    default:
        return {};
    }
}

} // namespace

QString ioErrorText(const loading::InOutError& error) {
    if (error.hasOwnWords()) {
        return ownWords(error.number());
    }
    //: %1 is the error's number (the system's error code)
    return FileLoadingWords::tr("I/O error %1").arg(error.number());
}

QString neededMebibytes(std::uint64_t needBytes) {
    return groupedNumber(loading::mebibytes(needBytes, true));
}

QString freeMebibytes(std::uint64_t freeBytes) {
    return groupedNumber(loading::mebibytes(freeBytes, false));
}

QString scriptTooLargeText(const loading::ScriptTooLarge& refused) {
    //: %1 and %2 are mebibytes (MiB): what the file's Morse would take, and what is free
    return FileLoadingWords::tr(
               "This file is too large to play: its Morse needs %1 MiB and %2 MiB are free.")
        .arg(neededMebibytes(refused.scriptBytes()), freeMebibytes(refused.freeBytes()));
}

} // namespace tonewick::l10n
