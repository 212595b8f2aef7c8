/*
 * Tests that build programs through the BuilderTest fixture's model and check the results. Each
 * test first sets up windows with TwoWindows or NewProjectSaved, then calls CheckProject or
 * MakeExecutable, and reads the built file back with the format readers. The readers split the
 * file into the template image, the scrambled init block, one block per window, the offset table
 * block and the trailer. Other tests cover the text forms (normalised or as typed), inactive
 * windows, check errors, seeds, icons and refusals. The refusal tests use MakeExecutableHooks in
 * place of the mount table and of the running-program queries, and read the prompts object to see
 * which messages were shown.
 */
#include "builder_fixture.h"

#include "executable/build_texts.h"
#include "executable/exe_image.h"
#include "executable/format/icon_section.h"
#include "executable/format/payload_reader.h"
#include "exe_image_support.h"
#include "executable/icon.h"
#include "executable/make_executable.h"
#include "executable/project_check.h"
#include "executable/window_payload.h"
#include "objects/event_text.h"
#include "objects/window_stream.h"
#include "script/normaliser.h"
#include "script/script_system.h"
#include "storage/file_bytes.h"

namespace hanu::executable::testing {
namespace {

using test::cp949;

// Searches only the window's direct components, in order, and returns the first one of `kind`. It
// returns nullptr when there is none, so callers assert that the result is not null before they
// dereference it.
const objects::Component* FirstOfKind(const objects::Component& window, objects::ObjectKind kind) {
    for (const auto& object : window.components())
        if (object->kind() == kind)
            return object.get();
    return nullptr;
}

// ExePath names folders that do not exist yet, so the build succeeding shows that they are
// created. The init commands include a comment line, so the init text is compared against the
// normalised form.
TEST_F(BuilderTest, LayoutOfInitTextWindowBlocksOffsetTableAndTrailer) {
    TwoWindows();
    model().AddManualWindow(cp949("창1"));
    model().InitCommands = cp949("실수: 합계;\r\n// 시작 값\r\n합계 := 1;");
    model().ExePath = dir.path() + "/out/made/on/demand";
    ASSERT_TRUE(MakeExecutable(model()));

    const std::string bytes = Built();
    const format::ExecutableContents contents = format::ReadExecutableContents(bytes, Container());
    // T is the template length, and every offset checked below is measured from the start of the
    // whole file.
    const std::uint32_t t = static_cast<std::uint32_t>(templateImage.size());
    EXPECT_EQ(contents.templateSize, t);
    // Only the icon image differs from the template.
    EXPECT_LE(test::differences(bytes.substr(0, t), templateImage).size(), format::kIconImageSize);

    // The manual window 창1 gets a block and a table line, but no load line.
    EXPECT_EQ(contents.initText, script::NormaliseText(model().InitCommands) + "\r\n" +
                                     cp949("_QVLoad_Wnd(\"창0\");") + "\r\n");
    // There are two table entries, 창0 and 창1, even though only 창0 gets a load line in the init
    // text.
    ASSERT_EQ(contents.windows.size(), 2u);
    EXPECT_EQ(contents.windows[0].name, cp949("창0"));
    EXPECT_EQ(contents.windows[1].name, cp949("창1"));
    // The first window block follows the init block: T + 4 + its container's length.
    EXPECT_EQ(contents.windows[0].offset, t + format::kBlockLengthSize + WordAt(bytes, t));
    EXPECT_EQ(contents.windows[1].offset,
              contents.windows[0].offset + format::kBlockLengthSize + WordAt(bytes, contents.windows[0].offset));

    // The trailer points at the first appended byte and at the table block's length field.
    EXPECT_EQ(WordAt(bytes, bytes.size() - 8), t);
    // The last word of the trailer, read as l, is the offset of the table block's length field.
    const std::uint32_t l = WordAt(bytes, bytes.size() - 4);
    // The table block follows 창1's block directly, at its offset plus 4 plus its length word.
    EXPECT_EQ(l, contents.windows[1].offset + format::kBlockLengthSize + WordAt(bytes, contents.windows[1].offset));
    // The table block ends where the trailer begins, so nothing lies between the appended blocks
    // and the trailer.
    EXPECT_EQ(l + format::kBlockLengthSize + WordAt(bytes, l), bytes.size() - format::kTrailerSize);
    // Each table line is "name,offset,visible" ending in CRLF. Both windows here are visible, so
    // each line ends in 1.
    EXPECT_EQ(format::ReadBlock(bytes, l, Container()),
              cp949("창0,") + std::to_string(contents.windows[0].offset) + ",1\r\n" + cp949("창1,") +
                  std::to_string(contents.windows[1].offset) + ",1\r\n");

    // The block is descrambled with the project container, and the first window in it is parsed to
    // confirm that it holds 창1.
    const auto window = format::ReadLeadingWindow(format::ReadBlock(bytes, contents.windows[1].offset, Container()));
    EXPECT_EQ(window->QVName(), cp949("창1"));
}

// The editor's text holds a comment line and the window's text has trailing spaces, so the
// normalised forms differ from what was typed.
TEST_F(BuilderTest, CommandTextsAreNormalisedAndTheLongerFormsTailStays) {
    TwoWindows();
    objects::Component& button = AddObject(Window("창0"), objects::kind::BitBtn, 10, 10);
    const std::string text = cp949("실수: a;\r\n// 이 주석은 실행파일에 들어가지 않습니다\r\na := 1;\r\n");
    objects::SetEventText(button, objects::event::Click, text);
    objects::SetEventText(Window("창0"), objects::event::Click, cp949("실수: b;   \r\n"));
    // The serialisation is taken before the build so that it can be compared with the payload,
    // which is written over it.
    const std::string original = objects::WindowToStream(Window("창0"));
    ASSERT_TRUE(MakeExecutable(model()));

    const std::string bytes = Built();
    const format::ExecutableContents contents = format::ReadExecutableContents(bytes, Container());
    const std::string payload = format::ReadBlock(bytes, contents.windows[0].offset, Container());
    const auto window = format::ReadLeadingWindow(payload);
    EXPECT_EQ(objects::GetEventText(*window, objects::event::Click), script::NormaliseText(cp949("실수: b;   \r\n")));
    const std::string normalised = objects::WindowToStream(*window);
    // Requiring the normalised stream to be shorter makes sure there are real leftover bytes for
    // the tail check below.
    ASSERT_LT(normalised.size(), original.size());
    ASSERT_NE(FirstOfKind(*window, objects::kind::BitBtn), nullptr);
    EXPECT_EQ(objects::GetEventText(*FirstOfKind(*window, objects::kind::BitBtn), objects::event::Click),
              script::NormaliseText(text));
    // Written over the original serialisation from its start: its tail stays.
    EXPECT_EQ(payload.size(), original.size());
    EXPECT_EQ(payload.substr(0, normalised.size()), normalised);
    EXPECT_EQ(payload.substr(normalised.size()), original.substr(normalised.size()));
    // The designed window keeps its own text.
    EXPECT_EQ(objects::GetEventText(button, objects::event::Click), text);
}

// A debug build carries init commands, event texts and function bodies as typed, so that
// the runtime counts lines by their line breaks.
TEST_F(BuilderTest, DebugBuildKeepsTheTextsAsTyped) {
    TwoWindows();
    objects::Component& button = AddObject(Window("창0"), objects::kind::BitBtn, 10, 10);
    const std::string text = cp949("실수: a;\r\n// 주석\r\na := 1;\r\n");
    objects::SetEventText(button, objects::event::Click, text);
    model().InitCommands = cp949("실수: 합계;\r\n합계 := 1;");
    const std::string original = objects::WindowToStream(Window("창0"));
    // The empty braces pass default hooks, so only the text form differs from a normal build.
    ASSERT_TRUE(MakeExecutable(model(), {}, CommandTexts::AsTyped));

    const std::string bytes = Built();
    const format::ExecutableContents contents = format::ReadExecutableContents(bytes, Container());
    EXPECT_EQ(contents.initText, model().InitCommands + "\r\n" + cp949("_QVLoad_Wnd(\"창0\");") + "\r\n" +
                                     cp949("_QVLoad_Wnd(\"창1\");") + "\r\n");
    const std::string payload = format::ReadBlock(bytes, contents.windows[0].offset, Container());
    // The window block equals the designed serialisation byte for byte, because nothing was
    // normalised.
    EXPECT_EQ(payload, original);
    const auto window = format::ReadLeadingWindow(payload);
    ASSERT_NE(FirstOfKind(*window, objects::kind::BitBtn), nullptr);
    EXPECT_EQ(objects::GetEventText(*FirstOfKind(*window, objects::kind::BitBtn), objects::event::Click), text);
}

// The second window is hidden, saved, closed and left unloaded before the build, so its block has
// to come from its saved file.
TEST_F(BuilderTest, InactiveWindowIsBuiltFromItsFileAndStaysInactive) {
    NewProjectSaved();
    model().NewWindow();
    AddObject(Window("창1"), objects::kind::Edit, 5, 5);
    // Clearing QVVisibled is what makes the table entry read visible = false, which is checked
    // below.
    Window("창1").Set("QVVisibled", false);
    ASSERT_TRUE(SaveAllAs("project.qvp"));
    project::TIOForm* record = model().FindRecord(cp949("창1"));
    // The close only takes effect once the bus is pumped. After that the record is looked up again
    // instead of reusing the earlier pointer.
    ASSERT_TRUE(model().CloseWindow(*record, false));
    session->bus.Pump();
    record = model().FindRecord(cp949("창1"));
    ASSERT_NE(record, nullptr);
    ASSERT_FALSE(record->loaded());
    model().ExePath = dir.path() + "/out";

    ASSERT_TRUE(MakeExecutable(model()));
    // The build reads the window's file without loading the window into the model.
    EXPECT_FALSE(model().FindRecord(cp949("창1"))->loaded());
    const std::string bytes = Built();
    const format::ExecutableContents contents = format::ReadExecutableContents(bytes, Container());
    ASSERT_EQ(contents.windows.size(), 2u);
    EXPECT_FALSE(contents.windows[1].visible);
    const auto window = format::ReadLeadingWindow(format::ReadBlock(bytes, contents.windows[1].offset, Container()));
    EXPECT_EQ(window->QVName(), cp949("창1"));
    EXPECT_NE(FirstOfKind(*window, objects::kind::Edit), nullptr);
}

// Both windows hold an error, but only one error line is expected, because the check stops at the
// first error it meets.
TEST_F(BuilderTest, CheckStopsAtTheFirstErrorAndNamesWindowAndObject) {
    TwoWindows();
    objects::Component& button = AddObject(Window("창0"), objects::kind::BitBtn, 10, 10);
    // The leading line break puts the faulty declaration on the second line, which the error text
    // is expected to name.
    objects::SetEventText(button, objects::event::Click, cp949("\r\n실수 a;"));
    objects::Component& other = AddObject(Window("창1"), objects::kind::BitBtn, 10, 10);
    objects::SetEventText(other, objects::event::Click, cp949("문자 b;"));

    EXPECT_FALSE(CheckProject(model()));
    // Checking is cleared again after a check that failed.
    EXPECT_FALSE(model().Checking);
    const auto& lines = session->script.errors.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].find(cp949("<<창0.") + button.QVName() + "(") != std::string::npos) << test::utf8(lines[0]);
    EXPECT_TRUE(lines[0].find(cp949("의 2번째줄명령>>")) != std::string::npos);

