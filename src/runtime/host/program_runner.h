// The running program: the machine that runs its texts, and the host that gives the machine
// its objects — the real widgets of the windows it has loaded, reached by handle. It carries
// out start-up (init commands, then the load lines), fires events from what the widgets see
// (with the orders and re-entrancy rules of the event guard, event parameters in and
// write-back out), shows run-time errors (or prints them), asks the watchdog question, runs
// the close sequence of windows and ends the program.
#pragma once

#include "runtime/core/coverage/member_table.h"
#include "runtime/core/lib/file_transfer.h"
#include "runtime/core/vm/event_guard.h"
#include "runtime/core/vm/machine.h"
#include "runtime/host/cursor_table.h"
#include "runtime/host/hint_manager.h"
#include "runtime/host/key_state.h"
#include "runtime/host/prompter.h"
#include "runtime/host/settings.h"
#include "runtime/host/surface.h"
#include "runtime/host/tray_board.h"
#include "runtime/program_data.h"
#include "runtime/window_view.h"
#include "script/memory_project.h"
#include "script/script_system.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace hanu::components {
class AnimationView;
}

namespace hanu::runtime::host {

using core::ObjectHandle;
using core::Value;
class ProgramModel;
class EventRouter;
class PrintJob;
struct PrintState;
class DataBindings;
struct GridState;

// What the file, colour and font dialog objects keep (texts in CP949).
struct DialogState {
    std::string fileName;
    std::string filter;
    std::string folder;
    std::string title;
    std::string defaultExt;
    std::vector<std::string> files;
    double filterIndex = 1;
    double color = 0;
    double device = 0;
    bool readOnly = false;
    bool multiSelect = false;
};

// What the common members of a visual object keep beside its widget, read from the object's
// stored properties as its window loads (common_members.cpp).
struct CommonState {
    static constexpr int kDragCursor = -12; // ㅋㅅ끌기

    bool parentColor = false;
    bool parentFont = false;
    bool parentCtl3D = false;
    bool parentShowHint = false;
    bool ctl3D = true;
    bool showHint = false;
    int cursor = 0;
    int dragCursor = kDragCursor;
    int align = 0;     // ㅈㄹ…
    int alignment = 0; // ㄴㅇ…
    int tabOrder = -1;
    ObjectHandle popup = core::kNoObject;
    std::string hint; // 풍선말 as written (CP949); the part before the first "|" shows
};

// One object of the handle table: a window, a designed object, a menu item or an auxiliary
// object (a text list, canvas, pen, brush, font or bitmap), bound to an owner or free.
struct HostObject {
    objects::Component* model = nullptr; // null for free auxiliary objects
    QPointer<QWidget> widget;            // a window: its view; an object: its control
    QPointer<QAction> action;            // menu items
    QPointer<QTimer> timer;              // timers
    ObjectHandle window = core::kNoObject;
    std::string name; // script name (CP949)
    std::string cls;  // registry class name
    core::TTypeCode type = 0;
    int kind = -1; // objects::ObjectKind; -1 for auxiliary objects
    ObjectHandle owner = core::kNoObject; // a bound auxiliary object: the object it acts on
    std::vector<std::string> lines;       // a free text list
    // Lines kept by something other than a widget (a query's SQL text): the text lists bound
    // to the object read and write them through these.
    std::function<QStringList()> readLines;
    std::function<void(const QStringList&)> writeLines;
    // Drawing: a window's, label's or picture box's own surface (made on first use); what a
    // canvas, pen, brush, bitmap or canvas font acts on.
    std::shared_ptr<Surface> surface;
    std::shared_ptr<DialogState> dialog; // the file, colour and font dialogs
    std::shared_ptr<PrintState> print;   // the print dialog, made on first use
    std::shared_ptr<Surface> brush;      // a control's background brush (붓), made on first use
    std::shared_ptr<Surface> icon;       // a window's icon (아이콘), made on first use
    std::shared_ptr<Surface> picture;    // the fill picture of a dock, gauge or effect label, made on first use
    std::shared_ptr<TrayBoard> tray;     // a drawing board's tray icon and canvases, made on first use
    std::shared_ptr<GridState> grid;     // a text grid's fixed cells, colours and options
    CommonState common;
    // Members a class keeps as values without a widget setting behind them (caption colours
    // of windows, bevels of panels, a check box's field values …), by handler, read from the
    // stored properties on first use (control_members.cpp).
    std::map<core::MemberId, Value> kept;
    int dataField = -1;                   // a field object (TField): its number in the owner's data set
    double spare = 0;                     // 찌끼
    double modalResult = 0;               // buttons and windows: 독점창결과
    Qt::Orientation orientation = Qt::Horizontal; // a window's scroll bar (TControlScrollBar): which one
    bool selectionFormat = false;                 // a memo's text attributes (TTextAttrib): the selection's
    QRect printArea;                              // a memo's 인쇄영역 in printer pixels; empty: the page
    bool live = true;
};

// How a member is reached: read, written or called.
enum class MemberMode { Get, Set, Call };

// Event parameters by name (UTF-8), as the widgets saw the event.
using EventArgs = std::vector<std::pair<std::string, Value>>;

class ProgramRunner final : public QObject, public core::IObjectHost {
    Q_OBJECT
public:
    ProgramRunner(const ProgramData& data, QIcon icon, RunSettings settings);
    ~ProgramRunner() override;

