#include "export/answer_key.h"

#include "export/export_settings.h"
#include "export/temp_output.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

#include <unistd.h>

namespace tonewick::exporter {

QString answerKeyPath(const QString& target) {
    const QFileInfo info(target);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-key.txt"));
}

void writeAnswerKey(const QString& target, const QString& text) {
    TempOutput output(answerKeyPath(target));
    const QByteArray bytes = text.toUtf8();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(output.descriptor(), bytes.constData() + done,
                                    static_cast<std::size_t>(bytes.size() - done));
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            throw ExportError(cannotWriteText(output.target(), systemErrorText(errno)));
        }
        done += put;
    }
    output.commit();
}

} // namespace tonewick::exporter
