// The object editor's grid without a display: the text of each row, the editor each row
// gets, the lists, and what applying an edit does to the model and tells the environment.
#include "editors/object_editor/rows/apply_edit.h"
#include "editors/object_editor/rows/function_slots.h"
#include "editors/object_editor/rows/grid_rows.h"
#include "editors/object_editor/rows/object_list.h"
#include "editors/object_editor/rows/property_access.h"
#include "editors/object_editor/rows/row_editors.h"
#include "objects/creation.h"
#include "objects/event_text.h"
#include "objects/shortcut_text.h"
#include "project/environment_messages.h"
#include "support/cp949.h"

#include "objects/value_domains.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace hanu::editors {
namespace {

using objects::Component;
using test::cp949;
using test::utf8;
namespace kind = objects::kind;

// Fixture holding one window plus a name table and an edit context, so each test builds objects on
// that window and reads rows through the same names the grid would use.
class RowsTest : public ::testing::Test {
protected:
    // The window is made with the name "Form1" and the caption 창1; strings are kept in CP949
    // inside the model, so literals are converted with cp949 on the way in.
    RowsTest() : window(objects::NewWindow("Form1", cp949("창1"))) {}

    // Every object gets the same 80 by 30 size, and the default position is used unless a test
    // passes one.
    Component& make(objects::ObjectKind k, int left = 10, int top = 10) {
        return objects::CreateObject(k, *window, {left, top, 80, 30});
    }
    // Reads a cell as the grid would and converts it back to UTF-8 so tests can compare it with
    // readable literals; slot -1 means a row without slots.
    std::string text(const Component& object, objects::PropertyId id, int slot = -1) const {
        return utf8(PropertyText(object, id, slot, names));
    }
    // Keeps only the posted messages, in effect order, so tests can check both which messages are
    // sent and their sequence.
    std::vector<int> messages(const ApplyResult& result) const {
        std::vector<int> posted;
        for (const Effect& e : result.effects)
            if (e.kind == EffectKind::Post)
                posted.push_back(e.message);
        return posted;
    }
    // True when any effect of the given kind appears, wherever it is in the list.
    bool has(const ApplyResult& result, EffectKind k) const {
        return std::ranges::any_of(result.effects, [k](const Effect& e) { return e.kind == k; });
    }

