// Access files through the MDB tools: what happens when the tools are missing or refuse the file.
#include "database/connection_string.h"
#include "database/database_error.h"
#include "database/database_texts.h"
#include "database/qt/access_import.h"
#include "database/qt/sql_connection.h"

#include "support/paths.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace hanu::database::qt {
namespace {

using test::TempDir;

// Sets PATH for its own lifetime and restores the saved value when destroyed; a PATH that was
// unset comes back as an empty string.
class PathOverride {
public:
    // The old value is saved before setenv replaces it.
    explicit PathOverride(const std::string& path) : saved_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        setenv("PATH", path.c_str(), 1);
    }
    ~PathOverride() { setenv("PATH", saved_.c_str(), 1); }

private:
    std::string saved_;
};

TEST(AccessFiles, WithoutTheToolsTheMessageNamesThePackage) {
    TempDir dir;
    test::writeFileBytes(dir.file("old.mdb"), "not really");
    const PathOverride path(dir.path());
    // Both import and opening a Data Source ending in .mdb must fail the same way once PATH holds
    // only the temporary folder, where no tool can be found.
    for (const auto& open : {std::function<void()>([&] { ImportAccessFile(dir.file("old.mdb"), dir.file("new.db")); }),
                             std::function<void()>([&] {
                                 SqlConnection::Open(ReadConnectionString("Data Source=old.mdb", dir.path()));
                             })}) {
        try {
            open();
            FAIL() << "no error";
        } catch (const DatabaseError& error) {
            const std::string text = error.what();
            // rfind(..., 0) == 0 checks that the message begins with the UnsupportedFormat text.
            EXPECT_EQ(text.rfind(texts::UnsupportedFormat(), 0), 0u) << text;
            EXPECT_NE(text.find(kMdbToolsPackage), std::string::npos) << text;
        }
    }
    // The failed import left no target file.
    EXPECT_FALSE(std::filesystem::exists(dir.file("new.db")));
}

TEST(AccessFiles, AFileTheToolsRefuseLeavesNoCopy) {
    // Skipped unless mdb-tables is at this path.
    if (!std::filesystem::exists("/usr/bin/mdb-tables"))
        GTEST_SKIP() << "the MDB tools are not installed (Debian package mdbtools)";
    TempDir dir;
    // 4096 bytes of 'x' give a file the tools must refuse.
    test::writeFileBytes(dir.file("broken.mdb"), std::string(4096, 'x'));
    EXPECT_THROW(ImportAccessFile(dir.file("broken.mdb"), dir.file("out.db")), DatabaseError);
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.db")));
    // A target that already exists is kept when the import fails.
    test::writeFileBytes(dir.file("exists.db"), "");
    EXPECT_THROW(ImportAccessFile(dir.file("broken.mdb"), dir.file("exists.db")), DatabaseError);
    EXPECT_TRUE(std::filesystem::exists(dir.file("exists.db")));
}

TEST(AccessFiles, TheCommandLineNamesThePackageAndCreatesNothing) {
    TempDir dir;
    test::writeFileBytes(dir.file("old.mdb"), "not really");
    // Runs the command-line program with PATH limited to the folder; stderr is merged into the
    // output so the package name can be found there.
    const test::CommandResult result = test::runCommand("PATH=" + dir.path() + " " + test::hanucPath() + " db import " +
                                                        dir.file("old.mdb") + " " + dir.file("new.db") + " 2>&1");
    // The failed import must end with exit code 2.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("mdbtools"), std::string::npos) << result.output;
    EXPECT_FALSE(std::filesystem::exists(dir.file("new.db")));
}

} // namespace
} // namespace hanu::database::qt
