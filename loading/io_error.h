#pragma once

#include <stdexcept>
#include <string>

/// @brief Input/output errors of file loading: numbers and the texts the user sees.
namespace tonewick::loading {

/// @brief The error numbers that have a text of their own.
namespace io_error {
inline constexpr int kFileNotFound = 2;
inline constexpr int kInvalidFilename = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kReadBeyondEnd = 100;
inline constexpr int kDiskFull = 101;
inline constexpr int kInvalidNumericInput = 106;
} // namespace io_error

/// @brief The text shown for error @p number: its own text, else "I/O error <number>".
std::string ioErrorText(int number);

/// @brief A file could not be opened or read; what() is the text the user sees.
class InOutError : public std::runtime_error {
public:
    /// @brief Error @p number with its text.
    explicit InOutError(int number);
    /// @brief The error for the system error code @p errnoValue: missing files and
    /// folders, names too long, open-file limits and refused access get the numbers that
    /// have a text; any other code keeps its own number and reads "I/O error <code>", even
    /// where that number has a text of its own (EIO is 5, yet no access was refused).
    static InOutError fromErrno(int errnoValue);

    int number() const noexcept { return number_; }
    /// @brief The system's error code it came from (errno); 0 when it came from none.
    int systemError() const noexcept { return systemError_; }

private:
    InOutError(int number, const std::string& text, int systemError);

    int number_;
    int systemError_ = 0;
};

} // namespace tonewick::loading