    // The build runs the same check, so it fails too and writes no program file.
    EXPECT_FALSE(MakeExecutable(model()));
    EXPECT_FALSE(std::filesystem::exists(BuiltProgramPath(model())));
}

// The closed window's file is deleted, so an error box appears only if the check gets as far as
// reading that window.
TEST_F(BuilderTest, InitCommandErrorStopsTheCheckBeforeAnyWindowIsLoaded) {
    NewProjectSaved();
    model().NewWindow();
    ASSERT_TRUE(SaveAllAs("project.qvp"));
    project::TIOForm* record = model().FindRecord(cp949("창1"));
    const std::string file = record->FileName;
    ASSERT_TRUE(model().CloseWindow(*record, false));
    session->bus.Pump();
    // From here on, reading 창1 from its file fails.
    std::filesystem::remove(file);

    model().InitCommands = cp949("실수 합계;");
    EXPECT_FALSE(CheckProject(model()));
    EXPECT_FALSE(project::testing::AnyErrorBox(*prompts)); // the missing window file was not read
    ASSERT_EQ(session->script.errors.lines().size(), 1u);

    // Once the init commands pass, the inactive window is read, and its missing file stops it.
    model().InitCommands.clear();
    EXPECT_FALSE(CheckProject(model()));
    EXPECT_TRUE(project::testing::AnyErrorBox(*prompts));
}

