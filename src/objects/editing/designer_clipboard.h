// The designer's clipboard: copies of objects as stream trees, each under the component name
// of the object it was copied from. It is private to the environment (not the system's
// clipboard) and passes from window to window when another window becomes current.
#pragma once

#include "objects/component.h"
#include "platform/stream/component_stream.h"

#include <string>
#include <vector>

namespace hanu::objects::editing {

struct ClipboardCopy {
    std::string key;         // component name of the source object
    platform::stream::ObjectNode tree; // the object and everything parented to it; root name cleared
};

class DesignerClipboard {
public:
    // Replaces the copies with those of the objects, in the order given.
    void CopyFrom(const std::vector<Component*>& objects);
    const std::vector<ClipboardCopy>& copies() const { return copies_; }
    bool empty() const { return copies_.empty(); }
    void Clear() { copies_.clear(); }
    // Takes over the copies of another clipboard, which is emptied.
    void TakeFrom(DesignerClipboard& other);

private:
    std::vector<ClipboardCopy> copies_;
};

} // namespace hanu::objects::editing
