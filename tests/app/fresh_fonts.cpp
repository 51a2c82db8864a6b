#include "fresh_fonts.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

QStringList freshMachineFontFolders() {
    return {QStringLiteral("/usr/share/fonts/truetype/dejavu"),
            QStringLiteral("/usr/share/fonts/opentype/comic-neue")};
}

QString cjkFontFolder() {
    return QStringLiteral("/usr/share/fonts/opentype/noto");
}

void useOnlyFonts(const QStringList& fontFolders, const QTemporaryDir& folder) {
    QByteArray config = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                        "<fontconfig>\n";
    for (const QString& fontFolder : fontFolders) {
        config += "<dir>" + fontFolder.toUtf8() + "</dir>\n";
    }
    config += "<cachedir>" + folder.path().toUtf8() + "</cachedir>\n";
    config += "<include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n";
    const QString name = folder.filePath(QStringLiteral("fonts.conf"));
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(config) != config.size()) {
        qFatal("cannot write the font configuration");
    }
    file.close();
    ::setenv("FONTCONFIG_FILE", name.toLocal8Bit().constData(), 1);
}
