// The start-up pass: every catalogue entry and constant reaches the registry and the
// constant table with its exact types, and the callbacks only report types.
#include "catalogue_support.h"

#include "library/catalogue.h"
#include "library/catalogue_callbacks.h"
#include "library/catalogue_registration.h"
#include "script/method_list.h"
#include "script/const_list.h"
#include "script/names.h"
#include "script/type_codes.h"
#include "support/cp949.h"

#include <gtest/gtest.h>

#include <map>

namespace hanu::test {
namespace {

using library::EntryKind;
using script::TMethodItem;
using script::TToken;
using script::Value;

// A single suite-wide fixture reads the built-in catalogue and registers it into a fresh method
// list and constant table. Every test shares these objects. call() writes into the registered
// items, so tests must not depend on the args that an earlier call left behind.
class CatalogueRegistration : public ::testing::Test {
protected:
    // Runs once before the first test. RegisterCatalogue must come after all three allocations
    // because it reads the catalogue and fills both lists.
    static void SetUpTestSuite() {
        catalogue_ = new library::Catalogue(library::readBuiltInCatalogue());
        methods_ = new script::TMethodList;
        constants_ = new script::TConstList;
        library::RegisterCatalogue(*catalogue_, *methods_, *constants_);
    }
    // Runs once after the last test of the suite and frees the three objects that SetUpTestSuite
    // allocated.
    static void TearDownTestSuite() {
        delete catalogue_;
        delete methods_;
        delete constants_;
    }

    // Find expects a CP949 name, so the UTF-8 literal from the test source is converted first.
    // Throwing on a miss makes the test fail with the missing name instead of dereferencing null.
    static TMethodItem& item(const std::string& utf8Name) {
        auto* found = methods_->Find(cp949(utf8Name));
        if (!found)
            throw std::runtime_error("not registered: " + utf8Name);
        return *found;
    }

    // Calls an entry's callback as the checker does and returns the result token.
    static TToken call(const std::string& utf8Name, std::int32_t mode = 0) {
        // The token starts as kind tkFunction with name "call". Tests can therefore tell whether
        // the callback wrote to it, because a callback that reports nothing leaves both fields
        // unchanged.
        auto& entry = item(utf8Name);
        TToken result;
        result.kind = script::tkFunction;
        result.name = "call";
        // args[1] carries the call mode. Mode 0 is stored as an empty Value to mean a plain call,
        // and any other mode (cmReportType, cmSetValue) is stored as a number. It is rewritten on
        // every call because args belongs to the shared registered item.
        entry.args[1] = mode ? Value(mode) : Value();
        entry.callback(nullptr, entry.args, result);
        return result;
    }

