/*
 * Holds fixed tables of event parameters and the declaration lines shown for them, written in
 * UTF-8 and converted to CP949 once on first use. eventRows lists the rows, EventTables turns them
 * into maps keyed by event id, and every public lookup masks the id to its low 7 bits before
 * searching. An event without a row gets an empty parameter list and no lines.
 */
#include "script/events.h"

#include "objects/identifiers.h"
#include "platform/codepage.h"

#include <map>
#include <string_view>

namespace hanu::script {
namespace {

// One parameter row: name (UTF-8), type code, value.
struct ParameterRow {
    std::string_view name;
    TTypeCode type;
    Value value;
};

// The parameters and the declaration lines are written separately, so each row must keep them in
// step by hand.
struct EventRow {
    int id;
    std::vector<ParameterRow> parameters;
    std::vector<std::string_view> lines; // declaration lines shown by the command editor
};

std::vector<EventRow> eventRows() {
    // Shared default values for the parameters. The key parameter _키 alone starts at 65.
    const Value one(1.0), zero(0.0), no(false), yes(true), empty{std::string()};
    // keyDown, mouseButton and moved are reused by several ids: 26 and 28 share keyDown, 30 and 32
    // share mouseButton, and 9 and 37 share moved.
    const std::vector<ParameterRow> keyDown = {
        {"_키", kTypeNumber, Value(65.0)}, {"Shift", kTypeTruth, no}, {"Alt", kTypeTruth, no}, {"Ctrl", kTypeTruth, no}};
    const std::vector<ParameterRow> mouseButton = {{"버튼", kEnumMouseButton, zero}, {"X", kTypeNumber, one},
                                                   {"Y", kTypeNumber, one},          {"Shift", kTypeTruth, no},
                                                   {"Alt", kTypeTruth, no},          {"Ctrl", kTypeTruth, no}};
    const std::vector<ParameterRow> moved = {{"이전위치", kTypeNumber, one}, {"현재위치", kTypeNumber, one}};
    const std::vector<std::string_view> keyLines = {" 실수: _키;", " 진리: Shift, Alt, Ctrl;"};
    const std::vector<std::string_view> mouseLines = {" ㅎ마우스버튼: 버튼;", " 실수: X, Y;",
                                                      " 진리: Shift, Alt, Ctrl;"};
    // Ids absent from this list, such as 1, 2 and 6, have no parameters and no declaration lines.
    return {
        {3,
         {{"_Msg", kTypeNumber, Value(1024.0)}, {"_WParam", kTypeNumber, zero}, {"_LParam", kTypeNumber, zero},
          {"_Result", kTypeNumber, zero}},
         {"실수: _Msg", "실수: _WParam", "실수: _LParam", "실수: _Result"}},
        {7, {{"_결과", kEnumCloseAction, zero}}, {" ㅎ창닫기결과: _결과;"}},
        {8, {{"_닫기", kTypeTruth, no}}, {" 진리: _닫기;"}},
        {9, moved, {" 실수: 이전위치, 현재위치;"}},
        {17, {{"칸", kTypeNumber, one}, {"줄", kTypeNumber, one}}, {" 실수: 칸, 줄;"}},
        {23,
         {{"칸", kTypeNumber, one}, {"줄", kTypeNumber, one}, {"_내용", kTypeText, empty}},
         {" 실수: 칸, 줄;", " 문자: _내용;"}},
        {26, keyDown, keyLines},
        {27, {{"_키", kTypeNumber, Value(65.0)}}, {" 실수: _키;"}},
        {28, keyDown, keyLines},
        {30, mouseButton, mouseLines},
        {31,
         {{"X", kTypeNumber, one}, {"Y", kTypeNumber, one}, {"Shift", kTypeTruth, no}, {"Alt", kTypeTruth, no},
          {"Ctrl", kTypeTruth, no}},
         {" 실수: X, Y;", " 진리: Shift, Alt, Ctrl;"}},
        {32, mouseButton, mouseLines},
        {37, moved, {" 실수: 이전위치, 현재위치;"}},
        {38, {{"방식", kEnumScrollCode, one}, {"위치", kTypeNumber, one}}, {" ㅎ스크롤방식: 방식;", " 실수: 위치;"}},
        {39,
         {{"칸", kTypeNumber, one}, {"줄", kTypeNumber, one}, {"내용", kTypeText, empty}},
         {" 실수: 칸, 줄;", " 문자: 내용;"}},
        {40,
         {{"칸", kTypeNumber, one}, {"줄", kTypeNumber, one}, {"_선택여부", kTypeTruth, yes}},
         {" 실수: 칸, 줄;", " 진리: _선택여부;"}},
        {53, {{"_내용", kTypeText, empty}, {"_결과", kEnumErrorAction, one}}, {" 문자: _내용;", " ㅎ오류: _결과;"}},
    };
}

// Converted tables keyed by event id. operator[] creates an entry for every row, and parameters
// stay in the row's order.
struct EventTables {
    std::string initContext = platform::codepage::utf8ToCp949("초기화 명령어");
    std::string openContext = platform::codepage::utf8ToCp949("작업열기");
    std::string projectWord = platform::codepage::utf8ToCp949("_프로젝트명");
    std::map<int, std::vector<DeclaredLocal>> parameters;
    std::map<int, std::vector<std::string>> lines;
    EventTables() {
        for (const EventRow& row : eventRows()) {
            auto& params = parameters[row.id];
            for (const ParameterRow& p : row.parameters)
                params.push_back({platform::codepage::utf8ToCp949(p.name), p.type, p.value});
            auto& text = lines[row.id];
            for (std::string_view line : row.lines)
                text.push_back(platform::codepage::utf8ToCp949(line));
        }
    }
};

const EventTables& tables() {
    static const EventTables built;
    return built;
}

} // namespace

const std::string& EventDisplayName(int eventId) {
    static const std::string none;
    // For example, 0x86 becomes 6 before the lookup.
    const int id = eventId & kEventIdMask;
    // An id that isValidEventId rejects gets a static empty string, so the returned reference
    // stays valid.
    return objects::isValidEventId(id) ? objects::EventName(id) : none;
}

const std::string& InitCommandsContext() { return tables().initContext; }
const std::string& ProjectOpenContext() { return tables().openContext; }
const std::string& ProjectNameWord() { return tables().projectWord; }

const std::vector<DeclaredLocal>& EventParameters(int eventId) {
    static const std::vector<DeclaredLocal> none;
    // The same masking as EventDisplayName applies, so ids that differ only above bit 6 share
    // parameters.
    const auto found = tables().parameters.find(eventId & kEventIdMask);
    return found == tables().parameters.end() ? none : found->second;
}

std::vector<std::string> EventDeclarationLines(int eventId) {
    const auto found = tables().lines.find(eventId & kEventIdMask);
    // Unlike EventParameters, this returns a copy of the stored lines.
    return found == tables().lines.end() ? std::vector<std::string>{} : found->second;
}

} // namespace hanu::script
