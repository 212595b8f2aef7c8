/*
 * Turns a grid edit into model changes plus an ordered list of effects for the environment to run.
 * Each Apply function checks the text against the row's rules and writes the value through
 * setAtRow, which refuses when the object has no property of a fitting type. On success it returns
 * the text to show, with effects that usually begin with a view sync and end with a
 * project-changed post. A refusal returns the cell's former text and no effects, so the editor
 * reverts. Renames, data-source bindings and name checks walk every object of the window, nested
 * ones included, depth first.
 */
#include "editors/object_editor/rows/apply_edit.h"

#include "editors/object_editor/rows/blank_text.h"
#include "editors/object_editor/rows/grid_rows.h"
#include "editors/object_editor/rows/property_access.h"
#include "objects/shortcut_text.h"
#include "platform/codepage.h"
#include "project/environment_messages.h"

#include <algorithm>
#include <charconv>
#include <span>

namespace hanu::editors {
namespace {

using objects::Component;
using objects::PropertyId;
using objects::PropertyType;
namespace kind = objects::kind;
namespace property = objects::property;

constexpr std::int64_t kSizeLimit = 2000;
constexpr PropertyId kLimitedRows[] = {35, 36, 54, 104};   // 내부높이, 내부폭, 높이, 폭: 0…2000
constexpr PropertyId kNonNegativeRows[] = {27, 30, 47, 48}; // 칸폭, 칸높이, 고정종칸수, 고정횡칸수: ≥ 0
constexpr PropertyId kRowPosition = 133;
constexpr PropertyId kRowVisible = property::Visible;
constexpr PropertyId kRowStandardColours = 148;
constexpr PropertyId kRowTransparentWindow = 115;
constexpr PropertyId kBorderIconRows[] = {99, 71, 69};
constexpr PropertyId kRowCursor = 25, kRowAlign = 8, kRowAlignment = 9, kRowScrollKind = 128, kRowButtonStyle = 74;
constexpr PropertyId kRowViewStyle = 160, kRowBorderStyle = 16, kRowRaiseSunk = 84, kRowShortCut = 152;
constexpr PropertyId kRowDataSource = 164, kRowDataField = 165, kRowIndexFields = 170, kRowMaster = 172;
constexpr PropertyId kRowTableName = 173;
constexpr std::int64_t kAlignmentRight = 1, kAlignmentCentre = 2;
constexpr std::int64_t kGridLeft = 0, kGridCentre = 1, kGridRight = 2;

bool contains(std::span<const PropertyId> ids, PropertyId id) { return std::ranges::find(ids, id) != ids.end(); }

// Every effect starts blank, with no message and no names; only the helpers below fill the fields
// their kind uses.
Effect of(EffectKind k, Component* object, bool flag = false) {
    Effect effect{k, nullptr, 0, {}, {}, false};
    effect.object = object;
    effect.flag = flag;
    return effect;
}
Effect post(int message, Component* object = nullptr) {
    Effect effect = of(EffectKind::Post, object);
    effect.message = message;
    return effect;
}
Effect sync(Component& object) { return of(EffectKind::SyncView, &object); }
Effect refresh() { return of(EffectKind::RefreshValues, nullptr); }
Effect renamed(EffectKind k, Component& object, const std::string& oldName, const std::string& newName) {
    Effect effect = of(k, &object);
    effect.oldName = oldName;
    effect.newName = newName;
    return effect;
}

// The shown text is the cell's former text, so the editor goes back to it.
ApplyResult refused(std::string_view cellText) { return {false, std::string(cellText), {}}; }

// Pre-order, depth first: each owned object is visited before its own children, and the owner
// itself is never visited.
void forEachOwned(Component& owner, const std::function<void(Component&)>& visit) {
    for (const auto& owned : owner.components()) {
        visit(*owned);
        forEachOwned(*owned, visit);
    }
}

// Only ASCII letters fold, so CP949 double-byte characters compare byte for byte.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
bool equalsIgnoringLatinCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::ranges::equal(a, b, [](char x, char y) { return upper(x) == upper(y); });
}

std::optional<std::int64_t> readDecimal(std::string_view text) {
    // std::from_chars does not accept a leading plus, so it is dropped here. "+12" reads 12, while
    // "", "+" and "12a" give nothing.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Sets the value behind a row; false when the object has none of that type.
bool setAtRow(Component& object, PropertyId id, objects::PropertyValue value) {
    // A negative index means the object's class has no property behind this row.
    const int index = PropertyIndexOfRow(object, id);
    if (index < 0)
        return false;
    const auto& d = object.classInfo()->properties[static_cast<std::size_t>(index)];
    // A value of the wrong alternative, such as text for an integer row, is refused without
    // touching the object.
    if (!objects::ValueFitsType(d.type, value))
        return false;
    object.SetValueAt(static_cast<std::size_t>(index), std::move(value));
    return true;
}

std::int64_t integerAtRow(const Component& object, PropertyId id, std::int64_t fallback = 0) {
    const int index = PropertyIndexOfRow(object, id);
    if (index < 0)
        return fallback;
    const auto* value = std::get_if<std::int64_t>(&object.ValueAt(static_cast<std::size_t>(index)));
    // A row that is missing or holds a non-integer value gives the fallback.
    return value ? *value : fallback;
}

void renameEverywhere(Component& object, const std::string& oldName, const std::string& newName,
                      std::vector<Effect>& effects) {
    // A window's rename reaches both the window menu and the project's record. Its caption follows
    // only when it still equalled the old name, and the values are refreshed because the caption
    // row may have changed.
    if (object.kind() == kind::Form) {
        effects.push_back(renamed(EffectKind::RenameWindowItem, object, oldName, newName));
        if (object.HasProperty("Caption") && object.GetText("Caption") == oldName)
            object.Set("Caption", newName);
        effects.push_back(renamed(EffectKind::RenameWindow, object, oldName, newName));
        effects.push_back(refresh());
    } else if (object.kind() == kind::MenuItem) {
        // Popup-menu properties name menu items, so every object of the window that points at the
        // old name is moved to the new one.
        forEachOwned(object.window(), [&](Component& c) {
            if (c.HasProperty("QVPopMenu") && c.QVPopMenu() == oldName)
                c.SetQVPopMenu(newName);
        });
    }
    // Every rename, of any kind, rebuilds the object's entry in the object list.
    effects.push_back(of(EffectKind::ReplaceListEntry, &object));
}

} // namespace

bool IsAcceptableNewName(const Component& object, std::string_view name, const EditContext& context) {
    // The trimmed text decides only the first character. Blanks anywhere in the untrimmed name are
    // refused below, so " a" fails as well.
    const std::string_view core = TrimBlanks(name);
    if (core.empty())
        return false;
    const auto first = static_cast<unsigned char>(core.front());
    const bool latin = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || first == '_';
    // A first byte in 160…254 is taken as a double-byte lead byte, so a name may start with one.
    constexpr unsigned char kLeadFirst = 160, kLeadLast = 254;
    if (!latin && !(first >= kLeadFirst && first <= kLeadLast))
        return false;
    if (std::ranges::any_of(name, IsBlankByte))
        return false;
    // The window-name check is skipped when the context leaves the hook empty.
    if (context.isWindowName && context.isWindowName(name))
        return false;
    bool taken = false;
    // The object itself is among the visited objects, so its own current name counts as taken.
    forEachOwned(const_cast<Component&>(object.window()), [&](Component& c) { taken = taken || c.QVName() == name; });
    return !taken;
}

ApplyResult ApplyText(Component& object, PropertyId id, std::string_view text, std::string_view cellText,
                      const EditContext& context) {
    // Text rows show exactly what was typed.
    ApplyResult result{true, std::string(text), {}};
    if (id == property::Name) {
        if (!IsAcceptableNewName(object, text, context))
            return refused(cellText);
        // The old name is kept before the set because the rename effects need both names.
        const std::string oldName = object.QVName();
        object.SetQVName(std::string(text));
        // For a window the effects then run in this order: sync, window menu, project record,
        // refresh, list entry, select, project changed.
        result.effects.push_back(sync(object));
        renameEverywhere(object, oldName, std::string(text), result.effects);
    } else {
        if (!setAtRow(object, id, std::string(text)))
            return refused(cellText);
        result.effects.push_back(sync(object));
    }
    result.effects.push_back(of(EffectKind::SelectOnly, &object));
    result.effects.push_back(post(project::UM_PROJECT_CHANGED));
    return result;
}

ApplyResult ApplyInteger(Component& object, PropertyId id, std::string_view text, std::string_view cellText,
                         const EditContext&) {
    const std::string_view t = TrimBlanks(text);
    // d marks a failed read. It is 0 normally and 1 when the text is exactly "0", so "0" reads 0
    // and passes while "abc" falls back to 0 and is refused. "5" reads 5 and passes.
    const std::int64_t d = t == "0" ? 1 : 0;
    std::int64_t value = readDecimal(t).value_or(d);
    if (value == d)
        return refused(cellText);
    // For example, 2500 in a limited row becomes 2000 and -5 becomes 0. The rows of
    // kNonNegativeRows only lose negative values.
    if (contains(kLimitedRows, id))
        value = std::clamp<std::int64_t>(value, 0, kSizeLimit);
    else if (contains(kNonNegativeRows, id))
        value = std::max<std::int64_t>(value, 0);
    // A scroll bar's position is kept between the values of rows 132 and 131. When 131 is the
    // smaller, say 132 = 10 and 131 = 5, the range collapses to 10.
    if (id == kRowPosition && object.kind() == kind::ScrollBar)
        value = std::clamp(value, integerAtRow(object, 132), std::max(integerAtRow(object, 132), integerAtRow(object, 131)));
    if (!setAtRow(object, id, value))
        return refused(cellText);
    // The shown text is the value after clamping, so 2500 typed into a limited row shows 2000.
    ApplyResult result{true, std::to_string(value), {sync(object)}};
    // Docks and toolbars are also posted to be shown again in the editor.
    if (object.kind() == kind::Dock || object.kind() == kind::Toolbar)
        result.effects.push_back(post(project::UM_SHOW_IN_EDITOR, &object));
    result.effects.push_back(refresh());
    result.effects.push_back(post(project::UM_SELECTION_REFRESH));
    result.effects.push_back(post(project::UM_PROJECT_CHANGED));
    return result;
}

ApplyResult ApplyYesNo(Component& object, PropertyId id, std::string_view text, const EditContext&) {
    // Only the exact CP949 yes text means on; any other text means off.
    const bool on = text == platform::codepage::utf8ToCp949("참");
    const bool form = object.kind() == kind::Form;
    ApplyResult result{true, std::string(text), {}};
    if (id == kRowTransparentWindow && object.kind() == kind::MulImage) {
        Component& window = object.window();
        // Turning the transparent window on saves the window's border style on the image object.
        // Turning it off writes that saved style back to the window and syncs the window.
        if (on && window.HasProperty("BorderStyle"))
            object.Set("QVBorderStylePrev", window.GetInteger("BorderStyle"));
        if (!SetYesNo(object, id, on))
            return refused(text);
        if (!on && window.HasProperty("BorderStyle")) {
            window.Set("BorderStyle", object.GetInteger("QVBorderStylePrev"));
            result.effects.push_back(sync(window));
        }
    } else if (!SetYesNo(object, id, on)) {
        return refused(text);
    }
    // The object's sync goes first, ahead of any window sync added above.
    result.effects.insert(result.effects.begin(), sync(object));
    // RecreateFrame is followed by ReactivateEditor, so the object editor ends up active after the
    // frame is rebuilt.
    if (form && contains(kBorderIconRows, id)) {
        result.effects.push_back(of(EffectKind::RecreateFrame, &object));
        result.effects.push_back(of(EffectKind::ReactivateEditor, &object));
    }
    // The flag carries the new state to the project's start-visible record.
    if (form && id == kRowVisible)
        result.effects.push_back(of(EffectKind::SetStartVisible, &object, on));
    if (form && id == kRowStandardColours)
        result.effects.push_back(of(EffectKind::RaiseWindow, &object));
    result.effects.push_back(refresh());
    result.effects.push_back(post(project::UM_SELECTION_REFRESH));
    result.effects.push_back(post(project::UM_PROJECT_CHANGED));
    return result;
}

Component* FindDataSource(const Component& object, std::string_view name) {
    // The !found guard keeps the first match in walk order; later objects with the same name are
    // ignored. Only query and table objects count.
    Component* found = nullptr;
    forEachOwned(const_cast<Component&>(object.window()), [&](Component& c) {
        if (!found && (c.kind() == kind::SQL || c.kind() == kind::Table) && equalsIgnoringLatinCase(c.QVName(), name))
            found = &c;
    });
    return found;
}

namespace {

// The window list's rows: names and bindings.
bool applyWindowEntry(Component& object, PropertyId id, std::string_view entry) {
    // Each case returns whether the model changed.
    const std::string text(entry);
    switch (id) {
    case property::PopupMenu:
        // Objects without a popup-menu property refuse the entry.
        if (!object.HasProperty("QVPopMenu"))
            return false;
        object.SetQVPopMenu(text);
        return true;
    case kRowDataSource: {
        // The binding is set even when nothing matched, which clears it. The row text is stored
        // only when a source was found or the object is a DBGrid; otherwise the text is dropped
        // and the edit still counts as a change.
        Component* source = FindDataSource(object, entry);
        object.SetDataSource(source);
        if (source || object.kind() == kind::DBGrid)
            return setAtRow(object, id, text);
        return true;
    }
    case kRowMaster:
        // A master must name a table object, so a query name or an unknown name is refused.
        if (Component* master = FindDataSource(object, entry); master && master->kind() == kind::Table)
            return setAtRow(object, id, text);
        return false;
    case kRowDataField:
    case kRowIndexFields:
    case kRowTableName: return setAtRow(object, id, text);
    default: return false;
    }
}

} // namespace

ApplyResult ApplyListChoice(Component& object, PropertyId id, NamedList list, std::string_view entry,
                            const EditContext& context) {
    const objects::ObjectKind k = object.kind();
    // The result is marked applied even when nothing changed; the cell then keeps the chosen entry
    // and no effects are returned.
    ApplyResult result{true, std::string(entry), {}};
    bool changed = true;
    if (list == NamedList::Window) {
        changed = applyWindowEntry(object, id, entry);
    } else if (id == kRowShortCut) {
        // An entry ShortCutOfText cannot read stores 0.
        changed = setAtRow(object, id, objects::ShortCutOfText(entry).value_or(0));
    } else if (id == kRowViewStyle && k != kind::FileVw) {
        changed = false;
    } else if (const auto type = ValueNameTypeOfList(list, k)) {
        // A string grid's alignment list is read with the plain alignment names and mapped to the
        // grid's numbering below.
        const objects::ValueNameType convertBy =
            (list == NamedList::Alignment && k == kind::StringGrid) ? objects::ValueNameType::Alignment : *type;
        // The third argument is the row's current value, read as 0 when the row has none.
        std::int64_t value = context.names.ValueOf(convertBy, entry, integerAtRow(object, id));
        if (k == kind::Dock && id == kRowAlign) {
            // Dock positions are alignments 1–4 stored as 0–3. Alignment 3 is stored as 2, and any
            // other alignment is refused.
            changed = value >= 1 && value <= 4 && setAtRow(object, id, value - 1);
        } else if (id == kRowAlignment && (k == kind::CheckBox || k == kind::RadioButton) && value == kAlignmentCentre) {
            changed = false;
        } else {
            if (id == kRowAlignment && k == kind::StringGrid)
                value = value == kAlignmentCentre ? kGridCentre : value == kAlignmentRight ? kGridRight : kGridLeft;
            changed = setAtRow(object, id, value);
        }
    }
    if (!changed)
        return result; // the cell keeps the chosen text, as the list shows it
    result.effects.push_back(sync(object));
    // The view-style row gets only the sync.
    if (id == kRowViewStyle)
        return result;
    if (id == kRowBorderStyle && k == kind::Form)
        result.effects.push_back(of(EffectKind::RaiseWindow, &object));
    // The cursor and align rows skip the value refresh, though the align row still posts a
    // selection refresh below.
    const bool refreshes = id != kRowCursor && id != kRowAlign;
    if (refreshes)
        result.effects.push_back(refresh());
    if (id == kRowScrollKind || id == kRowButtonStyle || id == kRowAlign)
        result.effects.push_back(post(project::UM_SELECTION_REFRESH));
    result.effects.push_back(post(project::UM_PROJECT_CHANGED));
    return result;
}

std::string NextEntry(const std::vector<std::string>& entries, std::string_view current) {
    // With no entries the current text stays; an unknown or last entry wraps to the first. For
    // {"A","B","C"}, "B" gives "C", while "C" and "X" give "A".
    if (entries.empty())
        return std::string(current);
    const auto it = std::ranges::find(entries, current);
    if (it == entries.end() || it + 1 == entries.end())
        return entries.front();
    return *(it + 1);
}

ApplyResult ApplyColour(Component& object, PropertyId id, std::int64_t colour, const EditContext& context) {
    // A colour the row cannot hold returns a default result: not applied, empty text and no
    // effects.
    if (!setAtRow(object, id, colour))
        return {};
    ApplyResult result = DialogChanged(object, id, context);
    // Inserted after the sync, so the effects run: sync, project changed, selection refresh,
    // refresh, project changed.
    result.effects.insert(result.effects.begin() + 1, post(project::UM_PROJECT_CHANGED));
    // The number replaces the text PropertyText gave, so a named colour shows as its number here.
    result.shownText = std::to_string(colour);
    return result;
}

ApplyResult ApplyFontText(Component& object, std::string_view fontText, const EditContext& context) {
    // The font is set without a check, so this result always counts as applied.
    SetFont(object, ParseFontText(fontText, context.names));
    ApplyResult result = DialogChanged(object, property::Font, context);
    result.effects.insert(result.effects.begin() + 1, post(project::UM_PROJECT_CHANGED));
    return result;
}

ApplyResult DialogChanged(Component& object, PropertyId id, const EditContext& context) {
    // The shown text is read back from the model, so it reflects what the dialog stored.
    ApplyResult result{true, PropertyText(object, id, -1, context.names), {}};
    result.effects = {sync(object), post(project::UM_SELECTION_REFRESH), refresh(), post(project::UM_PROJECT_CHANGED)};
    return result;
}

} // namespace hanu::editors