    // Inline static members, so every test in the suite sees the same registry without an
    // out-of-class definition.
    static inline library::Catalogue* catalogue_ = nullptr;
    static inline script::TMethodList* methods_ = nullptr;
    static inline script::TConstList* constants_ = nullptr;
};

TEST_F(CatalogueRegistration, RegistersEveryEntryAndConstantOnce) {
    // These totals equal the catalogue's 1776 entries and 427 constants, which the table tests
    // count, so each entry and each constant gives exactly one registered item.
    EXPECT_EQ(methods_->size(), 1776u);
    EXPECT_EQ(constants_->size(), 427u);
    script::TMethodList again;
    script::TConstList constantsAgain;
    // Registering into empty lists succeeds. Registering the same catalogue again into those
    // now-filled lists must throw DuplicateRegistration instead of silently overwriting.
    library::RegisterCatalogue(*catalogue_, again, constantsAgain);
    EXPECT_THROW(library::RegisterCatalogue(*catalogue_, again, constantsAgain), script::DuplicateRegistration);
}

TEST_F(CatalogueRegistration, EveryEntryCarriesItsKindAndTypes) {
    // kinds.at throws for an entry kind missing from this map, so an unexpected kind fails the
    // test.
    const std::map<EntryKind, std::int32_t> kinds = {{EntryKind::Function, script::tkFunction},
                                                     {EntryKind::Procedure, script::tkProcedure},
                                                     {EntryKind::Property, script::tkProperty}};
    for (const auto& entry : catalogue_->entries) {
        const auto* registered = methods_->Find(entry.key());
        ASSERT_NE(registered, nullptr) << utf8(entry.key());
        EXPECT_EQ(registered->kind, kinds.at(entry.kind)) << utf8(entry.key());
        // Properties take no argument list. Their registered propertyType must equal the
        // catalogue's assignType, and the continue skips the argument check.
        if (entry.kind == EntryKind::Property) {
            EXPECT_EQ(registered->propertyType(), entry.assignType) << utf8(entry.key());
            continue;
        }
        // This is an ASSERT so the loop below never indexes argTypes past the registered argument
        // count.
        ASSERT_EQ(registered->argCount, static_cast<std::int32_t>(entry.argTypes.size())) << utf8(entry.key());
        for (std::size_t i = 0; i < entry.argTypes.size(); ++i)
            EXPECT_EQ(registered->argTypes[i], entry.argTypes[i]) << utf8(entry.key()) << " argument " << i;
    }
}

TEST_F(CatalogueRegistration, RegistryEdgeCases) {
    EXPECT_EQ(item("현재시간").argCount, 0);
    const auto& dialog = item("대화창보여");
    ASSERT_EQ(dialog.argCount, 4);
    // Only the first argCount slots are compared, by copying them into a vector.
    EXPECT_EQ((std::vector<std::int32_t>(dialog.argTypes.begin(), dialog.argTypes.begin() + 4)),
              (std::vector<std::int32_t>{1105, 1105, 1226, 1227}));
    // Lookup ignores Latin case, so differently cased spellings of the same key return the same
    // item, which is compared by address.
    EXPECT_EQ(&item("tfont.크기"), &item("TFONT.크기"));
    EXPECT_EQ(&item("tstringlist.추가"), &item("TStringList.추가"));
    // A grid's options are reached through the class name of the property result 2311.
    const auto gridOptions = script::propertyClassName(script::kTypeGridOptions);
    // The key is built from the class name that propertyClassName returns for kTypeGridOptions,
    // plus "." and the CP949 member name, rather than from a literal class name.
    EXPECT_NE(methods_->Find(gridOptions + "." + cp949("편집")), nullptr);
    // Read-only properties register kTypeNone as their assignable type. Their read type (1104 and
    // 1205 here) is still reported through the callback in cmReportType mode.
    EXPECT_EQ(item("TQVForm.활성화").propertyType(), script::kTypeNone);
    EXPECT_EQ(item("TControlScrollBar.종류").propertyType(), script::kTypeNone);
}

TEST_F(CatalogueRegistration, FunctionsReportTheirTypeWithARepresentativeValue) {
    // Each row gives a function key, the token kind its callback must set, and the representative
    // value it must store. For example, 1105 comes with a one-space string and 1103 with the
    // number 1.
    struct Row {
        const char* name;
        std::uint32_t kind;
        Value value;
    };
    const Row rows[] = {
        {"대화창보여", 1103, Value(std::int32_t{1})},
        {"창생성여부", 1104, Value(true)},
        {"입력창보여", 1105, Value(" ")},
        {"시간을교정문", 1105, Value(" ")},
        {"TQVSQL.필드값", 1106, Value(" ")},
        {"_창읽어", 2100, Value()},
        {"TQVForm.객체들", 2012, Value()},
        {"생성해", 2010, Value()},
        {"TQVOLEContainer.상태", 1221, Value(std::int32_t{0})},
        {"TStringList.부분문자", 1105, Value(" ")},
    };
    // Each function is called in plain mode. Its callback must overwrite the kind with the result
    // type code, store the representative value and attach no object.
    for (const auto& row : rows) {
        const auto result = call(row.name);
        EXPECT_EQ(result.kind, row.kind) << row.name;
        EXPECT_TRUE(result.value == row.value) << row.name;
        EXPECT_EQ(result.object(), nullptr) << row.name;
    }
}

TEST_F(CatalogueRegistration, ProceduresAndUnreportedResultsLeaveTheTokenAlone) {
    // These are procedures and functions whose result is not reported (작업창소멸 and TQVSQL.위치로 appear
    // in the catalogue's not-reported set). Their callbacks must leave the token exactly as call()
    // built it.
    for (const char* name : {"문자창보여", "삑소리내", "TStringList.추가", "작업창소멸", "TQVSQL.위치로"}) {
        const auto result = call(name);
        EXPECT_EQ(result.kind, script::tkFunction) << name;
        EXPECT_EQ(result.name, "call") << name;
        EXPECT_TRUE(result.value.isEmpty()) << name;
    }
}

TEST_F(CatalogueRegistration, PropertiesReportWhenAskedAndIgnoreAssignments) {
    const std::pair<const char*, std::uint32_t> reads[] = {
        {"화면폭", 1103},           {"TQVForm.활성화", 1104},       {"TQVFunction.연결종류", 1105},
        {"TQVListBox.선택여부", 1104}, {"TQVEdit.찌끼", 1105},      {"TStringList.줄수", 1103},
        {"TQVForm.배경", 2301},      {"TQVMemo.내용", 2309},        {"TControlScrollBar.종류", 1205},
    };
    for (const auto& [name, kind] : reads) {
        // In cmReportType mode the callback reports the read type. For example, TQVFunction.연결종류
        // is assigned as 1103 but reports 1105.
        EXPECT_EQ(call(name, script::cmReportType).kind, kind) << name;
        // In cmSetValue mode the callback leaves the token untouched, whatever the property's
        // type.
        const auto assigned = call(name, script::cmSetValue);
        EXPECT_EQ(assigned.kind, script::tkFunction) << name;
        EXPECT_EQ(assigned.name, "call") << name;
    }
}

TEST_F(CatalogueRegistration, ConstantsCarryTheirValuesAndTypes) {
    // Constant names are CP949 like method names. Three kinds of constant are checked: a numeric
    // one (-1 of type 1227), a text one whose value is its own CP949 name, and a type-name
    // constant whose value is the object type 2100.
    const auto* ok = constants_->find(cp949("ㄷㅂ확인"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->type, 1227);
    EXPECT_TRUE(ok->value == Value(std::int32_t{-1}));
    const auto* engraved = constants_->find(cp949("ㅇㅊ음각"));
    ASSERT_NE(engraved, nullptr);
    EXPECT_EQ(engraved->type, 1213);
    EXPECT_TRUE(engraved->value == Value(cp949("ㅇㅊ음각")));
    const auto* window = constants_->find(cp949("ㅎ창"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->type, script::kTypeTypeName);
    EXPECT_TRUE(window->value == Value(std::int32_t{2100}));
    // This name is plain ASCII, so it needs no CP949 conversion. A lookup by the all-lower-case
    // spelling must still find the constant.
    EXPECT_NE(constants_->find("hkey_local_machine"), nullptr);
}

// The catalogue and the checker's table of object types name the same types and classes.
TEST_F(CatalogueRegistration, AgreesWithTheObjectTypeTable) {
    // Maps each CP949 type name in the checker's object type table to its code. Rows with an empty
    // type name are skipped, since no constant can name them.
    std::map<std::string, std::int32_t> typeNames;
    std::size_t count = 0;
    const auto* rows = script::objectTypeRows(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!rows[i].typeName.empty())
            typeNames[cp949(rows[i].typeName)] = rows[i].code;
    }
    // Collects the catalogue's type-name constants as name to code. std::get throws if such a
    // constant holds text instead of a 32-bit number.
    std::map<std::string, std::int32_t> constantsOfTypeNames;
    for (const auto& constant : catalogue_->constants) {
        if (constant.type == script::kTypeTypeName)
            constantsOfTypeNames[constant.name] = std::get<std::int32_t>(constant.value);
    }
    // The maps must be equal both ways. A type name missing on either side, or the same name with
    // different codes, fails.
    EXPECT_EQ(constantsOfTypeNames, typeNames);
    // Classes with type 0 carry no object type, so they have nothing to match in the table and are
    // skipped.
    for (const auto& cls : catalogue_->classes) {
        // Tool bars, folder and file views and canvases are reached only by name: their
        // type has no class of its own in the table.
        if (cls.type == 0 || (script::declaredClassName(cls.type).empty() && script::propertyClassName(cls.type).empty()))
            continue;
        // The class name must match, ignoring case, either the declared class name or the property
        // class name of its type.
        const auto name = script::upperName(cls.name);
        EXPECT_TRUE(script::upperName(script::declaredClassName(cls.type)) == name ||
                    script::upperName(script::propertyClassName(cls.type)) == name)
            << utf8(cls.name);
    }
}

// Callbacks are shared by shape. Asking twice for a function or property of the same code returns
// the same object, a function and a property of the same code get different objects, and nothing()
// is always one object.
TEST(CatalogueCallbacks, EntriesOfOneShapeShareOneCallback) {
    library::CatalogueCallbacks callbacks;
    EXPECT_EQ(&callbacks.function(1105), &callbacks.function(1105));
    EXPECT_NE(&callbacks.function(1105), &callbacks.property(1105));
    EXPECT_EQ(&callbacks.property(2302), &callbacks.property(2302));
    EXPECT_EQ(&callbacks.nothing(), &callbacks.nothing());
}

} // namespace
} // namespace hanu::test
