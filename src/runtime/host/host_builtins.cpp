// The global built-ins that need the windows: message, question and input boxes, loading,
// making and freeing windows, the program's title, the screen's size, letting pending events
// run (a yield point), and the windows' show, hide and modal show.
#include "runtime/host/program_runner.h"

#include "components/qt_text.h"
#include "platform/codepage.h"
#include "platform/latin_case.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/runtime_texts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFileInfo>
#include <QScreen>
#include <array>
#include <iostream>

namespace hanu::runtime::host {
namespace {

using components::FromCp949;
using components::ToCp949;
using core::RunError;

// The icons of the question box (ㄷㅇ…).
constexpr int kIconError = 16;
constexpr int kIconQuestion = 32;
constexpr int kIconWarning = 48;
constexpr int kIconInformation = 64;
// Passed as the buttons code, this shows the single 확인 button and skips decoding the code.
constexpr int kOkOnly = -1;
// Splits a buttons code into its tens (the default button) and its units (the button set).
constexpr int kDecimal = 10;

// A set of buttons of the question box: captions with their results (ㄷㅊ…), and the
// result of Esc or closing the box.
struct ButtonSet {
    // Buttons in the order shown, each with the number returned to the program.
    std::vector<std::pair<const char*, int>> buttons;
    // This is a result number, not a position; showDialog looks up its position.
    int escape;
};

const std::array<ButtonSet, 5>& ButtonSets() {
    static const std::array<ButtonSet, 5> sets = {{
        {{{"실패", 3}, {"재시도", 4}, {"무시", 5}}, 3},
        {{{"확인", 1}, {"취소", 2}}, 2},
        {{{"재시도", 4}, {"취소", 2}}, 2},
        {{{"예", 6}, {"아니오", 7}}, 7},
        {{{"예", 6}, {"아니오", 7}, {"취소", 2}}, 2},
    }};
    return sets;
}

QMessageBox::Icon IconOf(int icon) {
    switch (icon) {
    case kIconError: return QMessageBox::Critical;
    case kIconQuestion: return QMessageBox::Question;
    case kIconWarning: return QMessageBox::Warning;
    case kIconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// A missing argument throws rtBadArgument instead of reading past the end.
const core::Value& Arg(core::BuiltinCall& call, std::size_t i) {
    if (i >= call.args.size())
        throw RunError(core::rtBadArgument);
    return call.args[i];
}

} // namespace

// Precedence: a title set by the program, then the compiled program's title, then the executable's
// name without its last suffix, so "app.exe" gives "app".
QString ProgramRunner::programTitle() const {
    if (!title_.isEmpty())
        return title_;
    if (!machine_.programTitle().empty())
        return FromCp949(machine_.programTitle());
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void ProgramRunner::showRuntimeMessage(const QString& text) {
    // With errorsToStderr set, the message goes to stderr and no box is shown.
    if (settings_.errorsToStderr) {
        std::cerr << text.toStdString() << "\n" << std::flush;
        return;
    }
    prompter_.ask(QMessageBox::Critical, QString::fromUtf8(runtime::text(RuntimeText::ErrorBoxCaption)), text, {QStringLiteral("확인")}, 0, 0);
}

// painting_ is raised by the grid's drawCell hook while the draw-cell handler runs.
void ProgramRunner::refuseDialogWhilePainting() const {
    if (painting_ > 0)
        throw RunError(core::rtDialogInPaint);
}

Value ProgramRunner::showMessage(const std::string& text) {
    refuseDialogWhilePainting();
    prompter_.ask(QMessageBox::NoIcon, programTitle(), FromCp949(text), {QStringLiteral("확인")}, 0, 0);
    return {};
}

// Decoding the buttons code: 24 gives default button 2 and set index 4-1=3 (예/아니오). Codes below 10
// use the units digit as is, so 4 gives index 4 (예/아니오/취소) with default 0. Code 10 gives index -1,
// and code 5 gives index 5; both throw rtBadArgument, as does any negative code other than -1.
Value ProgramRunner::showDialog(const std::string& text, const std::string& caption, double icon, double buttons) {
    refuseDialogWhilePainting();
    const int code = static_cast<int>(buttons);
    ButtonSet okOnly{{{"확인", 1}}, 1};
    const ButtonSet* set = &okOnly;
    int defaultButton = 0;
    if (code != kOkOnly) {
        defaultButton = code / kDecimal;
        const int index = code % kDecimal - (code >= kDecimal ? 1 : 0);
        if (code < 0 || index < 0 || index >= static_cast<int>(ButtonSets().size()))
            throw RunError(core::rtBadArgument);
        set = &ButtonSets()[static_cast<std::size_t>(index)];
    }
    QStringList captions;
    int escape = 0;
    // Finds the position that Esc or closing stands for. In 예/아니오/취소, escape result 2 matches 취소
    // at position 2.
    for (std::size_t i = 0; i < set->buttons.size(); ++i) {
        captions << QString::fromUtf8(set->buttons[i].first);
        if (set->buttons[i].second == set->escape)
            escape = static_cast<int>(i);
    }
    const int pressed =
        prompter_.ask(IconOf(static_cast<int>(icon)), FromCp949(caption), FromCp949(text), captions, defaultButton, escape);
    // The prompter returns a position, which is mapped to its result number. For example, position
    // 1 in 예/아니오 gives 7.
    return Value::number(set->buttons[static_cast<std::size_t>(pressed)].second);
}

Value ProgramRunner::showInput(const std::string& title, const std::string& prompt, const std::string& initial) {
    refuseDialogWhilePainting();
    return Value::text(ToCp949(prompter_.input(FromCp949(title), FromCp949(prompt), FromCp949(initial), FromCp949(initial))));
}

// Acts only on the first matching window that has a view and is hidden; a window already shown is
// left as it is.
void ProgramRunner::showWindow(ObjectHandle handle) {
    for (auto& window : windows_) {
        if (window->handle != handle || !window->view || window->view->isVisible())
            continue;
        WindowView& view = *window->view;
        view.show();
        if (onWindowShown)
            onWindowShown(view);
        return;
    }
}

void ProgramRunner::closeAllWindows() {
    // The handles are copied first because closing a window can change windows_. Windows close
    // newest first, and the loop stops as soon as ending_ is set.
    std::vector<ObjectHandle> handles;
    for (const auto& window : windows_)
        handles.push_back(window->handle);
    for (auto it = handles.rbegin(); it != handles.rend() && !ending_; ++it)
        closeWindow(*it);
}

double ProgramRunner::showModal(ObjectHandle handle) {
    refuseDialogWhilePainting();
    LoadedWindow* window = nullptr;
    for (auto& loaded : windows_) {
        if (loaded->handle == handle)
            window = loaded.get();
    }
    if (!window || !window->view)
        throw RunError(core::rtNoObject);
    // The result is cleared so a value left from an earlier modal run is not returned.
    objects_[handle].modalResult = 0;
    window->modal = true;
    window->view->setWindowModality(Qt::ApplicationModal);
    window->view->show();
    QEventLoop loop;
    // The loop is registered with the current run depth so leaveModalIfClosed can end it. exec is
    // skipped if showing did not leave the view visible, since nothing would then quit the loop.
    modalLoops_.push_back({handle, &loop});
    modalLoopDepths_.push_back(running_.size());
    if (window->view->isVisible())
        loop.exec();
    modalLoopDepths_.pop_back();
    modalLoops_.pop_back();
    // The window may have been freed during the loop, so it is only touched again while its handle
    // is live; a freed window returns 0.
    if (isLive(handle)) {
        window->modal = false;
        if (window->view)
            window->view->setWindowModality(Qt::NonModal);
    }
    // Raises any error a handler left pending during the loop.
    rethrowPending();
    return isLive(handle) ? objects_[handle].modalResult : 0;
}

void ProgramRunner::leaveModalIfClosed(ObjectHandle handle) {
    for (const auto& [window, loop] : modalLoops_) {
        if (window != handle)
            continue;
        HostObject* record = this->record(handle);
        // The loop ends once the window is gone, dead or hidden. A nonzero modal result instead
        // closes the window.
        if (!record || !record->live || !record->widget || !record->widget->isVisible()) {
            loop->quit();
        } else if (record->modalResult != 0) {
            closeWindow(handle);
        }
    }
}

void ProgramRunner::buildHostBuiltins() {
    const auto add = [this](const char* name, core::HostBuiltin handler) {
        builtins_.emplace(platform::upperName(platform::codepage::utf8ToCp949(name)), std::move(handler));
    };
    add("문자창보여", [this](core::BuiltinCall& call) {
        Value result = showMessage(Arg(call, 0).asText());
        // Events keep running while a box is open, so an error a handler raised meanwhile is
        // raised here.
        rethrowPending();
        return result;
    });
    add("대화창보여", [this](core::BuiltinCall& call) {
        Value result = showDialog(Arg(call, 0).asText(), Arg(call, 1).asText(), Arg(call, 2).asNumber(),
                                  Arg(call, 3).asNumber());
        rethrowPending();
        return result;
    });
    add("위치대화창보여", [this](core::BuiltinCall& call) {
        Value result = showDialog(Arg(call, 0).asText(), ToCp949(programTitle()), Arg(call, 1).asNumber(),
                                  Arg(call, 2).asNumber());
        rethrowPending();
        return result;
    });
    add("입력창보여", [this](core::BuiltinCall& call) {
        Value result = showInput(Arg(call, 0).asText(), Arg(call, 1).asText(), Arg(call, 2).asText());
        rethrowPending();
        return result;
    });
    add("_QVLoad_Wnd", [this](core::BuiltinCall& call) {
        Value result = Value::object(loadWindow(Arg(call, 0).asText()));
        rethrowPending();
        return result;
    });
    add("작업창생성", [this](core::BuiltinCall& call) {
        Value result = Value::object(makeWindow(Arg(call, 0).asText(), Arg(call, 1).asText()));
        rethrowPending();
        return result;
    });
    add("작업창소멸", [this](core::BuiltinCall& call) {
        if (const ObjectHandle window = loadedWindow(platform::upperName(Arg(call, 0).asText())))
            freeWindow(window);
        rethrowPending();
        return Value();
    });
    add("창생성여부", [this](core::BuiltinCall& call) {
        return Value::truth(loadedWindow(platform::upperName(Arg(call, 0).asText())) != core::kNoObject);
    });
    add("같이실행해", [this](core::BuiltinCall&) {
        // Runs pending events once, letting other handlers run before the script continues.
        QCoreApplication::processEvents();
        rethrowPending();
        return Value();
    });
    add("_프로그램제목", [this](core::BuiltinCall& call) {
        // An assignment sets the title that programTitle prefers.
        if (call.assigned) {
            title_ = FromCp949(call.assigned->asText());
            return Value();
        }
        return Value::text(ToCp949(programTitle()));
    });
    // Builds a read-only handler for one side of the primary screen; without a screen it reports
    // 0.
    const auto screenSide = [](bool height) {
        return [height](core::BuiltinCall& call) {
            if (call.assigned)
                throw RunError(core::rtReadOnly);
            const QScreen* screen = QGuiApplication::primaryScreen();
            const QSize size = screen ? screen->size() : QSize();
            return Value::number(height ? size.height() : size.width());
        };
    };
    add("화면높이", screenSide(true));
    add("화면폭", screenSide(false));
    add("삑소리내", [](core::BuiltinCall&) {
        QApplication::beep();
        return Value();
    });
    add("실행파일명", [](core::BuiltinCall&) { return Value::text(ToCp949(QCoreApplication::applicationFilePath())); });
    add("인자수", [](core::BuiltinCall&) {
        // The executable itself is not counted, so a program started with two arguments gets 2.
        return Value::number(static_cast<double>(std::max<qsizetype>(0, QCoreApplication::arguments().size() - 1)));
    });
    add("인자", [](core::BuiltinCall& call) {
        const QStringList arguments = QCoreApplication::arguments();
        const double n = Arg(call, 0).asNumber();
        // The test !(n >= 0) also rejects NaN. A number out of range gives empty text, and 0 gives
        // the executable's path.
        if (!(n >= 0) || n >= static_cast<double>(arguments.size()))
            return Value::text("");
        return Value::text(ToCp949(n == 0 ? QCoreApplication::applicationFilePath()
                                          : arguments[static_cast<qsizetype>(n)]));
    });
    addFileTransferBuiltins();
    addFolderDialogBuiltins();
    addMessageBuiltins();
    addScreenBuiltins();
    addObjectBuiltins();
    addCreationBuiltins();
    // The completeness list counts exactly these as the host's.
    const std::span<const std::string_view> listed = core::HostGlobalNames();
    // Both the count and every listed name must match, so any built-in left out or added without
    // being listed throws while the table is built.
    bool agree = listed.size() == builtins_.size();
    for (std::string_view name : listed)
        agree = agree && builtins_.contains(platform::upperName(platform::codepage::utf8ToCp949(name)));
    if (!agree)
        throw std::logic_error("the host's global built-ins differ from the member table's list");
}

} // namespace hanu::runtime::host
