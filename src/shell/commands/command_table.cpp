/*
 * Holds the main window's commands, menus, tool bars and tool buttons as static arrays, handed out
 * as spans that stay valid for the whole program. The command array is constexpr so that a
 * compile-time check can prove it has one row per id in id order; CommandRowOf relies on that to
 * index by id directly. CommandActions reads these spans to build the Qt menus and buttons, and
 * each row's enabled-when and needs columns are what Available and Enabled test.
 */
#include "shell/commands/command_table.h"

#include "shell/pallet_form.h"

namespace hanu::shell {
namespace {

using C = CommandId;
using M = MenuId;
using P = TPallet_f;
using enum EnabledWhen;
using enum Needs;

// The order of these rows is the order of the menus on the menu bar; the Window menu gets no item
// from the command rows below.
const MenuRow kMenus[] = {
    {M::File, "File_Mn", "파일(&F)", "새로운 작업을 불러낸다."},
    {M::Edit, "E1", "편집(&E)", ""},
    {M::Window, "PrjWin_mn", "작업창(&W)", ""},
    {M::Project, "P1", "작업(&P)", ""},
    {M::Tools, "Tool_Mn", "도구(&T)", ""},
    {M::Help, "N5", "도움말(&H)", ""},
};

// Columns: id, menu, item name, caption, shortcut, hint, action, enabled-when, needs, flags; rows
// of one menu appear in it in this order. Examples: SaveProject is enabled only while the
// workbench is attached and a project is open; Exit, About and Help need nothing and are always
// enabled; Terminate needs nothing but an open project. RecentProjects has no action and opens a
// submenu. No row here uses Needs::Later.
constexpr CommandRow kCommands[] = {
    {C::NewProject, M::File, "NewPrj_mn", "새 작업(&P)", "", "새작업을 시작합니다", &P::NewProject, Always, Workbench,
     kPlainItem},
    {C::OpenProject, M::File, "OpenPrj_mn", "작업 열기(&O)...", "", "작업 화일을 불러 옵니다.", &P::OpenProject, Always,
     Workbench, kPlainItem},
    {C::RecentProjects, M::File, "ReOpen_Mn", "최근 작업 열기(&R)", "", "", nullptr, RecentProjects, Workbench,
     kSubmenuItem},
    {C::SaveProject, M::File, "SavePrj_mn", "작업 저장(&S)", "", "작업하던 내용을 저장합니다", &P::SaveProject,
     ProjectOpen, Workbench, kPlainItem},
    {C::SaveProjectAs, M::File, "SaveAsPrj_mn", "다른 이름으로 작업 저장(&A)...", "", "다른이름으로 작업화일을 저장합니다",
     &P::SaveProjectAs, ProjectOpen, Workbench, kPlainItem},
    {C::NewWindow, M::File, "NewWin_mn", "새 창(&N)", "", "새로운 창을 추가합니다", &P::NewWindow, ProjectOpen, Workbench,
     kPlainItem},
    {C::OpenWindow, M::File, "OpenWin_mn", "창 열기(&F)...", "", "저장된 창을 불러 옵니다", &P::OpenWindow, ProjectOpen,
     Workbench, kPlainItem},
    {C::SaveWindow, M::File, "SaveWin_mn", "창 저장(&V)", "", "활성화된 창을 저장합니다", &P::SaveWindow, ProjectOpen,
     Workbench, kPlainItem},
    {C::SaveWindowAs, M::File, "SaveAsWin_mn", "다른 이름으로 창 저장(&E)...", "", "활성화된 창을 다른 이름으로 저장합니다",
     &P::SaveWindowAs, ProjectOpen, Workbench, kPlainItem},
    {C::CloseWindow, M::File, "CloseWin_mn", "창 닫기(&C)", "", "활성화된 창을 닫습니다\r\n창이 작업에서 제외됩니다",
     &P::CloseWindow, ProjectOpen, Workbench, kPlainItem},
    {C::Exit, M::File, "Exit_mn", "종료(&X)", "", "하누를 종료합니다", &P::Exit, Always, Nothing, kSeparatorBefore},

    {C::Undo, M::Edit, "N7", "되살리기", "Ctrl+Z", "방금 수행한  자르기, 붙여넣기,\r\n삭제하기를 취소합니다 ", &P::Undo,
     Always, Workbench, kPlainItem},
    {C::Copy, M::Edit, "C1", "복사(&C)", "Ctrl+C", "'객체'나 '명령어'를 복사합니다", &P::Copy, Always, Workbench,
     kSeparatorBefore},
    {C::Cut, M::Edit, "U1", "잘라내기(&U)", "Ctrl+X", "'객체' 나 '명령어'를 잘라냅니다", &P::Cut, Always, Workbench,
     kPlainItem},
    {C::Paste, M::Edit, "P2", "붙여넣기(&P)", "Ctrl+V", "'객체' 나 '명령어'를 붙여넣기합니다", &P::Paste, Always,
     Workbench, kPlainItem},
    {C::Delete, M::Edit, "N8", "삭제(&D)", "Del", "'객체' 나 '명령어'를 삭제합니다", &P::Delete, Always, Workbench,
     kPlainItem},
    {C::BringToFront, M::Edit, "MBringToFront", "위에 덮어", "Ctrl+U",
     "어느 객체가 다른 객체보다 \r\n밑에 있을 경우 위로 올려줍니다", &P::BringToFront, CurrentObject, Workbench,
     kSeparatorBefore},
    {C::SendToBack, M::Edit, "MSendToBack", "밑에 깔아", "Ctrl+D", "어느 객체가 다른 객체보다 위에\r\n있을 경우 밑으로 내려줍니다",
     &P::SendToBack, CurrentObject, Workbench, kPlainItem},

    {C::ProjectManager, M::Project, "PrjMngMn", "작업관리창(&P)", "", "", &P::ProjectManager, ProjectOpen, Workbench,
     kPlainItem},
    {C::AllCommands, M::Project, "TotalEView_Mn", "전체 명령어 보기                   Ctrl+F11", "", "",
     &P::AllCommands, ProjectOpen, CommandEditor, kPlainItem},
    {C::EditInitCommands, M::Project, "InitialEdit_Mn", "초기화 명령어 편집(&I)...          F11", "", "",
     &P::EditInitCommands, ProjectOpen, CommandEditor, kPlainItem},
    {C::Run, M::Project, "Run_mn", "실행(&R)                                F8", "",
     "실행화일로 만들어진 결과를\r\n실행해 봅니다.  실행하기전에\r\n작업을 변경시켰다면,  반드시\r\n'실행화일 "
     "만들기'를 먼저하고\r\n실행을 하세요",
     &P::Run, ProjectOpen, Workbench, kPlainItem},
    {C::Terminate, M::Project, "Terminate_mn", "실행 종료(&T)                         F9", "", "", &P::Terminate,
     ProjectOpen, Nothing, kPlainItem},
    {C::MakeDebugExecutable, M::Project, "DebugMake_mn", "디버그실행파일 만들기(&D)      ", "", "", &P::MakeDebugExecutable,
     ProjectOpen, Workbench, kHiddenItem},
    {C::MakeExecutable, M::Project, "MakeExe_mn", "실행파일 만들기(&M)               Ctrl+F8", "",
     "작업한 결과를 실행파일로\r\n만들어 줍니다.", &P::MakeExecutable, ProjectOpen, Workbench, kPlainItem},
    {C::Options, M::Project, "Option_mn", "작업환경(&O)...", "", "작업화일의 입.출력을 관리합니다", &P::Options, Always,
     Workbench, kSeparatorBefore},

    {C::DatabaseWizard, M::Tools, "Magic_Mn", "DB파일 생성(&M)", "", "", &P::DatabaseWizard, Always, Workbench,
     kPlainItem},

    {C::About, M::Help, "Create_Info", "하누    정보...", "", "판올림 정보", &P::About, Always, Nothing, kPlainItem},
    {C::Help, M::Help, "Create_Help", "하누 도움말     F1", "", "하누의 도움말은 'F1'을 누르면\r\n보실 수 있습니다.  ",
     &P::Help, Always, Nothing, kPlainItem},
};

// Every id has its row at its own place, so that a row is found by its id.
constexpr bool RowsInIdOrder() {
    // The size test comes first, so a missing or extra row fails before the index check.
    if (std::size(kCommands) != kCommandCount)
        return false;
    // Each row's id must equal its position.
    for (std::size_t i = 0; i < std::size(kCommands); ++i)
        if (IndexOf(kCommands[i].id) != i)
            return false;
    return true;
}
// The build fails here if a row is added, dropped or moved out of id order.
static_assert(RowsInIdOrder(), "one row per command, in the order of the ids");

// Tool bars are added to the window in this order.
const ToolBarRow kToolBars[] = {
    {ToolBarId::File, "FileToolbar", "파일"},
    {ToolBarId::Project, "Toolbar971", "작업"},
};

// Each command appears in at most one row here, so each id has at most one button. A button's
// hint, shorter than its command's, is what Apply shows on it; buttons of one bar sit left to
// right in this order.
const ToolButtonRow kButtons[] = {
    {ToolBarId::File, "NewPrj_B", "새 작업", C::NewProject, QStyle::SP_FileIcon},
    {ToolBarId::File, "PrjOpen_B", "작업 열기", C::OpenProject, QStyle::SP_DirOpenIcon},
    {ToolBarId::File, "SavePrj_B", "작업 저장", C::SaveProject, QStyle::SP_DialogSaveButton},
    {ToolBarId::File, "SaveAsPrj_B", "다른 이름으로 작업 저장", C::SaveProjectAs, QStyle::SP_DriveHDIcon},
    {ToolBarId::File, "NewWin_B", "새 창", C::NewWindow, QStyle::SP_TitleBarNormalButton},
    {ToolBarId::File, "WinOpen_B", "창 열기", C::OpenWindow, QStyle::SP_DialogOpenButton},
    {ToolBarId::File, "WinSave_B", "창 저장", C::SaveWindow, QStyle::SP_DialogSaveButton},
    {ToolBarId::File, "SaveAsWin_B", "다른 이름으로 창 저장", C::SaveWindowAs, QStyle::SP_DriveFDIcon},
    {ToolBarId::File, "WinClose_B", "창 닫기", C::CloseWindow, QStyle::SP_DialogCloseButton},
    {ToolBarId::Project, "Inital_B", "초기화 명령어 편집", C::EditInitCommands, QStyle::SP_FileDialogDetailedView},
    {ToolBarId::Project, "Exe_B", "실행", C::Run, QStyle::SP_MediaPlay},
    {ToolBarId::Project, "Terminate_B", "실행 종료", C::Terminate, QStyle::SP_MediaStop},
    {ToolBarId::Project, "MakeExe_B", "실행파일 만들기", C::MakeExecutable, QStyle::SP_ComputerIcon},
};

} // namespace

std::span<const CommandRow> CommandRows() { return kCommands; }
// Indexes directly by id; the static_assert above guarantees the row found carries that id.
const CommandRow& CommandRowOf(CommandId id) { return kCommands[IndexOf(id)]; }
std::span<const MenuRow> MenuRows() { return kMenus; }
std::span<const ToolBarRow> ToolBarRows() { return kToolBars; }
std::span<const ToolButtonRow> ToolButtonRows() { return kButtons; }

} // namespace hanu::shell
