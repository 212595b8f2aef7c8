// The small parts the project model delegates to: where a project's files are, the
// settings file, and the container files.
#include "project/container_files.h"
#include "project/project_paths.h"
#include "project/project_texts.h"
#include "project/settings_file.h"
#include "support/cp949.h"
#include "support/paths.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace hanu::project {
namespace {

using test::cp949;

TEST(ProjectPaths, NameEveryFileOfAProjectInTheSystemsSpelling) {
    // The name is given in CP949 and comes back in the file system's spelling. The folder is
    // joined with a single slash.
    const ProjectPaths paths("/work/prj", cp949("계산기"));
    EXPECT_EQ(paths.ProjectFile(), "/work/prj/계산기.qvp");
    EXPECT_EQ(paths.ConfigFile(), "/work/prj/계산기.cfg");
    EXPECT_EQ(paths.FileInFolder(cp949("창0.qvw")), "/work/prj/창0.qvw");
    EXPECT_EQ(paths.ExecuteFolder(), "/work/prj/Execute");
    // The program file goes into the folder passed in, not the project folder.
    EXPECT_EQ(paths.ProgramFile("/out"), "/out/계산기.exe");
    // The default folder is Projects/myProject under the environment folder, which is given with
    // its trailing slash.
    EXPECT_EQ(ProjectPaths::DefaultFolder("/env/"), "/env/Projects/myProject");
}

TEST(SettingsFile, ReadsWithDefaultsAndRecordsTheRegistrationOnce) {
    test::TempDir dir;
    const SettingsFile settings(dir.path());
    // The settings live in rerez.ini inside the folder the SettingsFile was made with.
    EXPECT_EQ(settings.Path(), dir.file("rerez.ini"));
    int registrations = 0;
    const auto count = [&] { ++registrations; };
    const ProjectSettings defaults{"/d/prj", "/d/prj/Execute", "", ""};

    // The file does not exist yet, so the defaults come back and the registration callback runs
    // once.
    const ProjectSettings first = settings.ReadProjectSettings(defaults, count);
    EXPECT_EQ(first.prjPath, "/d/prj");
    EXPECT_EQ(first.exePath, "/d/prj/Execute");
    EXPECT_EQ(registrations, 1);

    settings.WritePaths(PathSettings{"/p/", "/p/exe", "/p/back.bmp", "/p/icon.ico"});
    const ProjectSettings second = settings.ReadProjectSettings(defaults, count);
    EXPECT_EQ(registrations, 1) << "recorded as registered";
    EXPECT_EQ(second.prjPath, "/p") << "the project folder is taken without its trailing '/'";
    EXPECT_EQ(second.exePath, "/p/exe");
    EXPECT_EQ(second.iconFile, "/p/icon.ico");
    // The written file uses CR LF line ends.
    EXPECT_NE(test::readFileBytes(settings.Path()).find("BackFile=/p/back.bmp\r\n"), std::string::npos);
}

TEST(SettingsFile, ASettingsFileThatCannotBeWrittenRegistersAgainAndRefusesPaths) {
    test::TempDir dir;
    // The folder does not exist, so nothing can be written to it.
    const SettingsFile settings(dir.file("missing-folder"));
    int registrations = 0;
    const ProjectSettings defaults{"/d", "/d/Execute", "", ""};
    for (int start = 0; start < 2; ++start)
        EXPECT_EQ(settings.ReadProjectSettings(defaults, [&] { ++registrations; }).prjPath, "/d");
    EXPECT_EQ(registrations, 2) << "tried again at the next start";
    EXPECT_THROW(settings.WritePaths(PathSettings{}), std::runtime_error);
    // Paths are refused with an exception, whereas the recent-projects list only reports false
    // when it cannot be written. Reading it back gives an empty list.
    EXPECT_FALSE(settings.WriteRecentProjects({"/p/a.qvp"}));
    EXPECT_TRUE(settings.ReadRecentProjects(7).empty());
}

TEST(ContainerFiles, EachFileKindIsReadAndWrittenWithItsOwnSignature) {
    test::TempDir dir;
    ContainerFiles files(DiskFiles());
    // The seed is fixed before anything is written, so the first eight bytes can be compared with
    // a constant that starts with the window signature.
    files.Container().FixSeed(3);
    const std::string window = files.WindowFileBytes("TPF0 window");
    EXPECT_EQ(window.substr(0, 8), std::string("Q&VQVW\x03\x00", 8));
    test::writeFileBytes(dir.file("w.qvw"), window);
    // Reading strips the container again and gives back the stream unchanged.
    EXPECT_EQ(files.ReadWindowStream(dir.file("w.qvw")), "TPF0 window");

    test::writeFileBytes(dir.file("p.qvp"), files.ProjectFileBytes({"", "line"}));
    std::vector<std::string> lines;
    ASSERT_TRUE(files.ReadProjectLines(dir.file("p.qvp"), lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"", "line"}));
    // Reading a window file as a project file reports false and does not throw.
    EXPECT_FALSE(files.ReadProjectLines(dir.file("w.qvw"), lines)) << "a window file is no project file";

    try {
        files.ReadWindowStream(dir.file("p.qvp"));
        ADD_FAILURE() << "a project file read as a window file";
    } catch (const WindowFileError& e) {
        // Reading a project file as a window throws WindowFileError with the NotAWindow text.
        EXPECT_EQ(e.what(), text(Text::NotAWindow));
    }
    EXPECT_THROW(files.ReadWindowStream(dir.file("missing.qvw")), WindowFileError);
    // After the failed window reads, the shared container is back on the project signature.
    EXPECT_EQ(files.Container().DataHeader(), "Q&VQVP") << "the project's container keeps its signature";
}

} // namespace
} // namespace hanu::project
