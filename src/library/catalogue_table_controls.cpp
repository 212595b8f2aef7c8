// The catalogue table's sections of the classes of the controls (edits, lists, buttons, panels, grids …), text lists and database objects
// (the format is described in catalogue_table.cpp).
#include "library/catalogue_table_parts.h"

namespace hanu::library {
namespace {

// Each raw string is one section that starts with its [class NAME: T] header, and the rows inside
// it are in registration order, which is also their order on the Markdown page. Each section ends
// in a newline before the closing delimiter, so the reader also counts one empty line per section.
// A member name may recur in other classes because each row takes its class as owner. Lines
// starting with '#' are skipped by the reader. Rows such as "prop 찌끼: 실수 read 문자" are assigned as
// a number but reported as text. "func 위치로(실수) -> none" in TQVSQL is registered with the callback
// that leaves the result untouched. TTextAttrib and 표양식 are typed by bare codes, and the same
// codes are used as property types elsewhere (기본속성: 2313, 표양식: 2311), so the Markdown writer can
// show those properties under the class name when no earlier lookup matches the code. Arguments
// such as 레코드지워(1243) likewise use a bare code.
constexpr std::string_view kSections[] = {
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
};

} // namespace

// The span covers a static array of views into string literals, so it stays valid for the whole
// program. catalogue_table.cpp appends these sections after the global and window sections and
// before the constants.
std::span<const std::string_view> catalogueControlSections() {
    return kSections;
}

} // namespace hanu::library
