// The whole-project listing: the sample calculator against its golden text, and a small
// project that has every kind of block (window events, nested objects, menu items, function
// slots, data objects left out, an inactive window read from its file).
#include "project_fixture.h"

#include "objects/event_text.h"
#include "objects/kind_lists.h"
#include "project/command_listing.h"
#include "project/designer_link.h"
#include "script/check_request.h"
#include "script/script_system.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace hanu::project::testing {
namespace {

using test::cp949;
using test::utf8;
namespace kind = objects::kind;
namespace event = objects::event;

constexpr objects::EventId kDoubleClick = 14;

// CR LF → LF, for comparing with a text file of the sources.
std::string WithLf(std::string text) {
    // Drops each CR that is directly followed by LF and keeps every other byte. For example,
    // "a\r\nb\r" becomes "a\nb\r", because the final CR has no LF after it.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            out += text[i];
    return out;
}

// Converts each line to CP949 and puts CR LF between lines, but not after the last one. For
// example, {"x", "y"} gives "x\r\ny".
std::string Joined(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines)
        text += (text.empty() ? "" : "\r\n") + cp949(line);
    return text;
}

// Counts what the listing asks of the design surface.
class CountingDesigner final : public DesignerLink {
public:
    // Counts ForgetUndo calls. Every other designer hook does nothing.
    int forgotten = 0;
    void HandOverClipboard(objects::Component&, objects::Component&) override {}
    void ShowWindow(objects::Component&) override {}
    void BeforeSerialise(objects::Component&) override {}
    void AfterSerialise(objects::Component&) override {}
    void BeforeClose(objects::Component&) override {}
    void ForgetUndo(objects::Component&) override { ++forgotten; }
};

// Builds a TQVMenuItem with the given QV name and places it under `parent` inside `window`. The
// component name is numbered by how many components the window owns at that moment, so items added
// one after another get different names.
objects::Component& MenuItem(objects::Component& window, objects::Component& parent, const char* name) {
    auto item = objects::MakeComponent("TQVMenuItem");
    item->SetQVName(cp949(name));
    item->SetName("MenuItem" + std::to_string(window.components().size()));
    return window.Adopt(std::move(item), parent);
}

// Returns the first TMainMenu the window owns and throws if there is none.
objects::Component& MainMenu(objects::Component& window) {
    for (const auto& owned : window.components())
        if (owned->className() == "TMainMenu")
            return *owned;
    throw std::runtime_error("a new window has its main menu");
}

TEST_F(ProjectTest, TheCalculatorListsItsBlocksBackwardsBelowTitleAndInitCommands) {
    ASSERT_TRUE(model().OpenProjectFile(HANU_EXAMPLES_DIR "/calculator/계산기.qvp"));
    std::ifstream golden(std::filesystem::path(HANU_SOURCE_DIR "/tests/project/golden/calculator_listing.txt"));
    ASSERT_TRUE(golden);
    std::stringstream expected;
    expected << golden.rdbuf();
    // The listing is built with an empty inactive-window loader. CR LF is turned into LF and the
    // text is converted to UTF-8 so it can be compared with the golden text file.
    EXPECT_EQ(utf8(WithLf(CommandListing(model(), {}))), expected.str());
}

