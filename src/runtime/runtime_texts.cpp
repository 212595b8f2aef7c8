#include "runtime/runtime_texts.h"

#include <array>
#include <cstddef>

namespace hanu::runtime {
namespace {

constexpr std::array<const char*, static_cast<std::size_t>(RuntimeText::Count)> kTexts = {
    "오류발생",
    "이름을 가진 창이 없습니다",
};

} // namespace

const char* text(RuntimeText which) { return kTexts[static_cast<std::size_t>(which)]; }

} // namespace hanu::runtime
