#pragma once

#include <stdexcept>
#include <string>

/// @brief Input/output errors of file loading: the numbers the user is told, in words the
/// windows choose (see l10n/).
namespace tonewick::loading {

/// @brief The error numbers that have words of their own.
namespace io_error {
inline constexpr int kFileNotFound = 2;
inline constexpr int kInvalidFilename = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kReadBeyondEnd = 100;
inline constexpr int kDiskFull = 101;
inline constexpr int kInvalidNumericInput = 106;
} // namespace io_error

/// @brief A file could not be opened or read. What the user reads is phrased from number();
/// what() is "I/O error <number>", for a log.
class InOutError : public std::runtime_error {
public:
    /// @brief Error @p number.
    explicit InOutError(int number);
    /// @brief The error for the system error code @p errnoValue: missing files and
    /// folders, names too long, open-file limits and refused access get the numbers that
    /// have words; any other code keeps its own number and reads "I/O error <code>", even
    /// where that number has words of its own (EIO is 5, yet no access was refused).
    static InOutError fromErrno(int errnoValue);

    int number() const noexcept { return number_; }
    /// @brief Whether number() has words of its own, rather than "I/O error <number>".
    bool hasOwnWords() const noexcept { return ownWords_; }
    /// @brief The system's error code it came from (errno); 0 when it came from none.
    int systemError() const noexcept { return systemError_; }

private:
    InOutError(int number, bool ownWords, int systemError);

    int number_;
    bool ownWords_;
    int systemError_ = 0;
};

/// @brief Whether error @p number has words of its own.
bool hasOwnWords(int number);

} // namespace tonewick::loading
