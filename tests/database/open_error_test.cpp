/*
 * Checks how DescribeOpenError rewrites an open error whose text begins with a component name: a
 * ScriptNameOf lookup replaces that name with the script name, and namesField marks
 * field-not-found messages. It also checks that the fixed message texts are returned as expected
 * and how SplitFieldNames splits a sort order.
 */
#include "database/data_set.h"
#include "database/database_texts.h"
#include "database/open_error.h"

#include "support/cp949.h"

#include <gtest/gtest.h>

namespace hanu::database {
namespace {

using test::cp949;

TEST(OpenError, AFieldErrorIsShownUnderTheComponentsScriptName) {
    // Only TQVTable1 has a script name here.
    const ScriptNameOf lookup = [](const std::string& name) -> std::optional<std::string> {
        if (name == "TQVTable1")
            return cp949("테이블0");
        return std::nullopt;
    };
    const std::string missing = texts::FieldNotFound("TQVTable1", "age");
    EXPECT_EQ(missing, "TQVTable1: Field 'age' not found");

    // The component name before the colon is swapped for its script name, and the message counts
    // as naming a field.
    OpenErrorText shown = DescribeOpenError(missing, lookup);
    EXPECT_EQ(shown.text, cp949("테이블0: Field 'age' not found"));
    EXPECT_TRUE(shown.namesField);

    // The part before the colon names no component: shown unchanged, the table still closed.
    shown = DescribeOpenError("Other: Field 'age' not found", lookup);
    EXPECT_EQ(shown.text, "Other: Field 'age' not found");
    EXPECT_TRUE(shown.namesField);

    // A colon after "Field" names nothing.
    shown = DescribeOpenError("Field x: bad", lookup);
    EXPECT_EQ(shown.text, "Field x: bad");

    // A message without a field leaves namesField false.
    shown = DescribeOpenError("no such table: t", lookup);
    EXPECT_EQ(shown.text, "no such table: t");
    EXPECT_FALSE(shown.namesField);
}

TEST(OpenError, TheMessagesAreTheSystemsOwnTexts) {
    EXPECT_EQ(texts::NotConnectedYet(), cp949("데이터베이스가 연결되면 활성화 할 수 있습니다."));
    EXPECT_EQ(texts::SqlOfOpenQuery(), cp949("질의객체 적용이 '참'인 상태에서는 질의어를 변경하실 수 없습니다."));
    EXPECT_EQ(texts::DatabaseErrorCaption(), "DBError");
}

TEST(FieldNames, SortOrdersSplitAtSemicolons) {
    // Each name is trimmed and empty pieces are dropped, so blank text gives no names.
    EXPECT_EQ(SplitFieldNames(" a ; b;;c "), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(SplitFieldNames("  ").empty());
}

} // namespace
} // namespace hanu::database
