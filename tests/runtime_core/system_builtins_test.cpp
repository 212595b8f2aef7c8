// The built-ins that reach outside the program — file handles, files and folders, settings
// files, the clock and the power state — run against a sandbox: every path stays below a
// temporary root and what would change the machine is only recorded.
#include "fixture.h"

#include "runtime/core/lib/builtin.h"
#include "runtime/core/lib/file_transfer.h"
#include "support/cp949.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace hanu::runtime::core::test {
namespace {

namespace fs = std::filesystem;

// Reads a whole file as bytes. A missing file gives an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Creates the parent folders first, then writes the bytes exactly as given, with no newline
// translation.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// One statement run as a click text, the global read after it, and the expected text. The expected
// text is the global as Shown, followed by " / " and the report's message when the step reported
// an error.
struct Step {
    std::string statement;
    const char* variable; // the global read after it (n, s or b)
    std::string expected;
};

class SystemBuiltins : public ::testing::Test {
protected:
    // Declares n and h as numbers, s as a text and b as a truth value for every test.
    SystemBuiltins() { f.init("실수: n, h;\n문자: s;\n진리: b;"); }

    // The sandbox's home folder under its root. Names such as C:\..., /home/... and bare relative
    // names used below all land here.
    fs::path home() const { return f.sandbox.root() / "home"; }

    // Clears the reports before each step, so only that step's first report is shown. The message
    // is cut at the first << to drop the location.
    void run(std::span<const Step> steps) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.statement);
            f.reports.clear();
            f.click(step.statement);
            const std::string report = f.reports.empty() ? "" : " / " + f.reports[0].substr(0, f.reports[0].find("<<"));
            EXPECT_EQ(f.global(step.variable) + report, step.expected);
        }
    }

    RuntimeFixture f;
};

// lines.txt mixes CR LF, a lone CR and a lone LF, and each ends one line. After 파일읽어 takes two
// bytes, a line read returns the rest of that line, and at the end of the file it returns an empty
// text. Seeking to 1 from the start then reads three bytes as upper-case hex with no separators. A
// closed or unknown handle gives -1, and the handle freed by 파일닫아 is given out again as 1.
TEST_F(SystemBuiltins, FileHandlesReadAndWriteBytesLinesAndHex) {
    WriteBytes(home() / "lines.txt", "one\r\ntwo\rthree\nfour");
    // 파일이진써 accepts blanks and either letter case and returns the bytes written, 3. 파일줄써 then
    // counts 가 in CP949 plus CR LF, 4. An odd hex digit count is an argument error that leaves n
    // at 4.
    const Step steps[] = {
        {"h := 파일열어(\"C:\\lines.txt\", 0);", "h", "1"},
        {"s := 파일줄읽어(h);", "s", "one"},
        {"s := 파일줄읽어(h);", "s", "two"},
        {"s := 파일줄읽어(h);", "s", "three"},
        {"s := 파일읽어(h, 2);", "s", "fo"},
        {"s := 파일줄읽어(h);", "s", "ur"},
        {"s := 파일줄읽어(h);", "s", ""},
        {"n := 파일위치이동(h, 1, 0);", "n", "1"},
        {"s := 파일이진읽어(h, 3);", "s", "6E650D"},
        {"파일닫아(h);\nn := 파일위치이동(h, 0, 0);", "n", "-1"},
        {"h := 파일만들어(\"out/new.bin\");", "h", "-1"}, // the folder is missing
        {"h := 파일만들어(\"new.bin\");", "h", "1"},     // the freed handle is given again
        {"n := 파일이진써(h, \"4A 00 ff\");", "n", "3"},
        {"n := 파일줄써(h, \"가\");", "n", "4"},
        {"n := 파일이진써(h, \"4A0\");", "n", "4 / 인자를 잘못사용하셨습니다"},
        {"n := 파일써(h + 5, \"x\");", "n", "-1"},
        {"파일닫아(h);\nh := 파일열어(\"missing.txt\", 2);", "h", "-1"},
    };
    run(steps);
    // The file holds the three hex bytes, then 가 in CP949 and CR LF. The rejected hex write added
    // nothing.
    EXPECT_EQ(ReadBytes(home() / "new.bin"), std::string("J\0\xFF", 3) + hanu::test::cp949("가") + "\r\n");
}