    // Start-up: the init commands, then each load line as a text of its own. Afterwards the
    // program has ended (끝내 during start-up, or nothing to show) or needs the event loop.
    void start();
    bool ended() const { return ended_; }
    int exitCode() const { return exitCode_; }

    // _QVLoad_Wnd: the loaded window of that name, else a new one read from its block (10
    // fired, shown by its flag); unknown: the runtime's box and no object.
    ObjectHandle loadWindow(const std::string& name);
    // 작업창생성: a new hidden instance of a stored window registered under `newName` (empty:
    // the stored name); a window already loaded under that name is returned as it is.
    ObjectHandle makeWindow(const std::string& storedName, const std::string& newName);
    // Fires an event of an object; the parameters at the end (for write-back), or nothing
    // when the event did not run to its end.
    std::optional<std::vector<Value>> fire(ObjectHandle object, int eventId, const EventArgs& args = {},
                                           bool requestedByProgram = false);
    // The close sequence of a window (its frame's close button, 닫아).
    void closeWindow(ObjectHandle window);
    // Program end: every invocation abandoned, 13 for each loaded window in reverse load
    // order, then the event loop ends with `code`.
    void endProgram(int code = 0);

    // Closes every loaded window as its close button would (last loaded first).
    void closeAllWindows();
    // Called as a window shows (HANURUN_CLOSE_AFTER lists its controls).
    std::function<void(WindowView&)> onWindowShown;

    // What the replay driver needs.
    Prompter& prompter() { return prompter_; }
    ObjectHandle windowByName(std::string_view name);
    ObjectHandle objectOf(ObjectHandle window, std::string_view name);
    HostObject* record(ObjectHandle handle);
    // A member read as the language reads it (a property without arguments).
    Value readMember(ObjectHandle object, const std::string& member);
    bool idle() const { return guard_.depth() == 0; }
    // Whether the program waits for the user: no text runs, or only the ones waiting for the
    // innermost modal window to close (a text letting events run at a yield point such as
    // 같이실행해 is still running).
    bool awaitingInput() const {
        return running_.size() <= (modalLoopDepths_.empty() ? 0 : modalLoopDepths_.back());
    }

    // IObjectHost
    ObjectHandle designObject(ObjectHandle window, std::string_view upperName) override;
    ObjectHandle loadedWindow(std::string_view upperName) override;
    ObjectHandle liveObject(ObjectHandle window, std::string_view upperName) override;
    bool isLive(ObjectHandle object) override;
    core::TTypeCode typeOf(ObjectHandle object) override;
    std::string classOf(ObjectHandle object) override;
    std::string nameOf(ObjectHandle object) override;
    ObjectHandle windowOf(ObjectHandle object) override;
    ObjectHandle newAuxiliary(core::TTypeCode type) override;
    Value getProperty(ObjectHandle object, const std::string& key, std::span<const Value> args) override;
    void setProperty(ObjectHandle object, const std::string& key, std::span<const Value> args,
                     const Value& value) override;
    Value callMember(ObjectHandle object, const std::string& key, std::span<const Value> args) override;
    const std::vector<core::FunctionSlot>* functionSlots(ObjectHandle object) override;
    std::string functionLibrary(ObjectHandle object) override;

