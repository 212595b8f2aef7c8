/*
 * Keeps one selection manager per designed window and sends the designer's selection and editing
 * commands to the right one. Attach builds an Entry from the window's view, an adapter that shows
 * the view's widgets to the frames, and a TQVMovSizs on the window's model. Detach destroys that
 * Entry. Clicks, keys and popup items find their manager through the host's current window. Cut
 * and paste go out as bus messages that carry the window, so their handlers find the manager by
 * that window instead. The popup's alignment submenus are shown only while two or more frames are
 * selected.
 */
#include "designer/selection/surface_selection.h"

#include "components/qt_text.h"
#include "designer/designed_window.h"
#include "designer/object_views.h"
#include "objects/editing/editing_texts.h"

#include <QAction>
#include <QMessageBox>

#include <algorithm>
#include <optional>

namespace hanu::designer {
namespace {

using objects::Component;
using objects::editing::Arrangement;
using objects::editing::Direction;

// The views of a designed window as the selection frames see them.
class DesignedWindowViews final : public SelectionHost {
public:
    DesignedWindowViews(DesignedWindow& view, DesignerHost& host) : view_(view), host_(host) {}
    QWidget* ViewOf(const Component* object) const override { return view_.ViewOf(object); }
    // The window's client area stands for the window itself. Any other widget maps to its
    // component only if that component belongs to this window, so a widget of another designed
    // window gives null.
    Component* ObjectOfView(const QWidget* widget) const override {
        if (widget == view_.clientArea())
            return &view_.model();
        Component* object = ComponentOfView(widget);
        return object && &object->window() == &view_.model() ? object : nullptr;
    }
    void AddObjectView(Component& object) override { view_.AddObjectView(object); }
    // The walk goes up from the current object through its parents, so it clears the current
    // object when that object is the removed one or is nested anywhere inside it.
    void RemoveObjectView(const Component& object) override {
        // The object is about to be freed: it can no longer be the current object.
        for (const Component* c = host_.CurrentObject(); c; c = c->parent())
            if (c == &object) {
                host_.SetCurrentObject(nullptr);
                break;
            }
        view_.RemoveObjectView(object);
    }
    void SyncObject(const Component& object) override { view_.SyncObject(object); }
    void SyncOrder(const Component& object) override { view_.SyncOrder(object); }

private:
    DesignedWindow& view_;
    DesignerHost& host_;
};

// The popup items that arrange a multiple selection.
struct ArrangeItem {
    const char* name;
    Arrangement arrangement;
};
// Maps popup action object names to arrangements. SetPopup looks each name up, and a name with no
// matching action in the popup is skipped.
constexpr ArrangeItem kArrangeItems[] = {
    {"Top_A", Arrangement::AlignTop},           {"Bottom_A", Arrangement::AlignBottom},
    {"Left_A", Arrangement::AlignLeft},         {"Right_A", Arrangement::AlignRight},
    {"HCenter_A", Arrangement::AlignMiddles},   {"VCenter_A", Arrangement::AlignCentres},
    {"WSMax_A", Arrangement::WidthLargest},     {"WSMin_A", Arrangement::WidthSmallest},
    {"HMax_A", Arrangement::HeightLargest},     {"HMin_A", Arrangement::HeightSmallest},
    {"WTMax_A", Arrangement::SpaceAcrossLargest}, {"WTMin_A", Arrangement::SpaceAcrossSmallest},
    {"N30", Arrangement::SpaceDownLargest},     {"N31", Arrangement::SpaceDownSmallest},
};
// The object names of the submenus whose actions showAlignment shows or hides.
constexpr const char* kAlignmentMenus[] = {"Pos_Align", "Size_Align", "Tab_Align"};

// Only the four arrow keys give a direction. Key uses the empty result to tell arrows from letter
// keys under Ctrl and Shift.
std::optional<Direction> directionOf(int key) {
    switch (key) {
    case Qt::Key_Left: return Direction::Left;
    case Qt::Key_Up: return Direction::Up;
    case Qt::Key_Right: return Direction::Right;
    case Qt::Key_Down: return Direction::Down;
    default: return std::nullopt;
    }
}

// Whether some container up the parent chain is disabled.
bool insideDisabledContainer(const Component& object) {
    // Only ancestors are checked, not the object itself. The walk stops at the first Form, so the
    // window's own Enabled does not count. An ancestor without an Enabled property is passed over.
    for (const Component* p = object.parent(); p && p->kind() != objects::kind::Form; p = p->parent())
        if (p->HasProperty("Enabled") && !p->GetBoolean("Enabled"))
            return true;
    return false;
}

} // namespace

// `view` is not owned. `manager` is declared after `views`, so it is destroyed first, while the
// adapter it holds a reference to still exists.
struct SurfaceSelection::Entry {
    DesignedWindow* view;
    std::unique_ptr<DesignedWindowViews> views;
    std::unique_ptr<TQVMovSizs> manager;
};

SurfaceSelection::SurfaceSelection(project::EnvironmentBus& bus, DesignerHost& host) : bus_(bus), host_(host) {
    // The handlers are installed before any window is attached. Until then, every message they get
    // finds no manager and does nothing.
    installHandlers();
}

SurfaceSelection::~SurfaceSelection() = default;

void SurfaceSelection::Attach(DesignedWindow& view) {
    // A second Attach for the same model keeps the first entry.
    if (ManagerOf(&view.model()))
        return;
    auto entry = std::make_unique<Entry>();
    entry->view = &view;
    entry->views = std::make_unique<DesignedWindowViews>(view, host_);
    entry->manager = std::make_unique<TQVMovSizs>(view.model(), *entry->views, bus_);
    entries_.push_back(std::move(entry));
}

void SurfaceSelection::Detach(const Component& window) {
    // Erasing the entry destroys its manager and then its adapter, in reverse declaration order.
    std::erase_if(entries_, [&](const auto& e) { return &e->view->model() == &window; });
}

TQVMovSizs* SurfaceSelection::ManagerOf(const Component* window) const {
    // This is a linear search by model address. A null window matches no entry, so it gives null.
    for (const auto& e : entries_)
        if (&e->view->model() == window)
            return e->manager.get();
    return nullptr;
}

TQVMovSizs* SurfaceSelection::Current() const { return ManagerOf(host_.CurrentWindowForm()); }

bool SurfaceSelection::IsFrame(const QWidget* widget) const {
    // True when the widget is a frame of any attached window, not only the current one.
    return std::ranges::any_of(entries_, [&](const auto& e) { return e->manager->IsFrame(widget); });
}

void SurfaceSelection::SetDraggingAllowed(bool allowed) {
    for (const auto& e : entries_)
        e->manager->SetDraggingAllowed(allowed);
}

void SurfaceSelection::SetPopup(QMenu* popup) {
    popup_ = popup;
    if (!popup)
        return;
    // Actions are found by object name among the popup's children. A missing name connects
    // nothing. The popup is the connection context, so these connections end when the popup is
    // destroyed.
    const auto connect = [&](const char* name, auto slot) {
        if (auto* action = popup->findChild<QAction*>(QString::fromLatin1(name)))
            QObject::connect(action, &QAction::triggered, popup, slot);
    };
    connect("N9", [this] { Undo(); });
    connect("N1", [this] { Copy(); });
    connect("N2", [this] { Cut(); });
    connect("N3", [this] { Paste(); });
    connect("N4", [this] { Delete(); });
    connect("N6", [this] { Reorder(objects::editing::Layer::Front); });
    connect("N7", [this] { Reorder(objects::editing::Layer::Back); });
    // Bringing to front and sending to back need a current object that can change its layer.
    QObject::connect(popup, &QMenu::aboutToShow, popup, [this] {
        const bool layering = CanReorder();
        for (const char* name : {"N6", "N7"})
            if (auto* action = popup_->findChild<QAction*>(QString::fromLatin1(name)))
                action->setEnabled(layering);
    });
    for (const ArrangeItem& item : kArrangeItems) {
        // The arrangement is copied into the lambda, so each action keeps its own value after the
        // loop moves on.
        const Arrangement arrangement = item.arrangement;
        connect(item.name, [this, arrangement] { Arrange(arrangement); });
    }
}

void SurfaceSelection::showAlignment(bool shown) {
    if (!popup_)
        return;
    for (const char* name : kAlignmentMenus)
        for (QAction* action : popup_->findChildren<QAction*>(QString::fromLatin1(name)))
            action->setVisible(shown);
}

bool SurfaceSelection::Select(Component* object, bool shift) {
    TQVMovSizs* manager = Current();
    // The submenus are hidden first, so every early return leaves them hidden.
    showAlignment(false);
    if (!manager)
        return true;
    // Forms, menu items and objects inside a disabled container cannot be framed, so the click
    // clears the selection and still counts as handled.
    if (!object || object->kind() == objects::kind::Form || object->kind() == objects::kind::MenuItem ||
        insideDisabledContainer(*object)) {
        manager->ClearSelection();
        return true;
    }
    if (!shift) {
        // A click on one of several selected objects keeps the group (it can be dragged).
        if (manager->frames().size() < 2 || !manager->FrameOf(*object))
            manager->SelectOnly(object);
        showAlignment(manager->frames().size() > 1);
        return true;
    }
    // With Shift, the result is false only when AddToSelection returns null.
    const bool added = manager->AddToSelection(object) != nullptr;
    showAlignment(manager->frames().size() > 1);
    return added;
}

bool SurfaceSelection::Key(int key, Qt::KeyboardModifiers modifiers, bool ctrlShortcuts) {
    TQVMovSizs* manager = Current();
    if (!manager)
        return false;
    // Ctrl is tested before Shift, so Ctrl+Shift+arrow moves rather than resizes.
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    const auto direction = directionOf(key);
    if (ctrl) {
        // With Ctrl shortcuts turned off, Ctrl keys are left unhandled so they can be handled
        // elsewhere.
        if (!ctrlShortcuts)
            return false;
        if (direction) {
            manager->NudgeMove(*direction);
            return true;
        }
        switch (key) {
        case Qt::Key_C: Copy(); return true;
        case Qt::Key_V: Paste(); return true;
        // This posts the same message as Cut() does.
        case Qt::Key_X: bus_.Post(project::UM_CUT, &manager->window()); return true;
        case Qt::Key_Z: Undo(); return true;
        case Qt::Key_U: Reorder(objects::editing::Layer::Front); return true;
        case Qt::Key_D: Reorder(objects::editing::Layer::Back); return true;
        default: return false;
        }
    }
    if (shift) {
        if (!direction)
            return false;
        manager->NudgeSize(*direction);
        return true;
    }
    // Delete is always taken, even when nothing is deleted because there is no current object or
    // deleting is disabled.
    if (key == Qt::Key_Delete) {
        if (host_.CurrentObject() && manager->EnabledDel())
            Delete();
        return true;
    }
    return false;
}

void SurfaceSelection::HandOverClipboard(const Component& from, const Component& to) {
    TQVMovSizs* old = ManagerOf(&from);
    TQVMovSizs* next = ManagerOf(&to);
    // The clipboard moves only between two different windows that both have managers.
    if (old && next && old != next)
        next->session().TakeClipboardFrom(old->session());
}

void SurfaceSelection::Undo() {
    if (TQVMovSizs* manager = Current())
        manager->UndoLast();
}

void SurfaceSelection::Copy() {
    TQVMovSizs* manager = Current();
    // A selection containing a dock produces a notice; the rest of the copy is handled by the
    // manager.
    if (manager && manager->CopySelection() == objects::editing::CopyResult::ContainsDock)
        QMessageBox::information(nullptr, components::FromCp949(objects::editing::NoticeCaption()),
                                 components::FromCp949(objects::editing::DockNotCopiedText()));
}

void SurfaceSelection::Cut() {
    // Cut and Paste only post a message naming the window. The handlers installed below do the
    // work.
    if (TQVMovSizs* manager = Current())
        bus_.Post(project::UM_CUT, &manager->window());
}

void SurfaceSelection::Paste() {
    if (TQVMovSizs* manager = Current())
        bus_.Post(project::UM_PASTE, &manager->window());
}

void SurfaceSelection::Delete() {
    TQVMovSizs* manager = Current();
    if (!manager || !manager->EnabledDel())
        return;
    // After deleting, the window is posted as the object to select.
    manager->DeleteSelection();
    // The window itself becomes the selected object.
    bus_.Post(project::UM_SELECT_OBJECT, &manager->window());
}

void SurfaceSelection::Arrange(Arrangement arrangement) {
    if (TQVMovSizs* manager = Current())
        manager->Arrange(arrangement);
}

bool SurfaceSelection::Reorder(objects::editing::Layer layer) {
    TQVMovSizs* manager = Current();
    // This acts on the host's current object, not on the framed selection.
    return manager && manager->Reorder(host_.CurrentObject(), layer);
}

bool SurfaceSelection::CanReorder() const {
    const TQVMovSizs* manager = Current();
    return manager && manager->session().CanReorder(host_.CurrentObject());
}

void SurfaceSelection::installHandlers() {
    // The argument must hold exactly a Component*. Any other type gives null, and ManagerOf(null)
    // finds no manager, so the message is ignored.
    const auto windowOf = [](const std::any& argument) -> Component* {
        if (const auto* window = std::any_cast<Component*>(&argument))
            return *window;
        return nullptr;
    };
    // Makes the current window's frames mirror the host's current object, or clears them when
    // there is none.
    bus_.SetHandler(project::UM_SELECTION_REFRESH, [this](const std::any&) {
        TQVMovSizs* manager = Current();
        if (!manager)
            return;
        if (Component* current = host_.CurrentObject())
            manager->SelectOnly(current);
        else
            manager->ClearSelection();
    });
    bus_.SetHandler(project::UM_PASTE, [this, windowOf](const std::any& argument) {
        if (TQVMovSizs* manager = ManagerOf(windowOf(argument)))
            manager->PasteClipboard();
    });
    bus_.SetHandler(project::UM_CUT, [this, windowOf](const std::any& argument) {
        TQVMovSizs* manager = ManagerOf(windowOf(argument));
        if (!manager)
            return;
        // A cut is a copy followed by a delete. If the copy reports a dock, the cut stops before
        // deleting, so nothing is removed without being copied.
        if (manager->CopySelection() == objects::editing::CopyResult::ContainsDock) {
            QMessageBox::information(nullptr, components::FromCp949(objects::editing::NoticeCaption()),
                                     components::FromCp949(objects::editing::DockNotCopiedText()));
            return;
        }
        // The editor is told to show nothing only when the delete reports that something was
        // removed.
        if (manager->DeleteSelection())
            bus_.Post(project::UM_SHOW_IN_EDITOR, static_cast<Component*>(nullptr));
    });
}

} // namespace hanu::designer
