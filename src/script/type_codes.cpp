/*
 * Turns the table of object-type rows into lookups from type code to class names, and from
 * upper-cased declared class name back to type code. The rows are converted from UTF-8 to CP949
 * once, on the first call to tables(), and kept in a function-local static, so every returned name
 * is CP949 and every reference stays valid. Unknown codes yield an empty string, and unknown class
 * names yield kTypeAnyObject.
 */
#include "script/type_codes.h"

#include "platform/codepage.h"
#include "script/names.h"

#include <array>
#include <unordered_map>

namespace hanu::script {
namespace {

// Each code should appear once, because emplace keeps only the first row for a code. A row with an
// empty declared class gets no reverse entry, so no class name maps back to its code.
constexpr std::array kRows = {
    ObjectTypeRow{kTypeNoObject, "ㅎ무", "", ""},
    ObjectTypeRow{kTypeAnyObject, "ㅎ객체", "", ""},
    ObjectTypeRow{2100, "ㅎ창", "TQVForm", "TQVForm"},
    ObjectTypeRow{2101, "ㅎ버튼", "TQVBitBtn", "TQVBitBtn"},
    ObjectTypeRow{2102, "ㅎ메모", "TQVMemo", "TQVMemo"},
    ObjectTypeRow{2103, "ㅎ그림판", "TQVMulImage", "TQVMulImage"},
    ObjectTypeRow{2104, "ㅎ라디오버튼", "TQVRadioButton", "TQVRadioButton"},
    ObjectTypeRow{2105, "ㅎ체크박스", "TQVCheckBox", "TQVCheckBox"},
    ObjectTypeRow{2106, "ㅎ멀티이름표", "TQVMultiLabel", "TQVMultiLabel"},
    ObjectTypeRow{2107, "ㅎ에디트", "TQVEdit", "TQVEdit"},
    ObjectTypeRow{2108, "ㅎ콤보박스", "TQVComboBox", "TQVComboBox"},
    ObjectTypeRow{2109, "ㅎ리스트박스", "TQVListBox", "TQVListBox"},
    ObjectTypeRow{2110, "ㅎ스크롤바", "TQVScrollBar", "TQVScrollBar"},
    ObjectTypeRow{2111, "ㅎ밑판", "TQVPanel", "TQVPanel"},
    ObjectTypeRow{2112, "ㅎ그룹박스", "TQVGroupBox", "TQVGroupBox"},
    ObjectTypeRow{2113, "ㅎ문자표", "TQVStringGrid", "TQVStringGrid"},
    ObjectTypeRow{2114, "ㅎ분할대", "TQVSplitter", "TQVSplitter"},
    ObjectTypeRow{2115, "ㅎ시계", "TQVTimer", "TQVTimer"},
    ObjectTypeRow{2116, "ㅎ눈금계", "TQVProgressBar", "TQVProgressBar"},
    ObjectTypeRow{2117, "ㅎ매체재생기", "TQVMediaPlayer", "TQVMediaPlayer"},
    ObjectTypeRow{2118, "ㅎOLE도구", "TQVOLEContainer", "TQVOLEContainer"},
    ObjectTypeRow{2119, "ㅎ멀티버튼", "TQVMultiBtn", "TQVMultiBtn"},
    ObjectTypeRow{2120, "ㅎ이름표", "TQVLabel", "TQVLabel"},
    ObjectTypeRow{2121, "ㅎ동화", "TQVAniGif", "TQVAniGif"},
    ObjectTypeRow{2122, "ㅎ툴바", "", ""},
    ObjectTypeRow{2123, "ㅎ폴더탐색", "", ""},
    ObjectTypeRow{2124, "ㅎ파일탐색", "", ""},
    ObjectTypeRow{2125, "ㅎ화판", "", ""},
    ObjectTypeRow{2126, "ㅎ테이블", "TQVTable", "TQVTable"},
    ObjectTypeRow{2127, "ㅎ질의", "TQVSQL", "TQVSQL"},
    ObjectTypeRow{2128, "ㅎ자료표", "TQVDBGrid", "TQVDBGrid"},
    ObjectTypeRow{2301, "ㅎ배경", "TCanvas", "TCANVAS"},
    ObjectTypeRow{2302, "ㅎ글꼴", "TFont", "TFONT"},
    ObjectTypeRow{2303, "ㅎ펜", "TPen", "TPEN"},
    ObjectTypeRow{2304, "ㅎ붓", "TBrush", "TBRUSH"},
    ObjectTypeRow{2305, "ㅎ아이콘", "TIcon", "TIcon"},
    ObjectTypeRow{kTypeBitmap, "ㅎ비트맵", "TBitmap", "TBitmap"},
    ObjectTypeRow{kTypeMenu, "", "TQVMenu", "TQVMenu"},
    ObjectTypeRow{2308, "", "TQVPopMenu", "TQVPopMenu"},
    ObjectTypeRow{2309, "ㅎ문자열", "TStringlist", "TStringList"},
    ObjectTypeRow{2310, "", "TMemoryStream", "TMemoryStream"},
    ObjectTypeRow{kTypeGridOptions, "", "TGridOptions", "표양식"},
    ObjectTypeRow{2312, "", "TControlScrollBar", "TControlScrollBar"},
    ObjectTypeRow{2313, "", "TTextAttrib", "TTextAttrib"},
    ObjectTypeRow{2314, "ㅎ필드", "TField", "TField"},
};

// The declared and property maps take every row, including empty names; the reverse map takes only
// rows that have a declared class.
struct ClassTables {
    std::unordered_map<TTypeCode, std::string> declared;
    std::unordered_map<TTypeCode, std::string> property;
    std::unordered_map<std::string, TTypeCode> codeOfClass; // upper-cased class name → code
};

const ClassTables& tables() {
    // The lambda runs once; initialisation of a function-local static is thread-safe in C++11 and
    // later.
    static const ClassTables built = [] {
        ClassTables t;
        for (const ObjectTypeRow& row : kRows) {
            t.declared.emplace(row.code, platform::codepage::utf8ToCp949(row.declaredClass));
            t.property.emplace(row.code, platform::codepage::utf8ToCp949(row.propertyClass));
            // The reverse key is upper-cased after conversion, and typeCodeOfClassName upper-cases
            // its query with the same upperName.
            if (!row.declaredClass.empty())
                t.codeOfClass.emplace(upperName(platform::codepage::utf8ToCp949(row.declaredClass)), row.code);
        }
        return t;
    }();
    return built;
}

// A missing code returns a reference to a static empty string, so callers always receive a valid
// reference.
const std::string& lookup(const std::unordered_map<TTypeCode, std::string>& map, TTypeCode code) {
    static const std::string empty;
    const auto found = map.find(code);
    return found == map.end() ? empty : found->second;
}

} // namespace

// Returns a pointer into the constexpr array, which has static storage, and reports its row count
// through count.
const ObjectTypeRow* objectTypeRows(std::size_t& count) {
    count = kRows.size();
    return kRows.data();
}

const std::string& declaredClassName(TTypeCode code) { return lookup(tables().declared, code); }

const std::string& propertyClassName(TTypeCode code) { return lookup(tables().property, code); }

// Lookup goes through upperName, so a query spelled tqvmemo finds the row declared as TQVMemo.
TTypeCode typeCodeOfClassName(std::string_view className) {
    const auto& map = tables().codeOfClass;
    const auto found = map.find(upperName(className));
    return found == map.end() ? kTypeAnyObject : found->second;
}

} // namespace hanu::script
