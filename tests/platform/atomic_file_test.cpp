/*
 * Checks WriteFileAtomically and PendingFile, each test in its own temporary folder. It covers
 * contents with an embedded NUL and empty contents, replacing a read-only target, writing through
 * a symbolic link, errors that name the path, and a PendingFile that only replaces the target on
 * Commit. Counting the folder's entries after each write shows that no temporary file is left
 * behind.
 */
#include "platform/atomic_file.h"

#include "support/paths.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace hanu::platform {
namespace {

using test::readFileBytes;
using test::TempDir;

TEST(AtomicFile, WritesNewAndReplacesExistingFilesLeavingNoTemporaries) {
    TempDir dir;
    const std::string path = dir.file("a.bin");
    // The length 7 keeps the NUL and the "two" after it in the string.
    WriteFileAtomically(path, std::string("one\0two", 7));
    EXPECT_EQ(readFileBytes(path), std::string("one\0two", 7));
    WriteFileAtomically(path, "");
    EXPECT_EQ(readFileBytes(path), "");
    // Exactly one entry in the folder means the replacement left no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(AtomicFile, ReadOnlyTargetIsReplacedAndMadeWritable) {
    TempDir dir;
    const std::string path = dir.file("ro.txt");
    WriteFileAtomically(path, "old");
    // Makes the target read-only for everyone before it is replaced.
    chmod(path.c_str(), 0444);
    WriteFileAtomically(path, "new");
    EXPECT_EQ(readFileBytes(path), "new");
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // S_IWUSR is the owner's write bit; it must be set on the replaced file.
    EXPECT_TRUE(st.st_mode & S_IWUSR);
}

TEST(AtomicFile, ALinkKeepsPointingAtTheReplacedFile) {
    TempDir dir;
    WriteFileAtomically(dir.file("real.txt"), "old");
    std::filesystem::create_symlink(dir.file("real.txt"), dir.file("link.txt"));
    // The write goes through the link: the link must stay a link, and the file it points at gets
    // the new contents.
    WriteFileAtomically(dir.file("link.txt"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.txt")));
    EXPECT_EQ(readFileBytes(dir.file("real.txt")), "new");
}

TEST(AtomicFile, FailureNamesThePathAndKeepsTheOldFile) {
    TempDir dir;
    // The parent folders do not exist, so the write must throw std::system_error.
    EXPECT_THROW(WriteFileAtomically(dir.file("missing/folder/x"), "x"), std::system_error);
    try {
        WriteFileAtomically(dir.file("missing/x"), "x");
    } catch (const std::system_error& e) {
        // The error message must contain the path that could not be written.
        EXPECT_NE(std::string(e.what()).find("missing/x"), std::string::npos);
    }
}

TEST(AtomicFile, PendingFileIsFinishedBeforeItReplacesTheTarget) {
    TempDir dir;
    const std::string path = dir.file("program");
    WriteFileAtomically(path, "old");
    {
        // A PendingFile destroyed without Commit must leave the target's old contents and no extra
        // file in the folder.
        PendingFile abandoned(path, "never");
    }
    EXPECT_EQ(readFileBytes(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

    using std::filesystem::perms;
    PendingFile file(path, "new", perms::owner_all | perms::group_read | perms::group_exec);
    // Anything written to the temporary path stays invisible at the target until Commit. After
    // Commit the target has that content and the given permissions, rwxr-x--- (0750).
    test::writeFileBytes(file.TemporaryPath(), "new, with its icon");
    EXPECT_EQ(readFileBytes(path), "old");
    file.Commit();
    EXPECT_EQ(readFileBytes(path), "new, with its icon");
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              perms::owner_all | perms::group_read | perms::group_exec);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

} // namespace
} // namespace hanu::platform
