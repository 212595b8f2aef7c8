/*
 * Keeps the data layer's fixed messages as UTF-8 literals and hands them out as CP949, converting
 * the whole table once on first use. The two captions are plain ASCII and need no conversion, and
 * FieldNotFound builds a fresh string on each call.
 */
#include "database/database_texts.h"

#include "platform/codepage.h"

#include <array>
#include <string_view>

namespace hanu::database::texts {
namespace {

// kTextCount must stay last because it counts the entries; a new text goes before it, with its
// literal at the same position in kUtf8Texts.
enum Text : std::size_t { kNotConnectedYet, kChooseTableName, kConnectionPathFirst, kEmptySql, kSqlOfOpenQuery,
                          kUnsupportedFormat, kTextCount };

constexpr std::array<std::string_view, kTextCount> kUtf8Texts = {
    "데이터베이스가 연결되면 활성화 할 수 있습니다.",
    "테이블명을 올바르게 선택하세요.",
    "데이터베이스 연결경로를 먼저 결정해야합니다.",
    "질의어(SQL)가 비어있습니다.",
    "질의객체 적용이 '참'인 상태에서는 질의어를 변경하실 수 없습니다.",
    "이 데이터베이스 형식을 열 수 없습니다",
};

const std::string& Get(Text text) {
    // The function-local static converts every text on the first call and keeps the results, so
    // the references handed out stay valid for the rest of the program.
    static const std::array<std::string, kTextCount> cp949 = platform::codepage::utf8ToCp949(kUtf8Texts);
    return cp949[text];
}

} // namespace

const std::string& DatabaseErrorCaption() {
    static const std::string text = "DBError";
    return text;
}

const std::string& ErrorCaption() {
    static const std::string text = "error";
    return text;
}

const std::string& NotConnectedYet() { return Get(kNotConnectedYet); }
const std::string& ChooseTableName() { return Get(kChooseTableName); }
const std::string& ConnectionPathFirst() { return Get(kConnectionPathFirst); }
const std::string& EmptySql() { return Get(kEmptySql); }
const std::string& SqlOfOpenQuery() { return Get(kSqlOfOpenQuery); }
const std::string& UnsupportedFormat() { return Get(kUnsupportedFormat); }

std::string FieldNotFound(const std::string& ownerName, const std::string& fieldName) {
    return ownerName + ": Field '" + fieldName + "' not found";
}

} // namespace hanu::database::texts
