// The catalogue table is whole (every entry and constant, per class and per kind) and right
// (sampled rows of every class, every "read as" and read-only property, unique keys).
#include "catalogue_support.h"

#include "library/catalogue.h"
#include "library/catalogue_table.h"
#include "support/cp949.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace hanu::test {
namespace {

using library::Catalogue;
using library::EntryKind;

// Reads the built-in catalogue once for the suite. Each test here only reads it, through
// catalogue().
class CatalogueTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() { catalogue_ = new Catalogue(library::readBuiltInCatalogue()); }
    static void TearDownTestSuite() {
        delete catalogue_;
        // Resetting the pointer means a later call to catalogue() would dereference null rather
        // than freed memory.
        catalogue_ = nullptr;
    }
    static const Catalogue& catalogue() { return *catalogue_; }

    // A missing key becomes the text "missing", so a failed comparison shows a mismatched string
    // rather than crashing on null.
    static std::string describeKey(const std::string& utf8Key) {
        const auto* entry = findEntry(catalogue(), utf8Key);
        return entry ? describe(*entry) : "missing";
    }

private:
    static inline Catalogue* catalogue_ = nullptr;
};

// Entries with an empty owner are global. The 225 globals split into 179 functions, 32 procedures
// and 14 properties (179 + 32 + 14 = 225), and adding the 1551 class members gives the 1776 total.
TEST_F(CatalogueTable, HoldsEveryGlobalEntryByKind) {
    std::map<EntryKind, int> kinds;
    int global = 0;
    for (const auto& entry : catalogue().entries) {
        if (entry.owner.empty()) {
            ++global;
            ++kinds[entry.kind];
        }
    }
    EXPECT_EQ(catalogue().entries.size(), 1776u);
    EXPECT_EQ(global, 225);
    EXPECT_EQ(kinds[EntryKind::Function], 179);
    EXPECT_EQ(kinds[EntryKind::Procedure], 32);
    EXPECT_EQ(kinds[EntryKind::Property], 14);
}

TEST_F(CatalogueTable, GlobalEntriesKeepTheirRegistrationOrder) {
    const auto& entries = catalogue().entries;
    // Guards the fixed indices below, up to 225. The globals occupy indices 0 to 224 in
    // registration order, and index 225 already belongs to a class.
    ASSERT_GE(entries.size(), 225u);
    EXPECT_EQ(utf8(entries.front().name), "문자창보여");
    EXPECT_EQ(utf8(entries[1].name), "대화창보여");
    EXPECT_EQ(utf8(entries[37].name), "Pi");
    EXPECT_EQ(utf8(entries[224].name), "RGB");
    EXPECT_FALSE(entries[225].owner.empty());
}

// One expected row per class. members is the stated total and is checked against the sum of the
// three kinds. The name is a char8_t pointer because the rows use u8 literals.
struct ClassCount {
    const char8_t* name;
    int members, functions, procedures, properties;
};

