/*
 * WindowView builds a running program's window from its model component. The constructor applies
 * the stored caption, menus, scroll bars, look and size, then makes a control per object through
 * RunTimeViews, recording controls in views_ and menu entries in actions_ for controlOf and
 * actionOf. Controls sit on a client widget inside a scroll area. Event filters on the viewport,
 * the client and its direct controls turn changes into one deferred onLayoutChanged call per
 * event-loop turn. Closing by the frame goes to onCloseRequest when it is set.
 */
#include "runtime/window_view.h"

#include "components/animation_view.h"
#include "components/media_panel.h"
#include "components/object_view_builder.h"
#include "components/property_readers.h"
#include "components/qt_text.h"
#include "objects/object_kind.h"
#include "runtime/rich_memo.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QScrollArea>
#include <QTimer>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace hanu::runtime {
namespace {

namespace kind = objects::kind;
using components::FlagOf;
using components::IntegerOf;
using components::TextOf;
using objects::Component;

// The class library's menu caption marks the accelerator with '&' too; a caption of a
// single '-' is a separator line.
constexpr char kSeparatorCaption[] = "-";
// Used for Width and Height only when the window does not store both a positive ClientWidth and
// ClientHeight.
constexpr int kDefaultWindowWidth = 320;
constexpr int kDefaultWindowHeight = 240;
// ㅊㅇ부모: a window that hosts MDI children.
constexpr int kStyleMdiParent = 2;

// A window's stored scroll bar ("HorzScrollBar.…" or "VertScrollBar.…").
objects::ScrollBarValues StoredScrollBar(const Component& window, const std::string& prefix) {
    // Each field starts at the ScrollBarValues default and keeps it when the window stores no
    // property of that name.
    objects::ScrollBarValues bar;
    bar.increment = IntegerOf(window, prefix + ".Increment", bar.increment);
    bar.margin = IntegerOf(window, prefix + ".Margin", bar.margin);
    bar.position = IntegerOf(window, prefix + ".Position", bar.position);
    bar.range = IntegerOf(window, prefix + ".Range", bar.range);
    bar.tracking = FlagOf(window, prefix + ".Tracking", bar.tracking);
    bar.visible = FlagOf(window, prefix + ".Visible", bar.visible);
    return bar;
}

// The shared views in the state the program starts with: each control named by its object's
// script name, enabled, shown, checked and writable as stored, its scroll steps set. A media
// player is a panel with the platform's player behind it, an animation plays its frames and a
// memo keeps rich text; the runtime sets them up from their stored properties.
class RunTimeViews final : public components::ObjectViewBuilder {
protected:
    // Three kinds get runtime widgets; every other kind gets the builder's own widget.
    QWidget* createWidget(const Component& object, QWidget* parent) override {
        switch (object.kind()) {
        case kind::MediaPlayer: return new components::MediaPanel(parent);
        case kind::AniGif: return new components::AnimationView(parent);
        case kind::Memo: return new RichMemo(parent);
        default: return ObjectViewBuilder::createWidget(object, parent);
        }
    }
    void applyBehaviour(QWidget& view, const Component& object) override {
        view.setObjectName(components::FromCp949(object.QVName()));
        view.setEnabled(FlagOf(object, "Enabled", true));
        view.setVisible(FlagOf(object, "Visible", true));
        switch (object.kind()) {
        case kind::Edit: {
            auto& edit = static_cast<QLineEdit&>(view);
            edit.setReadOnly(FlagOf(object, "ReadOnly"));
            // Any nonzero stored PasswordChar masks the input; the character itself is not used.
            edit.setEchoMode(IntegerOf(object, "PasswordChar") != 0 ? QLineEdit::Password : QLineEdit::Normal);
            break;
        }
        case kind::Memo: {
            auto& memo = static_cast<RichMemo&>(view);
            memo.setReadOnly(FlagOf(object, "ReadOnly"));
            memo.setPastesPlainText(FlagOf(object, "PlainText"));
            break;
        }
        case kind::CheckBox:
        case kind::RadioButton: static_cast<QAbstractButton&>(view).setChecked(FlagOf(object, "Checked")); break;
        case kind::ScrollBar: {
            auto& bar = static_cast<QScrollBar&>(view);
            bar.setSingleStep(IntegerOf(object, "SmallChange", 1));
            bar.setPageStep(IntegerOf(object, "LargeChange", 1));
            break;
        }
        default: break;
        }
    }
};

} // namespace

