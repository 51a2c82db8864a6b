#include "loading/io_error.h"
#include "loading/text_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using tonewick::loading::InOutError;
using tonewick::loading::kReadChunkBytes;
using tonewick::loading::readFileText;
using tonewick::loading::TextFile;
using tonewick::test::TempFolder;

const auto kAlwaysGoOn = [](std::uint64_t, std::uint64_t) { return true; };

std::size_t openDescriptorCount() {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                      std::filesystem::directory_iterator{}));
}

// The error number of opening @p name, 0 when it opens.
int openErrorNumber(const std::string& name) {
    try {
        TextFile file(name);
        return 0;
    } catch (const InOutError& error) {
        return error.number();
    }
}

class ReadFileText : public testing::Test {
protected:
    std::string read(std::string_view bytes) {
        return readFileText(folder.write("text.txt", bytes), kAlwaysGoOn).value();
    }

    TempFolder folder;
};

TEST_F(ReadFileText, GivesEveryByteAsStored) {
    EXPECT_EQ(read("SOS\r\n"), "SOS\r\n");
    EXPECT_EQ(read(""), "");
    EXPECT_EQ(read("E"), "E");
    EXPECT_EQ(read(std::string("\0\xD1\xFF", 3)), std::string("\0\xD1\xFF", 3));
}

TEST_F(ReadFileText, EndsBeforeTheFirstCtrlZ) {
    EXPECT_EQ(read("EE\x1A"
                   "TT\x1A"
                   "T"),
              "EE");
    EXPECT_EQ(read("\x1A"
                   "E"),
              "");
}

TEST_F(ReadFileText, FindsACtrlZInALaterChunk) {
    const std::string firstChunks(kReadChunkBytes + 10, 'E');
    EXPECT_EQ(read(firstChunks + "\x1A" + std::string(100, 'T')), firstChunks);
}

TEST_F(ReadFileText, ReadsAFileOfSeveralChunksWhole) {
    std::string text(2 * kReadChunkBytes + 1, 'E');
    text.back() = 'T';
    EXPECT_EQ(read(text), text);
}

TEST_F(ReadFileText, ClosesTheFileWhenDoneFailedOrCancelled) {
    const std::size_t before = openDescriptorCount();
    read("SOS");
    EXPECT_THROW(readFileText(folder.path().string(), kAlwaysGoOn), InOutError);
    const std::string large = folder.write("large.txt", std::string(2 * kReadChunkBytes, 'E'));
    EXPECT_FALSE(readFileText(large, [](auto, auto) { return false; }));
    EXPECT_EQ(openDescriptorCount(), before);
}

TEST_F(ReadFileText, HoldsASharedLockWhileReading) {
    const std::string name = folder.write("large.txt", std::string(2 * kReadChunkBytes, 'E'));
    const int other = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    int exclusiveResult = 0;
    readFileText(name, [&](auto, auto) {
        exclusiveResult = ::flock(other, LOCK_EX | LOCK_NB);
        return true;
    });
    EXPECT_EQ(exclusiveResult, -1);
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0) << "the lock ends with the reading";
    ::close(other);
}

TEST_F(ReadFileText, ReadsAFileSomeoneElseHoldsLocked) {
    const std::string name = folder.write("locked.txt", "SOS");
    const int other = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(readFileText(name, kAlwaysGoOn), "SOS");
    ::close(other);
}

TEST_F(ReadFileText, ReportsProgressUpToTheFileSize) {
    const std::string name = folder.write("large.txt", std::string(2 * kReadChunkBytes, 'E'));
    std::uint64_t lastRead = 0;
    readFileText(name, [&](std::uint64_t bytesRead, std::uint64_t fileSize) {
        EXPECT_GT(bytesRead, lastRead);
        EXPECT_EQ(fileSize, 2 * kReadChunkBytes);
        lastRead = bytesRead;
        return true;
    });
    EXPECT_EQ(lastRead, 2 * kReadChunkBytes);
}

