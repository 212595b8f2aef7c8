/*
 * Converts each UTF-8 message to CP949 once, in a function-local static, and returns a reference
 * to that lasting string.
 */
#include "objects/editing/editing_texts.h"

#include "platform/codepage.h"

namespace hanu::objects::editing {

const std::string& DockNotCopiedText() {
    static const std::string text = platform::codepage::utf8ToCp949("ㅎ합판은 복사될 수 없습니다");
    return text;
}

const std::string& NoticeCaption() {
    static const std::string text = platform::codepage::utf8ToCp949("알립니다");
    return text;
}

} // namespace hanu::objects::editing
