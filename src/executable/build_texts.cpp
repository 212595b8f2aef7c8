/*
 * Holds the builder's messages as UTF-8 literals in BuildText order and hands out their CP949
 * bytes, converting all of them together on the first call to text.
 */
#include "executable/build_texts.h"

#include "platform/codepage.h"

#include <array>
#include <string_view>

namespace hanu::executable {
namespace {

// Indexed by BuildText.
constexpr std::array<std::string_view, static_cast<std::size_t>(BuildText::Count)> kUtf8Texts = {
    "시디롬에 실행파일을 만들 수는 없습니다.",
    "지금 작업이 실행되고 있습니다.\n\r실행을 중단하고 파일을 만드시겠습니까?",
    "알립니다",
    "파일이 존재하지않습니다.",
    "파일 생성이 불가능합니다.\r하누에서 직접 실행시키지 않은 동일파일이 실행 중인지 확인바랍니다.",
    "실행파일생성중 에러가 발생하였습니다.",
};

} // namespace

const std::string& text(BuildText which) {
    static const auto converted = platform::codepage::utf8ToCp949(kUtf8Texts);
    // at() throws std::out_of_range for BuildText::Count.
    return converted.at(static_cast<std::size_t>(which));
}

} // namespace hanu::executable
