#include "shell/pallet_tables.h"

namespace hanu::shell {
namespace {

const MenuEntry kMenu[] = {
    {"File_Mn", "파일(&F)", "", "새로운 작업을 불러낸다.", 0},
    {"NewPrj_mn", "새 작업(&P)", "", "새작업을 시작합니다", 1},
    {"OpenPrj_mn", "작업 열기(&O)...", "", "작업 화일을 불러 옵니다.", 1},
    {"ReOpen_Mn", "최근 작업 열기(&R)", "", "", 1},
    {"SavePrj_mn", "작업 저장(&S)", "", "작업하던 내용을 저장합니다", 1},
    {"SaveAsPrj_mn", "다른 이름으로 작업 저장(&A)...", "", "다른이름으로 작업화일을 저장합니다", 1},
    {"NewWin_mn", "새 창(&N)", "", "새로운 창을 추가합니다", 1},
    {"OpenWin_mn", "창 열기(&F)...", "", "저장된 창을 불러 옵니다", 1},
    {"SaveWin_mn", "창 저장(&V)", "", "활성화된 창을 저장합니다", 1},
    {"SaveAsWin_mn", "다른 이름으로 창 저장(&E)...", "", "활성화된 창을 다른 이름으로 저장합니다", 1},
    {"CloseWin_mn", "창 닫기(&C)", "", "활성화된 창을 닫습니다\r\n창이 작업에서 제외됩니다", 1},
    {"Exit_mn", "종료(&X)", "", "하누를 종료합니다", 1, true},
    {"E1", "편집(&E)", "", "", 0},
    {"N7", "되살리기", "Ctrl+Z", "방금 수행한  자르기, 붙여넣기,\r\n삭제하기를 취소합니다 ", 1},
    {"C1", "복사(&C)", "Ctrl+C", "'객체'나 '명령어'를 복사합니다", 1, true},
    {"U1", "잘라내기(&U)", "Ctrl+X", "'객체' 나 '명령어'를 잘라냅니다", 1},
    {"P2", "붙여넣기(&P)", "Ctrl+V", "'객체' 나 '명령어'를 붙여넣기합니다", 1},
    {"N8", "삭제(&D)", "Del", "'객체' 나 '명령어'를 삭제합니다", 1},
    {"MBringToFront", "위에 덮어", "Ctrl+U", "어느 객체가 다른 객체보다 \r\n밑에 있을 경우 위로 올려줍니다", 1, true},
    {"MSendToBack", "밑에 깔아", "Ctrl+D", "어느 객체가 다른 객체보다 위에\r\n있을 경우 밑으로 내려줍니다", 1},
    {"PrjWin_mn", "작업창(&W)", "", "", 0},
    {"P1", "작업(&P)", "", "", 0},
    {"PrjMngMn", "작업관리창(&P)", "", "", 1},
    {"TotalEView_Mn", "전체 명령어 보기                   Ctrl+F11", "", "", 1},
    {"InitialEdit_Mn", "초기화 명령어 편집(&I)...          F11", "", "", 1},
    {"Run_mn", "실행(&R)                                F8", "",
     "실행화일로 만들어진 결과를\r\n실행해 봅니다.  실행하기전에\r\n작업을 변경시켰다면,  반드시\r\n'실행화일 "
     "만들기'를 먼저하고\r\n실행을 하세요",
     1},
    {"Terminate_mn", "실행 종료(&T)                         F9", "", "", 1},
    {"DebugMake_mn", "디버그실행파일 만들기(&D)      ", "", "", 1},
    {"MakeExe_mn", "실행파일 만들기(&M)               Ctrl+F8", "", "작업한 결과를 실행파일로\r\n만들어 줍니다.", 1},
    {"Option_mn", "작업환경(&O)...", "", "작업화일의 입.출력을 관리합니다", 1, true},
    {"Tool_Mn", "도구(&T)", "", "", 0},
    {"Magic_Mn", "DB파일 생성(&M)", "", "", 1},
    {"N5", "도움말(&H)", "", "", 0},
    {"Create_Info", "하누    정보...", "", "판올림 정보", 1},
    {"Create_Help", "하누 도움말     F1", "", "하누의 도움말은 'F1'을 누르면\r\n보실 수 있습니다.  ", 1},
};

const ToolButtonEntry kFileButtons[] = {
    {"NewPrj_B", "새 작업", "NewPrj_mn"},
    {"PrjOpen_B", "작업 열기", "OpenPrj_mn"},
    {"SavePrj_B", "작업 저장", "SavePrj_mn"},
    {"SaveAsPrj_B", "다른 이름으로 작업 저장", "SaveAsPrj_mn"},
    {"NewWin_B", "새 창", "NewWin_mn"},
    {"WinOpen_B", "창 열기", "OpenWin_mn"},
    {"WinSave_B", "창 저장", "SaveWin_mn"},
    {"SaveAsWin_B", "다른 이름으로 창 저장", "SaveAsWin_mn"},
    {"WinClose_B", "창 닫기", "CloseWin_mn"},
};
const ToolButtonEntry kProjectButtons[] = {
    {"Inital_B", "초기화 명령어 편집", "InitialEdit_Mn"},
    {"Exe_B", "실행", "Run_mn"},
    {"Terminate_B", "실행 종료", "Terminate_mn"},
    {"MakeExe_B", "실행파일 만들기", "MakeExe_mn"},
};

const PaletteEntry kStandard[] = {
    {"QVFunction_b", 1},     {"QVTimer_b", 2},      {"QVLabel_b", 3},      {"QVEdit_b", 4},
    {"QVMemo_b", 5},         {"QVCheckBox_b", 6},   {"QVRadioButton_b", 7}, {"QVListbox_b", 8},
    {"QVComboBox_b", 9},     {"QVScrollBar_b", 10}, {"QVGroupBox_b", 11},  {"QVPanel_b", 12},
    {"QVBitBtn_b", 13},      {"QVStringGrid_b", 14}, {"QVSplitter_b", 15}, {"QVProgressbar_b", 16},
    {"QVOSDialog_b", 17},    {"QVColorDialog_b", 18}, {"QVFontDialog_b", 19}, {"QVPrintDialog_b", 20},
    {"QVDock_b", 21},        {"QVToolbar_b", 22},   {"QVFileView_b", 23},  {"QVDirTree_b", 24},
};
const PaletteEntry kMultimedia[] = {
    {"QVMulImage_b", 1001}, {"QVMediaPlayer_b", 1002}, {"QVOleContainer_b", 1003}, {"QVMultiBtn_b", 1004},
    {"QVMultiLabel_b", 1005}, {"QVAni_B", 1006},       {"QVPowCvs_B", 1007},
};
const PaletteEntry kDatabase[] = {{"qvTable_b", 2001}, {"qvSQL_b", 2002}, {"qvDBGrid_b", 2003}};

const char* const kProjectCommands[] = {
    "SavePrj_mn", "SaveAsPrj_mn", "OpenWin_mn", "SaveWin_mn",   "SaveAsWin_mn", "CloseWin_mn",
    "NewWin_mn",  "Run_mn",       "Terminate_mn", "DebugMake_mn", "MakeExe_mn",  "InitialEdit_Mn",
    "TotalEView_Mn", "PrjMngMn",  "SavePrj_B",  "SaveAsPrj_B",  "NewWin_B",     "WinOpen_B",
    "WinSave_B",  "SaveAsWin_B",  "WinClose_B", "Inital_B",     "Exe_B",        "Terminate_B",
    "MakeExe_B",
};

} // namespace

std::span<const MenuEntry> MenuEntries() { return kMenu; }
std::span<const ToolButtonEntry> FileToolButtons() { return kFileButtons; }
std::span<const ToolButtonEntry> ProjectToolButtons() { return kProjectButtons; }

std::span<const PaletteEntry> PaletteEntries(int page) {
    switch (page) {
    case kPaletteMultimedia: return kMultimedia;
    case kPaletteDatabase: return kDatabase;
    default: return kStandard;
    }
}

const char* PaletteName(int page) {
    switch (page) {
    case kPaletteMultimedia: return "멀티미디어";
    case kPaletteDatabase: return "데이터베이스";
    default: return "표준 도구";
    }
}

std::span<const char* const> ProjectCommandNames() { return kProjectCommands; }

} // namespace hanu::shell
