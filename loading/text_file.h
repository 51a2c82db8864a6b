#pragma once

#include "loading/io_error.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

/// @brief Reading a text file the user picked: checks on opening, chunked reading, the
/// 0x1A end of a text file.
namespace tonewick::loading {

/// @brief A name that is no regular file (a folder, a FIFO, a device, a socket): error
/// number 5, "File access denied" as File > Open tells it; isFolder() tells a folder from the
/// rest for those who say more.
class NotARegularFile : public InOutError {
public:
    explicit NotARegularFile(bool isFolder);
    bool isFolder() const noexcept { return isFolder_; }

private:
    bool isFolder_;
};

/// @brief A file opened for reading, closed when this object ends. Only regular files are
/// opened: anything else could block a read for ever (a FIFO, a terminal) or never end
/// (/dev/zero). While open it holds an advisory shared lock when one can be had, so that
/// programs that honour such locks don't write it under our feet.
class TextFile {
public:
    /// @brief Opens @p name. Throws InOutError: "Invalid filename" for an empty name (or one
    /// holding a zero byte), NotARegularFile for a name that is not a regular file, and the
    /// system's error otherwise. No byte is read here.
    explicit TextFile(const std::string& name);
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    /// @brief The file's size when it was opened.
    std::uint64_t size() const { return size_; }
    /// @brief Reads up to @p capacity bytes into @p into; 0 at the end of the file.
    /// Throws InOutError when the system reports an error.
    std::size_t read(char* into, std::size_t capacity);

private:
    int descriptor_ = -1;
    std::uint64_t size_ = 0;
};

/// @brief The byte that ends a text file: neither it nor anything after it is text.
inline constexpr char kTextEndByte = '\x1A';
/// @brief How much one read asks for.
inline constexpr std::size_t kReadChunkBytes = std::size_t{1} << 20;

/// @brief Asked after every chunk with the bytes read so far and the file's size; returns
/// false to cancel.
using ReadProgress = std::function<bool(std::uint64_t bytesRead, std::uint64_t fileSize)>;

/// @brief The bytes of file @p name as stored, up to its end or its first 0x1A byte.
/// Returns nothing when @p keepGoing cancels. Throws InOutError as TextFile does.
std::optional<std::string> readFileText(const std::string& name, const ReadProgress& keepGoing);

} // namespace tonewick::loading