WindowView::WindowView(std::unique_ptr<Component> window, QWidget* parent)
    : QMainWindow(parent), window_(std::move(window)) {
    // Closing must not delete the view: it is owned by whoever holds the unique_ptr, so Qt must
    // leave it alive.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(TextOf(*window_, "Caption"));
    buildMenus();
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(false);
    // Viewport resizes reach eventFilter, which refits the client to the new visible size.
    scroll_->viewport()->installEventFilter(this);
    auto* client = new QWidget;
    client_ = client;
    client->setAutoFillBackground(true);
    scroll_->setWidget(client);
    setCentralWidget(scroll_);
    horizontal_ = StoredScrollBar(*window_, "HorzScrollBar");
    vertical_ = StoredScrollBar(*window_, "VertScrollBar");
    autoScroll = FlagOf(*window_, "AutoScroll", true);
    components::SyncWindowLook(*client, *window_, font());
    if (IntegerOf(*window_, "FormStyle") == kStyleMdiParent)
        mdiArea(true);
    buildControls(*window_, *client);
    // Installed only after the build, so the ChildAdded events of the controls just built are not
    // filtered; buildControls installed their filters itself.
    client->installEventFilter(this);
    const int clientWidth = IntegerOf(*window_, "ClientWidth");
    const int clientHeight = IntegerOf(*window_, "ClientHeight");
    // A stored client size wins: ClientWidth 400 and ClientHeight 300 make the scroll area at
    // least 400x300 and the client 400x300. Without both, the frame takes Width and Height
    // (320x240 when absent) and the client takes the scroll area's size.
    if (clientWidth > 0 && clientHeight > 0) {
        scroll_->setMinimumSize(clientWidth, clientHeight);
        client->resize(clientWidth, clientHeight);
    } else {
        resize(IntegerOf(*window_, "Width", kDefaultWindowWidth), IntegerOf(*window_, "Height", kDefaultWindowHeight));
        client->resize(scroll_->size());
    }
    move(IntegerOf(*window_, "Left"), IntegerOf(*window_, "Top"));
    setEnabled(FlagOf(*window_, "Enabled", true));
}

WindowView::~WindowView() = default;

// Lookups are by the component's address, so only the very object passed at creation finds its
// control.
QWidget* WindowView::controlOf(const Component& object) const {
    const auto found = views_.find(&object);
    return found == views_.end() ? nullptr : found->second;
}

QAction* WindowView::actionOf(const Component& object) const {
    const auto found = actions_.find(&object);
    return found == actions_.end() ? nullptr : found->second;
}

// Created at most once; later calls return the same area whatever make says, and the client's
// Resize handling keeps its geometry on the client's rectangle.
QMdiArea* WindowView::mdiArea(bool make) {
    if (!mdi_ && make) {
        mdi_ = new QMdiArea(client_);
        mdi_->setGeometry(client_->rect());
        mdi_->lower();
        mdi_->show();
    }
    return mdi_;
}

QWidget* WindowView::addControl(const Component& object, const Component* parent) {
    QWidget* parentWidget = parent ? controlOf(*parent) : client_;
    if (!parentWidget)
        return nullptr;
    RunTimeViews views;
    QWidget* control = views.Create(object, parentWidget);
    if (!control)
        return nullptr;
    views_[&object] = control;
    ++controls_;
    // Every control added at run time gets the filter, nested or not, unlike buildControls, which
    // filters only the client's direct children.
    control->installEventFilter(this);
    return control;
}

// The filter never consumes an event: each is passed on to the base after any layout notice.
bool WindowView::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        // A widget newly parented to the client gets the filter too, so its later moves and
        // resizes are seen.
        if (watched == client_) {
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                child->installEventFilter(this);
        }
        layoutChanged();
        break;
    case QEvent::ChildRemoved:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide: layoutChanged(); break;
    case QEvent::Resize:
        if (watched == scroll_->viewport())
            fitClient();
        else if (watched == client_ && mdi_)
            mdi_->setGeometry(client_->rect());
        layoutChanged();
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void WindowView::setScrollExtent(QSize extent) {
    extent_ = extent;
    fitClient();
}

