// What the selection frames need of the view of a designed window: the views of its objects
// and the means to keep them in step with the model. The designed window's view implements it.
#pragma once

#include "objects/component.h"

class QWidget;

namespace hanu::designer {

class SelectionHost {
public:
    virtual ~SelectionHost() = default;
    // The view of an object (the client area for the window), or null.
    virtual QWidget* ViewOf(const objects::Component* object) const = 0;
    // The object whose view this widget is (or lies inside), or null.
    virtual objects::Component* ObjectOfView(const QWidget* widget) const = 0;
    // Gives a new object and everything parented to it a view.
    virtual void AddObjectView(objects::Component& object) = 0;
    // Drops the views of an object and its children before the model frees them.
    virtual void RemoveObjectView(const objects::Component& object) = 0;
    // Brings one object's view in step with the model.
    virtual void SyncObject(const objects::Component& object) = 0;
    // Stacks the views of the object and its siblings in the order of their parent's
    // children (the last on top).
    virtual void SyncOrder(const objects::Component& object) = 0;
};

} // namespace hanu::designer
