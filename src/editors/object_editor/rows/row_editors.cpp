/*
 * Decides which in-place editor each property row gets, from fixed tables of row ids, and supplies
 * the entries of the drop-down lists. EditorOfProperty checks the tables in a fixed order and, for
 * list rows, returns which NamedList to use. ListEntries then produces that list's entries in
 * CP949: from the UTF-8 tables indexed by NamedList, some cut short for certain object kinds, from
 * the shortcut texts, or from names of components in the object's window. ValueNameTypeOfList
 * gives the value-name type that converts a list's entries, except for the shortcut and window
 * lists.
 */
#include "editors/object_editor/rows/row_editors.h"

#include "objects/shortcut_text.h"
#include "platform/codepage.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>

namespace hanu::editors {
namespace {

using objects::PropertyId;
namespace kind = objects::kind;
namespace property = objects::property;
using platform::codepage::utf8ToCp949;

// EditorOfProperty returns on the first table holding an id, in the order yes/no, text, integer,
// button, list, so an id listed twice takes the earlier editor.
constexpr PropertyId kYesNoRows[] = {3,   4,   5,   7,   10,  11,  12,  18,  21,  22,  28,  33,  38,  40,
                                     51,  60,  65,  67,  69,  71,  73,  75,  82,  85,  87,  89,  94,  98,
                                     99,  103, 108, 113, 114, 115, 117, 119, 120, 121, 122, 123, 124, 125,
                                     126, 127, 143, 148, 149, 153, 155, 159, 162, 166, 167, 168};
constexpr PropertyId kTextRows[] = {20, 29, 43, 44, 61, 76, 116, 154, 169, 171, 174, 175};
constexpr PropertyId kIntegerRows[] = {19, 23, 26, 27,  30,  35,  36,  39,  45,  47,  48,  50,  52,  53,  54,  63, 66,  70,
                                       72, 81, 93, 101, 104, 106, 107, 111, 112, 129, 130, 131, 132, 133, 136, 150, 151};
constexpr PropertyId kButtonRows[] = {17, 37, 41, 42, 46, 49, 57, 58, 59, 64, 68, 78, 79, 80, 83, 92, 95,
                                      96, 102, 109, 118, 137, 138, 139, 140, 144, 145, 146, 147, 156, 157, 158, 161, 163};

// Pairs a row id with the list it draws from; several ids may share one list, as the bevel and
// window rows do.
struct ListRow {
    PropertyId id;
    NamedList list;
};
constexpr ListRow kListRows[] = {
    {25, NamedList::Cursor},      {8, NamedList::Align},          {9, NamedList::Alignment},
    {13, NamedList::BtnKind},     {14, NamedList::BtnLayout},     {84, NamedList::RaiseSunk},
    {24, NamedList::ComboStyle},  {128, NamedList::ScrollKind},   {134, NamedList::Bevel},
    {135, NamedList::Bevel},      {90, NamedList::ScrollBars},    {142, NamedList::ProgKind},
    {32, NamedList::DeviceType},  {6, NamedList::AutoActivate},   {110, NamedList::SizeMode},
    {74, NamedList::MulBtnStyle}, {31, NamedList::FontDevice},    {141, NamedList::PrintScale},
    {16, NamedList::BorderStyle}, {160, NamedList::ViewStyle},    {152, NamedList::ShortCut},
    {88, NamedList::Window},      {164, NamedList::Window},       {165, NamedList::Window},
    {170, NamedList::Window},     {172, NamedList::Window},       {173, NamedList::Window},
};

// The fixed entries of each list (UTF-8), indexed by NamedList; the shortcut and window
// lists are built elsewhere.
using Entries = std::span<const std::string_view>;
// Each table's order is the order of the drop-down entries, and the entries are converted to CP949
// only when a list is filled.
constexpr std::string_view kCursor[] = {"ㅋㅅ표준",    "ㅋㅅ투명",     "ㅋㅅ화살",    "ㅋㅅ십자",   "ㅋㅅ빔",
                                        "ㅋㅅ대각화살1", "ㅋㅅ대각화살2", "ㅋㅅ상하화살", "ㅋㅅ좌우화살", "ㅋㅅ상화살",
                                        "ㅋㅅ모래시계", "ㅋㅅ드래그",   "ㅋㅅ금지",    "ㅋㅅ수평분할", "ㅋㅅ수직분할",
                                        "ㅋㅅ다중드래그", "ㅋㅅ손"};
constexpr std::string_view kAlign[] = {"ㅈㄹ상", "ㅈㄹ하", "ㅈㄹ우", "ㅈㄹ좌", "ㅈㄹ전체", "ㅈㄹ무정렬"};
// Docks are offered only the first four entries of the align list.
constexpr std::size_t kDockAlignCount = 4;
constexpr std::string_view kAlignment[] = {"ㄴㅇ좌측", "ㄴㅇ우측", "ㄴㅇ중앙"};
// Check boxes and radio buttons are offered only the first two entries of the alignment list.
constexpr std::size_t kCheckAlignmentCount = 2;
constexpr std::string_view kBtnKind[] = {"ㅂㅈ확인", "ㅂㅈ취소",   "ㅂㅈ실패", "ㅂㅈ재시도",   "ㅂㅈ무시",
                                         "ㅂㅈ예",   "ㅂㅈ아니오", "ㅂㅈ모두", "ㅂㅈ사용자형", "ㅂㅈ닫기"};
constexpr std::string_view kBtnLayout[] = {"ㄱㅇ좌", "ㄱㅇ우", "ㄱㅇ상", "ㄱㅇ하"};
constexpr std::string_view kRaiseSunk[] = {"ㅇㅊ무효", "ㅇㅊ양각", "ㅇㅊ음각"};
constexpr std::string_view kComboStyle[] = {"ㅋㅇ바로보기", "ㅋㅇ펴읽기", "ㅋㅇ펴쓰기"};
constexpr std::string_view kScrollKind[] = {"ㅅㅈ수평", "ㅅㅈ수직"};
constexpr std::string_view kBevel[] = {"ㄳ무효", "ㄳ음각", "ㄳ양각"};
constexpr std::string_view kScrollBars[] = {"ㅅㅇ수직", "ㅅㅇ수평", "ㅅㅇ둘다", "ㅅㅇ무효"};
constexpr std::string_view kProgKind[] = {"ㄵ문자만", "ㄵ수평막대", "ㄵ수직막대", "ㄵ동그라미", "ㄵ바늘눈금"};
constexpr std::string_view kDeviceType[] = {"ㅈㅇAVI", "ㅈㅇCD", "ㅈㅇWAV", "ㅈㅇ자동선택"};
constexpr std::string_view kAutoActivate[] = {"ㅅㅇ사용자", "ㅅㅇ활성화", "ㅅㅇ더블클릭"};
constexpr std::string_view kSizeMode[] = {"ㅋㅇ중앙", "ㅋㅇ비율", "ㅋㅇ조절", "ㅋㅇ자동", "ㅋㅇ삽입"};
constexpr std::string_view kMulBtnStyle[] = {"ㅂㅇ기본형", "ㅂㅇ그림형", "ㅂㅇ타원형", "ㅂㅇ상탭형",   "ㅂㅇ하탭형",
                                             "ㅂㅇ유리형", "ㅂㅇ낮은형", "ㅂㅇ다각형", "ㅂㅇ색조화형", "ㅂㅇ인터넷형"};
constexpr std::string_view kFontDevice[] = {"ㅅㅇ프린터", "ㅅㅇ둘다", "ㅅㅇ화면"};
constexpr std::string_view kPrintScale[] = {"ㅇㅇ무효", "ㅇㅇ화면동일", "ㅇㅇ화면비례"};
constexpr std::string_view kBorderStyle[] = {"ㅊㅇ대화", "ㅊㅇ크기불가", "ㅊㅇ창틀무",
                                             "ㅊㅇ도구", "ㅊㅇ크기도구", "ㅊㅇ크기가능"};
constexpr std::string_view kViewStyle[] = {"ㅂㅎ크게", "ㅂㅎ작게", "ㅂㅎ자세히", "ㅂㅎ고정"};

// Must follow NamedList's order, because ListEntries indexes it by the enum's value. The two empty
// spans stand for ShortCut and Window, whose entries ListEntries builds without this table.
constexpr std::array<Entries, kNamedListCount> kFixedEntries = {
    kCursor,   kAlign,     kAlignment,    kBtnKind,   kBtnLayout,   kRaiseSunk,  kComboStyle,
    kScrollKind, kBevel,   kScrollBars,   kProgKind,  kDeviceType,  kAutoActivate, kSizeMode,
    kMulBtnStyle, kFontDevice, kPrintScale, kBorderStyle, kViewStyle, Entries{}, Entries{}};

bool contains(std::span<const PropertyId> ids, PropertyId id) { return std::ranges::find(ids, id) != ids.end(); }

// Takes at most `count` entries, so a count above the table size gives the whole table; each is
// converted from UTF-8 to CP949.
std::vector<std::string> converted(Entries entries, std::size_t count) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < std::min(count, entries.size()); ++i)
        out.push_back(utf8ToCp949(entries[i]));
    return out;
}