// A function object's head and body are checked together with the windows; an object with no event
// texts adds nothing to check.
TEST_F(BuilderTest, WindowsWithoutTextsAndFunctionsPassTheCheck) {
    TwoWindows();
    AddObject(Window("창0"), objects::kind::BitBtn, 10, 10);
    objects::Component& function = AddObject(Window("창1"), objects::kind::Function, 10, 10);
    function.Set("Fun0Head", cp949("실수함수: 합(실수: a, b)"));
    function.Set("Fun0", cp949("결과 := a + b;"));
    EXPECT_TRUE(CheckProject(model()));

    // A head error is an error, even when the body after it checks clean.
    function.Set("Fun0Head", cp949("함수: 보기(실수: n; ㅎ버튼: b)"));
    function.Set("Fun0", "");
    EXPECT_FALSE(CheckProject(model()));
}

// The same seed gives identical bytes. Another seed changes the scrambled bytes but keeps the
// total length and every offset.
TEST_F(BuilderTest, BuildsAreRepeatableInLengthAndOffsets) {
    TwoWindows();
    AddObject(Window("창1"), objects::kind::Memo, 1, 1);
    ASSERT_TRUE(MakeExecutable(model()));
    const std::string first = Built();
    ASSERT_TRUE(MakeExecutable(model()));
    EXPECT_EQ(Built(), first);

    // Only the container's seed changes between the second and the third build.
    model().FileQV().FixSeed(kSeed + 1);
    ASSERT_TRUE(MakeExecutable(model()));
    const std::string third = Built();
    EXPECT_EQ(third.size(), first.size());
    EXPECT_NE(third, first);
    const auto a = format::ReadExecutableContents(first, Container());
    const auto b = format::ReadExecutableContents(third, Container());
    EXPECT_EQ(a.offsetTableStart, b.offsetTableStart);
    ASSERT_EQ(a.windows.size(), b.windows.size());
    for (std::size_t i = 0; i < a.windows.size(); ++i)
        EXPECT_EQ(a.windows[i].offset, b.windows[i].offset);
}