// Lines are read a block ahead: the handle's position stays exact for every other call, a
// CR LF split by the block's edge is one line end, and a write through another handle of the
// same file is seen by the next read.
TEST_F(SystemBuiltins, FileHandlesReadAheadKeepsPositionsExact) {
    const std::string first(16383, 'a'); // its CR ends the first block, the LF starts the next
    WriteBytes(home() / "long.txt", first + "\r\nsecond\r\nthird\r\n");
    const std::string lengthOfFirst = std::to_string(first.size());
    // Positions follow from the layout. After "second" and its CR LF the offset is 16383 + 2 + 6 +
    // 2, that is first.size() + 10, and reading "thi" moves it to +13. A second handle, 2, writes
    // RD there over "rd", and the next line read through h sees RD and stops at +17, the end of
    // the file. Writing xyz moves h to +20, and seeking -3 from the current position returns +17.
    const Step steps[] = {
        {"h := 파일열어(\"long.txt\", 2);", "h", "1"},
        {"n := 문자길이(파일줄읽어(h));", "n", lengthOfFirst},
        {"s := 파일줄읽어(h);", "s", "second"},
        {"n := 파일위치이동(h, 0, 1);", "n", std::to_string(first.size() + 10)},
        {"s := 파일읽어(h, 3);", "s", "thi"},
        {"n := 파일열어(\"long.txt\", 2);\nn := 파일위치이동(n, " + std::to_string(first.size() + 13) +
             ", 0);\nn := 파일써(2, \"RD\");", "n", "2"},
        {"s := 파일줄읽어(h);", "s", "RD"},
        {"n := 파일써(h, \"xyz\");\nn := 파일위치이동(h, -3, 1);", "n", std::to_string(first.size() + 17)},
        {"s := 파일줄읽어(h);", "s", "xyz"},
    };
    run(steps);
}