TEST_F(CatalogueTable, HoldsEveryClassWithItsMembersByKind) {
    const ClassCount expected[] = {
        {u8"TQVFunction", 4, 0, 0, 4},         {u8"TQVOSDialog", 12, 2, 0, 10},
        {u8"TQVColorDialog", 3, 1, 0, 2},      {u8"TQVFontDialog", 4, 1, 0, 3},
        {u8"TQVPrintDialog", 22, 6, 7, 9},     {u8"TQVForm", 58, 6, 7, 45},
        {u8"TQVMenuItem", 8, 0, 1, 7},         {u8"TControlScrollBar", 8, 0, 1, 7},
        {u8"TCanvas", 24, 3, 14, 7},           {u8"TBrush", 5, 0, 1, 4},
        {u8"TFont", 8, 0, 2, 6},               {u8"TPen", 6, 0, 1, 5},
        {u8"TIcon", 4, 0, 3, 1},               {u8"TBitmap", 11, 0, 4, 7},
        {u8"TQVAniGif", 35, 1, 8, 26},         {u8"TQVMulImage", 60, 2, 33, 25},
        {u8"TQVMediaPlayer", 72, 4, 28, 40},   {u8"TQVOLEContainer", 72, 10, 23, 39},
        {u8"TQVMultiBtn", 43, 0, 9, 34},       {u8"TQVPowCvs", 18, 0, 0, 18},
        {u8"TQVFileVw", 53, 2, 11, 40},        {u8"TQVDirTree", 54, 2, 15, 37},
        {u8"TQVDock", 23, 1, 4, 18},           {u8"TQVToolbar", 33, 1, 8, 24},
        {u8"TQVMemo", 72, 3, 18, 51},          {u8"TTextAttrib", 6, 0, 1, 5},
        {u8"TQVEdit", 61, 2, 16, 43},          {u8"TQVListBox", 54, 2, 11, 41},
        {u8"TQVComboBox", 54, 2, 12, 40},      {u8"TQVMultiLabel", 44, 2, 9, 33},
        {u8"TQVRadioButton", 46, 2, 10, 34},   {u8"TQVCheckBox", 48, 2, 10, 36},
        {u8"TQVBitBtn", 47, 3, 11, 33},        {u8"TQVScrollBar", 42, 2, 9, 31},
        {u8"TQVPanel", 49, 2, 9, 38},          {u8"TQVGroupBox", 41, 2, 9, 30},
        {u8"TQVStringGrid", 79, 8, 14, 57},    {u8"표양식", 15, 0, 0, 15},
        {u8"TQVSplitter", 25, 0, 6, 19},       {u8"TQVTimer", 4, 0, 1, 3},
        {u8"TQVProgressBar", 39, 0, 7, 32},    {u8"TQVLabel", 39, 2, 9, 28},
        {u8"TStringList", 20, 6, 12, 2},       {u8"TField", 13, 0, 0, 13},
        {u8"TQVTable", 34, 4, 19, 11},         {u8"TQVSQL", 32, 4, 11, 17},
        {u8"TQVDBGrid", 47, 2, 7, 38},
    };
    // The class list must have exactly as many classes as there are rows, in the same order. Order
    // is checked name by name at each index.
    ASSERT_EQ(catalogue().classes.size(), std::size(expected));
    // Counts class members per CP949 owner name and per kind. Global entries are left out.
    std::map<std::string, std::map<EntryKind, int>> counted;
    for (const auto& entry : catalogue().entries) {
        if (!entry.owner.empty())
            ++counted[entry.owner][entry.kind];
    }
    int members = 0;
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& row = expected[i];
        // A u8 literal has char8_t type, so its bytes are reinterpreted as char to form the UTF-8
        // std::string that cp949() takes.
        const std::string utf8Name(reinterpret_cast<const char*>(row.name));
        const auto name = cp949(utf8Name);
        EXPECT_EQ(catalogue().classes[i].name, name) << "class order at " << i;
        // operator[] creates an empty count map for a class with no members, so its counts read as
        // zero rather than being absent.
        auto& kinds = counted[name];
        EXPECT_EQ(kinds[EntryKind::Function], row.functions) << utf8Name;
        EXPECT_EQ(kinds[EntryKind::Procedure], row.procedures) << utf8Name;
        EXPECT_EQ(kinds[EntryKind::Property], row.properties) << utf8Name;
        // Checks each row against itself. For TQVForm this is 6 + 7 + 45 = 58.
        EXPECT_EQ(row.functions + row.procedures + row.properties, row.members) << utf8Name;
        members += row.members;
    }
    // The class members sum to 1551, which with the 225 globals makes the 1776 entries.
    EXPECT_EQ(members, 1551);
}

