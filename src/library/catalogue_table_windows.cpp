// The catalogue table's sections of the classes of dialogs, windows and menus, drawing objects, multimedia objects, file views, docks and tool bars
// (the format is described in catalogue_table.cpp).
#include "library/catalogue_table_parts.h"

namespace hanu::library {
namespace {

// Holds one raw literal per class section, each starting at its header line and ending with a line
// break. The array order is the order in which the sections join the table. A header names the
// class and may add a colon and a word, such as ㅎ붓 in TBrush, that other sections then use as a
// type. ㅎ글꼴 from TFont types the 글꼴 of TQVFontDialog, and ㅎ배경 from TCanvas types the 배경 of TQVForm
// and TBitmap. ㅎ창 from TQVForm is the result of the global _창읽어. The header of TControlScrollBar
// uses the numeral 2312, which the two scroll props of TQVForm also carry as their type.
constexpr std::string_view kSections[] = {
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
};

} // namespace

// The prop lines returned here take forms the global section lacks: a trailing readonly, as on 활성화
// of TQVForm; read followed by a second type word, as in 찌끼: 실수 read 문자; and a dotted name, as in
// 출력방식.점크기. One name can be a different kind in different classes: 보이니 is a func taking 진리 in
// TQVForm but a prop in TQVAniGif. Likewise, 부모폴더 takes no argument in TQVFileVw but a 진리 in
// TQVDirTree.
std::span<const std::string_view> catalogueWindowSections() {
    // Converts the static array into a span over all its literals, one per class section, without
    // copying text, so the view stays valid for the program's run.
    return kSections;
}

} // namespace hanu::library
