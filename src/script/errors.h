// The checker's error catalogue and the error list. Every problem is reported by a code
// 1–46 that selects a fixed message; the report line adds window, object, event (or
// function, or action) and line. The list keeps what checks found as diagnostics and
// renders the lines the error window shows when asked.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace hanu::script {

constexpr int kFirstErrorCode = 1;
constexpr int kLastErrorCode = 46;

// Named codes used by the checker.
enum ErrorCode : int {
    errNoObjectName = 1,        // a cast whose bracket does not start with an object
    errBadName = 2,             // a bad byte inside a name; a declaration name that is not a name
    errBadDeclaration = 3,      // a declaration name not followed by ',' or ';'
    errUnknownName = 4,         // an undeclared name as a statement or operand; a bad first operand
    errRedefined = 5,           // redeclaring a variable or constant; redefining a known name as a label
    errBadArray = 6,            // an array size or index that is not a number; unbalanced [ ]
    errArrayRange = 7,          // not raised (index values are not tracked)
    errSemicolonExpected = 8,
    errGotoExpected = 9,
    errColonExpected = 10,
    errAssignExpected = 11,
    errSyntax = 12,
    errOpenBracketExpected = 13,
    errTypeMismatch = 14,
    errQuoteExpected = 15,
    errTextOperation = 16,
    errOperation = 17,
    errBadPoint = 18,
    errBadArgument = 19,
    errProjectName = 20,
    errUnassignedObject = 21,   // not raised
    errNoResult = 22,
    errBraceExpected = 23,      // not raised
    errOpenIndexExpected = 24,
    errCloseIndexExpected = 25,
    errComparisonExpected = 26,
    errMisplacedBracket = 27,
    errBadComparison = 28,
    errTruthExpected = 29,
    errMisplacedNot = 30,
    errUnbalancedBraces = 31,
    errUntilMissing = 32,
    errObjectArithmetic = 33,
    errBadCast = 34,            // not raised
    errMediaNotOpen = 35,       // not raised
    errNameIsCommand = 36,
    errArraySize = 37,
    errUnknownMember = 38,
    errCloseBracketExpected = 39,
    errAssignmentType = 40,
    errConstantAsVariable = 41,
    errCommaExpected = 42,
    errBadFunctionHead = 43,
    errNameStart = 44,
    errAssignToLiteral = 45,
    errSurplusBracket = 46,
};

// The message of a code (CP949); empty for a code outside 1–46.
const std::string& ErrorMessage(int code);

// message + "<<" + [window "."] object + "(" + context + ")의 " + line + "번째줄명령>>";
// the window part is left out when the window name is empty or equals the object name.
std::string ReportLine(int code, std::string_view windowName, std::string_view objectName,
                       std::string_view context, int line);

// The success line and the lines of the user-function check (CP949).
const std::string& SuccessLine();         // <<문법검사 합격>>
const std::string& NoFunctionHeadLine();  // <<함수의 선언부가 없습니다>>
const std::string& DllNotFoundLine();     // <<DLL파일을 찾을 수 없습니다>>
const std::string& DllFunctionMissingLine(); // <<DLL파일에 함수가 존재하지 않습니다>>

// The window and the object whose text a check reads, as report lines name them (CP949).
struct CheckPlace {
    std::string window;
    std::string object;
};

// One entry of the error list, kept as data; render() gives the line the error window
// shows. A fault carries its code and where it was found; the other kinds are the lines a
// check adds besides its faults.
struct Diagnostic {
    enum class Kind : std::uint8_t {
        Fault,                  // code 1–46 at window, object, context and line
        Passed,                 // the check found nothing
        NoFunctionHead,         // a function slot whose head declares nothing
        LibraryNotFound,        // `library` cannot be found
        LibraryFunctionMissing, // `library` exports no `function`
    };

    Kind kind = Kind::Fault;
    int code = 0;
    std::string window;
    std::string object;
    std::string context;
    int line = 0;
    std::string library;  // the library notes' details (CP949)
    std::string function;

    static Diagnostic Fault(int code, const CheckPlace& place, std::string_view context, int line);
    static Diagnostic Passed();
    static Diagnostic NoFunctionHead();
    static Diagnostic LibraryNotFound(std::string library);
    static Diagnostic LibraryFunctionMissing(std::string library, std::string function);

    bool isFault() const { return kind == Kind::Fault; }
    std::string render() const;
};

// Whatever takes the diagnostics of a check: the error list, or a collector of a part
// that is read on its own (a function head).
class DiagnosticSink {
public:
    virtual void Report(const Diagnostic& diagnostic) = 0;

protected:
    ~DiagnosticSink() = default;
};

// The model of the error window. Starts inactive: reports made before the first
// ClearErrors of the run (while the first project is opened, for instance) are not kept.
class TErrorList final : public DiagnosticSink {
public:
    // Empties the list and sets the active flag.
    void ClearErrors();
    // Only while active and no window is being loaded: keeps the diagnostic unless it
    // would repeat a line already there, and asks for the window to be shown. A fault
    // with a code outside 1–46 is not kept.
    void Report(const Diagnostic& diagnostic) override;
    // Report of a fault by its parts.
    void AddError(std::string_view windowName, std::string_view objectName, int line, int code,
                  std::string_view context);
    // Ends a check that stands on its own in the list: the success entry when the list is
    // still empty.
    void ConcludeCheck();

    const std::vector<Diagnostic>& diagnostics() const { return entries_; }
    // The lines the error window shows, one per entry.
    std::vector<std::string> lines() const;
    bool empty() const { return entries_.empty(); }
    // No fault is listed (notes and the success entry are not faults).
    bool passed() const;
    // The list holds the success entry and nothing else.
    bool showsOnlySuccess() const;

    bool active() const { return active_; }
    void setLoading(bool loading) { loading_ = loading; }
    // Called whenever the list wants the error window shown (the environment's window).
    void setShowHandler(std::function<void()> handler) { show_ = std::move(handler); }
    // Called whenever the list has been emptied (the window shows the empty list).
    void setClearedHandler(std::function<void()> handler) { cleared_ = std::move(handler); }

private:
    void requestShow() const;

    std::vector<Diagnostic> entries_;
    std::unordered_set<std::string> faultKeys_; // the faults' identities, for repeats
    bool active_ = false;
    bool loading_ = false;
    std::function<void()> show_;
    std::function<void()> cleared_;
};

} // namespace hanu::script