// 폴더크기 sums the files below the folder, 5 + 3 = 8. 파일속성 reports 16 for the folder and 32 for the
// file, and 파일속성바꿔 with 1 and then 0 adds and removes 1. 파일삭제 on a folder and 폴더삭제 on a non-empty
// folder both fail, while 폴더지워 removes the folder with its contents. Unpacking a file that is not
// an archive fails, and 파일날짜 gives -1 for a missing file.
TEST_F(SystemBuiltins, FilesFoldersAndPathParts) {
    WriteBytes(home() / "doc" / "a.txt", "12345");
    WriteBytes(home() / "doc" / "sub" / "b.txt", "678");
    // 파일검색 splits its folder list at both ; and :. 현재경로 starts at /home, relative names follow a
    // change of it, and changing to a missing folder fails. 경로추출 keeps the trailing backslash.
    // 확장자추출 looks only at the last part of the path, so a dot in a folder name gives no extension.
    // 경로추가 adds / unless the text already ends in a backslash.
    const Step steps[] = {
        {"b := 파일존재여부(\"doc\\a.txt\");", "b", "참"},
        {"b := 파일존재여부(\"doc\");", "b", "거짓"},
        {"b := 폴더존재여부(\"doc\");", "b", "참"},
        {"n := 파일크기(\"doc/a.txt\");", "n", "5"},
        {"n := 파일크기(\"doc/none\");", "n", "-1"},
        {"n := 폴더크기(\"doc\");", "n", "8"},
        {"n := 파일속성(\"doc\");", "n", "16"},
        {"n := 파일속성(\"doc/a.txt\");", "n", "32"},
        {"b := 파일속성바꿔(\"doc/a.txt\", 1);\nn := 파일속성(\"doc/a.txt\");", "n", "33"},
        {"b := 파일속성바꿔(\"doc/a.txt\", 0);\nn := 파일속성(\"doc/a.txt\");", "n", "32"},
        {"b := 파일복사해(\"doc/a.txt\", \"doc/c.txt\");\nn := 파일크기(\"doc/c.txt\");", "n", "5"},
        {"b := 파일명변환(\"doc/c.txt\", \"doc/d.txt\");\nb := 파일존재여부(\"doc/c.txt\");", "b", "거짓"},
        {"b := 파일삭제(\"doc/d.txt\");", "b", "참"},
        {"b := 파일삭제(\"doc/sub\");", "b", "거짓"}, // a folder is no file
        {"b := 폴더복사해(\"doc\", \"copy\");\nn := 폴더크기(\"copy\");", "n", "8"},
        {"b := 폴더삭제(\"copy\");", "b", "거짓"}, // not empty
        {"폴더지워(\"copy\");\nb := 폴더존재여부(\"copy\");", "b", "거짓"},
        {"폴더만들어(\"x/y/z\");\nb := 폴더삭제(\"x/y/z\");", "b", "참"},
        {"b := 파일압축해(\"doc/a.txt\", \"a.lzh\");\nb := 파일압축풀어(\"a.lzh\", \"a2.txt\");\nn := 파일크기(\"a2.txt\");",
         "n", "5"},
        {"b := 파일압축풀어(\"doc/a.txt\", \"bad.txt\");", "b", "거짓"},
        {"n := 파일날짜(\"doc/none\");", "n", "-1"},
        {"b := 파일날짜바꿔(\"doc/a.txt\", 45000.5);\nn := 파일날짜(\"doc/a.txt\");", "n", "45000.5"},
        {"s := 파일검색(\"b.txt\", \"/nowhere;/home/doc/sub:/x\");", "s", "/home/doc/sub/b.txt"},
        {"s := 파일검색(\"b.txt\", \"/nowhere\");", "s", ""},
        {"s := 현재경로;", "s", "/home"},
        {"b := 현재경로바꿔(\"doc\");\ns := 현재경로;", "s", "/home/doc"},
        {"n := 파일크기(\"a.txt\");", "n", "5"}, // relative to the new current folder
        {"b := 현재경로바꿔(\"../nothing\");", "b", "거짓"},
        {"s := 경로추출(\"C:\\doc\\a.txt\");", "s", "C:\\doc\\"},
        {"s := 파일명추출(\"C:\\doc\\a.txt\");", "s", "a.txt"},
        {"s := 확장자추출(\"/a.b/c\");", "s", ""},
        {"s := 확장자추출(\"c.tar.gz\");", "s", ".gz"},
        {"s := 확장자바꿔(\"doc/a.txt\", \".bak\");", "s", "doc/a.bak"},
        {"s := 확장자바꿔(\"doc/a.txt\", \"\");", "s", "doc/a"},
        {"s := 경로추가(\"doc\");", "s", "doc/"},
        {"s := 경로추가(\"doc\\\");", "s", "doc\\"},
        {"s := 드라이브추출(\"/home/doc\");", "s", "/"},
        {"b := 실행파일여부(\"/home/doc/a.txt\");", "b", "거짓"},
        // Program texts are CP949, file names UTF-8.
        {"폴더만들어(\"/home/한글\");\nb := 현재경로바꿔(\"/home/한글\");\ns := 현재경로;", "s", "/home/한글"},
    };
    run(steps);
    // The folder named in a CP949 program text exists on disk under its UTF-8 name.
    EXPECT_TRUE(fs::is_directory(home() / "한글"));
}

// A path can never leave the sandbox, however it climbs.
TEST_F(SystemBuiltins, PathsStayBelowTheRoot) {
    // Every climb with .. stops at the sandbox root, and a drive letter is dropped. So both sizes
    // read root/etc/keep, and removing /../../etc removes root/etc.
    WriteBytes(f.sandbox.root() / "etc" / "keep", "x");
    const Step steps[] = {
        {"n := 파일크기(\"../../../../etc/keep\");", "n", "1"},
        {"n := 파일크기(\"D:/../etc/keep\");", "n", "1"},
        {"폴더지워(\"/../../etc\");\nb := 폴더존재여부(\"/etc\");", "b", "거짓"},
    };
    run(steps);
    // Removing the climbed-to folder still leaves the sandbox root itself in place.
    EXPECT_TRUE(fs::exists(f.sandbox.root()));
}