TEST_F(CatalogueTable, ClassesKnowTheTypeOfTheirObjects) {
    // Keyed by UTF-8 name so the test can use plain literals. A name missing from the map reads as
    // 0 through operator[].
    std::map<std::string, std::int32_t> types;
    for (const auto& cls : catalogue().classes)
        types[utf8(cls.name)] = cls.type;
    EXPECT_EQ(types["TQVForm"], 2100);
    EXPECT_EQ(types["TQVDBGrid"], 2128);
    EXPECT_EQ(types["TQVPowCvs"], 2125);
    EXPECT_EQ(types["TCanvas"], 2301);
    EXPECT_EQ(types["TStringList"], 2309);
    EXPECT_EQ(types["표양식"], 2311);
    EXPECT_EQ(types["TField"], 2314);
    // These classes have type 0, meaning no object type of their own.
    EXPECT_EQ(types["TQVOSDialog"], 0);
    EXPECT_EQ(types["TQVFunction"], 0);
}

TEST_F(CatalogueTable, HoldsEveryConstantByType) {
    // Expected number of constants for each type code. The 39 constants of type 2010 are the
    // type-name constants.
    const std::map<std::int32_t, int> expected = {
        {1103, 142}, {1200, 10}, {1201, 4}, {1202, 4},  {1203, 3},  {1204, 6},  {1205, 2},  {1206, 3},
        {1207, 8},   {1208, 7},  {1209, 16}, {1210, 4}, {1211, 6},  {1212, 3},  {1213, 3},  {1214, 3},
        {1215, 4},   {1216, 5},  {1217, 13}, {1218, 7}, {1219, 9},  {1220, 5},  {1221, 6},  {1222, 3},
        {1223, 10},  {1224, 11}, {1225, 3},  {1226, 5}, {1227, 13}, {1228, 2},  {1229, 3},  {1230, 2},
        {1231, 3},   {1232, 3},  {1233, 8},  {1234, 7}, {1236, 3},  {1237, 2},  {1238, 3},  {1239, 3},
        {1240, 8},   {1241, 3},  {1242, 4},  {1243, 3}, {1244, 5},  {1245, 5},  {1246, 3},  {2010, 39},
    };
    std::map<std::int32_t, int> counted;
    for (const auto& constant : catalogue().constants)
        ++counted[constant.type];
    // Comparing whole maps fails on any code with a different count and on any code that appears
    // on only one side.
    EXPECT_EQ(counted, expected);
    EXPECT_EQ(catalogue().constants.size(), 427u);
    // 427 constants minus the 39 type-name constants leaves 388 of the other types.
    EXPECT_EQ(catalogue().constants.size() - static_cast<std::size_t>(counted[2010]), 388u);
}

// upperLatin maps keys that differ only in Latin case to the same string, so insert() returns
// false on its second element for such a pair and the offending key is reported.
TEST_F(CatalogueTable, KeysAndConstantNamesAreUniqueIgnoringLatinCase) {
    std::set<std::string> keys;
    for (const auto& entry : catalogue().entries)
        EXPECT_TRUE(keys.insert(upperLatin(entry.key())).second) << utf8(entry.key());
    std::set<std::string> names;
    for (const auto& constant : catalogue().constants)
        EXPECT_TRUE(names.insert(upperLatin(constant.name)).second) << utf8(constant.name);
}

