#include "export/answer_key.h"

#include "export/export_settings.h"
#include "export/temp_output.h"

#include <QDir>
#include <QFileInfo>

namespace tonewick::exporter {

QString answerKeyPath(const QString& target) {
    const QFileInfo info(target);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-key.txt"));
}

void writeAnswerKey(const QString& target, const QString& text) {
    TempOutput output(answerKeyPath(target));
    const QByteArray bytes = text.toUtf8();
    output.write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    output.commit();
}

} // namespace tonewick::exporter
