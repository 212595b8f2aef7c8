// Applying an edit made in the object editor's grid to the model: the text, integer,
// yes/no and list rows with their rules, and the results of the "…" dialogs. Each apply
// returns whether it changed the model, the text the row then shows, and the effects the
// environment must carry out, in order (the notices it posts among them).
#pragma once

#include "editors/object_editor/rows/row_editors.h"
#include "objects/component.h"
#include "objects/value_names.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::editors {

enum class EffectKind : std::uint8_t {
    SyncView,           // the designed window's view of `object` follows the model
    Post,               // post `message` (2039, 2040, 2043, 2045) with `object` as argument
    RefreshValues,      // the grid refreshes its values (ShowObject without rebuild)
    RenameWindowItem,   // the main window's window menu: `oldName` becomes `newName`
    RenameWindow,       // the project's record of the window: `oldName` becomes `newName`
    ReplaceListEntry,   // the object list entry of `object` is made anew and selected
    SelectOnly,         // `object` becomes the only selected object
    SetStartVisible,    // the project's record of window `object`: visible at start = `flag`
    RaiseWindow,        // the designed window `object` comes back to the top
    RecreateFrame,      // window `object` got other border icons: shown again, not activated
    ReactivateEditor,   // the object editor becomes the active window again
};

struct Effect {
    EffectKind kind;
    objects::Component* object = nullptr;
    int message = 0;
    std::string oldName;
    std::string newName;
    bool flag = false;
    friend bool operator==(const Effect&, const Effect&) = default;
};

struct ApplyResult {
    bool applied = false;  // false: refused; the row keeps (and the editor goes back to) its text
    std::string shownText; // what the editor shows afterwards (CP949)
    std::vector<Effect> effects;
};

// What an edit needs to know beyond the object.
struct EditContext {
    const objects::TQVGetType& names;
    // Whether a window of the project has that name.
    std::function<bool(std::string_view)> isWindowName;
};

// Whether a text may become an object's script name: not a window's name, not the name of
// any object of the window (nested ones included), starting like a name, without blanks.
bool IsAcceptableNewName(const objects::Component& object, std::string_view name, const EditContext& context);

ApplyResult ApplyText(objects::Component& object, objects::PropertyId id, std::string_view text,
                      std::string_view cellText, const EditContext& context);
ApplyResult ApplyInteger(objects::Component& object, objects::PropertyId id, std::string_view text,
                         std::string_view cellText, const EditContext& context);
ApplyResult ApplyYesNo(objects::Component& object, objects::PropertyId id, std::string_view text,
                       const EditContext& context);
ApplyResult ApplyListChoice(objects::Component& object, objects::PropertyId id, NamedList list,
                            std::string_view entry, const EditContext& context);

// The next entry after `current` (after the last, the first): a double click on a list.
std::string NextEntry(const std::vector<std::string>& entries, std::string_view current);

// Results of the "…" dialogs.
// A colour chosen for a colour row (the number shown afterwards).
ApplyResult ApplyColour(objects::Component& object, objects::PropertyId id, std::int64_t colour,
                        const EditContext& context);
// A font chosen for the font row.
ApplyResult ApplyFontText(objects::Component& object, std::string_view fontText, const EditContext& context);
// Any other dialog that changed the object.
ApplyResult DialogChanged(objects::Component& object, objects::PropertyId id, const EditContext& context);

// Looks a data source up among the window's query and table objects (Latin case ignored).
objects::Component* FindDataSource(const objects::Component& object, std::string_view name);

} // namespace hanu::editors
