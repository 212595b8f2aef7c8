// The catalogue table's sections of the global functions, procedures and properties
// (the format is described in catalogue_table.cpp).
#include "library/catalogue_table_parts.h"

namespace hanu::library {
namespace {

// Holds the whole [global] section as one raw literal, so the array has a single element. The
// delimiter table lets the text hold parentheses freely. The literal starts at its header line and
// ends with a line break, so the joined table keeps each section's lines whole. Each line gives
// func, proc or prop and a name. Parameter types follow in parentheses when there are any, as func
// Pi and proc 삑소리내 show. Of the type words here, only 실수, 진리, 문자, 종류 and 객체 get a code from
// basicTypeCode; ㅎ창, ㅎ문자열, ㅎ비트맵, none and numerals such as 1226 get nothing there.
constexpr std::string_view kSections[] = {
R"table([global]
proc 문자창보여(문자)
func 대화창보여(문자, 문자, 1226, 1227) -> 실수
func 위치대화창보여(문자, 1226, 1227, 실수, 실수) -> 실수
func 입력창보여(문자, 문자, 문자) -> 문자
func _창읽어(문자) -> ㅎ창
func _QVLoad_Wnd(문자) -> ㅎ창
func 작업창생성(문자, 문자) -> ㅎ창
func 작업창소멸(문자) -> none
func 창생성여부(문자) -> 진리
func ArcCos(실수) -> 실수
func ArcSin(실수) -> 실수
func ArcTan(실수) -> 실수
func ArcCosh(실수) -> 실수
func ArcSinh(실수) -> 실수
func ArcTanh(실수) -> 실수
func Tan(실수) -> 실수
func Sin(실수) -> 실수
func Cos(실수) -> 실수
func Tanh(실수) -> 실수
func Sinh(실수) -> 실수
func Cosh(실수) -> 실수
func Cotan(실수) -> 실수
func 빗변(실수, 실수) -> 실수
func DegToRad(실수) -> 실수
func RadToDeg(실수) -> 실수
func GradToRad(실수) -> 실수
func RadToGrad(실수) -> 실수
func Log10(실수) -> 실수
func Log2(실수) -> 실수
func LogN(실수, 실수) -> 실수
func 반올림(실수) -> 실수
func 대반올림(실수) -> 실수
func 소반올림(실수) -> 실수
func 절대값(실수) -> 실수
func Exp(실수) -> 실수
func 소수추출(실수) -> 실수
func Ln(실수) -> 실수
func Pi -> 실수
func 제곱(실수, 실수) -> 실수
func 제곱근(실수) -> 실수
func 파일만들어(문자) -> 실수
func 파일열어(문자, 1234) -> 실수
proc 파일닫아(실수)
func 파일읽어(실수, 실수) -> 문자
func 파일써(실수, 문자) -> 실수
func 파일이진읽어(실수, 실수) -> 문자
func 파일이진써(실수, 문자) -> 실수
func 파일위치이동(실수, 실수, 실수) -> 실수
func 파일줄읽어(실수) -> 문자
func 파일줄써(실수, 문자) -> 실수
func 실행해(1237, 문자, 문자, 1224) -> 실수
func 실행파일여부(문자) -> 진리
func 정보창보여(문자, 문자, 실수) -> 진리
func 아이콘빼(문자, 실수) -> 실수
func 문서파일이냐(문자) -> 진리
func 파일압축해(문자, 문자) -> 진리
func 파일압축풀어(문자, 문자) -> 진리
func 파일복사해(문자, 문자) -> 진리
proc 폴더지워(문자)
func 폴더복사해(문자, 문자) -> 진리
func 폴더크기(문자) -> 실수
proc 파일찾아(진리, 문자, 문자, ㅎ문자열)
proc 폴더찾아(문자, ㅎ문자열)
func 파일복사(문자, 문자, 1225, 문자) -> 실수
func 파일지워(문자, 1225, 문자) -> 실수
func 파일옮겨(문자, 문자, 1225, 문자) -> 실수
func 파일명바꿔(문자, 문자, 1225, 문자) -> 실수
func 대문자로(문자) -> 문자
func 소문자로(문자) -> 문자
func 문자비교(문자, 문자) -> 실수
func 문자대충비교(문자, 문자) -> 실수
func 공백제거(문자) -> 문자
func 좌공백제거(문자) -> 문자
func 우공백제거(문자) -> 문자
func 수문(실수) -> 문자
func 문수(문자) -> 실수
func 수를문(실수) -> 문자
func 정수를16문(실수, 실수) -> 문자
func 수를교정문(문자, 실수) -> 문자
func 문을수(문자, 실수) -> 실수
func 파일날짜(문자) -> 실수
func 파일날짜바꿔(문자, 실수) -> 진리
func 파일존재여부(문자) -> 진리
func 파일속성(문자) -> 실수
func 파일속성바꿔(문자, 실수) -> 진리
func 파일크기(문자) -> 실수
func 파일삭제(문자) -> 진리
func 파일명변환(문자, 문자) -> 진리
func 확장자바꿔(문자, 문자) -> 문자
func 경로추출(문자) -> 문자
func 드라이브추출(문자) -> 문자
func 파일명추출(문자) -> 문자
func 확장자추출(문자) -> 문자
func 경로추가(문자) -> 문자
func 파일검색(문자, 문자) -> 문자
func 디스크여유(문자) -> 실수
func 디스크용량(문자) -> 실수
func 현재경로 -> 문자
func 현재경로바꿔(문자) -> 진리
func 디스크현재경로(실수) -> 문자
proc 폴더만들어(문자)
func 폴더존재여부(문자) -> 진리
func 폴더선택창보여(진리) -> 문자
func 폴더선택창보여줘(진리, 문자, 문자) -> 문자
func 폴더삭제(문자) -> 진리
func 바로가기만들어(문자, 문자, 문자, 문자, 문자, 문자) -> 진리
func 날짜합쳐(실수, 실수, 실수) -> 실수
func 날짜일풀어(실수) -> 실수
func 날짜월풀어(실수) -> 실수
func 날짜년풀어(실수) -> 실수
func 시각합쳐(실수, 실수, 실수, 실수) -> 실수
func 시각시풀어(실수) -> 실수
func 시각분풀어(실수) -> 실수
func 시각초풀어(실수) -> 실수
func 시각밀리풀어(실수) -> 실수
func 시간고쳐(실수) -> 진리
func 날짜요일(실수) -> 실수
func 현재시간 -> 실수
func 윤년여부(실수) -> 진리
func 달크기(실수, 실수) -> 실수
func 날짜를문(실수) -> 문자
func 시각을문(실수) -> 문자
func 시간을문(실수) -> 문자
func 문을날짜(문자) -> 실수
# Formats a date and time as text, like 수를교정문 does for numbers.
func 시간을교정문(문자, 실수) -> 문자
proc 삑소리내
func 문자찾아(문자, 문자) -> 실수
func 문자복사(문자, 실수, 실수) -> 문자
func 문자붙여(문자, 문자) -> 문자
func 문자삭제(문자, 실수, 실수) -> 문자
func 문자삽입(문자, 문자, 실수) -> 문자
func 문자길이(문자) -> 실수
func 환경열어(문자) -> 실수
proc 환경닫아(실수)
proc 환경문써(실수, 문자, 문자, 문자)
proc 환경수써(실수, 문자, 문자, 실수)
proc 환경진리써(실수, 문자, 문자, 진리)
func 환경문읽어(실수, 문자, 문자, 문자) -> 문자
func 환경수읽어(실수, 문자, 문자, 실수) -> 실수
func 환경진리읽어(실수, 문자, 문자, 진리) -> 진리
proc 환경섹션지워(실수, 문자)
proc 환경키지워(실수, 문자, 문자)
proc 환경섹션키읽어(실수, 문자, ㅎ문자열)
proc 환경섹션읽어(실수, ㅎ문자열)
proc 환경섹션키값읽어(실수, 문자, ㅎ문자열)
func 등록열어(실수) -> 실수
proc 등록닫아(실수)
proc 등록문써(실수, 문자, 문자, 문자)
proc 등록수써(실수, 문자, 문자, 실수)
proc 등록이진써(실수, 문자, 문자, 문자)
func 등록문읽어(실수, 문자, 문자, 문자) -> 문자
func 등록수읽어(실수, 문자, 문자, 실수) -> 실수
func 등록이진읽어(실수, 문자, 문자, 문자) -> 문자
proc 등록키이름지워(실수, 문자)
proc 등록값이름지워(실수, 문자, 문자)
proc 등록값이름읽어(실수, 문자, ㅎ문자열)
proc 등록키이름읽어(실수, ㅎ문자열)
func shl(실수, 실수) -> 실수
func shr(실수, 실수) -> 실수
func 홀수여부(실수) -> 진리
proc 포맷해(문자, 1239, 1238)
proc 난수초기화
func 난수(실수) -> 실수
prop 난수씨앗: 실수
func 인자(실수) -> 문자
func 인자수 -> 실수
func AVailPageFile -> 문자
func AvailPhys -> 문자
func BuildNum -> 실수
func ComputerName -> 문자
func UserName -> 문자
func KeyBoard -> 문자
func KeyFuncNum -> 실수
func MajorVersion -> 실수
func MemoryLoad -> 문자
func MinorVersion -> 실수
func CPUNum -> 실수
func PlatformID -> 문자
func ProcessorArch -> 문자
func ProcessorType -> 문자
func TotalPageFile -> 문자
func TotalPhys -> 문자
func Postmessage(실수, 실수, 실수, 실수) -> 진리
func Sendmessage(실수, 실수, 실수, 실수) -> 진리
func 시스템종료해(실수) -> 진리
func FindWindow(문자, 문자) -> 실수
prop 마우스좌표X: 실수
prop 마우스좌표Y: 실수
func 인터넷주소(문자) -> 진리
func 인터넷편지(문자) -> 진리
func 자판상태(실수) -> 진리
proc 끝내
func 전화해(실수, 문자) -> 진리
func 디스크정보(문자) -> 실수
proc 화면저장해(실수, 실수, 실수, 실수, ㅎ비트맵)
func OutPort(실수, 실수) -> none
func InPort(실수) -> 실수
func bAND(실수, 실수) -> 실수
func bOR(실수, 실수) -> 실수
func bXOR(실수, 실수) -> 실수
func bNOT(실수) -> 실수
func 생성해(종류, 문자, 문자) -> 종류
proc 제거해(객체)
func 객체형(객체) -> 종류
func 사건연결해(객체, 문자, 문자) -> none
func 사건실행해(객체, 문자, 문자) -> none
func Pointer(실수, 실수) -> 문자
prop 화면커서: 실수
proc 커서추가(실수, 실수)
prop 화면높이: 실수
prop 화면폭: 실수
prop 화면글꼴들: ㅎ문자열
proc 풍선말숨겨
proc 같이실행해
func 실행파일명 -> 문자
prop 풍선말색상: 실수
prop 풍선말시간: 실수
prop 풍선말최소시간: 실수
prop 풍선말숨김시간: 실수
prop _프로그램제목: 문자
prop _프로그램핸들: 실수
prop 도움말파일: 문자
func 윈도우도움말(실수, 실수) -> 진리
func 도움말내용보여(실수) -> 진리
func RGB(실수, 실수, 실수) -> 실수
)table",
};

} // namespace

// Returns a view of the static constexpr array, so it stays valid for the whole run of the program
// and always has exactly one literal. Its _창읽어 entry has the same name that InstallWindowLoader
// converts to CP949 and passes to SetCallback. _QVLoad_Wnd is declared beside it with the same
// parameter and result types.
std::span<const std::string_view> catalogueGlobalSections() {
    // The array converts implicitly to a span over its one element, and the span only refers to
    // the literal's text without copying it.
    return kSections;
}

} // namespace hanu::library
