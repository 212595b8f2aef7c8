/*
 * Builds the text of each grid row from the model. PropertyRows walks the kind's property list and
 * asks PropertyText for each value. PropertyText answers special rows first (file, menu, scroll,
 * font, icon slots, effect) and then formats the rest by property type. EventRows lists either a
 * function object's ten slots or the kind's events, with a marker in place of the script. The
 * fixed texts are converted to CP949 once, and both builders return at least one, possibly empty,
 * row.
 */
#include "editors/object_editor/rows/grid_rows.h"

#include "editors/object_editor/rows/blank_text.h"
#include "editors/object_editor/rows/function_slots.h"
#include "editors/object_editor/rows/property_access.h"
#include "objects/event_text.h"
#include "objects/kind_lists.h"
#include "objects/shortcut_text.h"
#include "platform/codepage.h"

#include <algorithm>

namespace hanu::editors {
namespace {

using objects::Component;
using objects::PropertyId;
using objects::PropertyType;
using objects::ValueNameType;
namespace kind = objects::kind;

namespace property = objects::property;

// The fixed texts of the grid (CP949).
struct Texts {
    std::string yes = platform::codepage::utf8ToCp949("참");
    std::string no = platform::codepage::utf8ToCp949("거짓");
    std::string bitmap = platform::codepage::utf8ToCp949("[비트맵]");
    std::string icon = platform::codepage::utf8ToCp949("[아이콘]");
    std::string lines = platform::codepage::utf8ToCp949("[내용]");
    std::string menu = platform::codepage::utf8ToCp949("[메뉴]");
    std::string fileRow = platform::codepage::utf8ToCp949("[…]");
    std::string marker = platform::codepage::utf8ToCp949("명령하달");
};
const Texts& texts() {
    // A function-local static, built on the first call and shared afterwards.
    static const Texts fixed;
    return fixed;
}
const std::string& yesNoText(bool value) { return value ? texts().yes : texts().no; }

constexpr PropertyId kRowAlign = 8, kRowAlignment = 9, kRowEffect = 118, kRowShortCut = 152;
constexpr PropertyId kRowFileOpen = 156, kRowFileSave = 157, kRowMenu = 68;
constexpr PropertyId kRowHorzScroll = 58, kRowVertScroll = 102, kRowFixedColour = 46;
constexpr PropertyId kGradientRows[] = {144, 145, 146, 147};

// The value-name type of an enumerated row.
std::optional<ValueNameType> namesOfRow(PropertyId id, objects::ObjectKind k) {
    // Rows not listed have no names, and PropertyText then shows them empty.
    switch (id) {
    case 6: return ValueNameType::AutoActivate;
    case kRowAlign: return ValueNameType::Align;
    // A string grid's alignment row uses its own name table.
    case kRowAlignment: return k == kind::StringGrid ? ValueNameType::GridAlignment : ValueNameType::Alignment;
    case 13: return ValueNameType::BtnKind;
    case 14: return ValueNameType::BtnLayout;
    case 16: return ValueNameType::FormBorderStyle;
    case 24: return ValueNameType::ComboStyle;
    case 25:
    case 34: return ValueNameType::Cursor;
    case 31: return ValueNameType::FontDevice;
    case 32: return ValueNameType::DeviceType;
    case 74: return ValueNameType::MulBtnStyle;
    case 84: return ValueNameType::RaiseSunk;
    case 90: return ValueNameType::ScrollBars;
    case 110: return ValueNameType::SizeMode;
    case 128: return ValueNameType::ScrollKind;
    case 134:
    case 135: return ValueNameType::Bevel;
    case 141: return ValueNameType::PrintScale;
    case 142: return ValueNameType::ProgKind;
    case 160: return ValueNameType::ViewStyle;
    default: return std::nullopt;
    }
}

// Colour rows that always show the number.
bool colourAsNumber(PropertyId id, objects::ObjectKind k) {
    // These rows show the number even when the colour has a name.
    if (id == property::Color)
        return k == kind::DirTree || k == kind::FileVw || k == kind::Dock || k == kind::Toolbar;
    return id == kRowFixedColour && k == kind::DBGrid;
}

std::string colourText(std::int64_t value, PropertyId id, objects::ObjectKind k, const objects::TQVGetType& names) {
    // The value is cut to 32 bits and read as signed, so 4294967295 shows as -1.
    const std::int64_t colour = static_cast<std::int32_t>(value);
    if (colourAsNumber(id, k))
        return std::to_string(colour);
    const std::string name = names.NameOf(ValueNameType::Color, colour).value_or(std::string());
    // Gradient rows show empty text when the colour has no name; other rows fall back to the
    // number.
    if (!name.empty() || std::ranges::find(kGradientRows, id) != std::end(kGradientRows))
        return name;
    return std::to_string(colour);
}

std::string scrollText(const Component& window, PropertyId id) {
    const ScrollBarValues p = ScrollBarOf(window, id);
    const auto yesNo = [](bool b) { return yesNoText(b); };
    // Six comma-separated fields: increment, margin, position and range as numbers, then tracking
    // and visible as yes/no texts.
    return std::to_string(p.increment) + "," + std::to_string(p.margin) + "," + std::to_string(p.position) + "," +
           std::to_string(p.range) + "," + yesNo(p.tracking) + "," + yesNo(p.visible);
}

// Events shown by no kind of these.
bool kindWithoutEvents(objects::ObjectKind k) {
    // Kinds at or past NoObject are included, so a missing object has no events.
    return k == kind::OSDialog || k == kind::ColorDialog || k == kind::FontDialog || k == kind::PrintDialog ||
           k == kind::Dock || k >= kind::NoObject;
}

} // namespace

const std::string& CommandMarker() { return texts().marker; }

// Function objects are excluded as well, because their event page lists the ten slots instead.
bool KindHasEvents(objects::ObjectKind k) { return !kindWithoutEvents(k) && k != kind::Function; }

std::string PropertyText(const Component& object, PropertyId id, int slot, const objects::TQVGetType& names) {
    const objects::ObjectKind k = object.kind();
    // These rows are answered before any property lookup, and the first match wins, so a font row
    // never reaches the type switch.
    if (id == kRowFileOpen || id == kRowFileSave)
        return texts().fileRow;
    if (id == kRowMenu)
        return texts().menu;
    if (k == kind::Form && (id == kRowHorzScroll || id == kRowVertScroll))
        return scrollText(object, id);
    if (id == property::Font)
        return FontText(object, names);
    if (k == kind::PowCvs && id == property::Icon) {
        // Each icon slot shows its number, such as "(2)", with the icon text appended when that
        // slot holds bytes.
        const std::string number = "(" + std::to_string(slot) + ")";
        const std::string bytes = object.HasProperty(PowCvsIconProperty(slot)) ? object.GetText(PowCvsIconProperty(slot)) : "";
        return bytes.empty() ? number : number + texts().icon;
    }
    // The effect row's text is built from both the effect and the box width.
    if (id == kRowEffect && object.HasProperty("Effect"))
        return names.EffectText(static_cast<int>(object.GetInteger("Effect")),
                                static_cast<int>(object.GetInteger("BoxWidth")));
    const int index = PropertyIndexOfRow(object, id);
    // A row with no property behind it shows nothing.
    if (index < 0)
        return {};
    const auto& d = object.classInfo()->properties[static_cast<std::size_t>(index)];
    const objects::PropertyValue& value = object.ValueAt(static_cast<std::size_t>(index));
    if (id == kRowShortCut) {
        const std::string text = objects::ShortCutText(std::get<std::int64_t>(value));
        // An empty shortcut text is replaced by the no-shortcut text.
        return text.empty() ? objects::NoShortCutText() : text;
    }
    switch (d.type) {
    case PropertyType::String:
    case PropertyType::Reference: return std::get<std::string>(value);
    // Event-text properties show nothing on this page.
    case PropertyType::EventText: return {};
    case PropertyType::Integer:
        // Among integer rows, only row 119 switches to yes/no, and only when YesNoOf reads a
        // value.
        if (const auto yesNo = YesNoOf(object, id); yesNo && id == 119)
            return yesNoText(*yesNo);
        return std::to_string(std::get<std::int64_t>(value));
    case PropertyType::Boolean: return yesNoText(std::get<bool>(value));
    case PropertyType::Color: return colourText(std::get<std::int64_t>(value), id, k, names);
    // A list shows a fixed placeholder when it has lines and nothing when it is empty.
    case PropertyType::StringList: return std::get<std::vector<std::string>>(value).empty() ? std::string() : texts().lines;
    case PropertyType::Binary:
        if (std::get<std::string>(value).empty())
            return {};
        return id == property::Icon ? texts().icon : texts().bitmap;
    case PropertyType::Enum:
    case PropertyType::Set:
    case PropertyType::Cursor:
    case PropertyType::Charset: {
        // Set rows and row 18 show yes/no when YesNoOf reads a value; row 84 never does.
        if (const auto yesNo = YesNoOf(object, id);
            yesNo && (d.type == PropertyType::Set || id == 18) && id != 84)
            return yesNoText(*yesNo);
        std::int64_t number = std::get<std::int64_t>(value);
        if (k == kind::Dock && id == kRowAlign)
            number += 1; // the dock's positions top, bottom, left, right are the alignments 1–4
        if (const auto type = namesOfRow(id, k))
            return names.NameOf(*type, number).value_or(std::string());
        return {};
    }
    }
    return {};
}

std::vector<GridRow> PropertyRows(const Component* object, const objects::TQVGetType& names) {
    // A null object is treated as NoObject.
    const objects::ObjectKind k = object ? object->kind() : kind::NoObject;
    std::vector<GridRow> rows;
    if (k >= kind::NoObject) {
        rows.emplace_back();
        return rows;
    }
    int icon = 0;
    for (const PropertyId id : objects::KindProperties(k)) {
        GridRow row;
        row.caption = objects::PropertyName(id);
        row.property = id;
        // PowCvs icon rows get slots 0, 1, 2… in the order the kind lists them.
        if (k == kind::PowCvs && id == property::Icon)
            row.slot = icon++;
        row.value = PropertyText(*object, id, row.slot, names);
        rows.push_back(std::move(row));
    }
    if (rows.empty())
        rows.emplace_back();
    return rows;
}

std::vector<GridRow> EventRows(const Component* object) {
    const objects::ObjectKind k = object ? object->kind() : kind::NoObject;
    std::vector<GridRow> rows;
    if (k == kind::Function) {
        for (int slot = 0; slot < kFunctionSlotCount; ++slot) {
            const SlotHead head = SplitFunctionHead(FunctionHeadText(*object, slot));
            // The caption is the head's keyword and the value is the function name; the row has no
            // property and carries its slot.
            rows.push_back({head.keyword, head.name, objects::kNoRow, objects::event::UserFunction, slot});
        }
        return rows;
    }
    if (!kindWithoutEvents(k))
        for (const objects::EventId id : objects::KindEvents(k)) {
            GridRow row;
            row.caption = objects::EventName(id);
            row.event = id;
            const std::string text = objects::GetEventText(*object, id);
            // Only whether the script has non-blank text is shown, as the marker or an empty cell.
            const bool blank = IsBlankText(text);
            row.value = blank ? std::string() : CommandMarker();
            rows.push_back(std::move(row));
        }
    if (rows.empty())
        rows.emplace_back();
    return rows;
}

} // namespace hanu::editors
