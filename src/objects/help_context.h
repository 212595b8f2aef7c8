// Which help key F1 stands for in the current editing context. The environment describes
// the context; this decides the key from the identifier tables.
#pragma once

#include "objects/identifiers.h"

#include <optional>
#include <string_view>

namespace hanu::objects {

struct HelpContext {
    enum class Focus {
        CommandEditor,          // the command editor is the active window
        ObjectEditorCommands,   // the object editor is active and shows its command tab
        ObjectEditorProperties, // the object editor is active and shows its property tab
        Palette,                // the palette window is active
        Elsewhere,
    };
    Focus focus = Focus::Elsewhere;
    EventId commandEditorEvent = event::NoEvent; // the command editor's current event
    std::string_view rowCaption;                 // column 0 of the object editor's current row (CP949)
    std::optional<ObjectKind> selectedKind;      // the kind of the selected object, if any
    ObjectKind paletteKind = kind::NoObject;     // the kind of the palette's selected button
    bool windowOpen = false;
};

// The help key of the context; empty when the context has none (nothing happens).
HelpKey ResolveHelpKey(const HelpContext& context);

} // namespace hanu::objects
