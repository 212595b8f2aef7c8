// The texts the executable builder shows, exactly as the environment spells them.
// Written here in UTF-8 and converted once to the CP949 bytes of the core.
#pragma once

#include <string>

namespace hanu::executable {

enum class BuildText {
    NoOpticalDrive,      // 시디롬에 실행파일을 만들 수는 없습니다.
    ProgramRunning,      // the question when the last built program still runs
    NoticeCaption,       // 알립니다
    TemplateMissing,     // after the template path
    CannotCreateTarget,  // after the target path: two lines, CR between them
    BuildFailed,         // 실행파일생성중 에러가 발생하였습니다.
    Count
};

// The CP949 bytes of a text.
const std::string& text(BuildText which);

} // namespace hanu::executable
