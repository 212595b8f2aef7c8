// Which in-place editor each property row gets, and the drop-down lists with their entries.
#pragma once

#include "objects/component.h"
#include "objects/identifiers.h"
#include "objects/value_names.h"

#include <optional>
#include <string>
#include <vector>

namespace hanu::editors {

enum class EditorKind : std::uint8_t {
    None,    // the row is shown but not edited
    YesNo,   // the list "참" / "거짓"
    Text,    // a single-line text edit
    Integer, // a single-line integer edit
    Button,  // the "…" button (a dialog)
    List,    // one of the named drop-down lists
};

// The named drop-down lists.
enum class NamedList : std::uint8_t {
    Cursor,       // 25 커서
    Align,        // 8 정렬양식 (refilled)
    Alignment,    // 9 내용정렬양식 (refilled)
    BtnKind,      // 13 버튼종류
    BtnLayout,    // 14 그림위치
    RaiseSunk,    // 84 입체
    ComboStyle,   // 24 콤보양식
    ScrollKind,   // 128 스크롤종류
    Bevel,        // 134 내부경사, 135 외부경사
    ScrollBars,   // 90 스크롤양식
    ProgKind,     // 142 눈금계종류
    DeviceType,   // 32 장치양식
    AutoActivate, // 6 실행양식
    SizeMode,     // 110 크기양식
    MulBtnStyle,  // 74 버튼양식
    FontDevice,   // 31 양식
    PrintScale,   // 141 인쇄양식
    BorderStyle,  // 16 창양식
    ViewStyle,    // 160 보기형식
    ShortCut,     // 152 단축키
    Window,       // 88, 164, 165, 170, 172, 173: filled from the current window
};
inline constexpr int kNamedListCount = 21;

struct RowEditor {
    EditorKind kind = EditorKind::None;
    NamedList list = NamedList::Cursor; // for EditorKind::List
};

// The editor of a property row of an object of `kind`.
RowEditor EditorOfProperty(objects::PropertyId id, objects::ObjectKind kind);

// The value-name type that converts a list's entries (none for the shortcut and window lists).
std::optional<objects::ValueNameType> ValueNameTypeOfList(NamedList list, objects::ObjectKind kind);

// The entries a list offers for `object` (CP949), in order. The window list is filled from
// the object's window for the row `id`; the data layer's field and table names are not
// reachable from the environment yet, so those rows offer no entries.
std::vector<std::string> ListEntries(NamedList list, const objects::Component& object, objects::PropertyId id);

} // namespace hanu::editors
