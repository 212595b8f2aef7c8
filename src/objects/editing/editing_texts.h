// The texts the editing operations show (CP949).
#pragma once

#include <string>

namespace hanu::objects::editing {

// "ㅎ합판은 복사될 수 없습니다": a selection with a dock is not copied.
const std::string& DockNotCopiedText();
// "알립니다": the caption of that message box.
const std::string& NoticeCaption();

} // namespace hanu::objects::editing
