// The designer's views of designed objects: the shared object views (components/) with the
// designer's design-time ways on top. The view never holds what the files need; it is
// refreshed from the model.
#pragma once

#include "objects/component.h"

#include <QWidget>

namespace hanu::designer {

// Creates the widget that shows `object` inside `parent`: the control its kind stands for,
// or a glyph panel for a non-visual object; it takes no focus and leaves presses to the
// designer. Null for components without a view of their own (menus, menu items,
// components of classes the model does not know).
QWidget* CreateObjectView(objects::Component& object, QWidget* parent);

// Brings a view in step with its object: bounds, texts, items, colours.
void SyncObjectView(QWidget& view, const objects::Component& object);

// The object a view (or any widget inside it) shows, or null.
objects::Component* ComponentOfView(const QWidget* widget);
// Marks a widget as the view of a component.
void SetComponentOfView(QWidget& widget, objects::Component* component);

// Design-time widgets never take the focus: applies to the widget and everything inside it.
void MakeDesignTime(QWidget& widget);

} // namespace hanu::designer
