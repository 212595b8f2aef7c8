/*
 * Holds the fixed tables behind property and event ids and answers lookups on them. kProperties
 * and kEvents are indexed directly by id. Their UTF-8 display names are turned into CP949 tables
 * on first use by propertyNames and eventNames, which the name and caption lookups share. Help
 * keys come from these rows, but PropertyHelpKey first checks kKindHelp for a key tied to the
 * selected kind. Id lookups throw std::out_of_range past the table for names, or return an empty
 * key for help. Caption and property-name lookups scan linearly and fall back to a fixed id.
 */
#include "objects/identifiers.h"

#include "objects/text_table.h"

#include <array>
#include <stdexcept>

namespace hanu::objects {
namespace {

// One row per property id, in id order, so that kProperties[id] and propertyNames()[id] describe
// the same property.
struct PropertyRow {
    std::string_view name; // UTF-8, converted once to CP949
    // A default HelpKey ({}) marks a property with no key of its own, as at ids 0, 2 and 5;
    // PropertyHelpKey returns it unchanged unless kKindHelp has a matching row.
    HelpKey help;
};

// Indexed by property id.
constexpr std::array<PropertyRow, kPropertyCount> kProperties = {{
    {"......", {}}, // 0
    {"NPNoProperty", {"NPNoProperty", 16}}, // 1
    {"초기활성", {}}, // 2
    {"모든버튼해제", {"NPAllowAllUp", 5173}}, // 3
    {"내부실행", {"NPAllowInPlace", 5182}}, // 4
    {"동영상", {}}, // 5
    {"실행양식", {"NPAutoActivate", 17182}}, // 6
    {"제목색보정", {"NPAutoTextClr", 23172}}, // 7
    {"정렬양식", {"NPAlign", 12152}}, // 8
    {"내용정렬양식", {"NPAlignment", 6352}}, // 9
    {"자동스크롤", {"NPAutoScroll", 36072}}, // 10
    {"자동되감기", {"NPAutoReWind", 25162}}, // 11
    {"투명툴바", {"NPBarTrans", 5572}}, // 12
    {"버튼종류", {"NPBtnKind", 11202}}, // 13
    {"그림위치", {"NPBtnLayOut", 4172}}, // 14
    {"영역색상", {}}, // 15
    {"창양식", {"NPFBorderStyle", 20072}}, // 16
    {"고정칸타일", {"NPFixedPattern", 6252}}, // 17
    {"영역구분", {"NPBorderStyle", 19282}}, // 18
    {"영역폭", {"NPBorderWidth", 23222}}, // 19
    {"제목", {"NPCaption", 16072}}, // 20
    {"표시", {"NPChecked", 31352}}, // 21
    {"닫기아이콘", {"NPCloseBtn", 1582}}, // 22
    {"종칸수", {"NPColCount", 33252}}, // 23
    {"콤보양식", {"NPCmbStyle", 32332}}, // 24
    {"커서", {"NPCursor", 32072}}, // 25
    {"컬럼", {"NPColumns", 32322}}, // 26
    {"칸폭", {"NPDefaultColWidth", 38252}}, // 27
    {"칸그리기", {"NPDefaultDrawing", 28252}}, // 28
    {"기본확장자", {"NPDefaultExt", 28252}}, // 29
    {"칸높이", {"NPDefaultRowHeight", 18252}}, // 30
    {"양식", {"NPFontDevice", 154}}, // 31
    {"장치양식", {"NPDeviceType", 24162}}, // 32
    {"눌림여부", {"NPDown", 2173}}, // 33
    {"드래그커서", {}}, // 34
    {"내부높이", {"NPClientHeight", 2072}}, // 35
    {"내부폭", {"NPClientWidth", 4072}}, // 36
    {"색상", {"NPColor", 9072}}, // 37
    {"입체감", {"NPCtl3D", 1072}}, // 38
    {"드롭다운수", {"NPDropDownCnt", 9332}}, // 39
    {"제어", {"NPEnabled", 15072}}, // 40
    {"짝수칸색상", {"NPEvenRowColor", 4253}}, // 41
    {"짝수칸타일", {"NPEvenRowPattern", 7252}}, // 42
    {"파일명", {"NPFilename", 31162}}, // 43
    {"파일종류", {"NPFilter", 9032}}, // 44
    {"파일종류색인", {"NPFilterIndex", 8032}}, // 45
    {"고정칸색상", {"NPFixedColor", 3252}}, // 46
    {"고정종칸수", {"NPFixedCols", 5252}}, // 47
    {"고정횡칸수", {"NPFixedRows", 4252}}, // 48
    {"글꼴", {"NPFont", 33072}}, // 49
    {"장면", {}}, // 50
    {"최대영역", {"NPFullSize", 4582}}, // 51
    {"표선폭", {"NPGridLineWidth", 43252}}, // 52
    {"반번호", {"NPGroupIndex", 15172}}, // 53
    {"높이", {"NPHeight", 3072}}, // 54
    {"도움말위치", {}}, // 55
    {"도움말파일", {}}, // 56
    {"풍선말", {"NPHint", 23072}}, // 57
    {"수평스크롤", {"NPHorScroll", 28072}}, // 58
    {"아이콘", {"NPIcon", 131}}, // 59
    {"아이콘화", {"NPIconic", 20182}}, // 60
    {"초기폴더", {"NPInitialDir", 7032}}, // 61
    {"내용높이", {}}, // 62
    {"시간간격", {"NPInterval", 1272}}, // 63
    {"내용", {"NPItems", 11}}, // 64
    {"키융통성", {"NPKeyPreview", 11172}}, // 65
    {"좌변", {"NPLeft", 14072}}, // 66
    {"반복", {}}, // 67
    {"(메뉴)", {"NPMenu", 551}}, // 68
    {"최대아이콘", {"NPMaxIcon", 38172}}, // 69
    {"제한글수", {"NPMaxLength", 37302}}, // 70
    {"최소아이콘", {"NPMinIcon", 38272}}, // 71
    {"최소크기", {"NPMinSize", 15262}}, // 72
    {"반복클릭", {"NPMulBtnRepeat", 14172}}, // 73
    {"버튼양식", {"NPMulBtnStyle", 12172}}, // 74
    {"다중선택", {"NPMultiSel", 8322}}, // 75 (per kind: file dialog)
    {"이름", {"NPName", 17232}}, // 76
    {"OLE메뉴", {}}, // 77
    {"홀수칸색상", {"NPOddRowColor", 3352}}, // 78
    {"홀수칸타일", {"NPOddRowPattern", 8252}}, // 79
    {"표양식", {"NPGridOption", 44252}}, // 80
    {"횡칸수", {"NPRowCount", 48252}}, // 81
    {"글테두리", {"NPOutLine", 1342}}, // 82
    {"글테두리색상", {"NPOutLineColor", 2342}}, // 83
    {"입체", {"NPRaiseSunk", 23342}}, // 84
    {"부모글꼴", {"NPParentFont", 13232}}, // 85
    {"1인치당픽셀", {}}, // 86
    {"평문", {}}, // 87
    {"팝업메뉴", {"NPPopupMenu", 5072}}, // 88
    {"비율조절", {"NPScaled", 38072}}, // 89
    {"스크롤양식", {"NPScrollBars", 21302}}, // 90
    {"그림자", {}}, // 91
    {"그림자색상", {}}, // 92 (per kind only)
    {"그림자원근", {"NPShadowLength", 8342}}, // 93
    {"풍선말사용", {"NPShowHint", 22072}}, // 94
    {"클릭소리", {"NPSoundClick", 27172}}, // 95
    {"활성화소리", {"NPSoundMOver", 31172}}, // 96
    {"증가량", {}}, // 97
    {"그림조절", {"NPStretch", 4342}}, // 98
    {"시스템메뉴", {"NPSysMenu", 38372}}, // 99
    {"번호", {}}, // 100
    {"윗변", {"NPTop", 13072}}, // 101
    {"수직스크롤", {"NPVerScroll", 29072}}, // 102
    {"보이기", {"NPVisible", 8072}}, // 103
    {"폭", {"NPWidth", 21072}}, // 104
    {"창메뉴", {}}, // 105
    {"그림여백", {"NPMargin", 2172}}, // 106
    {"그림분할", {"NPNumPictures", 3172}}, // 107
    {"부모풍선말", {"NPParentShowHint", 14232}}, // 108
    {"그림", {}}, // 109 (per kind only)
    {"크기양식", {"NPSizeMode", 20382}}, // 110
    {"중간여백", {"NPSpacing", 25172}}, // 111
    {"탭순서", {"NPTabOrder", 27232}}, // 112
    {"탭정지", {"NPTabStop", 28232}}, // 113
    {"투명배경", {"NPTransparent", 30342}}, // 114
    {"투명창", {}}, // 115
    {"문자", {"NPText", 7312}}, // 116
    {"크기자동조절", {"NPAutoSize", 24292}}, // 117
    {"그림출력방식", {"NPImageEffect", 17152}}, // 118
    {"암호사용", {"NPPassWordUse", 24312}}, // 119
    {"부모색상", {"NPParentColor", 12232}}, // 120
    {"부모입체감", {"NPParentCtl3D", 11232}}, // 121
    {"선택숨김여부", {"NPHideSelection", 22302}}, // 122
    {"읽기전용", {"NPReadOnly", 28312}}, // 123 (per kind: memo)
    {"줄바꾸기", {"NPWantReturns", 31302}}, // 124
    {"탭키쓰기", {"NPWantTabs", 41302}}, // 125
    {"단어구분", {"NPWordWrap", 9302}}, // 126
    {"정렬여부", {"NPSorted", 26322}}, // 127
    {"스크롤종류", {"NPScrlKind", 3082}}, // 128
    {"소이동", {"NPSmallChange", 15212}}, // 129
    {"대이동", {"NPLargeChange", 6212}}, // 130
    {"최대", {}}, // 131 (per kind only)
    {"최소", {}}, // 132 (per kind only)
    {"눈금위치", {}}, // 133 (per kind only)
    {"내부경사", {"NPBevelInner", 8222}}, // 134
    {"외부경사", {"NPBevelOuter", 21222}}, // 135
    {"경사폭", {"NPBevelWidth", 3222}}, // 136
    {"아래색상", {"NPBackColor", 16282}}, // 137
    {"위색상", {"NPForeColor", 18282}}, // 138
    {"위색상둘", {}}, // 139
    {"위색상셋", {}}, // 140
    {"인쇄양식", {"NPPrintScale", 11072}}, // 141
    {"눈금계종류", {"NPProgKind", 7282}}, // 142
    {"퍼센트보이기", {"NPShowText", 1282}}, // 143
    {"좌활성색상", {"NPClrLeftAct", 16172}}, // 144
    {"좌비활성색상", {"NPClrLeftInAct", 16372}}, // 145
    {"우활성색상", {"NPClrRightAct", 16272}}, // 146
    {"우비활성색상", {"NPClrRightInAct", 16472}}, // 147
    {"표준색상", {}}, // 148
    {"기본창", {"NPMainFormed", 34072}}, // 149
    {"(좌변)", {"NPNoVislbleLeft", 15}}, // 150
    {"(윗변)", {"NPNoVislbleTop", 15}}, // 151
    {"단축키", {"NPShortCuts", 17233}}, // 152
    {"손잡이", {"NPDHandle", 2582}}, // 153
    {"연결파일", {"NPDLLName", 2442}}, // 154
    {"연결여부", {"NPConnected", 1442}}, // 155
    {"(열기)", {"NPCUFLoad", 3442}}, // 156
    {"(저장)", {"NPCUFSave", 4442}}, // 157
    {"배경", {}}, // 158
    {"배경정렬", {}}, // 159
    {"보기형식", {"NPViewStyle", 5572}}, // 160
    {"연결경로", {}}, // 161
    {"적용", {}}, // 162
    {"질의어", {}}, // 163
    {"데이터연결", {}}, // 164
    {"데이터필드", {}}, // 165
    {"그림보기", {}}, // 166
    {"로그인창여부", {}}, // 167
    {"메모보기", {}}, // 168
    {"조건식", {}}, // 169
    {"정렬필드명", {}}, // 170
    {"주필드", {}}, // 171
    {"주테이블", {}}, // 172
    {"테이블명", {}}, // 173
    {"표시참값", {}}, // 174
    {"표시거짓값", {}}, // 175
}};

// Help keys that depend on the kind of the selected object. Where a property has an entry
// here, a kind not listed falls back to the property's own key above (which is empty for
// the properties whose help exists only per kind).
struct KindHelpRow {
    // The property whose key is replaced for one kind.
    PropertyId id;
    // Only an exact match with the kind passed to PropertyHelpKey selects this row.
    ObjectKind kind;
    // Returned instead of the property's own key from kProperties.
    HelpKey help;
};

// Searched linearly by PropertyHelpKey, and the first match wins. Each pair of id and kind appears
// once, so the row order does not change any result. Example: property 109 has a distinct entry
// for each of five kinds, and any other kind gets the empty key of row 109 in kProperties.
constexpr KindHelpRow kKindHelp[] = {
    {75, kind::OSDialog, {"NPMultiSelQVOSDialog", 2032}},
    {92, kind::MultiLabel, {"NPShadowColorQVMultiLabel", 1342}},
    {92, kind::Label, {"NPShadowColorQVLabel", 2292}},
    {109, kind::MultiLabel, {"NPPictureQVMultiLabel", 3342}},
    {109, kind::BitBtn, {"NPPictureQVBitBtn", 5172}},
    {109, kind::MulImage, {"NPPictureQVMulImage", 1152}},
    {109, kind::MultiBtn, {"NPPictureQVMultiBtn", 5172}},
    {109, kind::Dock, {"NPPictureQVDock", 1572}},
    {123, kind::Memo, {"NPReadOnlyQVMemo", 30302}},
    {131, kind::ScrollBar, {"NPMaxQVScrollbar", 25212}},
    {131, kind::ProgressBar, {"NPMaxQVProgressbar", 24282}},
    {132, kind::ScrollBar, {"NPMinQVScrollbar", 26212}},
    {132, kind::ProgressBar, {"NPMinQVProgressbar", 25282}},
    {133, kind::ScrollBar, {"NPPositionQVScrollbar", 14212}},
    {133, kind::ProgressBar, {"NPPositionQVProgressbar", 6282}},
};

// One row per event id, in id order, shared by the name, caption, help and storage lookups.
struct EventRow {
    // Not unique: rows 8 and 59 hold the same display name, which matters to EventIdOfCaption.
    std::string_view name; // UTF-8, converted once to CP949
    // Empty ({}) for many events, among them 2, 3, 12 and 16; EventHelpKey returns that empty key
    // as it is.
    HelpKey help;
    // The 59 non-empty names are all distinct, so EventOfPropertyName maps each of them back to
    // exactly one id.
    std::string_view property; // the published string property holding the command text
};

// Indexed by event id.
constexpr std::array<EventRow, kEventCount> kEvents = {{
    {"ENoEvent", {}, ""}, // 0
    {"초기화 명령어", {"EInitialPrg", 42503}, ""}, // 1
    {"사용자 함수", {}, ""}, // 2
    {"메시지 받을때", {}, "QVOnWndProc"}, // 3
    {"활성화되었을때", {"EActivate", 56503}, "QVOnActivate"}, // 4
    {"내용이 변했을때", {"EChange", 9503}, "QVOnChange"}, // 5
    {"클릭했을때", {"EClick", 47503}, "QVOnClick"}, // 6
    {"닫을때", {"EClose", 11503}, "QVOnClose"}, // 7
    {"닫기전에", {"ECloseQuery", 10503}, "QVOnCloseQuery"}, // 8
    {"칸을 이동할때", {"EColumnMoved", 44503}, "QVOnColumnMoved"}, // 9
    {"생성할때", {"ECreate", 28503}, "QVOnCreate"}, // 10
    {"비활성화되었을때", {"EDeactivate", 24503}, "QVOnDeactivate"}, // 11
    {"삭제될때", {}, "QVOnDeletion"}, // 12
    {"제거될때", {"EDestroy", 40503}, "QVOnDestroy"}, // 13
    {"두번클릭했을때", {"EDblClick", 13503}, "QVOnDblClick"}, // 14
    {"드래그된 객체를 놓았을때", {"EDragDrop", 4503}, "QVOnDragDrop"}, // 15
    {"드래그중인 객체가 있을때", {}, "QVOnDragOver"}, // 16
    {"칸을 그릴때", {}, "QVOnDrawCell"}, // 17
    {"내용을 쓸때", {}, "QVOnDrawItem"}, // 18
    {"콤보박스를 펼칠때", {"EDropDown", 45503}, "QVOnDropDown"}, // 19
    {"드래그를 끝냈을때", {}, "QVOnEndDrag"}, // 20
    {"포커스가 생겼을때", {"EEnter", 54503}, "QVOnEnter"}, // 21
    {"포커스가 없어질때", {"EExit", 55503}, "QVOnExit"}, // 22
    {"편집하려고 할때", {"EGetEditText", 52503}, "QVOnGetEditText"}, // 23
    {"숨겨질때", {"EHide", 31503}, "QVOnHide"}, // 24
    {"내용을 삽입할때", {}, ""}, // 25
    {"자판을 누를때", {"EKeyDown", 37503}, "QVOnKeyDown"}, // 26
    {"자판을 눌렀을때", {"EKeyPress", 38503}, "QVOnKeyPress"}, // 27
    {"자판을 뗄때", {"EKeyUp", 39503}, "QVOnKeyUp"}, // 28
    {"내용을 새로 그릴때", {}, "QVOnMeasureItem"}, // 29
    {"마우스버튼을 누를때", {"EMouseDown", 18503}, "QVOnMouseDown"}, // 30
    {"마우스를 움직일때", {"EMouseMove", 20503}, "QVOnMouseMove"}, // 31
    {"마우스버튼을 뗄때", {"EMouseUp", 19503}, "QVOnMouseUp"}, // 32
    {"움직일때", {"EMoved", 36503}, "QVOnMoved"}, // 33
    {"OLE객체가 움직일때", {"EObjectMove", 1503}, "QVOnObjectMove"}, // 34
    {"그려질때", {"EPaint", 2503}, "QVOnPaint"}, // 35
    {"크기조절 될때", {"EResize", 46503}, "QVOnResize"}, // 36
    {"줄을 이동할때", {"ERowMoved", 27503}, "QVOnRowMoved"}, // 37
    {"스크롤될때", {"EScroll", 32503}, "QVOnScroll"}, // 38
    {"편집했을때", {"ESetEditText", 53503}, "QVOnSetEditText"}, // 39
    {"영역을 선택할때", {"ESelectCell", 35503}, "QVOnSelectCell"}, // 40
    {"파일을 선택할때", {"ESelectItem", 12503}, "QVOnSelectItem"}, // 41
    {"보여질때", {"EShow", 22503}, "QVOnShow"}, // 42
    {"드래그를 시작할때", {"EStartDrag", 14503}, "QVOnStartDrag"}, // 43
    {"처음줄이나 처음칸이 변했을때", {"ETopLeftChanged", 41503}, "QVOnTopLeftChanged"}, // 44
    {"시계가 작동될때", {"ETimer", 33503}, "QVOnTimer"}, // 45
    {"명령을 마칠때", {"EMMNotify", 21503}, "QVOnMMNotify"}, // 46
    {"마우스가 들어올때", {"EMouseEnter", 44513}, "QVOnMouseEnter"}, // 47
    {"마우스가 나갈때", {"EMouseLeave", 44523}, "QVOnMouseLeave"}, // 48
    {"합판연결이 변했을때", {"EDockChanged", 59503}, "QVOnDockChanged"}, // 49
    {"보이기가 변할때", {"EVisibleChang", 57503}, "QVOnVisibleChang"}, // 50
    {"장면이 바뀔때", {"EFrameChanged", 58503}, "QVOnFrameChanged"}, // 51
    {"칸속성을 적용할때", {}, "QVOnApplyCellAttrib"}, // 52
    {"오류발생 될때", {}, "QVOnDBError"}, // 53
    {"보낸후에", {}, "QVOnAfterConnect"}, // 54
    {"보내기전에", {}, "QVOnBeforeConnect"}, // 55
    {"보내기오류일때", {}, "QVOnPostError"}, // 56
    {"닫은후에", {}, "QVOnAfterClose"}, // 57
    {"열은후에", {}, "QVOnAfterOpen"}, // 58
    {"닫기전에", {}, "QVOnBeforeClose"}, // 59
    {"열기전에", {}, "QVOnBeforeOpen"}, // 60
    {"필드계산할때", {}, "QVOnCalcFields"}, // 61
    {"필터기록할때", {}, "QVOnFilterRecord"}, // 62
}};

// Built on the first call from the UTF-8 names picked out by the lambda. Because the table is a
// function-local static, the conversion runs once, later calls share the same table, and the
// language makes its initialisation thread-safe.
const CodepageTable& propertyNames() {
    static const CodepageTable table(kProperties, [](const PropertyRow& r) { return r.name; });
    return table;
}

// The same for events. PropertyName, EventName and the caption lookups index these tables by id,
// reading them in the row order of kProperties and kEvents.
const CodepageTable& eventNames() {
    static const CodepageTable table(kEvents, [](const EventRow& r) { return r.name; });
    return table;
}

} // namespace

// Take int so that raw values from outside, negative or above 255, can be checked before they are
// narrowed to the 8-bit id types; valid property ids run from 0 to 175.
bool isValidPropertyId(int value) { return value >= 0 && value < kPropertyCount; }
// Valid event ids run from 0 to 62.
bool isValidEventId(int value) { return value >= 0 && value < kEventCount; }

// Throws for ids 176 to 255, which the 8-bit PropertyId can hold but the table does not cover.
const std::string& PropertyName(PropertyId id) {
    if (!isValidPropertyId(id))
        throw std::out_of_range("property id out of range");
    // Example: PropertyName(property::Caption), id 20, gives the CP949 form of row 20's name.
    return propertyNames()[id];
}

// Same rule with the limit 63: EventName(6) gives row 6's name in CP949, and EventName(63) throws.
const std::string& EventName(EventId id) {
    if (!isValidEventId(id))
        throw std::out_of_range("event id out of range");
    return eventNames()[id];
}

// Reads kEvents directly rather than a CP949 table, since the property names are plain ASCII
// identifiers looked up in class property lists. EventPropertyName(6) is "QVOnClick".
std::string_view EventPropertyName(EventId id) {
    if (!isValidEventId(id))
        throw std::out_of_range("event id out of range");
    return kEvents[id].property;
}

// Inverse of EventPropertyName by linear scan; "QVOnTimer" gives 45 and "QVOnFoo" gives 0.
EventId EventOfPropertyName(std::string_view propertyName) {
    // An empty name would match event 0's empty property first in the scan and give the same 0;
    // this check only skips the scan.
    if (propertyName.empty())
        return event::NoEvent;
    for (int id = 0; id < kEventCount; ++id)
        if (kEvents[id].property == propertyName)
            return static_cast<EventId>(id);
    return event::NoEvent;
}

// Compares against the CP949 names, so the caption must be CP949 too. A caption matching no row
// gives property::NoProperty (1), the same id a caption equal to row 1's own name gives.
PropertyId PropertyIdOfCaption(std::string_view caption) {
    // Up to 176 string comparisons per call; the first equal row wins.
    for (int id = 0; id < kPropertyCount; ++id)
        if (propertyNames()[id] == caption)
            return static_cast<PropertyId>(id);
    return property::NoProperty;
}

// Linear scan that stops at the first equal name. Rows 8 and 59 share a display name, so that
// caption resolves to 8. No match gives event::NoEvent (0).
EventId EventIdOfCaption(std::string_view caption) {
    for (int id = 0; id < kEventCount; ++id)
        if (eventNames()[id] == caption)
            return static_cast<EventId>(id);
    return event::NoEvent;
}

// Invalid ids give an empty key. Otherwise a kKindHelp row with the same id and kind wins.
// Example: (92, kind::Label) gives NPShadowColorQVLabel, while (92, kind::Form) finds no row and
// falls back to row 92 of kProperties, whose key is empty.
HelpKey PropertyHelpKey(PropertyId id, ObjectKind kind) {
    if (!isValidPropertyId(id))
        return {};
    // At most 15 rows are checked, so the scan stays cheap on every F1 press.
    for (const KindHelpRow& r : kKindHelp)
        if (r.id == id && r.kind == kind)
            return r.help;
    // Reached for every property without a kind-specific row, for example id 20, which gives
    // NPCaption for any kind.
    return kProperties[id].help;
}

// Events have no per-kind variant; an id past 62 gives an empty key rather than throwing, unlike
// EventName.
HelpKey EventHelpKey(EventId id) {
    if (!isValidEventId(id))
        return {};
    // Example: EventHelpKey(event::Click) returns row 6's key, EClick.
    return kEvents[id].help;
}

} // namespace hanu::objects