// A bare settings name lands in the config folder under hanu and the program name, test, while a
// C: path lands in home. A number read of a non-number text gives the default. A truth read of 거짓
// gives 거짓, but of 아마 keeps the default. Removing a missing section changes nothing, and after
// 환경닫아 every read gives its default.
TEST_F(SystemBuiltins, SettingsFilesAreWrittenAtOnce) {
    const Step steps[] = {
        {"h := 환경열어(\"app.ini\");", "h", "1"},
        {"환경문써(h, \"창\", \"제목\", \"가나\");\ns := 환경문읽어(h, \"창\", \"제목\", \"?\");", "s", "가나"},
        {"환경수써(h, \"창\", \"폭\", 1 / 4);\nn := 환경수읽어(h, \"창\", \"폭\", 0);", "n", "0.25"},
        {"n := 환경수읽어(h, \"창\", \"제목\", 7);", "n", "7"}, // not a number
        {"환경진리써(h, \"창\", \"보임\", 참);\nb := 환경진리읽어(h, \"창\", \"보임\", 거짓);", "b", "참"},
        {"환경문써(h, \"창\", \"x\", \"거짓\");\nb := 환경진리읽어(h, \"창\", \"x\", 참);", "b", "거짓"},
        {"환경문써(h, \"창\", \"y\", \"아마\");\nb := 환경진리읽어(h, \"창\", \"y\", 참);", "b", "참"},
        {"환경키지워(h, \"창\", \"x\");\ns := 환경문읽어(h, \"창\", \"x\", \"없음\");", "s", "없음"},
        {"환경섹션지워(h, \"없는\");\n환경닫아(h);\ns := 환경문읽어(h, \"창\", \"제목\", \"닫힘\");", "s", "닫힘"},
        {"h := 환경열어(\"C:\\my.ini\");\n환경문써(h, \"a\", \"b\", \"c\");", "h", "1"},
    };
    run(steps);
    const fs::path file = f.sandbox.configFolder() / "hanu" / "test" / "app.ini";
    // The file holds the remaining keys in write order, with CR LF breaks and the truth value
    // written as 1. The removed key x is gone.
    EXPECT_EQ(ReadBytes(file), hanu::test::cp949("[창]\r\n제목=가나\r\n폭=0.25\r\n보임=1\r\ny=아마\r\n"));
    EXPECT_EQ(ReadBytes(home() / "my.ini"), "[a]\r\nb=c\r\n");
}

// Setting the clock and every shutdown request return 거짓. The three named kinds are recorded in
// order as power 0, 1 and 2, while kind 9 records nothing. 포맷해 is refused with the
// unsupported-command report, and b keeps 참.
TEST_F(SystemBuiltins, TheClockAndThePowerStateAreOnlyRequested) {
    const Step steps[] = {
        {"b := 시간고쳐(45000.5);", "b", "거짓"},
        {"b := 시스템종료해(ㅅㅈ종료);", "b", "거짓"},
        {"b := 시스템종료해(ㅅㅈ재시작);", "b", "거짓"},
        {"b := 시스템종료해(ㅅㅈ로그오프);", "b", "거짓"},
        {"b := 시스템종료해(9);", "b", "거짓"},
        {"b := 참;\n포맷해(\"A:\", 0, 0);", "b", "참 / 이 운영체제에서는 지원하지 않는 명령입니다"},
    };
    run(steps);
    EXPECT_EQ(f.sandbox.requests(), (std::vector<std::string>{"clock 45000.5", "power 0", "power 1", "power 2"}));
}

