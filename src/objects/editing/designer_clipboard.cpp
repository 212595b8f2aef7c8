/*
 * Fills the designer clipboard with stream trees of the given objects, each keyed by the source's
 * component name, and hands the whole set of copies from one clipboard to another.
 */
#include "objects/editing/designer_clipboard.h"

#include "objects/window_stream.h"

namespace hanu::objects::editing {

void DesignerClipboard::CopyFrom(const std::vector<Component*>& objects) {
    std::vector<ClipboardCopy> copies;
    for (const Component* object : objects) {
        if (!object)
            continue;
        ClipboardCopy copy{object->Name(), ComponentToNode(*object)};
        copy.tree.name.clear();
        copies.push_back(std::move(copy));
    }
    // The old copies are replaced only once all new ones are built.
    copies_ = std::move(copies);
}

void DesignerClipboard::TakeFrom(DesignerClipboard& other) {
    // Without this check the self-move followed by clear() would empty the clipboard.
    if (&other == this)
        return;
    copies_ = std::move(other.copies_);
    other.copies_.clear();
}

} // namespace hanu::objects::editing
