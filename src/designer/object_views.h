// The Qt views of designed objects: every kind gets a widget that looks like the control it
// stands for. The view never holds what the files need; it is refreshed from the model.
#pragma once

#include "objects/component.h"

#include <QColor>
#include <QFont>
#include <QWidget>

namespace hanu::designer {

// Creates the widget that shows `object` inside `parent` (design-time: no focus, presses
// left to the designer). Null for components without a view of their own (menus, menu
// items, components of classes the model does not know).
QWidget* CreateObjectView(objects::Component& object, QWidget* parent);

// Brings a view in step with its object: bounds, texts, items, colours.
void SyncObjectView(QWidget& view, const objects::Component& object);

// The object a view (or any widget inside it) shows, or null.
objects::Component* ComponentOfView(const QWidget* widget);
// Marks a widget as the view of a component.
void SetComponentOfView(QWidget& widget, objects::Component* component);

// The font an object's stored font stands for (the environment's own font for the classic
// platform's fonts), starting from `base` for what it does not store.
QFont FontOfObject(const objects::Component& object, const QFont& base);

// The colour a stored colour value stands for (system colours through the palette).
QColor ColorOfValue(std::int64_t value);

// Design-time widgets never take the focus: applies to the widget and everything inside it.
void MakeDesignTime(QWidget& widget);

} // namespace hanu::designer
