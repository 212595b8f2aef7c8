/*
 * Builds the CP949 texts of the error catalogue once, on first use, and keeps the error list. A
 * report line is composed from a code's message plus the window, object, context and line where
 * the fault was found. Diagnostics are stored as data and turned into text only when lines()
 * renders them. TErrorList ignores reports until ClearErrors activates it or while a window is
 * loading, drops faults that would repeat a listed line by their keys, and calls the show and
 * cleared handlers.
 */
#include "script/errors.h"

#include "platform/codepage.h"

#include <algorithm>
#include <array>

namespace hanu::script {
namespace {

// The messages, UTF-8 here; converted to CP949 once.
constexpr std::array<std::string_view, kLastErrorCode + 1> kMessages = {
    "",
    "객체 이름이 없습니다",
    "변수 이름을 잘못사용하셨습니다",
    "변수선언이 잘못되었습니다",
    "알려지지않은 명령어(변수)입니다",
    "이미 정의된 변수등을 재정의하셨습니다",
    "배열표기를 잘못하셨습니다",
    "배열범위를 벗어났습니다",
    "';'이 요구됩니다",
    "'가라'가 요구됩니다",
    "':'가 요구됩니다",
    "':='가 요구됩니다",
    "문법에러가 발생하였습니다",
    "'('가 요구됩니다",
    "자료형이 서로 다릅니다",
    "문자열구분표시 '\"'가 요구됩니다",
    "문자열 연산에러가 발생하였습니다",
    "연산에러가 발생하였습니다",
    "'.'을 잘못사용하셨습니다",
    "인자를 잘못사용하셨습니다",
    "프로젝트이름 예약어정의 오류입니다",
    "할당되지않은 오브젝트를 사용하셨습니다",
    "반환값이 없는 것을 우변에 사용하셨습니다",
    "'{'이 요구됩니다",
    "'['이 요구됩니다",
    "']'이 요구됩니다",
    "비교연산자가 기대됩니다(<,>,=...)",
    "괄호를 잘못된 위치에 사용하셨습니다",
    "정확한 비교문이 필요합니다",
    "참이나 거짓값이 필요합니다",
    "'부정'명령을 잘못된 위치에 사용하셨습니다",
    "블럭구분 괄호'{', '}'가 짝이 맞지않습니다",
    "'까지'접미 명령어가 없습니다",
    "오브젝트를 사칙연산할 수 없습니다",
    "잘못된 형(변환)을 사용하셨습니다",
    "매체재생기가 열리지않았는데 사용하셨습니다",
    "이미 정의된 명령어(함수)를 변수등으로 사용할 수 없습니다",
    "배열크기가 0이하일수 없습니다",
    "존재하지않는 함수명이나 속성명을 사용하셨습니다",
    "')'가 필요합니다",
    "좌변과 우변의 자료형이 틀립니다",
    "상수를 변수로 사용할 수 없습니다",
    "','를 필요로 합니다",
    "함수선언을 잘못하셨습니다",
    "이름의 첫번째 문자는 '_'와 영문,한글만 사용할 수 있습니다",
    "수, 문자에 직접 값을 저장할 수 없습니다",
    "')'가 필요없습니다",
};

// All texts are converted together, so every accessor returns a reference into the same static
// object.
struct Texts {
    std::array<std::string, kLastErrorCode + 1> messages = platform::codepage::utf8ToCp949(kMessages);
    std::string success = platform::codepage::utf8ToCp949("<<문법검사 합격>>");
    std::string noHead = platform::codepage::utf8ToCp949("<<함수의 선언부가 없습니다>>");
    std::string dllNotFound = platform::codepage::utf8ToCp949("<<DLL파일을 찾을 수 없습니다>>");
    std::string dllFunctionMissing = platform::codepage::utf8ToCp949("<<DLL파일에 함수가 존재하지 않습니다>>");
    std::string lineOf = platform::codepage::utf8ToCp949(")의 ");
    std::string lineCommand = platform::codepage::utf8ToCp949("번째줄명령>>");
};

// A function-local static is built on the first call; C++11 and later make that initialisation
// thread-safe.
const Texts& texts() {
    static const Texts built;
    return built;
}

} // namespace

const std::string& ErrorMessage(int code) {
    const Texts& t = texts();
    // Codes outside 1–46 map to entry 0, the empty message, so the caller always receives a valid
    // reference.
    if (code < kFirstErrorCode || code > kLastErrorCode)
        return t.messages[0];
    return t.messages[static_cast<std::size_t>(code)];
}

std::string ReportLine(int code, std::string_view windowName, std::string_view objectName,
                       std::string_view context, int line) {
    const Texts& t = texts();
    std::string out = ErrorMessage(code);
    out += "<<";
    // For example, window A with object B gives "A.B(". When both are A, or the window is empty,
    // only the object is written.
    if (!windowName.empty() && windowName != objectName) {
        out += windowName;
        out += '.';
    }
    out += objectName;
    // The context is closed by lineOf, which begins with ')'.
    out += '(';
    out += context;
    out += t.lineOf;
    out += std::to_string(line);
    out += t.lineCommand;
    return out;
}

const std::string& SuccessLine() { return texts().success; }
const std::string& NoFunctionHeadLine() { return texts().noHead; }
const std::string& DllNotFoundLine() { return texts().dllNotFound; }
const std::string& DllFunctionMissingLine() { return texts().dllFunctionMissing; }

namespace {

// The window part of a report line: left out when empty or the object's own name.
std::string_view shownWindow(std::string_view window, std::string_view object) {
    // This matches ReportLine's rule: a window equal to the object counts as empty, so such faults
    // share a key with those that have no window.
    return window == object ? std::string_view() : window;
}

// What makes two faults the same line.
std::string faultKey(const Diagnostic& fault) {
    // Parts are joined by '\0', so object "ab" with context "c" cannot collide with object "a" and
    // context "bc".
    std::string key = std::to_string(fault.code);
    for (std::string_view part : {shownWindow(fault.window, fault.object), std::string_view(fault.object),
                                  std::string_view(fault.context)}) {
        key += '\0';
        key += part;
    }
    key += '\0';
    key += std::to_string(fault.line);
    return key;
}

} // namespace

// kind keeps its default, Fault, so only the fault's fields need filling.
Diagnostic Diagnostic::Fault(int code, const CheckPlace& place, std::string_view context, int line) {
    Diagnostic fault;
    fault.code = code;
    fault.window = place.window;
    fault.object = place.object;
    fault.context.assign(context);
    fault.line = line;
    return fault;
}

Diagnostic Diagnostic::Passed() {
    Diagnostic entry;
    entry.kind = Kind::Passed;
    return entry;
}

Diagnostic Diagnostic::NoFunctionHead() {
    Diagnostic note;
    note.kind = Kind::NoFunctionHead;
    return note;
}

Diagnostic Diagnostic::LibraryNotFound(std::string library) {
    Diagnostic note;
    note.kind = Kind::LibraryNotFound;
    note.library = std::move(library);
    return note;
}

Diagnostic Diagnostic::LibraryFunctionMissing(std::string library, std::string function) {
    Diagnostic note;
    note.kind = Kind::LibraryFunctionMissing;
    note.library = std::move(library);
    note.function = std::move(function);
    return note;
}

// The library notes append their details in brackets after the fixed line. The final return covers
// a kind value outside the enumeration.
std::string Diagnostic::render() const {
    switch (kind) {
    case Kind::Fault: return ReportLine(code, window, object, context, line);
    case Kind::Passed: return SuccessLine();
    case Kind::NoFunctionHead: return NoFunctionHeadLine();
    case Kind::LibraryNotFound: return DllNotFoundLine() + "(" + library + ")";
    case Kind::LibraryFunctionMissing: return DllFunctionMissingLine() + "(" + library + ", " + function + ")";
    }
    return {};
}

void TErrorList::ClearErrors() {
    entries_.clear();
    faultKeys_.clear();
    // Until the first call every report is dropped. From here on the list keeps what Report
    // accepts.
    active_ = true;
    if (cleared_)
        cleared_();
}

// Notes are never de-duplicated. An out-of-range fault returns without asking for the window,
// while a repeated fault is not added but still triggers requestShow.
void TErrorList::Report(const Diagnostic& diagnostic) {
    if (!active_ || loading_)
        return;
    if (diagnostic.isFault()) {
        if (diagnostic.code < kFirstErrorCode || diagnostic.code > kLastErrorCode)
            return;
        // insert's second is false when an identical fault key is already present.
        if (faultKeys_.insert(faultKey(diagnostic)).second)
            entries_.push_back(diagnostic);
    } else {
        entries_.push_back(diagnostic);
    }
    requestShow();
}

void TErrorList::AddError(std::string_view windowName, std::string_view objectName, int line, int code,
                          std::string_view context) {
    Report(Diagnostic::Fault(code, CheckPlace{std::string(windowName), std::string(objectName)}, context, line));
}

// Notes without faults make the list non-empty, so they get no success line. Report still drops
// the entry while the list is inactive.
void TErrorList::ConcludeCheck() {
    if (entries_.empty())
        Report(Diagnostic::Passed());
}

std::vector<std::string> TErrorList::lines() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const Diagnostic& entry : entries_)
        out.push_back(entry.render());
    return out;
}

// An empty list also counts as passed.
bool TErrorList::passed() const {
    return std::none_of(entries_.begin(), entries_.end(), [](const Diagnostic& entry) { return entry.isFault(); });
}

bool TErrorList::showsOnlySuccess() const {
    return entries_.size() == 1 && entries_.front().kind == Diagnostic::Kind::Passed;
}

void TErrorList::requestShow() const {
    if (show_)
        show_();
}

} // namespace hanu::script