// Every component the window owns, in creation order, with nested ones.
void collect(const objects::Component& owner, const std::function<void(const objects::Component&)>& visit) {
    // Depth-first: each owned component is visited before the components it owns in turn.
    for (const auto& owned : owner.components()) {
        visit(*owned);
        collect(*owned, visit);
    }
}

std::vector<std::string> windowEntries(const objects::Component& object, PropertyId id) {
    std::vector<std::string> names;
    // The search starts at the object's window, so a list row offers only names of components in
    // that same window.
    const objects::Component& window = object.window();
    auto add = [&](const objects::Component& c, auto accept) {
        // Unnamed components are left out; names are not deduplicated and keep the visiting order
        // of collect.
        if (accept(c.kind()) && !c.QVName().empty())
            names.push_back(c.QVName());
    };
    switch (id) {
    case property::PopupMenu:
        collect(window, [&](const objects::Component& c) { add(c, [](auto k) { return k == kind::MenuItem; }); });
        break;
    case 164: // 데이터연결
        collect(window, [&](const objects::Component& c) {
            add(c, [](auto k) { return k == kind::SQL || k == kind::Table; });
        });
        break;
    case 172: // 주테이블
        collect(window, [&](const objects::Component& c) {
            // The object itself is skipped, so a table never offers its own name on this row.
            if (&c != &object)
                add(c, [](auto k) { return k == kind::Table; });
        });
        break;
    default: break; // field and table names come from the data layer
    }
    return names;
}

} // namespace

