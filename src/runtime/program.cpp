/*
 * Program owns the loaded window views and makes them on demand from the program data. Start takes
 * the window names the init text loads and passes each, in order, to LoadWindow. LoadWindow
 * returns an already-loaded view of that name, or reads the window from its block, keeps it in
 * windows_ and shows or hides it by the block's flag. Only a window shown at load emits
 * windowShown.
 */
#include "runtime/program.h"

#include "executable/format/layout.h"
#include "executable/format/payload_reader.h"
#include "platform/codepage.h"
#include "platform/latin_case.h"
#include "runtime/runtime_texts.h"

#include <QMessageBox>

namespace hanu::runtime {
namespace {

// Converts CP949 bytes to UTF-8 lossily, so a name with unconvertible bytes can still appear in a
// message.
QString Shown(std::string_view cp949) { return QString::fromStdString(platform::codepage::cp949ToUtf8Lossy(cp949)); }

void ErrorBox(const QString& message) {
    QMessageBox::critical(nullptr, QString::fromUtf8(text(RuntimeText::ErrorBoxCaption)), message);
}

} // namespace

Program::Program(const ProgramData& data, QIcon icon) : data_(data), icon_(std::move(icon)) {}

Program::~Program() = default;

WindowView* Program::LoadWindow(const std::string& name) {
    for (const auto& window : windows_) {
        if (platform::SameName(window->model().QVName(), name))
            return window.get();
    }
    const executable::format::WindowBlock* block = data_.findWindow(name);
    if (!block) {
        ErrorBox("\"" + Shown(name) + "\"" + QString::fromUtf8(text(RuntimeText::NoSuchWindow)));
        return nullptr;
    }
    auto view = std::make_unique<WindowView>(executable::format::ReadLeadingWindow(data_.windowPayload(*block)));
    view->setWindowIcon(icon_);
    WindowView* window = view.get();
    windows_.push_back(std::move(view));
    if (block->visible) {
        window->show();
        emit windowShown(window);
    } else {
        window->hide();
    }
    return window;
}

void Program::Start() {
    for (const std::string& name : executable::format::WindowsLoadedBy(data_.contents().initText))
        LoadWindow(name);
}

bool Program::AnyWindowShown() const {
    for (const auto& window : windows_) {
        if (window->isVisible())
            return true;
    }
    return false;
}

} // namespace hanu::runtime
