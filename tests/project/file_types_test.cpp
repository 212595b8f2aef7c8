/*
 * Checks RegisterFileTypes, which writes into a given data folder a MIME package XML and a
 * .desktop entry for each of qvp, qvw and cuf. It also writes a mimeapps.list that maps each type
 * to its desktop entry.
 */
#include "project/file_types.h"

#include "support/paths.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace hanu::project {
namespace {

TEST(RegisterFileTypes, WritesTheThreeAssociationsUnderTheDataFolder) {
    test::TempDir dir;
    // The first argument is an executable path that does not exist. Only the files written under
    // the data folder are checked.
    RegisterFileTypes("/opt/hanu/hanu", dir.path());
    for (const char* type : {"qvp", "qvw", "cuf"}) {
        EXPECT_TRUE(std::filesystem::exists(dir.file(std::string("mime/packages/hanu-") + type + ".xml"))) << type;
        EXPECT_TRUE(std::filesystem::exists(dir.file(std::string("applications/hanu-") + type + ".desktop"))) << type;
    }
    EXPECT_NE(test::readFileBytes(dir.file("mime/packages/hanu-cuf.xml")).find("하누 사용자함수파일"),
              std::string::npos);
    EXPECT_NE(test::readFileBytes(dir.file("mime/packages/hanu-qvw.xml")).find("하누 창파일"), std::string::npos);
    // The exact content: one header, then one LF-ended line per type in the order qvp, qvw, cuf.
    EXPECT_EQ(test::readFileBytes(dir.file("applications/mimeapps.list")),
              "[Default Applications]\napplication/x-qvp=hanu-qvp.desktop\napplication/x-qvw=hanu-qvw.desktop\n"
              "application/x-cuf=hanu-cuf.desktop\n");
}

} // namespace
} // namespace hanu::project
