/*
 * Holds the project model's texts as UTF-8 literals in Text order and hands out their CP949 bytes,
 * converting the whole table once.
 */
#include "project/project_texts.h"

#include "platform/codepage.h"

#include <array>
#include <string_view>

namespace hanu::project {
namespace {

// Indexed by Text.
constexpr std::array<std::string_view, static_cast<std::size_t>(Text::Count)> kTexts = {
    "로 작업하던 내용을 저장하시겠습니까?",
    "작업저장",
    "작업파일이 아니거나 손상되었습니다.",
    "하누의 'qvw'파일이 아니거나 손상되었습니다.",
    " 같은 이름이 이미 존재합니다.",
    "알림창",
    "창을 저장 하시겠습니까?",
    "닫기전에...",
    "사용자 함수를 읽는데 실패하였습니다",
    "작업 열기",
    "'작업을 저장",
    "'작업을 다른 이름으로 저장",
    "창 열기",
    "'을 저장",
    "'을 다른 이름으로 저장",
    "사용자 함수 파일|*.cuf|All|*.*",
    "_프로젝트명",
    "_창읽어",
    "창",
    "돋움",
    "\"이름을 가진 창이 없습니다",
    "같은 객체이름이 존재합니다",
    "파일을 만들 수 없습니다.",
    "파일을 열 수 없습니다.",
    "디버깅검사에 오류가 발생하였습니다.",
};

} // namespace

const std::string& text(Text which) {
    // The function-local static converts the table on the first call only, and C++ initialises it
    // once even with concurrent callers; later calls return references into it that stay valid.
    static const auto converted = platform::codepage::utf8ToCp949(kTexts);
    // at() throws std::out_of_range for Text::Count or any value past the table.
    return converted.at(static_cast<std::size_t>(which));
}

} // namespace hanu::project
