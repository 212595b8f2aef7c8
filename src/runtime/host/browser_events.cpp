/*
 * Wires the signals of the two browser widgets to one event callback. Each signal is connected
 * through a small lambda that calls fire with a fixed event number, and the connections belong to
 * context, so they end when it is destroyed. Only the file view reports inner viewports for the
 * caller to watch.
 */
#include "runtime/host/browser_events.h"

#include "components/file_view.h"
#include "components/folder_tree.h"

namespace hanu::runtime::host {
namespace {

constexpr int kChange = 5;
constexpr int kRemoved = 12;
constexpr int kDropped = 15;
constexpr int kDragOver = 16;
constexpr int kDragEnded = 20;
constexpr int kFileSelected = 41;
constexpr int kDragStarted = 43;

} // namespace

QList<QWidget*> ConnectBrowserEvents(QObject& context, QWidget& widget, const std::function<void(int)>& fire) {
    using components::TDirTree;
    using components::TQVFlieView;
    // Builds a slot that holds its own copy of fire and the number, so it outlives this call's
    // arguments.
    const auto on = [&fire](int event) { return [fire, event] { fire(event); }; };
    if (auto* files = qobject_cast<TQVFlieView*>(&widget)) {
        QObject::connect(files, &TQVFlieView::pathChanged, &context, on(kChange));
        QObject::connect(files, &TQVFlieView::currentFileChanged, &context, on(kFileSelected));
        QObject::connect(files, &TQVFlieView::itemRemoved, &context, on(kRemoved));
        QObject::connect(files, &TQVFlieView::filesDropped, &context, on(kDropped));
        QObject::connect(files, &TQVFlieView::dragMoving, &context, on(kDragOver));
        QObject::connect(files, &TQVFlieView::dragStarted, &context, on(kDragStarted));
        QObject::connect(files, &TQVFlieView::dragEnded, &context, on(kDragEnded));
        QList<QWidget*> inner;
        // Item views draw and take mouse input on their viewports rather than on the view widget
        // itself.
        for (QAbstractItemView* view : files->findChildren<QAbstractItemView*>())
            inner << view->viewport();
        return inner;
    }
    if (auto* tree = qobject_cast<TDirTree*>(&widget)) {
        QObject::connect(tree, &TDirTree::selectedPathChanged, &context, on(kChange));
        QObject::connect(tree, &TDirTree::filesDropped, &context, on(kDropped));
        QObject::connect(tree, &TDirTree::dragMoving, &context, on(kDragOver));
    }
    return {};
}

} // namespace hanu::runtime::host
