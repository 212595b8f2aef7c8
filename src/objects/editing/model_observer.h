// What the views of a designed window hear from the editing operations: the model changes
// first, the views follow.
#pragma once

#include "objects/component.h"

namespace hanu::objects::editing {

class ModelObserver {
public:
    virtual ~ModelObserver() = default;
    // The object (with everything parented to it) has joined the window.
    virtual void ObjectAdded(Component& object) = 0;
    // The model is about to free the object and everything parented to it.
    virtual void ObjectRemoving(Component& object) = 0;
    // The object's bounds changed.
    virtual void BoundsChanged(Component& object) = 0;
    // The object's place among its parent's children (its stacking order) changed.
    virtual void OrderChanged(Component& object) = 0;
};

} // namespace hanu::objects::editing
