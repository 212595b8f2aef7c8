// Makes the Qt view of a designed object: the control its kind stands for, kept in step with
// the object's stored look (bounds, font, colours, captions, texts, items). One builder serves
// the designer and the run-time system; each derives from it and adds only its own ways — the
// designer its design-time behaviour (no focus, no input, a stand-in for what shows only at
// run time), the run-time system the state a program starts with (names, enabled, visible,
// checked, read-only).
#pragma once

#include "objects/component.h"

#include <QFont>
#include <QRect>
#include <QWidget>

namespace hanu::components {

class ObjectViewBuilder {
public:
    virtual ~ObjectViewBuilder() = default;

    // The view of `object` inside `parent`, in step with the object. Null for an object with
    // no view: windows, menus, components of classes the model does not know, and the kinds
    // createWidget makes nothing for.
    QWidget* Create(const objects::Component& object, QWidget* parent);
    // Brings a view this builder made in step with its object.
    void Sync(QWidget& view, const objects::Component& object);

protected:
    ObjectViewBuilder() = default;
    ObjectViewBuilder(const ObjectViewBuilder&) = default;
    ObjectViewBuilder& operator=(const ObjectViewBuilder&) = default;

    // The widget of an object, before it is brought in step. The base makes the control of
    // each visual kind and nothing for non-visual objects.
    virtual QWidget* createWidget(const objects::Component& object, QWidget* parent);
    // The area the view takes in its parent; the base reads the stored bounds.
    virtual QRect boundsOf(const objects::Component& object) const;
    // The builder's own behaviour, applied after the stored look at every sync.
    virtual void applyBehaviour(QWidget& view, const objects::Component& object) = 0;
};

// A window's look on its client area, which the objects that take their parent's font and
// colour follow: its colour and its font (from `base` for what the window does not store).
void SyncWindowLook(QWidget& client, const objects::Component& window, const QFont& base);

} // namespace hanu::components
