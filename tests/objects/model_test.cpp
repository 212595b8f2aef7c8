/*
 * Checks the component model of a window. NewWindow builds a form together with its main menu, and
 * CreateObject places a new object using the defaults of its kind. Component stores typed property
 * values by name, and event texts, unique names, release, reparenting and data-source binding work
 * through those values. The WindowTest fixture builds a fresh window for each test and wraps
 * creation with a default rectangle whose near-zero size asks for the kind's default width and
 * height.
 */
#include "objects/component.h"
#include "objects/creation.h"
#include "objects/data_source.h"
#include "objects/event_text.h"
#include "objects/kind_lists.h"
#include "objects/unique_names.h"

#include "support/cp949.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace hanu::objects {
namespace {

using test::cp949;

class WindowTest : public ::testing::Test {
protected:
    // Rebuilt for every test, so the names counted by the unique-name tests start from a window
    // holding only its menu.
    std::unique_ptr<Component> window = NewWindow("QVForm1", cp949("창0"));

    // Rect is read as left, top, width, height; the default {10, 10, 0, 0} puts the object at
    // 10,10 with its kind's default size.
    Component& create(ObjectKind k, Component& on, Rect r = {10, 10, 0, 0}) { return CreateObject(k, on, r); }
    // Reads any integer property by name; the tests use it for Left, Top, Width and Height.
    static int64_t bounds(const Component& c, const char* name) { return c.GetInteger(name); }
};

// The only child of a new window is the main menu OKMenu, and the window's Menu property refers to
// it by that component name.
TEST_F(WindowTest, NewWindowHasItsMenuAndStartsVisibleAsMainWindow) {
    EXPECT_EQ(window->className(), "TQVForm");
    EXPECT_EQ(window->kind(), kind::Form);
    EXPECT_TRUE(window->GetBoolean("MainFormed"));
    EXPECT_TRUE(window->GetBoolean("QVVisibled"));
    ASSERT_EQ(window->children().size(), 1u);
    EXPECT_EQ(window->children()[0]->Name(), "OKMenu");
    EXPECT_EQ(window->children()[0]->className(), "TMainMenu");
    EXPECT_EQ(window->GetText("Menu"), "OKMenu");
}

// Get throws std::out_of_range for a name the class lacks. Set throws std::invalid_argument when
// the value's type does not fit, as a string for Left shows, and std::out_of_range for a missing
// name such as Caption on an edit.
TEST_F(WindowTest, PropertyAccessChecksNamesAndTypes) {
    Component& edit = create(kind::Edit, *window);
    EXPECT_THROW(edit.Get("NoSuchProperty"), std::out_of_range);
    EXPECT_THROW(edit.Set("Left", std::string("x")), std::invalid_argument);
    EXPECT_THROW(edit.Set("Caption", std::string("x")), std::out_of_range); // an edit has no caption
    // 0x80000005 does not fit int32_t as written, so it is passed as int64_t and read back as the
    // same 32 bits taken as a negative signed value.
    edit.Set("Color", std::int64_t{0x80000005});
    EXPECT_EQ(edit.GetInteger("Color"), static_cast<int32_t>(0x80000005u)); // one 32-bit colour
    // Setting an inherited value stops inheriting it.
    EXPECT_TRUE(edit.GetBoolean("ParentFont"));
    // Setting a font sub-property clears ParentFont, so the edit keeps its own font instead of
    // following the window's.
    edit.Set("Font.Name", cp949("굴림"));
    EXPECT_FALSE(edit.GetBoolean("ParentFont"));
}

// SetEventText does nothing for an event the kind does not store, and GetEventText then returns
// the empty string. The same empty result comes back for event::NoEvent, for an event with no
// storage property (25) and for an id past the table (200).
TEST_F(WindowTest, EventTextsOnlyWhereTheKindStoresThem) {
    Component& edit = create(kind::Edit, *window);
    SetEventText(edit, 45, "x"); // timer event: an edit has none
    EXPECT_EQ(GetEventText(edit, 45), "");
    SetEventText(edit, 15, cp949("끝내;")); // stored though the editor does not list it
    // The text lands in the event's storage property, QVOnDragDrop for event 15, so GetText reads
    // it back directly.
    EXPECT_EQ(edit.GetText("QVOnDragDrop"), cp949("끝내;"));
    EXPECT_EQ(GetEventText(edit, 15), cp949("끝내;"));
    SetEventText(edit, event::Click, "a");
    EXPECT_EQ(GetEventText(edit, event::Click), "a");
    EXPECT_EQ(GetEventText(edit, event::NoEvent), "");
    EXPECT_EQ(GetEventText(edit, 25), "");
    EXPECT_EQ(GetEventText(edit, 200), "");

    Component& timer = create(kind::Timer, *window);
    SetEventText(timer, event::Timer, "t");
    EXPECT_EQ(GetEventText(timer, event::Timer), "t");
    EXPECT_EQ(GetEventText(timer, event::Click), "");

    // The menu item is built straight from its ClassInfo because CreateObject throws for
    // kind::MenuItem, and it still stores a click text.
    auto menuItem = std::make_unique<Component>(*ClassOfKind(kind::MenuItem));
    SetEventText(*menuItem, event::Click, "m");
    EXPECT_EQ(menuItem->GetText("QVOnClick"), "m");

    // The window's help text is stored but no event reaches it.
    EXPECT_TRUE(window->HasProperty("QVOnHelp"));
    // With a class name outside the tables, setting a click text has no effect and reading it
    // gives the empty string.
    Component foreign("TSomethingElse");
    SetEventText(foreign, event::Click, "x");
    EXPECT_EQ(GetEventText(foreign, event::Click), "");
}

// For each kind, the class's EventText properties must be exactly the events KindStoresEvent
// accepts, plus QVOnHelp on the form, which maps to no event. indexOf must also find every
// property at its own position, which fails when two properties share a name.
TEST_F(WindowTest, EveryClassHasExactlyTheEventTextsOfItsKind) {
    for (ObjectKind k = 0; k <= kLastObjectKind; ++k) {
        const ClassInfo& info = *ClassOfKind(k);
        EXPECT_EQ(KindOfClassName(info.className), k);
        int texts = 0;
        for (const PropertyDescriptor& d : info.properties)
            if (d.type == PropertyType::EventText) {
                ++texts;
                const EventId id = EventOfPropertyName(d.name);
                EXPECT_TRUE(id != event::NoEvent ? KindStoresEvent(k, id) : d.name == "QVOnHelp")
                    << info.className << " " << d.name;
            }
        int stored = 0;
        for (int id = 0; id < kEventCount; ++id)
            stored += KindStoresEvent(k, static_cast<EventId>(id));
        EXPECT_EQ(texts, stored + (k == kind::Form ? 1 : 0)) << info.className;
        // Property names are unique within a class.
        for (std::size_t i = 0; i < info.properties.size(); ++i)
            EXPECT_EQ(info.indexOf(info.properties[i].name), static_cast<int>(i)) << info.className;
    }
}

// Each row a kind lists must lead, through indexOfRow, to a stored property, except for the listed
// pairs; a missing property gives a negative index.
TEST(ClassMetadata, EveryEditorRowStandsForAStoredProperty) {
    // Rows that edit single bits of a set (window border icons, label effects) or open a
    // sub-editor (function file open/save) have no property of their own.
    const std::pair<ObjectKind, PropertyId> withoutProperty[] = {
        {kind::Form, 69}, {kind::Form, 71}, {kind::Function, 156}, {kind::Function, 157},
        {kind::MultiLabel, 82}, {kind::MultiLabel, 98}};
    for (ObjectKind k = 0; k <= kLastObjectKind; ++k)
        for (PropertyId row : KindProperties(k)) {
            if (std::ranges::find(withoutProperty, std::pair{k, row}) != std::end(withoutProperty))
                continue;
            EXPECT_GE(ClassOfKind(k)->indexOfRow(row), 0) << ClassOfKind(k)->className << " row " << int(row);
        }
    // The OS dialog's caption row maps to a property named Title, so a row id and the name of its
    // stored property can differ.
    EXPECT_EQ(ClassOfKind(kind::OSDialog)->properties[static_cast<std::size_t>(ClassOfKind(kind::OSDialog)->indexOfRow(property::Caption))].name, "Title");
    // FindClass ignores Latin case like KindOfClassName and gives nullptr for an unknown name;
    // kind::NoObject has no class at all.
    EXPECT_EQ(FindClass("tqvmultilabel"), ClassOfKind(kind::MultiLabel));
    EXPECT_EQ(FindClass("TButton"), nullptr);
    EXPECT_EQ(ClassOfKind(kind::NoObject), nullptr);
}

// Script names take the lowest free number after the kind's base name, starting at 0. Component
// names start bare and count on from 1. A new edit's Text starts as its script name.
TEST_F(WindowTest, UniqueNamesOfNewObjects) {
    Component& e0 = create(kind::Edit, *window);
    Component& e1 = create(kind::Edit, *window);
    Component& e2 = create(kind::Edit, *window);
    EXPECT_EQ(e0.QVName(), cp949("에디트0"));
    EXPECT_EQ(e1.QVName(), cp949("에디트1"));
    EXPECT_EQ(e2.QVName(), cp949("에디트2"));
    EXPECT_EQ(e0.Name(), "QVEdit");
    EXPECT_EQ(e1.Name(), "QVEdit1");
    EXPECT_EQ(e2.Name(), "QVEdit2");
    EXPECT_EQ(e0.GetText("Text"), cp949("에디트0"));

    // Renaming e0 frees number 0, so the next edit takes 0 again rather than 3; releasing e1
    // likewise frees 1.
    e0.SetQVName(cp949("에디트5"));
    EXPECT_EQ(create(kind::Edit, *window).QVName(), cp949("에디트0"));
    window->Release(e1);
    EXPECT_EQ(create(kind::Edit, *window).QVName(), cp949("에디트1"));

    // Non-visual objects get component names from the _QVNon_Visual prefix, numbered like other
    // component names.
    Component& timer = create(kind::Timer, *window);
    Component& timer2 = create(kind::Timer, *window);
    EXPECT_EQ(timer.Name(), "_QVNon_Visual");
    EXPECT_EQ(timer2.Name(), "_QVNon_Visual1");
}

// A taken script name becomes its stem with the lowest free number from 1 up. The button's own
// name counts as taken, so asking for number 3 gives number 1 even though 0 is free. Names
// starting with a digit, and the empty name, get the QV prefix, while a leading underscore is
// kept.
TEST_F(WindowTest, UniqueScriptNameRules) {
    Component& button = create(kind::BitBtn, *window);
    button.SetQVName(cp949("버튼3"));
    EXPECT_EQ(UniqueScriptName(button, cp949("버튼3")), cp949("버튼1")); // a pasted copy
    EXPECT_EQ(UniqueScriptName(button, cp949("버튼0")), cp949("버튼0"));
    EXPECT_EQ(UniqueScriptName(button, "1abc"), "QV1abc");
    EXPECT_EQ(UniqueScriptName(button, "9"), "QV9");
    EXPECT_EQ(UniqueScriptName(button, ""), "QV");
    EXPECT_EQ(UniqueScriptName(button, "_x"), "_x");
    window->SetQVName("Abc");
    EXPECT_EQ(UniqueScriptName(button, "Abc"), "Abc1"); // the window's own name counts
    EXPECT_EQ(UniqueScriptName(button, "abc"), "abc");  // exact comparison
    // Component names: no prefix rule.
    EXPECT_EQ(UniqueComponentName(button, "1x"), "1x");
    EXPECT_EQ(UniqueComponentName(button, "QVForm1"), "QVForm2"); // the window's own name is taken
    // OKMenu is the menu's component name, so asking for it also gets a number.
    EXPECT_EQ(UniqueComponentName(button, "OKMenu"), "OKMenu1");
}

// The parent comes from where the object is drawn. A container takes a visual object drawn on it.
// Something drawn on a label or on a non-visual object goes to that object's parent, with its
// coordinates shifted into the parent's space.
TEST_F(WindowTest, CreationSizesAndContainers) {
    Component& panel = create(kind::Panel, *window, {100, 50, 0, 0});
    EXPECT_EQ(bounds(panel, "Width"), 160);
    EXPECT_EQ(bounds(panel, "Height"), 60);
    EXPECT_EQ(panel.GetText("Caption"), cp949("밑판0"));
    EXPECT_EQ(panel.GetInteger("BevelInner"), 2);
    EXPECT_EQ(panel.GetInteger("BorderStyle"), 1);

    // A click with the timer tool inside the panel puts the timer on the window.
    Component& timer = create(kind::Timer, panel, {30, 5, 0, 0});
    EXPECT_EQ(timer.parent(), window.get());
    // The timer's 30,5 is relative to the panel at 100,50, so it lands at 130,55 on the window and
    // gets the fixed 32 by 32 size.
    EXPECT_EQ(bounds(timer, "Left"), 130);
    EXPECT_EQ(bounds(timer, "Top"), 55);
    EXPECT_EQ(bounds(timer, "Width"), 32);
    EXPECT_EQ(bounds(timer, "Height"), 32);

    // A visual object drawn on a panel goes into the panel.
    Component& inPanel = create(kind::Label, panel, {4, 6, 1, 1});
    EXPECT_EQ(inPanel.parent(), &panel);
    EXPECT_EQ(bounds(inPanel, "Left"), 4);
    EXPECT_EQ(bounds(inPanel, "Width"), 80);
    EXPECT_EQ(bounds(inPanel, "Height"), 24);

    // Dragged on top of a label: the edit goes to the label's parent, in its coordinates.
    Component& edit = create(kind::Edit, inPanel, {5, 5, 200, 100});
    EXPECT_EQ(edit.parent(), &panel);
    // The label sits at 4,6 in the panel, so the edit's 5,5 on the label becomes 9,11 in the
    // panel, and the dragged 200 by 100 is kept.
    EXPECT_EQ(bounds(edit, "Left"), 9);
    EXPECT_EQ(bounds(edit, "Top"), 11);
    EXPECT_EQ(bounds(edit, "Width"), 200);
    EXPECT_EQ(bounds(edit, "Height"), 100);

    // On a non-visual object: its parent (the window) takes the new object.
    Component& onTimer = create(kind::CheckBox, timer, {1, 1, 0, 0});
    EXPECT_EQ(onTimer.parent(), window.get());
    // The timer is at 130 across on the window, so the check box's 1 becomes 131.
    EXPECT_EQ(bounds(onTimer, "Left"), 131);

    // The dragged width of 50 becomes 7 while the dragged height of 80 is kept.
    Component& splitter = create(kind::Splitter, *window, {0, 0, 50, 80});
    EXPECT_EQ(bounds(splitter, "Width"), 7);
    EXPECT_EQ(bounds(splitter, "Height"), 80);

    Component& dock = create(kind::Dock, *window);
    // The toolbar goes into the dock it was drawn on rather than onto the window.
    Component& toolbar = create(kind::Toolbar, dock, {0, 0, 0, 0});
    EXPECT_EQ(toolbar.parent(), &dock);
    EXPECT_EQ(bounds(toolbar, "Width"), 128);

    Component& function = create(kind::Function, *window);
    EXPECT_TRUE(function.GetBoolean("DLLUsed"));
    // DLLName loses its leading and trailing blanks and tabs when set.
    function.Set("DLLName", std::string(" \tuser32.dll  "));
    EXPECT_EQ(function.GetText("DLLName"), "user32.dll");
    EXPECT_EQ(function.GetText("Caption"), "");
    EXPECT_EQ(create(kind::MultiBtn, *window).GetInteger("Style"), 4);
    // A new memo holds its script name as its single line.
    EXPECT_EQ(create(kind::Memo, *window).GetLines("Lines.Strings"), std::vector<std::string>{cp949("메모0")});
    Component& player = create(kind::MediaPlayer, *window);
    EXPECT_EQ(player.GetInteger("BevelOuter"), 0);
    EXPECT_EQ(player.GetInteger("Color"), 0);
    // Menu items and kind::NoObject cannot be created this way; both throw std::invalid_argument.
    EXPECT_THROW(create(kind::MenuItem, *window), std::invalid_argument);
    EXPECT_THROW(create(kind::NoObject, *window), std::invalid_argument);
}

// When the last argument is true, labels and multi-labels get the Korean font and ParentFont is
// cleared, with heights of -16 and -21 following each class's point size. An edit keeps ParentFont
// either way, and with false a label keeps its class font and inherits.
TEST_F(WindowTest, KoreanFontWhenInstalled) {
    Component& label = CreateObject(kind::Label, *window, {0, 0, 0, 0}, true);
    EXPECT_EQ(label.GetText("Font.Name"), cp949("돋움"));
    EXPECT_EQ(label.GetInteger("Font.Height"), -16);
    EXPECT_FALSE(label.GetBoolean("ParentFont"));
    Component& multiLabel = CreateObject(kind::MultiLabel, *window, {0, 0, 0, 0}, true);
    EXPECT_EQ(multiLabel.GetText("Font.Name"), cp949("돋움"));
    EXPECT_EQ(multiLabel.GetInteger("Font.Height"), -21); // its class's 16 points
    Component& plain = CreateObject(kind::Label, *window, {0, 0, 0, 0}, false);
    EXPECT_EQ(plain.GetText("Font.Name"), "MS Sans Serif");
    EXPECT_TRUE(plain.GetBoolean("ParentFont"));
    Component& edit = CreateObject(kind::Edit, *window, {0, 0, 0, 0}, true);
    EXPECT_TRUE(edit.GetBoolean("ParentFont"));
}

// Walks the kinds from kind::Function through kLastObjectKind, skipping menu items, which
// CreateObject rejects. Every visual kind must get its CreationDefaultsOf size from the near-zero
// rect, and every non-visual kind 32 by 32 with the non-visual name prefix.
TEST_F(WindowTest, DefaultSizesOfEveryKind) {
    for (ObjectKind k = kind::Function; k <= kLastObjectKind; ++k) {
        if (k == kind::MenuItem)
            continue;
        const CreationDefaults d = CreationDefaultsOf(k);
        Component& object = create(k, *window, {3, 4, 1, 0});
        EXPECT_EQ(bounds(object, "Left"), 3);
        EXPECT_EQ(bounds(object, "Width"), isNonVisualKind(k) ? 32 : d.width) << int(k);
        EXPECT_EQ(bounds(object, "Height"), isNonVisualKind(k) ? 32 : d.height) << int(k);
        EXPECT_EQ(object.kind(), k);
        EXPECT_EQ(isNonVisualKind(k), object.Name().starts_with(kNonVisualPrefix)) << int(k);
    }
}

// Releasing the panel removes it and the two objects inside it from the window's flat component
// list, three entries in all, and leaves the menu as the only child.
TEST_F(WindowTest, ReleasingAContainerTakesItsObjects) {
    Component& panel = create(kind::Panel, *window);
    create(kind::Edit, panel, {0, 0, 0, 0});
    create(kind::GroupBox, panel, {0, 0, 0, 0});
    const std::size_t before = window->components().size();
    window->Release(panel);
    EXPECT_EQ(window->components().size(), before - 3);
    EXPECT_EQ(window->children().size(), 1u); // the menu
}

// Reparent moves inner, together with its edit, to the end of the window's children. It rejects a
// new parent that is the moved object itself or lies inside it with std::invalid_argument and
// leaves the tree unchanged.
TEST_F(WindowTest, ReparentingMovesASubtreeButNeverInsideItself) {
    Component& outer = create(kind::Panel, *window);
    Component& inner = create(kind::Panel, outer, {0, 0, 0, 0});
    Component& edit = create(kind::Edit, inner, {0, 0, 0, 0});
    window->Reparent(inner, *window);
    EXPECT_EQ(inner.parent(), window.get());
    EXPECT_EQ(window->children().back(), &inner);
    EXPECT_TRUE(outer.children().empty());
    EXPECT_EQ(edit.parent(), &inner);
    EXPECT_THROW(window->Reparent(inner, edit), std::invalid_argument);
    EXPECT_THROW(window->Reparent(inner, inner), std::invalid_argument);
    EXPECT_EQ(inner.parent(), window.get());
}

// ResolveDataSource looks up the QVDataSource script name and binds the first match, which must be
// a table or query. The binding then stays even when QVDataSource changes. Names match without
// regard to Latin case, and releasing the table clears the binding.
TEST_F(WindowTest, DataSourceResolvedByScriptName) {
    Component& table = create(kind::Table, *window);
    Component& query = create(kind::SQL, *window);
    Component& edit = create(kind::Edit, *window);
    Component& label = create(kind::Label, *window);
    EXPECT_EQ(ResolveDataSource(edit), nullptr);
    edit.Set("QVDataSource", table.QVName());
    EXPECT_EQ(ResolveDataSource(edit), &table);
    // Once bound it stays bound.
    edit.Set("QVDataSource", query.QVName());
    EXPECT_EQ(ResolveDataSource(edit), &table);

    Component& grid = create(kind::DBGrid, *window);
    query.SetQVName("Query");
    grid.Set("QVDataSource", "QUERY");
    EXPECT_EQ(ResolveDataSource(grid), &query);

    Component& memo = create(kind::Memo, *window);
    memo.Set("QVDataSource", label.QVName()); // not a table or query
    EXPECT_EQ(ResolveDataSource(memo), nullptr);
    memo.Set("QVDataSource", "missing");
    EXPECT_EQ(ResolveDataSource(memo), nullptr);

    window->Release(table);
    EXPECT_EQ(edit.dataSource(), nullptr);
}

} // namespace
} // namespace hanu::objects
