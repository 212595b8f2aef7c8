// What the desktop opens for a program (entries 189, 190, 193, 222-224): web and mail
// addresses, telephone numbers and the program's help, each handed to the desktop's handler
// through the system layer. The count of function keys (173) is the keyboard's.
#include "runtime/core/lib/builtin.h"
#include "runtime/core/lib/library_state.h"
#include "platform/codepage.h"
#include "platform/latin_case.h"
#include "runtime/core/system/system_layer.h"
#include "runtime/core/value/number_text.h"

#include <filesystem>

namespace hanu::runtime::core {

namespace {

constexpr double kFunctionKeys = 12;
constexpr std::string_view kWebScheme = "http://";
constexpr std::string_view kMailScheme = "mailto:";
constexpr std::string_view kPhoneScheme = "tel:";
constexpr std::string_view kFileScheme = "file://";
// Help files of the old help system cannot be shown here.
constexpr std::string_view kOldHelpExtension = ".HLP";
constexpr std::string_view kPageExtensions[] = {".HTM", ".HTML"};

bool openAddress(BuiltinCall& c, std::string_view scheme, const std::string& rest) {
    return c.services.system().openWithDesktop(std::string(scheme) + platform::codepage::cp949ToUtf8Lossy(rest));
}

Value openWeb(BuiltinCall& c) {
    const std::string& address = TextArgument(c, 0);
    if (address.empty())
        return Value::truth(false);
    if (IsAddress(address))
        return Value::truth(c.services.system().openWithDesktop(platform::codepage::cp949ToUtf8Lossy(address)));
    return Value::truth(openAddress(c, kWebScheme, address));
}

Value openMail(BuiltinCall& c) { return Value::truth(openAddress(c, kMailScheme, TextArgument(c, 0))); }

// The device argument names a modem line, which the desktop's handler chooses itself.
Value dial(BuiltinCall& c) { return Value::truth(openAddress(c, kPhoneScheme, TextArgument(c, 1))); }

Value keyCount(BuiltinCall&) { return Value::number(kFunctionKeys); }

Value helpFile(BuiltinCall& c) {
    std::string& file = c.services.state().helpFile;
    if (c.assigned) {
        file = c.assigned->asText();
        return {};
    }
    return Value::text(file);
}

bool endsWith(const std::string& upper, std::string_view ending) { return upper.ends_with(ending); }

// Opens the help file, at a topic for a page of HTML help; false when there is none to show.
bool openHelp(BuiltinCall& c, const std::string& topic) {
    const std::string& file = c.services.state().helpFile;
    const std::string upper = platform::upperName(file);
    if (file.empty() || endsWith(upper, kOldHelpExtension))
        return false;
    bool page = false;
    for (std::string_view extension : kPageExtensions)
        page = page || endsWith(upper, extension);
    const std::string suffix = page && !topic.empty() ? "#" + topic : std::string();
    SystemLayer& system = c.services.system();
    if (IsAddress(file))
        return system.openWithDesktop(platform::codepage::cp949ToUtf8Lossy(file) + suffix);
    const std::filesystem::path path = system.hostPath(file);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    return system.openWithDesktop(suffix.empty() ? path.string() : std::string(kFileScheme) + path.string() + suffix);
}

Value showHelp(BuiltinCall& c) { return Value::truth(openHelp(c, {})); }

Value showHelpTopic(BuiltinCall& c) { return Value::truth(openHelp(c, FormatNumber(NumberArgument(c, 0)))); }

constexpr BuiltinRow kDesktop[] = {
    {"인터넷주소", openWeb},    {"인터넷편지", openMail},  {"전화해", dial},
    {"KeyFuncNum", keyCount},   {"도움말파일", helpFile},  {"윈도우도움말", showHelp},
    {"도움말내용보여", showHelpTopic},
};

} // namespace

std::span<const BuiltinRow> DesktopBuiltins() { return kDesktop; }

} // namespace hanu::runtime::core