RowEditor EditorOfProperty(PropertyId id, objects::ObjectKind objectKind) {
    // Row 43 is also in kTextRows, so it is tested first: OS dialog objects edit it as text and
    // every other kind gets the button.
    if (id == 43)
        return {objectKind == kind::OSDialog ? EditorKind::Text : EditorKind::Button};
    if (contains(kYesNoRows, id))
        return {EditorKind::YesNo};
    if (contains(kTextRows, id))
        return {EditorKind::Text};
    if (contains(kIntegerRows, id))
        return {EditorKind::Integer};
    if (contains(kButtonRows, id))
        return {EditorKind::Button};
    for (const ListRow& row : kListRows)
        if (row.id == id)
            return {EditorKind::List, row.list};
    // An id found in no table gets EditorKind::None and is shown without an editor.
    return {};
}

std::optional<objects::ValueNameType> ValueNameTypeOfList(NamedList list, objects::ObjectKind objectKind) {
    using T = objects::ValueNameType;
    switch (list) {
    case NamedList::Cursor: return T::Cursor;
    case NamedList::Align: return T::Align;
    // String grids use their own value-name type for the same alignment entries.
    case NamedList::Alignment: return objectKind == kind::StringGrid ? T::GridAlignment : T::Alignment;
    case NamedList::BtnKind: return T::BtnKind;
    case NamedList::BtnLayout: return T::BtnLayout;
    case NamedList::RaiseSunk: return T::RaiseSunk;
    case NamedList::ComboStyle: return T::ComboStyle;
    case NamedList::ScrollKind: return T::ScrollKind;
    case NamedList::Bevel: return T::Bevel;
    case NamedList::ScrollBars: return T::ScrollBars;
    case NamedList::ProgKind: return T::ProgKind;
    case NamedList::DeviceType: return T::DeviceType;
    case NamedList::AutoActivate: return T::AutoActivate;
    case NamedList::SizeMode: return T::SizeMode;
    case NamedList::MulBtnStyle: return T::MulBtnStyle;
    case NamedList::FontDevice: return T::FontDevice;
    case NamedList::PrintScale: return T::PrintScale;
    case NamedList::BorderStyle: return T::FormBorderStyle;
    case NamedList::ViewStyle: return T::ViewStyle;
    case NamedList::ShortCut:
    // These two lists fall through to std::nullopt because their entries are names or shortcut
    // texts, not values of a named type.
    case NamedList::Window: break;
    }
    return std::nullopt;
}

std::vector<std::string> ListEntries(NamedList list, const objects::Component& object, PropertyId id) {
    // Looked up before the switch; for ShortCut and Window this is an empty span that goes unused.
    const Entries fixed = kFixedEntries[static_cast<std::size_t>(list)];
    switch (list) {
    case NamedList::ShortCut: return objects::ShortCutListTexts();
    case NamedList::Window: return windowEntries(object, id);
    case NamedList::Align:
        // A dock gets 4 of the 6 align entries; any other kind gets all 6.
        return converted(fixed, object.kind() == kind::Dock ? kDockAlignCount : fixed.size());
    case NamedList::Alignment: {
        const bool check = object.kind() == kind::CheckBox || object.kind() == kind::RadioButton;
        return converted(fixed, check ? kCheckAlignmentCount : fixed.size());
    }
    default: return converted(fixed, fixed.size());
    }
}

} // namespace hanu::editors
