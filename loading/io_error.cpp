#include "loading/io_error.h"

#include <cerrno>

namespace tonewick::loading {

namespace {

std::string otherErrorText(int number) {
    return "I/O error " + std::to_string(number);
}

// The number with a text of its own for a system error code; 0 for every other code.
int numberWithText(int errnoValue) {
    switch (errnoValue) {
    case ENOENT:
    case ENOTDIR:
        return io_error::kFileNotFound;
    case ENAMETOOLONG:
        return io_error::kInvalidFilename;
    case EMFILE:
    case ENFILE:
        return io_error::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
        return io_error::kAccessDenied;
    default:
        return 0;
    }
}

} // namespace

std::string ioErrorText(int number) {
    switch (number) {
    case io_error::kFileNotFound:
        return "File not found";
    case io_error::kInvalidFilename:
        return "Invalid filename";
    case io_error::kTooManyOpenFiles:
        return "Too many open files";
    case io_error::kAccessDenied:
        return "File access denied";
    case io_error::kReadBeyondEnd:
        return "Read beyond end of file";
    case io_error::kDiskFull:
        return "Disk full";
    case io_error::kInvalidNumericInput:
        return "Invalid numeric input";
    default:
        return otherErrorText(number);
    }
}

InOutError::InOutError(int number) : InOutError(number, ioErrorText(number), 0) {}

InOutError::InOutError(int number, const std::string& text, int systemError)
    : std::runtime_error(text), number_(number), systemError_(systemError) {}

InOutError InOutError::fromErrno(int errnoValue) {
    const int number = numberWithText(errnoValue);
    if (number != 0) {
        return InOutError(number, ioErrorText(number), errnoValue);
    }
    return InOutError(errnoValue, otherErrorText(errnoValue), errnoValue);
}

} // namespace tonewick::loading