    // Members (member_dispatch.cpp): the handler the member table names for the live object's
    // class; a member the class lists without a handler is error 38, one it does not list 34.
    Value dispatchMember(ObjectHandle handle, const std::string& key, MemberMode mode, std::span<const Value> args,
                         const Value* assigned);
    // The families of handlers: widgets, windows, menu items, timers and text lists
    // (members.cpp); canvases, pens, brushes, fonts, bitmaps and picture boxes
    // (drawing_members.cpp).
    Value memberGet(HostObject& object, ObjectHandle handle, core::MemberId member, std::span<const Value> args);
    void memberSet(HostObject& object, ObjectHandle handle, core::MemberId member, const Value& value);
    Value memberCall(HostObject& object, ObjectHandle handle, core::MemberId member, std::span<const Value> args,
                     bool readFallback = true);
    Value drawingMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                        std::span<const Value> args, const Value* assigned);
    // The text-list members beyond lines and counts (text_list_members.cpp), on the lines the
    // list acts on.
    Value textListCall(HostObject& target, core::MemberId member, std::span<const Value> args);
    void setListLines(ObjectHandle list, std::vector<std::string> lines) override;
    Value dialogMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                       std::span<const Value> args, const Value* assigned);
    Value fontMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                     std::span<const Value> args, const Value* assigned);
    // The rest of the common set (common_members.cpp) and the members of single classes
    // (control_members.cpp).
    Value commonMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                       std::span<const Value> args, const Value* assigned);
    Value controlMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                        std::span<const Value> args, const Value* assigned);
    // The common settings of a designed object from its stored properties, applied to its
    // widget (aligned objects join their parent's align layout).
    void initCommon(ObjectHandle handle, HostObject& object);
    // The handle of a designed object of a loaded window; no object when it has none.
    ObjectHandle handleOf(const objects::Component* component) const;
    // The handle of the object a widget shows (the window for its client area).
    ObjectHandle handleOfWidget(const QWidget* widget) const;
    // The objects that follow this one's colour, font, frame or hint (부모… 참), in turn.
    void propagateToChildren(ObjectHandle parent);
    // Shows the sub-items of an object's 팝업메뉴 at a point of the screen.
    void popUpMenu(ObjectHandle handle, const QPoint& globalAt);
    // The settings of single classes from the stored properties (control_members.cpp).
    void initControl(HostObject& object);
    // A kept member's value (HostObject::kept), from the stored property on first use.
    Value keptValue(HostObject& object, core::MemberId member);
    // Reads a kept member, or (with a value assigned) keeps the value and applies it.
    Value keptMember(HostObject& object, core::MemberId member, const Value* assigned,
                     const std::function<void(const Value&)>& apply = {});
    // Whether a button closes its window when clicked (ㅂㅈ닫기).
    bool closesItsWindow(const HostObject& object);
    // Whether Enter in a memo goes to the window's default button instead (줄바꾸기 거짓).
    bool memoPassesEnter(HostObject& object);
    // A label's shadow (그림자색상, drawn while 입체감 is 참), once the program set either.
    void applyShadow(HostObject& object);
    // The scroll bar object, a window's own scroll bars and automatic scrolling, and the
    // arranging of MDI children (scroll_members.cpp).
    Value scrollMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                       std::span<const Value> args, const Value* assigned);
    // The stored look of panels' bevels, docks and toolbars, and a splitter's dragging.
    void initFrame(HostObject& object);
    // Lays a window's client area out for scrolling: the extent its objects (or its scroll
    // bars' ranges) need, the scroll bars' steps, tracking and visibility.
    void updateScrolling(ObjectHandle window);
    // Panel bevels, button margins, the splitter, the dock and its toolbars, and the fill
    // pictures of the drawn components (frame_members.cpp).
    Value frameMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                      const Value* assigned);
    // The memo's text attributes, pasting and printing, and a window printed (rich_text_members.cpp).
    Value richTextMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                         std::span<const Value> args, const Value* assigned);
    // The OLE container's members: a placeholder that never holds an object (ole_members.cpp).
    Value oleMember(HostObject& object, core::MemberId member, MemberMode mode, const Value* assigned);
    // 이름 := : the object is known by the new name in its window's live table (compiled
    // texts keep reaching it through the design table); a name another object of the window
    // has is error 106 (object_builtins.cpp).
    void renameObject(HostObject& object, ObjectHandle handle, const std::string& name);
    // The members of windows (window_members.cpp).
    Value windowMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                       std::span<const Value> args, const Value* assigned);
    // The gauge's, the effect label's and the picture box's effect members (component_members.cpp).
    Value componentMember(HostObject& object, core::MemberId member, MemberMode mode, const Value* assigned);
    // The picture box's operations on its picture and printing it (picture_members.cpp).
    Value pictureMember(HostObject& object, ObjectHandle handle, core::MemberId member, std::span<const Value> args);
    // The multi-button's members (multi_button_members.cpp).
    Value multiButtonMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                            const Value* assigned);
    // The drawing board's members (tray_members.cpp).
    Value trayMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                     const Value* assigned);
    // The file list view's and the folder tree's members (browser_members.cpp).
    Value browserMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                        std::span<const Value> args, const Value* assigned);
    // The media player's and the animation's members, and their settings from the stored
    // properties as their window loads (media_members.cpp).
    Value mediaMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                      std::span<const Value> args, const Value* assigned);
    Value animationMember(HostObject& object, components::AnimationView& view, ObjectHandle handle,
                          core::MemberId member, const Value* written);
    void initMedia(HostObject& object);
    // The print dialog's members (print_members.cpp).
    Value printMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                      std::span<const Value> args, const Value* assigned);
    // A user-function object's library members (function_members.cpp).
    Value functionMember(HostObject& object, core::MemberId member, MemberMode mode, const Value* assigned);
    // Table, query, field and data grid members and the data bindings (data_members.cpp).
    Value dataMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                     std::span<const Value> args, const Value* assigned);
    // The text grid's members, its options object's and the fixed colour of both grids
    // (grid_members.cpp).
    Value gridMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                     std::span<const Value> args, const Value* assigned);
    // A text grid's cells, sizes, colours and options from its stored properties, its painting
    // and editing, and the events of its current cell, moved sections and scroll bars.
    void initGrid(ObjectHandle handle, HostObject& object);
    // The data of a loaded window; null for a window that is gone.
    DataBindings* dataOf(ObjectHandle window);

    // Drawing surfaces: the owner's own (made on first use, covering the owner), a new bound
    // auxiliary object acting on it, and painting a layer (event 35 first for a window).
    std::shared_ptr<Surface> surfaceOf(ObjectHandle owner);
    ObjectHandle boundAuxiliary(const char* cls, ObjectHandle owner, std::shared_ptr<Surface> surface);
    // A picture an object keeps (a glyph, an icon): read, a new bound bitmap or icon of class
    // `cls`; assigned (`assigned` not null), the other picture copied into it and its owner told.
    Value boundPicture(const char* cls, ObjectHandle owner, const std::shared_ptr<Surface>& surface,
                       const Value* assigned);
    void paintSurface(ObjectHandle owner, QWidget& widget);
    // Closes the painters left open by the texts that ran, refreshing their owners.
    void finishDrawing();

    // Dialogs and windows of the program's global built-ins (host_builtins.cpp).
    Value showMessage(const std::string& text);
    Value showDialog(const std::string& text, const std::string& caption, double icon, double buttons);
    Value showInput(const std::string& title, const std::string& prompt, const std::string& initial);
    void showRuntimeMessage(const QString& text);
    // Modal dialogs are refused inside paint-time events (error 113).
    void refuseDialogWhilePainting() const;
    QString programTitle() const;
    void showWindow(ObjectHandle window);
    double showModal(ObjectHandle window);
    void hideWindow(ObjectHandle window);
    // The window is freed: hidden, 13 fired, its handles dead, its view deleted later.
    void freeWindow(ObjectHandle window);
    void leaveModalIfClosed(ObjectHandle window);
    void checkProgramEnd();

    // The handle of the application object (_프로그램핸들), beyond every handle the table gives:
    // messages to it go to the main window.
    static constexpr ObjectHandle kApplicationHandle = 0x40000000;
    // A program message (message_builtins.cpp): fires 메시지 받을때 on the window, then closes
    // the window (16) or ends the program (18) unless the text answered; the _Result, or
    // nothing when the window is gone.
    std::optional<double> deliverMessage(ObjectHandle window, double message, double wParam, double lParam);
    HintManager& hints() { return *hints_; }

