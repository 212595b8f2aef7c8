// Any byte sequence as an event text: the checker must finish without a crash, a hang or
// unbounded memory, and leave at least one line in the error list. The first byte picks
// the event (its parameters and its name), the rest is the text.
#include "library/catalogue_registration.h"
#include "platform/codepage.h"
#include "script/memory_project.h"
#include "script/script_system.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace hanu::script;

struct Checker {
    MemoryProject project;
    ScriptSystem system{project};
    ScriptObject* button = nullptr;
    CheckPlace place;
    Checker() {
        hanu::library::RegisterBuiltInCatalogue(system.methods, system.constants);
        const std::string window = hanu::platform::codepage::utf8ToCp949("창1");
        project.addWindow(window);
        button = &project.addObject(window, hanu::platform::codepage::utf8ToCp949("버튼1"), "TQVBitBtn");
        project.addObject(window, hanu::platform::codepage::utf8ToCp949("이름표1"), "TQVLabel");
        project.addObject(window, hanu::platform::codepage::utf8ToCp949("함수1"), "TQVFunction");
        project.addWindow(hanu::platform::codepage::utf8ToCp949("창2"));
        place = {window, hanu::platform::codepage::utf8ToCp949("버튼1")};
        system.errors.ClearErrors();
        system.Check(InitCommandsCheck(hanu::platform::codepage::utf8ToCp949("실수: 합계, 표[3][4];\r\n문자: 이름;"), place));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Checker checker;
    if (size == 0)
        return 0;
    const int eventId = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    checker.system.Check(EventCheck(checker.button, checker.place, eventId, text));
    if (checker.system.errors.empty())
        std::abort(); // a check always leaves a line
    return 0;
}
