/*
 * Builds and refreshes the designer's widgets for designed objects on top of the shared
 * object-view builder, overriding creation, bounds and behaviour so that views are shown, enabled,
 * read-only and take no focus. Each view is tagged with its component through a dynamic property,
 * and ComponentOfView walks up from any inner widget to find it.
 */
#include "designer/object_views.h"

#include "components/captioned_area.h"
#include "components/effect_label.h"
#include "components/file_view.h"
#include "components/folder_tree.h"
#include "components/picture_box.h"
#include "components/object_view_builder.h"
#include "designer/non_visual_view.h"
#include "objects/creation.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVariant>

namespace hanu::designer {
namespace {

namespace kind = objects::kind;
using components::CaptionedArea;
using objects::Component;

// This dynamic property holds the component pointer as an integer.
constexpr const char* kComponentProperty = "hanuComponent";

// The shared views with the designer's ways: inputs that take no text, non-visual objects
// as glyph panels, outlines around graphic objects, and every view enabled and shown
// whatever the program will start with.
class DesignTimeViews final : public components::ObjectViewBuilder {
protected:
    QWidget* createWidget(const Component& object, QWidget* parent) override {
        QWidget* view = objects::isNonVisualKind(object.kind())
                            ? new NonVisualView(object.kind(), parent)
                            : components::ObjectViewBuilder::createWidget(object, parent);
        // A null from the builder passes through untouched, so menus and unknown classes get no
        // view.
        if (!view)
            return nullptr;
        makeInert(*view, object.kind());
        MakeDesignTime(*view);
        return view;
    }

    QRect boundsOf(const Component& object) const override {
        QRect bounds = components::ObjectViewBuilder::boundsOf(object);
        // Non-visual objects keep their position but always take the fixed glyph-panel size.
        if (objects::isNonVisualKind(object.kind()))
            bounds.setSize({objects::kNonVisualSize, objects::kNonVisualSize});
        return bounds;
    }

    void applyBehaviour(QWidget& view, const Component&) override {
        view.setEnabled(true);
        view.show();
        // A designed file view renames, moves and deletes nothing.
        if (auto* files = qobject_cast<components::TQVFlieView*>(&view))
            files->setReadOnly(true);
    }

private:
    // Each cast relies on the kind matching the widget class that the builder made for it; kinds
    // not listed stay as built.
    static void makeInert(QWidget& view, objects::ObjectKind k) {
        switch (k) {
        case kind::Edit: static_cast<QLineEdit&>(view).setReadOnly(true); break;
        case kind::Memo: static_cast<QPlainTextEdit&>(view).setReadOnly(true); break;
        case kind::ComboBox: static_cast<QComboBox&>(view).lineEdit()->setReadOnly(true); break;
        case kind::StringGrid:
        case kind::DBGrid: {
            auto& grid = static_cast<QAbstractItemView&>(view);
            grid.setSelectionMode(QAbstractItemView::NoSelection);
            grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
            break;
        }
        case kind::MultiLabel: static_cast<components::TQVMulLabel&>(view).setDesigning(true); break;
        case kind::MulImage: static_cast<components::TQVGraphicEx&>(view).setDesigning(true); break;
        // The animated picture gets a dashed outline drawn around it.
        case kind::AniGif: static_cast<CaptionedArea&>(view).setOutline(CaptionedArea::Outline::Dashed); break;
        // A designed folder tree shows its drives only.
        case kind::DirTree: static_cast<components::TDirTree&>(view).setReadingFolders(false); break;
        default: break;
        }
    }
};

} // namespace

void MakeDesignTime(QWidget& widget) {
    widget.setFocusPolicy(Qt::NoFocus);
    widget.setContextMenuPolicy(Qt::NoContextMenu);
    // Only the children present now lose the focus; widgets added later keep their own policy.
    for (QWidget* child : widget.findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
}

objects::Component* ComponentOfView(const QWidget* widget) {
    // Walks up through the parents and stops at the first top-level window, so a press on an inner
    // part of a view still finds the component, while the search never goes past that window.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant stored = w->property(kComponentProperty);
        if (stored.isValid())
            return reinterpret_cast<objects::Component*>(stored.value<quintptr>());
        if (w->isWindow())
            break;
    }
    return nullptr;
}

void SetComponentOfView(QWidget& widget, objects::Component* component) {
    widget.setProperty(kComponentProperty, QVariant::fromValue(reinterpret_cast<quintptr>(component)));
}

QWidget* CreateObjectView(objects::Component& object, QWidget* parent) {
    // A temporary builder carrying the design-time overrides does the work for each call.
    QWidget* view = DesignTimeViews().Create(object, parent);
    if (!view)
        return nullptr;
    // Tags the view so that ComponentOfView can map presses on it, or on its inner widgets, back
    // to the object.
    SetComponentOfView(*view, &object);
    // A picture box put on the window shows its picture plainly; a picture loaded later plays
    // its effect.
    if (auto* box = qobject_cast<components::TQVGraphicEx*>(view))
        box->setEffectPending(false);
    return view;
}

// Uses a fresh design-time builder, as creation does, so the same overrides apply.
void SyncObjectView(QWidget& view, const objects::Component& object) { DesignTimeViews().Sync(view, object); }

} // namespace hanu::designer
