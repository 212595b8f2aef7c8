// Messages between the program's own windows (Postmessage, Sendmessage, FindWindow and the
// application's handle): a message fires the window's 메시지 받을때 (3) with _Msg, _WParam
// and _LParam; unless its text answered with a _Result other than 0, message 16 runs the
// window's close sequence and 18 ends the program. A posted message is delivered once the
// running text has returned; a sent one at once, nested.
#include "runtime/host/program_runner.h"

#include "components/qt_text.h"
#include "platform/codepage.h"
#include "platform/latin_case.h"
#include "runtime/core/vm/run_error.h"

#include <QTimer>

namespace hanu::runtime::host {

namespace {

constexpr int kEventMessage = 3;
constexpr double kMessageClose = 16; // the close request
constexpr double kMessageQuit = 18;  // the end of the program
constexpr std::size_t kResultParameter = 3; // _Msg, _WParam, _LParam, _Result
constexpr std::string_view kWindowClass = "TQVFORM";

} // namespace

ObjectHandle ProgramRunner::messageTarget(double handle) {
    if (handle == kApplicationHandle) {
        // The main window: the one marked so, else the first loaded.
        if (mainWindow_ != core::kNoObject)
            return mainWindow_;
        return windows_.empty() ? core::kNoObject : windows_.front()->handle;
    }
    if (!(handle >= 1) || handle != static_cast<double>(static_cast<ObjectHandle>(handle)))
        return core::kNoObject;
    const auto window = static_cast<ObjectHandle>(handle);
    return isLive(window) && typeOf(window) == script::kTypeWindow ? window : core::kNoObject;
}

std::optional<double> ProgramRunner::deliverMessage(ObjectHandle window, double message, double wParam, double lParam) {
    if (!isLive(window))
        return std::nullopt;
    const auto parameters = fire(window, kEventMessage,
                                 {{"_Msg", Value::number(message)},
                                  {"_WParam", Value::number(wParam)},
                                  {"_LParam", Value::number(lParam)},
                                  {"_Result", Value::number(0)}});
    const double result =
        parameters && parameters->size() > kResultParameter ? (*parameters)[kResultParameter].asNumber() : 0;
    if (result == 0 && message == kMessageClose)
        closeWindow(window);
    else if (result == 0 && message == kMessageQuit)
        endProgram(0);
    return result;
}

void ProgramRunner::addMessageBuiltins() {
    const auto add = [this](const char* name, core::HostBuiltin handler) {
        builtins_.emplace(platform::upperName(platform::codepage::utf8ToCp949(name)), std::move(handler));
    };
    add("_프로그램핸들", [](core::BuiltinCall& call) {
        if (call.assigned)
            throw core::RunError(core::rtReadOnly);
        return Value::number(kApplicationHandle);
    });
    add("Postmessage", [this](core::BuiltinCall& call) {
        const ObjectHandle window = messageTarget(core::NumberArgument(call, 0));
        if (window == core::kNoObject)
            return Value::truth(false);
        const double message = core::NumberArgument(call, 1);
        const double wParam = core::NumberArgument(call, 2);
        const double lParam = core::NumberArgument(call, 3);
        QTimer::singleShot(0, this, [this, window, message, wParam, lParam] {
            deliverMessage(window, message, wParam, lParam);
        });
        return Value::truth(true);
    });
    add("Sendmessage", [this](core::BuiltinCall& call) {
        const ObjectHandle window = messageTarget(core::NumberArgument(call, 0));
        if (window == core::kNoObject)
            return Value::truth(false);
        const std::optional<double> result = deliverMessage(window, core::NumberArgument(call, 1),
                                                            core::NumberArgument(call, 2), core::NumberArgument(call, 3));
        rethrowPending();
        return Value::truth(result && *result != 0);
    });
    add("FindWindow", [this](core::BuiltinCall& call) {
        const std::string cls = platform::upperName(core::TextArgument(call, 0));
        if (!cls.empty() && cls != kWindowClass)
            return Value::number(0);
        const QString title = components::FromCp949(core::TextArgument(call, 1));
        for (const auto& window : windows_) {
            if (window->view && isLive(window->handle) && window->view->windowTitle() == title)
                return Value::number(window->handle);
        }
        return Value::number(0);
    });
}

} // namespace hanu::runtime::host
