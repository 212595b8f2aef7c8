/*
 * Checks the lookup tables that map object kinds to class names, Korean type names, palette tags
 * and help keys, the tables of property and event captions, and the property and event lists of
 * each kind. A second group checks ResolveHelpKey, which picks a help key from the editing
 * context. Each lookup is tried in both directions where both exist. Unknown input gives
 * kind::NoObject, property::NoProperty, event::NoEvent or an empty key rather than an error,
 * except that PropertyName and EventName throw past their last id. Korean literals pass through
 * test::cp949, so they compare against code-page-949 bytes.
 */
#include "objects/identifiers.h"
#include "objects/kind_lists.h"
#include "objects/object_kind.h"

#include "support/cp949.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace hanu::objects {
namespace {

using test::cp949;

// One class-name lookup and the kind it must give; a plain char pointer lets the empty name be
// checked too.
struct KindCase {
    const char* className;
    ObjectKind kind;
};

// Class names match whatever their Latin letter case, as the three spellings of the multi-label
// class show. A name absent from the table gives kind::NoObject, even when it shares the TQV
// prefix.
TEST(KindOfClassName, FindsKindsIgnoringLatinCase) {
    const KindCase cases[] = {
        {"TQVForm", kind::Form},
        {"TQVMultiLabel", kind::MultiLabel},
        {"TQVMULTILABEL", kind::MultiLabel},
        {"tqvmultilabel", kind::MultiLabel},
        {"TQVOLEContainer", kind::OleContainer},
        {"TQVDBGrid", kind::DBGrid},
        {"TQVMenuItem", kind::MenuItem},
        {"TButton", kind::NoObject},
        {"TQVMovSiz", kind::NoObject},
        {"TNotObject", kind::NoObject}, // the search stops after kind 35
        {"", kind::NoObject},
    };
    // Streaming the class name into the failure message shows which row failed, since the loop
    // itself reports only the comparison.
    for (const KindCase& c : cases)
        EXPECT_EQ(KindOfClassName(c.className), c.kind) << c.className;
}

// Type names round-trip: a known Korean type name gives its kind and an unknown one gives
// kind::NoObject. Palette tags are plain numbers, and both kNoPaletteTag and a tag absent from the
// table give kind::NoObject.
TEST(KindTables, TypeNamesPaletteTagsAndHelp) {
    EXPECT_EQ(KindTypeName(kind::BitBtn), cp949("ㅎ버튼"));
    EXPECT_EQ(KindTypeName(kind::OleContainer), cp949("ㅎOLE도구"));
    EXPECT_EQ(KindTypeName(kind::NoObject), cp949("객체없음"));
    EXPECT_EQ(KindOfTypeName(cp949("ㅎ자료표")), kind::DBGrid);
    EXPECT_EQ(KindOfTypeName(cp949("ㅎ없는것")), kind::NoObject);
    EXPECT_EQ(KindPaletteTag(kind::Label), 3);
    EXPECT_EQ(KindOfPaletteTag(1005), kind::MultiLabel);
    EXPECT_EQ(KindOfPaletteTag(2003), kind::DBGrid);
    EXPECT_EQ(KindOfPaletteTag(kNoPaletteTag), kind::NoObject);
    EXPECT_EQ(KindOfPaletteTag(9999), kind::NoObject);
    // The form has no palette button, so its tag is kNoPaletteButton rather than a number in the
    // table.
    EXPECT_EQ(KindPaletteTag(kind::Form), kNoPaletteButton);
    // A help key pairs a topic name with a number; a kind without a topic, such as the table,
    // gives an empty key instead of failing.
    EXPECT_EQ(KindHelpKey(kind::Form), (HelpKey{"QVForm", 71}));
    EXPECT_TRUE(KindHelpKey(kind::Table).empty());
    // An object-list entry is the kind's type name, a colon and a space, then the script name that
    // was passed in.
    EXPECT_EQ(ObjectListEntry(kind::Label, cp949("이름표0")), cp949("ㅎ이름표: 이름표0"));
}

// Sums the container and non-visual flags over every id below kKindCount, with each bool adding 0
// or 1, so a change to either table shows up as a changed count.
TEST(KindTables, ContainerAndNonVisualKinds) {
    int containers = 0;
    int nonVisual = 0;
    for (int k = 0; k < kKindCount; ++k) {
        containers += isContainerKind(static_cast<ObjectKind>(k));
        nonVisual += isNonVisualKind(static_cast<ObjectKind>(k));
    }
    EXPECT_EQ(containers, 5);
    EXPECT_EQ(nonVisual, 9);
    EXPECT_TRUE(isContainerKind(kind::Toolbar));
    EXPECT_FALSE(isContainerKind(kind::Label));
    EXPECT_TRUE(isNonVisualKind(kind::SQL));
    EXPECT_FALSE(isNonVisualKind(kind::MediaPlayer));
}

// Property id 0 displays as a row of dots, and ids 150 and 175 check entries near the end of the
// table. PropertyIdOfCaption maps a caption back to its id.
TEST(PropertyAndEventNames, DisplayNamesAndCaptionLookup) {
    EXPECT_EQ(PropertyName(0), "......");
    EXPECT_EQ(PropertyName(76), cp949("이름"));
    EXPECT_EQ(PropertyName(150), cp949("(좌변)"));
    EXPECT_EQ(PropertyName(175), cp949("표시거짓값"));
    EXPECT_EQ(EventName(6), cp949("클릭했을때"));
    EXPECT_EQ(EventName(62), cp949("필터기록할때"));
    EXPECT_EQ(PropertyIdOfCaption(cp949("읽기전용")), 123);
    EXPECT_EQ(PropertyIdOfCaption(cp949("없는속성")), property::NoProperty);
    // Events 8 and 59 share their display name; the first id wins.
    EXPECT_EQ(EventName(8), EventName(59));
    // Because 8 and 59 share a caption, the reverse lookup returns the lower id, 8.
    EXPECT_EQ(EventIdOfCaption(cp949("닫기전에")), 8);
    EXPECT_EQ(EventIdOfCaption(cp949("없는사건")), event::NoEvent);
    // The tables end at property 175 and event 62, so one past either end throws std::out_of_range
    // rather than giving an empty name.
    EXPECT_THROW(PropertyName(176), std::out_of_range);
    EXPECT_THROW(EventName(63), std::out_of_range);
}

// Event texts live in properties named QVOn plus the event, and an event without such a property,
// like 25 or 1, gives an empty name. QVOnHelp maps back to no event even though a window has that
// property.
TEST(PropertyAndEventNames, EventStorageProperties) {
    EXPECT_EQ(EventPropertyName(6), "QVOnClick");
    EXPECT_EQ(EventPropertyName(3), "QVOnWndProc");
    EXPECT_EQ(EventPropertyName(62), "QVOnFilterRecord");
    EXPECT_EQ(EventPropertyName(25), "");
    EXPECT_EQ(EventPropertyName(1), "");
    EXPECT_EQ(EventOfPropertyName("QVOnDragDrop"), 15);
    EXPECT_EQ(EventOfPropertyName("QVOnHelp"), event::NoEvent);
    EXPECT_EQ(EventOfPropertyName(""), event::NoEvent);
}

// One property help lookup: the id, the kind being edited, and the expected key, where an empty
// key means no help for that pairing.
struct HelpCase {
    PropertyId id;
    ObjectKind kind;
    HelpKey expected;
};

// A property can have a kind-specific key, the shared key, or none. Id 123 has its own key for a
// memo but the shared one for an edit, while 92 and 109 have keys only for the label and the dock.
TEST(HelpKeys, PropertyKeysChosenByKind) {
    const HelpCase cases[] = {
        {123, kind::Memo, {"NPReadOnlyQVMemo", 30302}},
        {123, kind::Edit, {"NPReadOnly", 28312}},
        {75, kind::OSDialog, {"NPMultiSelQVOSDialog", 2032}},
        {75, kind::ListBox, {"NPMultiSel", 8322}},
        {131, kind::ScrollBar, {"NPMaxQVScrollbar", 25212}},
        {133, kind::ProgressBar, {"NPPositionQVProgressbar", 6282}},
        {131, kind::Memo, {}},
        {92, kind::Label, {"NPShadowColorQVLabel", 2292}},
        {92, kind::Edit, {}},
        {109, kind::Dock, {"NPPictureQVDock", 1572}},
        {109, kind::CheckBox, {}},
        {20, kind::Form, {"NPCaption", 16072}},
        {2, kind::Form, {}},
    };
    for (const HelpCase& c : cases)
        EXPECT_EQ(PropertyHelpKey(c.id, c.kind), c.expected) << int(c.id) << " kind " << int(c.kind);
    // Event help keys depend on the event id alone; event 12 has no key.
    EXPECT_EQ(EventHelpKey(1), (HelpKey{"EInitialPrg", 42503}));
    EXPECT_TRUE(EventHelpKey(12).empty());
}

// KindProperties lists rows, and a row id may repeat: the ten Icon rows of PowCvs show that the
// size counts rows, not distinct ids.
TEST(KindLists, RowsAndStoredEvents) {
    EXPECT_EQ(KindProperties(kind::Timer).size(), 5u);
    EXPECT_EQ(KindProperties(kind::Form).size(), 36u);
    EXPECT_EQ(KindProperties(kind::StringGrid).size(), 39u);
    EXPECT_EQ(KindProperties(kind::PowCvs).size(), 14u);
    EXPECT_EQ(std::ranges::count(KindProperties(kind::PowCvs), property::Icon), 10);
    EXPECT_TRUE(KindProperties(kind::NoObject).empty());
    EXPECT_TRUE(KindEvents(kind::OSDialog).empty());

    // KindStoresEvent accepts both the events a kind lists and its also-stored events, so 15
    // counts for an edit though the edit does not list it.
    EXPECT_TRUE(KindStoresEvent(kind::Edit, 15));  // also stored
    EXPECT_FALSE(KindStoresEvent(kind::Edit, 45)); // timer
    EXPECT_TRUE(KindStoresEvent(kind::MenuItem, event::Click));
    EXPECT_TRUE(KindStoresEvent(kind::FileVw, 12));
    // kind::NoObject stores no event at all, not even a click.
    EXPECT_FALSE(KindStoresEvent(kind::NoObject, event::Click));

    // Ids that no kind lists keep their places in the numbering.
    for (int k = 0; k < kKindCount; ++k)
        for (PropertyId id : KindProperties(static_cast<ObjectKind>(k)))
            for (PropertyId unused : {0, 1, 2, 15, 34, 55, 56, 62, 77, 86, 91, 97, 100, 105})
                EXPECT_NE(id, unused) << "kind " << k;
    // Every stored event has a property to live in.
    for (int k = 0; k < kKindCount; ++k)
        for (auto list : {KindEvents(static_cast<ObjectKind>(k)), KindAlsoStoredEvents(static_cast<ObjectKind>(k))})
            for (EventId id : list)
                EXPECT_FALSE(EventPropertyName(id).empty()) << "kind " << k << " event " << int(id);
}

} // namespace
} // namespace hanu::objects

