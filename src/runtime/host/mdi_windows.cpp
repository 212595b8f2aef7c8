// MDI windows: a window of the parent style hosts an area in which the windows of the child
// style show, as sub-windows with frames of their own; the parent arranges them (its minimised
// children along the bottom, or all of them in a cascade).
#include "runtime/host/program_runner.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace hanu::runtime::host {
namespace {

using Member = core::MemberId;

// ㅊㅇ자식: a window shown inside the MDI parent's area.
constexpr int kStyleMdiChild = 1;

QMdiSubWindow* FrameOf(WindowView& view) { return qobject_cast<QMdiSubWindow*>(view.parentWidget()); }

} // namespace

void ProgramRunner::leaveMdiArea(WindowView& view) {
    QMdiSubWindow* frame = FrameOf(view);
    if (!frame)
        return;
    view.hide();
    view.setParent(nullptr, Qt::Window);
    frame->hide();
    frame->deleteLater();
}

void ProgramRunner::applyWindowStyle(ObjectHandle handle) {
    HostObject* window = record(handle);
    auto* view = window && window->live ? qobject_cast<WindowView*>(window->widget.data()) : nullptr;
    if (!view)
        return;
    const bool child = keptValue(*window, Member::WindowStyle).asNumber() == kStyleMdiChild;
    if (!child || FrameOf(*view)) {
        if (!child && FrameOf(*view)) {
            const bool shown = view->isVisible();
            leaveMdiArea(*view);
            if (shown)
                view->show();
        }
        return;
    }
    // The area of the main window when it hosts one, else of the first loaded window that does.
    QMdiArea* area = nullptr;
    if (HostObject* main = record(mainWindow_); main && main->live)
        if (auto* mainView = qobject_cast<WindowView*>(main->widget.data()))
            area = mainView->mdiArea(false);
    for (const auto& loaded : windows_) {
        if (!area && loaded->view && loaded->handle != handle)
            area = loaded->view->mdiArea(false);
    }
    if (!area)
        return; // without a parent it stays a window of its own
    const bool shown = view->isVisible();
    QMdiSubWindow* frame = area->addSubWindow(view);
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    frame->setWindowTitle(view->windowTitle());
    if (shown)
        view->show();
}

void ProgramRunner::arrangeIcons(ObjectHandle handle) {
    HostObject* window = record(handle);
    auto* view = window ? qobject_cast<WindowView*>(window->widget.data()) : nullptr;
    QMdiArea* area = view ? view->mdiArea(false) : nullptr;
    if (!area)
        return;
    // Minimised children in a row along the bottom, wrapping upwards when the row is full.
    int left = 0;
    int bottom = area->viewport()->height();
    for (QMdiSubWindow* child : area->subWindowList(QMdiArea::CreationOrder)) {
        if (!child->isMinimized() || child->isHidden())
            continue;
        const QSize size = child->size();
        if (left > 0 && left + size.width() > area->viewport()->width()) {
            left = 0;
            bottom -= size.height();
        }
        child->move(left, bottom - size.height());
        left += size.width();
    }
}

} // namespace hanu::runtime::host
