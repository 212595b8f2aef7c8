/*
 * Checks TRegisterApp, which registers a file extension under the given base folder. Register
 * writes a MIME package file, a desktop entry, a default in mimeapps.list and, when found, the
 * icon beside the program. Warnings set Warning and errors set LastError. With ExitOnWarning set,
 * a warning makes Register return false.
 */
#include "platform/shell_association.h"

#include "support/cp949.h"
#include "support/paths.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace hanu::platform {
namespace {

using test::cp949;
using test::readFileBytes;
using test::TempDir;

// A complete application whose icon path carries ",2" after the program and whose command path
// contains a blank.
TRegisterApp MakeApp(const TempDir& dir) {
    TRegisterApp app(dir.path());
    app.Extension = "qvp";
    app.RegistryKeyName = cp949("하누 작업파일");
    app.Description = cp949("하누 작업파일");
    app.IconPath = "/opt/hanu/hanu,2";
    app.ShellCommand = "/opt/my tools/hanu";
    return app;
}

TEST(TRegisterApp, WritesMimePackageDesktopEntryAndDefault) {
    TempDir dir;
    TRegisterApp app = MakeApp(dir);
    app.Extension = ".qvp"; // the point counts as a warning, as for every extension given with one
    ASSERT_TRUE(app.Register());
    // Files are named from the extension without its point, as in "hanu-qvp", and the MIME type is
    // "application/x-qvp".
    EXPECT_EQ(app.Warning, TRegisterApp::kWarnPointsInExtension);
    EXPECT_EQ(app.Extension, ".qvp");
    const std::string xml = readFileBytes(dir.file("mime/packages/hanu-qvp.xml"));
    EXPECT_NE(xml.find("<mime-type type=\"application/x-qvp\">"), std::string::npos);
    EXPECT_NE(xml.find("<comment>하누 작업파일</comment>"), std::string::npos);
    EXPECT_NE(xml.find("<glob pattern=\"*.qvp\"/>"), std::string::npos);
    const std::string entry = readFileBytes(dir.file("applications/hanu-qvp.desktop"));
    // The program path is quoted, so a folder with a blank stays one argument.
    EXPECT_NE(entry.find("Exec=\"/opt/my tools/hanu\" %f\n"), std::string::npos);
    EXPECT_NE(entry.find("MimeType=application/x-qvp;\n"), std::string::npos);
    EXPECT_NE(entry.find("Name=하누 작업파일\n"), std::string::npos);
    // The defaults list holds exactly one line, mapping the MIME type to the desktop entry.
    EXPECT_EQ(readFileBytes(dir.file("applications/mimeapps.list")),
              "[Default Applications]\napplication/x-qvp=hanu-qvp.desktop\n");
}

TEST(TRegisterApp, WarningsAndErrors) {
    TempDir dir;
    struct Case {
        const char* what;
        void (*change)(TRegisterApp&);
        bool exitOnWarning;
        bool result;
        int warning;
        int error;
    };
    // Warning codes: 1 for points, 2 for no description, 3 for no key name, 4 for no icon. Error
    // codes: 1 for no extension and 2 for no command. An error always makes Register return false;
    // a warning only does so with ExitOnWarning.
    const Case cases[] = {
        {"two leading points", [](TRegisterApp& a) { a.Extension = "..abc"; }, false, true, 1, 0},
        {"points, exit on warning", [](TRegisterApp& a) { a.Extension = "..abc"; }, true, false, 1, 0},
        {"no description", [](TRegisterApp& a) { a.Description.clear(); }, false, true, 2, 0},
        {"no key name", [](TRegisterApp& a) { a.RegistryKeyName.clear(); }, false, true, 3, 0},
        {"no icon", [](TRegisterApp& a) { a.IconPath.clear(); }, false, true, 4, 0},
        {"no icon, exit on warning", [](TRegisterApp& a) { a.IconPath.clear(); }, true, false, 4, 0},
        {"no extension", [](TRegisterApp& a) { a.Extension = "."; }, false, false, 1, 1},
        {"clean", [](TRegisterApp&) {}, true, true, 0, 0},
        {"no command", [](TRegisterApp& a) { a.ShellCommand.clear(); }, false, false, 0, 2},
    };
    // Each case starts from a fresh application in the same folder, and is judged only by
    // Register's result and its two codes.
    for (const Case& c : cases) {
        TRegisterApp app = MakeApp(dir);
        c.change(app);
        app.ExitOnWarning = c.exitOnWarning;
        EXPECT_EQ(app.Register(), c.result) << c.what;
        EXPECT_EQ(app.Warning, c.warning) << c.what;
        EXPECT_EQ(app.LastError, c.error) << c.what;
    }
}

TEST(TRegisterApp, EmptyKeyNameBecomesTheAutoFileKeyAndOneLeadingPointIsKept) {
    TempDir dir;
    TRegisterApp app = MakeApp(dir);
    // Two leading points become one. The empty key name becomes "<extension>_auto_file" and is
    // used as the desktop entry's Name.
    app.Extension = "..abc";
    app.RegistryKeyName.clear();
    ASSERT_TRUE(app.Register());
    EXPECT_EQ(app.Extension, ".abc");
    EXPECT_EQ(app.RegistryKeyName, "abc_auto_file");
    EXPECT_NE(readFileBytes(dir.file("applications/hanu-abc.desktop")).find("Name=abc_auto_file\n"),
              std::string::npos);
}

TEST(TRegisterApp, InstallsTheIconKeptBesideTheProgram) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("env/icons"));
    // A PNG header of a 32×32 image is all the icon install reads.
    std::string png = "\x89PNG\r\n\x1a\n";
    // The IHDR chunk gives width and height as 0x20, that is 32 each.
    png += std::string("\0\0\0\x0dIHDR\0\0\0\x20\0\0\0\x20", 16);
    // The icon for "env/hanu,2" is looked up as "env/icons/hanu-2.png".
    test::writeFileBytes(dir.file("env/icons/hanu-2.png"), png);
    TRegisterApp app = MakeApp(dir);
    app.IconPath = dir.file("env/hanu,2");
    ASSERT_TRUE(app.Register());
    // The icon is copied unchanged into the 32x32 folder and named after the MIME type, which the
    // desktop entry also names.
    EXPECT_EQ(readFileBytes(dir.file("icons/hicolor/32x32/mimetypes/application-x-qvp.png")), png);
    EXPECT_NE(readFileBytes(dir.file("applications/hanu-qvp.desktop")).find("Icon=application-x-qvp\n"),
              std::string::npos);
}

} // namespace
} // namespace hanu::platform