    objects::TQVGetType names;
    // Stands for the project's window list; the context's lookup below reads it, so a rename to 창2
    // counts as taken even though no such window object exists.
    std::vector<std::string> projectWindows{cp949("창1"), cp949("창2")};
    // The lambda captures this, so tests that change projectWindows change what the context sees
    // without rebuilding it.
    EditContext context{names, [this](std::string_view name) {
                            return std::ranges::find(projectWindows, name) != projectWindows.end();
                        }};
    // The window owns every object made by make, so all of them live until the fixture is
    // destroyed.
    std::unique_ptr<Component> window;
};

// ---- Shortcut texts

TEST(ShortCutText, ClassicSpellingsRoundTrip) {
    // One spelling and its packed value, which must convert both ways.
    struct Case {
        const char* text;
        std::int64_t value;
    };
    // The pairs show the packing: F1 is 0x70 and F12 is 0x7B, so F5 is 0x74; Shift adds 0x2000,
    // Ctrl adds 0x4000 and Alt adds 0x8000, so Shift+Ctrl+F5 is 0x6074.
    const Case cases[] = {{"F1", 0x70},           {"Ctrl+A", 0x4041},   {"Shift+Ctrl+F5", 0x6074}, {"Ins", 0x2D},
                          {"Alt+Bksp", 0x8008},   {"Shift+Alt+Bksp", 0xA008}, {"Ctrl+Del", 0x402E}, {"F12", 0x7B}};
    for (const Case& c : cases) {
        EXPECT_EQ(objects::ShortCutText(c.value), c.text);
        EXPECT_EQ(objects::ShortCutOfText(c.text), c.value) << c.text;
    }
    // Parsing ignores case and the order of the modifiers, while ShortCutText always writes Shift
    // before Ctrl.
    EXPECT_EQ(objects::ShortCutOfText("ctrl+shift+f5"), 0x6074);
    // A trailing modifier, a key beyond F12, an unknown modifier, a multi-letter key and the empty
    // string are all refused.
    for (const char* bad : {"", "Ctrl+", "F13", "Hyper+A", "AB"})
        EXPECT_EQ(objects::ShortCutOfText(bad), std::nullopt) << bad;
    // Zero means no shortcut and prints as an empty string, not as the none entry of the list.
    EXPECT_EQ(objects::ShortCutText(0), "");
}

TEST(ShortCutText, ListOffersNoneThenEveryEntryInOrder) {
    const auto& list = objects::ShortCutListTexts();
    // One none entry, then four groups of twelve function keys, 26 Ctrl letters and eight other
    // keys, for 83 entries in all.
    ASSERT_EQ(list.size(), 1u + 48u + 26u + 8u);
    EXPECT_EQ(utf8(list[0]), "[없음]");
    EXPECT_EQ(list[1], "F1");
    // Groups start at 1, 13, 25 and 37, so Shift+Ctrl+F5 sits at 37 + 4 = 41 and the letters begin
    // at 49.
    EXPECT_EQ(list[13], "Ctrl+F1");
    EXPECT_EQ(list[25], "Shift+F1");
    EXPECT_EQ(list[41], "Shift+Ctrl+F5");
    EXPECT_EQ(list[49], "Ctrl+A");
    EXPECT_EQ(list.back(), "Shift+Alt+Bksp");
    // Index 0 is skipped because the none text is not a shortcut spelling.
    for (std::size_t i = 1; i < list.size(); ++i)
        EXPECT_TRUE(objects::ShortCutOfText(list[i])) << list[i];
}

// ---- The editor of each row

TEST(RowEditors, EachRowGetsItsEditor) {
    // A property id, the kind of object showing it, and the editor the grid should open.
    struct Case {
        objects::PropertyId id;
        objects::ObjectKind kind;
        EditorKind editor;
    };
    // The same id can get different editors by kind, as 43 does for a dialog and a media player,
    // and id 34 on an edit gets no editor at all.
    const Case cases[] = {
        {76, kind::BitBtn, EditorKind::Text},        {104, kind::BitBtn, EditorKind::Integer},
        {103, kind::BitBtn, EditorKind::YesNo},      {37, kind::Form, EditorKind::Button},
        {43, kind::OSDialog, EditorKind::Text},      {43, kind::MediaPlayer, EditorKind::Button},
        {25, kind::Edit, EditorKind::List},          {152, kind::MenuItem, EditorKind::List},
        {88, kind::Edit, EditorKind::List},          {34, kind::Edit, EditorKind::None},
        {150, kind::Timer, EditorKind::Integer},     {156, kind::Function, EditorKind::Button},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditorOfProperty(c.id, c.kind).kind, c.editor) << int(c.id);
    // Both bevel rows of a panel share one named list.
    EXPECT_EQ(EditorOfProperty(134, kind::Panel).list, NamedList::Bevel);
    EXPECT_EQ(EditorOfProperty(135, kind::Panel).list, NamedList::Bevel);
}

TEST_F(RowsTest, ListsAreRefilledForTheObject) {
    Component& dock = make(kind::Dock);
    Component& panel = make(kind::Panel);
    Component& check = make(kind::CheckBox);
    // The align list is rebuilt for each object, so a dock gets only four choices while a panel's
    // list ends with the no-align entry.
    EXPECT_EQ(ListEntries(NamedList::Align, dock, 8).size(), 4u);
    EXPECT_EQ(utf8(ListEntries(NamedList::Align, panel, 8).back()), "ㅈㄹ무정렬");
    // A check box gets two alignments and a panel three.
    EXPECT_EQ(ListEntries(NamedList::Alignment, check, 9).size(), 2u);
    EXPECT_EQ(ListEntries(NamedList::Alignment, panel, 9).size(), 3u);
    EXPECT_EQ(utf8(ListEntries(NamedList::Cursor, panel, 25).back()), "ㅋㅅ손");

    Component& sql = make(kind::SQL);
    Component& table = make(kind::Table);
    Component& otherTable = make(kind::Table);
    // The data-source list offers every SQL and table object of the window, in creation order.
    const auto sources = ListEntries(NamedList::Window, panel, 164);
    EXPECT_EQ(sources, (std::vector<std::string>{sql.QVName(), table.QVName(), otherTable.QVName()}));
    // A table's own list leaves out the table itself, keeping only the other one.
    EXPECT_EQ(ListEntries(NamedList::Window, table, 172), std::vector<std::string>{otherTable.QVName()});
}

// ---- Cell texts

TEST_F(RowsTest, CellTextsFollowTheirTypes) {
    Component& button = make(kind::BitBtn);
    // Integers print in decimal, and the button's width row shows the 80 given to make.
    EXPECT_EQ(text(button, 104), "80");
    EXPECT_EQ(text(button, 103), "참");
    EXPECT_EQ(text(button, 13), "ㅂㅈ사용자형");
    EXPECT_EQ(text(button, 25), "ㅋㅅ표준");
    // An empty glyph shows nothing; any stored data, even one byte, shows the bitmap marker
    // instead.
    EXPECT_EQ(text(button, 109), "");
    button.Set("Glyph.Data", std::string("x"));
    EXPECT_EQ(text(button, 109), "[비트맵]");
    // A font cell lists colour, name, size, then one field per style, with a space for each style
    // that is off.
    EXPECT_EQ(text(button, 49), "ㅅ창문자,MS Sans Serif,8, , , , ");

    Component& edit = make(kind::Edit);
    // The edit's border row is a yes/no derived from its border style.
    EXPECT_EQ(text(edit, 18), "참"); // a single border
    EXPECT_EQ(text(edit, 119), "거짓");
    EXPECT_EQ(text(*window, 68), "[메뉴]");
    // A compound row joins its numbers and flags with commas, writing the flags as 참 or 거짓.
    EXPECT_EQ(text(*window, 58), "8,0,0,0,거짓,참");
    EXPECT_EQ(text(*window, 99), "참");
}

TEST_F(RowsTest, ColourRowsNameOrNumberTheColour) {
    // A value that matches no named colour, so the grid has to fall back to its number.
    constexpr std::int64_t kUnnamed = 0x123456;
    window->Set("Color", kUnnamed);
    EXPECT_EQ(text(*window, 37), std::to_string(kUnnamed));
    for (const objects::PropertyId gradient : {144, 145, 146, 147}) {
        // The gradient rows are written through their row index, because SetValueAt takes a
        // position in the class's property table and not an id.
        window->SetValueAt(static_cast<std::size_t>(window->classInfo()->indexOfRow(gradient)), kUnnamed);
        // Gradient rows show an unnamed colour as an empty cell rather than as a number.
        EXPECT_EQ(text(*window, gradient), "") << int(gradient);
    }
    window->Set("CaptionColorLeftActive", std::int64_t{0xFF});
    // A value that has a name prints that name.
    EXPECT_EQ(text(*window, 144), "ㅅ빨강");

    Component& bar = make(kind::ProgressBar);
    bar.Set("BarColor2", kUnnamed);
    // The progress bar's second colour shows the number, while its other colour row shows a name.
    EXPECT_EQ(text(bar, 139), std::to_string(kUnnamed));
    EXPECT_EQ(text(bar, 140), "ㅅ빨강");
    // The dock and the data grid's fixed cells always show the number.
    Component& dock = make(kind::Dock);
    // The dock's colour is printed as a number even when it holds a standard colour such as
    // BtnFace.
    EXPECT_EQ(text(dock, 37), std::to_string(objects::color::BtnFace));
    Component& grid = make(kind::DBGrid);
    EXPECT_EQ(text(grid, 46), std::to_string(objects::color::BtnFace));
}

TEST_F(RowsTest, SpecialRowTexts) {
    Component& board = make(kind::PowCvs);
    board.Set("Icon3.Data", std::string("icon"));
    // A single property can give several rows, one for each slot.
    const auto rows = PropertyRows(&board, names);
    std::vector<std::string> icons;
    for (const GridRow& row : rows)
        if (row.property == 59)
            icons.push_back(utf8(row.value));
    // Ten icon slots, each labelled with its index in brackets, and only slot 3 has data.
    ASSERT_EQ(icons.size(), 10u);
    EXPECT_EQ(icons[0], "(0)");
    EXPECT_EQ(icons[3], "(3)[아이콘]");
    EXPECT_EQ(icons[9], "(9)");

    Component& function = make(kind::Function);
    EXPECT_EQ(text(function, 156), "[…]");
    Component& menu = *window->components().front(); // the main menu
    (void)menu;
    Component& dock = make(kind::Dock);
    // Setting the dock's position is enough to change its align cell.
    dock.Set("Position", std::int64_t{3}); // right
    EXPECT_EQ(text(dock, 8), "ㅈㄹ우");
    Component& image = make(kind::MulImage);
    EXPECT_EQ(text(image, 118), "ㄱㄹ바로");
    Component& memo = make(kind::Memo);
    // An empty list of lines shows nothing, while any line shows the contents marker.
    memo.Set("Lines.Strings", std::vector<std::string>{});
    EXPECT_EQ(text(memo, 64), "");
    memo.Set("Lines.Strings", std::vector<std::string>{"a"});
    EXPECT_EQ(text(memo, 64), "[내용]");
    // With no object the grid still gets exactly one row.
    EXPECT_EQ(PropertyRows(nullptr, names).size(), 1u);
}

TEST_F(RowsTest, EventRowsMarkCommandsAndFunctionSlots) {
    Component& button = make(kind::BitBtn);
    // Text made only of spaces and line breaks counts as no handler, so the Click cell stays
    // empty.
    objects::SetEventText(button, objects::event::Click, "  \r\n ");
    auto rows = EventRows(&button);
    const auto click = std::ranges::find(rows, objects::event::Click, &GridRow::event);
    ASSERT_NE(click, rows.end());
    EXPECT_EQ(click->value, "");
    // A text made of a command is shown as a marker in the cell, not as the command itself.
    objects::SetEventText(button, objects::event::Click, cp949("끝내기"));
    rows = EventRows(&button);
    EXPECT_EQ(utf8(std::ranges::find(rows, objects::event::Click, &GridRow::event)->value), "명령하달");

    Component& function = make(kind::Function);
    // The head is split at the colon: the word before it becomes the caption, and the name before
    // the parenthesis becomes the value.
    function.Set("Fun2Head", cp949(" 문자함수 : 인사(문자:이름);"));
    rows = EventRows(&function);
    // A function object shows ten slots whether or not their heads are set, and unset slots have
    // an empty caption.
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(utf8(rows[2].caption), "문자함수");
    EXPECT_EQ(utf8(rows[2].value), "인사");
    EXPECT_EQ(rows[0].caption, "");
    // A head whose leading word is 무엇 yields no name, even though it has a colon and a name.
    EXPECT_EQ(SplitFunctionHead(cp949("무엇 : 인사")).name, "");

    // Objects without events, and a missing object, each still produce one row.
    EXPECT_EQ(EventRows(&make(kind::Dock)).size(), 1u);
    EXPECT_EQ(EventRows(nullptr).size(), 1u);
}

// ---- Applying edits

TEST_F(RowsTest, IntegersFollowTheZeroRuleAndTheLimits) {
    Component& button = make(kind::BitBtn);
    struct Case {
        objects::PropertyId id;
        const char* typed;
        bool applied;
        // The value stored behind the row after the edit, read back through the property's name.
        std::int64_t model; // the value behind the row afterwards
    };
    // Zero is accepted only as a plain 0, so 00 and -0 are refused; a negative on row 104 becomes
    // 0, 5000 is cut to 2000, and surrounding spaces are trimmed.
    const Case cases[] = {
        {104, "0", true, 0},     {104, "5000", true, 2000}, {104, "-3", true, 0},    {104, "00", false, 0},
        {104, "-0", false, 0},   {104, "abc", false, 0},    {104, " 120 ", true, 120}, {66, "-40", true, -40},
        {54, "2001", true, 2000}, {112, "7", true, 7},
    };
    for (const Case& c : cases) {
        // The old cell text is passed so that a refused edit can hand it back unchanged.
        const ApplyResult result = ApplyInteger(button, c.id, c.typed, "cell", context);
        EXPECT_EQ(result.applied, c.applied) << c.typed;
        if (c.applied) {
            EXPECT_EQ(result.shownText, std::to_string(c.model)) << c.typed;
            EXPECT_EQ(button.GetInteger(button.classInfo()->properties[button.classInfo()->indexOfRow(c.id)].name), c.model);
            // An applied integer posts a selection refresh and then a project change, in that
            // order.
            EXPECT_EQ(messages(result), (std::vector<int>{project::UM_SELECTION_REFRESH, project::UM_PROJECT_CHANGED}));
        } else {
            EXPECT_EQ(result.shownText, "cell");
            // A refused edit leaves no effects at all, so nothing is marked changed.
            EXPECT_TRUE(result.effects.empty());
        }
    }
    Component& grid = make(kind::StringGrid);
    // A string grid's row 27 does not take negatives and stores 0, and a scroll bar's row 133 is
    // capped at 100.
    EXPECT_EQ(ApplyInteger(grid, 27, "-5", "", context).shownText, "0");
    Component& bar = make(kind::ScrollBar);
    EXPECT_EQ(ApplyInteger(bar, 133, "500", "", context).shownText, "100");
    const ApplyResult dock = ApplyInteger(make(kind::Toolbar), 35, "40", "", context);
    // A toolbar's row 35 posts a show-in-editor message before the usual pair.
    EXPECT_EQ(messages(dock), (std::vector<int>{project::UM_SHOW_IN_EDITOR, project::UM_SELECTION_REFRESH,
                                                project::UM_PROJECT_CHANGED}));
}

TEST_F(RowsTest, RenamesAreRefusedSilently) {
    Component& button = make(kind::BitBtn);
    Component& panel = make(kind::Panel);
    Component& nested = objects::CreateObject(kind::Edit, panel, {2, 2, 30, 20});
    // A name already used by a project window, by this window's objects, even nested ones, a
    // leading digit, a space, blanks and the empty string are all refused.
    for (const std::string& bad : {cp949("창2"), nested.QVName(), panel.QVName(), std::string("1abc"),
                                   std::string("a b"), std::string("  "), std::string("")}) {
        const ApplyResult result = ApplyText(button, 76, bad, button.QVName(), context);
        EXPECT_FALSE(result.applied) << utf8(bad);
        // A refused rename gives back the old name as the cell text.
        EXPECT_EQ(result.shownText, button.QVName());
    }
    const ApplyResult ok = ApplyText(button, 76, cp949("확인단추"), button.QVName(), context);
    EXPECT_TRUE(ok.applied);
    EXPECT_EQ(utf8(button.QVName()), "확인단추");
    // An accepted rename updates the object list entry and selects only this object.
    EXPECT_TRUE(has(ok, EffectKind::ReplaceListEntry));
    EXPECT_TRUE(has(ok, EffectKind::SelectOnly));
    EXPECT_EQ(messages(ok), std::vector<int>{project::UM_PROJECT_CHANGED});
    // A leading underscore counts as a valid start of a name.
    EXPECT_TRUE(ApplyText(button, 76, "_x", "", context).applied);
}

TEST_F(RowsTest, RenamingAWindowAndAMenuItemChangesWhatNamesThem) {
    window->Set("Caption", cp949("창1"));
    // The old name passed here is 창1, which matches the caption, so the caption follows the new
    // name.
    const ApplyResult result = ApplyText(*window, 76, cp949("주창"), cp949("창1"), context);
    ASSERT_TRUE(result.applied);
    EXPECT_EQ(utf8(window->GetText("Caption")), "주창");
    const auto rename = std::ranges::find(result.effects, EffectKind::RenameWindow, &Effect::kind);
    ASSERT_NE(rename, result.effects.end());
    EXPECT_EQ(utf8(rename->oldName), "창1");
    EXPECT_EQ(utf8(rename->newName), "주창");
    // Besides the window rename, the window's entry elsewhere is renamed too.
    EXPECT_TRUE(has(result, EffectKind::RenameWindowItem));

    // A caption that differs from the old name stays.
    window->Set("Caption", std::string("Other"));
    ASSERT_TRUE(ApplyText(*window, 76, cp949("새창"), cp949("주창"), context).applied);
    // Here the caption differs from the old name 주창, so only the name changes.
    EXPECT_EQ(window->GetText("Caption"), "Other");

    Component& menu = *window->components().front();
    auto item = objects::MakeComponent("TQVMenuItem");
    item->SetQVName("Pop1");
    // The item sits under the main menu and acts as a popup that other objects name.
    Component& popup = window->Adopt(std::move(item), menu);
    Component& edit = make(kind::Edit);
    edit.SetQVPopMenu("Pop1");
    ASSERT_TRUE(ApplyText(popup, 76, "Pop2", "Pop1", context).applied);
    // Renaming the popup updates every object that refers to it by name.
    EXPECT_EQ(edit.QVPopMenu(), "Pop2");
}

TEST_F(RowsTest, YesNoSpecialCases) {
    Component& edit = make(kind::Edit);
    // Turning the border off stores border style 0.
    ApplyYesNo(edit, 18, cp949("거짓"), context);
    EXPECT_EQ(edit.GetInteger("BorderStyle"), 0);
    ApplyYesNo(edit, 119, cp949("참"), context);
    // Turning password mode on stores an asterisk as the password character.
    EXPECT_EQ(edit.GetInteger("PasswordChar"), '*');

    const ApplyResult icons = ApplyYesNo(*window, 69, cp949("거짓"), context);
    // Turning the window's icons off leaves row 99 at 참, and the frame has to be rebuilt.
    EXPECT_EQ(text(*window, 69), "거짓");
    EXPECT_EQ(text(*window, 99), "참");
    EXPECT_TRUE(has(icons, EffectKind::RecreateFrame));

    const ApplyResult visible = ApplyYesNo(*window, 103, cp949("거짓"), context);
    EXPECT_FALSE(window->GetBoolean("QVVisibled"));
    const auto start = std::ranges::find(visible.effects, EffectKind::SetStartVisible, &Effect::kind);
    ASSERT_NE(start, visible.effects.end());
    // Hiding the window also records that it should not be visible at start.
    EXPECT_FALSE(start->flag);
    EXPECT_EQ(messages(visible), (std::vector<int>{project::UM_SELECTION_REFRESH, project::UM_PROJECT_CHANGED}));

    Component& image = make(kind::MulImage);
    window->Set("BorderStyle", std::int64_t{3});
    // Turning this image row on copies the window's border style 3 into the image.
    ApplyYesNo(image, 115, cp949("참"), context);
    EXPECT_EQ(image.GetInteger("QVBorderStylePrev"), 3);
    window->Set("BorderStyle", std::int64_t{0});
    ApplyYesNo(image, 115, cp949("거짓"), context);
    // Turning it off writes the saved 3 back to the window, overriding the 0 set just before.
    EXPECT_EQ(window->GetInteger("BorderStyle"), 3);
}

TEST_F(RowsTest, ListChoicesConvertAndNotifyInOrder) {
    Component& item = objects::CreateObject(kind::Panel, *window, {0, 0, 10, 10}); // any object with a cursor
    ApplyResult cursor = ApplyListChoice(item, 25, NamedList::Cursor, cp949("ㅋㅅ모래시계"), context);
    // The chosen cursor is stored as its numeric value, -11 here.
    EXPECT_EQ(item.GetInteger("Cursor"), -11);
    EXPECT_EQ(messages(cursor), std::vector<int>{project::UM_PROJECT_CHANGED});
    // A cursor change posts only a project change and asks for no value refresh.
    EXPECT_FALSE(has(cursor, EffectKind::RefreshValues));

    ApplyResult align = ApplyListChoice(item, 8, NamedList::Align, cp949("ㅈㄹ전체"), context);
    EXPECT_EQ(item.GetInteger("Align"), 5);
    EXPECT_EQ(messages(align), (std::vector<int>{project::UM_SELECTION_REFRESH, project::UM_PROJECT_CHANGED}));

    Component& dock = make(kind::Dock);
    ApplyListChoice(dock, 8, NamedList::Align, cp949("ㅈㄹ좌"), context);
    // On a dock an align choice is written to its position, not to Align.
    EXPECT_EQ(dock.GetInteger("Position"), 2);

    Component& check = make(kind::CheckBox);
    check.Set("Alignment", std::int64_t{1});
    ApplyListChoice(check, 9, NamedList::Alignment, cp949("ㄴㅇ중앙"), context);
    // A check box offers only two alignments, so choosing the centre entry leaves its stored 1
    // unchanged.
    EXPECT_EQ(check.GetInteger("Alignment"), 1);
    Component& grid = make(kind::StringGrid);
    ApplyListChoice(grid, 9, NamedList::Alignment, cp949("ㄴㅇ중앙"), context);
    // A string grid takes the centre entry and shows it back.
    EXPECT_EQ(text(grid, 9), "ㄴㅇ중앙");
    ApplyListChoice(grid, 9, NamedList::Alignment, cp949("ㄴㅇ우측"), context);
    EXPECT_EQ(text(grid, 9), "ㄴㅇ우측");

    Component& label = make(kind::MultiLabel);
    const std::int64_t before = label.GetInteger("ArtStyle");
    ApplyListChoice(label, 84, NamedList::RaiseSunk, cp949("ㅇㅊ음각"), context);
    // The raised or sunken choice replaces only the low two bits of ArtStyle and keeps the rest.
    EXPECT_EQ(label.GetInteger("ArtStyle"), (before & ~3) | 1);

    Component& files = make(kind::FileVw);
    const ApplyResult view = ApplyListChoice(files, 160, NamedList::ViewStyle, cp949("ㅂㅎ자세히"), context);
    EXPECT_EQ(files.GetInteger("ViewStyle"), 3);
    // A view-style change on a file view posts no messages.
    EXPECT_TRUE(messages(view).empty());

    const ApplyResult style = ApplyListChoice(*window, 16, NamedList::BorderStyle, cp949("ㅊㅇ도구"), context);
    EXPECT_EQ(window->GetInteger("BorderStyle"), 4);
    // Choosing this border style for the window also raises it.
    EXPECT_TRUE(has(style, EffectKind::RaiseWindow));
}

TEST_F(RowsTest, ShortcutChoiceAndNone) {
    Component& menu = *window->components().front();
    Component& item = window->Adopt(objects::MakeComponent("TQVMenuItem"), menu);
    // Shortcut choices are plain ASCII spellings, so no CP949 conversion is needed.
    ApplyListChoice(item, 152, NamedList::ShortCut, "Shift+Ctrl+F5", context);
    EXPECT_EQ(item.GetInteger("ShortCut"), 0x6074);
    EXPECT_EQ(text(item, 152), "Shift+Ctrl+F5");
    // The none entry stores 0 and is shown as the none text.
    ApplyListChoice(item, 152, NamedList::ShortCut, objects::NoShortCutText(), context);
    EXPECT_EQ(item.GetInteger("ShortCut"), 0);
    EXPECT_EQ(text(item, 152), "[없음]");
}

TEST_F(RowsTest, WindowListBindsDataSources) {
    Component& sql = make(kind::SQL);
    sql.SetQVName("Query");
    Component& edit = make(kind::Edit);
    // Matching ignores case: QUERY finds the object named Query and binds it, while the typed text
    // is stored as given.
    ApplyListChoice(edit, 164, NamedList::Window, "QUERY", context);
    EXPECT_EQ(edit.dataSource(), &sql);
    EXPECT_EQ(edit.GetText("QVDataSource"), "QUERY");
    Component& other = make(kind::Edit);
    ApplyListChoice(other, 164, NamedList::Window, "Nothing", context);
    // On an edit, a name that matches nothing clears the stored source.
    EXPECT_EQ(other.GetText("QVDataSource"), "");
    Component& grid = make(kind::DBGrid);
    ApplyListChoice(grid, 164, NamedList::Window, "Nothing", context);
    // A data grid keeps the typed name even when nothing matches.
    EXPECT_EQ(grid.GetText("QVDataSource"), "Nothing");
}

TEST(NextEntry, WrapsAfterTheLast) {
    const std::vector<std::string> entries{"a", "b", "c"};
    // Returns the entry after the current one, wrapping from the last to the first.
    EXPECT_EQ(NextEntry(entries, "a"), "b");
    EXPECT_EQ(NextEntry(entries, "c"), "a");
    // An unknown current value starts again from the first entry.
    EXPECT_EQ(NextEntry(entries, "x"), "a");
}

TEST_F(RowsTest, DialogResultsStoreAndNotify) {
    const ApplyResult colour = ApplyColour(*window, 37, 0x123456, context);
    EXPECT_EQ(window->GetInteger("Color"), 0x123456);
    EXPECT_EQ(colour.shownText, std::to_string(0x123456));
    // A colour from the dialog posts a project change, a selection refresh and a second project
    // change.
    EXPECT_EQ(messages(colour), (std::vector<int>{project::UM_PROJECT_CHANGED, project::UM_SELECTION_REFRESH,
                                                  project::UM_PROJECT_CHANGED}));
    Component& dialog = make(kind::ColorDialog);
    ApplyColour(dialog, 37, 0xFF, context);
    // On a colour dialog object the colour is stored in QVColor instead of Color.
    EXPECT_EQ(dialog.GetInteger("QVColor"), 0xFF);

    Component& label = make(kind::Label);
    ApplyFontText(label, cp949("ㅅ빨강,Arial,12,굵게, ,밑줄, "), context);
    EXPECT_EQ(label.GetInteger("Font.Color"), 0xFF);
    EXPECT_EQ(label.GetText("Font.Name"), "Arial");
    // A size of 12 points is stored as a height of -16.
    EXPECT_EQ(label.GetInteger("Font.Height"), -16);
    // The bold and underline fields set style bits 1 and 4, and a space leaves a style off.
    EXPECT_EQ(label.GetInteger("Font.Style"), 1 | 4);
    EXPECT_EQ(text(label, 49), "ㅅ빨강,Arial,12,굵게, ,밑줄, ");
    // Applying a font stops the label from following its parent's font.
    EXPECT_FALSE(label.GetBoolean("ParentFont"));
    // A size that is not a number gives 10 points.
    EXPECT_EQ(ParseFontText(cp949("ㅅ검정,굴림,큰,  "), names).points, 10);
}

// ---- The object list

TEST_F(RowsTest, ObjectListLeavesOutThePopupHolderAndItsMenus) {
    Component& menu = *window->components().front();
    // Adds a named menu item under the given parent and returns it.
    auto add = [&](Component& parent, const char* name) -> Component& {
        auto item = objects::MakeComponent("TQVMenuItem");
        item->SetQVName(name);
        return window->Adopt(std::move(item), parent);
    };
    Component& file = add(menu, "File");
    add(file, "Open");
    Component& holder = add(menu, "PopMenuMng");
    Component& popup = add(holder, "Pop1");
    add(popup, "PopItem");
    Component& button = make(kind::BitBtn);
    // The holder and Pop1 are left out, but the item under Pop1 is still listed, and the main menu
    // itself does not appear.
    const auto entries = ObjectListEntries(window.get());
    std::vector<std::string> texts;
    for (const auto& e : entries)
        texts.push_back(utf8(e.text));
    const std::vector<std::string> expected = {"ㅎ메뉴항목: File", "ㅎ메뉴항목: Open", "ㅎ메뉴항목: PopItem",
                                               "ㅎ버튼: " + utf8(button.QVName()), "ㅎ창: 창1"};
    auto sorted = expected;
    // The list is ordered by comparing the CP949 bytes, so the expected texts are sorted the same
    // way before comparing.
    std::ranges::sort(sorted, [](const std::string& a, const std::string& b) { return cp949(a) < cp949(b); });
    EXPECT_EQ(texts, sorted);
}

} // namespace
} // namespace hanu::editors