// Rows of every class and of the global list, in the short form of describe().
TEST_F(CatalogueTable, SampledRowsCarryTheirExactTypes) {
    // Each pair is a UTF-8 key and its describe() text. Keys may nest, as in
    // "TQVMulImage.출력방식.점크기", and a key that is not found compares as "missing".
    const std::pair<const char8_t*, const char*> rows[] = {
        {u8"문자창보여", "proc (1105)"},
        {u8"대화창보여", "func (1105,1105,1226,1227) -> 1103"},
        {u8"_창읽어", "func (1105) -> 2100"},
        {u8"작업창소멸", "func (1105) -> none"},
        {u8"Pi", "func () -> 1103"},
        {u8"파일열어", "func (1105,1234) -> 1103"},
        {u8"파일찾아", "proc (1104,1105,1105,2309)"},
        {u8"포맷해", "proc (1105,1239,1238)"},
        {u8"난수씨앗", "prop 1103"},
        {u8"생성해", "func (2010,1105,1105) -> 2010"},
        {u8"제거해", "proc (2011)"},
        {u8"화면글꼴들", "prop 2309"},
        {u8"화면저장해", "proc (1103,1103,1103,1103,2306)"},
        {u8"삑소리내", "proc ()"},
        {u8"_프로그램제목", "prop 1105"},
        {u8"RGB", "func (1103,1103,1103) -> 1103"},
        {u8"TQVFunction.연결여부", "prop 1104"},
        {u8"TQVOSDialog.보여", "func (1228) -> 1104"},
        {u8"TQVOSDialog.파일들", "func () -> 2309"},
        {u8"TQVColorDialog.색상", "prop 1103"},
        {u8"TQVFontDialog.양식", "prop 1229"},
        {u8"TQVFontDialog.글꼴", "prop 2302"},
        {u8"TQVPrintDialog.그림인쇄해", "proc (1103,1103,1103,1103,2306)"},
        {u8"TQVPrintDialog.배경", "prop 2301"},
        {u8"TQVForm.객체활성화해", "proc (2011)"},
        {u8"TQVForm.수평스크롤", "prop 2312"},
        {u8"TQVForm.객체들", "func (1103) -> 2012"},
        {u8"TQVForm.갱신해", "func () -> none"},
        {u8"TQVMenuItem.단축키", "prop 1105"},
        {u8"TControlScrollBar.할당해", "proc (2312)"},
        {u8"TCanvas.배경그려", "proc (1103,1103,1103,1103,2301,1103,1103,1103,1103)"},
        {u8"TCanvas.범위글자써", "proc (1103,1103,1103,1103,1105,1212)"},
        {u8"TBrush.양식", "prop 1207"},
        {u8"TFont.양식", "proc (1104,1104,1104,1104)"},
        {u8"TPen.그리기양식", "prop 1209"},
        {u8"TIcon.파일저장해", "proc (1105)"},
        {u8"TBitmap.투명색", "prop 1103"},
        {u8"TQVAniGif.장면", "prop 1103"},
        {u8"TQVMulImage.출력방식.점크기", "prop 1103"},
        {u8"TQVMulImage.잔상보여", "proc (1240,1103)"},
        {u8"TQVMediaPlayer.상태", "prop 1218"},
        {u8"TQVMediaPlayer.트랙크기", "func (1103) -> 1103"},
        {u8"TQVOLEContainer.상태", "func () -> 1221"},
        {u8"TQVOLEContainer.OLE객체", "func () -> 1106"},
        {u8"TQVMultiBtn.버튼양식", "prop 1223"},
        {u8"TQVPowCvs.아이콘9", "prop 2305"},
        {u8"TQVPowCvs.뒷면", "prop 2301"},
        {u8"TQVFileVw.보기형식", "prop 1242"},
        {u8"TQVDirTree.부모폴더", "proc (1104)"},
        {u8"TQVDock.투명툴바", "prop 1104"},
        {u8"TQVToolbar.최대영역", "prop 1104"},
        {u8"TQVMemo.기본속성", "prop 2313"},
        {u8"TQVMemo.문자찾아", "func (1105,1103,1103,1104,1104) -> 1103"},
        {u8"TTextAttrib.조절", "prop 1236"},
        {u8"TQVEdit.암호사용", "prop 1104"},
        {u8"TQVListBox.내용", "prop 2309"},
        {u8"TQVComboBox.콤보양식", "prop 1231"},
        {u8"TQVMultiLabel.입체", "prop 1213"},
        {u8"TQVRadioButton.표시", "prop 1104"},
        {u8"TQVCheckBox.표시참값", "prop 1105"},
        {u8"TQVBitBtn.버튼종류", "prop 1200"},
        {u8"TQVBitBtn.핸들", "func (1103) -> 1103"},
        {u8"TQVScrollBar.종류", "prop 1205"},
        {u8"TQVPanel.내부경사", "prop 1214"},
        {u8"TQVGroupBox.좌표에있는객체", "func (1103,1103) -> 2011"},
        {u8"TQVStringGrid.표양식", "prop 2311"},
        {u8"TQVStringGrid.칸내용써", "proc (1103,1103,1105)"},
        {u8"표양식.항상편집", "prop 1104"},
        {u8"TQVSplitter.최소크기", "prop 1103"},
        {u8"TQVTimer.시간간격", "prop 1103"},
        {u8"TQVProgressBar.눈금계종류", "prop 1216"},
        {u8"TQVLabel.크기자동조절", "prop 1104"},
        {u8"TField.자료형", "prop 1244"},
        {u8"TQVTable.레코드지워", "proc (1243)"},
        {u8"TQVTable.필드값", "func (1105) -> 2314"},
        {u8"TQVSQL.질의어", "prop 2309"},
        {u8"TQVSQL.레코드상태", "prop 1245"},
        {u8"TQVSQL.필드값", "func (1105) -> 1106"},
        {u8"TQVSQL.위치로", "func (1103) -> none"},
        {u8"TQVDBGrid.배경", "prop 2306"},
        {u8"TQVDBGrid.칸제목바꿔", "proc (1103,1105)"},
    };
    for (const auto& [key, expected] : rows) {
        const std::string utf8Key(reinterpret_cast<const char*>(key));
        EXPECT_EQ(describeKey(utf8Key), expected) << utf8Key;
    }
}

