// Run-time errors. Codes 1-46 are the checker's with its texts; the runtime's own codes
// start at 101. A RunError abandons the invocation it is raised in (with every user
// function it called); the machine turns it into a report.
#pragma once

#include <stdexcept>
#include <string>

namespace hanu::runtime::core {

enum RunErrorCode : int {
    rtArrayRange = 7,
    rtTypeMismatch = 14,
    rtOperation = 17,
    rtBadArgument = 19,
    rtNoObject = 21,
    rtBadComparison = 28,
    rtTruthExpected = 29,
    rtBadCast = 34,
    rtMediaNotOpen = 35,
    rtArraySize = 37,
    rtUnknownMember = 38,
    rtDivisionByZero = 101,
    rtNotANumber = 102,
    rtUnsupported = 103,
    rtTooDeep = 104,
    rtFileAccess = 105,
    rtDuplicateName = 106,
    rtLibrary = 110,
    rtNoPrintJob = 111,
    rtReadOnly = 112,
    rtDialogInPaint = 113,
};

// The message of a run-time error code (CP949): the checker's text for 1-46, the runtime's
// own for 101-113; `detail` completes the texts that name something (106, 110) and says what
// the system lacks for 103.
std::string RunErrorMessage(int code, const std::string& detail = {});

class RunError : public std::runtime_error {
public:
    explicit RunError(int code, std::string detail = {})
        : std::runtime_error("run-time error " + std::to_string(code)), code_(code), detail_(std::move(detail)) {}
    int code() const { return code_; }
    const std::string& detail() const { return detail_; }
    std::string message() const { return RunErrorMessage(code_, detail_); }

private:
    int code_;
    std::string detail_;
};

// Thrown by 끝내 and whatever else ends the program: every invocation unwinds silently.
struct QuitRequest {};

} // namespace hanu::runtime::core
