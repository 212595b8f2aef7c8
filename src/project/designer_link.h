// What the project model asks of the design surface. The designer keeps each designed
// window's view, its selection manager (with the designer's clipboard) and the database
// connections of its table and query objects; the model only tells it when to act. An
// environment without a design surface (the command line, the tests) uses
// HeadlessDesigner, which has nothing to show, select, connect or undo.
#pragma once

#include "objects/component.h"

namespace hanu::project {

class DesignerLink {
public:
    virtual ~DesignerLink() = default;

    // SetCurrentWindow: the selection manager of `to` takes over the designer clipboard
    // (the list of copies) of `from`, whose clipboard is emptied.
    virtual void HandOverClipboard(objects::Component& from, objects::Component& to) = 0;
    // Makes a window visible, raised at its bounds and restored (hooking it for the
    // designer first when it is new to the surface).
    virtual void ShowWindow(objects::Component& window) = 0;
    // Before a window is serialised: its selection manager is destroyed, it is hidden and
    // its query objects are disconnected. AfterSerialise undoes all of that.
    virtual void BeforeSerialise(objects::Component& window) = 0;
    virtual void AfterSerialise(objects::Component& window) = 0;
    // Before a window is closed: its selection is cleared and its database objects are
    // disconnected.
    virtual void BeforeClose(objects::Component& window) = 0;
    // Discards the window's undo information (the objects kept for undoing a delete go for
    // good): before the whole project is checked and when the window closes.
    virtual void ForgetUndo(objects::Component& window) = 0;
};

class HeadlessDesigner final : public DesignerLink {
public:
    void HandOverClipboard(objects::Component&, objects::Component&) override {}
    void ShowWindow(objects::Component&) override {}
    void BeforeSerialise(objects::Component&) override {}
    void AfterSerialise(objects::Component&) override {}
    void BeforeClose(objects::Component&) override {}
    void ForgetUndo(objects::Component&) override {}
};

} // namespace hanu::project
