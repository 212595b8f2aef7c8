/*
 * Checks that a window's component tree survives conversion to the platform stream's object nodes
 * and bytes and back. ComponentToNode writes only values that differ from the defaults, while
 * ComponentFromNode and WindowFromStream read properties by name in any order. Unknown properties,
 * unknown classes and values the model cannot take are kept and written back byte for byte. The
 * helpers give every property a non-default value and compare two trees value by value, and
 * function objects use a stream of their own.
 */
#include "objects/creation.h"
#include "objects/event_text.h"
#include "objects/value_domains.h"
#include "objects/window_stream.h"

#include "support/cp949.h"
#include "support/paths.h"

#include <gtest/gtest.h>

namespace hanu::objects {
namespace {

using test::cp949;

// A value of the descriptor's type that differs from its default.
PropertyValue nonDefault(const PropertyDescriptor& d, std::size_t salt) {
    // salt is the property's index, so values differ from property to property; each case moves
    // off the default when it would clash, as an Integer default of 305 at index 5 gives -70000.
    const auto n = static_cast<std::int64_t>(salt);
    switch (d.type) {
    case PropertyType::Integer: return d.defaultValue == 300 + n ? std::int64_t{-70000} : 300 + n;
    case PropertyType::Boolean: return d.defaultValue == 0;
    case PropertyType::String: return cp949("값 ") + std::to_string(salt) + std::string(300, 'x'); // a long string
    case PropertyType::EventText: return cp949("보이기(참);\r\n끝내;");
    case PropertyType::Reference: return std::string("OKMenu");
    case PropertyType::Enum: return d.defaultValue == 1 ? std::int64_t{0} : std::int64_t{1};
    case PropertyType::Set: return d.defaultValue ^ 1;
    case PropertyType::Color: return d.defaultValue == 0x123456 ? std::int64_t{0x654321} : std::int64_t{0x123456};
    case PropertyType::Cursor: return std::int64_t{-11};
    case PropertyType::Charset: return std::int64_t{129};
    case PropertyType::StringList: return std::vector<std::string>{cp949("첫 줄"), "", "third"};
    // The length of eleven is passed explicitly so the embedded zero byte stays inside the string.
    case PropertyType::Binary: return std::string("\x07TBitmap\x00\x01\xFF", 11);
    }
    // Reached only for a type the switch does not list, giving an empty value.
    return {};
}

// Matches ParentFont, ParentColor and the other inheritance flags by their common prefix.
bool isParentFlag(std::string_view name) { return name.starts_with("Parent"); }

// Gives every property a value other than its default; the Parent… flags stay false so
// that the values they would inherit are stored.
void setEverything(Component& c) {
    const ClassInfo& info = *c.classInfo();
    for (std::size_t i = 0; i < info.properties.size(); ++i) {
        const PropertyDescriptor& d = info.properties[i];
        // QVName keeps the name given at creation, and the Parent flags are written after the loop
        // instead.
        if (d.name == "QVName" || isParentFlag(d.name))
            continue;
        c.SetValueAt(i, nonDefault(d, i));
    }
    // Only flags the class has are set, since Set throws std::out_of_range for a missing name.
    for (const char* flag : {"ParentFont", "ParentColor", "ParentCtl3D", "ParentShowHint"})
        if (c.HasProperty(flag))
            c.Set(flag, false);
}

// Compares class name, component name, the shared ClassInfo pointer, every value by index and then
// the children in order, recursing. Classless components are compared by names and children only.
void expectSameModel(const Component& a, const Component& b) {
    ASSERT_EQ(a.className(), b.className());
    EXPECT_EQ(a.Name(), b.Name());
    ASSERT_EQ(a.classInfo(), b.classInfo());
    if (a.classInfo()) {
        for (std::size_t i = 0; i < a.classInfo()->properties.size(); ++i)
            EXPECT_EQ(a.ValueAt(i), b.ValueAt(i)) << a.className() << "." << a.classInfo()->properties[i].name;
    }
    ASSERT_EQ(a.children().size(), b.children().size()) << a.Name();
    for (std::size_t i = 0; i < a.children().size(); ++i)
        expectSameModel(*a.children()[i], *b.children()[i]);
}

// The expected names are compared as an ordered list, so a change in write order fails this as
// well as an extra or missing property.
TEST(WindowStream, NewWindowWritesOnlyWhatDiffersFromTheDefaults) {
    auto window = NewWindow("QVForm1", cp949("창0"));
    const platform::stream::ObjectNode node = ComponentToNode(*window);
    EXPECT_EQ(node.className, "TQVForm");
    EXPECT_EQ(node.name, "QVForm1");
    std::vector<std::string> names;
    for (const auto& p : node.properties)
        names.push_back(p.name);
    const std::vector<std::string> expected = {
        "QVName", "Left", "Top", "Width", "Height", "Font.Charset", "Font.Color", "Font.Height", "Font.Name",
        "Font.Style", "Menu", "OldCreateOrder", "QVVisibled", "MainFormed", "PixelsPerInch", "TextHeight"};
    EXPECT_EQ(names, expected);
    // Font.Color is written as an identifier and an empty style as an empty set, not as numbers.
    EXPECT_EQ(node.findProperty("Font.Color")->value, platform::stream::Value::ofIdent("clWindowText"));
    EXPECT_EQ(node.findProperty("Font.Style")->value, platform::stream::Value::ofSet({}));
    ASSERT_EQ(node.children.size(), 1u);
    EXPECT_EQ(node.children[0].className, "TMainMenu");
    EXPECT_EQ(node.children[0].name, "OKMenu");
}

// Every kind from kind::Function on, except menu items, is created with every property changed,
// visual kinds in a panel and non-visual ones on the window. The tree is then written, read back
// and compared, and writing the loaded tree must reproduce the same bytes.
TEST(WindowStream, EveryKindRoundTripsWithEveryPropertyChanged) {
    auto window = NewWindow("QVForm1", cp949("창0"));
    setEverything(*window);
    window->Set("Menu", std::string("OKMenu"));
    Component& panel = CreateObject(kind::Panel, *window, {0, 0, 0, 0});
    for (ObjectKind k = kind::Function; k <= kLastObjectKind; ++k) {
        if (k == kind::MenuItem)
            continue;
        Component& object = CreateObject(k, isNonVisualKind(k) ? *window : panel, {1, 2, 0, 0});
        setEverything(object);
    }
    // Menu items are attached with Adopt, one under the menu and a second under the first, because
    // CreateObject refuses menu items.
    Component& menu = *window->children()[0];
    auto item = std::make_unique<Component>(*ClassOfKind(kind::MenuItem));
    item->SetName("QVMenuItem1");
    setEverything(*item);
    Component& top = window->Adopt(std::move(item), menu);
    auto sub = std::make_unique<Component>(*ClassOfKind(kind::MenuItem));
    sub->SetName("QVMenuItem2");
    SetEventText(*sub, event::Click, cp949("닫기;"));
    window->Adopt(std::move(sub), top);

    const std::string bytes = WindowToStream(*window);
    const auto loaded = WindowFromStream(bytes);
    expectSameModel(*window, *loaded);
    EXPECT_EQ(WindowToStream(*loaded), bytes);
    // The sub-item sits at window, menu, item, sub-item, so its click text has to survive three
    // levels of nesting.
    EXPECT_EQ(GetEventText(*loaded->children()[0]->children()[0]->children()[0], event::Click), cp949("닫기;"));
}

// Properties arrive out of order and in other encodings: a 32-bit integer tag for Width,
// identifiers for Cursor and BorderStyle, and a wide-string caption converted to code page 949.
TEST(WindowStream, ReadsPropertiesByNameInAnyOrder) {
    platform::stream::ObjectNode node;
    node.className = "TQVForm";
    node.name = "W";
    node.properties = {
        {"QVOnClick", platform::stream::Value::ofString("x")},
        {"Width", platform::stream::Value::ofInteger(500, platform::stream::ValueTag::Int32)},
        {"Color", platform::stream::Value::ofInteger(255)},
        {"Cursor", platform::stream::Value::ofIdent("CRHOURGLASS")},
        {"BorderStyle", platform::stream::Value::ofIdent("bsDialog")},
        {"Caption", platform::stream::Value::ofWideString(u"창")},
        {"Left", platform::stream::Value::ofInteger(7)},
    };
    const auto w = ComponentFromNode(node);
    EXPECT_EQ(w->GetInteger("Width"), 500);
    EXPECT_EQ(w->GetInteger("Left"), 7);
    EXPECT_EQ(w->GetInteger("Color"), 255);
    EXPECT_EQ(w->GetInteger("Cursor"), -11);
    EXPECT_EQ(w->GetInteger("BorderStyle"), 3);
    EXPECT_EQ(w->GetText("Caption"), cp949("창"));
    EXPECT_EQ(GetEventText(*w, event::Click), "x");
    // foreign stays empty, so the model took every one of these values.
    EXPECT_TRUE(w->storedForm().foreign.empty());
}

// A hand-built node mixes in unknown properties between known ones, known values in other
// encodings, a default written anyway, a value the model cannot parse, and an unknown class
// holding a known edit. The loaded window must write all of it back as the exact same bytes.
TEST(WindowStream, UnknownPropertiesAndClassesSurviveByteForByte) {
    auto window = NewWindow("QVForm1", cp949("창0"));
    Component& edit = CreateObject(kind::Edit, *window, {8, 8, 0, 0});
    SetEventText(edit, event::Click, "a");
    platform::stream::ObjectNode root = ComponentToNode(*window);

    using platform::stream::Value;
    // Unknown properties between known ones, with every kind of value.
    auto& props = root.properties;
    // Positions 2 and 3 put the unknown entries between known ones, so their place among the known
    // properties must be kept.
    props.insert(props.begin() + 2, {"DesignSize.X", Value::ofExtended(1.5)});
    props.insert(props.begin() + 3, {"Something", Value::ofCollection({{Value::ofInteger(1), {{"A", Value::nil()}}}})});
    props.push_back({"Z.Last", Value::ofWideString(u"\u00e9\u4e00")});
    // Known properties stored the way another writer stores them.
    root.findProperty("Left")->value = Value::ofInteger(0, platform::stream::ValueTag::Int32);
    props.push_back({"Visible", Value::ofBool(true)});  // a default value, stored anyway
    props.push_back({"Color", Value::ofString("red")}); // a value the model cannot take
    // An unknown class with a known child, with header flags.
    platform::stream::ObjectNode foreign;
    foreign.className = "TSomeGadget";
    foreign.name = "Gadget1";
    foreign.flags = platform::stream::kFlagInherited | platform::stream::kFlagChildPosition;
    foreign.position = Value::ofInteger(3);
    foreign.properties = {{"QVName", Value::ofString(cp949("장치"))}, {"Speed", Value::ofSingle(2.5f)}};
    // Index 1 is the edit, since child 0 is the menu.
    platform::stream::ObjectNode inner = root.children[1]; // the edit
    inner.name = "QVEdit9";
    inner.properties.insert(inner.properties.begin() + 1, {"Margins.Left", Value::ofInteger(4)});
    foreign.children.push_back(inner);
    root.children.push_back(foreign);

    const std::string bytes = platform::stream::WriteComponentStream(root);
    const auto loaded = WindowFromStream(bytes);
    EXPECT_EQ(WindowToStream(*loaded), bytes);

    // Child 2 is the gadget, after the menu and the edit.
    const Component& gadget = *loaded->children()[2];
    EXPECT_EQ(gadget.classInfo(), nullptr);
    EXPECT_EQ(gadget.kind(), kind::NoObject);
    EXPECT_EQ(gadget.QVName(), cp949("장치"));
    EXPECT_EQ(gadget.children()[0]->kind(), kind::Edit);
    // The edit nested in the unknown class still has the loaded window as its owner.
    EXPECT_EQ(gadget.children()[0]->owner(), loaded.get());
    EXPECT_EQ(GetEventText(*gadget.children()[0], event::Click), "a");

    // A value set by the model replaces what another writer stored under that name.
    loaded->Set("Color", std::int64_t{0xFF});
    const platform::stream::ObjectNode again = ComponentToNode(*loaded);
    // 0xFF is written as the identifier clRed, replacing the string that was stored under Color.
    EXPECT_EQ(again.findProperty("Color")->value, Value::ofIdent("clRed"));
}

// An undecodable value under a known name must come back out exactly once; reading the output
// again must give the same bytes.
TEST(WindowStream, AValueTheModelCannotTakeIsWrittenOnceAsStored) {
    auto window = NewWindow("QVForm1", "W");
    platform::stream::ObjectNode root = ComponentToNode(*window);
    root.findProperty("Font.Color")->value = platform::stream::Value::ofIdent("clNoSuchColour");
    const std::string bytes = platform::stream::WriteComponentStream(root);
    const auto loaded = WindowFromStream(bytes);
    EXPECT_EQ(WindowToStream(*loaded), bytes);
    // Found by fuzzing: the same with the value written back twice under one name.
    const std::string fuzzed = test::readFileBytes(test::sourcePath("tests/fixtures/objects/undecodable_known_value.bin"));
    // Loading the fixture once normalises it; a second load and write must then reproduce those
    // bytes.
    const std::string once = WindowToStream(*WindowFromStream(fuzzed));
    EXPECT_EQ(WindowToStream(*WindowFromStream(once)), once);
}

// A stream whose classes the tables do not know loads with no class info and still writes back
// byte for byte.
TEST(WindowStream, MinimalReferenceStreamIsKept) {
    const std::string bytes = test::readFileBytes(test::testdataPath("stream/minimal.bin"));
    const auto root = WindowFromStream(bytes);
    EXPECT_EQ(root->className(), "TQVMiniForm");
    EXPECT_EQ(root->Name(), "QVMini");
    EXPECT_EQ(root->classInfo(), nullptr);
    ASSERT_EQ(root->children().size(), 1u);
    EXPECT_EQ(root->children()[0]->className(), "TQVButton");
    EXPECT_EQ(root->children()[0]->Name(), "QVButton1");
    EXPECT_EQ(WindowToStream(*root), bytes);
}

TEST(WindowStream, DamagedStreamsAreErrors) {
    const std::string bytes = WindowToStream(*NewWindow("QVForm1", "W"));
    // Cutting the stream at 0, 3 or 10 bytes, or one byte short of the end, must throw StreamError
    // rather than give a partial window.
    for (std::size_t cut : {std::size_t{0}, std::size_t{3}, std::size_t{10}, bytes.size() - 1})
        EXPECT_THROW(WindowFromStream(bytes.substr(0, cut)), platform::stream::StreamError) << cut;
}

// FunctionToStream writes the function with an empty component name. FunctionFromStream loads it
// into an existing function, which keeps its own component name, and throws std::invalid_argument
// when given a window stream.
TEST(FunctionStream, WrittenWithoutComponentNameAndReadIntoAnObject) {
    auto window = NewWindow("QVForm1", "W");
    Component& function = CreateObject(kind::Function, *window, {5, 5, 0, 0});
    function.Set("Fun0Head", cp949("실수함수: 합(실수: a, b)"));
    function.Set("Fun0", cp949("결과 := a + b;"));
    function.Set("DLLName", "lib.so");
    function.Set("CallConvtn", std::int64_t{1});
    const std::string bytes = FunctionToStream(function);
    EXPECT_EQ(function.Name(), "_QVNon_Visual");
    EXPECT_EQ(platform::stream::ReadComponentStream(bytes).name, "");

    Component& other = CreateObject(kind::Function, *window, {50, 5, 0, 0});
    FunctionFromStream(bytes, other);
    EXPECT_EQ(other.Name(), "_QVNon_Visual1");
    EXPECT_EQ(other.GetText("Fun0"), cp949("결과 := a + b;"));
    EXPECT_EQ(other.GetText("DLLName"), "lib.so");
    EXPECT_EQ(other.GetInteger("CallConvtn"), 1);

    EXPECT_THROW(FunctionFromStream(WindowToStream(*window), other), std::invalid_argument);
}

} // namespace
} // namespace hanu::objects
