/*
 * Shows a designed window as a Qt top-level widget built from its component tree: a caption strip,
 * a menu bar and a client area stacked top to bottom, with one view for each child component in
 * views_. SyncAll pushes the model into the widgets: title, look, icon, menu, frame flags, bounds,
 * object views and data. moveEvent and resizeEvent write the user's moves and resizes back into
 * the stored bounds. applyingModel_ marks the code's own moves and resizes so they are not written
 * back. DesignData is cleared before data objects or their views are removed.
 */
#include "designer/designed_window.h"

#include "components/object_view_builder.h"
#include "components/qt_text.h"
#include "components/stored_pictures.h"
#include "designer/caption_strip.h"
#include "designer/object_views.h"
#include "project/environment_messages.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace hanu::designer {
namespace {

using objects::Component;
namespace kind = objects::kind;

// A window that has never been given a size (a new window before the project sizes it).
constexpr int kFallbackClientWidth = 400;
constexpr int kFallbackClientHeight = 300;

// A missing property reads as 0, which the bounds code treats as unset.
int intOf(const Component& c, std::string_view name) {
    return c.HasProperty(name) ? static_cast<int>(c.GetInteger(name)) : 0;
}

QString FromCp949Caption(const Component* c) {
    return c->HasProperty("Caption") ? components::FromCp949(c->GetText("Caption")) : QString();
}

// Only properties the window already has are written; missing ones stay missing.
void setInt(Component& c, std::string_view name, int value) {
    if (c.HasProperty(name))
        c.Set(name, std::int64_t{value});
}

// The bits of the stored border-icon set.
constexpr std::int64_t kSystemMenuIcon = 1 << 0;
constexpr std::int64_t kMinimizeIcon = 1 << 1;
constexpr std::int64_t kMaximizeIcon = 1 << 2;

// The frame of a designed window with the border icons it stores: without the system menu a
// frame has no buttons at all; the close button comes with the system menu.
Qt::WindowFlags FrameFlagsOf(const Component& window) {
    // CustomizeWindowHint drops the default buttons, so only the hints added below appear.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // A window with no stored icon set gets every button.
    if (!window.HasProperty("BorderIcons"))
        return flags | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint;
    const std::int64_t icons = window.GetInteger("BorderIcons");
    // Example: icons 6 sets the minimize and maximize bits but not the system-menu bit, so the
    // title bar has no buttons at all.
    if (!(icons & kSystemMenuIcon))
        return flags;
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (icons & kMinimizeIcon)
        flags |= Qt::WindowMinimizeButtonHint;
    if (icons & kMaximizeIcon)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

} // namespace

DesignedWindow::DesignedWindow(Component& window, project::EnvironmentBus& bus, QWidget* surface)
    : QWidget(surface, FrameFlagsOf(window)), window_(window), bus_(bus) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    captionStrip_ = new CaptionStrip(window_, this);
    layout->addWidget(captionStrip_);
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    layout->addWidget(menuBar_);
    client_ = new QWidget(this);
    client_->setAutoFillBackground(true);
    layout->addWidget(client_);
    // Both the client area and the frame are tied to the window component.
    SetComponentOfView(*client_, &window_);
    SetComponentOfView(*this, &window_);
    setFocusPolicy(Qt::StrongFocus);
    Rebuild();
}

QWidget* DesignedWindow::ViewOf(const Component* object) const {
    // The window itself is represented by its client area, not its frame.
    if (object == &window_)
        return client_;
    const auto it = views_.find(object);
    return it == views_.end() ? nullptr : it->second;
}

void DesignedWindow::buildViews(Component& parent, QWidget* parentView) {
    for (Component* child : parent.children()) {
        // An object without a view is skipped along with all of its children.
        QWidget* view = CreateObjectView(*child, parentView);
        if (!view)
            continue;
        views_[child] = view;
        buildViews(*child, view);
    }
    // Only the outermost call raises the non-visual views, once the whole tree exists.
    if (&parent == &window_)
        raiseNonVisual();
}

void DesignedWindow::raiseNonVisual() {
    // Non-visual objects sit on top of everything else on the window.
    for (const auto& [object, view] : views_)
        if (objects::isNonVisualKind(object->kind()))
            view->raise();
}

void DesignedWindow::AddObjectView(Component& object) {
    Component* parent = object.parent();
    // An object whose parent has no view gets none either.
    QWidget* parentView = parent ? ViewOf(parent) : nullptr;
    if (!parentView)
        return;
    QWidget* view = CreateObjectView(object, parentView);
    if (!view)
        return;
    views_[&object] = view;
    // The new object's own children get views too.
    buildViews(object, view);
    if (objects::isNonVisualKind(object.kind()))
        view->raise();
}

