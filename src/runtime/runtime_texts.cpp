/*
 * Maps each RuntimeText to its fixed UTF-8 text by enum value; kTexts is sized by Count, so its
 * entries follow the enum's order.
 */
#include "runtime/runtime_texts.h"

#include <array>
#include <cstddef>

namespace hanu::runtime {
namespace {

constexpr std::array<const char*, static_cast<std::size_t>(RuntimeText::Count)> kTexts = {
    "오류발생",
    "이름을 가진 창이 없습니다",
    "실행파일이 손상되었습니다",
    "명령이 오래 실행되고 있습니다. 계속할까요?",
};

} // namespace

const char* text(RuntimeText which) { return kTexts[static_cast<std::size_t>(which)]; }

} // namespace hanu::runtime
