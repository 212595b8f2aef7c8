#include "components/property_readers.h"

#include "components/qt_text.h"

#include <QFontDatabase>
#include <QPalette>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace hanu::components {
namespace {

// Stored colours: the high bit marks a system colour whose low byte is its index.
constexpr std::uint32_t kSystemColourFlag = 0x80000000u;
constexpr std::uint32_t kSystemColourIndexMask = 0xFFu;
// The classic system colour indexes and the palette roles that stand for them here; any
// other index reads as the face of a button.
struct SystemColour {
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};
constexpr SystemColour kSystemColours[] = {
    {2, QPalette::Active, QPalette::Highlight},        // active caption
    {3, QPalette::Inactive, QPalette::Mid},            // inactive caption
    {5, QPalette::Active, QPalette::Base},             // window
    {8, QPalette::Active, QPalette::Text},             // window text
    {13, QPalette::Active, QPalette::Highlight},       // highlight
    {14, QPalette::Active, QPalette::HighlightedText}, // highlighted text
    {15, QPalette::Active, QPalette::Button},          // button face
    {16, QPalette::Active, QPalette::Dark},            // button shadow
    {17, QPalette::Disabled, QPalette::Text},          // grey text
    {18, QPalette::Active, QPalette::ButtonText},      // button text
    {20, QPalette::Active, QPalette::Light},           // button highlight
};
constexpr QPalette::ColorRole kOtherSystemColour = QPalette::Button;

// The font names of the classic platform that stand for the environment's own font here.
constexpr std::string_view kSubstitutedFonts[] = {"MS Sans Serif", "\xB5\xB8\xBF\xF2" /* 돋움 */,
                                                  "\xB1\xBC\xB8\xB2" /* 굴림 */, "System"};
// The bits of a font's style set.
constexpr std::int64_t kFontBold = 1 << 0;
constexpr std::int64_t kFontItalic = 1 << 1;
constexpr std::int64_t kFontUnderline = 1 << 2;
constexpr std::int64_t kFontStrikeOut = 1 << 3;

// Caption placement by the stored Alignment and Layout values.
constexpr Qt::Alignment kHorizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
constexpr Qt::Alignment kVertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};

template <std::size_t N>
Qt::Alignment Pick(const Qt::Alignment (&table)[N], int index) {
    return table[index >= 0 && index < static_cast<int>(N) ? index : 0];
}

} // namespace

int IntegerOf(const objects::Component& object, std::string_view name, int fallback) {
    return object.HasProperty(name) ? static_cast<int>(object.GetInteger(name)) : fallback;
}

bool FlagOf(const objects::Component& object, std::string_view name, bool fallback) {
    return object.HasProperty(name) ? object.GetBoolean(name) : fallback;
}

QString TextOf(const objects::Component& object, std::string_view name) {
    return object.HasProperty(name) ? FromCp949(object.GetText(name)) : QString();
}

QStringList LinesOf(const objects::Component& object, std::string_view name) {
    return object.HasProperty(name) ? FromCp949Lines(object.GetLines(name)) : QStringList();
}

QRect BoundsOf(const objects::Component& object) {
    return {IntegerOf(object, "Left"), IntegerOf(object, "Top"), IntegerOf(object, "Width"),
            IntegerOf(object, "Height")};
}

QColor ColorOfValue(std::int64_t value) {
    const auto raw = static_cast<std::uint32_t>(value);
    if (raw & kSystemColourFlag) {
        const QPalette palette;
        const int index = static_cast<int>(raw & kSystemColourIndexMask);
        const auto* system = std::find_if(std::begin(kSystemColours), std::end(kSystemColours),
                                          [index](const SystemColour& c) { return c.index == index; });
        if (system == std::end(kSystemColours))
            return palette.color(kOtherSystemColour);
        return palette.color(system->group, system->role);
    }
    return QColor(static_cast<int>(raw & 0xFF), static_cast<int>((raw >> 8) & 0xFF),
                  static_cast<int>((raw >> 16) & 0xFF));
}

QFont FontOfObject(const objects::Component& object, const QFont& base) {
    QFont font = base;
    if (!object.HasProperty("Font.Name"))
        return font;
    const std::string& stored = object.GetText("Font.Name");
    QString family = FromCp949(stored);
    const bool substituted = std::find(std::begin(kSubstitutedFonts), std::end(kSubstitutedFonts), stored) !=
                             std::end(kSubstitutedFonts);
    if (substituted || !QFontDatabase::hasFamily(family))
        family = QString::fromLatin1(kUiFontFamily);
    font.setFamily(family);
    if (const int height = IntegerOf(object, "Font.Height"); height != 0)
        font.setPixelSize(std::abs(height));
    const std::int64_t style = IntegerOf(object, "Font.Style");
    font.setBold(style & kFontBold);
    font.setItalic(style & kFontItalic);
    font.setUnderline(style & kFontUnderline);
    font.setStrikeOut(style & kFontStrikeOut);
    return font;
}

Qt::Alignment CaptionAlignmentOf(const objects::Component& object) {
    return Pick(kHorizontal, IntegerOf(object, "Alignment")) | Pick(kVertical, IntegerOf(object, "Layout"));
}

} // namespace hanu::components