#include "objects/help_context.h"

namespace hanu::objects {
namespace {

// Focus selects the source of the key. On the object editor's property page, the caption and kind
// choose a property key, and on its command page the caption chooses an event key. The command
// editor uses its own event, and the palette and the other cases use a kind.
TEST(HelpContext, ChoosesTheKeyOfTheEditingContext) {
    using Focus = HelpContext::Focus;
    const std::string readOnly = test::cp949("읽기전용");
    const std::string maximum = test::cp949("최대");
    const std::string click = test::cp949("클릭했을때");
    EXPECT_EQ(ResolveHelpKey({Focus::ObjectEditorProperties, 0, readOnly, kind::Memo}),
              (HelpKey{"NPReadOnlyQVMemo", 30302}));
    EXPECT_EQ(ResolveHelpKey({Focus::ObjectEditorProperties, 0, readOnly, kind::Edit}), (HelpKey{"NPReadOnly", 28312}));
    // The caption held in maximum has no key for a memo, so the result is empty rather than
    // falling back to the memo's own key.
    EXPECT_TRUE(ResolveHelpKey({Focus::ObjectEditorProperties, 0, maximum, kind::Memo}).empty());
    EXPECT_EQ(ResolveHelpKey({Focus::ObjectEditorCommands, 0, click, kind::Edit}), (HelpKey{"EClick", 47503}));
    EXPECT_TRUE(ResolveHelpKey({Focus::ObjectEditorCommands, 0, "?", kind::Edit}).empty());
    // The command editor uses only commandEditorEvent, so the test sets just that field on a
    // default context.
    HelpContext commandEditor;
    commandEditor.focus = Focus::CommandEditor;
    commandEditor.commandEditorEvent = event::InitialCommands;
    EXPECT_EQ(ResolveHelpKey(commandEditor), (HelpKey{"EInitialPrg", 42503}));
    // In the palette the fifth field decides, not the selected edit in the fourth, giving the
    // timer's key.
    EXPECT_EQ(ResolveHelpKey({Focus::Palette, 0, {}, kind::Edit, kind::Timer}), (HelpKey{"QVTimer", 271}));
    EXPECT_EQ(ResolveHelpKey({Focus::Elsewhere, 0, {}, kind::Label}), (HelpKey{"QVLabel", 291}));
    // With no selected kind and the last flag set, the form's key results; a default-constructed
    // context gives the NotObject key.
    EXPECT_EQ(ResolveHelpKey({Focus::Elsewhere, 0, {}, std::nullopt, kind::NoObject, true}), (HelpKey{"QVForm", 71}));
    EXPECT_EQ(ResolveHelpKey(HelpContext{}), (HelpKey{"NotObject", 10}));
}

} // namespace
} // namespace hanu::objects
