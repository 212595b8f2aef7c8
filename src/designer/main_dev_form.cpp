/*
 * Runs the design surface: a frameless widget covering the primary screen, kept below other
 * windows and tiled behind, that owns the views of the designed windows, the object popup menu and
 * the selection managers. It registers the environment bus handlers and pumps the bus through one
 * queued call each time the bus wakes it. An application-wide event filter sends mouse presses on
 * designed windows to the event link or the popup, right presses on the bare surface to moving the
 * palette, key presses to the designer keys and key releases to the function-key hooks. Closing
 * asks about saving the project first.
 */
#include "designer/main_dev_form.h"

#include "components/qt_text.h"
#include "designer/designed_window.h"
#include "designer/nearest_object.h"
#include "designer/object_views.h"
#include "designer/tile.h"
#include "objects/creation.h"
#include "project/environment_messages.h"
#include "project/save_answers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <any>

namespace hanu::designer {
namespace {

using objects::Component;
namespace kind = objects::kind;

// The surface's colour behind the tiles (teal).
const QColor kSurfaceColour(0, 128, 128);
// Where a right press puts the palette: this far up and left of the cursor.
constexpr int kPaletteOffset = 30;
// The parameter of message 2056 that switches the Ctrl shortcuts on.
constexpr int kShortcutsOn = 1;

// Bus arguments arrive as std::any; any other type, or an empty any, yields null.
Component* componentArgument(const std::any& argument) {
    if (const auto* component = std::any_cast<Component*>(&argument))
        return *component;
    return nullptr;
}

// Any non-int argument yields 0, which is not kShortcutsOn, so such a message turns the Ctrl
// shortcuts off.
int intArgument(const std::any& argument) {
    if (const auto* value = std::any_cast<int>(&argument))
        return *value;
    return 0;
}

// The items of the designer's popup menu. The first three (alignment submenus) are shown
// only for a multiple selection.
struct PopupItem {
    const char* name;
    const char* caption; // nullptr: separator
    const char* shortcut;
    int submenu; // index into kAlignmentMenus, or -1
};
struct SubItem {
    const char* name;
    const char* caption;
    int level; // 1: item of the submenu, 2: item of that item's submenu
};
const SubItem kPosAlign[] = {{"Top_A", "상", 1},    {"Bottom_A", "하", 1}, {"Left_A", "좌", 1},
                             {"Right_A", "우", 1},  {"HCenter_A", "수평", 1}, {"VCenter_A", "수직", 1}};
// A level-1 entry followed by level-2 entries becomes a nested submenu holding them (see
// buildPopup).
const SubItem kSizeAlign[] = {{"SWidth_A", "폭", 1},  {"WSMax_A", "최대", 2}, {"WSMin_A", "최소", 2},
                              {"SHeight_A", "높이", 1}, {"HMax_A", "최대", 2},  {"HMin_A", "최소", 2}};
const SubItem kTabAlign[] = {{"TWidth_A", "폭", 1},  {"WTMax_A", "최대", 2}, {"WTMin_A", "최소", 2},
                             {"THeight_A", "높이", 1}, {"N30", "최대", 2},     {"N31", "최소", 2}};
struct AlignmentMenu {
    const SubItem* items;
    std::size_t count;
};
// Indexed by PopupItem::submenu, in the order the first three popup items name them.
const AlignmentMenu kAlignmentMenus[] = {{kPosAlign, std::size(kPosAlign)},
                                         {kSizeAlign, std::size(kSizeAlign)},
                                         {kTabAlign, std::size(kTabAlign)}};
// The order here is the order in the menu; the three submenu entries start hidden.
const PopupItem kPopupItems[] = {
    {"Pos_Align", "위치 맞추기", "", 0}, {"Size_Align", "크기 맞추기", "", 1}, {"Tab_Align", "간격 맞추기", "", 2},
    {"N10", nullptr, "", -1},          {"N9", "되살리기", "Ctrl+Z", -1},       {"N8", nullptr, "", -1},
    {"N1", "복사", "Ctrl+C", -1},       {"N2", "잘라내기", "Ctrl+X", -1},        {"N3", "붙여넣기", "Ctrl+V", -1},
    {"N4", "삭제", "Del", -1},          {"N5", nullptr, "", -1},                {"N6", "위에 덮어", "Ctrl+U", -1},
    {"N7", "밑에 깔아", "Ctrl+D", -1},
};

} // namespace

QString TMainDev_f::CaptionPrefix() { return QStringLiteral("하누 개발툴: "); }

// Frameless and kept at the bottom of the stacking order, so the designed windows and tools stay
// above it; its height is one pixel short of the screen.
TMainDev_f::TMainDev_f(project::EnvironmentBus& bus, DesignerHost& host)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint), bus_(bus), host_(host), eventLink_(bus, host) {
    setObjectName(QStringLiteral("MainDev_f"));
    setWindowTitle(CaptionPrefix());
    QPalette colours = QWidget::palette();
    colours.setColor(QPalette::Window, kSurfaceColour);
    QWidget::setPalette(colours);
    setAutoFillBackground(true);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    setGeometry(screen.left(), screen.top(), screen.width(), screen.height() - 1);

    backTile_ = new TTile(this);
    backTile_->setObjectName(QStringLiteral("BackTile"));
    backTile_->SetTile(TTile::DefaultTile());
    // The tile widget fills the surface, and resizeEvent keeps it that size.
    backTile_->setGeometry(rect());
    backTile_->MakeTiles();
    buildPopup();
    installHandlers();
    // Made after buildPopup because it receives the popup right away.
    selection_ = std::make_unique<SurfaceSelection>(bus_, host_);
    selection_->SetPopup(objPopup_);
    // The event link switches the frames' dragging through this callback; the check covers calls
    // while selection_ is not set.
    eventLink_.setFrameDragging([this](bool allowed) {
        if (selection_)
            selection_->SetDraggingAllowed(allowed);
    });
    // The bus calls this when a message is posted; the actual pump runs later on the event loop.
    bus_.SetWakeCallback([this] { scheduledPump(); });
    // Filtering the whole application lets the surface see input meant for every designed window
    // and its object views.
    qApp->installEventFilter(this);
    ctrlShortcuts_ = true;
}

