/*
 * Tests the method registry and the constant table. Each test builds its own TMethodList,
 * registers functions, procedures or properties with a report callback and a list of argument type
 * codes, then checks what Find returns. Lookup folds only Latin letters, and a name may be
 * registered once. ArgumentMatches is checked on its own, and TConstList keeps the first value
 * given for a name.
 */
#include "script/method_list.h"

#include "support/cp949.h"

#include <gtest/gtest.h>

namespace hanu::script {
namespace {

using script::kTypeNone;
using script::kTypeNumber;
using script::kTypeText;
using test::cp949;

TEST(MethodList, RegistersArgumentCountsFromTheTypeList) {
    TMethodList list;
    // A list holding only kTypeNone gives no arguments. Otherwise argCount is the number of listed
    // types, enumeration codes included.
    list.RegisterFunction(cp949("현재시간"), ReportResult(kTypeNumber, Value(1.0)), {kTypeNone});
    list.RegisterFunction(cp949("대화창보여"), ReportResult(kTypeNumber, Value(0.0)),
                          {kTypeText, kTypeText, 1226, 1227});

    const TMethodItem* now = list.Find(cp949("현재시간"));
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->kind, tkFunction);
    EXPECT_EQ(now->argCount, 0);

    const TMethodItem* dialog = list.Find(cp949("대화창보여"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->argCount, 4);
    EXPECT_EQ(dialog->argTypes[2], 1226);
    EXPECT_EQ(dialog->argTypes[3], 1227);
}

TEST(MethodList, HighestIndexIsCappedAtTwenty) {
    TMethodList list;
    std::vector<TTypeCode> types(30, kTypeNumber);
    // With 30 types and 29 as the highest index, the item still gets 21 arguments, indices 0 to
    // 20.
    const TMethodItem& item = list.RegisterProcedure("many", {}, types, 29);
    EXPECT_EQ(item.argCount, 21);
    EXPECT_EQ(item.kind, tkProcedure);
}

TEST(MethodList, LookupIgnoresLatinCaseOnly) {
    TMethodList list;
    list.RegisterProperty(cp949("TFont.크기"), ReportProperty(kTypeNumber, Value(1.0)), kTypeNumber);
    EXPECT_NE(list.Find(cp949("tfont.크기")), nullptr);
    EXPECT_NE(list.Find(cp949("TFONT.크기")), nullptr);
    // Only the whole name is found: "TFONT.크" lacks the last syllable.
    EXPECT_EQ(list.Find(cp949("TFONT.크")), nullptr);
    EXPECT_EQ(list.Find(cp949("TFont.크기"))->kind, tkProperty);
    EXPECT_EQ(list.Find(cp949("TFont.크기"))->propertyType(), kTypeNumber);
}

TEST(MethodList, TrailBytesInTheLetterRangeAreNotCaseMapped) {
    // "갂" is 0x81 0x41 in CP949: its trail byte is 'A' and must stay as it is, so a name
    // with 0x81 0x61 ('a' as trail byte) is a different name.
    TMethodList list;
    // 0x81 is a lead byte, so the byte after it is taken as a trail byte. Only the final x is
    // folded, which is why the X form matches.
    list.RegisterProcedure(std::string("\x81\x41x"), {}, {kTypeNone});
    EXPECT_NE(list.Find(std::string("\x81\x41X")), nullptr);
    EXPECT_EQ(list.Find(std::string("\x81\x61x")), nullptr);
}

TEST(MethodList, RegisteringANameTwiceIsRefused) {
    TMethodList list;
    list.RegisterProcedure("beep", {}, {kTypeNone});
    // The duplicate check ignores Latin case and the kind, so a function BEEP clashes with the
    // procedure beep.
    EXPECT_THROW(list.RegisterFunction("BEEP", {}, {kTypeNone}), DuplicateRegistration);
}

TEST(MethodList, PropertyCallbackActsOnlyInReportMode) {
    TMethodList list;
    TMethodItem& item = list.RegisterProperty("width", ReportProperty(kTypeNumber, Value(1.0)), kTypeNumber);
    TToken result;
    result.kind = tkProperty;
    // args[1] carries the mode. With cmSetValue the report callback leaves result as it was. With
    // cmReportType it writes the property's type code into result.kind.
    item.args[1] = Value(cmSetValue);
    item.callback(nullptr, item.args, result);
    EXPECT_EQ(result.kind, static_cast<script::TTokenKind>(tkProperty));
    item.args[1] = Value(cmReportType);
    item.callback(nullptr, item.args, result);
    EXPECT_EQ(result.kind, static_cast<script::TTokenKind>(kTypeNumber));
}

TEST(MethodList, ArgumentTypingMapsDesignerObjectsToAnyObject) {
    // In these cases 2011 and 2101 accept 2101, 2120 and 2299. 2306 and 1226 are taken only by an
    // equal code.
    EXPECT_TRUE(ArgumentMatches(2011, 2101));
    EXPECT_TRUE(ArgumentMatches(2101, 2120));
    EXPECT_TRUE(ArgumentMatches(2101, 2299));
    EXPECT_FALSE(ArgumentMatches(2011, 2306));  // auxiliary objects match exactly
    EXPECT_FALSE(ArgumentMatches(1103, 1226));  // enumeration codes match exactly
    EXPECT_TRUE(ArgumentMatches(1226, 1226));
}

TEST(ConstantTable, SecondRegistrationIsIgnored) {
    script::TConstList constants;
    // The second call, with value 1 and type 1103, changes nothing: the item keeps 32 and 1226.
    RegisterConstant(constants, cp949("ㄷㅇ질문"), Value(32.0), 1226);
    RegisterConstant(constants, cp949("ㄷㅇ질문"), Value(1.0), 1103);
    const script::TConstItem* item = constants.find(cp949("ㄷㅇ질문"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->type, 1226);
    EXPECT_EQ(item->value.toNumber(), 32.0);
}

} // namespace
} // namespace hanu::script