TEST_F(SystemBuiltins, ProgramsDocumentsAndAddressesAreOnlyRequested) {
    WriteBytes(home() / "tool.sh", "#!/bin/sh\n");
    fs::permissions(home() / "tool.sh", fs::perms::owner_all);
    WriteBytes(home() / "note.txt", "x");
    WriteBytes(home() / "secret.txt", "x");
    // With no permissions the file cannot be read, unless the process runs as root.
    fs::permissions(home() / "secret.txt", fs::perms::none);
    const bool root = ::geteuid() == 0; // CI runs as root, who may read anything
    const Step steps[] = {
        // The sandbox refuses to start anything: an executable gives "no permission" (5).
        {"n := 실행해(ㅅㅎ열기, \"tool.sh\", \"a \"\"b c\"\" d\", 1);", "n", "5"},
        {"n := 실행해(ㅅㅎ열기, \"없는파일.txt\", \"\", 1);", "n", "2"},
        // Documents and addresses go to the desktop's handler: none in the sandbox (31).
        {"n := 실행해(ㅅㅎ열기, \"note.txt\", \"\", 1);", "n", "31"},
        {"n := 실행해(ㅅㅎ열기, \"http://example.org\", \"\", 1);", "n", "31"},
        {"n := 실행해(ㅅㅎ인쇄, \"note.txt\", \"\", 1);", "n", "31"},
        {"n := 실행해(ㅅㅎ열기, \"secret.txt\", \"\", 1);", "n", root ? "31" : "5"},
        {"b := 문서파일이냐(\"note.txt\");", "b", "거짓"},
        {"b := 문서파일이냐(\"없는파일.txt\");", "b", "거짓"},
    };
    // The executable's start request is still recorded, with its arguments joined by blanks. A
    // missing file gives 2 and records nothing. Without root, the unreadable file gives 5 and
    // records nothing either.
    run(steps);
    std::vector<std::string> expected{"start /home/tool.sh a b c d", "open /home/note.txt", "open http://example.org",
                                      "print /home/note.txt"};
    if (root)
        expected.push_back("open /home/secret.txt");
    EXPECT_EQ(f.sandbox.requests(), expected);
}

