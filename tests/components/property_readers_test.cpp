// The readers of a stored look: what stored colours, fonts and caption placements stand for
// in Qt, and what a property the class does not publish reads as.
#include "components/property_readers.h"
#include "components/qt_text.h"
#include "objects/creation.h"
#include "support/cp949.h"
#include "support/qt_application.h"

#include <QFontDatabase>
#include <QPalette>
#include <gtest/gtest.h>

namespace hanu {
namespace {

namespace kind = objects::kind;
using components::ColorOfValue;

struct ColourCase {
    const char* name;
    std::uint32_t stored;
    QColor expected;
};

TEST(PropertyReaders, StoredColoursAreBlueGreenRedOrSystemColoursOfThePalette) {
    test::EnsureApplication();
    // A default-constructed QPalette is the application's palette, which is why the application
    // must exist first.
    const QPalette palette;
    // The low three bytes are blue, green and red: 0x00336699 gives red 0x99, green 0x66 and blue
    // 0x33. With 0x80 in the top byte, the low byte picks a palette role, and an unknown one falls
    // back to the active Button colour. Any other top byte is dropped.
    const ColourCase cases[] = {
        {"red", 0x000000FF, QColor(255, 0, 0)},
        {"navy", 0x00800000, QColor(0, 0, 128)},
        {"mixed", 0x00336699, QColor(0x99, 0x66, 0x33)},
        {"high byte ignored", 0x01FFFFFF, QColor(255, 255, 255)},
        {"window", 0x80000005, palette.color(QPalette::Active, QPalette::Base)},
        {"window text", 0x80000008, palette.color(QPalette::Active, QPalette::Text)},
        {"button face", 0x8000000F, palette.color(QPalette::Active, QPalette::Button)},
        {"grey text", 0x80000011, palette.color(QPalette::Disabled, QPalette::Text)},
        {"inactive caption", 0x80000003, palette.color(QPalette::Inactive, QPalette::Mid)},
        {"button highlight", 0x80000014, palette.color(QPalette::Active, QPalette::Light)},
        {"unknown system colour", 0x800000FE, palette.color(QPalette::Active, QPalette::Button)},
    };
    for (const ColourCase& c : cases)
        EXPECT_EQ(ColorOfValue(c.stored), c.expected) << c.name;
}

struct FontCase {
    const char* name;
    const char* family; // UTF-8; null: the class stores no font
    std::int64_t height;
    std::int64_t style;
    QString expectedFamily; // empty: the base font's
    int expectedPixels;     // -1: the base font's size
    bool bold, italic, underline, strikeOut;
};

TEST(PropertyReaders, StoredFontsStandForTheEnvironmentsFontOrAnInstalledOne) {
    test::EnsureApplication();
    const QString ui = QString::fromLatin1(components::kUiFontFamily);
    QString installed;
    // Latin-1 and UTF-8 bytes agree only when every character is ASCII, so this picks an installed
    // family with a plain name other than the UI font.
    for (const QString& family : QFontDatabase::families())
        if (family != ui && family.toLatin1() == family.toUtf8()) {
            installed = family;
            break;
        }
    // The test needs at least one such family on the machine.
    ASSERT_FALSE(installed.isEmpty());
    // Every stored name except the installed family reads as the UI family, the missing one
    // included. Heights of −12 and 16 both become pixel sizes. Style bits 1, 2, 4 and 8 set bold,
    // italic, underline and strike-out.
    const FontCase cases[] = {
        {"classic Korean font", "돋움", -12, 0, ui, 12, false, false, false, false},
        {"classic Korean serif", "굴림", 16, 1, ui, 16, true, false, false, false},
        {"classic system font", "MS Sans Serif", -11, 2, ui, 11, false, true, false, false},
        {"missing family", "Nowhere Sans 9", -14, 4 | 8, ui, 14, false, false, true, true},
        {"installed family", nullptr, -20, 1 | 2 | 4 | 8, installed, 20, true, true, true, true},
        {"no height keeps the base size", "돋움", 0, 0, ui, -1, false, false, false, false},
    };
    // The base differs on purpose in family, size and boldness. Style 0 still gives a non-bold
    // font, so the stored style replaces the base's bold.
    QFont base(QStringLiteral("Base Family"));
    base.setPointSize(7);
    base.setBold(true);
    for (const FontCase& c : cases) {
        // A fresh window for each case keeps one case's stored values from reaching the next.
        auto window = objects::NewWindow("QVForm", test::cp949("창0"));
        objects::Component& label = objects::CreateObject(kind::Label, *window, {0, 0, 50, 20});
        label.Set("Font.Name", c.family ? test::cp949(c.family) : components::ToCp949(installed));
        label.Set("Font.Height", c.height);
        label.Set("Font.Style", c.style);
        const QFont font = components::FontOfObject(label, base);
        EXPECT_EQ(font.family(), c.expectedFamily) << c.name;
        if (c.expectedPixels < 0)
            EXPECT_EQ(font.pointSize(), 7) << c.name;
        else
            EXPECT_EQ(font.pixelSize(), c.expectedPixels) << c.name;
        EXPECT_EQ(font.bold(), c.bold) << c.name;
        EXPECT_EQ(font.italic(), c.italic) << c.name;
        EXPECT_EQ(font.underline(), c.underline) << c.name;
        EXPECT_EQ(font.strikeOut(), c.strikeOut) << c.name;
    }
    // An object whose class stores no font shows the base font as it is.
    auto window = objects::NewWindow("QVForm", test::cp949("창0"));
    const objects::Component& timer = objects::CreateObject(kind::Timer, *window, {0, 0, 0, 0});
    // A class with no stored font returns the base unchanged, bold included.
    EXPECT_EQ(components::FontOfObject(timer, base), base);
}

TEST(PropertyReaders, CaptionsArePlacedByAlignmentAndLayoutWithStrayValuesAtTheFirst) {
    test::EnsureApplication();
    struct Case {
        std::int64_t alignment, layout;
        Qt::Alignment expected;
    };
    // Alignments 0, 1 and 2 give left, right and centre; layouts 0, 1 and 2 give top, middle and
    // bottom. Values such as 3 or −1 fall back to left or top.
    const Case cases[] = {
        {0, 0, Qt::AlignLeft | Qt::AlignTop},      {1, 1, Qt::AlignRight | Qt::AlignVCenter},
        {2, 2, Qt::AlignHCenter | Qt::AlignBottom}, {3, 3, Qt::AlignLeft | Qt::AlignTop},
        {-1, 1, Qt::AlignLeft | Qt::AlignVCenter},
    };
    auto window = objects::NewWindow("QVForm", test::cp949("창0"));
    objects::Component& label = objects::CreateObject(kind::Label, *window, {0, 0, 50, 20});
    // One label serves every case, and each case sets both properties, so no earlier value carries
    // over.
    for (const Case& c : cases) {
        label.Set("Alignment", c.alignment);
        label.Set("Layout", c.layout);
        EXPECT_EQ(components::CaptionAlignmentOf(label), c.expected) << c.alignment << "," << c.layout;
    }
}

TEST(PropertyReaders, UnpublishedPropertiesReadAsTheFallbackAndDamagedTextShowsReplacements) {
    test::EnsureApplication();
    auto window = objects::NewWindow("QVForm", test::cp949("창0"));
    objects::Component& timer = objects::CreateObject(kind::Timer, *window, {0, 0, 0, 0});
    // A timer does not publish Max, so the fallback of 100 comes back.
    EXPECT_EQ(components::IntegerOf(timer, "Max", 100), 100);
    EXPECT_TRUE(components::FlagOf(timer, "Visible", true));
    EXPECT_TRUE(components::TextOf(timer, "Text").isEmpty());
    EXPECT_TRUE(components::LinesOf(timer, "Items.Strings").isEmpty());

    objects::Component& list = objects::CreateObject(kind::ListBox, *window, {1, 2, 30, 40});
    list.Set("Items.Strings", std::vector<std::string>{test::cp949("가"), std::string("\xB0"), std::string()});
    // The damaged second entry reads as one replacement character, and the empty entry stays an
    // empty string rather than being dropped.
    EXPECT_EQ(components::LinesOf(list, "Items.Strings"),
              (QStringList{QStringLiteral("가"), QString(QChar::ReplacementCharacter), QString()}));
    // The bounds come straight from the rectangle given at creation.
    EXPECT_EQ(components::BoundsOf(list), QRect(1, 2, 30, 40));
}

} // namespace
} // namespace hanu
