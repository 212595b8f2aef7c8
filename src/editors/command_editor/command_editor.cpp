/*
 * A window that stays on top for editing the script of one event, one function slot or the
 * project's initial commands, and for showing a whole-project listing. A caller sets the target
 * window, object, event and title, then calls OpenEditor, and for a function also OpenDeclaration,
 * which shows the head memo above the body. Each edit restarts a single-shot timer that runs the
 * live check once typing pauses. The texts captured at opening are what HasUnsavedEdits compares
 * against. OpenAtFault turns a diagnostic into such a target and puts the cursor on the fault's
 * line.
 */
#include "editors/command_editor/command_editor.h"

#include "components/qt_text.h"
#include "editors/command_editor/completion_popup.h"
#include "editors/command_editor/live_check.h"
#include "editors/command_editor/qvst_memo.h"
#include "objects/object_kind.h"
#include "script/errors.h"
#include "platform/codepage.h"
#include "objects/event_text.h"
#include "project/io_object.h"
#include "project/prompts.h"
#include "script/events.h"
#include "project/user_functions.h"
#include "script/function_head.h"
#include "script/script_system.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace hanu::editors {
namespace {

constexpr int kButtonTop = 10;
constexpr int kButtonSize = 64;
constexpr int kButtonGap = 8;
constexpr int kCheckButtonWidth = 120;
constexpr int kLabelFontPixels = 19;

// Source literals are UTF-8, and this turns them into QStrings.
QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

} // namespace

TCommand_Editor::TCommand_Editor(project::TInOutObject& project, project::EnvironmentBus& bus,
                                 project::Prompts& prompts, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint), project_(project), bus_(bus), prompts_(prompts) {
    setObjectName(QStringLiteral("Command_Editor"));
    setWindowTitle(Text("편집창"));
    // The panel and splitter must exist before the central layout adds them below. popup_, created
    // in buildMenus, is only used later by the memos' context-menu lambdas.
    buildPanel();
    buildMemos();
    buildMenus();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel_);
    layout->addWidget(split_, 1);
    setCentralWidget(central);

    insertStatus_ = new QLabel(this);
    lineStatus_ = new QLabel(this);
    insertStatus_->setMinimumWidth(kStatusPanelWidth);
    lineStatus_->setMinimumWidth(kStatusPanelWidth);
    statusBar()->setObjectName(QStringLiteral("LineStatus"));
    statusBar()->addWidget(insertStatus_);
    statusBar()->addWidget(lineStatus_);
    // This needs cmdEdit_, so it must follow buildMemos.
    updateInsertStatus();

    completion_ = new CompletionPopup(this);
    connect(completion_, &CompletionPopup::chosen, this, &TCommand_Editor::insertCompletion);
    // Keys meant for the memo arrive at the popup and are sent to cmdEdit_ again as a new event
    // with the same type, key, modifiers and text.
    connect(completion_, &CompletionPopup::keyForMemo, this, [this](QKeyEvent* event) {
        QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text());
        QApplication::sendEvent(cmdEdit_, &copy);
    });
    // live_ has no Qt parent, so the destructor deletes it.
    live_ = new LiveCheck(project_);
    liveTimer_ = new QTimer(this);
    // Each edit restarts this single-shot timer, so runLiveCheck runs only after kLiveCheckDelayMs
    // pass with no further edit.
    liveTimer_->setSingleShot(true);
    liveTimer_->setInterval(kLiveCheckDelayMs);
    connect(liveTimer_, &QTimer::timeout, this, &TCommand_Editor::runLiveCheck);

    // 70 % of the screen's width and 80 % of its height, centred.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    resize(qRound(screen.width() * kWidthShare), qRound(screen.height() * kHeightShare));
    // rect() already reflects the resize, so this centres the final size on the primary screen.
    move(screen.center() - rect().center());
}

TCommand_Editor::~TCommand_Editor() { delete live_; }

