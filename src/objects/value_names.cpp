/*
 * Converts stored property values to CP949 constant names for display and entry, and converts
 * those names back to values. Each ValueNameType has one row in kTables, which holds a UTF-8 table
 * plus fallback rules. converted() re-encodes every row to CP949 once, on first use, and all
 * lookups then run against those cached tables. NameOf and ValueOf apply adjustments for
 * particular types (bit tests for RaiseSunk, 32-bit colour patterns, clamping for ScrollKind and
 * Boolean) before the table search, then fall back to the row's else entries. The image-effect and
 * font-style helpers use the same cached tables and the same conversion.
 */
#include "objects/value_names.h"

#include "platform/codepage.h"

#include <array>
#include <charconv>
#include <span>
#include <vector>

namespace hanu::objects {
namespace {

// One UTF-8 source entry. converted() re-encodes the name to CP949 before any comparison, so these
// bytes are never compared or returned as they are.
struct NamedValue {
    std::int64_t value;
    std::string_view name; // UTF-8
};

// How NameOf answers a value that has no entry in its table; ValueOf ignores this and uses
// elseValue instead.
enum class Else : std::uint8_t {
    Name,      // a value without a name gives elseName
    NoName,    // ... gives no name (std::nullopt)
    EmptyText, // ... gives the empty text
};

// Conversion rules for one type; kTables holds one row per ValueNameType, at the index of its
// enumerator.
struct TableRow {
    ValueNameType type;
    std::span<const NamedValue> entries;
    Else valueWithoutName;
    std::string_view elseName; // UTF-8
    // Returned by ValueOf for a name not in the table, except for RaiseSunk and Color, which
    // handle misses themselves. For example, an unknown ScrollBars name gives 3.
    std::int64_t elseValue;
    // False for GridAlignment and ImageEffect; ValueOf then returns 0 without looking at the name.
    bool hasValueOf;
};

constexpr NamedValue kAlign[] = {{0, "ㅈㄹ무정렬"}, {1, "ㅈㄹ상"}, {2, "ㅈㄹ하"},
                                 {3, "ㅈㄹ좌"},     {4, "ㅈㄹ우"}, {5, "ㅈㄹ전체"}};
constexpr NamedValue kAlignment[] = {{0, "ㄴㅇ좌측"}, {1, "ㄴㅇ우측"}, {2, "ㄴㅇ중앙"}};
// Uses the same names as kAlignment, but the second and third names have swapped values, so the
// two tables cannot be shared.
constexpr NamedValue kGridAlignment[] = {{0, "ㄴㅇ좌측"}, {1, "ㄴㅇ중앙"}, {2, "ㄴㅇ우측"}};
// Value 3 has no entry. Because of Else::NoName, NameOf returns std::nullopt for it, while ValueOf
// of an unknown name still gives 0.
constexpr NamedValue kBtnKind[] = {{0, "ㅂㅈ사용자형"}, {1, "ㅂㅈ확인"}, {2, "ㅂㅈ취소"}, {4, "ㅂㅈ예"},
                                   {5, "ㅂㅈ아니오"},   {6, "ㅂㅈ닫기"}, {7, "ㅂㅈ실패"}, {8, "ㅂㅈ재시도"},
                                   {9, "ㅂㅈ무시"},     {10, "ㅂㅈ모두"}};
constexpr NamedValue kBtnLayout[] = {{0, "ㄱㅇ좌"}, {1, "ㄱㅇ우"}, {2, "ㄱㅇ상"}, {3, "ㄱㅇ하"}};
constexpr NamedValue kFormBorderStyle[] = {{0, "ㅊㅇ창틀무"}, {1, "ㅊㅇ크기불가"}, {2, "ㅊㅇ크기가능"},
                                           {3, "ㅊㅇ대화"},   {4, "ㅊㅇ도구"},     {5, "ㅊㅇ크기도구"}};
constexpr NamedValue kComboStyle[] = {{0, "ㅋㅇ펴쓰기"},
                                      {1, "ㅋㅇ바로보기"},
                                      {2, "ㅋㅇ펴읽기"},
                                      {3, "ㅋㅇ사용자고정형"},
                                      {4, "ㅋㅇ사용자변경형"}};
// Values missing here, such as -5 or -17, get the row's else name, which is also the name of 0.
constexpr NamedValue kCursor[] = {{0, "ㅋㅅ표준"},        {-1, "ㅋㅅ투명"},       {-2, "ㅋㅅ화살"},
                                  {-3, "ㅋㅅ십자"},       {-4, "ㅋㅅ빔"},         {-6, "ㅋㅅ대각화살1"},
                                  {-7, "ㅋㅅ상하화살"},   {-8, "ㅋㅅ대각화살2"},  {-9, "ㅋㅅ좌우화살"},
                                  {-10, "ㅋㅅ상화살"},    {-11, "ㅋㅅ모래시계"},  {-12, "ㅋㅅ드래그"},
                                  {-13, "ㅋㅅ금지"},      {-14, "ㅋㅅ수평분할"},  {-15, "ㅋㅅ수직분할"},
                                  {-16, "ㅋㅅ다중드래그"}, {-21, "ㅋㅅ손"}};
constexpr NamedValue kFontDevice[] = {{0, "ㅅㅇ화면"}, {1, "ㅅㅇ프린터"}, {2, "ㅅㅇ둘다"}};
constexpr NamedValue kDeviceType[] = {{0, "ㅈㅇ자동선택"}, {1, "ㅈㅇAVI"},      {2, "ㅈㅇCD"},
                                      {3, "ㅈㅇDAT"},      {4, "ㅈㅇDV"},       {5, "ㅈㅇMMM"},
                                      {6, "ㅈㅇOther"},    {7, "ㅈㅇOverlay"},  {8, "ㅈㅇScanner"},
                                      {9, "ㅈㅇSequencer"}, {10, "ㅈㅇVCR"},    {11, "ㅈㅇVideodisc"},
                                      {12, "ㅈㅇWAV"}};
// System colours are keyed as kSystemColorBase + n, a positive 64-bit number. NameOf first reduces
// the stored value to its unsigned 32-bit pattern, so -2147483633 becomes 2147483663 =
// kSystemColorBase + 15 and matches. Not every n has an entry, and the colours without one give
// the empty text.
constexpr NamedValue kColor[] = {
    {0x000000, "ㅅ검정"},    {0x000080, "ㅅ밤색"},    {0x008000, "ㅅ초록"},    {0x008080, "ㅅ황록"},
    {0x800000, "ㅅ군청"},    {0x800080, "ㅅ자주"},    {0x808000, "ㅅ청록"},    {0x808080, "ㅅ회색"},
    {0xC0C0C0, "ㅅ은색"},    {0x0000FF, "ㅅ빨강"},    {0x00FF00, "ㅅ연두"},    {0x00FFFF, "ㅅ노랑"},
    {0xFF0000, "ㅅ파랑"},    {0xFF00FF, "ㅅ분홍"},    {0xFFFF00, "ㅅ하늘"},    {0xFFFFFF, "ㅅ하양"},
    {kSystemColorBase + 1, "ㅅ배경"},       {kSystemColorBase + 2, "ㅅ활성제목"},
    {kSystemColorBase + 3, "ㅅ비활성제목"}, {kSystemColorBase + 4, "ㅅ메뉴"},
    {kSystemColorBase + 5, "ㅅ창"},         {kSystemColorBase + 6, "ㅅ창틀"},
    {kSystemColorBase + 7, "ㅅ메뉴문자"},   {kSystemColorBase + 8, "ㅅ창문자"},
    {kSystemColorBase + 9, "ㅅ제목글자"},   {kSystemColorBase + 10, "ㅅ활성가선"},
    {kSystemColorBase + 11, "ㅅ비활성가선"}, {kSystemColorBase + 12, "ㅅ작업영역"},
    {kSystemColorBase + 13, "ㅅ선택배경"},  {kSystemColorBase + 14, "ㅅ선택문자"},
    {kSystemColorBase + 15, "ㅅ버튼"},      {kSystemColorBase + 16, "ㅅ버튼그림자"},
    {kSystemColorBase + 17, "ㅅ흐린문자"},  {kSystemColorBase + 18, "ㅅ버튼문자"},
    {kSystemColorBase + 20, "ㅅ선택버튼"},  {kSystemColorBase + 21, "ㅅ입체감그림자"},
    {kSystemColorBase + 22, "ㅅ입체감"},    {kSystemColorBase + 23, "ㅅ안내문자"},
    {kSystemColorBase + 24, "ㅅ안내배경"}};
constexpr NamedValue kMulBtnStyle[] = {{0, "ㅂㅇ기본형"}, {1, "ㅂㅇ그림형"}, {2, "ㅂㅇ타원형"},
                                       {3, "ㅂㅇ상탭형"}, {4, "ㅂㅇ인터넷형"}, {5, "ㅂㅇ하탭형"},
                                       {6, "ㅂㅇ유리형"}, {7, "ㅂㅇ낮은형"}, {9, "ㅂㅇ다각형"},
                                       {10, "ㅂㅇ색조화형"}};
constexpr NamedValue kScrollBars[] = {{0, "ㅅㅇ무효"}, {1, "ㅅㅇ수평"}, {2, "ㅅㅇ수직"}, {3, "ㅅㅇ둘다"}};
constexpr NamedValue kSizeMode[] = {{0, "ㅋㅇ삽입"}, {1, "ㅋㅇ중앙"}, {2, "ㅋㅇ비율"}, {3, "ㅋㅇ조절"},
                                    {4, "ㅋㅇ자동"}};
// Keys start at 1. Effect 0 and effects above 41 have no entry and take the row's else name, which
// is not itself in the table.
constexpr NamedValue kImageEffect[] = {
    {1, "ㄱㄹ좌"},          {2, "ㄱㄹ우"},          {3, "ㄱㄹ상"},          {4, "ㄱㄹ하"},
    {5, "ㄱㄹ좌우"},        {6, "ㄱㄹ중좌우"},      {7, "ㄱㄹ상하"},        {8, "ㄱㄹ중상하"},
    {9, "ㄱㄹ좌우선"},      {10, "ㄱㄹ상하선"},     {11, "ㄱㄹ좌선좌선"},   {12, "ㄱㄹ하선하선"},
    {13, "ㄱㄹ좌선우선"},   {14, "ㄱㄹ상선하선"},   {15, "ㄱㄹ하선펴기"},   {16, "ㄱㄹ좌선펴기"},
    {17, "ㄱㄹ점박이"},     {18, "ㄱㄹ좌하"},       {19, "ㄱㄹ좌상"},       {20, "ㄱㄹ우하"},
    {21, "ㄱㄹ우상"},       {22, "ㄱㄹ좌하우상"},   {23, "ㄱㄹ좌상우하"},   {24, "ㄱㄹ중좌상우하"},
    {25, "ㄱㄹ중좌하우상"}, {26, "ㄱㄹ대각좁히기"}, {27, "ㄱㄹ상하두줄"},   {28, "ㄱㄹ좌우두줄"},
    {29, "ㄱㄹ상하한줄"},   {30, "ㄱㄹ좌우한줄"},   {31, "ㄱㄹ상하줄분할"}, {32, "ㄱㄹ중좌우상하"},
    {33, "ㄱㄹ상하후좌우"}, {34, "ㄱㄹ대충선"},     {35, "ㄱㄹ대충점"},     {36, "ㄱㄹ하점하점"},
    {37, "ㄱㄹ뿌리기"},     {38, "ㄱㄹ점돌리기"},   {39, "ㄱㄹ상하좌우"},   {40, "ㄱㄹ지그재그하"},
    {41, "ㄱㄹ지그재그좌"}};
constexpr NamedValue kScrollKind[] = {{0, "ㅅㅈ수평"}, {1, "ㅅㅈ수직"}};
constexpr NamedValue kBevel[] = {{0, "ㄳ무효"}, {1, "ㄳ음각"}, {2, "ㄳ양각"}};
constexpr NamedValue kPrintScale[] = {{0, "ㅇㅇ무효"}, {1, "ㅇㅇ화면동일"}, {2, "ㅇㅇ화면비례"}};
// Value 3 has no entry, so it shows as the else name, which is the name of value 0.
constexpr NamedValue kProgKind[] = {{0, "ㄵ수평막대"}, {1, "ㄵ문자만"}, {2, "ㄵ수직막대"}, {4, "ㄵ동그라미"},
                                    {5, "ㄵ바늘눈금"}};
constexpr NamedValue kViewStyle[] = {{0, "ㅂㅎ크게"}, {1, "ㅂㅎ작게"}, {2, "ㅂㅎ고정"}, {3, "ㅂㅎ자세히"}};
constexpr NamedValue kAutoActivate[] = {{0, "ㅅㅇ사용자"}, {1, "ㅅㅇ활성화"}, {2, "ㅅㅇ더블클릭"}};
// NameOf maps any nonzero value to 1 before searching, so only these two keys are ever looked up.
constexpr NamedValue kBoolean[] = {{0, "거짓"}, {1, "참"}};

// The 3-D text names; their conversion works on bits, see NameOf and ValueOf.
constexpr NamedValue kRaiseSunk[] = {{0, "ㅇㅊ무효"}, {1, "ㅇㅊ음각"}, {2, "ㅇㅊ양각"}};
// Bit masks inside a stored set: NameOf tests them and ValueOf replaces only these two bits. They
// are also the keys of the sunk and raised names.
constexpr std::int64_t kSunkBit = 1;
constexpr std::int64_t kRaisedBit = 2;

// Indexed by ValueNameType.
constexpr TableRow kTables[] = {
    {ValueNameType::Align, kAlign, Else::Name, "ㅈㄹ무정렬", 0, true},
    {ValueNameType::Alignment, kAlignment, Else::Name, "ㄴㅇ좌측", 0, true},
    {ValueNameType::GridAlignment, kGridAlignment, Else::Name, "ㄴㅇ중앙", 0, false},
    {ValueNameType::BtnKind, kBtnKind, Else::NoName, "", 0, true},
    {ValueNameType::BtnLayout, kBtnLayout, Else::Name, "ㄱㅇ좌", 0, true},
    {ValueNameType::FormBorderStyle, kFormBorderStyle, Else::Name, "ㅊㅇ크기가능", 2, true},
    {ValueNameType::ComboStyle, kComboStyle, Else::Name, "ㅋㅇ펴쓰기", 0, true},
    {ValueNameType::Cursor, kCursor, Else::Name, "ㅋㅅ표준", 0, true},
    {ValueNameType::FontDevice, kFontDevice, Else::Name, "ㅅㅇ화면", 0, true},
    {ValueNameType::DeviceType, kDeviceType, Else::Name, "ㅈㅇ자동선택", 0, true},
    {ValueNameType::Color, kColor, Else::EmptyText, "", 0, true},
    {ValueNameType::MulBtnStyle, kMulBtnStyle, Else::Name, "ㅂㅇ인터넷형", 4, true},
    {ValueNameType::RaiseSunk, kRaiseSunk, Else::Name, "ㅇㅊ무효", 0, true},
    {ValueNameType::ScrollBars, kScrollBars, Else::Name, "ㅅㅇ둘다", 3, true},
    {ValueNameType::SizeMode, kSizeMode, Else::Name, "ㅋㅇ삽입", 0, true},
    {ValueNameType::ImageEffect, kImageEffect, Else::Name, "ㄱㄹ바로", 0, false},
    {ValueNameType::ScrollKind, kScrollKind, Else::Name, "ㅅㅈ수평", 0, true},
    {ValueNameType::Bevel, kBevel, Else::Name, "ㄳ양각", 2, true},
    {ValueNameType::PrintScale, kPrintScale, Else::Name, "ㅇㅇ화면동일", 1, true},
    {ValueNameType::ProgKind, kProgKind, Else::Name, "ㄵ수평막대", 0, true},
    {ValueNameType::ViewStyle, kViewStyle, Else::Name, "ㅂㅎ크게", 0, true},
    {ValueNameType::AutoActivate, kAutoActivate, Else::Name, "ㅅㅇ더블클릭", 2, true},
    {ValueNameType::Boolean, kBoolean, Else::Name, "참", 0, true},
};
constexpr std::size_t kTableCount = std::size(kTables);

// Checked at compile time: each row's type must equal its index, and the table must cover every
// enumerator up to Boolean. This is what lets kTables[static_cast<size_t>(type)] and
// converted(type) pick the right row; reordering the enum or the table without the other stops the
// build.
constexpr bool tablesInTypeOrder() {
    for (std::size_t i = 0; i < kTableCount; ++i)
        if (static_cast<std::size_t>(kTables[i].type) != i)
            return false;
    return kTableCount == static_cast<std::size_t>(ValueNameType::Boolean) + 1;
}
static_assert(tablesInTypeOrder(), "value name tables must follow ValueNameType");

// A table with its names converted to CP949.
struct Converted {
    // Same order and values as the source table, with names in CP949; findName and findValue
    // return pointers into these strings.
    std::vector<std::pair<std::int64_t, std::string>> entries;
    std::string elseName;
};

// Builds all CP949 tables in one pass on the first call. The function-local static is initialised
// once, even when first calls run concurrently, and is never modified afterwards, so the
// references and pointers handed out stay valid. at() throws std::out_of_range for a type outside
// the tables.
const Converted& converted(ValueNameType type) {
    static const std::vector<Converted> all = [] {
        std::vector<Converted> out(kTableCount);
        for (std::size_t i = 0; i < kTableCount; ++i) {
            for (const NamedValue& e : kTables[i].entries)
                out[i].entries.emplace_back(e.value, platform::codepage::utf8ToCp949(e.name));
            out[i].elseName = platform::codepage::utf8ToCp949(kTables[i].elseName);
        }
        return out;
    }();
    return all.at(static_cast<std::size_t>(type));
}

// Linear scan in which the first entry wins on duplicate keys; nullptr means the value has no
// name.
const std::string* findName(const Converted& table, std::int64_t value) {
    for (const auto& [v, name] : table.entries)
        if (v == value)
            return &name;
    return nullptr;
}

// Byte-exact match on CP949 text with no case folding or trimming, so a name with a trailing space
// is not found.
const std::int64_t* findValue(const Converted& table, std::string_view name) {
    for (const auto& entry : table.entries)
        if (entry.second == name)
            return &entry.first;
    return nullptr;
}

// Used by the font-style code, which converts its names on every call instead of caching them.
std::string cp949(std::string_view utf8) { return platform::codepage::utf8ToCp949(utf8); }

} // namespace

// Checks run in a fixed order: early returns for particular types first, then value normalisation,
// then the table search, then the row's else rule.
std::optional<std::string> TQVGetType::NameOf(ValueNameType type, std::int64_t value) const {
    const TableRow& row = kTables[static_cast<std::size_t>(type)];
    const Converted& table = converted(type);
    // An effect's text also needs its block width, so this path always declines; use EffectText or
    // EffectName instead.
    if (type == ValueNameType::ImageEffect)
        return std::nullopt;
    // Bit 0 wins over bit 1: value 3 shows the sunk name, 2 the raised name, and a value with
    // neither bit, such as 4, the name of 0. The dereferences depend on kRaiseSunk having the keys
    // 0, 1 and 2.
    if (type == ValueNameType::RaiseSunk) {
        if (value & kSunkBit)
            return *findName(table, kSunkBit);
        if (value & kRaisedBit)
            return *findName(table, kRaisedBit);
        return *findName(table, 0);
    }
    if (type == ValueNameType::Color)
        value = static_cast<std::uint32_t>(value); // stored colours are 32-bit patterns
    // Any value other than 1, negatives included, shows as the entry for 0.
    if (type == ValueNameType::ScrollKind && value != 1)
        value = 0;
    if (type == ValueNameType::Boolean)
        value = value != 0 ? 1 : 0;
    if (const std::string* name = findName(table, value))
        return *name;
    // Reached only when the normalised value has no entry.
    switch (row.valueWithoutName) {
    case Else::Name: return table.elseName;
    case Else::EmptyText: return std::string();
    case Else::NoName: break;
    }
    return std::nullopt;
}

// current matters only for RaiseSunk; every other type ignores it.
std::int64_t TQVGetType::ValueOf(ValueNameType type, std::string_view name, std::int64_t current) const {
    const TableRow& row = kTables[static_cast<std::size_t>(type)];
    if (!row.hasValueOf)
        return 0;
    const Converted& table = converted(type);
    if (type == ValueNameType::RaiseSunk) {
        // Keeps every bit of current except the two 3-D bits, then ORs in the named value.
        // Example: current 14 (0b1110) with the raised name gives 12 | 2 = 14, with the sunk name
        // 12 | 1 = 13, and with an unknown name just 12.
        const std::int64_t cleared = current & ~(kSunkBit | kRaisedBit);
        const std::int64_t* bits = findValue(table, name);
        return cleared | (bits ? *bits : 0);
    }
    if (const std::int64_t* value = findValue(table, name))
        return *value;
    // An unnamed colour is typed as its decimal number. One leading '+' is skipped, and from_chars
    // also accepts '-'. The whole text must parse, so "12" gives 12, while "12a", an empty name or
    // an out-of-range number gives 0.
    if (type == ValueNameType::Color) {
        std::int64_t number = 0;
        const char* first = name.data();
        const char* last = name.data() + name.size();
        if (first != last && *first == '+')
            ++first;
        const auto [end, error] = std::from_chars(first, last, number);
        return (error == std::errc() && end == last) ? number : 0;
    }
    return row.elseValue;
}

bool TQVGetType::HasValueOf(ValueNameType type) { return kTables[static_cast<std::size_t>(type)].hasValueOf; }

// Example: effect 5 with block width 8 gives effect 5's name followed by "8". The else name gets
// no width appended.
std::string TQVGetType::EffectText(int effect, int blockWidth) const {
    const Converted& table = converted(ValueNameType::ImageEffect);
    if (const std::string* name = findName(table, effect))
        return *name + std::to_string(blockWidth);
    return table.elseName;
}

std::string TQVGetType::EffectName(int effect) const {
    const Converted& table = converted(ValueNameType::ImageEffect);
    const std::string* name = findName(table, effect);
    return name ? *name : table.elseName;
}

namespace {
// Bit of each style, in the same order as kStyleNames and as the text fields.
constexpr int kStyleBits[] = {1, 2, 4, 8};
constexpr std::string_view kStyleNames[] = {"굵게", "기울임꼴", "밑줄", "취소선"};
} // namespace

// Writes four fields separated by commas, the first without a leading comma, and an absent style
// leaves a single space. Example: bits 5 give the bold name, then ", " for italic, then "," plus
// the underline name, then ", " for strike-out. Bits 0 give " , , , ".
std::string TQVGetType::FontStyleText(int styleBits) const {
    std::string text = (styleBits & kStyleBits[0]) ? cp949(kStyleNames[0]) : std::string(" ");
    for (int i = 1; i < 4; ++i)
        text += (styleBits & kStyleBits[i]) ? "," + cp949(kStyleNames[i]) : std::string(", ");
    return text;
}

// Field i counts only when it equals style name i exactly, so a space, an empty field or a name in
// the wrong field adds no bit. Round trip: the text for bits 5 splits into the bold name, " ", the
// underline name and " ", which gives 1 | 4 = 5.
int TQVGetType::FontStyleOfText(std::string_view text) const {
    // Three fields end at the first three commas; the fourth is the rest.
    std::string_view fields[4];
    std::string_view rest = text;
    for (int i = 0; i < 3; ++i) {
        const std::size_t comma = rest.find(',');
        // With fewer than three commas, the remaining text becomes field i and the later fields
        // stay empty, so a text with no comma can set only bold.
        if (comma == std::string_view::npos) {
            fields[i] = rest;
            rest = {};
            for (int j = i + 1; j < 4; ++j)
                fields[j] = {};
            break;
        }
        fields[i] = rest.substr(0, comma);
        rest = rest.substr(comma + 1);
        // After the third comma, everything that remains, commas included, is the fourth field.
        if (i == 2)
            fields[3] = rest;
    }
    int bits = 0;
    for (int i = 0; i < 4; ++i)
        if (fields[i] == cp949(kStyleNames[i]))
            bits |= kStyleBits[i];
    return bits;
}

} // namespace hanu::objects