TEST_F(ProjectTest, EveryKindOfBlockInItsPlaceAndAnInactiveWindowReadFromItsFile) {
    model().NewProject();
    model().NewWindow();
    objects::Component& first = Window("창0");
    // The leading spaces and trailing blank lines are trimmed away in the expected block, which
    // holds only "창0클릭;".
    objects::SetEventText(first, event::Click, cp949("  창0클릭;\r\n\r\n"));
    objects::SetEventText(first, kDoubleClick, cp949("창0두번;"));
    objects::Component& panel = AddObject(first, kind::Panel, 10, 10);
    objects::Component& button = AddObject(panel, kind::BitBtn, 5, 5);
    objects::SetEventText(button, event::Click, cp949("단추;"));
    objects::SetEventText(panel, event::Click, cp949(" \r\n\t "));  // blanks only: no block
    // Every event of each data kind gets text, yet none of these objects appears in the expected
    // listing.
    for (const objects::ObjectKind left : {kind::Table, kind::SQL, kind::DBGrid}) {
        objects::Component& data = AddObject(first, left, 100, 100);
        for (const objects::EventId id : objects::KindEvents(left))
            objects::SetEventText(data, id, cp949("자료;"));
    }
    // "파일" hangs under the window's main menu and "열기" hangs under "파일". The listing qualifies
    // each menu item by its parent, giving "창0.파일" and "파일.열기".
    objects::Component& file = MenuItem(first, MainMenu(first), "파일");
    objects::SetEventText(file, event::Click, cp949("파일;"));
    objects::SetEventText(MenuItem(first, file, "열기"), event::Click, cp949("열기;"));
    objects::Component& function = AddObject(first, kind::Function, 200, 200);
    // The padded head comes out trimmed in the listing. Slot 3 has a head and no body, and still
    // gets a block with an empty body.
    function.Set("Fun0Head", cp949(" 함수: 더해(실수: 가) "));
    function.Set("Fun0", cp949("\r\n결과 := 가;\r\n"));
    function.Set("Fun1Head", cp949("무엇"));  // names no function: no block
    function.Set("Fun1", cp949("안보임;"));
    function.Set("Fun3Head", cp949("문자함수: 이름"));
    objects::SetEventText(Window("창1"), event::Click, cp949("창1클릭;"));
    // The blank lines around the init commands and the trailing spaces are trimmed, leaving "실수:
    // 값;" in the init block.
    model().InitCommands = cp949("\r\n실수: 값;  \r\n");
    // The project is saved first so that 창1 has a file. Closing 창1 then leaves it as an inactive
    // record, and the Pump runs the work the close posted.
    ASSERT_TRUE(SaveAllAs("project.qvp"));
    ASSERT_TRUE(model().CloseWindow(*model().FindRecord(cp949("창1")), false));
    session->bus.Pump();

    int loads = 0;
    // Wraps the loader that reads from the window file, counting each call. It also checks that
    // the bus is already drained while the inactive window is being read.
    const InactiveWindowLoader counting = [&](TIOForm& record, const WindowVisitor& read) {
        ++loads;
        LoadFromWindowFile(model())(record, read);
        EXPECT_TRUE(session->bus.Empty()) << "released behind the barrier";
    };
    const std::string listing = CommandListing(model(), counting);
    // Only 창1 is inactive, so the loader runs exactly once.
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(model().FindRecord(cp949("창1"))->loaded()) << "the window is inactive again";

    // Function blocks are headed with the window's name and the function object's QV name, joined
    // by a dot.
    const std::string function0 = utf8(panel.window().QVName()) + "." + utf8(function.QVName());
    // Expected order: the title, then the init block, then the blocks. 창1 comes first. 창0 follows
    // with the function slots (3 before 0), the menu items (열기 before 파일), the nested button, and
    // last the window's own click and double-click blocks.
    const std::string expected = Joined({
        "//______________________________________________________",
        "//",
        "//       project 전체 명령어",
        "//",
        "//______________________________________________________",
        "",
        "",
        "",
        "",
        "//______________________________________________________",
        "//\"project\" :   초기화 명령어",
        "실수: 값;",
        "",
        "",
        "",
        "//______________________________________________________",
        "//\"창1\" :   클릭했을때",
        "//______________________________________________________",
        "창1클릭;",
        "",
        "",
        "",
        "//______________________________________________________",
        "문자함수: 이름",
        ("//\"" + function0 + "\" :   ").c_str(),
        "//______________________________________________________",
        "",
        "",
        "",
        "",
        "//______________________________________________________",
        "함수: 더해(실수: 가)",
        ("//\"" + function0 + "\" :   ").c_str(),
        "//______________________________________________________",
        "결과 := 가;",
        "",
        "",
        "",
        "//______________________________________________________",
        "//\"파일.열기\" :   클릭했을때",
        "//______________________________________________________",
        "열기;",
        "",
        "",
        "",
        "//______________________________________________________",
        "//\"창0.파일\" :   클릭했을때",
        "//______________________________________________________",
        "파일;",
        "",
        "",
        "",
        "//______________________________________________________",
        ("//\"" + utf8(panel.QVName()) + "." + utf8(button.QVName()) + "\" :   클릭했을때").c_str(),
        "//______________________________________________________",
        "단추;",
        "",
        "",
        "",
        "//______________________________________________________",
        "//\"창0\" :   클릭했을때",
        "//______________________________________________________",
        "창0클릭;",
        "",
        "",
        "",
        "//______________________________________________________",
        "//\"창0\" :   두번클릭했을때",
        "//______________________________________________________",
        "창0두번;",
    });
    // Both sides are converted to UTF-8 so that a failure prints readable text.
    EXPECT_EQ(utf8(listing), utf8(expected));
}

TEST_F(ProjectTest, AnEmptyProjectListsOnlyItsTitle) {
    model().NewProject();
    // Init commands made only of blanks give no init block. The new project's name "Projectn"
    // appears in the title, and the listing ends with one empty line after it.
    model().InitCommands = cp949(" \r\n ");
    EXPECT_EQ(utf8(CommandListing(model(), {})),
              utf8(Joined({"//______________________________________________________", "//",
                           "//       Projectn 전체 명령어", "//",
                           "//______________________________________________________", ""})));
}

TEST(WholeProjectListing, ClearsGlobalsForgetsUndoAndReportsAWindowFileItCannotRead) {
    test::TempDir dir;
    EnvironmentInfo environment;
    environment.envDir = dir.path() + "/env/";
    // With settings turned off and the environment folder inside the temporary folder, the session
    // touches nothing outside the test.
    environment.useSettings = false;
    ScriptedPrompts prompts(PromptAnswer::Cancel);
    EnvironmentBus bus;
    CountingDesigner designer;
    ProjectSession session(environment, bus, prompts, designer);
    TInOutObject& project = session.project;
    script::ScriptSystem& script = session.script;
    project.NewProject();
    project.NewWindow();
    project.InitCommands = cp949("실수: 전역;");
    // Checking the init commands declares the global, so the listing can be shown to clear it.
    script.Check(script::InitCommandsCheck(project.InitCommands));
    ASSERT_GT(script.globals.size(), 0u);
    // 창1 saved, closed (inactive) and its file then lost.
    const std::string lost = dir.path() + "/창1.qvw";
    ASSERT_TRUE(project.SaveWindowToFile(*project.FindRecord(cp949("창1")), lost));
    ASSERT_TRUE(project.CloseWindow(*project.FindRecord(cp949("창1")), false));
    bus.Pump();
    std::filesystem::remove(lost);
    // Earlier saves and closes may already have called ForgetUndo. The counter is reset so only
    // the listing's calls are counted.
    designer.forgotten = 0;

    // The listing clears the script globals and calls ForgetUndo once for the only loaded window,
    // 창0. It shows an error box for 창1's missing file and still returns the title and the
    // remaining blocks.
    const std::string listing = WholeProjectListing(project);
    EXPECT_EQ(script.globals.size(), 0u);
    EXPECT_EQ(designer.forgotten, 1) << "the one loaded window";
    EXPECT_TRUE(AnyErrorBox(prompts));
    EXPECT_NE(listing.find(cp949("전체 명령어")), std::string::npos) << "the other windows are still listed";
}

} // namespace
} // namespace hanu::project::testing
