// The texts a built program shows, exactly as the system spells them (UTF-8: the runtime
// shows them through Qt and never writes them to a file).
#pragma once

namespace hanu::runtime {

enum class RuntimeText {
    ErrorBoxCaption, // 오류발생
    NoSuchWindow,    // after the window name in double quotes
    DamagedProgram,  // 실행파일이 손상되었습니다
    LongRunning,     // the watchdog's question
    Count
};

const char* text(RuntimeText which);

} // namespace hanu::runtime
