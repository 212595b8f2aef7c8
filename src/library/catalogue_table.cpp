// The built-in catalogue of the language as data: every global function, procedure and
// property, the members of every object class and the named constants, from which the
// registry and the constant table are filled at start-up (catalogue_registration.cpp).
// The text is UTF-8 and is converted to CP949 once, when it is read (catalogue_reader.cpp).
//
// Format, one row per line; '#' starts a comment line:
//   [global]                  global entries follow, in registration order
//   [class NAME]              members of the class NAME follow, in registration order
//   [class NAME: T]           the same for a class whose objects have the type T
//   [constants CODE]          named constants of type CODE follow
//   proc NAME                 procedure without arguments
//   proc NAME(T, ...)         procedure with argument types
//   func NAME -> R            function without arguments reporting the result type R
//   func NAME(T, ...) -> R    function with arguments; R "none": the result is left untouched
//   prop NAME: T              property of type T, read and assigned as T
//   prop NAME: T read R       property assigned as T, reported as R when read
//   prop NAME: T readonly     property reported as T that no assignment matches
//   NAME = 12 | NAME = "text" constant with a number or a text value
// Types: 실수 진리 문자 다형 배열, 종류 (a type name), 객체 (any object), an object type
// name (ㅎ창, ㅎ글꼴 …, see [constants 2010]) or a bare type code (enumerations and the
// objects without a type name).
#include "library/catalogue_table.h"