TEST_F(BuilderTest, ProgramIconIsTheIconFileOrTheDefault) {
    TwoWindows();
    ASSERT_TRUE(MakeExecutable(model()));
    {
        TQVExeImg image(BuiltProgramPath(model()));
        const auto icon = image.IconImage();
        ASSERT_TRUE(icon.has_value());
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(icon->data()), icon->size()), DefaultProgramIcon().image());
    }
    // The chosen icon is kIconImageSize bytes that count up from 3, so it cannot match the default
    // image.
    const Icon chosen = test::patternIcon(format::kIconImageSize, 3);
    model().IconFile = dir.file("program.ico");
    test::writeFileBytes(model().IconFile, chosen.SaveToIconFileForm());
    ASSERT_TRUE(MakeExecutable(model()));
    TQVExeImg image(BuiltProgramPath(model()));
    const auto icon = image.IconImage();
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(icon->data()), icon->size()), chosen.image());
    // The built program must carry the owner's execute permission.
    EXPECT_EQ(std::filesystem::status(BuiltProgramPath(model())).permissions() & std::filesystem::perms::owner_exec,
              std::filesystem::perms::owner_exec);
}

// Covers two failures: a missing template, then a target path taken by a folder that cannot be
// replaced.
TEST_F(BuilderTest, MissingTemplateAndATargetThatCannotBeReplaced) {
    TwoWindows();
    std::filesystem::remove(TemplateFile());
    EXPECT_FALSE(MakeExecutable(model()));
    EXPECT_EQ(project::testing::CountShown(*prompts, storage::PathForMessage(TemplateFile()) +
                                                         cp949("파일이 존재하지않습니다.")),
              1);

    // The template is written back in its compressed form, which is the form the build reads.
    test::writeFileBytes(TemplateFile(), storage::lzh::Compress(templateImage));
    const std::string target = BuiltProgramPath(model());
    // A folder that has an entry inside it stands at the program's path, so the finished file
    // cannot take its place.
    std::filesystem::create_directories(target + "/inside");
    EXPECT_FALSE(MakeExecutable(model()));
    EXPECT_EQ(project::testing::CountShown(
                  *prompts, storage::PathForMessage(target) +
                                cp949("파일 생성이 불가능합니다.\r하누에서 직접 실행시키지 않은 동일파일이 실행 중인지 확인바랍니다.")),
              1);
    // The failed build leaves the folder and its contents untouched.
    EXPECT_TRUE(std::filesystem::is_directory(target + "/inside"));
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(model().ExePath), {}), 1);
}