void WindowView::fitClient() {
    // Each dimension takes the larger value: a 300x200 viewport with a 500x100 extent makes a
    // 500x200 client, so only the horizontal bar scrolls.
    const QSize wanted = scroll_->viewport()->size().expandedTo(extent_);
    if (client_->size() != wanted)
        client_->resize(wanted);
}

void WindowView::layoutChanged() {
    // Without a callback nothing is scheduled; while one call is pending, further changes join it.
    if (layoutDue_ || !onLayoutChanged)
        return;
    layoutDue_ = true;
    // A zero-delay timer runs after the current events are handled, so several changes in one turn
    // give one call; the timer is bound to this view.
    QTimer::singleShot(0, this, [this] {
        layoutDue_ = false;
        if (onLayoutChanged)
            onLayoutChanged();
    });
}

void WindowView::closeEvent(QCloseEvent* event) {
    if (!onCloseRequest) {
        QMainWindow::closeEvent(event);
        return;
    }
    // Ignoring the event keeps the window open; the callback decides what closing does.
    event->ignore();
    onCloseRequest();
}

// Hidden items are made too, not shown: a program may show them, and a hidden item's
// sub-items can still pop up as an object's popup menu.
void WindowView::addMenuItems(const Component& item, QMenu& menu) {
    for (const Component* child : item.children()) {
        if (child->kind() != kind::MenuItem)
            continue;
        const QString caption = TextOf(*child, "Caption");
        // Separators get no entry in actions_, so actionOf returns null for them.
        if (caption == QLatin1String(kSeparatorCaption)) {
            menu.addSeparator()->setVisible(FlagOf(*child, "Visible", true));
        } else if (!child->children().empty()) {
            // An item with any children becomes a submenu, recorded in actions_ by its menu
            // action.
            QMenu* sub = menu.addMenu(caption);
            actions_[child] = sub->menuAction();
            sub->menuAction()->setVisible(FlagOf(*child, "Visible", true));
            sub->menuAction()->setEnabled(FlagOf(*child, "Enabled", true));
            addMenuItems(*child, *sub);
        } else {
            QAction* action = menu.addAction(caption);
            action->setCheckable(FlagOf(*child, "Checked"));
            action->setChecked(FlagOf(*child, "Checked"));
            action->setEnabled(FlagOf(*child, "Enabled", true));
            action->setVisible(FlagOf(*child, "Visible", true));
            actions_[child] = action;
        }
    }
}

void WindowView::buildMenus() {
    bool anyShown = false;
    bool anyItem = false;
    for (const Component* child : window_->children()) {
        // Only TMainMenu children contribute; each of their menu items becomes a menu on the menu
        // bar.
        if (child->className() != "TMainMenu")
            continue;
        for (const Component* item : child->children()) {
            if (item->kind() != kind::MenuItem)
                continue;
            QMenu* menu = menuBar()->addMenu(TextOf(*item, "Caption"));
            actions_[item] = menu->menuAction();
            const bool shown = FlagOf(*item, "Visible", true);
            menu->menuAction()->setVisible(shown);
            menu->menuAction()->setEnabled(FlagOf(*item, "Enabled", true));
            addMenuItems(*item, *menu);
            anyItem = true;
            anyShown = anyShown || shown;
        }
    }
    // A menu of hidden items only (popup menus) takes no room on the window.
    if (anyItem && !anyShown)
        menuBar()->hide();
}

void WindowView::buildControls(const Component& parent, QWidget& parentWidget) {
    RunTimeViews views;
    for (const Component* child : parent.children()) {
        // An object without a control is skipped along with its whole subtree, since its children
        // would have no parent widget.
        QWidget* control = views.Create(*child, &parentWidget);
        if (!control)
            continue;
        views_[child] = control;
        ++controls_;
        // Only controls directly on the client get the filter, so changes to nested controls raise
        // no layout notice.
        if (&parentWidget == client_)
            control->installEventFilter(this);
        buildControls(*child, *control);
    }
}

} // namespace hanu::runtime
