/*
 * Turns a run-time error code into its report text in CP949. Codes in the checker's range take the
 * checker's message. The runtime's own codes look up a UTF-8 text in a local table, convert it,
 * and join it with the detail where the code names something.
 */
#include "runtime/core/vm/run_error.h"

#include "platform/codepage.h"
#include "script/errors.h"

#include <string_view>
#include <utility>

namespace hanu::runtime::core {

namespace {

constexpr std::pair<int, std::string_view> kOwnMessages[] = {
    {rtDivisionByZero, "0으로 나눌 수 없습니다"},
    {rtNotANumber, "숫자로 바꿀 수 없는 문자입니다"},
    {rtUnsupported, "이 운영체제에서는 지원하지 않는 명령입니다"},
    {rtTooDeep, "명령 실행이 너무 깊게 중첩되었습니다"},
    {rtFileAccess, "파일을 읽거나 쓸 수 없습니다"},
    {rtDuplicateName, "같은 객체이름이 존재합니다"},
    {rtLibrary, ""},
    {rtNoPrintJob, "인쇄를 준비하지 않았습니다"},
    {rtReadOnly, "값을 바꿀 수 없는 속성입니다"},
    {rtDialogInPaint, "그리기 사건에서는 대화창을 열 수 없습니다"},
};

} // namespace

// A code outside both ranges, or an own code missing from the table, gives an empty text; for 110
// the whole message is the detail, so an empty detail gives an empty message.
std::string RunErrorMessage(int code, const std::string& detail) {
    if (code >= script::kFirstErrorCode && code <= script::kLastErrorCode)
        return script::ErrorMessage(code);
    for (const auto& [own, text] : kOwnMessages) {
        if (own != code)
            continue;
        if (code == rtDuplicateName)
            return "\"" + detail + "\" " + platform::codepage::utf8ToCp949(text);
        if (code == rtLibrary)
            return detail;
        // What the system lacks, when the command could work elsewhere.
        if (code == rtUnsupported && !detail.empty())
            return platform::codepage::utf8ToCp949(text) + "(" + detail + ")";
        return platform::codepage::utf8ToCp949(text);
    }
    return {};
}

} // namespace hanu::runtime::core