void DesignedWindow::RemoveObjectView(const Component& object) {
    // The data objects let go of the rows before any view or object goes.
    if (ChangesDesignData(object.kind()))
        data_.Clear();
    // Children go first, so views_ never holds a widget already deleted along with its parent.
    for (Component* child : object.children())
        RemoveObjectView(*child);
    if (const auto it = views_.find(&object); it != views_.end()) {
        delete it->second;
        views_.erase(it);
    }
}

void DesignedWindow::Rebuild() {
    // Deleting the client area's direct children also deletes their descendants, so views_ is
    // cleared right after.
    for (QWidget* child : client_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
    views_.clear();
    buildViews(window_, client_);
    SyncAll();
}

void DesignedWindow::syncOwnBounds() {
    // Marks the resize and move below as coming from the model, so takeBoundsFromScreen does not
    // store them back.
    applyingModel_ = true;
    int clientWidth = intOf(window_, "ClientWidth");
    int clientHeight = intOf(window_, "ClientHeight");
    // Example: ClientWidth 0, Width 520 and Height 0 give a client area of 520 by 300.
    if (clientWidth <= 0 || clientHeight <= 0) {
        clientWidth = intOf(window_, "Width") > 0 ? intOf(window_, "Width") : kFallbackClientWidth;
        clientHeight = intOf(window_, "Height") > 0 ? intOf(window_, "Height") : kFallbackClientHeight;
    }
    // The widget height adds the strip and the menu bar, so the client area keeps the stored
    // height.
    resize(clientWidth, clientHeight + chromeHeight());
    move(intOf(window_, "Left"), intOf(window_, "Top"));
    applyingModel_ = false;
}

int DesignedWindow::chromeHeight() const {
    // Asks about visibility relative to this widget, so the answer holds while the window itself
    // is hidden.
    const int strip = captionStrip_->isVisibleTo(this) ? CaptionStrip::kHeight : 0;
    const int menu = menuBar_->actions().isEmpty() ? 0 : menuBar_->sizeHint().height();
    return strip + menu;
}

void DesignedWindow::syncBorderIcons() {
    const Qt::WindowFlags flags = FrameFlagsOf(window_);
    // setWindowFlags hides the widget, so it is called only when the frame really changes.
    if (flags == windowFlags())
        return;
    const bool shown = isVisible();
    applyingModel_ = true;
    setWindowFlags(flags);
    if (shown) {
        // A window that was showing is shown again without taking focus from the designer.
        setAttribute(Qt::WA_ShowWithoutActivating);
        show();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
    applyingModel_ = false;
}

void DesignedWindow::addMenuItems(Component& item, QMenu& menu) {
    for (Component* sub : item.children()) {
        if (sub->kind() != kind::MenuItem)
            continue;
        // An item without children becomes a plain action; one with children becomes a submenu
        // holding its own items.
        if (sub->children().empty()) {
            connectMenuItem(*menu.addAction(FromCp949Caption(sub)), *sub);
            continue;
        }
        QMenu* subMenu = menu.addMenu(FromCp949Caption(sub));
        connectMenuItem(*subMenu->menuAction(), *sub);
        addMenuItems(*sub, *subMenu);
    }
}

void DesignedWindow::connectMenuItem(QAction& action, Component& item) {
    // Clicking an item at design time selects it.
    connect(&action, &QAction::triggered, this, [this, &item] { bus_.Post(project::UM_SELECT_OBJECT, &item); });
}

void DesignedWindow::syncMenu() {
    menuBar_->clear();
    // The window's main menu is an owned component of the menu class; its items are its children.
    for (const auto& owned : window_.components()) {
        // Owned components without class info are skipped before their class name is read.
        if (owned->classInfo() == nullptr || owned->className() != objects::MainMenuClass().className)
            continue;
        for (Component* item : owned->children()) {
            if (item->kind() != kind::MenuItem)
                continue;
            if (item->children().empty()) {
                connectMenuItem(*menuBar_->addAction(FromCp949Caption(item)), *item);
                continue;
            }
            QMenu* menu = menuBar_->addMenu(FromCp949Caption(item));
            // A press on a title that opens a submenu selects its item too.
            connect(menu, &QMenu::aboutToShow, this, [this, item] { bus_.Post(project::UM_SELECT_OBJECT, item); });
            addMenuItems(*item, *menu);
        }
    }
    // An empty menu bar is hidden, and chromeHeight and takeBoundsFromScreen then leave it out.
    menuBar_->setVisible(!menuBar_->actions().isEmpty());
}

void DesignedWindow::SyncAll() {
    setWindowTitle(components::FromCp949(window_.HasProperty("Caption") ? window_.GetText("Caption") : std::string()));
    // The objects that take their parent's font and colour show the window's.
    components::SyncWindowLook(*client_, window_, font());
    setWindowIcon(components::WindowIconOf(window_));
    // The strip and the menu are synced before the bounds, because chromeHeight reads the strip's
    // visibility and the menu's items.
    captionStrip_->Sync();
    syncMenu();
    syncBorderIcons();
    syncOwnBounds();
    for (const auto& [object, view] : views_)
        SyncObjectView(*view, *object);
    // Non-visual views are raised last so they stay on top after every object view is synced.
    raiseNonVisual();
    syncData();
}

void DesignedWindow::syncData() {
    // Data-aware objects show their design first, which stays when their source does not open.
    for (const auto& [object, view] : views_)
        if (objects::isDataAwareKind(object->kind()) && object->kind() != objects::kind::DBGrid)
            SyncObjectView(*view, *object);
    // Without a dataFolder_ callback, paths resolve against an empty folder.
    data_.Reload(window_, dataFolder_ ? dataFolder_() : std::string(),
                 [this](const Component* object) { return ViewOf(object); });
}

void DesignedWindow::SyncObject(const Component& object) {
    if (&object == &window_) {
        SyncAll();
        return;
    }
    if (QWidget* view = ViewOf(&object)) {
        SyncObjectView(*view, object);
        // A changed data-aware object shows its field again over its freshly synced design.
        data_.ShowField(object, *view);
    }
    // A change to a table, query or grid reopens all the data.
    if (ChangesDesignData(object.kind()))
        syncData();
}

void DesignedWindow::SyncOrder(const Component& object) {
    const Component* parent = object.parent();
    if (!parent)
        return;
    // Raising the siblings in list order leaves the last child on top.
    for (const Component* sibling : parent->children())
        if (QWidget* view = ViewOf(sibling))
            view->raise();
    raiseNonVisual();
}

bool DesignedWindow::takeBoundsFromScreen() {
    // Moves and resizes made while applying the model, or while hidden, are not stored.
    if (applyingModel_ || !isVisible())
        return false;
    const QRect frame = frameGeometry();
    // The caption strip stands in for the title bar: the stored sizes leave it out.
    const int strip = captionStrip_->isVisible() ? CaptionStrip::kHeight : 0;
    // Before layout the client area can have zero width, and the widget's width stands in.
    const int clientWidth = client_->width() > 0 ? client_->width() : width();
    const int menuHeight = menuBar_->isVisible() ? menuBar_->height() : 0;
    // Example: a widget 330 high with the strip shown and a menu bar 22 high gives a client height
    // of 304.
    const int clientHeight = height() - strip - menuHeight;
    const bool moved = frame.left() != intOf(window_, "Left") || frame.top() != intOf(window_, "Top");
    const bool sized = clientWidth != intOf(window_, "ClientWidth") || clientHeight != intOf(window_, "ClientHeight");
    if (!moved && !sized)
        return false;
    setInt(window_, "Left", frame.left());
    setInt(window_, "Top", frame.top());
    setInt(window_, "Width", frame.width());
    setInt(window_, "Height", frame.height() - strip);
    setInt(window_, "ClientWidth", width());
    setInt(window_, "ClientHeight", clientHeight);
    // sizedByUser_ is called only when the client size changed, not after a move alone.
    bus_.Post(project::UM_PROJECT_CHANGED);
    if (sized && sizedByUser_)
        sizedByUser_();
    return true;
}

void DesignedWindow::closeEvent(QCloseEvent* event) {
    // Closing only hides the window and asks for it to be shown in the editor; the component
    // stays.
    event->ignore();
    hide();
    bus_.Post(project::UM_SHOW_IN_EDITOR, &window_);
}

void DesignedWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    takeBoundsFromScreen();
}

void DesignedWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    takeBoundsFromScreen();
}

void DesignedWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Repaints the strip in the active or inactive colours.
    captionStrip_->update();
    if (isActiveWindow())
        emit activated(this);
}

void DesignedWindow::keyPressEvent(QKeyEvent* event) {
    // A designed window never acts on keys; the designer has already seen them.
    event->accept();
}

} // namespace hanu::designer