TMainDev_f::~TMainDev_f() {
    // The filter and the wake callback go first so no event or post reaches a half-destroyed
    // surface; the selection managers are dropped before the window views attached to them.
    qApp->removeEventFilter(this);
    bus_.SetWakeCallback({});
    selection_.reset();
    windows_.clear();
}

void TMainDev_f::setPalette(PaletteLink* palette) {
    palette_ = palette;
    eventLink_.setPalette(palette);
}

void TMainDev_f::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (backTile_)
        backTile_->setGeometry(rect());
}

void TMainDev_f::scheduledPump() {
    // Coalesces wakes: any number of posts before the event loop runs queue one pump. The flag is
    // cleared before pumping, so a post made by a handler during Pump schedules another pump.
    if (pumpScheduled_)
        return;
    pumpScheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            pumpScheduled_ = false;
            bus_.Pump();
        },
        Qt::QueuedConnection);
}

// A null caption adds a separator, a submenu index builds a hidden alignment submenu and any other
// entry becomes a plain action; every entry, separators included, takes its table name as object
// name.
void TMainDev_f::buildPopup() {
    objPopup_ = new QMenu(this);
    objPopup_->setObjectName(QStringLiteral("ObjPopup"));
    objPopup_->setToolTipsVisible(true);
    for (const PopupItem& item : kPopupItems) {
        if (!item.caption) {
            objPopup_->addSeparator()->setObjectName(QString::fromLatin1(item.name));
            continue;
        }
        if (item.submenu >= 0) {
            QMenu* submenu = objPopup_->addMenu(QString::fromUtf8(item.caption));
            submenu->menuAction()->setObjectName(QString::fromLatin1(item.name));
            submenu->menuAction()->setVisible(false);
            QMenu* level1 = nullptr;
            const AlignmentMenu& menu = kAlignmentMenus[item.submenu];
            for (std::size_t i = 0; i < menu.count; ++i) {
                const SubItem& sub = menu.items[i];
                // A level-1 entry opens a nested menu only when the next entry is level 2. Example
                // in kSizeAlign: SWidth_A is followed by WSMax_A, so it becomes a submenu holding
                // WSMax_A and WSMin_A; every entry of kPosAlign is level 1 and becomes a plain
                // action.
                const bool hasChildren = i + 1 < menu.count && menu.items[i + 1].level == 2;
                if (sub.level == 1 && hasChildren) {
                    level1 = submenu->addMenu(QString::fromUtf8(sub.caption));
                    level1->menuAction()->setObjectName(QString::fromLatin1(sub.name));
                    continue;
                }
                // A level-2 entry with no open nested menu falls back to the submenu itself.
                QMenu* into = sub.level == 2 && level1 ? level1 : submenu;
                QAction* action = into->addAction(QString::fromUtf8(sub.caption));
                action->setObjectName(QString::fromLatin1(sub.name));
            }
            continue;
        }
        QAction* action = objPopup_->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        // An empty shortcut string adds no shortcut.
        if (*item.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        action->setShortcutVisibleInContextMenu(true);
    }
    // Every item acts through the selection managers (SurfaceSelection::SetPopup).
}

void TMainDev_f::installHandlers() {
    // Runs a hook only when it is set, so an empty hook makes that part of a handler do nothing.
    auto call = [](const auto& hook, auto&&... args) {
        if (hook)
            hook(std::forward<decltype(args)>(args)...);
    };
    bus_.SetHandler(project::UM_PROJECT_TITLE, [this, call](const std::any&) {
        call(hooks_.setMainCaption, CaptionPrefix() + components::FromCp949(host_.ProjectName()));
        call(hooks_.setNeedsBuild);
    });
    bus_.SetHandler(project::UM_PROJECT_CHANGED, [this, call](const std::any&) {
        host_.MarkModified();
        call(hooks_.setNeedsBuild);
    });
    bus_.SetHandler(project::UM_SELECT_OBJECT, [this](const std::any& argument) { select(componentArgument(argument)); });
    bus_.SetHandler(project::UM_OPEN_FAILED, [this, call](const std::any&) {
        // A failed open closes the project, resets the tools and clears the name; the editor is
        // cleared through a posted message rather than directly.
        host_.CloseProject();
        call(hooks_.resetToNoProject);
        host_.SetProjectName(std::string());
        bus_.Post(project::UM_SHOW_IN_EDITOR, static_cast<Component*>(nullptr));
    });
    bus_.SetHandler(project::UM_EXIT, [this](const std::any&) { close(); });
    bus_.SetHandler(project::UM_SHOW_IN_EDITOR,
                    [this, call](const std::any& argument) { call(hooks_.showInEditor, componentArgument(argument)); });
    bus_.SetHandler(project::UM_DESELECT, [this](const std::any&) {
        // Only the current window's frames are cleared.
        if (TQVMovSizs* frames = selection_->Current())
            frames->ClearSelection();
        host_.SetCurrentObject(nullptr);
        bus_.Post(project::UM_SHOW_IN_EDITOR, static_cast<Component*>(nullptr));
    });
    for (const int message : {project::UM_OBJECT_RESIZED, project::UM_OBJECT_MOVED})
        bus_.SetHandler(message, [this, call](const std::any&) {
            call(hooks_.refreshEditorValues);
            host_.MarkModified();
            call(hooks_.setNeedsBuild);
        });
    bus_.SetHandler(project::UM_SELECT_FROM_FRAME,
                    [this](const std::any& argument) { bus_.Post(project::UM_SELECT_OBJECT, componentArgument(argument)); });
    bus_.SetHandler(project::UM_DESIGNER_SHORTCUTS,
                    [this](const std::any& argument) { ctrlShortcuts_ = intArgument(argument) == kShortcutsOn; });
    // A window that is loaded gets its view when the project shows it; one that already has
    // a view is laid out again. (A window loaded only to stay inactive is never shown.)
    bus_.SetHandler(project::UM_WINDOW_LOADED, [this](const std::any& argument) {
        if (DesignedWindow* view = ViewOfWindow(componentArgument(argument)))
            view->Rebuild();
    });
}

// Message 2040: the object becomes current and the editor follows. Building the selection
// frames belongs to the selection manager.
void TMainDev_f::select(Component* object) {
    // With no current window nothing can be selected, and the editor is cleared directly.
    Component* window = host_.CurrentWindowForm();
    if (!window) {
        host_.SetCurrentObject(nullptr);
        if (hooks_.showInEditor)
            hooks_.showInEditor(nullptr);
        return;
    }
    // Selecting the current object again only refreshes the editor; the frames stay as they are.
    if (object && object == host_.CurrentObject()) {
        bus_.Post(project::UM_SHOW_IN_EDITOR, object);
        return;
    }
    // The window itself is never the current object: choosing it, or null, clears the current
    // object and asks the frames for no selection.
    if (object && object->kind() != kind::Form)
        host_.SetCurrentObject(object);
    else {
        host_.SetCurrentObject(nullptr);
        object = nullptr;
    }
    // Shift held adds to the selection. When the manager refuses, a null selection is posted,
    // which comes back through this method.
    if (!selection_->Select(object, QGuiApplication::keyboardModifiers() & Qt::ShiftModifier)) {
        bus_.Post(project::UM_SELECT_OBJECT, static_cast<Component*>(nullptr));
        return;
    }
    // Non-visual objects stay in front of everything on the window.
    if (DesignedWindow* view = ViewOfWindow(window))
        for (const auto& owned : window->components())
            if (objects::isNonVisualKind(owned->kind()))
                if (QWidget* objectView = view->ViewOf(owned.get()))
                    objectView->raise();
    bus_.Post(project::UM_SHOW_IN_EDITOR, object);
}

DesignedWindow& TMainDev_f::HookAll(Component& window) {
    // An existing view is only rebuilt; a new one is attached to the selection, makes its window
    // current when activated and takes the execute folder from the hooks.
    if (DesignedWindow* existing = ViewOfWindow(&window)) {
        existing->Rebuild();
        return *existing;
    }
    auto view = std::make_unique<DesignedWindow>(window, bus_, this);
    DesignedWindow& added = *view;
    selection_->Attach(added);
    connect(&added, &DesignedWindow::activated, this, [this](DesignedWindow* activated) {
        host_.SetCurrentWindow(activated->model().QVName());
    });
    // The handler refers to the view it is stored in, so it cannot outlive that view.
    added.setSizedByUser([this, &added] {
        if (TQVMovSizs* frames = selection_->ManagerOf(&added.model()))
            frames->ClearSelection();
        host_.SetCurrentObject(nullptr);
        bus_.Post(project::UM_SHOW_IN_EDITOR, static_cast<Component*>(nullptr));
    });
    added.setDataFolder([this] { return hooks_.executeFolder ? hooks_.executeFolder() : std::string(); });
    windows_.push_back(std::move(view));
    return added;
}

void TMainDev_f::ReleaseWindow(const Component& window) {
    // Detaching comes before erasing, so the selection manager never holds a freed view.
    selection_->Detach(window);
    std::erase_if(windows_, [&](const auto& view) { return &view->model() == &window; });
}

DesignedWindow* TMainDev_f::ViewOfWindow(const Component* window) const {
    // A linear search over the views; null, or a window without a view, gives null.
    for (const auto& view : windows_)
        if (&view->model() == window)
            return view.get();
    return nullptr;
}

void TMainDev_f::HandOverClipboard(Component& from, Component& to) { selection_->HandOverClipboard(from, to); }

void TMainDev_f::ShowWindow(Component& window) {
    DesignedWindow* view = ViewOfWindow(&window);
    if (!view)
        view = &HookAll(window);
    // showNormal leaves a minimised or maximised state before the window is raised and activated.
    view->showNormal();
    view->show();
    view->raise();
    view->activateWindow();
}

// The model is what is written; its view stays on the screen as it is (hiding and showing
// it again would change the order of the windows, and the window manager might place it
// elsewhere).
void TMainDev_f::BeforeSerialise(Component&) {}

// Nothing to restore, since BeforeSerialise changes nothing.
void TMainDev_f::AfterSerialise(Component&) {}

// Closing a window drops its view and detaches it from the selection.
void TMainDev_f::BeforeClose(Component& window) { ReleaseWindow(window); }

void TMainDev_f::ForgetUndo(Component& window) {
    if (TQVMovSizs* frames = selection_->ManagerOf(&window))
        frames->ForgetUndo();
}

DesignedWindow* TMainDev_f::CurrentWindowView() const { return ViewOfWindow(host_.CurrentWindowForm()); }

DesignedWindow* TMainDev_f::designedWindowOf(QObject* object) const {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // Maps any widget, object views included, to the designed window at the top of its widget
    // tree; widgets of other top-level windows give null.
    QWidget* top = widget->window();
    for (const auto& view : windows_)
        if (view.get() == top)
            return view.get();
    return nullptr;
}

void TMainDev_f::movePaletteToCursor(QPoint cursor) {
    QWidget* palette = hooks_.paletteWindow ? hooks_.paletteWindow() : nullptr;
    if (!palette)
        return;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The palette goes kPaletteOffset up and left of the cursor, or to 0 when the cursor is closer
    // to the edge than that, and is pulled back when it would reach past the right or bottom edge.
    // Example on a 1920x1080 screen at (0,0), cursor (1900,500), palette 300x400: x starts at
    // 1870, then 300 >= 20 gives x = 1620; 400 < 580 keeps y = 470.
    int x = cursor.x() - screen.left() < kPaletteOffset ? 0 : cursor.x() - kPaletteOffset;
    int y = cursor.y() - screen.top() < kPaletteOffset ? 0 : cursor.y() - kPaletteOffset;
    const QSize size = palette->frameGeometry().size();
    if (size.width() >= screen.width() - cursor.x())
        x = screen.width() - size.width();
    if (size.height() >= screen.height() - cursor.y())
        y = screen.height() - size.height();
    palette->move(x, y);
    palette->show();
    palette->raise();
}

bool TMainDev_f::eventFilter(QObject* watched, QEvent* event) {
    // Returning true swallows the event before its widget sees it; false lets it through.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto& mouse = static_cast<QMouseEvent&>(*event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            break;
        // On the bare surface a right press moves the palette, and no press there is swallowed.
        if (widget == backTile_ || widget == this) {
            if (mouse.button() == Qt::RightButton)
                movePaletteToCursor(mouse.globalPosition().toPoint());
            return false;
        }
        DesignedWindow* window = designedWindowOf(widget);
        if (!window)
            break;
        // A press on a window that is not current makes it current first.
        if (host_.CurrentWindowForm() != &window->model())
            host_.SetCurrentWindow(window->model().QVName());
        // A double click anywhere on a designed window opens the object editor.
        if (event->type() == QEvent::MouseButtonDblClick) {
            if (hooks_.showObjectEditor)
                hooks_.showObjectEditor();
            return true;
        }
        if (mouse.button() == Qt::RightButton) {
            objPopup_->popup(mouse.globalPosition().toPoint());
            return true;
        }
        // Middle and other buttons are swallowed, so the object views never see them.
        if (mouse.button() != Qt::LeftButton)
            return true;
        Component* control = ComponentOfView(widget);
        if (selection_->IsFrame(widget)) {
            // A selection frame moves and sizes the selection itself; with a palette tool
            // chosen, a press on a selected object starts the rubber band on it instead (the
            // new object goes into it when it is a container).
            if (!palette_ || palette_->SelectedKind() == kind::NoObject)
                return false;
            // IsFrame has confirmed that the widget is a frame, which this cast relies on.
            control = &static_cast<TQVMovSiz*>(widget)->CtrlComponent();
        }
        if (!control)
            return false; // the window's menu bar keeps its own clicks
        QWidget* view = window->ViewOf(control);
        // A control without a view in this window is swallowed.
        if (!view)
            return true;
        eventLink_.LeftButtonDown(*window, *control, *view, mouse.globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseMove:
        // Moves and releases go to the event link only while a band is running; otherwise they
        // pass on.
        if (eventLink_.dragging()) {
            eventLink_.MouseMove(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (eventLink_.dragging() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            eventLink_.LeftButtonUp(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        }
        break;
    case QEvent::KeyPress: {
        // Key events reach each widget up the parent chain; the filter acts once, on the
        // widget that has the focus (or the window itself).
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || (QApplication::focusWidget() && widget != QApplication::focusWidget()) ||
            (!QApplication::focusWidget() && !widget->isWindow()))
            break;
        return handleKeyPress(static_cast<QKeyEvent&>(*event), designedWindowOf(widget));
    }
    case QEvent::KeyRelease: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || (QApplication::focusWidget() && widget != QApplication::focusWidget()) ||
            (!QApplication::focusWidget() && !widget->isWindow()))
            break;
        auto& key = static_cast<QKeyEvent&>(*event);
        // Auto-repeated releases are ignored, so a held function key fires its action once, on the
        // real release.
        if (key.isAutoRepeat())
            break;
        handleKeyRelease(key);
        // A Tab release on a designed window is swallowed, as its press is.
        if (key.key() == Qt::Key_Tab && designedWindowOf(widget))
            return true;
        break;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

bool TMainDev_f::handleKeyPress(QKeyEvent& event, DesignedWindow* target) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Alt hides the error window and shows the palette, unless the command editor takes the focus
    // or the editor holds a list, in which case the release shows it.
    if (event.key() == Qt::Key_Alt) {
        if (hooks_.hideErrorWindow)
            hooks_.hideErrorWindow();
        if (hooks_.focusCommandEditor && hooks_.focusCommandEditor())
            return false;
        const bool onRelease = hooks_.editorHoldsList && hooks_.editorHoldsList();
        if (QWidget* palette = hooks_.paletteWindow ? hooks_.paletteWindow() : nullptr;
            palette && !palette->isActiveWindow() && !onRelease) {
            palette->show();
            palette->raise();
        }
        return false;
    }
    DesignedWindow* current = CurrentWindowView();
    if (!current)
        return false;
    if (target == current) {
        // Tab alone is swallowed; Ctrl+Tab and Ctrl+Backtab become Ctrl+0, the next-window key.
        if (event.key() == Qt::Key_Tab && !(modifiers & Qt::ControlModifier))
            return true;
        if ((event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) && (modifiers & Qt::ControlModifier)) {
            designerKey(Qt::Key_0, Qt::ControlModifier);
            return true;
        }
        designerKey(event.key(), modifiers);
        return true;
    }
    // Off the designed windows a Ctrl key may only raise the current window: shortcuts on, window
    // shown and the hook, when set, agreeing.
    if (ctrlShortcuts_ && (modifiers & Qt::ControlModifier) && !target && current->isHidden() == false &&
        (!hooks_.ctrlMayRaise || hooks_.ctrlMayRaise()))
        current->raise();
    return false;
}

void TMainDev_f::designerKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    // The selection manager gets the key first; only what it leaves is handled here.
    if (selection_->Key(key, modifiers, ctrlShortcuts_))
        return;
    if (ctrl) {
        if (ctrlShortcuts_ && (key == Qt::Key_0 || key == Qt::Key_Tab) && hooks_.nextWindow)
            hooks_.nextWindow();
        // Nudging, the clipboard and undo act through the selection manager.
        return;
    }
    if (shift)
        return; // sizing by keys acts through the selection manager
    Component* current = host_.CurrentObject();
    switch (key) {
    case Qt::Key_Escape: {
        // The parent becomes current (none when it is the window) and the frames follow it.
        Component* parent = current ? current->parent() : nullptr;
        // Example: Escape on an object inside a panel makes the panel current; on an object placed
        // directly on the window, nothing becomes current.
        Component* next = parent && parent->kind() != kind::Form ? parent : nullptr;
        host_.SetCurrentObject(next);
        selection_->Select(next, false);
        bus_.Post(project::UM_SHOW_IN_EDITOR, next);
        break;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (!current)
            break;
        const Direction direction = key == Qt::Key_Left    ? Direction::Left
                                    : key == Qt::Key_Right ? Direction::Right
                                    : key == Qt::Key_Up    ? Direction::Up
                                                           : Direction::Down;
        // The nearest object is selected through the bus as a click would be; none in that
        // direction leaves the selection as it is.
        if (Component* nearest = NearestObject(*current, direction))
            bus_.Post(project::UM_SELECT_OBJECT, nearest);
        break;
    }
    default: break;
    }
}

void TMainDev_f::handleKeyRelease(QKeyEvent& event) {
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    auto call = [](const std::function<void()>& hook) {
        if (hook)
            hook();
    };
    switch (event.key()) {
    case Qt::Key_Alt:
        // Alt's release shows the palette only in the case the press left out, when the editor
        // holds a list.
        if (hooks_.editorHoldsList && hooks_.editorHoldsList())
            if (QWidget* palette = hooks_.paletteWindow ? hooks_.paletteWindow() : nullptr) {
                palette->show();
                palette->raise();
            }
        break;
    case Qt::Key_F1: call(hooks_.help); break;
    // Ctrl picks the second action of F8 and F11.
    case Qt::Key_F8: call(ctrl ? hooks_.makeExecutable : hooks_.run); break;
    case Qt::Key_F9: call(hooks_.terminate); break;
    case Qt::Key_F11:
        if (ctrl ? hooks_.showAllCommands : hooks_.editInitCommands)
            (ctrl ? hooks_.showAllCommands : hooks_.editInitCommands)();
        break;
    case Qt::Key_F12: call(hooks_.toggleEditorAndPalette); break;
    default: break;
    }
}

void TMainDev_f::closeEvent(QCloseEvent* event) {
    // Any answer but cancelled closes the project and lets the window close; closed() is emitted
    // after the base handler.
    if (host_.AskSaveProject() == project::kAnswerCancelled) {
        event->ignore();
        return;
    }
    host_.CloseProject();
    event->accept();
    QWidget::closeEvent(event);
    emit closed();
}

} // namespace hanu::designer
