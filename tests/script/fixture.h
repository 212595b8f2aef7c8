// A checker set up as at start-up: the language's catalogue registered, and a small
// project in memory (창1 with buttons, a label, an open dialog and a function object
// holding 합; 창2 with its own button and edit box).
#pragma once

#include "script/memory_project.h"
#include "script/script_system.h"

#include <memory>
#include <string>
#include <vector>

namespace hanu::script::test {

class CheckerFixture {
public:
    CheckerFixture();

    MemoryProject project;
    ScriptSystem system{project};

    // The object of the project under check (window and object names, UTF-8).
    ScriptObject* object(const std::string& windowName, const std::string& objectName);

    // Checks the initialisation commands (when given) and then the text as the event of
    // the object, as the command editor does. Returns the error list's lines in UTF-8.
    std::vector<std::string> check(const std::string& textUtf8, int eventId = 6, const std::string& windowName = "창1",
                                   const std::string& objectName = "버튼1", const std::string& initUtf8 = "");
};

// "a\nb" → "a\r\nb": command texts break lines with CR LF.
std::string withCrLf(const std::string& text);

} // namespace hanu::script::test