// Each case gives a folder and whether it lies on an optical disc according to the mount table. A
// match needs whole path parts, so /media/cdrom is not under /media/cd. The escape \040 stands for
// a space in a mount point. A deeper mount such as the tmpfs on /media/cd/over overrides the disc
// mounted above it.
TEST(OpticalDisc, MountTableDecides) {
    const std::string table = "/dev/sda1 / ext4 rw 0 0\n"
                              "/dev/sr0 /media/cd iso9660 ro,nosuid 0 0\n"
                              "/dev/sr1 /media/dvd\\040disc udf ro 0 0\n"
                              "/dev/sdb1 /media/stick udf rw 0 0\n"
                              "tmpfs /media/cd/over tmpfs rw 0 0\n";
    const struct {
        const char* folder;
        bool optical;
    } cases[] = {
        {"/media/cd", true},        {"/media/cd/a/b", true},          {"/media/cdrom/a", false},
        {"/media/dvd disc/x", true}, {"/media/stick/x", false},        {"/home/user/Execute", false},
        {"/media/cd/over/x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsOnOpticalDisc(table, c.folder), c.optical) << c.folder;
}

// First, the output folder is mounted as iso9660, so the build is refused before ExePath is
// created. Then a normal mount table is used with a program reported as still running, and the
// answer to the question decides whether that program is stopped.
TEST_F(BuilderTest, MakeExecutableRefusesAnOpticalDiscAndAsksAboutARunningProgram) {
    TwoWindows();
    MakeExecutableHooks hooks;
    hooks.mountsPath = dir.file("mounts");
    test::writeFileBytes(hooks.mountsPath, "/dev/sr0 " + dir.path() + "/out iso9660 ro 0 0\n");
    EXPECT_FALSE(MakeExecutable(model(), hooks));
    EXPECT_EQ(project::testing::CountShown(*prompts, cp949("시디롬에 실행파일을 만들 수는 없습니다.")), 1);
    EXPECT_FALSE(std::filesystem::exists(model().ExePath));

    test::writeFileBytes(hooks.mountsPath, "/dev/sda1 / ext4 rw 0 0\n");
    std::vector<int> terminated;
    int shownInformation = 0;
    hooks.lastProgramExitCode = [] { return kStillRunning; };
    hooks.terminateLastProgram = [&](int code) { terminated.push_back(code); };
    // Adds 1 for each show and subtracts 1 for each hide, so a total of 0 means every shown window
    // was hidden again, or none was shown.
    hooks.informationWindow = [&](bool shown, const std::string&) { shownInformation += shown ? 1 : -1; };
    // Answering No leaves the program running, and no file is built.
    prompts->QueueAnswer(project::PromptAnswer::No);
    EXPECT_FALSE(MakeExecutable(model(), hooks));
    EXPECT_TRUE(terminated.empty());
    EXPECT_EQ(shownInformation, 0);
    const auto& question = prompts->shown().back();
    EXPECT_EQ(question.text, cp949("지금 작업이 실행되고 있습니다.\n\r실행을 중단하고 파일을 만드시겠습니까?"));
    EXPECT_EQ(question.caption, cp949("알립니다"));
    EXPECT_EQ(question.buttons, project::PromptButtons::YesNo);
    EXPECT_FALSE(std::filesystem::exists(BuiltProgramPath(model())));

    // Answering Yes stops the program, passing the still-running code, and the build goes ahead.
    // The busy depth returns to 0 afterwards.
    prompts->QueueAnswer(project::PromptAnswer::Yes);
    EXPECT_TRUE(MakeExecutable(model(), hooks));
    EXPECT_EQ(terminated, std::vector<int>{kStillRunning});
    EXPECT_TRUE(std::filesystem::exists(BuiltProgramPath(model())));
    EXPECT_EQ(prompts->busyDepth(), 0);
}

} // namespace
} // namespace hanu::executable::testing
