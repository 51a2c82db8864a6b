#include "l10n/list_words.h"

#include "l10n/loading_words.h"
#include "l10n/write_words.h"

#include <QCoreApplication>

namespace tonewick::l10n {

// Named outside the unnamed namespace: lupdate gives a class there no context of its own.
class ListWords {
    Q_DECLARE_TR_FUNCTIONS(ListFiles)
};

namespace {

using Code = course::ListReport::Code;

QString path(const course::ListReport& report) {
    return QString::fromLocal8Bit(report.path);
}

// The system's words when it gave a reason, else File > Open's.
QString readReason(const course::ListReport& report) {
    if (report.systemError != 0) {
        return systemErrorText(report.systemError);
    }
    return ioErrorText(loading::InOutError(report.ioError));
}

QString noCallsigns(int lines) {
    if (lines == 0) {
        return ListWords::tr(
            "The list file holds no callsigns: it is empty, or holds only comments.");
    }
    //: the forms for one line and for more read differently in English: "its one line is
    //: not a callsign", "none of its %n lines is a callsign"
    return ListWords::tr("The list file holds no callsigns: none of its %n lines is a callsign "
                         "(letters, digits and strokes, with a letter and a digit).",
                         nullptr, lines);
}

// The files' own troubles.
QString fileText(const course::ListReport& report) {
    switch (report.code) {
    case Code::CannotRead:
        //: %1 is the file, %2 why it cannot be read ("no such file or directory")
        return ListWords::tr("The list file %1 cannot be read: %2.")
            .arg(path(report), readReason(report));
    case Code::Folder:
        return ListWords::tr("%1 is a folder, not a list file.").arg(path(report));
    case Code::NotRegularFile:
        return ListWords::tr(
                   "%1 is not a regular file (it is a pipe, a device or a socket), so it is not "
                   "read.")
            .arg(path(report));
    case Code::WideEncoding:
        //: %2 is the name of an encoding, "UTF-16 (little-endian)"
        return ListWords::tr(
                   "The list file %1 is written in %2, which Tonewick does not read: save "
                   "it as plain text (ASCII or UTF-8).")
            .arg(path(report), QString::fromLatin1(report.encoding));
    case Code::TooLarge:
        //: %2 and %3 are mebibytes (MiB): what the list would take, and what is free
        return ListWords::tr(
                   "The list file %1 is too large to read: it needs %2 MiB and %3 MiB are "
                   "free.")
            .arg(path(report), neededMebibytes(report.needBytes), freeMebibytes(report.freeBytes));
    case Code::OutOfMemory:
        return ListWords::tr("The list file %1 is too large to read: the memory ran out.")
            .arg(path(report));
    default:
        return {};
    }
}

// What the lists and the program's data hold, or do not.
QString contentText(const course::ListReport& report) {
    switch (report.code) {
    case Code::NoListChosen:
        //: "List file..." is the Sprint window's button
        return ListWords::tr("Choose a list file of callsigns first (List file...).");
    case Code::NoCallsigns:
        return noCallsigns(report.lines);
    case Code::WordListsMissing:
        //: scowl is the name of the Debian package; %1 is its folder
        return ListWords::tr(
                   "The English word lists are not installed (Debian package scowl, in %1).")
            .arg(path(report));
    case Code::NoWordFits:
        return ListWords::tr(
            "No common English word of 2 to 8 letters is made only of the characters "
            "unlocked so far; a few more lessons will give some.");
    case Code::AbbreviationsMissing:
        return ListWords::tr(
                   "The list of abbreviations (%1) was not found with the program's data.")
            .arg(path(report));
    case Code::AbbreviationsEmpty:
        return ListWords::tr("The list of abbreviations at %1 is empty.").arg(path(report));
    case Code::MeaningsMissing:
        return ListWords::tr(
                   "The meanings of the abbreviations (%1) were not found with the program's data.")
            .arg(path(report));
    case Code::MeaningsEmpty:
        return ListWords::tr("The meanings of the abbreviations at %1 are empty.")
            .arg(path(report));
    default:
        return fileText(report);
    }
}

} // namespace

QString listReportText(const course::ListReport& report) {
    return contentText(report);
}

} // namespace tonewick::l10n
