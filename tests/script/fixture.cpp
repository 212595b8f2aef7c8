/*
 * Sets up the checker fixture: the built-in catalogue goes into the system's method and constant
 * tables, an in-memory project gets two windows with their objects, and the function object 함수1
 * gets two user functions. check first checks the initialisation commands and then the event text
 * against that project, converting UTF-8 test text to CP949 with CR LF breaks and the error lines
 * back to UTF-8. The error list is cleared once per check call, so it holds the lines of both
 * steps.
 */
#include "fixture.h"

#include "library/catalogue_registration.h"
#include "support/cp949.h"

namespace hanu::script::test {

using hanu::test::cp949;
using hanu::test::utf8;

CheckerFixture::CheckerFixture() {
    library::RegisterBuiltInCatalogue(system.methods, system.constants);
    project.addWindow(cp949("창1"));
    project.addObject(cp949("창1"), cp949("버튼1"), "TQVBitBtn");
    project.addObject(cp949("창1"), cp949("버튼2"), "TQVBitBtn");
    project.addObject(cp949("창1"), cp949("버튼3"), "TQVBitBtn");
    project.addObject(cp949("창1"), cp949("이름표1"), "TQVLabel");
    project.addObject(cp949("창1"), cp949("열기1"), "TQVOSDialog");
    project.addObject(cp949("창1"), cp949("표1"), "TQVStringGrid");
    project.addObject(cp949("창1"), cp949("그림판1"), "TQVMulImage");
    project.addObject(cp949("창1"), cp949("함수1"), "TQVFunction");
    project.addWindow(cp949("창2"));
    project.addObject(cp949("창2"), cp949("확인"), "TQVBitBtn");
    project.addObject(cp949("창2"), cp949("에디트1"), "TQVEdit");

    // 함수1 holds 실수함수: 합(실수: a, b) and 함수: 보기(문자: s).
    script::TMethodItem sum;
    sum.kind = script::tkFunction;
    sum.argCount = 2;
    sum.argTypes[0] = kTypeNumber;
    sum.argTypes[1] = kTypeNumber;
    // The callback reports a number result of 1.0, so a test can tell which entry was called by
    // the kind of its result.
    sum.callback = script::ReportResult(kTypeNumber, Value(1.0));
    project.editMemberIndex(cp949("창1"))->addFunction(cp949("함수1"), cp949("합"), sum);
    script::TMethodItem show;
    show.kind = script::tkProcedure;
    show.argCount = 1;
    show.argTypes[0] = kTypeText;
    project.editMemberIndex(cp949("창1"))->addFunction(cp949("함수1"), cp949("보기"), show);
}

ScriptObject* CheckerFixture::object(const std::string& windowName, const std::string& objectName) {
    // Giving the window's own name as the object selects the window, so the window's own events
    // are checked.
    if (windowName == objectName)
        return project.findWindow(cp949(windowName));
    return project.findObject(cp949(windowName), cp949(objectName));
}

std::vector<std::string> CheckerFixture::check(const std::string& textUtf8, int eventId, const std::string& windowName,
                                               const std::string& objectName, const std::string& initUtf8) {
    const CheckPlace place{cp949(windowName), cp949(objectName)};
    system.errors.ClearErrors();
    // When the initialisation check fails, the event text is not checked and the list keeps only
    // the initialisation lines.
    if (system.Check(InitCommandsCheck(cp949(withCrLf(initUtf8)), place)))
        system.Check(EventCheck(object(windowName, objectName), place, eventId, cp949(withCrLf(textUtf8))));
    std::vector<std::string> lines;
    for (const std::string& line : system.errors.lines())
        lines.push_back(utf8(line));
    return lines;
}

std::string withCrLf(const std::string& text) {
    std::string out;
    // Reserves room for about one CR per 16 bytes; more line breaks only make the string grow.
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        // Every '\n' gets a '\r' before it, with no look at what came before, so "a\r\nb" becomes
        // "a\r\r\nb".
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

} // namespace hanu::script::test