namespace hanu::library {
namespace {

// One literal per section keeps every literal well below the length compilers must accept.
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
R"table([class TQVFunction]
prop 이름: 문자
prop 연결여부: 진리
prop 연결파일: 문자
prop 연결종류: 실수 read 문자
)table",
R"table([class TQVOSDialog]
func 보여(1228) -> 진리
prop 이름: 문자
prop 파일종류색인: 실수
prop 파일종류: 문자
prop 파일명: 문자
func 파일들 -> ㅎ문자열
prop 기본확장자: 문자
prop 초기폴더: 문자
prop 제목: 문자
prop 읽기전용: 진리
prop 다중선택: 진리
prop 찌끼: 실수 read 문자
)table",
R"table([class TQVColorDialog]
func 보여 -> 진리
prop 이름: 문자
prop 색상: 실수
)table",
R"table([class TQVFontDialog]
func 보여 -> 진리
prop 이름: 문자
prop 양식: 1229
prop 글꼴: ㅎ글꼴
)table",
R"table([class TQVPrintDialog]
func 보여 -> 진리
func 인쇄환경보여 -> 진리
proc 준비해
proc 마무리해
proc 용지바꿔
proc 인쇄그쳐
proc 그림인쇄해(실수, 실수, 실수, 실수, ㅎ비트맵)
proc 상자글인쇄해(실수, 실수, 실수, 실수, 문자)
proc 문자인쇄해(실수, 실수, 문자)
prop 이름: 문자
prop 배경: ㅎ배경
prop 글꼴들: ㅎ문자열
func 용지높이 -> 실수
func 용지폭 -> 실수
func 용지수 -> 실수
prop 프린터서열: 실수
prop 프린터들: ㅎ문자열
func 인쇄여부 -> 진리
prop 제목: 문자
prop 인쇄방향: 1230
prop 내용정렬양식: 1212
prop 줄간격여부: 진리
)table",
R"table([class TQVForm: ㅎ창]
proc 아이콘정렬해
proc 계단정렬해
proc 닫아
proc 객체활성화해(객체)
proc 숨겨
proc 인쇄해
proc 보여
func 독점창보여 -> 실수
prop 활성화: 진리 readonly
prop 활성화객체: 객체
prop 창양식: 1204
prop 창형식: 1202
prop 독점창결과: 실수
prop 인쇄양식: 1206
prop 창상태: 1203
prop 제목: 문자
prop 내부높이: 실수
prop 내부폭: 실수
prop 입체감: 진리
prop 색상: 실수
prop 좌활성색상: 실수
prop 좌비활성색상: 실수
prop 우활성색상: 실수
prop 우비활성색상: 실수
prop 표준색상: 진리
prop 제어: 진리
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 풍선말사용: 진리
prop 윗변: 실수
prop 보이기: 진리
prop 폭: 실수
prop 배경: ㅎ배경
prop 아이콘: ㅎ아이콘
prop 핸들: 실수
prop 수평스크롤: 2312
prop 수직스크롤: 2312
prop 붓: ㅎ붓
prop 커서: 실수
prop 글꼴: ㅎ글꼴
prop 자동스크롤: 진리
prop 부모글꼴: 진리
prop 기본창: 진리
func 갱신해 -> none
func 보이니(진리) -> 진리
func 위치크기바꿔(실수, 실수, 실수, 실수) -> none
prop 이름: 문자
prop 비율조절: 진리
prop 시스템메뉴: 진리
prop 최대아이콘: 진리
prop 최소아이콘: 진리
prop 키융통성: 진리
func 둥근창만들어(실수, 실수, 실수, 실수) -> 실수
prop 팝업메뉴: 객체
func 객체들(실수) -> 2012
prop 객체수: 실수
prop 부모: 객체
)table",
R"table([class TQVMenuItem]
proc 클릭해
prop 단축키: 문자
prop 이름: 문자
prop 제목: 문자
prop 표시: 진리
prop 제어: 진리
prop 핸들: 실수
prop 보이기: 진리
)table",
R"table([class TControlScrollBar: 2312]
proc 할당해(2312)
prop 증감치: 실수
prop 종류: 1205 readonly
prop 가장자리: 실수
prop 위치: 실수
prop 범위: 실수
prop 스크롤구분: 진리
prop 보이기: 진리
)table",
R"table([class TCanvas: ㅎ배경]
proc 호(실수, 실수, 실수, 실수, 실수, 실수, 실수, 실수)
proc 현(실수, 실수, 실수, 실수, 실수, 실수, 실수, 실수)
proc 그려(실수, 실수, ㅎ비트맵)
proc 타원그려(실수, 실수, 실수, 실수)
proc 사각칠해(실수, 실수, 실수, 실수)
proc 선그려(실수, 실수)
proc 펜이동(실수, 실수)
proc 사각그려(실수, 실수, 실수, 실수)
proc 다시그려
proc 사각선그려(실수, 실수, 실수, 실수)
proc 배경그려(실수, 실수, 실수, 실수, ㅎ배경, 실수, 실수, 실수, 실수)
proc 펼쳐그려(실수, 실수, 실수, 실수, ㅎ비트맵)
# Measures text like 글자폭 does and reports the height as a number.
func 글자높이(문자) -> 실수
proc 글자써(실수, 실수, 문자)
proc 범위글자써(실수, 실수, 실수, 실수, 문자, 1212)
func 글자폭(문자) -> 실수
prop 폭: 실수
prop 높이: 실수
prop 그리기양식: 실수
prop 핸들: 실수
func 점제어(실수, 실수, 실수) -> 실수
prop 붓: ㅎ붓
prop 글꼴: ㅎ글꼴
prop 펜: ㅎ펜
)table",
R"table([class TBrush: ㅎ붓]
proc 할당해(ㅎ붓)
prop 그림: ㅎ비트맵
prop 색상: 실수
prop 핸들: 실수
prop 양식: 1207
)table",
R"table([class TFont: ㅎ글꼴]
proc 할당해(ㅎ글꼴)
prop 색상: 실수
prop 핸들: 실수
prop 높이: 실수
prop 이름: 문자
prop 조절: 1236
prop 크기: 실수
proc 양식(진리, 진리, 진리, 진리)
)table",
R"table([class TPen: ㅎ펜]
proc 할당해(ㅎ펜)
prop 색상: 실수
prop 핸들: 실수
prop 그리기양식: 1209
prop 양식: 1208
prop 폭: 실수
)table",
R"table([class TIcon: ㅎ아이콘]
proc 할당해(ㅎ아이콘)
proc 파일읽어(문자)
proc 파일저장해(문자)
prop 핸들: 실수
)table",
R"table([class TBitmap: ㅎ비트맵]
proc 할당해(ㅎ비트맵)
proc 그림지워
proc 파일읽어(문자)
proc 파일저장해(문자)
prop 배경: ㅎ배경
prop 그림존재: 진리
prop 핸들: 실수
prop 높이: 실수
prop 투명색: 실수
prop 폭: 실수
prop 변경여부: 진리
)table",
R"table([class TQVAniGif: ㅎ동화]
proc 최상위로
proc 숨겨
proc 최하위로
proc 보여
func 좌표에있는객체(실수, 실수) -> 객체
proc 다시그려
proc 갱신해
proc 크기조절해(실수, 실수)
proc 위치크기바꿔(실수, 실수, 실수, 실수)
prop 보이니: 진리
prop 핸들: 실수
prop 부모창: 실수
prop 커서: 실수
prop 드래그커서: 실수
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 제어: 진리
prop 이름: 문자
prop 부모풍선말: 진리
prop 풍선말사용: 진리
prop 윗변: 실수
prop 보이기: 진리
prop 폭: 실수
prop 찌끼: 실수 read 문자
prop 그림: ㅎ비트맵
prop 그림조절: 진리
prop 동영상: 진리
prop 반복: 진리
prop 정렬양식: 1211
prop 크기자동조절: 진리
prop 장면: 실수
prop 투명배경: 진리
prop 팝업메뉴: 객체
prop 부모: 객체
)table",
R"table([class TQVMulImage: ㅎ그림판]
proc 출력효과창보여
proc 할당해(객체)
proc 최상위로
proc 숨겨
proc 최하위로
proc 보여
func 좌표에있는객체(실수, 실수) -> 객체
func 활성화상태 -> 진리
proc 다시그려
proc 효과그려
proc 크기조절해(실수, 실수)
proc 위치크기바꿔(실수, 실수, 실수, 실수)
proc 활성화해
proc 갱신해
proc 지워
proc 인쇄해(실수, 실수)
prop 그림: ㅎ비트맵
prop 투명창: 진리
prop 출력방식.점크기: 실수
prop 배경: ㅎ배경
prop 출력방식.효과: 실수
prop 정렬양식: 1211
prop 내부높이: 실수
prop 내부폭: 실수
prop 커서: 실수
prop 드래그커서: 실수
prop 제어: 진리
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 이름: 문자
prop 부모풍선말: 진리
prop 풍선말사용: 진리
prop 윗변: 실수
prop 보이기: 진리
prop 폭: 실수
prop 찌끼: 실수 read 문자
prop 팝업메뉴: 객체
proc 명도조절해(실수)
proc 그림더해(ㅎ비트맵)
proc 그림빼(ㅎ비트맵)
proc 그림곱해(ㅎ비트맵)
proc 점그리고(실수)
proc 점또는(실수)
proc 점배타(실수)
proc 보색효과
proc 점좌이동(실수)
proc 점우이동(실수)
proc 그림그리고(ㅎ비트맵)
proc 그림또는(ㅎ비트맵)
proc 그림배타(ㅎ비트맵)
proc 침식시켜(실수)
proc 팽창시켜(실수)
proc 거울보여(1241)
proc 조각해(1240)
proc 잔상보여(1240, 실수)
proc 모자이크(실수)
prop 부모: 객체
prop 데이터연결: 문자
prop 데이터필드: 문자
)table",
R"table([class TQVMediaPlayer: ㅎ매체재생기]
proc 할당해(객체)
func 좌표에있는객체(실수, 실수) -> 객체
proc 크기조절해(실수, 실수)
proc 위치크기바꿔(실수, 실수, 실수, 실수)
proc 활성화해
proc 갱신해
proc 최상위로
proc 최하위로
proc 보여
proc 숨겨
proc 단계후진
proc 닫아
proc 다음
proc 열어
proc 쉬어
proc 재생
proc 이전
proc 계속
proc 되감아
proc 녹음(실수)
proc 녹음삽입(실수, 실수)
proc 녹음끝내
proc 녹음쉬어
proc 녹음재생
proc 녹음저장(문자)
proc 단계전진
proc 멈춰
prop 자동되감기: 진리
prop 자동열기: 진리
func 장치번호 -> 실수
prop 장치양식: 1217
prop 끝지정: 실수
prop 파일명: 문자
prop 단계: 실수
prop 크기: 실수
prop 상태: 1218
prop 위치: 실수
prop 시작지정: 실수
prop 단위양식: 1219
func 트랙크기(실수) -> 실수
func 트랙위치(실수) -> 실수
prop 트랙수: 실수
prop 입체감: 진리
prop 핸들: 실수
prop 보이니: 진리
prop 부모창: 실수
prop 정렬양식: 1211
prop 내부높이: 실수
prop 내부폭: 실수
prop 색상: 실수
prop 커서: 실수
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 이름: 문자
prop 부모색상: 진리
prop 부모풍선말: 진리
prop 풍선말사용: 진리
prop 윗변: 실수
prop 보이기: 진리
prop 폭: 실수
prop 찌끼: 실수 read 문자
proc 시디열어
proc 시디닫아
prop 주볼륨: 실수
prop 마이크볼륨: 실수
prop 웨이브볼륨: 실수
prop 시디볼륨: 실수
prop 동화폭: 실수
prop 동화높이: 실수
prop 팝업메뉴: 객체
prop 부모: 객체
)table",
R"table([class TQVOLEContainer: ㅎOLE도구]
proc 할당해(객체)
func 좌표에있는객체(실수, 실수) -> 객체
proc 크기조절해(실수, 실수)
proc 위치크기바꿔(실수, 실수, 실수, 실수)
proc 활성화해
proc 갱신해
proc 최상위로
proc 최하위로
proc 보여
proc 숨겨
func 아이콘창보여 -> 진리
proc 닫아
proc 복사해
proc 파일연결해(문자, 진리)
proc 클래스흡수해(문자, 진리)
proc 파일흡수해(문자, 진리)
proc 객체소멸해
proc 명령해(실수)
func 객체삽입창보여 -> 진리
proc 파일읽어(문자)
func 객체속성창보여 -> 진리
proc 붙여넣기
func 붙여넣기창보여 -> 진리
proc 실행해
proc 문서저장해(문자)
proc 파일저장해(문자)
proc 객체갱신해
proc 명령갱신해
prop 내부실행: 진리
prop 실행양식: 1222
prop 붙여넣기여부: 진리
prop 아이콘화: 진리
prop 연결여부: 진리
prop 변경여부: 진리
prop 삽입여부: 진리
prop 명령어들: ㅎ문자열
prop OLE클래스명: 문자
func OLE객체 -> 다형
func 주명령어 -> 실수
prop 크기양식: 1220
func 원본문서 -> 문자
func 상태 -> 1221
prop 영역구분: 진리
prop 붓: ㅎ붓
prop 입체감: 진리
func 핸들(실수) -> 실수
prop 보이니: 진리
prop 부모창: 실수
prop 탭순서: 실수
prop 탭정지: 진리
prop 정렬양식: 1211
prop 제목: 문자
prop 내부높이: 실수
prop 내부폭: 실수
prop 색상: 실수
prop 커서: 실수
prop 드래그커서: 실수
prop 제어: 진리
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 이름: 문자
prop 부모입체감: 진리
prop 부모색상: 진리
prop 부모풍선말: 진리
prop 풍선말사용: 진리
prop 윗변: 실수
prop 보이기: 진리
prop 폭: 실수
prop 찌끼: 실수 read 문자
prop 팝업메뉴: 객체
prop 부모: 객체
)table",
R"table([class TQVMultiBtn: ㅎ멀티버튼]
proc 할당해(객체)
proc 눌러
proc 다시그려
proc 위치크기바꿔(실수, 실수, 실수, 실수)
proc 갱신해
proc 최상위로
proc 최하위로
proc 보여
proc 숨겨
prop 모든버튼해제: 진리
prop 반번호: 실수
prop 눌림여부: 진리
prop 그림: ㅎ비트맵
prop 버튼양식: 1223
prop 그림위치: 1210
prop 그림여백: 실수
prop 그림분할: 실수
prop 중간여백: 실수
prop 클릭소리: 문자
prop 활성화소리: 문자
prop 색상: 실수
prop 제목색보정: 진리
prop 반복클릭: 진리
prop 정렬양식: 1211
prop 제목: 문자
prop 내부높이: 실수
prop 내부폭: 실수
prop 커서: 실수
prop 제어: 진리
prop 글꼴: ㅎ글꼴
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 이름: 문자
prop 부모글꼴: 진리
prop 부모풍선말: 진리
prop 풍선말사용: 진리
prop 윗변: 실수
prop 보이기: 진리
prop 폭: 실수
prop 찌끼: 실수 read 문자
prop 팝업메뉴: 객체
prop 부모: 객체
)table",
R"table([class TQVPowCvs: ㅎ화판]
prop 팝업메뉴: 객체
prop 풍선말: 문자
prop 트래이: ㅎ아이콘
prop 트래이보기: 진리
prop 좌측팝업: 진리
prop 트래이만보기: 진리
prop 아이콘0: ㅎ아이콘
prop 아이콘1: ㅎ아이콘
prop 아이콘2: ㅎ아이콘
prop 아이콘3: ㅎ아이콘
prop 아이콘4: ㅎ아이콘
prop 아이콘5: ㅎ아이콘
prop 아이콘6: ㅎ아이콘
prop 아이콘7: ㅎ아이콘
prop 아이콘8: ㅎ아이콘
prop 아이콘9: ㅎ아이콘
prop 앞면: ㅎ배경
prop 뒷면: ㅎ배경
)table",
R"table([class TQVFileVw: ㅎ파일탐색]
proc 할당해(객체)
proc 최상위로
proc 숨겨
proc 최하위로
proc 보여
func 좌표에있는객체(실수, 실수) -> 객체
func 활성화상태 -> 진리
proc 다시그려
proc 크기조절해(실수, 실수)
proc 위치크기바꿔(실수, 실수, 실수, 실수)
proc 활성화해
proc 갱신해
prop 배경: ㅎ배경
prop 붓: ㅎ붓
prop 영역구분: 진리
prop 입체감: 진리
prop 보이니: 진리
prop 핸들: 실수
prop 부모창: 실수
prop 탭순서: 실수
prop 탭정지: 진리
prop 정렬양식: 1211
prop 내부높이: 실수
prop 내부폭: 실수
prop 색상: 실수
prop 커서: 실수
prop 드래그커서: 실수
prop 제어: 진리
prop 글꼴: ㅎ글꼴
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 이름: 문자
prop 부모입체감: 진리
prop 부모색상: 진리
prop 부모글꼴: 진리
prop 부모풍선말: 진리
prop 풍선말사용: 진리
prop 윗변: 실수
prop 보이기: 진리
prop 폭: 실수
prop 찌끼: 실수 read 문자
prop 팝업메뉴: 객체
prop 읽기전용: 진리
prop 끌기여부: 진리
proc 부모폴더
prop 폴더: 문자
prop 선택파일: ㅎ문자열
prop 보기형식: 1242
prop 읽기색상: 실수
prop 숨김색상: 실수
prop 다중선택: 진리
prop 부모: 객체
)table",
R"table([class TQVDirTree: ㅎ폴더탐색]
proc 할당해(객체)
proc 최상위로
proc 숨겨
proc 최하위로
proc 보여
func 좌표에있는객체(실수, 실수) -> 객체
func 활성화상태 -> 진리
proc 다시그려
proc 크기조절해(실수, 실수)
proc 위치크기바꿔(실수, 실수, 실수, 실수)
proc 활성화해
proc 갱신해
prop 배경: ㅎ배경
prop 붓: ㅎ붓
prop 영역구분: 진리
prop 입체감: 진리
prop 보이니: 진리
prop 핸들: 실수
prop 부모창: 실수
prop 탭순서: 실수
prop 탭정지: 진리
prop 정렬양식: 1211
prop 내부높이: 실수
prop 내부폭: 실수
prop 색상: 실수
prop 커서: 실수
prop 드래그커서: 실수
prop 제어: 진리
prop 글꼴: ㅎ글꼴
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 이름: 문자
prop 부모입체감: 진리
prop 부모색상: 진리
prop 부모글꼴: 진리
prop 부모풍선말: 진리
prop 풍선말사용: 진리
prop 윗변: 실수
prop 보이기: 진리
prop 폭: 실수
prop 찌끼: 실수 read 문자
prop 팝업메뉴: 객체
prop 읽기전용: 진리
prop 끌기여부: 진리
proc 읽어
proc 펼쳐
proc 폴더삭제(문자)
proc 폴더추가(문자)
proc 부모폴더(진리)
prop 드라이브: 문자
prop 놓은폴더: 문자
prop 폴더: 문자
prop 부모: 객체
)table",
R"table([class TQVDock]
proc 최상위로
proc 최하위로
func 좌표에있는객체(실수, 실수) -> 객체
proc 다시그려
proc 갱신해
prop 핸들: 실수
prop 부모창: 실수
prop 색상: 실수
prop 커서: 실수
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 이름: 문자
prop 풍선말사용: 진리
prop 윗변: 실수
prop 폭: 실수
prop 찌끼: 실수 read 문자
prop 그림: ㅎ비트맵
prop 입체감: 진리
prop 정렬양식: 1211
prop 투명툴바: 진리
prop 투명배경: 진리
prop 부모: 객체
)table",
R"table([class TQVToolbar: ㅎ툴바]
proc 최상위로
proc 숨겨
proc 최하위로
proc 보여
func 좌표에있는객체(실수, 실수) -> 객체
proc 다시그려
proc 갱신해
proc 크기조절해(실수, 실수)
proc 위치크기바꿔(실수, 실수, 실수, 실수)
prop 보이니: 진리
prop 핸들: 실수
prop 부모창: 실수
prop 색상: 실수
prop 커서: 실수
prop 드래그커서: 실수
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 이름: 문자
prop 부모풍선말: 진리
prop 풍선말사용: 진리
prop 윗변: 실수
prop 보이기: 진리
prop 폭: 실수
prop 찌끼: 실수 read 문자
prop 내부높이: 실수
prop 내부폭: 실수
prop 닫기아이콘: 진리
prop 손잡이: 진리
prop 제목: 문자
prop 최대영역: 진리
prop 팝업메뉴: 객체
prop 부모: 객체
)table",
R"table([class TQVMemo: ㅎ메모]
proc 할당해(객체)
proc 최상위로
proc 숨겨
proc 최하위로
proc 보여
func 좌표에있는객체(실수, 실수) -> 객체
func 활성화상태 -> 진리
proc 다시그려
proc 크기조절해(실수, 실수)
proc 위치크기바꿔(실수, 실수, 실수, 실수)
proc 활성화해
proc 갱신해
proc 지워
func 문자찾아(문자, 실수, 실수, 진리, 진리) -> 실수
proc 인쇄해(문자)
proc 선택문자지워
proc 클립보드에복사
proc 클립보드에잘라
proc 클립보드에서붙여
proc 모든문자선택해
prop 내용정렬양식: 1212
prop 내용: ㅎ문자열
prop 스크롤양식: 1215
prop 줄바꾸기: 진리
prop 탭키쓰기: 진리
prop 단어구분: 진리
prop 영역구분: 진리
prop 입체감: 진리
prop 선택숨김여부: 진리
prop 변경여부: 진리
prop 읽기전용: 진리
prop 선택문자길이: 실수
prop 선택문자위치: 실수
prop 선택문자: 문자
prop 붓: ㅎ붓
prop 보이니: 진리
prop 핸들: 실수
prop 부모창: 실수
prop 탭순서: 실수
prop 탭정지: 진리
prop 정렬양식: 1211
prop 내부높이: 실수
prop 내부폭: 실수
prop 색상: 실수
prop 커서: 실수
prop 드래그커서: 실수
prop 제어: 진리
prop 글꼴: ㅎ글꼴
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 이름: 문자
prop 부모입체감: 진리
prop 부모색상: 진리
prop 부모글꼴: 진리
prop 부모풍선말: 진리
prop 풍선말사용: 진리
prop 윗변: 실수
prop 보이기: 진리
prop 폭: 실수
prop 찌끼: 실수 read 문자
prop 제한글수: 실수
prop 내용위치: 실수
prop 팝업메뉴: 객체
proc 인쇄영역(실수, 실수, 실수, 실수)
prop 기본속성: 2313
prop 선택속성: 2313
prop 평문: 진리
prop 같은글꼴: 진리
prop 부모: 객체
prop 데이터연결: 문자
prop 데이터필드: 문자
)table",
R"table([class TTextAttrib: 2313]
prop 색상: 실수
proc 양식(진리, 진리, 진리, 진리)
prop 높이: 실수
prop 이름: 문자
prop 크기: 실수
prop 조절: 1236
)table",
R"table([class TQVEdit: ㅎ에디트]
proc 할당해(객체)
proc 최상위로
proc 숨겨
proc 최하위로
proc 보여
func 좌표에있는객체(실수, 실수) -> 객체
func 활성화상태 -> 진리
proc 다시그려
proc 크기조절해(실수, 실수)
proc 위치크기바꿔(실수, 실수, 실수, 실수)
proc 활성화해
proc 갱신해
proc 지워
proc 선택문자지워
proc 클립보드에복사
proc 클립보드에잘라
proc 클립보드에서붙여
proc 모든문자선택해
prop 영역구분: 진리
prop 입체감: 진리
prop 선택숨김여부: 진리
prop 최대문자길이: 실수
prop 변경여부: 진리
prop 암호사용: 진리
prop 읽기전용: 진리
prop 선택문자길이: 실수
prop 선택문자위치: 실수
prop 선택문자: 문자
prop 붓: ㅎ붓
prop 보이니: 진리
prop 핸들: 실수
prop 부모창: 실수
prop 탭순서: 실수
prop 탭정지: 진리
prop 정렬양식: 1211
prop 내부높이: 실수
prop 내부폭: 실수
prop 색상: 실수
prop 커서: 실수
prop 드래그커서: 실수
prop 제어: 진리
prop 글꼴: ㅎ글꼴
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 이름: 문자
prop 부모입체감: 진리
prop 부모색상: 진리
prop 부모글꼴: 진리
prop 부모풍선말: 진리
prop 풍선말사용: 진리
prop 문자: 문자
prop 윗변: 실수
prop 보이기: 진리
prop 폭: 실수
prop 찌끼: 실수 read 문자
prop 제한글수: 실수
prop 팝업메뉴: 객체
prop 부모: 객체
prop 데이터연결: 문자
prop 데이터필드: 문자
)table",
R"table([class TQVListBox: ㅎ리스트박스]
proc 할당해(객체)
proc 최상위로
proc 숨겨
proc 최하위로
proc 보여
func 좌표에있는객체(실수, 실수) -> 객체
func 활성화상태 -> 진리
proc 다시그려
proc 크기조절해(실수, 실수)
proc 위치크기바꿔(실수, 실수, 실수, 실수)
proc 활성화해
proc 갱신해
proc 지워
prop 영역구분: 진리
prop 배경: ㅎ배경
prop 칼럼: 실수
prop 다중선택: 진리
prop 내용위치: 실수
prop 내용: ㅎ문자열
prop 선택줄수: 실수
prop 선택여부: 실수 read 진리
prop 정렬여부: 진리
prop 붓: ㅎ붓
prop 입체감: 진리
prop 보이니: 진리
prop 핸들: 실수
prop 부모창: 실수
prop 탭순서: 실수
prop 탭정지: 진리
prop 정렬양식: 1211
prop 내부높이: 실수
prop 내부폭: 실수
prop 색상: 실수
prop 커서: 실수
prop 드래그커서: 실수
prop 제어: 진리
prop 글꼴: ㅎ글꼴
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 이름: 문자
prop 부모입체감: 진리
prop 부모색상: 진리
prop 부모글꼴: 진리
prop 부모풍선말: 진리
prop 풍선말사용: 진리
prop 윗변: 실수
prop 보이기: 진리
prop 폭: 실수
prop 찌끼: 실수 read 문자
prop 팝업메뉴: 객체
prop 부모: 객체
prop 데이터연결: 문자
prop 데이터필드: 문자
)table",
R"table([class TQVComboBox: ㅎ콤보박스]
proc 할당해(객체)
proc 최상위로
proc 숨겨
proc 최하위로
proc 보여
func 좌표에있는객체(실수, 실수) -> 객체
func 활성화상태 -> 진리
proc 다시그려
proc 크기조절해(실수, 실수)
proc 위치크기바꿔(실수, 실수, 실수, 실수)
proc 활성화해
proc 갱신해
proc 지워
proc 문자선택해
prop 배경: ㅎ배경
prop 드롭다운수: 실수
prop 드롭다운여부: 진리
prop 내용위치: 실수
prop 내용: ㅎ문자열
prop 콤보양식: 1231
prop 정렬여부: 진리
prop 붓: ㅎ붓
prop 입체감: 진리
prop 보이니: 진리
prop 핸들: 실수
prop 부모창: 실수
prop 탭순서: 실수
prop 탭정지: 진리
prop 정렬양식: 1211
prop 내부높이: 실수
prop 내부폭: 실수
prop 색상: 실수
prop 커서: 실수
prop 드래그커서: 실수
prop 제어: 진리
prop 글꼴: ㅎ글꼴
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 이름: 문자
prop 부모입체감: 진리
prop 부모색상: 진리
prop 부모글꼴: 진리
prop 부모풍선말: 진리
prop 풍선말사용: 진리
prop 문자: 문자
prop 윗변: 실수
prop 보이기: 진리
prop 폭: 실수
prop 찌끼: 실수 read 문자
prop 팝업메뉴: 객체
prop 부모: 객체
prop 데이터연결: 문자
prop 데이터필드: 문자
)table",
R"table([class TQVMultiLabel: ㅎ멀티이름표]
proc 할당해(객체)
proc 최상위로
proc 숨겨
proc 최하위로
proc 보여
func 좌표에있는객체(실수, 실수) -> 객체
func 활성화상태 -> 진리
proc 다시그려
proc 크기조절해(실수, 실수)
proc 위치크기바꿔(실수, 실수, 실수, 실수)
proc 갱신해
prop 글테두리: 진리
prop 글테두리색상: 실수
prop 그림자색상: 실수
prop 그림자원근: 실수
prop 투명배경: 진리
prop 보이기: 진리
prop 입체: 1213
prop 그림조절: 진리
prop 그림: ㅎ비트맵
prop 내용정렬양식: 1212
prop 배경: ㅎ배경
prop 정렬양식: 1211
prop 내용: ㅎ문자열
prop 내부높이: 실수
prop 내부폭: 실수
prop 색상: 실수
prop 커서: 실수
prop 제어: 진리
prop 글꼴: ㅎ글꼴
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 이름: 문자
prop 부모색상: 진리
prop 부모풍선말: 진리
prop 풍선말사용: 진리
prop 윗변: 실수
prop 폭: 실수
prop 찌끼: 실수 read 문자
prop 팝업메뉴: 객체
prop 부모: 객체
prop 데이터연결: 문자
prop 데이터필드: 문자
)table",
R"table([class TQVRadioButton: ㅎ라디오버튼]
proc 할당해(객체)
proc 최상위로
proc 숨겨
proc 최하위로
proc 보여
func 좌표에있는객체(실수, 실수) -> 객체
func 활성화상태 -> 진리
proc 다시그려
proc 크기조절해(실수, 실수)
proc 위치크기바꿔(실수, 실수, 실수, 실수)
proc 활성화해
proc 갱신해
prop 내용정렬양식: 1212
prop 표시: 진리
prop 붓: ㅎ붓
prop 입체감: 진리
prop 보이니: 진리
prop 핸들: 실수
prop 부모창: 실수
prop 탭순서: 실수
prop 탭정지: 진리
prop 정렬양식: 1211
prop 제목: 문자
prop 내부높이: 실수
prop 내부폭: 실수
prop 색상: 실수
prop 커서: 실수
prop 드래그커서: 실수
prop 제어: 진리
prop 글꼴: ㅎ글꼴
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 이름: 문자
prop 부모색상: 진리
prop 부모글꼴: 진리
prop 부모풍선말: 진리
prop 풍선말사용: 진리
prop 윗변: 실수
prop 보이기: 진리
prop 폭: 실수
prop 찌끼: 실수 read 문자
prop 팝업메뉴: 객체
prop 부모: 객체
prop 데이터연결: 문자
prop 데이터필드: 문자
)table",
R"table([class TQVCheckBox: ㅎ체크박스]
proc 할당해(객체)
proc 최상위로
proc 숨겨
proc 최하위로
proc 보여
func 좌표에있는객체(실수, 실수) -> 객체
func 활성화상태 -> 진리
proc 다시그려
proc 크기조절해(실수, 실수)
proc 위치크기바꿔(실수, 실수, 실수, 실수)
proc 활성화해
proc 갱신해
prop 내용정렬양식: 1212
prop 표시: 진리
prop 표시참값: 문자
prop 표시거짓값: 문자
prop 붓: ㅎ붓
prop 입체감: 진리
prop 보이니: 진리
prop 핸들: 실수
prop 부모창: 실수
prop 탭순서: 실수
prop 탭정지: 진리
prop 정렬양식: 1211
prop 제목: 문자
prop 내부높이: 실수
prop 내부폭: 실수
prop 색상: 실수
prop 커서: 실수
prop 드래그커서: 실수
prop 제어: 진리
prop 글꼴: ㅎ글꼴
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 이름: 문자
prop 부모색상: 진리
prop 부모글꼴: 진리
prop 부모풍선말: 진리
prop 풍선말사용: 진리
prop 윗변: 실수
prop 보이기: 진리
prop 폭: 실수
prop 찌끼: 실수 read 문자
prop 팝업메뉴: 객체
prop 부모: 객체
prop 데이터연결: 문자
prop 데이터필드: 문자
)table",
R"table([class TQVBitBtn: ㅎ버튼]
proc 할당해(객체)
proc 눌러
func 좌표에있는객체(실수, 실수) -> 객체
func 활성화상태 -> 진리
proc 다시그려
proc 크기조절해(실수, 실수)
proc 위치크기바꿔(실수, 실수, 실수, 실수)
proc 활성화해
proc 갱신해
proc 최상위로
proc 최하위로
proc 보여
proc 숨겨
prop 그림: ㅎ비트맵
prop 그림분할: 실수
prop 버튼종류: 1200
prop 그림위치: 1210
prop 그림여백: 실수
prop 중간여백: 실수
prop 독점창결과: 실수
prop 붓: ㅎ붓
func 핸들(실수) -> 실수
prop 보이니: 진리
prop 부모창: 실수
prop 탭순서: 실수
prop 탭정지: 진리
prop 정렬양식: 1211
prop 제목: 문자
prop 내부높이: 실수
prop 내부폭: 실수
prop 커서: 실수
prop 드래그커서: 실수
prop 제어: 진리
prop 글꼴: ㅎ글꼴
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 이름: 문자
prop 부모글꼴: 진리
prop 부모풍선말: 진리
prop 풍선말사용: 진리
prop 윗변: 실수
prop 보이기: 진리
prop 폭: 실수
prop 찌끼: 실수 read 문자
prop 팝업메뉴: 객체
prop 부모: 객체
)table",
R"table([class TQVScrollBar: ㅎ스크롤바]
proc 할당해(객체)
func 좌표에있는객체(실수, 실수) -> 객체
proc 크기조절해(실수, 실수)
proc 위치크기바꿔(실수, 실수, 실수, 실수)
proc 활성화해
proc 갱신해
proc 최상위로
proc 최하위로
proc 보여
proc 숨겨
prop 종류: 1205
prop 대이동: 실수
prop 최대: 실수
prop 최소: 실수
prop 눈금위치: 실수
prop 소이동: 실수
prop 붓: ㅎ붓
prop 입체감: 진리
func 핸들(실수) -> 실수
prop 보이니: 진리
prop 부모창: 실수
prop 탭순서: 실수
prop 탭정지: 진리
prop 정렬양식: 1211
prop 내부높이: 실수
prop 내부폭: 실수
prop 커서: 실수
prop 드래그커서: 실수
prop 제어: 진리
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 이름: 문자
prop 부모입체감: 진리
prop 부모풍선말: 진리
prop 풍선말사용: 진리
prop 윗변: 실수
prop 보이기: 진리
prop 폭: 실수
prop 찌끼: 실수 read 문자
prop 팝업메뉴: 객체
prop 부모: 객체
)table",
R"table([class TQVPanel: ㅎ밑판]
proc 할당해(객체)
func 좌표에있는객체(실수, 실수) -> 객체
proc 크기조절해(실수, 실수)
proc 위치크기바꿔(실수, 실수, 실수, 실수)
proc 활성화해
proc 갱신해
proc 최상위로
proc 최하위로
proc 보여
proc 숨겨
prop 내용정렬양식: 1212
prop 내부경사: 1214
prop 외부경사: 1214
prop 경사폭: 실수
prop 영역구분: 진리
prop 영역폭: 실수
prop 붓: ㅎ붓
prop 입체감: 진리
func 핸들(실수) -> 실수
prop 보이니: 진리
prop 부모창: 실수
prop 탭순서: 실수
prop 탭정지: 진리
prop 정렬양식: 1211
prop 제목: 문자
prop 내부높이: 실수
prop 내부폭: 실수
prop 색상: 실수
prop 커서: 실수
prop 드래그커서: 실수
prop 제어: 진리
prop 글꼴: ㅎ글꼴
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 이름: 문자
prop 부모입체감: 진리
prop 부모색상: 진리
prop 부모글꼴: 진리
prop 부모풍선말: 진리
prop 풍선말사용: 진리
prop 윗변: 실수
prop 보이기: 진리
prop 폭: 실수
prop 찌끼: 실수 read 문자
prop 팝업메뉴: 객체
prop 타일정렬: 진리
prop 타일: ㅎ비트맵
prop 부모: 객체
)table",
R"table([class TQVGroupBox: ㅎ그룹박스]
proc 할당해(객체)
func 좌표에있는객체(실수, 실수) -> 객체
proc 크기조절해(실수, 실수)
proc 위치크기바꿔(실수, 실수, 실수, 실수)
proc 활성화해
proc 갱신해
proc 최상위로
proc 최하위로
proc 보여
proc 숨겨
prop 붓: ㅎ붓
prop 입체감: 진리
func 핸들(실수) -> 실수
prop 보이니: 진리
prop 부모창: 실수
prop 탭순서: 실수
prop 탭정지: 진리
prop 정렬양식: 1211
prop 제목: 문자
prop 내부높이: 실수
prop 내부폭: 실수
prop 색상: 실수
prop 커서: 실수
prop 드래그커서: 실수
prop 제어: 진리
prop 글꼴: ㅎ글꼴
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 이름: 문자
prop 부모입체감: 진리
prop 부모색상: 진리
prop 부모글꼴: 진리
prop 부모풍선말: 진리
prop 풍선말사용: 진리
prop 윗변: 실수
prop 보이기: 진리
prop 폭: 실수
prop 찌끼: 실수 read 문자
prop 팝업메뉴: 객체
prop 부모: 객체
)table",
R"table([class TQVStringGrid: ㅎ문자표]
proc 할당해(객체)
func 칸의좌변(실수) -> 실수
func 칸의윗변(실수) -> 실수
func 좌표의횡칸(실수, 실수) -> 실수
func 좌표의종칸(실수, 실수) -> 실수
func 좌표에있는객체(실수, 실수) -> 객체
proc 크기조절해(실수, 실수)
proc 위치크기바꿔(실수, 실수, 실수, 실수)
proc 활성화해
proc 갱신해
proc 최상위로
proc 최하위로
proc 보여
proc 숨겨
func 칸내용읽어(실수, 실수) -> 문자
proc 칸내용써(실수, 실수, 문자)
proc 종칸지워(실수)
proc 횡칸지워(실수)
proc 종칸옮겨(실수, 실수)
proc 횡칸옮겨(실수, 실수)
prop 영역구분: 진리
prop 선택된종칸: 실수
prop 선택된횡칸: 실수
prop 종칸수: 실수
prop 횡칸수: 실수
func 종칸폭(실수, 실수) -> 실수
prop 칸높이: 실수
prop 칸폭: 실수
prop 칸그리기: 진리
prop 고정칸색상: 실수
prop 짝수칸색상: 실수
prop 홀수칸색상: 실수
prop 고정칸타일: ㅎ비트맵
prop 홀수칸타일: ㅎ비트맵
prop 짝수칸타일: ㅎ비트맵
prop 고정종칸수: 실수
prop 고정횡칸수: 실수
prop 표높이: 실수
prop 표선폭: 실수
prop 표폭: 실수
prop 시작종: 실수
func 횡칸높이(실수, 실수) -> 실수
prop 스크롤양식: 1215
prop 시작횡: 실수
prop 보이는종칸수: 실수
prop 보이는횡칸수: 실수
prop 배경: ㅎ배경
prop 표양식: 2311
prop 붓: ㅎ붓
prop 입체감: 진리
prop 핸들: 실수
prop 보이니: 진리
prop 부모창: 실수
prop 탭순서: 실수
prop 탭정지: 진리
prop 정렬양식: 1211
prop 내용정렬양식: 1212
prop 내부높이: 실수
prop 내부폭: 실수
prop 색상: 실수
prop 커서: 실수
prop 드래그커서: 실수
prop 제어: 진리
prop 글꼴: ㅎ글꼴
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 이름: 문자
prop 부모입체감: 진리
prop 부모색상: 진리
prop 부모글꼴: 진리
prop 부모풍선말: 진리
prop 풍선말사용: 진리
prop 윗변: 실수
prop 보이기: 진리
prop 폭: 실수
prop 찌끼: 실수 read 문자
prop 팝업메뉴: 객체
prop 부모: 객체
)table",
R"table([class 표양식: 2311]
prop 고정수직선: 진리
prop 고정수평선: 진리
prop 범위선택: 진리
prop 수직선: 진리
prop 수평선: 진리
prop 선택구분: 진리
prop 칸높이변경: 진리
prop 칸폭변경: 진리
prop 편집: 진리
prop 횡칸이동: 진리
prop 종칸이동: 진리
prop 탭키사용: 진리
prop 종칸선택: 진리
prop 스크롤갱신: 진리
prop 항상편집: 진리
)table",
R"table([class TQVSplitter: ㅎ분할대]
proc 할당해(객체)
proc 갱신해
proc 최상위로
proc 최하위로
proc 보여
proc 숨겨
prop 입체감: 진리
prop 최소크기: 실수
prop 정렬양식: 1211
prop 내부높이: 실수
prop 내부폭: 실수
prop 색상: 실수
prop 커서: 실수
prop 제어: 진리
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 이름: 문자
prop 부모색상: 진리
prop 풍선말사용: 진리
prop 윗변: 실수
prop 보이기: 진리
prop 폭: 실수
prop 찌끼: 실수 read 문자
prop 부모: 객체
)table",
R"table([class TQVTimer: ㅎ시계]
proc 할당해(객체)
prop 제어: 진리
prop 시간간격: 실수
prop 찌끼: 실수 read 문자
)table",
R"table([class TQVProgressBar: ㅎ눈금계]
proc 할당해(객체)
proc 위치크기바꿔(실수, 실수, 실수, 실수)
proc 갱신해
proc 최상위로
proc 최하위로
proc 보여
proc 숨겨
prop 아래색상: 실수
prop 그림: ㅎ비트맵
prop 그림조절: 진리
prop 위색상: 실수
prop 위색상둘: 실수
prop 위색상셋: 실수
prop 영역구분: 진리
prop 글꼴: ㅎ글꼴
prop 눈금계종류: 1216
prop 최대: 실수
prop 최소: 실수
prop 퍼센트보이기: 진리
prop 눈금위치: 실수
prop 정렬양식: 1211
prop 내부높이: 실수
prop 내부폭: 실수
prop 커서: 실수
prop 제어: 진리
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 이름: 문자
prop 부모색상: 진리
prop 부모글꼴: 진리
prop 부모풍선말: 진리
prop 풍선말사용: 진리
prop 윗변: 실수
prop 보이기: 진리
prop 폭: 실수
prop 찌끼: 실수 read 문자
prop 팝업메뉴: 객체
prop 부모: 객체
)table",
R"table([class TQVLabel: ㅎ이름표]
proc 할당해(객체)
proc 최상위로
proc 숨겨
proc 최하위로
proc 보여
func 좌표에있는객체(실수, 실수) -> 객체
func 활성화상태 -> 진리
proc 다시그려
proc 크기조절해(실수, 실수)
proc 위치크기바꿔(실수, 실수, 실수, 실수)
proc 갱신해
prop 입체감: 진리
prop 그림자색상: 실수
prop 투명배경: 진리
prop 보이기: 진리
prop 크기자동조절: 진리
prop 내용정렬양식: 1212
prop 배경: ㅎ배경
prop 정렬양식: 1211
prop 제목: 문자
prop 내부높이: 실수
prop 내부폭: 실수
prop 색상: 실수
prop 커서: 실수
prop 제어: 진리
prop 글꼴: ㅎ글꼴
prop 높이: 실수
prop 풍선말: 문자
prop 좌변: 실수
prop 이름: 문자
prop 부모색상: 진리
prop 부모글꼴: 진리
prop 부모풍선말: 진리
prop 풍선말사용: 진리
prop 윗변: 실수
prop 폭: 실수
prop 찌끼: 실수 read 문자
prop 팝업메뉴: 객체
prop 부모: 객체
)table",
R"table([class TStringList: ㅎ문자열]
# A text list's members take the arguments that the command editor offers for them.
proc 문자내용추가(ㅎ문자열)
proc 할당해(ㅎ문자열)
proc 갱신시작
proc 갱신끝
func 내용같니(ㅎ문자열) -> 진리
func 이름위치(문자) -> 실수
proc 파일읽어(문자)
proc 이동(실수, 실수)
proc 파일저장해(문자)
proc 추가(문자)
proc 지워
proc 삭제(실수)
proc 줄위치바꿔(실수, 실수)
func 줄위치(문자) -> 실수
proc 삽입(실수, 문자)
prop 줄수: 실수
func 부분문자(실수) -> 문자
prop 전체문자: 문자
func 값(문자) -> 문자
func 이름(실수) -> 문자
)table",
R"table([class TField: ㅎ필드]
prop 진리값: 진리
prop 실수값: 실수
prop 문자값: 문자
prop 자료형: 1244
prop 자료크기: 실수
prop 기본값: 문자
prop 기본형: 문자
prop 컬럼명: 문자
prop 이름: 문자
prop 번호: 실수
prop 위치: 실수
prop 공백여부: 진리
prop 크기: 실수
)table",
R"table([class TQVTable: ㅎ테이블]
prop 이름: 문자
prop 조건식: 문자
prop 연결경로: 문자
prop 적용: 진리
prop 변경여부: 진리
prop 정렬필드명: 문자
prop 주필드: 문자
prop 주테이블: 문자
prop 테이블명: 문자
prop 객체허용: 진리
prop 끝여부: 진리
proc 연결해(문자)
proc 갱신취소해
proc 레코드지워(1243)
proc 파일읽어(문자)
proc 파일저장해(문자, 실수)
proc 추가하자
proc 취소해
proc 갱신해
proc 필드지워
proc 열어
proc 닫아
proc 삭제해
proc 편집하자
proc 삽입해
proc 적용해
func 검색해(문자, 문자, 실수) -> 진리
proc 처음
proc 끝
proc 다음
proc 이전
func 위치로(실수) -> 실수
func 필드값(문자) -> ㅎ필드
func 필드(실수) -> ㅎ필드
)table",
R"table([class TQVSQL: ㅎ질의]
prop 이름: 문자
prop 질의어: ㅎ문자열
prop 읽기크기: 실수
prop 캐시크기: 실수
prop 변경여부: 진리
prop 연결경로: 문자
prop 연결정보: 문자
prop 연결여부: 진리
prop 적용: 진리
prop 로그인창여부: 진리
prop 작업레코드수: 실수
prop 레코드위치: 실수
prop 레코드수: 실수
prop 레코드상태: 1245
prop 처음여부: 진리
prop 끝여부: 진리
prop 필드수: 실수
proc 연결해(문자)
proc 기억해
proc 반영해
proc 복구해
func 필드(실수) -> ㅎ필드
func 필드값(문자) -> 다형
func 실행해 -> 실수
proc 취소해
proc 처음
proc 끝
func 위치로(실수) -> none
proc 다음
proc 이전
proc 열어
proc 닫아
)table",
R"table([class TQVDBGrid: ㅎ자료표]
prop 이름: 문자
prop 글꼴: ㅎ글꼴
prop 부모풍선말: 진리
prop 풍선말사용: 진리
prop 풍선말: 문자
prop 부모입체감: 진리
prop 부모색상: 진리
prop 부모글꼴: 진리
prop 색상: 실수
prop 고정칸색상: 실수
prop 윗변: 실수
prop 좌변: 실수
prop 보이기: 진리
prop 폭: 실수
prop 높이: 실수
prop 제어: 진리
prop 탭순서: 실수
prop 탭정지: 진리
prop 팝업메뉴: 객체
prop 영역구분: 진리
prop 정렬양식: 1211
prop 커서: 실수
prop 칸: 실수
prop 줄: 실수
prop 고정종칸수: 실수
prop 고정횡칸수: 실수
prop 종칸수: 실수
prop 횡칸수: 실수
prop 표선폭: 실수
prop 스크롤양식: 1215
prop 칸그리기: 진리
prop 칸높이: 실수
prop 그림보기: 진리
prop 메모보기: 진리
prop 입체감: 진리
prop 배경: ㅎ비트맵
prop 읽기전용: 진리
prop 데이터연결: 문자
# Reports the column width as a number, like the text grid's 종칸폭.
func 종칸폭(실수, 실수) -> 실수
proc 칸제목바꿔(실수, 문자)
proc 위치로(실수)
proc 파일저장해(문자, 문자)
proc 클립보드에복사
proc 클립보드에잘라
proc 클립보드에서붙여
func 칸내용읽어(실수, 실수) -> 문자
proc 칸내용써(실수, 실수, 문자)
)table",
R"table([constants 1103]
ㅇㅈ표준 = 0
ㅇㅈ좌우 = 2
ㅅㅈ종료 = 1
ㅅㅈ재시작 = 2
ㅅㅈ로그오프 = 0
ㄷㅈ무 = 1
ㄷㅈ플로피 = 2
ㄷㅈ하드 = 3
ㄷㅈ네트워크 = 4
ㄷㅈ시디 = 5
ㄷㅈ램 = 6
HKEY_CLASSES_ROOT = -2147483648
HKEY_CURRENT_USER = -2147483647
HKEY_LOCAL_MACHINE = -2147483646
HKEY_USERS = -2147483645
HKEY_PERFORMANCE_DATA = -2147483644
HKEY_CURRENT_CONFIG = -2147483643
HKEY_DYN_DATA = -2147483642
ㄷㅊ취소 = 2
ㄷㅊ무효 = 0
ㄷㅊ확인 = 1
ㄷㅊ실패 = 3
ㄷㅊ재시도 = 4
ㄷㅊ무시 = 5
ㄷㅊ예 = 6
ㄷㅊ아니오 = 7
ㄷㅊ모두 = 8
ㄷㅊ모두아니오 = 9
ㄷㅊ모두예 = 10
ㅋㅅ표준 = 0
ㅋㅅ투명 = -1
ㅋㅅ화살 = -2
ㅋㅅ십자 = -3
ㅋㅅ빔 = -4
ㅋㅅ대각화살1 = -6
ㅋㅅ대각화살2 = -8
ㅋㅅ상하화살 = -7
ㅋㅅ좌우화살 = -9
ㅋㅅ상화살 = -10
ㅋㅅ모래시계 = -11
ㅋㅅ드래그 = -12
ㅋㅅ금지 = -13
ㅋㅅ수평분할 = -14
ㅋㅅ수직분할 = -15
ㅋㅅ다중드래그 = -16
ㅋㅅ손 = -21
ㅅ검정 = 0
ㅅ밤색 = 128
ㅅ초록 = 32768
ㅅ황록 = 32896
ㅅ군청 = 8388608
ㅅ자주 = 8388736
ㅅ청록 = 8421376
ㅅ회색 = 8421504
ㅅ은색 = 12632256
ㅅ빨강 = 255
ㅅ연두 = 65280
ㅅ노랑 = 65535
ㅅ파랑 = 16711680
ㅅ분홍 = 16711935
ㅅ하늘 = 16776960
ㅅ하양 = 16777215
ㅅ배경 = -2147483647
ㅅ활성제목 = -2147483646
ㅅ비활성제목 = -2147483645
ㅅ메뉴 = -2147483644
ㅅ창 = -2147483643
ㅅ창틀 = -2147483642
ㅅ메뉴문자 = -2147483641
ㅅ창문자 = -2147483640
ㅅ제목글자 = -2147483639
ㅅ활성가선 = -2147483638
ㅅ비활성가선 = -2147483637
ㅅ작업영역 = -2147483636
ㅅ선택배경 = -2147483635
ㅅ선택문자 = -2147483634
ㅅ버튼 = -2147483633
ㅅ버튼그림자 = -2147483632
ㅅ흐린문자 = -2147483631
ㅅ버튼문자 = -2147483630
ㅅ선택버튼 = -2147483628
ㅅ입체감그림자 = -2147483627
ㅅ입체감 = -2147483626
ㅅ안내문자 = -2147483625
ㅅ안내배경 = -2147483624
ㄱㅇ검정 = 66
ㄱㅇ사역효과 = 5570569
ㄱㅇ그리고조합 = 12583114
ㄱㅇ원역조합 = 12255782
ㄱㅇ원역복사 = 3342344
ㄱㅇ또는조합역 = 1114278
ㄱㅇ원무늬복사 = 15728673
ㄱㅇ원무늬배타 = 5898313
ㄱㅇ무늬칠하기 = 16452105
ㄱㅇ그리고조합2 = 8913094
ㄱㅇ원본복사 = 13369376
ㄱㅇ원본삭제 = 4457256
ㄱㅇ원배타조합 = 6684742
ㄱㅇ원또는조합 = 15597702
ㄱㅇ하양 = 16711778
ㄱㄹ좌 = 1
ㄱㄹ우 = 2
ㄱㄹ상 = 3
ㄱㄹ하 = 4
ㄱㄹ좌우 = 5
ㄱㄹ중좌우 = 6
ㄱㄹ상하 = 7
ㄱㄹ중상하 = 8
ㄱㄹ좌우선 = 9
ㄱㄹ상하선 = 10
ㄱㄹ좌선좌선 = 11
ㄱㄹ하선하선 = 12
ㄱㄹ좌선우선 = 13
ㄱㄹ상선하선 = 14
ㄱㄹ하선펴기 = 15
ㄱㄹ좌선펴기 = 16
ㄱㄹ점박이 = 17
ㄱㄹ좌하 = 18
ㄱㄹ좌상 = 19
ㄱㄹ우하 = 20
ㄱㄹ우상 = 21
ㄱㄹ좌하우상 = 22
ㄱㄹ좌상우하 = 23
ㄱㄹ중좌상우하 = 24
ㄱㄹ중좌하우상 = 25
ㄱㄹ대각좁히기 = 26
ㄱㄹ상하두줄 = 27
ㄱㄹ좌우두줄 = 28
ㄱㄹ상하한줄 = 29
ㄱㄹ좌우한줄 = 30
ㄱㄹ상하줄분할 = 31
ㄱㄹ중좌우상하 = 32
ㄱㄹ상하후좌우 = 33
ㄱㄹ대충선 = 34
ㄱㄹ대충점 = 35
ㄱㄹ하점하점 = 36
ㄱㄹ뿌리기 = 37
ㄱㄹ점돌리기 = 38
ㄱㄹ상하좌우 = 39
ㄱㄹ지그재그하 = 40
ㄱㄹ지그재그좌 = 41
ㄱㄹ바로 = 0
)table",
R"table([constants 1200]
ㅂㅈ사용자형 = 0
ㅂㅈ확인 = 1
ㅂㅈ취소 = 2
ㅂㅈ예 = 4
ㅂㅈ아니오 = 5
ㅂㅈ닫기 = 6
ㅂㅈ실패 = 7
ㅂㅈ재시도 = 8
ㅂㅈ무시 = 9
ㅂㅈ모두 = 10
)table",
R"table([constants 1201]
ㅊㄷ무효 = 0
ㅊㄷ숨기 = 1
ㅊㄷ해제 = 2
ㅊㄷ최소 = 3
)table",
R"table([constants 1202]
ㅊㅇ표준 = 0
ㅊㅇ자식 = 1
ㅊㅇ부모 = 2
ㅊㅇ맨위 = 3
)table",
R"table([constants 1203]
ㅊㅅ보통 = 0
ㅊㅅ최소 = 1
ㅊㅅ최대 = 2
)table",
R"table([constants 1204]
ㅊㅇ대화 = 3
ㅊㅇ크기불가 = 1
ㅊㅇ창틀무 = 0
ㅊㅇ크기가능 = 2
ㅊㅇ도구 = 4
ㅊㅇ크기도구 = 5
)table",
R"table([constants 1205]
ㅅㅂ수평 = 0
ㅅㅂ수직 = 1
)table",
R"table([constants 1206]
ㅇㅇ무효 = 0
ㅇㅇ화면동일 = 1
ㅇㅇ화면비례 = 2
)table",
R"table([constants 1207]
ㅂㅇ채우기 = 0
ㅂㅇ바둑판 = 6
ㅂㅇ무효과 = 1
ㅂㅇ대각바둑 = 7
ㅂㅇ오름빗금 = 5
ㅂㅇ수평 = 2
ㅂㅇ내림빗금 = 4
ㅂㅇ수직 = 3
)table",
R"table([constants 1208]
ㅍㅇ채우기 = 0
ㅍㅇ긴점 = 1
ㅍㅇ점 = 2
ㅍㅇ긴점점 = 3
ㅍㅇ긴점점점 = 4
ㅍㅇ무효과 = 5
ㅍㅇ내부효과 = 6
)table",
R"table([constants 1209]
ㅍㄱ검정 = 0
ㅍㄱ하양 = 1
ㅍㄱ무변경 = 2
ㅍㄱ역배경 = 3
ㅍㄱ복사 = 4
ㅍㄱ역복사 = 5
ㅍㄱ역배경조합 = 6
ㅍㄱ역배경공유조합 = 7
ㅍㄱ역펜조합 = 8
ㅍㄱ역펜공유조합 = 9
ㅍㄱ조합 = 10
ㅍㄱ역조합 = 11
ㅍㄱ공유조합 = 12
ㅍㄱ역공유조합 = 13
ㅍㄱ배타조합 = 14
ㅍㄱ역배타조합 = 15
)table",
R"table([constants 1210]
ㄱㅇ좌 = 0
ㄱㅇ우 = 1
ㄱㅇ상 = 2
ㄱㅇ하 = 3
)table",
R"table([constants 1211]
ㅈㄹ무정렬 = 0
ㅈㄹ상 = 1
ㅈㄹ하 = 2
ㅈㄹ좌 = 3
ㅈㄹ우 = 4
ㅈㄹ전체 = 5
)table",
R"table([constants 1212]
ㄴㅇ좌측 = 0
ㄴㅇ우측 = 1
ㄴㅇ중앙 = 2
)table",
R"table([constants 1213]
ㅇㅊ무효 = "ㅇㅊ무효"
ㅇㅊ음각 = "ㅇㅊ음각"
ㅇㅊ양각 = "ㅇㅊ양각"
)table",
R"table([constants 1214]
ㄳ무효 = 0
ㄳ음각 = 1
ㄳ양각 = 2
)table",
R"table([constants 1215]
ㅅㅇ무효 = 0
ㅅㅇ수평 = 1
ㅅㅇ수직 = 2
ㅅㅇ둘다 = 3
)table",
R"table([constants 1216]
ㄵ문자만 = 1
ㄵ수평막대 = 0
ㄵ수직막대 = 2
ㄵ동그라미 = 4
ㄵ바늘눈금 = 5
)table",
R"table([constants 1217]
ㅈㅇAVI = 1
ㅈㅇCD = 2
ㅈㅇDAT = 3
ㅈㅇDV = 4
ㅈㅇMMM = 5
ㅈㅇOther = 6
ㅈㅇOverlay = 7
ㅈㅇScanner = 8
ㅈㅇSequencer = 9
ㅈㅇVCR = 10
ㅈㅇVideodisc = 11
ㅈㅇWAV = 12
ㅈㅇ자동선택 = 0
)table",
R"table([constants 1218]
ㅅㅌ닫아 = 0
ㅅㅌ멈춰 = 1
ㅅㅌ재생 = 2
ㅅㅌ녹음 = 3
ㅅㅌ탐색 = 4
ㅅㅌ쉬어 = 5
ㅅㅌ열어 = 6
)table",
R"table([constants 1219]
ㄷㅇ밀리초 = 0
ㄷㅇ시분초 = 1
ㄷㅇ분초단 = 2
ㄷㅇ단계 = 3
ㄷㅇ시분초단 = 4
ㄷㅇ25단 = 5
ㄷㅇ30단 = 6
ㄷㅇ바이트 = 8
ㄷㅇ트분초단 = 10
)table",
R"table([constants 1220]
ㅋㅇ삽입 = 0
ㅋㅇ중앙 = 1
ㅋㅇ비율 = 2
ㅋㅇ조절 = 3
ㅋㅇ자동 = 4
)table",
R"table([constants 1221]
ㅅㅌ공백 = 0
ㅅㅌ적재 = 1
ㅅㅌ실행중 = 2
ㅅㅌ개방 = 3
ㅅㅌ활성화준비 = 4
ㅅㅌ활성화 = 5
)table",
R"table([constants 1222]
ㅅㅇ사용자 = 0
ㅅㅇ활성화 = 1
ㅅㅇ더블클릭 = 2
)table",
R"table([constants 1223]
ㅂㅇ그림형 = 1
ㅂㅇ이중형 = 2
ㅂㅇ타원형 = 2
ㅂㅇ상탭형 = 3
ㅂㅇ하탭형 = 5
ㅂㅇ유리형 = 6
ㅂㅇ낮은형 = 7
ㅂㅇ다각형 = 9
ㅂㅇ색조화형 = 10
ㅂㅇ인터넷형 = 4
)table",
R"table([constants 1224]
ㅊㅂ숨김 = 0
ㅊㅂ최대 = 3
ㅊㅂ최소 = 6
ㅊㅂ화면복귀 = 9
ㅊㅂ보기 = 5
ㅊㅂ기본보기 = 10
ㅊㅂ최대보기 = 3
ㅊㅂ최소보기 = 2
ㅊㅂ최소비활성 = 7
ㅊㅂ비활성보기 = 8
ㅊㅂ그냥보기 = 1
)table",
R"table([constants 1225]
ㅍㅁ진행창 = 0
ㅍㅁ창숨김 = 1
ㅍㅁ단순창 = 2
)table",
R"table([constants 1226]
ㄷㅇ에러 = 16
ㄷㅇ정보 = 64
ㄷㅇ질문 = 32
ㄷㅇ경고 = 48
ㄷㅇ무효 = -1
)table",
R"table([constants 1227]
ㄷㅂ실패재시도무시 = 0
ㄷㅂ확인취소 = 1
ㄷㅂ재시도취소 = 2
ㄷㅂ예아니오 = 3
ㄷㅂ예아니오취소 = 4
ㄷㅂ실패_재시도무시 = 11
ㄷㅂ확인_취소 = 12
ㄷㅂ재시도_취소 = 13
ㄷㅂ예_아니오 = 14
ㄷㅂ예_아니오취소 = 15
ㄷㅂ실패재시도_무시 = 21
ㄷㅂ예아니오_취소 = 25
ㄷㅂ확인 = -1
)table",
R"table([constants 1228]
ㅇㅈ열기 = 0
ㅇㅈ저장 = 1
)table",
R"table([constants 1229]
ㄱㅇ화면 = 0
ㄱㅇ프린터 = 1
ㄱㅇ둘다 = 2
)table",
R"table([constants 1230]
ㅇㅂ수직 = 0
ㅇㅂ수평 = 1
)table",
R"table([constants 1231]
ㅋㅇ바로보기 = 1
ㅋㅇ펴읽기 = 2
ㅋㅇ펴쓰기 = 0
)table",
R"table([constants 1232]
ㅁㅂ좌 = 0
ㅁㅂ중앙 = 2
ㅁㅂ우 = 1
)table",
R"table([constants 1233]
ㅅㅂ감소 = 0
ㅅㅂ증가 = 1
ㅅㅂ대감소 = 2
ㅅㅂ대증가 = 3
ㅅㅂ완료 = 8
ㅅㅂ진행 = 5
ㅅㅂ최소 = 6
ㅅㅂ최대 = 7
)table",
R"table([constants 1234]
ㅍㅇ읽기 = 0
ㅍㅇ쓰기 = 1
ㅍㅇ읽고쓰기 = 2
ㅍㅇ공유금지 = 16
ㅍㅇ쓰기금지 = 32
ㅍㅇ읽기금지 = 48
ㅍㅇ모두허용 = 64
)table",
R"table([constants 1236]
ㅈㅈ기본 = 0
ㅈㅈ고정 = 2
ㅈㅈ변형 = 1
)table",
R"table([constants 1237]
ㅅㅎ열기 = 0
ㅅㅎ인쇄 = 1
)table",
R"table([constants 1238]
ㅍㄹ기본 = 0
ㅍㄹ고용량 = 1
ㅍㄹ저용량 = 2
)table",
R"table([constants 1239]
ㅍㅇ신속 = 0
ㅍㅇ전체 = 1
ㅍㅇ부팅 = 2
)table",
R"table([constants 1240]
ㅂㅎ북 = 0
ㅂㅎ남 = 1
ㅂㅎ동 = 2
ㅂㅎ서 = 3
ㅂㅎ북동 = 4
ㅂㅎ남동 = 5
ㅂㅎ남서 = 6
ㅂㅎ북서 = 7
)table",
R"table([constants 1241]
ㄱㅇ좌우 = 1
ㄱㅇ상하 = 0
ㄱㅇ대각 = 2
)table",
R"table([constants 1242]
ㅂㅎ크게 = 0
ㅂㅎ작게 = 1
ㅂㅎ고정 = 2
ㅂㅎ자세히 = 3
)table",
R"table([constants 1243]
ㄹㅈ현재 = 0
ㄹㅈ조건식 = 1
ㄹㅈ모두 = 2
)table",
R"table([constants 1244]
ㅈㄹ실수 = 7
ㅈㄹ진리 = 5
ㅈㄹ문자 = 1
ㅈㄹ다형 = 32
ㅈㄹ이진 = 15
)table",
R"table([constants 1245]
ㄷㅂ열기 = 1
ㄷㅂ닫기 = 0
ㄷㅂ연결 = 2
ㄷㅂ실행 = 3
ㄷㅂ정정 = 4
)table",
R"table([constants 1246]
ㅇㄹ실패 = 0
ㅇㄹ취소 = 1
ㅇㄹ재시도 = 2

)table",
R"table([constants 2010]
# The object type names: each stands for its object type code.
ㅎ무 = 2000
ㅎ객체 = 2011
ㅎ창 = 2100
ㅎ버튼 = 2101
ㅎ메모 = 2102
ㅎ그림판 = 2103
ㅎ라디오버튼 = 2104
ㅎ체크박스 = 2105
ㅎ멀티이름표 = 2106
ㅎ에디트 = 2107
ㅎ콤보박스 = 2108
ㅎ리스트박스 = 2109
ㅎ스크롤바 = 2110
ㅎ밑판 = 2111
ㅎ그룹박스 = 2112
ㅎ문자표 = 2113
ㅎ분할대 = 2114
ㅎ시계 = 2115
ㅎ눈금계 = 2116
ㅎ매체재생기 = 2117
ㅎOLE도구 = 2118
ㅎ멀티버튼 = 2119
ㅎ이름표 = 2120
ㅎ동화 = 2121
ㅎ툴바 = 2122
ㅎ폴더탐색 = 2123
ㅎ파일탐색 = 2124
ㅎ화판 = 2125
ㅎ테이블 = 2126
ㅎ질의 = 2127
ㅎ자료표 = 2128
ㅎ배경 = 2301
ㅎ글꼴 = 2302
ㅎ펜 = 2303
ㅎ붓 = 2304
ㅎ아이콘 = 2305
ㅎ비트맵 = 2306
ㅎ문자열 = 2309
ㅎ필드 = 2314
)table",
};

} // namespace

std::span<const std::string_view> catalogueTableSections() {
    return kSections;
}

} // namespace hanu::library