void TCommand_Editor::buildPanel() {
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("Cmd_Pnl"));
    panel_->setFixedHeight(kPanelHeight);
    okButton_ = new QPushButton(panel_);
    okButton_->setObjectName(QStringLiteral("Command_OK"));
    okButton_->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    okButton_->setToolTip(Text("확인"));
    // With the gap at 8 and the size at 64, OK spans x 8–71, Cancel starts at 71 + 8 = 79 and ends
    // at 142, and the check button starts at 71 + 16 + 64 = 151.
    okButton_->setGeometry(kButtonGap, kButtonTop, kButtonSize, kButtonSize);
    checkButton_ = new QPushButton(Text("문법 검사(&S)"), panel_);
    checkButton_->setObjectName(QStringLiteral("CmdChk_Btn"));
    // OK and Cancel side by side, the check button after them; the label follows it.
    checkButton_->setGeometry(okButton_->geometry().right() + 2 * kButtonGap + kButtonSize, kButtonTop,
                              kCheckButtonWidth, kButtonSize);
    cancelButton_ = new QPushButton(panel_);
    cancelButton_->setObjectName(QStringLiteral("Command_Cancel"));
    cancelButton_->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    cancelButton_->setToolTip(Text("취소"));
    cancelButton_->setGeometry(okButton_->geometry().right() + kButtonGap, kButtonTop, kButtonSize, kButtonSize);
    connect(okButton_, &QPushButton::clicked, this, [this] { Command_OKClick(); });
    connect(checkButton_, &QPushButton::clicked, this, [this] { CmdChk_BtnClick(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { Command_CancelClick(); });

    eventLabel_ = new QLabel(panel_);
    eventLabel_->setObjectName(QStringLiteral("Event_Lbl"));
    QFont font(Text("Gulim"));
    font.setPixelSize(kLabelFontPixels);
    font.setBold(true);
    eventLabel_->setFont(font);
    eventLabel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    eventLabel_->setLineWidth(2);
    eventLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The panel is filtered so the label is laid out on resize, and all four widgets are filtered
    // so mouse presses reach hooks_.mousePress.
    for (QWidget* widget : {panel_, static_cast<QWidget*>(okButton_), static_cast<QWidget*>(checkButton_),
                            static_cast<QWidget*>(cancelButton_)})
        widget->installEventFilter(this);
}

void TCommand_Editor::buildMemos() {
    split_ = new QSplitter(Qt::Vertical, this);
    split_->setObjectName(QStringLiteral("Code_Split"));
    funcHead_ = new TQVSTMemo(split_);
    funcHead_->setObjectName(QStringLiteral("FuncHead_m"));
    // Down in the head memo and Up in the body memo ask for the other memo. Up moves focus only
    // while the head is visible.
    funcHead_->setOtherMemoKey(Qt::Key_Down);
    cmdEdit_ = new TQVSTMemo(split_);
    cmdEdit_->setObjectName(QStringLiteral("Cmd_Edit"));
    cmdEdit_->setOtherMemoKey(Qt::Key_Up);
    split_->addWidget(funcHead_);
    split_->addWidget(cmdEdit_);
    // The body takes all extra height.
    split_->setStretchFactor(1, 1);
    funcHead_->hide();

    connect(cmdEdit_, &TQVSTMemo::otherMemoRequested, this, [this] {
        if (funcHead_->isVisible())
            funcHead_->setFocus();
    });
    connect(funcHead_, &TQVSTMemo::otherMemoRequested, this, [this] { cmdEdit_->setFocus(); });
    connect(cmdEdit_, &TQVSTMemo::completionRequested, this, &TCommand_Editor::FillCompletionList);
    connect(cmdEdit_, &TQVSTMemo::printSelectionRequested, this, [this] { printWithDialog(true); });
    for (TQVSTMemo* memo : {funcHead_, cmdEdit_}) {
        connect(memo, &TQVSTMemo::overwriteToggled, this, [this] { updateInsertStatus(); });
        // An edit in either memo schedules a live check.
        connect(memo, &QsciScintilla::textChanged, this, [this] { scheduleLiveCheck(); });
        memo->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(memo, &QWidget::customContextMenuRequested, this,
                [this, memo](QPoint at) { popup_->popup(memo->mapToGlobal(at)); });
    }
    // The line status follows only the body memo.
    connect(cmdEdit_, &QsciScintilla::cursorPositionChanged, this, [this] { updateLineStatus(); });
    connect(cmdEdit_, &TQVSTMemo::caretMoved, this, [this] { updateLineStatus(); });
    connect(cmdEdit_, &QsciScintilla::textChanged, this, [this] { updateLineStatus(); });
    // Mouse presses on the memo arrive at its viewport, so the filter goes there.
    cmdEdit_->viewport()->installEventFilter(this);
}

void TCommand_Editor::buildMenus() {
    QMenu* file = menuBar()->addMenu(Text("파일(&F)"));
    file->addAction(Text("문서 파일로 저장(&A)..."), this, [this] { SaveAsDocument(); });
    file->addAction(Text("인쇄"), QKeySequence(QStringLiteral("Alt+P")), this, [this] { printWithDialog(false); });
    file->addAction(Text("확인(&O)"), QKeySequence(QStringLiteral("Alt+O")), this, [this] { Command_OKClick(); });
    file->addAction(Text("취소(&C)"), QKeySequence(QStringLiteral("Alt+C")), this, [this] { Command_CancelClick(); });
    QMenu* edit = menuBar()->addMenu(Text("편집(&E)"));
    edit->addAction(Text("찾기..."), QKeySequence(Qt::Key_F3), this, [this] { Find(); });
    edit->addAction(Text("찾아 바꾸기..."), this, [this] { Replace(); });
    checkItem_ = edit->addAction(Text("문법 검사(&S)"), this, [this] { CmdChk_BtnClick(); });

    popup_ = new QMenu(this);
    // The key names in these labels are only text. The actions have no shortcut attached, and each
    // one acts on whichever memo FocusedMemo returns.
    popup_->addAction(Text("명령하기       Ctrl+Q"), this, [this] {
        cmdEdit_->setFocus();
        FillCompletionList();
    });
    popup_->addSeparator();
    popup_->addAction(Text("되살리기       Ctrl+Z"), this, [this] { FocusedMemo().undo(); });
    popup_->addSeparator();
    popup_->addAction(Text("복사             Ctrl+C"), this, [this] { FocusedMemo().copy(); });
    popup_->addAction(Text("자르기          Ctrl+X"), this, [this] { FocusedMemo().cut(); });
    popup_->addAction(Text("붙여넣기       Ctrl+V"), this, [this] { FocusedMemo().paste(); });
    popup_->addAction(Text("삭제하기       Del"), this, [this] { FocusedMemo().removeSelectedText(); });
}

TQVSTMemo& TCommand_Editor::FocusedMemo() const {
    // The head counts only while it is both visible and focused; otherwise the body is used.
    return funcHead_->isVisible() && funcHead_->hasFocus() ? *funcHead_ : *cmdEdit_;
}

QString TCommand_Editor::LineStatusText(int panel) const {
    // Panel 0 is the insert/overwrite label. Any other number gives the line label.
    return panel == 0 ? insertStatus_->text() : lineStatus_->text();
}

void TCommand_Editor::updateLineStatus() {
    lineStatus_->setText(QString::number(cmdEdit_->caretLine()) + Text("번째줄"));
}

void TCommand_Editor::updateInsertStatus() {
    insertStatus_->setText(cmdEdit_->overwriteMode() ? QStringLiteral("Overwrite") : QStringLiteral("Insert"));
}

bool TCommand_Editor::editsInitCommands() const { return targetEvent_ == objects::event::InitialCommands; }

bool TCommand_Editor::editsFunction() const {
    return targetObject_ && targetObject_->kind() == objects::kind::Function;
}

QString TCommand_Editor::CaptionName() const {
    // Initial commands with no object show the project name. An object without an owner shows its
    // own name. A menu item is prefixed with its owner's name, and any other object with its
    // parent's name, or its window's name when it has no parent.
    if (editsInitCommands() && !targetObject_)
        return components::FromCp949(project_.ProjectName());
    if (!targetObject_)
        return {};
    const objects::Component& object = *targetObject_;
    std::string name;
    if (!object.owner())
        name = object.QVName();
    else if (object.kind() == objects::kind::MenuItem)
        name = object.owner()->QVName() + "." + object.QVName();
    else
        name = (object.parent() ? object.parent()->QVName() : object.window().QVName()) + "." + object.QVName();
    return components::FromCp949(name);
}

void TCommand_Editor::OpenEditor(const std::string& text) {
    // With no target window, no object and no initial commands there is nothing to edit, so the
    // editor hides instead.
    if (!targetWindow_ && !targetObject_ && !editsInitCommands()) {
        hide();
        return;
    }
    completion_->hide();
    checkButton_->setEnabled(true);
    cancelButton_->setEnabled(true);
    setWindowTitle(QLatin1Char('"') + CaptionName() + QStringLiteral("\" :   ") + components::FromCp949(title_));
    const QString shown = components::FromCp949(text);
    cmdEdit_->setText(shown);
    // This clears any fault mark left from the previous text.
    cmdEdit_->markFault(0, {});
    // The text is read back after setText, so later comparisons use the memo's own form of it.
    openedText_ = cmdEdit_->text();
    openedHead_.clear();
    // The head is cleared and hidden here, so a function must call OpenDeclaration after
    // OpenEditor.
    funcHead_->clear();
    funcHead_->hide();
    QStringList declarations;
    for (const std::string& line : script::EventDeclarationLines(targetEvent_))
        declarations << components::FromCp949(line);
    eventLabel_->setText(declarations.join(QLatin1Char('\n')));
    show();
    raise();
    activateWindow();
    cmdEdit_->setFocus();
    updateLineStatus();
    scheduleLiveCheck();
}

void TCommand_Editor::OpenDeclaration(const std::string& head) {
    // A declaration needs both a target window and an object. Without them, the whole editor
    // hides.
    if (!targetWindow_ || !targetObject_) {
        hide();
        return;
    }
    funcHead_->setText(components::FromCp949(head));
    openedHead_ = funcHead_->text();
    funcHead_->show();
    // The head gets kDeclarationHeight, and the body gets the rest but never less than that
    // height.
    split_->setSizes({kDeclarationHeight, std::max(kDeclarationHeight, split_->height() - kDeclarationHeight)});
    funcHead_->setFocus();
    scheduleLiveCheck();
}

void TCommand_Editor::ShowAllCommands(const std::string& listing) {
    // This mode clears the script's globals and forgets the designer undo of every loaded window.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    checkItem_->setEnabled(false);
    completion_->hide();
    liveTimer_->stop();
    wholeProjectMode_ = true;
    if (script::ScriptSystem* system = project_.Script())
        system->globals.clear();
    for (const auto& [name, record] : project_.WindowList())
        if (record->loaded())
            project_.Designer().ForgetUndo(*record->Form);
    cmdEdit_->setText(components::FromCp949(listing));
    cmdEdit_->markFault(0, {});
    // Emptying the undo buffer stops Undo from going back past the loaded listing.
    cmdEdit_->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    cmdEdit_->setCursorPosition(0, 0);
    openedText_ = cmdEdit_->text();
    funcHead_->hide();
    const QString caption = Text(" 전체 명령어");
    setWindowTitle(caption);
    eventLabel_->setText(caption);
    // Check and Cancel stay disabled in this mode. hideEvent enables the check menu item again.
    checkButton_->setEnabled(false);
    cancelButton_->setEnabled(false);
    show();
    raise();
    activateWindow();
    updateLineStatus();
    QApplication::restoreOverrideCursor();
}

bool TCommand_Editor::OpenAtFault(const script::Diagnostic& fault) {
    // False when the diagnostic is no fault, the object is unknown, no function slot or event
    // matches, the user cancels, or saving fails.
    if (!fault.isFault())
        return false;
    // Where the fault is: the init commands, an event of a window or object, a function slot.
    const bool initCommands = fault.context == script::InitCommandsContext();
    objects::Component* window = project_.FindWindow(fault.window);
    objects::Component* object = nullptr;
    // An empty object name, or one equal to the window's name, means the window itself; anything
    // else is looked up as window.object.
    if (window)
        object = fault.object.empty() || fault.object == window->QVName()
                     ? window
                     : project_.FindByQualifiedName(fault.window + "." + fault.object);
    if (!initCommands && !object)
        return false;
    objects::EventId event = objects::event::InitialCommands;
    int slot = -1;
    if (!initCommands && object->kind() == objects::kind::Function) {
        event = objects::event::UserFunction;
        if (script::ScriptSystem* system = project_.Script()) {
            script::FunctionHeadReader reader(*system);
            // The fault's context names the function, so each slot's head is read until its name
            // matches.
            for (int i = 0; i < project::kFunctionSlots && slot < 0; ++i)
                if (reader.ReadName(project::FunctionHead(*object, i)).name == fault.context)
                    slot = i;
        }
        if (slot < 0)
            return false;
    } else if (!initCommands) {
        event = objects::EventIdOfCaption(fault.context);
        if (event == objects::event::NoEvent)
            return false;
    }

    if (HasUnsavedEdits()) {
        const project::PromptAnswer answer =
            prompts_.Ask(platform::codepage::utf8ToCp949("편집창의 명령어가 바뀌었습니다. 저장하시겠습니까?"),
                         platform::codepage::utf8ToCp949("확인"), project::PromptButtons::YesNoCancel,
                         project::PromptIcon::Question);
        if (answer == project::PromptAnswer::Cancel)
            return false;
        if (answer == project::PromptAnswer::Yes) {
            Command_OKClick();
            // Command_OKClick leaves the editor visible when it could not store the text.
            if (isVisible())
                return false; // the text could not be stored
        }
    }
    if (initCommands) {
        EditInitCommands();
    } else {
        SetWholeProjectMode(false);
        SetTargetWindow(window);
        SetTargetObject(object);
        SetTargetEvent(event);
        if (slot >= 0) {
            SetFunctionSlot(slot);
            SetTitle(fault.context);
            OpenEditor(project::FunctionBody(*object, slot));
            OpenDeclaration(project::FunctionHead(*object, slot));
            cmdEdit_->setFocus();
        } else {
            SetTitle(objects::EventName(event));
            OpenEditor(objects::GetEventText(*object, event));
        }
    }
    // Lines are 1-based and clamped to at least 1, so a line of 0 puts the cursor on the first
    // row.
    const int line = std::max(1, fault.line);
    cmdEdit_->setCursorPosition(line - 1, 0);
    cmdEdit_->ensureLineVisible(line - 1);
    return true;
}

void TCommand_Editor::EditInitCommands() {
    SetWholeProjectMode(false);
    SetTargetWindow(nullptr);
    SetTargetObject(nullptr);
    SetTargetEvent(objects::event::InitialCommands);
    SetTitle(platform::codepage::utf8ToCp949("초기화 명령어"));
    OpenEditor(project_.InitCommands);
}

bool TCommand_Editor::HasUnsavedEdits() const {
    // A hidden editor or the whole-project listing never counts as unsaved.
    if (!isVisible() || wholeProjectMode_)
        return false;
    return cmdEdit_->text() != openedText_ || (funcHead_->isVisible() && funcHead_->text() != openedHead_);
}

objects::HelpKey TCommand_Editor::HelpKeyOfEvent() const {
    objects::HelpContext context;
    context.focus = objects::HelpContext::Focus::CommandEditor;
    context.commandEditorEvent = targetEvent_;
    if (targetObject_)
        context.selectedKind = targetObject_->kind();
    context.windowOpen = targetWindow_ != nullptr;
    return objects::ResolveHelpKey(context);
}

void TCommand_Editor::hideEvent(QHideEvent* event) {
    completion_->hide();
    liveTimer_->stop();
    if (hooks_.hideErrorWindow)
        hooks_.hideErrorWindow();
    // This enables again what ShowAllCommands disabled.
    checkItem_->setEnabled(true);
    QMainWindow::hideEvent(event);
}

bool TCommand_Editor::eventFilter(QObject* watched, QEvent* event) {
    // Event_Lbl: from 50 px right of the check button to the panel's right edge.
    if (watched == panel_ && event->type() == QEvent::Resize) {
        // The label runs from kLabelGap past the check button's right edge to the panel's right
        // edge. Its width is clamped at 0 for a narrow panel.
        const int left = checkButton_->geometry().right() + 1 + kLabelGap;
        eventLabel_->setGeometry(left, kButtonTop, std::max(0, panel_->width() - left), kPanelHeight - 2 * kButtonTop);
    }
    if (event->type() == QEvent::MouseButtonPress && hooks_.mousePress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        hooks_.mousePress(mouse->button(), mouse->globalPosition().toPoint());
        // The right button belongs to the designer (the palette at the mouse); the memo's
        // own menu comes from the context-menu request.
        if (mouse->button() == Qt::RightButton && watched != cmdEdit_->viewport())
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TCommand_Editor::scheduleLiveCheck() {
    // No live check runs in whole-project mode or while the editor is hidden.
    if (!wholeProjectMode_ && isVisible())
        liveTimer_->start();
}

} // namespace hanu::editors