// Every property whose read reports another type than assignments match, and every
// read-only property, is exactly one of these.
TEST_F(CatalogueTable, ReadAsAndReadOnlyPropertiesAreExactlyTheseOnes) {
    // Collects every property whose assign and read types differ. Read-only properties land here
    // too, since describe prints them as "readonly".
    std::map<std::string, std::string> found;
    for (const auto& entry : catalogue().entries) {
        if (entry.kind == EntryKind::Property && entry.assignType != entry.resultType)
            found[utf8(entry.key())] = describe(entry);
    }
    // The four named properties plus one ".찌끼" entry for each of the 26 owners listed below make
    // 30 expected entries.
    std::map<std::string, std::string> expected = {
        {"TQVFunction.연결종류", "prop 1103 read 1105"},
        {"TQVListBox.선택여부", "prop 1103 read 1104"},
        {"TQVForm.활성화", "prop 1104 readonly"},
        {"TControlScrollBar.종류", "prop 1205 readonly"},
    };
    // The leftover number every designed object carries reads as text.
    for (const char* owner : {"TQVOSDialog", "TQVAniGif", "TQVMulImage", "TQVMediaPlayer", "TQVOLEContainer",
                              "TQVMultiBtn", "TQVFileVw", "TQVDirTree", "TQVDock", "TQVToolbar", "TQVMemo",
                              "TQVEdit", "TQVListBox", "TQVComboBox", "TQVMultiLabel", "TQVRadioButton",
                              "TQVCheckBox", "TQVBitBtn", "TQVScrollBar", "TQVPanel", "TQVGroupBox",
                              "TQVStringGrid", "TQVSplitter", "TQVTimer", "TQVProgressBar", "TQVLabel"})
        expected[std::string(owner) + ".찌끼"] = "prop 1103 read 1105";
    // Exact map equality, so an extra, missing or differently typed property fails.
    EXPECT_EQ(found, expected);
}

