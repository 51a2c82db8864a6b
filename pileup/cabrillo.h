#pragma once

#include "pileup/caller_source.h"
#include "pileup/run_keys.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// @brief Contest logs in the Cabrillo 3.0 format: a run's log written for the learner, and
/// other logs read as the stations of a contest.
namespace tonewick::pileup {

/// @brief What goes into a written log's header besides the contest and the call.
struct CabrilloHeader {
    int frequencyKhz = 14025; ///< every QSO's, and the band the header names
    std::string createdBy;    ///< "Tonewick 2.0.0"
    std::int64_t claimedScore = 0;
};

/// @brief @p log as a Cabrillo 3.0 file: the header, one QSO line each (frequency, mode CW,
/// UTC date and time, the learner's call and exchange, the call and exchange copied, each
/// field in one form: 599, numbers without cuts), the end.
std::string cabrilloLog(const Contest& contest, const MyStation& me,
                        const std::vector<LoggedQso>& log, const CabrilloHeader& header);

/// @brief How much of a log is read at most: a log of any size is read in bounded memory.
struct CabrilloLimits {
    std::size_t longestLine = 1024;     ///< longer lines are skipped
    std::size_t mostStations = 100'000; ///< stations kept; the rest are counted, not kept
    /// @brief Keep every QSO line as the learner's log (a logger's log to be checked) rather
    /// than the stations worked; as many as mostStations.
    bool keepQsos = false;
};

/// @brief Why a Cabrillo log gives no stations; the windows say it in words (l10n/).
enum class CabrilloProblem {
    None,
    Cancelled,     ///< the reading was cancelled
    NotALog,       ///< the text does not begin with START-OF-LOG:
    CutShort,      ///< the file could not be read to its end
    NoQso,         ///< no QSO line with a callsign
    NoReadableQso, ///< QSO lines, none of them with a callsign that could be read
    NotAFile,      ///< the path is no file that can be read
    CannotOpen,    ///< the file cannot be opened
    NotChosen,     ///< no contest log file was chosen
};

/// @brief Thrown where a contest log gives no station: what went wrong, and with which file.
class CabrilloError : public std::runtime_error {
public:
    CabrilloError(CabrilloProblem problem, std::string path)
        : std::runtime_error("the contest log gives no station"), problem_(problem),
          path_(std::move(path)) {}
    CabrilloProblem problem() const noexcept { return problem_; }
    const std::string& path() const noexcept { return path_; }

private:
    CabrilloProblem problem_;
    std::string path_;
};

/// @brief What a Cabrillo log gave: its contest and call, the stations worked (each once, with
/// the exchange it sent in its first QSO), and what was left out.
struct CabrilloRead {
    std::string contest;  ///< the CONTEST: line's name
    std::string callsign; ///< the CALLSIGN: line's
    std::vector<LoggedStation> stations;
    /// @brief With CabrilloLimits::keepQsos: each QSO line in order (its UTC, the call and
    /// the exchange received; no time on the run's clock).
    std::vector<LoggedQso> qsos;
    int qsoLines = 0;            ///< QSO lines read and taken
    int skippedLines = 0;        ///< QSO lines that were not whole QSOs, lines too long
    bool stationsCapped = false; ///< more stations than the limit; the first ones are kept
    bool cancelled = false;
    CabrilloProblem problem = CabrilloProblem::None; ///< why there are no stations
};

/// @brief Reads a log from @p input. Reading stops at END-OF-LOG:, at the end, on @p cancel,
/// or at once when the text does not begin as a Cabrillo log does.
CabrilloRead readCabrillo(std::istream& input, const CabrilloLimits& limits = {},
                          const std::atomic<bool>* cancel = nullptr);

/// @brief Reads the log file at @p path; a file that is missing, is no regular file or
/// cannot be read is a problem said in the result.
CabrilloRead readCabrilloFile(const std::string& path, const CabrilloLimits& limits = {},
                              const std::atomic<bool>* cancel = nullptr);

/// @brief Told the share of a file read (0 to 1) now and then; false cancels the read.
using CabrilloProgress = std::function<bool(double fraction)>;

/// @brief The same, telling @p keepGoing how far it has read (a window's progress bar).
CabrilloRead readCabrilloFile(const std::string& path, const CabrilloProgress& keepGoing,
                              const CabrilloLimits& limits = {});

} // namespace tonewick::pileup
