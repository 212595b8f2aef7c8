/*
 * Picks the help key for F1 from the focused window. Each editor focus maps its current event, row
 * caption or palette kind through the identifier tables, and any other focus falls back to kinds.
 */
#include "objects/help_context.h"

namespace hanu::objects {

HelpKey ResolveHelpKey(const HelpContext& c) {
    using Focus = HelpContext::Focus;
    switch (c.focus) {
    case Focus::CommandEditor: return EventHelpKey(c.commandEditorEvent);
    case Focus::ObjectEditorCommands: return EventHelpKey(EventIdOfCaption(c.rowCaption));
    case Focus::ObjectEditorProperties:
        return PropertyHelpKey(PropertyIdOfCaption(c.rowCaption), c.selectedKind.value_or(kind::NoObject));
    case Focus::Palette: return KindHelpKey(c.paletteKind);
    case Focus::Elsewhere: break;
    }
    // With no selection, an open window gives the form's key and a closed one the key of
    // kind::NoObject.
    if (c.selectedKind)
        return KindHelpKey(*c.selectedKind);
    return KindHelpKey(c.windowOpen ? kind::Form : kind::NoObject);
}

} // namespace hanu::objects