TEST_F(CatalogueTable, EntriesThatReportNothingAreExactlyTheseOnes) {
    // Keys of all entries with resultReported false. These are the ones whose callbacks leave the
    // result token unchanged.
    std::set<std::string> found;
    for (const auto& entry : catalogue().entries) {
        if (!entry.resultReported)
            found.insert(utf8(entry.key()));
    }
    const std::set<std::string> expected = {
        "작업창소멸", "OutPort", "사건연결해", "사건실행해", "TQVForm.갱신해", "TQVForm.위치크기바꿔", "TQVSQL.위치로",
    };
    EXPECT_EQ(found, expected);
}

TEST_F(CatalogueTable, TextListMembersTakeTheirArguments) {
    // Every listed member of the text list class with its exact argument and result types, in
    // describe() form.
    const std::pair<const char8_t*, const char*> rows[] = {
        {u8"TStringList.문자내용추가", "proc (2309)"},  {u8"TStringList.할당해", "proc (2309)"},
        {u8"TStringList.갱신시작", "proc ()"},          {u8"TStringList.갱신끝", "proc ()"},
        {u8"TStringList.내용같니", "func (2309) -> 1104"}, {u8"TStringList.이름위치", "func (1105) -> 1103"},
        {u8"TStringList.파일읽어", "proc (1105)"},       {u8"TStringList.이동", "proc (1103,1103)"},
        {u8"TStringList.파일저장해", "proc (1105)"},     {u8"TStringList.추가", "proc (1105)"},
        {u8"TStringList.지워", "proc ()"},               {u8"TStringList.삭제", "proc (1103)"},
        {u8"TStringList.줄위치바꿔", "proc (1103,1103)"}, {u8"TStringList.줄위치", "func (1105) -> 1103"},
        {u8"TStringList.삽입", "proc (1103,1105)"},      {u8"TStringList.줄수", "prop 1103"},
        {u8"TStringList.부분문자", "func (1103) -> 1105"}, {u8"TStringList.전체문자", "prop 1105"},
        {u8"TStringList.값", "func (1105) -> 1105"},     {u8"TStringList.이름", "func (1103) -> 1105"},
    };
    for (const auto& [key, expected] : rows) {
        const std::string utf8Key(reinterpret_cast<const char*>(key));
        EXPECT_EQ(describeKey(utf8Key), expected) << utf8Key;
    }
}

TEST_F(CatalogueTable, MeasuringAndFormattingFunctionsReportTheirResults) {
    // Formatting functions take a text and a number and report text. The measuring functions
    // report a number.
    EXPECT_EQ(describeKey("시간을교정문"), "func (1105,1103) -> 1105");
    EXPECT_EQ(describeKey("수를교정문"), "func (1105,1103) -> 1105");
    EXPECT_EQ(describeKey("TCanvas.글자높이"), "func (1105) -> 1103");
    EXPECT_EQ(describeKey("TCanvas.글자폭"), "func (1105) -> 1103");
    EXPECT_EQ(describeKey("TQVDBGrid.종칸폭"), "func (1103,1103) -> 1103");
    EXPECT_EQ(describeKey("TQVStringGrid.종칸폭"), "func (1103,1103) -> 1103");
}

