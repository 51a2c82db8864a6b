#include "l10n/table_words.h"

#include <QCoreApplication>

namespace tonewick::l10n {

// Named outside the unnamed namespace: lupdate gives a class there no context of its own.
class DataFileWords {
    Q_DECLARE_TR_FUNCTIONS(DataFiles)
};

class ContestLogWords {
    Q_DECLARE_TR_FUNCTIONS(ContestLogs)
};

namespace {

using Code = callsigns::RowProblem::Code;

QString value(const std::string& text) {
    return QString::fromUtf8(text);
}

// What is wrong with a row of the prefixes.
QString prefixRowText(const callsigns::RowProblem& problem) {
    switch (problem.code) {
    case Code::UnknownRowKind:
        return DataFileWords::tr("a row of an unknown kind, '%1'").arg(value(problem.first));
    case Code::CountryCells:
        return DataFileWords::tr("a country row has 7 cells");
    case Code::CountryId:
        return DataFileWords::tr("a country needs an id of its own");
    case Code::CountryPlace:
        return DataFileWords::tr(
            "a continent (NA SA EU AF AS OC) and zones (CQ 1-40, ITU 1-90) needed");
    case Code::NoPrefix:
        return DataFileWords::tr("'%1' is no prefix or range").arg(value(problem.first));
    case Code::PrefixTaken:
        return DataFileWords::tr("the prefix %1 belongs to another country already")
            .arg(value(problem.first));
    case Code::AreaCells:
        return DataFileWords::tr("an area row has 6 cells and names a known country");
    case Code::AreaZones:
        return DataFileWords::tr("an area needs its zones (CQ 1-40, ITU 1-90)");
    case Code::AreaTwice:
        //: %1 is an area's key, %2 its country's id
        return DataFileWords::tr("the area %1 of %2 is named twice")
            .arg(value(problem.first), value(problem.second));
    case Code::AreaStateMissing:
        //: %1 is a country's id, %2 a state's code
        return DataFileWords::tr("an area of %1 names the state %2, which has no row")
            .arg(value(problem.first), value(problem.second));
    case Code::StateCells:
        return DataFileWords::tr("a state row has 5 cells");
    case Code::StateZones:
        return DataFileWords::tr("a state needs its zones and at least one section");
    case Code::StateTwice:
        return DataFileWords::tr("the state %1 is named twice").arg(value(problem.first));
    default:
        return {};
    }
}

// What is wrong with a row of the contests or the names. The keys and words of the files
// (cq, tu, powers, [id]) are written as the files hold them.
QString otherRowText(const callsigns::RowProblem& problem) {
    switch (problem.code) {
    case Code::ContestLine:
        return DataFileWords::tr("neither [id] nor \"key = value\" inside a contest");
    case Code::UnknownKey:
        return DataFileWords::tr("unknown key '%1'").arg(value(problem.first));
    case Code::BadValue:
        //: %1 is a value, %2 the key of the contests file it was given to
        return DataFileWords::tr("'%1' is not a value %2 takes")
            .arg(value(problem.first), value(problem.second));
    case Code::ContestId:
        return DataFileWords::tr("a contest needs an id of its own");
    case Code::ContestTexts:
        return DataFileWords::tr("the contest %1 needs title, cq and tu").arg(value(problem.first));
    case Code::ContestPowers:
        return DataFileWords::tr("the contest %1 needs powers").arg(value(problem.first));
    case Code::ContestMembers:
        return DataFileWords::tr("the contest %1 needs members").arg(value(problem.first));
    case Code::ContestClasses:
        return DataFileWords::tr("the contest %1 needs transmitters and categories")
            .arg(value(problem.first));
    case Code::NameRow:
        return DataFileWords::tr("a name in capitals, then '| ids' or nothing");
    default:
        return prefixRowText(problem);
    }
}

} // namespace

QString rowProblemText(const callsigns::RowProblem& problem) {
    const QString file = value(problem.file);
    if (problem.code == Code::FileMissing) {
        return DataFileWords::tr("%1 was not found with the program's data.").arg(file);
    }
    const QString what = otherRowText(problem);
    if (problem.line == 0) {
        return file.isEmpty() ? what : DataFileWords::tr("%1, %2").arg(file, what);
    }
    //: a row of a data file left out: %1 the line's number, %2 what is wrong with it
    const QString row = DataFileWords::tr("line %1: %2").arg(problem.line).arg(what);
    //: %1 is the data file, %2 the row left out and why
    return file.isEmpty() ? row : DataFileWords::tr("%1, %2").arg(file, row);
}

QString cabrilloProblemText(pileup::CabrilloProblem problem, const QString& path) {
    using Problem = pileup::CabrilloProblem;
    switch (problem) {
    case Problem::Cancelled:
        return ContestLogWords::tr("Reading the contest log was cancelled.");
    case Problem::NotALog:
        //: START-OF-LOG: is how a Cabrillo log begins, as it stands
        return ContestLogWords::tr(
            "The file is not a Cabrillo contest log: it does not begin with START-OF-LOG:.");
    case Problem::CutShort:
        return ContestLogWords::tr("The contest log could not be read to its end.");
    case Problem::NoQso:
        return ContestLogWords::tr("The contest log holds no QSO line with a callsign.");
    case Problem::NoReadableQso:
        return ContestLogWords::tr(
            "The contest log holds no QSO line with a callsign that could be read.");
    case Problem::NotAFile:
        return ContestLogWords::tr("The contest log %1 is not a file that can be read.").arg(path);
    case Problem::CannotOpen:
        return ContestLogWords::tr("The contest log %1 cannot be opened.").arg(path);
    case Problem::NotChosen:
        return ContestLogWords::tr("Choose a contest log file first.");
    case Problem::None:
        break;
    }
    return {};
}

} // namespace tonewick::l10n