private:
    struct LoadedWindow {
        ObjectHandle handle = core::kNoObject;
        std::string name; // registered (upper-cased for lookup in windowsByName_)
        std::unique_ptr<WindowView> view;
        std::unordered_map<std::string, ObjectHandle> design; // upper-cased script name as loaded → handle
        // Upper-cased current name → handle: designed objects under the names they have now
        // and the objects made at run time (생성해).
        std::unordered_map<std::string, ObjectHandle> live;
        bool unchecked = false; // read from a window file at run time: its texts are checked first
        bool modal = false;
        std::shared_ptr<DataBindings> data; // goes before the view: the grids read its rows
    };

    ObjectHandle createWindow(const std::string& storedName, const std::string& registeredName, bool show);
    // A window of the given model registered under its name: 10 fired, then shown when asked.
    ObjectHandle openWindow(std::unique_ptr<objects::Component> model, const std::string& registeredName, bool show,
                            bool unchecked);
    LoadedWindow* loadedOf(ObjectHandle window);
    // A designed object of a loaded window entered in the handle table, the window's live
    // table and the event router (its control made already); the caller adds it to the
    // design table when it was designed.
    ObjectHandle registerObject(LoadedWindow& window, objects::Component& object);
    // An MDI child window leaves its parent's area (hidden); nothing for other windows.
    void leaveMdiArea(WindowView& view);
    // _창읽어 (window_files.cpp): the window of a window file; a loaded window of its name
    // instead; no object when the file is missing or holds no window.
    ObjectHandle readWindowFile(const std::string& path);
    // 생성해 (object_creation.cpp): a new object of the type in the window (or container)
    // named by `parent`, a new window, or a free auxiliary object.
    ObjectHandle createObject(core::TTypeCode type, const std::string& parent, const std::string& name);
    // Arranges an MDI parent's minimised children along the bottom of its area.
    void arrangeIcons(ObjectHandle window);
    // Places an MDI child window inside the MDI parent's area, or takes it out (window styles).
    void applyWindowStyle(ObjectHandle window);
    void addCreationBuiltins();
    // A text of a window read at run time, checked once before it first runs; false (the
    // fault reported) when the checker refuses it.
    bool textPassesCheck(const HostObject& object, int eventId, const std::string& text);
    void registerWindow(LoadedWindow& window);
    // A dialog object's settings from its window file (dialog_members.cpp).
    void initDialog(HostObject& item);
    bool showFileDialog(DialogState& dialog, bool save);
    bool showColorDialog(DialogState& dialog);
    bool showFontDialog(Surface& font);
    void reportError(const core::RunReport& report);
    // The error box; `at` is the invocation it stops when "이 사건 멈춤" is pressed. The button
    // pressed (0 확인, 1 이 사건 멈춤, 2 프로그램 끝내기).
    int askAboutError(const core::RunReport& report, std::optional<std::pair<ObjectHandle, int>> at);
    // The error boxes of paint-time events, shown once the paint is over (their events
    // stay disabled until their box closes).
    void showPaintErrors();
    void applyByteLimit(HostObject& object);
    // 파일복사 and the others (file_transfer_builtins.cpp): the ㅍㅁ… result code.
    double transferFiles(core::TransferKind kind, const std::string& source, const std::string& target, int show,
                         const std::string& title);
    void addFileTransferBuiltins();
    // 폴더선택창보여 and 폴더선택창보여줘 (folder_dialog_builtins.cpp): the chosen folder or "".
    std::string chooseFolder(bool offerNewFolder, const std::string& title, const std::string& start);
    void addFolderDialogBuiltins();
    // The window a message to this handle goes to; none when it is no live window.
    ObjectHandle messageTarget(double handle);
    void addMessageBuiltins();
    // A screen area, or the program's own windows where the platform keeps the screen to itself
    // (screen_builtins.cpp).
    QImage screenArea(const QRect& area);
    void addScreenBuiltins();
    // The event of an object's kind with this display name or QVOn… name; error 19 when the
    // kind has none (object_builtins.cpp).
    int eventOfName(const HostObject& object, const std::string& name) const;
    // A text that did not pass a build, checked as the event's text: the checker's first
    // fault is raised as the run-time error of its code.
    void checkUnbuiltText(const HostObject& object, int eventId, const std::string& text);
    // The checker's first fault in such a text; nothing when it passes.
    std::optional<script::Diagnostic> checkerFault(const HostObject& object, int eventId, const std::string& text);
    void addObjectBuiltins();
    // 제거해: a window is freed; an object and the objects inside it are dead at once, hidden,
    // and deleted once the texts on the stack have returned.
    void removeObject(ObjectHandle handle);
    // The print or page setup dialog (the replay's answer instead); true when accepted.
    bool showPrintDialog(PrintJob& job, bool pageSetup);
    // Begins a job, asking for the PDF file when the printer is one without a name.
    bool beginPrinting(PrintJob& job, const QString& title);
    void applyButtonKind(HostObject& object);
    bool watchdogAllows();
    void rethrowPending();
    void buildHostBuiltins();
    std::string eventTextOf(const HostObject& object, int eventId) const;

    const ProgramData& data_;
    QIcon icon_;
    RunSettings settings_;
    script::MemoryProject project_;
    script::ScriptSystem system_{project_};
    std::unique_ptr<ProgramModel> model_;
    core::Machine machine_{system_, *this};
    core::EventGuard guard_;
    core::HostBuiltinTable builtins_;
    Prompter prompter_;
    std::unique_ptr<EventRouter> router_;

    std::map<ObjectHandle, HostObject> objects_;
    std::map<ObjectHandle, std::vector<core::FunctionSlot>> slots_;
    std::vector<std::unique_ptr<LoadedWindow>> windows_; // in load order
    ObjectHandle nextHandle_ = 1;
    ObjectHandle mainWindow_ = core::kNoObject;
    std::vector<std::pair<ObjectHandle, int>> running_; // the invocations on the stack
    QElapsedTimer invocationClock_;
    std::exception_ptr pending_; // a quit or abandon raised inside a nested invocation
    int loading_ = 0;            // windows being loaded: their events are not delivered
    bool ending_ = false;
    bool endRequested_ = false; // "프로그램 끝내기" on the error box
    bool ended_ = false;
    bool started_ = false;
    int exitCode_ = 0;
    std::vector<std::pair<ObjectHandle, QEventLoop*>> modalLoops_; // 독점창보여, innermost last
    std::vector<std::size_t> modalLoopDepths_; // the invocations running as each modal loop began
    QString title_;                                                 // _프로그램제목 once written
    bool pressedByProgram_ = false; // 눌러 and 클릭해: their click nests
    int painting_ = 0;              // paint-time events running: no modal dialogs
    std::vector<std::pair<core::RunReport, std::pair<ObjectHandle, int>>> paintErrors_;
    bool paintErrorsDue_ = false;
    std::vector<std::weak_ptr<Surface>> surfaces_; // every surface made, to finish their painters
    CursorTable cursors_;
    int screenCursor_ = 0;               // 화면커서 (ㅋㅅ표준: the objects' own cursors)
    double hintColor_ = -2147483624;     // 풍선말색상 (ㅅ안내배경)
    std::unique_ptr<HintManager> hints_;
    std::unique_ptr<KeyState> keys_;
    bool globalsChecked_ = false; // the checker has declared the globals of the init commands
    // Texts of windows read at run time, by object and event: whether the checker passed them.
    std::map<std::pair<ObjectHandle, int>, bool> checkedTexts_;

    friend class EventRouter;
    friend class DataBindings;
};

} // namespace hanu::runtime::host
