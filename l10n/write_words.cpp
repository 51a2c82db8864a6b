#include "l10n/write_words.h"

#include "storage/write_probe.h"

#include <QCoreApplication>

#include <cerrno>

namespace tonewick::l10n {

// Named outside the unnamed namespace: lupdate gives a class there no context of its own.
class DiskWriteWords {
    Q_DECLARE_TR_FUNCTIONS(DiskWrites)
};

QString writeProblemText(int systemError) {
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        //: the middle of a sentence: why a file cannot be written
        return DiskWriteWords::tr("the disk is full");
    case EROFS:
        //: the middle of a sentence: why a file cannot be written
        return DiskWriteWords::tr("the disk is read-only");
    case EACCES:
    case EPERM:
        //: the middle of a sentence: why a file cannot be written
        return DiskWriteWords::tr("permission to write there is denied");
    case EFBIG:
        //: the middle of a sentence: why a file cannot be written
        return DiskWriteWords::tr("the file would grow past the largest size allowed");
    default:
        return systemErrorText(systemError);
    }
}

// The C library's words, in the language its locale speaks.
QString systemErrorText(int systemError) {
    return QString::fromLocal8Bit(storage::systemErrorText(systemError));
}

} // namespace tonewick::l10n
