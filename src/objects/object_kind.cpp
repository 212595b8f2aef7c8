/*
 * Maps each object kind to its row in one table indexed by kind: class name, script type name,
 * palette tag and help key. Lookups by kind go through row(), which throws std::out_of_range for a
 * value outside 0..36. The reverse lookups scan the rows in kind order and return kind 36 when
 * nothing matches. Type names are kept as UTF-8 literals and are converted to CP949 once, on first
 * use, into a table that parallels the rows.
 */
#include "objects/object_kind.h"

#include "objects/text_table.h"

#include <array>
#include <stdexcept>

namespace hanu::objects {
namespace {

// One row of the table. The array below must keep kind order, because a row is found by using the
// kind as its index.
struct KindRow {
    std::string_view className;
    std::string_view typeName; // UTF-8, converted once to CP949
    int paletteTag;
    HelpKey help;
};

// Indexed by kind.
constexpr std::array<KindRow, kKindCount> kKinds = {{
    {"TQVForm", "ㅎ창", kNoPaletteButton, {"QVForm", 71}},
    {"TQVFunction", "ㅎ사용자함수", 1, {"QVFunction", 19}},
    {"TQVMenuItem", "ㅎ메뉴항목", kNoPaletteButton, {}},
    {"TQVMultilabel", "ㅎ멀티이름표", 1005, {"QVMultiLabel", 5173}},
    {"TQVEdit", "ㅎ에디트", 4, {"QVEdit", 311}},
    {"TQVMemo", "ㅎ메모", 5, {"QVMemo", 301}},
    {"TQVCheckBox", "ㅎ체크박스", 6, {"QVCheckBox", 191}},
    {"TQVRadioButton", "ㅎ라디오버튼", 7, {"QVRadioButton", 351}},
    {"TQVListBox", "ㅎ리스트박스", 8, {"QVListbox", 321}},
    {"TQVComboBox", "ㅎ콤보박스", 9, {"QVComboBox", 331}},
    {"TQVGroupBox", "ㅎ그룹박스", 11, {"QVGroupBox", 231}},
    {"TQVPanel", "ㅎ밑판", 12, {"QVPanel", 221}},
    {"TQVBitBtn", "ㅎ버튼", 13, {"QVBitBtn", 201}},
    {"TQVStringGrid", "ㅎ문자표", 14, {"QVStringGrid", 251}},
    {"TQVMulImage", "ㅎ그림판", 1001, {"QVMulImage", 151}},
    {"TQVScrollBar", "ㅎ스크롤바", 10, {"QVScrollBar", 211}},
    {"TQVSplitter", "ㅎ분할대", 15, {"QVSplitter", 261}},
    {"TQVTimer", "ㅎ시계", 2, {"QVTimer", 271}},
    {"TQVMediaPlayer", "ㅎ매체재생기", 1002, {"QVMediaPlayer", 161}},
    {"TQVOleContainer", "ㅎOLE도구", 1003, {"QVOleContainer", 181}},
    {"TQVOSDialog", "ㅎ파일관리창", 17, {"QVOSDialog", 31}},
    {"TQVProgressBar", "ㅎ눈금계", 16, {"QVProgressbar", 281}},
    {"TQVColorDialog", "ㅎ색상창", 18, {"QVColorDialog", 41}},
    {"TQVFontDialog", "ㅎ글꼴창", 19, {"QVFontDialog", 51}},
    {"TQVMultiBtn", "ㅎ멀티버튼", 1004, {"QVMultiBtn", 171}},
    {"TQVPrintDialog", "ㅎ인쇄창", 20, {"QVPrintDialog", 61}},
    {"TQVLabel", "ㅎ이름표", 3, {"QVLabel", 291}},
    {"TQVDock", "ㅎ합판", 21, {"QVDock", 571}},
    {"TQVToolbar", "ㅎ툴바", 22, {"QVToolBar", 581}},
    {"TQVAniGif", "ㅎ동화", 1006, {"QVAniGif", 591}},
    {"TQVFileVw", "ㅎ파일탐색", 23, {"QVFileVw", 611}},
    {"TQVDirTree", "ㅎ폴더탐색", 24, {"QVDirTree", 601}},
    {"TQVPowCvs", "ㅎ화판", 1007, {"QVPowCvs", 621}},
    {"TQVTable", "ㅎ테이블", 2001, {}},
    {"TQVSQL", "ㅎ질의", 2002, {}},
    {"TQVDBGrid", "ㅎ자료표", 2003, {}},
    {"TNotObject", "객체없음", kNoPaletteTag, {"NotObject", 10}},
}};

// Checks the range before indexing, so every public lookup by kind fails with the same exception
// instead of reading past the array.
const KindRow& row(ObjectKind kind) {
    if (!isValidKind(kind))
        throw std::out_of_range("object kind out of range");
    return kKinds[kind];
}

// Built on the first call as a function-local static, converting all 37 rows once, so an index
// into it is the kind itself.
const CodepageTable& typeNames() {
    static const CodepageTable table(kKinds, [](const KindRow& r) { return r.typeName; });
    return table;
}

} // namespace

bool isValidKind(int value) { return value >= 0 && value < kKindCount; }

std::string_view KindClassName(ObjectKind kind) { return row(kind).className; }

const std::string& KindTypeName(ObjectKind kind) {
    // Called only for its range check, so an invalid kind throws the same error as the other
    // lookups before the converted table is read.
    row(kind);
    return typeNames()[kind];
}

ObjectKind KindOfClassName(std::string_view className) {
    // Stops at 35, so the class name of row 36 never matches. For example, "tqvedit" compares
    // equal to "TQVEdit" and gives 4.
    for (ObjectKind k = 0; k <= kLastObjectKind; ++k)
        if (equalsIgnoringAsciiCase(kKinds[k].className, className))
            return k;
    return kind::NoObject;
}

ObjectKind KindOfTypeName(std::string_view typeName) {
    // Scans all 37 rows, row 36 included, comparing the converted names byte for byte.
    for (ObjectKind k = 0; k < kKindCount; ++k)
        if (typeNames()[k] == typeName)
            return k;
    return kind::NoObject;
}

int KindPaletteTag(ObjectKind kind) { return row(kind).paletteTag; }

ObjectKind KindOfPaletteTag(int tag) {
    // Tag 0 is the selection arrow and is answered before the scan. Row 36 also carries tag 0, and
    // the loop stops before reaching it.
    if (tag == kNoPaletteTag)
        return kind::NoObject;
    for (ObjectKind k = 0; k <= kLastObjectKind; ++k)
        if (kKinds[k].paletteTag == tag)
            return k;
    return kind::NoObject;
}

HelpKey KindHelpKey(ObjectKind kind) { return row(kind).help; }

bool isContainerKind(ObjectKind k) {
    return k == kind::Form || k == kind::GroupBox || k == kind::Panel || k == kind::Dock ||
           k == kind::Toolbar;
}

bool isNonVisualKind(ObjectKind k) {
    return k == kind::Function || k == kind::Timer || k == kind::OSDialog || k == kind::ColorDialog ||
           k == kind::FontDialog || k == kind::PrintDialog || k == kind::PowCvs || k == kind::Table ||
           k == kind::SQL;
}

bool isDataAwareKind(ObjectKind k) {
    return k == kind::MultiLabel || k == kind::Edit || k == kind::Memo || k == kind::CheckBox ||
           k == kind::RadioButton || k == kind::ListBox || k == kind::ComboBox || k == kind::MulImage ||
           k == kind::DBGrid;
}

std::string ObjectListEntry(ObjectKind kind, std::string_view scriptName) {
    // Copies the converted type name and appends the separator, so an Edit named QVEdit1 becomes
    // its type name followed by ": QVEdit1".
    std::string entry = KindTypeName(kind);
    entry += ": ";
    entry += scriptName;
    return entry;
}

} // namespace hanu::objects