struct OpenCase {
    const char* what;
    std::string name;
    int number;
};

TEST_F(ReadFileText, RefusesNamesWithTheirErrorNumbers) {
    const std::string dir = folder.path().string() + "/";
    folder.write("file.txt", "E");
    std::filesystem::create_directory(dir + "folder");
    ASSERT_EQ(::mkfifo((dir + "fifo").c_str(), 0600), 0);
    const OpenCase cases[] = {
        {"an empty name is no name, not standard input", "", 3},
        {"a name holding a zero byte", dir + std::string("file.txt\0x", 10), 3},
        {"a missing file", dir + "missing.txt", 2},
        {"a missing folder", dir + "missing/file.txt", 2},
        {"a file taken for a folder", dir + "file.txt/inside.txt", 2},
        {"a name too long", dir + std::string(NAME_MAX + 1, 'n'), 3},
        {"a folder", dir + "folder", 5},
        {"a FIFO without a writer (opening must not wait for one)", dir + "fifo", 5},
        {"a device that never ends", "/dev/zero", 5},
        {"a device", "/dev/null", 5},
        {"a readable file", dir + "file.txt", 0},
    };
    for (const OpenCase& openCase : cases) {
        EXPECT_EQ(openErrorNumber(openCase.name), openCase.number) << openCase.what;
    }
}

TEST_F(ReadFileText, TellsAMissingFileByItsNumber) {
    try {
        readFileText(folder.path().string() + "/missing.txt", kAlwaysGoOn);
        FAIL() << "a missing file was read";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.number(), 2);
        EXPECT_TRUE(error.hasOwnWords());
        EXPECT_EQ(error.systemError(), ENOENT);
    }
}

// Runs @p name's opening in a child that has given up root, so that permissions apply.
int openErrorNumberAsNobody(const std::string& name) {
    constexpr int kCannotGiveUpRoot = 255;
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(kCannotGiveUpRoot);
        }
        ::_exit(openErrorNumber(name));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ReadFileText, RefusesAFileWithoutReadPermission) {
    namespace fs = std::filesystem;
    const std::string name = folder.write("secret.txt", "SOS");
    fs::permissions(name, fs::perms::none);
    if (::geteuid() != 0) {
        EXPECT_EQ(openErrorNumber(name), 5);
        return;
    }
    // Root reads every file; an ordinary user must still reach the file through the folder.
    fs::permissions(folder.path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const int number = openErrorNumberAsNobody(name);
    if (number == 255) {
        GTEST_SKIP() << "running as root and unable to become an ordinary user";
    }
    EXPECT_EQ(number, 5);
}

struct SystemErrorCase {
    int code;
    int number;
    bool ownWords;
};

TEST(InOutError, MapsSystemErrorsToNumbers) {
    const SystemErrorCase cases[] = {
        {ENOENT, 2, true},
        {ENOTDIR, 2, true},
        {ENAMETOOLONG, 3, true},
        {EMFILE, 4, true},
        {ENFILE, 4, true},
        {EACCES, 5, true},
        {EPERM, 5, true},
        {EISDIR, 5, true},
        // Other codes keep their number, even one that has words of its own.
        {EIO, EIO, false},
        {ELOOP, ELOOP, false},
    };
    for (const SystemErrorCase& errorCase : cases) {
        const InOutError error = InOutError::fromErrno(errorCase.code);
        EXPECT_EQ(error.number(), errorCase.number) << "code " << errorCase.code;
        EXPECT_EQ(error.hasOwnWords(), errorCase.ownWords) << "code " << errorCase.code;
        EXPECT_EQ(error.systemError(), errorCase.code);
        EXPECT_EQ(error.what(), "I/O error " + std::to_string(error.number()));
    }
}

TEST(InOutError, RunTimeNumbersHaveWords) {
    for (const int number : {100, 101, 106}) {
        EXPECT_TRUE(InOutError(number).hasOwnWords()) << number;
    }
    EXPECT_FALSE(InOutError(6).hasOwnWords());
}

} // namespace