// A name without .desktop gets the suffix, and one that has it keeps just one. The target is made
// absolute under home and quoted in Exec, with $ escaped by a backslash. An empty argument,
// folder, comment or icon leaves out its part or line. The file is made executable for its owner.
TEST_F(SystemBuiltins, AShortcutIsAnExecutableDesktopEntry) {
    const Step steps[] = {
        {"b := 바로가기만들어(\"편집기\", \"bin/도구 1\", \"-a 가\", \"/home\", \"고치기\", \"\");", "b", "참"},
        {"b := 바로가기만들어(\"둘.desktop\", \"a$b\", \"\", \"\", \"\", \"i.png\");", "b", "참"},
    };
    run(steps);
    const fs::path first = home() / "편집기.desktop";
    EXPECT_EQ(ReadBytes(first), "[Desktop Entry]\nType=Application\nName=편집기\nExec=\"" + (home() / "bin" / "도구 1").string() +
                                    "\" -a 가\nPath=" + home().string() + "\nComment=고치기\n");
    EXPECT_NE(fs::status(first).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(ReadBytes(home() / "둘.desktop"), "[Desktop Entry]\nType=Application\nName=둘\nExec=\"" +
                                                   (home() / "a\\$b").string() + "\"\nIcon=" + (home() / "i.png").string() + "\n");
}

TEST(CommandLineArguments, SplitAtBlanksWithQuotedParts) {
    // Blanks separate arguments and quotes group text and are dropped. Text next to a quoted part
    // joins it, so d"e f"g becomes de fg. An empty quoted pair gives an empty argument, and a text
    // of blanks alone gives no arguments.
    EXPECT_EQ(SplitArguments("  a  \"b c\" d\"e f\"g \"\" "), (std::vector<std::string>{"a", "b c", "de fg", ""}));
    EXPECT_TRUE(SplitArguments("   ").empty());
}

// A sandbox built directly on a temporary folder, without a machine. Each transfer is planned
// first, then every planned step is carried out separately.
TEST(FileTransfers, PlanWildcardsFoldersAndRenamesAndCarryThemOut) {
    hanu::test::TempDir dir;
    SandboxSystem sandbox(dir.path());
    const fs::path home = fs::path(dir.path()) / "home";
    WriteBytes(home / "src" / "a.txt", "A");
    WriteBytes(home / "src" / "B.TXT", "B");
    WriteBytes(home / "src" / "c.bin", "C");
    fs::create_directories(home / "out");

    // Wildcards pick the matching files of the folder (any letter case), into the target folder.
    auto steps = PlanTransfer(sandbox, "src/*.txt", "out", TransferKind::Copy);
    ASSERT_EQ(steps.size(), 2u);
    for (const TransferStep& step : steps)
        EXPECT_TRUE(RunTransferStep(sandbox, step, TransferKind::Copy)) << step.name;
    EXPECT_EQ(ReadBytes(home / "out" / "a.txt"), "A");
    EXPECT_EQ(ReadBytes(home / "out" / "B.TXT"), "B");
    EXPECT_FALSE(fs::exists(home / "out" / "c.bin"));
    // A pattern or a name that matches nothing plans no steps.
    EXPECT_TRUE(PlanTransfer(sandbox, "src/*.doc", "out", TransferKind::Copy).empty());
    EXPECT_TRUE(PlanTransfer(sandbox, "src/none.txt", "out", TransferKind::Copy).empty());

    // One file to a path that is not a folder takes that name; a rename's bare name stays in
    // the source's folder.
    steps = PlanTransfer(sandbox, "src/c.bin", "out/d.bin", TransferKind::Move);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_TRUE(RunTransferStep(sandbox, steps[0], TransferKind::Move));
    EXPECT_EQ(ReadBytes(home / "out" / "d.bin"), "C");
    EXPECT_FALSE(fs::exists(home / "src" / "c.bin"));
    steps = PlanTransfer(sandbox, "out/d.bin", "e.bin", TransferKind::Rename);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_TRUE(RunTransferStep(sandbox, steps[0], TransferKind::Rename));
    EXPECT_EQ(ReadBytes(home / "out" / "e.bin"), "C");

    // The trash keeps the file with a record of where it came from; a second file of the
    // same name gets a name of its own.
    steps = PlanTransfer(sandbox, "out/a.txt", "", TransferKind::Trash);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_TRUE(RunTransferStep(sandbox, steps[0], TransferKind::Trash));
    WriteBytes(home / "out" / "a.txt", "A2");
    EXPECT_TRUE(RunTransferStep(sandbox, PlanTransfer(sandbox, "out/a.txt", "", TransferKind::Trash)[0], TransferKind::Trash));
    const fs::path trash = home / ".local" / "share" / "Trash";
    EXPECT_FALSE(fs::exists(home / "out" / "a.txt"));
    EXPECT_EQ(ReadBytes(trash / "files" / "a.txt"), "A");
    EXPECT_EQ(ReadBytes(trash / "files" / "a.2.txt"), "A2");
    // Only the opening lines are compared, up to the DeletionDate key, because the date follows
    // it. Each trash is also recorded as a request.
    const std::string info = ReadBytes(trash / "info" / "a.txt.trashinfo");
    EXPECT_NE(info.find("[Trash Info]\nPath=" + (home / "out" / "a.txt").string() + "\nDeletionDate="), std::string::npos)
        << info;
    EXPECT_EQ(sandbox.requests(), (std::vector<std::string>{"trash /home/out/a.txt", "trash /home/out/a.txt"}));
}

// The registry is one INI file a root in the user's settings folder: values keep their kind,
// reading with another kind converts where the value spells it, key paths ignore case and
// separators, and a removed key takes its sub-keys along.
TEST_F(SystemBuiltins, RegistryValuesLiveInOneFileARoot) {
    // An unknown root code gives handle 0. Key paths ignore case, leading and trailing separators,
    // and the choice of / or \. A number reads as the text 2.5 but not as binary, and binary
    // written in lower case with blanks reads back as 0AFF. The text 12 reads as a number, while
    // 가나 does not read as binary. Bad hex keeps s and reports an error. Removing SOFTWARE\hanu
    // takes Sub along and leaves Other, and after 등록닫아 reads give their default.
    const Step steps[] = {
        {"h := 등록열어(12);", "h", "0"},
        {"h := 등록열어(HKEY_CURRENT_USER);", "h", "1"},
        {"등록문써(h, \"Software/Hanu/\", \"이름\", \"가나\");\ns := 등록문읽어(h, \"\\software\\hanu\", \"이름\", \"?\");",
         "s", "가나"},
        {"등록수써(h, \"Software\\Hanu\", \"폭\", 2.5);\nn := 등록수읽어(h, \"Software\\Hanu\", \"폭\", 0);", "n", "2.5"},
        {"s := 등록문읽어(h, \"Software\\Hanu\", \"폭\", \"?\");", "s", "2.5"},
        {"s := 등록이진읽어(h, \"Software\\Hanu\", \"폭\", \"?\");", "s", "?"},
        {"등록이진써(h, \"Software\\Hanu\\Sub\", \"\", \"0a ff\");\ns := 등록이진읽어(h, \"Software\\Hanu\\Sub\", \"\", \"?\");",
         "s", "0AFF"},
        {"n := 등록수읽어(h, \"Software\\Hanu\\Sub\", \"\", 7);", "n", "7"},
        {"등록문써(h, \"Software\\Hanu\", \"수\", \"12\");\nn := 등록수읽어(h, \"Software\\Hanu\", \"수\", 0);", "n",
         "12"},
        {"s := 등록이진읽어(h, \"Software\\Hanu\", \"이름\", \"없음\");", "s", "없음"},
        {"s := \"그대로\";\n등록이진써(h, \"Software\\Hanu\", \"x\", \"4A0\");", "s", "그대로 / 인자를 잘못사용하셨습니다"},
        {"등록값이름지워(h, \"Software\\Hanu\", \"수\");\nn := 등록수읽어(h, \"Software\\Hanu\", \"수\", -1);", "n", "-1"},
        {"등록문써(h, \"Other\", \"a\", \"b\");\n등록키이름지워(h, \"SOFTWARE\\hanu\");\ns := 등록문읽어(h, \"Software\\Hanu\\Sub\", "
         "\"\", \"지움\");",
         "s", "지움"},
        {"s := 등록문읽어(h, \"Other\", \"a\", \"?\");", "s", "b"},
        {"등록닫아(h);\ns := 등록문읽어(h, \"Other\", \"a\", \"닫힘\");", "s", "닫힘"},
        {"h := 등록열어(HKEY_LOCAL_MACHINE);\n등록문써(h, \"Other\", \"a\", \"m\");\ns := 등록문읽어(h, \"Other\", \"a\", \"?\");",
         "s", "m"},
    };
    run(steps);
    const fs::path folder = f.sandbox.configFolder() / "hanu" / "registry";
    // Each root is its own file, with sections named by key path and each value prefixed by its
    // kind. Only Other is left, because the Software key was removed.
    EXPECT_EQ(ReadBytes(folder / "HKEY_CURRENT_USER.ini"), "[Other]\r\na=s:b\r\n");
    EXPECT_EQ(ReadBytes(folder / "HKEY_LOCAL_MACHINE.ini"), "[Other]\r\na=s:m\r\n");
}

// Addresses, mail, telephone numbers and help go to the desktop's handler (the sandbox only
// records them and refuses).
TEST_F(SystemBuiltins, AddressesAndHelpAreHandedToTheDesktop) {
    WriteBytes(home() / "help" / "guide.html", "<html></html>");
    WriteBytes(home() / "old.hlp", "");
    const Step steps[] = {
        {"b := 인터넷주소(\"example.org/가\");", "b", "거짓"},
        {"b := 인터넷주소(\"https://example.org\");", "b", "거짓"},
        {"b := 인터넷편지(\"a@example.org\");", "b", "거짓"},
        {"b := 전화해(0, \"010-1234\");", "b", "거짓"},
        {"n := KeyFuncNum;", "n", "12"},
        {"b := 윈도우도움말(0, 0);", "b", "거짓"},
        {"도움말파일 := \"help/guide.html\";\ns := 도움말파일;", "s", "help/guide.html"},
        {"b := 윈도우도움말(0, 0);\nb := 도움말내용보여(12);", "b", "거짓"},
        {"도움말파일 := \"old.hlp\";\nb := 윈도우도움말(0, 0);", "b", "거짓"},
        {"도움말파일 := \"https://example.org/help.html\";\nb := 도움말내용보여(3);", "b", "거짓"},
        {"도움말파일 := \"missing.html\";\nb := 윈도우도움말(0, 0);", "b", "거짓"},
    };
    run(steps);
    const std::string guide = (home() / "help" / "guide.html").string();
    EXPECT_EQ(f.sandbox.requests(),
              (std::vector<std::string>{"open http://example.org/가", "open https://example.org", "open mailto:a@example.org",
                                        "open tel:010-1234", "open /home/help/guide.html", "open file://" + guide + "#12",
                                        "open https://example.org/help.html#3"}));
}

TEST(SystemBuiltinLists, AreFilledWithFilesFoldersAndSettings) {
    // Builds its own fixture, so the files exist before init declares the string list 목록.
    RuntimeFixture g;
    const fs::path home = g.sandbox.root() / "home";
    WriteBytes(home / "d" / "B.TXT", "");
    WriteBytes(home / "d" / "a.txt", "");
    WriteBytes(home / "d" / "c.bin", "");
    WriteBytes(home / "d" / "sub" / "d.txt", "");
    WriteBytes(home / "d" / "sub2" / "x" / "e.txt", "");
    WriteBytes(home / "app.ini", "[one]\r\nk=1\r\nj=2\r\n[two]\r\n");
    g.init("ㅎ문자열: 목록;\n실수: h;");
    // Clears the reports, runs the statement, and copies the lines the host stored for the object
    // that 목록 holds.
    const auto lines = [&g](const std::string& statement) {
        g.reports.clear();
        g.click(statement);
        std::vector<std::string> shown;
        for (const std::string& line : g.host.at(g.machine.global(hanu::test::cp949("목록")).asObject()).lines)
            shown.push_back(line);
        return shown;
    };
    using Lines = std::vector<std::string>;
    // Matching ignores letter case, and results are listed in byte order, upper case before lower
    // case.
    EXPECT_EQ(lines("파일찾아(거짓, \"/home/d\", \"*.TXT\", 목록);"), (Lines{"/home/d/B.TXT", "/home/d/a.txt"}));
    // A recursive search descends through every subfolder, and ? matches one character.
    EXPECT_EQ(lines("파일찾아(참, \"/home/d\", \"?.txt\", 목록);"),
              (Lines{"/home/d/B.TXT", "/home/d/a.txt", "/home/d/sub/d.txt", "/home/d/sub2/x/e.txt"}));
    EXPECT_EQ(lines("파일찾아(참, \"/home/없음\", \"*\", 목록);"), Lines{});
    // 폴더찾아 lists only the direct subfolders, by bare name.
    EXPECT_EQ(lines("폴더찾아(\"/home/d\", 목록);"), (Lines{"sub", "sub2"}));
    EXPECT_EQ(lines("h := 환경열어(\"/home/app.ini\");\n환경섹션읽어(h, 목록);"), (Lines{"one", "two"}));
    // Section names are matched in any letter case, and keys keep their file order.
    EXPECT_EQ(lines("환경섹션키읽어(h, \"ONE\", 목록);"), (Lines{"k", "j"}));
    EXPECT_EQ(lines("환경섹션키값읽어(h, \"one\", 목록);"), (Lines{"k=1", "j=2"}));
    // A value with an empty name is listed as an empty line, and keys are listed from the root in
    // their written case.
    EXPECT_EQ(lines("h := 등록열어(HKEY_CURRENT_USER);\n등록문써(h, \"A\\B\", \"x\", \"1\");\n"
                    "등록수써(h, \"A/B\", \"\", 2);\n등록문써(h, \"c\", \"y\", \"3\");\n등록값이름읽어(h, \"a\\b\", 목록);"),
              (Lines{"x", ""}));
    EXPECT_EQ(lines("등록키이름읽어(h, 목록);"), (Lines{"A", "c"}));
    EXPECT_TRUE(g.reports.empty());

    // Filling a list variable that holds ㅎ무 is the unassigned-object error.
    g.click("목록 := ㅎ무;\n폴더찾아(\"/home/d\", 목록);");
    ASSERT_EQ(g.reports.size(), 1u);
    EXPECT_EQ(g.reports[0].substr(0, g.reports[0].find("<<")), "할당되지않은 오브젝트를 사용하셨습니다");
}

} // namespace
} // namespace hanu::runtime::core::test
