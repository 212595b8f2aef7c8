// A designed window drawn with plain widgets for the selection frames: one framed box per
// object, placed at its model bounds, inside a window-sized client area.
#pragma once

#include "designer/selection/selection_host.h"
#include "designer/selection/selection_manager.h"
#include "objects/creation.h"
#include "objects/editing/bounds.h"
#include "project/environment_bus.h"
#include "support/cp949.h"
#include "support/qt_application.h"
#include "support/qt_screen.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

#include <map>
#include <memory>

namespace hanu::test {

// BoxViews stands in for the designed window: each object with bounds gets a framed QLabel,
// parented to its parent's view. views_ maps each object to its widget. The labels are owned
// through the Qt parent chain that starts at root_, so destroying root_ destroys every label.
class BoxViews final : public designer::SelectionHost {
public:
    explicit BoxViews(objects::Component& window) : window_(window) {
        const auto client = objects::editing::ClientSizeOf(window);
        root_ = std::make_unique<QWidget>();
        root_->setObjectName(QStringLiteral("client"));
        root_->setFixedSize(client.width, client.height);
        root_->setStyleSheet(QStringLiteral("QWidget#client { background: #d4d0c8; }"));
        // The window maps to the client widget, so the labels of its direct children find root_ as
        // their parent through ViewOf(object.parent()).
        views_[&window] = root_.get();
        for (objects::Component* child : window.children())
            AddObjectView(*child);
    }

    QWidget& root() { return *root_; }

    QWidget* ViewOf(const objects::Component* object) const override {
        const auto it = views_.find(object);
        return it == views_.end() ? nullptr : it->second;
    }
    // Walks up from the given widget and returns the first ancestor that is some object's view, so
    // a press on a widget inside a label still finds that label's object. The root gives the
    // window, and a widget outside the tree gives nullptr. Each level scans the whole map.
    objects::Component* ObjectOfView(const QWidget* widget) const override {
        for (; widget; widget = widget->parentWidget())
            for (const auto& [object, view] : views_)
                if (view == widget)
                    return const_cast<objects::Component*>(object);
        return nullptr;
    }
    void AddObjectView(objects::Component& object) override {
        // An object without bounds gets no view, and the early return also skips all of its
        // children.
        if (!objects::editing::HasBounds(object))
            return;
        // The parent's view must already exist, which holds because this method adds children only
        // after their parent.
        auto* view = new QLabel(ViewOf(object.parent()));
        view->setFrameShape(QFrame::Box);
        view->setAlignment(Qt::AlignCenter);
        view->setText(QString::fromStdString(utf8(object.QVName())));
        view->setAutoFillBackground(true);
        // Registered before SyncObject, which finds the label through ViewOf.
        views_[&object] = view;
        SyncObject(object);
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        view->show();
        for (objects::Component* child : object.children())
            AddObjectView(*child);
    }
    // Children go first, so their map entries are erased before deleting the parent widget also
    // deletes their labels.
    void RemoveObjectView(const objects::Component& object) override {
        for (objects::Component* child : object.children())
            RemoveObjectView(*child);
        if (const auto it = views_.find(&object); it != views_.end()) {
            delete it->second;
            views_.erase(it);
        }
        // Counts every call, including the recursive ones and objects that had no view: removing a
        // panel that holds one button adds 2.
        ++removed;
    }
    void SyncObject(const objects::Component& object) override {
        // The window is skipped, so root_ keeps the client size set in the constructor.
        if (QWidget* view = ViewOf(&object); view && &object != &window_) {
            const objects::Rect r = objects::editing::BoundsOf(object);
            view->setGeometry(r.left, r.top, r.width, r.height);
        }
    }

    // Raising the siblings in model order leaves the last child on top, so the stacking of the
    // views follows the order of the children. The object must have a parent.
    void SyncOrder(const objects::Component& object) override {
        for (const objects::Component* sibling : object.parent()->children())
            if (QWidget* view = ViewOf(sibling))
                view->raise();
    }

    int removed = 0;

private:
    objects::Component& window_;
    std::unique_ptr<QWidget> root_;
    std::map<const objects::Component*, QWidget*> views_;
};

// Sends a mouse event to a widget at a point in its coordinates, as the platform would.
inline void SendMouse(QWidget& widget, QEvent::Type type, QPoint local, Qt::MouseButtons buttons = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The button is always Left for a press or release, whatever buttons says. A move carries no
    // button.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // A release reports no buttons held, because the button has just come up.
    QMouseEvent event(type, QPointF(local), QPointF(widget.mapToGlobal(local)), button,
                      type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : buttons, modifiers);
    QApplication::sendEvent(&widget, &event);
}

struct SelectionFixture {
    project::EnvironmentBus bus;
    std::unique_ptr<objects::Component> window;
    std::unique_ptr<BoxViews> views;
    std::unique_ptr<designer::TQVMovSizs> frames;
    std::vector<int> posted;

    explicit SelectionFixture(int clientWidth = 420, int clientHeight = 300) {
        EnsureScreenApplication();
        window = objects::NewWindow("QVForm", cp949("창0"));
        window->Set("ClientWidth", std::int64_t{clientWidth});
        window->Set("ClientHeight", std::int64_t{clientHeight});
    }
    // Call after the objects are created: builds the views and the selection manager.
    void Show() {
        views = std::make_unique<BoxViews>(*window);
        frames = std::make_unique<designer::TQVMovSizs>(*window, *views, bus);
        for (int message : {project::UM_PROJECT_CHANGED, project::UM_DESELECT, project::UM_OBJECT_RESIZED,
                            project::UM_OBJECT_MOVED, project::UM_SELECT_FROM_FRAME})
            bus.SetHandler(message, [this, message](const std::any&) { posted.push_back(message); });
        views->root().show();
        QApplication::processEvents();
    }
    // The selection manager was given a reference to the views, so it is destroyed first.
    ~SelectionFixture() {
        frames.reset();
        views.reset();
    }
    // Pumps first so that queued messages reach the handlers. The list is never cleared, so this
    // answers for any time since Show.
    bool wasPosted(int message) {
        bus.Pump();
        return std::ranges::find(posted, message) != posted.end();
    }
};

} // namespace hanu::test
