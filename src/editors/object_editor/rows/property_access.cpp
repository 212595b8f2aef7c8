/*
 * Maps editor rows to the property values behind them in an object's class description, and reads
 * or writes those values. A row's property is found through PropertyIndexOfRow. Yes/no rows are
 * then read or written as booleans, single set bits or nonzero numbers, depending on the
 * descriptor type. Font and scroll-bar rows are composite values, kept as several dotted
 * sub-properties under a common prefix, which are joined or split here. Font sizes are converted
 * between points and stored heights on a 96-dpi design screen.
 */
#include "editors/object_editor/rows/property_access.h"

#include "objects/value_domains.h"

#include <charconv>

namespace hanu::editors {
namespace {

using objects::Component;
using objects::PropertyId;
using objects::PropertyType;

// Rows whose yes/no value lives in a set, enum or integer property rather than in a boolean.
constexpr PropertyId kRowSystemMenu = 99;
constexpr PropertyId kRowMinimise = 71;
constexpr PropertyId kRowMaximise = 69;
constexpr PropertyId kRowBorder = 18;
constexpr PropertyId kRowPassword = 119;
constexpr PropertyId kRowMultiSelect = 75;
// The password row stores this character code when on and 0 when off.
constexpr std::int64_t kPasswordStar = '*';
constexpr std::int64_t kSingleBorder = 1;
constexpr std::int64_t kNoBorder = 0;

// The set element a yes/no row stands for, for the rows kept as one bit of a set.
std::optional<std::string_view> setElementOfRow(PropertyId row) {
    // A set-typed property behind a row not listed here has no element, so it reads as no value
    // and cannot be set.
    switch (row) {
    case kRowSystemMenu: return "biSystemMenu";
    case kRowMinimise: return "biMinimize";
    case kRowMaximise: return "biMaximize";
    case kRowMultiSelect: return "ofAllowMultiSelect";
    default: return std::nullopt;
    }
}

// SetMask of a one-element set yields that element's bit, or nothing when it gives no mask.
std::optional<std::int64_t> bitOf(const objects::PropertyDescriptor& d, std::string_view element) {
    return objects::SetMask(d.domain, {std::string(element)});
}

// "Font." or "QVFont.": the prefix of the object's font properties.
std::string fontPrefix(const Component& object) {
    const int index = PropertyIndexOfRow(object, objects::property::Font);
    if (index < 0)
        return {};
    const std::string_view name = object.classInfo()->properties[static_cast<std::size_t>(index)].name;
    // For a descriptor named "Font.Color" the dot is at 4, giving "Font."; a name with no dot
    // gives npos+1 = 0 and so an empty prefix, which callers treat as no font.
    return std::string(name.substr(0, name.find('.') + 1));
}

// Only row 58 selects the horizontal bar; any other row, not just 102, selects the vertical one.
std::string scrollPrefix(PropertyId row) { return row == 58 ? "HorzScrollBar." : "VertScrollBar."; }

} // namespace

int PropertyIndexOfRow(const Component& object, PropertyId row) {
    const objects::ClassInfo* info = object.classInfo();
    if (!info)
        return -1;
    // On a form the minimise and maximise rows are bits of BorderIcons, which setElementOfRow then
    // picks out.
    if ((row == kRowMinimise || row == kRowMaximise) && object.kind() == objects::kind::Form)
        return info->indexOf("BorderIcons");
    return info->indexOfRow(row);
}

std::optional<bool> YesNoOf(const Component& object, PropertyId row) {
    const int index = PropertyIndexOfRow(object, row);
    if (index < 0)
        return std::nullopt;
    const auto& d = object.classInfo()->properties[static_cast<std::size_t>(index)];
    const objects::PropertyValue& value = object.ValueAt(static_cast<std::size_t>(index));
    if (d.type == PropertyType::Boolean)
        return std::get<bool>(value);
    if (d.type == PropertyType::Set) {
        const auto element = setElementOfRow(row);
        const auto bit = element ? bitOf(d, *element) : std::nullopt;
        if (!bit)
            return std::nullopt;
        return (std::get<std::int64_t>(value) & *bit) != 0;
    }
    // Any enum or integer value reads as yes when nonzero, though SetYesNo writes only the border
    // and password rows of these types.
    if (d.type == PropertyType::Enum || d.type == PropertyType::Integer)
        return std::get<std::int64_t>(value) != 0;
    return std::nullopt;
}

bool SetYesNo(Component& object, PropertyId row, bool on) {
    const int index = PropertyIndexOfRow(object, row);
    if (index < 0)
        return false;
    const auto& d = object.classInfo()->properties[static_cast<std::size_t>(index)];
    const auto at = static_cast<std::size_t>(index);
    switch (d.type) {
    case PropertyType::Boolean: object.SetValueAt(at, on); return true;
    case PropertyType::Set: {
        const auto element = setElementOfRow(row);
        const auto bit = element ? bitOf(d, *element) : std::nullopt;
        if (!bit)
            return false;
        // Sets or clears only the row's bit and keeps the other elements of the set.
        const std::int64_t mask = std::get<std::int64_t>(object.ValueAt(at));
        object.SetValueAt(at, on ? (mask | *bit) : (mask & ~*bit));
        return true;
    }
    // Writing an enum or integer is limited to the border row (1 single, 0 none) and the password
    // row ('*' or 0); other rows of those types return false.
    case PropertyType::Enum:
        if (row != kRowBorder)
            return false;
        object.SetValueAt(at, on ? kSingleBorder : kNoBorder);
        return true;
    case PropertyType::Integer:
        if (row != kRowPassword)
            return false;
        object.SetValueAt(at, on ? kPasswordStar : std::int64_t{0});
        return true;
    default: return false;
    }
}

int PointsOfHeight(std::int64_t height) {
    constexpr std::int64_t kPointsPerInch = 72, kDesignDpi = 96;
    // The sign is dropped, so -16 and 16 give the same size; adding half the divisor rounds to
    // nearest: (16·72+48)/96 = 12 points.
    const std::int64_t pixels = height < 0 ? -height : height;
    return static_cast<int>((pixels * kPointsPerInch + kDesignDpi / 2) / kDesignDpi);
}

std::int64_t HeightOfPoints(int points) {
    constexpr std::int64_t kPointsPerInch = 72, kDesignDpi = 96;
    // The inverse, rounded and negated: (12·96+36)/72 = 16, so 12 points is stored as -16 and
    // reads back as 12.
    return -((points * kDesignDpi + kPointsPerInch / 2) / kPointsPerInch);
}

std::string FontText(const Component& object, const objects::TQVGetType& names) {
    const std::string prefix = fontPrefix(object);
    if (prefix.empty())
        return {};
    const std::int64_t colour = object.GetInteger(prefix + "Color");
    std::string colourText = names.NameOf(objects::ValueNameType::Color, colour).value_or(std::string());
    // A colour with no name, or with an empty name, is written as its number.
    if (colourText.empty())
        colourText = std::to_string(colour);
    const int style = static_cast<int>(object.GetInteger(prefix + "Style"));
    // The style text comes last because ParseFontText takes everything after the third comma as
    // the style, commas included.
    return colourText + "," + object.GetText(prefix + "Name") + "," +
           std::to_string(PointsOfHeight(object.GetInteger(prefix + "Height"))) + "," + names.FontStyleText(style);
}

FontParts ParseFontText(std::string_view text, const objects::TQVGetType& names) {
    FontParts parts;
    // Each call returns the text up to the next comma and removes it, with the comma, from `text`;
    // with no comma left the rest is one field, and afterwards calls return empty.
    auto field = [&text]() {
        const std::size_t comma = text.find(',');
        std::string_view head = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        return head;
    };
    parts.color = names.ValueOf(objects::ValueNameType::Color, field());
    parts.face = std::string(field());
    const std::string_view size = field();
    int points = 0;
    const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), points);
    // The size must be a whole number filling the field: "12" gives 12, while "" or "12pt" gives
    // 10.
    parts.points = (error == std::errc() && end == size.data() + size.size() && !size.empty()) ? points : 10;
    parts.style = names.FontStyleOfText(text);
    return parts;
}

