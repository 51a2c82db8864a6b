#include "loading/io_error.h"

#include <cerrno>

namespace tonewick::loading {

namespace {

// The number with words of its own for a system error code; 0 for every other code.
int numberWithWords(int errnoValue) {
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

bool hasOwnWords(int number) {
    switch (number) {
    case io_error::kFileNotFound:
    case io_error::kInvalidFilename:
    case io_error::kTooManyOpenFiles:
    case io_error::kAccessDenied:
    case io_error::kReadBeyondEnd:
    case io_error::kDiskFull:
    case io_error::kInvalidNumericInput:
        return true;
    default:
        return false;
    }
}

InOutError::InOutError(int number) : InOutError(number, loading::hasOwnWords(number), 0) {}

InOutError::InOutError(int number, bool ownWords, int systemError)
    : std::runtime_error("I/O error " + std::to_string(number)), number_(number),
      ownWords_(ownWords), systemError_(systemError) {}

InOutError InOutError::fromErrno(int errnoValue) {
    const int number = numberWithWords(errnoValue);
    if (number != 0) {
        return InOutError(number, true, errnoValue);
    }
    return InOutError(errnoValue, false, errnoValue);
}

} // namespace tonewick::loading
