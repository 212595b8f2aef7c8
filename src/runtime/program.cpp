#include "runtime/program.h"

#include "build/build_texts.h"
#include "build/window_payload.h"
#include "platform/codepage.h"
#include "project/prompts.h"
#include "project/window_names.h"

#include <QMessageBox>

namespace hanu::runtime {
namespace {

QString Shown(std::string_view cp949) { return QString::fromStdString(codepage::cp949ToUtf8Lossy(cp949)); }

void ErrorBox(const std::string& text) {
    QMessageBox::critical(nullptr, Shown(project::kErrorBoxCaption), Shown(text));
}

} // namespace

Program::Program(const ProgramData& data, QIcon icon) : data_(data), icon_(std::move(icon)) {}

Program::~Program() = default;

WindowView* Program::LoadWindow(const std::string& name) {
    for (const auto& window : windows_) {
        if (project::SameName(window->model().QVName(), name))
            return window.get();
    }
    const build::WindowBlock* block = data_.findWindow(name);
    if (!block) {
        ErrorBox("\"" + name + "\"" + build::text(build::BuildText::NoSuchWindow));
        return nullptr;
    }
    auto view = std::make_unique<WindowView>(build::ReadLeadingWindow(data_.windowPayload(*block)));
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
    for (const std::string& name : build::WindowsLoadedBy(data_.contents().initText))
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