void SetFont(Component& object, const FontParts& font) {
    const std::string prefix = fontPrefix(object);
    if (prefix.empty())
        return;
    object.Set(prefix + "Color", font.color);
    object.Set(prefix + "Name", font.face);
    // Stored as a negative pixel height, the form PointsOfHeight reads back.
    object.Set(prefix + "Height", HeightOfPoints(font.points));
    object.Set(prefix + "Style", std::int64_t{font.style});
}

ScrollBarValues ScrollBarOf(const Component& window, PropertyId row) {
    const std::string p = scrollPrefix(row);
    ScrollBarValues parts;
    // A window without the bar's Increment property gets default values and SetScrollBar writes
    // nothing; the other five sub-properties are read without a check of their own.
    if (!window.HasProperty(p + "Increment"))
        return parts;
    parts.increment = static_cast<int>(window.GetInteger(p + "Increment"));
    parts.margin = static_cast<int>(window.GetInteger(p + "Margin"));
    parts.position = static_cast<int>(window.GetInteger(p + "Position"));
    parts.range = static_cast<int>(window.GetInteger(p + "Range"));
    parts.tracking = window.GetBoolean(p + "Tracking");
    parts.visible = window.GetBoolean(p + "Visible");
    return parts;
}

void SetScrollBar(Component& window, PropertyId row, const ScrollBarValues& parts) {
    const std::string p = scrollPrefix(row);
    if (!window.HasProperty(p + "Increment"))
        return;
    window.Set(p + "Increment", std::int64_t{parts.increment});
    window.Set(p + "Margin", std::int64_t{parts.margin});
    window.Set(p + "Position", std::int64_t{parts.position});
    window.Set(p + "Range", std::int64_t{parts.range});
    window.Set(p + "Tracking", parts.tracking);
    window.Set(p + "Visible", parts.visible);
}

// Index 3 gives "Icon3.Data"; the index is not range-checked.
std::string PowCvsIconProperty(int index) { return "Icon" + std::to_string(index) + ".Data"; }

} // namespace hanu::editors