TEST_F(CatalogueTable, ConstantsCarryTheirValuesAndTypes) {
    // Each row holds a UTF-8 constant name, its type code and the expected ConstantValue. The
    // value is either a number or CP949 text.
    struct Row {
        const char8_t* name;
        std::int32_t type;
        library::ConstantValue value;
    };
    const Row rows[] = {
        {u8"ㅇㅈ표준", 1103, 0},
        {u8"ㅇㅈ좌우", 1103, 2},
        {u8"HKEY_CLASSES_ROOT", 1103, std::int32_t{-2147483647 - 1}},
        {u8"ㅅ안내배경", 1103, -2147483624},
        {u8"ㄱㄹ바로", 1103, 0},
        {u8"ㅂㅈ모두", 1200, 10},
        {u8"ㅊㅇ맨위", 1202, 3},
        {u8"ㅊㅇ크기도구", 1204, 5},
        {u8"ㅇㅊ음각", 1213, cp949("ㅇㅊ음각")},
        {u8"ㄵ바늘눈금", 1216, 5},
        {u8"ㅈㅇOther", 1217, 6},
        {u8"ㄷㅇ질문", 1226, 32},
        {u8"ㄷㅂ확인", 1227, -1},
        {u8"ㅂㅇ타원형", 1223, 2},
        {u8"ㄹㅈ모두", 1243, 2},
        {u8"ㅇㄹ재시도", 1246, 2},
        {u8"ㅎ무", 2010, 2000},
        {u8"ㅎ객체", 2010, 2011},
        {u8"ㅎ창", 2010, 2100},
        {u8"ㅎOLE도구", 2010, 2118},
        {u8"ㅎ자료표", 2010, 2128},
        {u8"ㅎ문자열", 2010, 2309},
        {u8"ㅎ필드", 2010, 2314},
    };
    for (const auto& row : rows) {
        const std::string name(reinterpret_cast<const char*>(row.name));
        const auto* constant = findConstant(catalogue(), name);
        ASSERT_NE(constant, nullptr) << name;
        EXPECT_EQ(constant->type, row.type) << name;
        // Compares both the stored alternative and its value, so text compared with a number
        // fails.
        EXPECT_EQ(constant->value, row.value) << name;
    }
}

TEST(CatalogueReader, RejectsMalformedRowsNamingTheLine) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"proc 앞서(문자)\n", "line 1: a row before the first section"},
        {"[global]\nfunc 결과없음(문자)\n", "line 2: a function without its result type"},
        {"[global]\nprop 형없음\n", "line 2: a property without its type"},
        {"[global]\nproc 괄호(문자\n", "line 2: unbalanced brackets"},
        {"[global]\nproc 빈칸(문자, )\n", "line 2: an empty argument type"},
        {"[global]\nwhat 이것\n", "line 2: unknown row kind"},
        {"[global]\n\nfunc 모름(문자) -> ㅎ없는형\n", "line 3: unknown type ㅎ없는형"},
        {"[constants x]\n", "line 1: a constants section without a type code"},
        {"[constants 1103]\nㅎ값 = 열\n", "line 2: a constant value that is neither a number nor a quoted text"},
        {"[section]\n", "line 1: unknown section header"},
    };
    for (const auto& [text, message] : cases) {
        // readCatalogue takes a sequence of sections, so each case is wrapped as a one-element
        // array.
        const std::string_view sections[] = {text};
        try {
            library::readCatalogue(sections);
            // Reached only if reading succeeded, which is a failure here. Any exception other than
            // CatalogueError escapes and fails the test as well.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const library::CatalogueError& error) {
            // Only a substring is required, so the message may carry more text around the line
            // number and reason.
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST(CatalogueReader, ResolvesObjectTypeNamesFromTheTypeNameConstants) {
    // The class section uses the type name ㅎ창 before the second section defines it, so names
    // resolve across sections regardless of their order. The "#" line is a comment and yields no
    // entry.
    const std::string_view sections[] = {
        "[class TMine]\n# a comment\nfunc 새창(종류) -> ㅎ창\nprop 값: 실수 read 문자\n",
        "[constants 2010]\nㅎ창 = 2100\n",
    };
    const auto catalogue = library::readCatalogue(sections);
    ASSERT_EQ(catalogue.entries.size(), 2u);
    EXPECT_EQ(utf8(catalogue.entries[0].key()), "TMine.새창");
    // The argument type name resolves to 2010, and the result resolves to the value 2100 of the ㅎ창
    // constant.
    EXPECT_EQ(describe(catalogue.entries[0]), "func (2010) -> 2100");
    // The "read" clause gives the property a read type (1105) that differs from its assign type
    // (1103).
    EXPECT_EQ(describe(catalogue.entries[1]), "prop 1103 read 1105");
}

} // namespace
} // namespace hanu::test
