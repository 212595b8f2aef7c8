/*
 * Fills each TReservList from a fixed UTF-8 word list, converting every word with
 * codepage::utf8ToCp949 and storing it upper-cased with its token kind. Lookups upper-case the
 * word the same way; 0 means the word is not reserved.
 */
#include "script/reserved_words.h"

#include "platform/codepage.h"
#include "script/names.h"

#include <stdexcept>

namespace hanu::script {
namespace {

struct WordRow {
    std::string_view word; // UTF-8
    TTokenKind id;
};

constexpr WordRow kWords[] = {
    {"가라", kwGoto},           {"그리고", kwAnd},         {"또는", kwOr},
    {"참", kwTrue},             {"거짓", kwFalse},         {"만일", kwIf},
    {"아니면", kwElse},         {"되풀이", kwWhile},       {"반복", kwRepeat},
    {"까지", kwUntil},          {"문자", kwText},          {"실수", kwNumber},
    {"다형", kwAny},            {"진리", kwTruth},         {"_프로젝트명", kwProjectName},
    {"부정", kwNot},            {"함수", kwFunctionHead},  {"문자함수", kwTextFunction},
    {"실수함수", kwNumberFunction}, {"진리함수", kwTruthFunction}, {"나가", kwLeave},
    {"그쳐", kwStop},           {"다시", kwAgain},
};

} // namespace

TReservList::TReservList() {
    for (const WordRow& row : kWords)
        add(platform::codepage::utf8ToCp949(row.word), row.id);
}

// Duplicate words throw here, during construction, so an inconsistent table is never built.
void TReservList::add(std::string_view word, TTokenKind id) {
    if (!items_.emplace(upperName(word), id).second)
        throw std::logic_error("a reserved word is registered twice");
}

TTokenKind TReservList::find(std::string_view word) const {
    // Shares the key_ buffer, so calls must not overlap.
    upperNameInto(word, key_);
    return findUpper(key_);
}

TTokenKind TReservList::findUpper(const std::string& key) const {
    const auto found = items_.find(key);
    // Callers tell a reserved word from a name by a nonzero result.
    return found == items_.end() ? 0 : found->second;
}

} // namespace hanu::script
