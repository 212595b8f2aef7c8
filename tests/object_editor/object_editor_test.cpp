// The object editor driven as a user drives it, on the offscreen platform: rows clicked in
// the grid, values typed and chosen, lists double-clicked, the "…" dialogs answered.
#include "components/stored_pictures.h"
#include "editors/object_editor/command_editor_link.h"
#include "editors/connection_dialog/connection_dialog.h"
#include "editors/object_editor/object_edit_form.h"
#include "editors/object_editor/property_table_model.h"
#include "objects/creation.h"
#include "objects/event_text.h"
#include "objects/window_stream.h"
#include "project/environment_messages.h"
#include "support/cp949.h"
#include "support/paths.h"
#include "support/qt_screen.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFontDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRubberBand>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

#include <functional>

namespace hanu::editors {
namespace {

using objects::Component;
using test::cp949;
using test::utf8;
namespace kind = objects::kind;

// Runs `answer` on the next modal dialog as soon as it is shown.
void AnswerNextDialog(std::function<void(QWidget&)> answer) {
    // The timer belongs to qApp and checks every 10 ms for a modal widget. The caller must set it
    // up before the click that opens the dialog, because that click blocks in the dialog's own
    // loop.
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        poll->stop();
        poll->deleteLater();
        // The timer is stopped before `answer` runs, so an answer can call AnswerNextDialog again
        // for a dialog it opens itself.
        answer(*modal);
    });
    poll->start();
}

// Records each call as a string in the order it was made; tests compare the whole list of calls.
class RecordingCommandEditor : public CommandEditorLink {
public:
    std::vector<std::string> calls;
    void SetWholeProjectMode(bool on) override { calls.push_back(on ? "whole" : "one"); }
    void SetTargetWindow(Component* window) override { calls.push_back("window " + (window ? window->QVName() : "")); }
    void SetTargetObject(Component* object) override { calls.push_back("object " + (object ? object->QVName() : "")); }
    void SetTitle(const std::string& title) override { calls.push_back("title " + utf8(title)); }
    void SetTargetEvent(objects::EventId event) override { calls.push_back("event " + std::to_string(event)); }
    void SetFunctionSlot(int slot) override { calls.push_back("slot " + std::to_string(slot)); }
    void OpenEditor(const std::string& text) override { calls.push_back("open " + utf8(text)); }
    void OpenDeclaration(const std::string& head) override { calls.push_back("head " + utf8(head)); }
    void ShowAllCommands(const std::string&) override { calls.push_back("all"); }
    void Command_OKClick() override { calls.push_back("ok"); }
    bool IsShown() const override { return false; }
};

class ObjectEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureScreenApplication();
        // The hooks below read `window`, so it has to exist before they are installed.
        window = objects::NewWindow("Form1", cp949("창1"));
        editor = std::make_unique<TObjectEdit_f>(bus, prompts);
        ObjectEditorHooks hooks;
        hooks.currentWindow = [this] { return window.get(); };
        // Only 창1 and 창2 count as window names, which is why the rename test is refused "창2".
        hooks.isWindowName = [](std::string_view name) { return name == cp949("창1") || name == cp949("창2"); };
        hooks.syncView = [this](Component& object) { synced.push_back(&object); };
        hooks.selectOnly = [this](Component& object) { selected = &object; };
        hooks.renameWindowItem = [this](const std::string& from, const std::string& to) {
            renamedItems.push_back(utf8(from) + ">" + utf8(to));
        };
        hooks.rightPress = [this](QPoint) { ++rightPresses; };
        editor->setHooks(std::move(hooks));
        // Each of these messages only records its id. takePosted pumps the bus before handing them
        // over.
        for (int message : {project::UM_PROJECT_CHANGED, project::UM_SELECT_OBJECT, project::UM_SELECTION_REFRESH,
                            project::UM_SHOW_IN_EDITOR})
            bus.SetHandler(message, [this, message](const std::any&) { posted.push_back(message); });
        editor->show();
        editor->activateWindow();
        // The editor is made the active window so that the simulated keys and clicks reach it.
        QApplication::setActiveWindow(editor.get());
    }

    // New objects are 80 by 30, which is why the rejected width and height inputs leave 80 and 30.
    Component& make(objects::ObjectKind k) { return objects::CreateObject(k, *window, {10, 10, 80, 30}); }
    void show(Component& object) {
        editor->ShowInEditor(&object);
        QApplication::processEvents();
    }

    // The caption is converted to cp949 before comparing. A missing row records a failure and
    // gives row 0.
    int rowOf(const char* caption) const {
        const auto& rows = editor->model()->Rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].caption == cp949(caption))
                return static_cast<int>(i);
        ADD_FAILURE() << "no row " << caption;
        return 0;
    }
    QString cell(const char* caption) const {
        return editor->model()->index(rowOf(caption), 1).data().toString();
    }
    // Clicks the caption of a row; the row's editor comes up over its value.
    QWidget* clickRow(const char* caption) {
        QTableView* grid = editor->grid();
        const QModelIndex index = editor->model()->index(rowOf(caption), 0);
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
        QApplication::processEvents();
        return editor->ActiveEditor();
    }
    // Select all, then type, then Return: the typed text replaces the old value and Return commits
    // it.
    void typeInto(QWidget* active, const QString& text) {
        auto* edit = qobject_cast<QLineEdit*>(active);
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        typeText(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Latin text as key presses; Korean text as the input method commits it.
    static void typeText(QWidget* widget, const QString& text) {
        bool latin = true;
        for (const QChar c : text)
            latin = latin && c.unicode() < 0x80;
        if (latin) {
            QTest::keyClicks(widget, text);
            return;
        }
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(widget, &commit);
    }
    // The entry has to be in the list. It is picked through the opened popup, as a user would pick
    // it, and not by setting the index.
    void chooseIn(QWidget* active, const QString& entry) {
        auto* combo = qobject_cast<QComboBox*>(active);
        ASSERT_NE(combo, nullptr);
        const int index = combo->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        // The list opened, the entry picked with the keys and taken with Enter.
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        view->setCurrentIndex(view->model()->index(index, 0));
        QTest::keyClick(view, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(combo->currentText(), entry) << "chose " << combo->currentText().toStdString();
    }
    // Pumps the bus so that queued messages arrive, then returns them and leaves the list empty.
    std::vector<int> takePosted() {
        bus.Pump();
        return std::exchange(posted, {});
    }

    project::EnvironmentBus bus;
    project::ScriptedPrompts prompts;
    std::unique_ptr<Component> window;
    std::unique_ptr<TObjectEdit_f> editor;
    std::vector<Component*> synced;
    Component* selected = nullptr;
    std::vector<std::string> renamedItems;
    std::vector<int> posted;
    int rightPresses = 0;
};

enum class Action { Type, Choose, DoubleClick };

struct Case {
    objects::ObjectKind kind;
    const char* caption;
    Action action;
    const char* input; // typed or chosen (UTF-8); unused for a double click
    const char* property;
    std::int64_t model; // the integer or flag in the model afterwards
    const char* shown;  // the cell afterwards
};

// In these cases a width of 5000 is limited to 2000. "0" is accepted, while "00" and "abc" are
// refused and keep the old values 80 and 30. A column width of -5 becomes 0. A double click steps
// a list to its next entry and turns an unchecked flag on.
const Case kCases[] = {
    {kind::BitBtn, "폭", Action::Type, "5000", "Width", 2000, "2000"},
    {kind::BitBtn, "폭", Action::Type, "0", "Width", 0, "0"},
    {kind::BitBtn, "폭", Action::Type, "00", "Width", 80, "80"},
    {kind::BitBtn, "높이", Action::Type, "abc", "Height", 30, "30"},
    {kind::StringGrid, "칸폭", Action::Type, "-5", "DefaultColWidth", 0, "0"},
    {kind::BitBtn, "보이기", Action::Choose, "거짓", "Visible", 0, "거짓"},
    {kind::CheckBox, "표시", Action::DoubleClick, "", "Checked", 1, "참"},
    {kind::Label, "커서", Action::Choose, "ㅋㅅ모래시계", "Cursor", -11, "ㅋㅅ모래시계"},
    {kind::Panel, "내부경사", Action::Choose, "ㄳ양각", "BevelInner", 2, "ㄳ양각"},
    // ㅂㅈ사용자형 → the next entry.
    {kind::BitBtn, "버튼종류", Action::DoubleClick, "", "Kind", 6, "ㅂㅈ닫기"},
};

TEST_F(ObjectEditorTest, EachEditorKindAppliesAndShows) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.caption);
        Component& object = make(c.kind);
        show(object);
        QWidget* active = clickRow(c.caption);
        ASSERT_NE(active, nullptr);
        ASSERT_TRUE(active->isVisible());
        switch (c.action) {
        case Action::Type: typeInto(active, QString::fromUtf8(c.input)); break;
        case Action::Choose: chooseIn(active, QString::fromUtf8(c.input)); break;
        case Action::DoubleClick: QTest::mouseDClick(active, Qt::LeftButton); break;
        }
        QApplication::processEvents();
        const objects::PropertyValue& value = object.Get(c.property);
        // A flag is read as 0 or 1, so flags and integers can be compared with the same field.
        const std::int64_t model = std::holds_alternative<bool>(value) ? std::get<bool>(value) : std::get<std::int64_t>(value);
        EXPECT_EQ(model, c.model);
        EXPECT_EQ(cell(c.caption).toStdString(), c.shown);
    }
}

// Align 0 is the last entry in the list, so a double click wraps around to the first entry, value
// 1.
TEST_F(ObjectEditorTest, DoubleClickWrapsFromTheLastEntry) {
    Component& panel = make(kind::Panel);
    panel.Set("Align", std::int64_t{0}); // ㅈㄹ무정렬, the last entry
    show(panel);
    QWidget* active = clickRow("정렬양식");
    QTest::mouseDClick(active, Qt::LeftButton);
    EXPECT_EQ(panel.GetInteger("Align"), 1);
    EXPECT_EQ(cell("정렬양식").toStdString(), "ㅈㄹ상");
    EXPECT_EQ(takePosted(), (std::vector<int>{project::UM_SELECTION_REFRESH, project::UM_PROJECT_CHANGED}));
}

TEST_F(ObjectEditorTest, ShortcutListGivesAndRemovesTheShortcut) {
    // The new window's first component is used as the menu, and the item is adopted under it.
    Component& menu = *window->components().front();
    auto item = objects::MakeComponent("TQVMenuItem");
    item->SetQVName("Open");
    Component& open = window->Adopt(std::move(item), menu);
    show(open);
    chooseIn(clickRow("단축키"), QStringLiteral("Shift+Ctrl+F5"));
    EXPECT_EQ(open.GetInteger("ShortCut"), 0x6074);
    chooseIn(clickRow("단축키"), QStringLiteral("[없음]"));
    EXPECT_EQ(open.GetInteger("ShortCut"), 0);
    EXPECT_EQ(cell("단축키").toStdString(), "[없음]");
}

// Each bad name is refused without a prompt, and the cell goes back to the old name. The refused
// names are a window name, another object's name, a name starting with a digit, and a name with a
// space.
TEST_F(ObjectEditorTest, RenamingRefusesSilentlyAndFollowsEverywhere) {
    Component& button = make(kind::BitBtn);
    Component& other = make(kind::Edit);
    show(button);
    const std::string before = button.QVName();
    for (const QString& bad : {QStringLiteral("창2"), QString::fromStdString(utf8(other.QVName())),
                               QStringLiteral("1abc"), QStringLiteral("a b")}) {
        typeInto(clickRow("이름"), bad);
        EXPECT_EQ(button.QVName(), before) << bad.toStdString();
        EXPECT_EQ(qobject_cast<QLineEdit*>(editor->ActiveEditor())->text().toStdString(), utf8(before));
    }
    EXPECT_TRUE(takePosted().empty());
    typeInto(clickRow("이름"), QStringLiteral("확인"));
    EXPECT_EQ(utf8(button.QVName()), "확인");
    EXPECT_EQ(selected, &button);
    EXPECT_EQ(editor->objectList()->currentText().toStdString(), "ㅎ버튼: 확인");
    EXPECT_EQ(takePosted(), std::vector<int>{project::UM_PROJECT_CHANGED});

    // The window's caption equals its old name, so the rename also changes the caption and the
    // name of the window's item.
    show(*window);
    window->Set("Caption", cp949("창1"));
    typeInto(clickRow("이름"), QStringLiteral("주창"));
    EXPECT_EQ(renamedItems, std::vector<std::string>{"창1>주창"});
    EXPECT_EQ(cell("제목").toStdString(), "주창");
}

// A value typed but not committed is dropped when another row is clicked. The editor then shows
// that other row's value.
TEST_F(ObjectEditorTest, LeavingARowWithTheMouseDropsTheTypedText) {
    Component& button = make(kind::BitBtn);
    show(button);
    auto* edit = qobject_cast<QLineEdit*>(clickRow("폭"));
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("300"));
    clickRow("높이");
    EXPECT_EQ(button.GetInteger("Width"), 80);
    EXPECT_EQ(edit->text().toStdString(), "30"); // the next row's value

    // Up and Down apply what was typed, then move.
    clickRow("폭");
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("300"));
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(button.GetInteger("Width"), 300);
    EXPECT_EQ(editor->grid()->currentIndex().row(), rowOf("폭") + 1);
}

TEST_F(ObjectEditorTest, ColourDialogCarriesTheCustomColoursAndStoresBgr) {
    show(*window);
    QPushButton* button = qobject_cast<QPushButton*>(clickRow("색상"));
    ASSERT_NE(button, nullptr);
    QColor custom;
    AnswerNextDialog([&](QWidget& modal) {
        auto* dialog = qobject_cast<QColorDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        custom = QColorDialog::customColor(0);
        dialog->setCurrentColor(QColor(0x56, 0x34, 0x12));
        dialog->accept();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(custom, QColor(0, 0, 0xff)); // ColorA ff0000 is blue
    // The colour chosen as RGB 56 34 12 is stored with red in the low byte: 0x123456.
    EXPECT_EQ(window->GetInteger("Color"), 0x123456);
    EXPECT_EQ(cell("색상").toStdString(), std::to_string(0x123456)); // no name: the number
    // The change is announced, the selection refreshed, and the change announced again, in that
    // order.
    EXPECT_EQ(takePosted(), (std::vector<int>{project::UM_PROJECT_CHANGED, project::UM_SELECTION_REFRESH,
                                              project::UM_PROJECT_CHANGED}));
    // The gradient colours show nothing for a colour without a name.
    QPushButton* gradient = qobject_cast<QPushButton*>(clickRow("좌활성색상"));
    AnswerNextDialog([](QWidget& modal) {
        static_cast<QColorDialog&>(modal).setCurrentColor(QColor(1, 2, 3));
        static_cast<QColorDialog&>(modal).accept();
    });
    QTest::mouseClick(gradient, Qt::LeftButton);
    // Likewise, RGB 1 2 3 is stored as 0x030201.
    EXPECT_EQ(window->GetInteger("CaptionColorLeftActive"), 0x030201);
    EXPECT_EQ(cell("좌활성색상").toStdString(), "");
}

TEST_F(ObjectEditorTest, FontDialogIsSeededAndTakesAColour) {
    Component& label = make(kind::Label);
    show(label);
    QPushButton* button = qobject_cast<QPushButton*>(clickRow("글꼴"));
    ASSERT_NE(button, nullptr);
    QString seededFamily;
    AnswerNextDialog([&](QWidget& modal) {
        // The font dialog is looked up as a child of the modal widget, not as the modal widget
        // itself.
        auto* fonts = modal.findChild<QFontDialog*>();
        ASSERT_NE(fonts, nullptr);
        seededFamily = fonts->currentFont().family();
        QFont chosen(QStringLiteral("DejaVu Sans"));
        chosen.setPointSize(12);
        chosen.setBold(true);
        fonts->setCurrentFont(chosen);
        AnswerNextDialog([&modal](QWidget& colours) {
            static_cast<QColorDialog&>(colours).setCurrentColor(QColor(0xff, 0, 0));
            static_cast<QColorDialog&>(colours).accept();
            // The font modal is accepted from a zero-delay timer, so it closes only after the
            // colour dialog's loop has returned.
            QTimer::singleShot(0, &modal, [&modal] { static_cast<QDialog&>(modal).accept(); });
        });
        modal.findChild<QPushButton*>(QStringLiteral("FontColourButton"))->click();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(seededFamily.isEmpty());
    EXPECT_EQ(label.GetInteger("Font.Color"), 0x0000ff);
    EXPECT_EQ(label.GetInteger("Font.Height"), -16);
    // After choosing a bold font, the font style is stored as 1.
    EXPECT_EQ(label.GetInteger("Font.Style"), 1);
    EXPECT_EQ(cell("글꼴").toStdString().substr(0, std::string("ㅅ빨강,").size()), "ㅅ빨강,");
}

// Cancelling the file choice asks whether to release the stored file; answering Yes clears it. A
// later choice stores the new path.
TEST_F(ObjectEditorTest, MediaFileCancelAsksToRelease) {
    Component& player = make(kind::MediaPlayer);
    player.Set("Filename", std::string("/tmp/a.wav"));
    show(player);
    QPushButton* button = qobject_cast<QPushButton*>(clickRow("파일명"));
    ASSERT_NE(button, nullptr);
    prompts.QueueFile(std::nullopt);
    prompts.QueueAnswer(project::PromptAnswer::Yes);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(player.GetText("Filename"), "");
    ASSERT_FALSE(prompts.shown().empty());
    EXPECT_EQ(utf8(prompts.shown().back().caption), "파일연결 안내");
    prompts.QueueFile(std::string("/tmp/b.avi"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(player.GetText("Filename"), "/tmp/b.avi");
}

// A short silent PCM WAV file: what every media back end opens.
std::string SilentWav() {
    // A mono 8-bit PCM file at 8000 Hz holding 800 samples of 0x80, the silent midpoint for 8-bit
    // samples. Its RIFF size is 36 + 800.
    constexpr std::uint32_t kRate = 8000, kSamples = 800;
    const auto le = [](std::uint32_t v, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i)
            out += static_cast<char>((v >> (8 * i)) & 0xFF);
        return out;
    };
    return "RIFF" + le(36 + kSamples, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(kRate, 4) +
           le(kRate, 4) + le(1, 2) + le(8, 2) + "data" + le(kSamples, 4) + std::string(kSamples, '\x80');
}

// A chosen media file is opened once: sound keeps the panel's size, a damaged file is named
// in the error box and stays stored.
TEST_F(ObjectEditorTest, AChosenMediaFileIsOpenedOnceAndADamagedOneIsNamed) {
    Component& player = make(kind::MediaPlayer);
    player.Set("Width", std::int64_t{160});
    // The media probe program is set before any file is chosen, so that both choices below are
    // opened through it.
    editor->setMediaProbeProgram(QStringLiteral(HANU_MEDIA_PROBE_PATH));
    show(player);
    hanu::test::TempDir dir;
    { std::ofstream(dir.file("tone.wav"), std::ios::binary) << SilentWav(); }
    { std::ofstream(dir.file("broken.avi"), std::ios::binary) << std::string(300, '\x5a'); }
    QPushButton* button = qobject_cast<QPushButton*>(clickRow("파일명"));
    ASSERT_NE(button, nullptr);

    prompts.QueueFile(dir.file("tone.wav"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(player.GetText("Filename"), dir.file("tone.wav"));
    EXPECT_EQ(player.GetInteger("Width"), 160);
    EXPECT_NE(utf8(prompts.shown().back().caption), "오류발생");

    prompts.QueueFile(dir.file("broken.avi"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(player.GetText("Filename"), dir.file("broken.avi"));
    ASSERT_FALSE(prompts.shown().empty());
    const auto& box = prompts.shown().back();
    // Depending on what the media back end reports, a box is shown either with the error caption
    // or with the notice caption.
    if (utf8(box.caption) == "오류발생")
        EXPECT_EQ(utf8(box.text), "\"" + dir.file("broken.avi") + "\"파일은 지원되지 않거나 손상 되었습니다");
    else
        EXPECT_EQ(utf8(box.caption), "안내");
}

// The animation object keeps a chosen GIF in its stored form: the file's size, then the file.
TEST_F(ObjectEditorTest, AnimationStoresTheChosenGifWithItsSize) {
    // The file's size followed by the file itself is what StoredAnimationOf is compared with.
    Component& animation = make(kind::AniGif);
    show(animation);
    hanu::test::TempDir dir;
    const std::string gif = std::string("GIF89a") + std::string(10, '\0');
    { std::ofstream(dir.file("a.gif"), std::ios::binary) << gif; }
    QPushButton* button = qobject_cast<QPushButton*>(clickRow("그림"));
    ASSERT_NE(button, nullptr);
    prompts.QueueFile(dir.file("a.gif"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(animation.GetText("Image.Data"), hanu::components::StoredAnimationOf(gif));
}

TEST_F(ObjectEditorTest, EventPageMarksCommandsAndOpensTheCommandEditor) {
    Component& button = make(kind::BitBtn);
    objects::SetEventText(button, objects::event::Click, cp949("끝내기"));
    RecordingCommandEditor commands;
    editor->setCommandEditor(&commands);
    show(button);
    editor->tabs()->setCurrentIndex(TObjectEdit_f::kEventPage);
    const char* click = "클릭했을때";
    if (utf8(objects::EventName(objects::event::Click)) != click)
        click = nullptr;
    const std::string clickCaption = utf8(objects::EventName(objects::event::Click));
    // An event that has text shows "명령하달" in place of the text itself.
    EXPECT_EQ(cell(clickCaption.c_str()).toStdString(), "명령하달");
    auto* extra = qobject_cast<QPushButton*>(clickRow(clickCaption.c_str()));
    ASSERT_NE(extra, nullptr);
    QTest::mouseClick(extra, Qt::LeftButton);
    ASSERT_FALSE(commands.calls.empty());
    EXPECT_EQ(commands.calls.front(), "one");
    EXPECT_EQ(commands.calls.back(), "open 끝내기");

    Component& function = make(kind::Function);
    function.Set("Fun1Head", cp949("함수 : 더하기;"));
    function.Set("Fun1", cp949("결과 := 1"));
    commands.calls.clear();
    show(function);
    QTest::mouseClick(qobject_cast<QPushButton*>(clickRow("함수")), Qt::LeftButton);
    // A function slot sends its window, object, title, event 2 and slot 1 before opening the body
    // and then the head.
    EXPECT_EQ(commands.calls, (std::vector<std::string>{"one", "window " + window->QVName(), "object " + function.QVName(), "title 함수",
                                                        "event 2", "slot 1", "open 결과 := 1", "head 함수 : 더하기;"}));
    (void)click;
}

// For a kind with no events, the event page shows a single row. Its button reports that there is
// no event.
TEST_F(ObjectEditorTest, KindsWithoutEventsSayThereIsNone) {
    Component& dock = make(kind::Dock);
    show(dock);
    editor->tabs()->setCurrentIndex(TObjectEdit_f::kEventPage);
    EXPECT_EQ(editor->model()->rowCount(), 1);
    auto* extra = qobject_cast<QPushButton*>(editor->ActiveEditor());
    ASSERT_NE(extra, nullptr);
    QTest::mouseClick(extra, Qt::LeftButton);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(utf8(prompts.shown()[0].text), "해당하는 사건이 존재하지않습니다");
    EXPECT_EQ(utf8(prompts.shown()[0].caption), "안내");
}

// Saves the first function to a file, then opens that file into the second function. The loaded
// name clashes with the first function's name, so it is changed and the user is told.
TEST_F(ObjectEditorTest, FunctionFileRoundTripRenamesOnLoad) {
    QTemporaryDir folder;
    const std::string path = QDir(folder.path()).filePath(QStringLiteral("f.cuf")).toStdString();
    Component& first = make(kind::Function);
    first.Set("Fun0Head", cp949("함수 : 하나;"));
    show(first);
    prompts.QueueFile(path);
    QTest::mouseClick(qobject_cast<QPushButton*>(clickRow("(저장)")), Qt::LeftButton);

    Component& second = make(kind::Function);
    show(second);
    prompts.QueueFile(path);
    QTest::mouseClick(qobject_cast<QPushButton*>(clickRow("(열기)")), Qt::LeftButton);
    EXPECT_EQ(utf8(second.GetText("Fun0Head")), "함수 : 하나;");
    EXPECT_NE(second.QVName(), first.QVName());
    ASSERT_FALSE(prompts.shown().empty());
    EXPECT_NE(utf8(prompts.shown().back().text).find("은 이름이 같은 객체가 존재하여 변경되었습니다"), std::string::npos);
    EXPECT_EQ(cell("이름").toStdString(), utf8(second.QVName()));
}

// Choosing an entry in the object list posts UM_SELECT_OBJECT, with the object's pointer as its
// argument.
TEST_F(ObjectEditorTest, ObjectListChoosesAndRightPressGoesToTheDesigner) {
    Component& button = make(kind::BitBtn);
    show(*window);
    QComboBox* list = editor->objectList();
    const int index = list->findText(QString::fromStdString("ㅎ버튼: " + utf8(button.QVName())));
    ASSERT_GE(index, 0);
    std::any argument;
    bus.SetHandler(project::UM_SELECT_OBJECT, [&](const std::any& a) { argument = a; });
    list->setCurrentIndex(index);
    emit list->activated(index);
    bus.Pump();
    EXPECT_EQ(std::any_cast<Component*>(argument), &button);

    // A right press in the grid goes to the rightPress hook and is not handled by the grid.
    QTest::mousePress(editor->grid()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(rightPresses, 1);
}

// Dragging the bar far to the left stops it at x 35, with a first column 34 wide. Dragging far to
// the right stops it 55 pixels short of the grid's width.
TEST_F(ObjectEditorTest, SplitBarKeepsItsLimits) {
    show(*window);
    QWidget* split = editor->splitBar();
    const int gridWidth = editor->grid()->width();
    QTest::mousePress(split, Qt::LeftButton, {}, QPoint(1, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(-split->x() + 10, 5), split->mapToGlobal(QPointF(-split->x() + 10, 5)),
                     Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(split, &move);
    EXPECT_EQ(split->x(), 35);
    EXPECT_EQ(editor->grid()->columnWidth(0), 34);
    QTest::mousePress(split, Qt::LeftButton, {}, QPoint(1, 5));
    const QPointF far(gridWidth, 5);
    QMouseEvent away(QEvent::MouseMove, far, split->mapToGlobal(far), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(split, &away);
    EXPECT_EQ(split->x(), gridWidth - 55);
}

// The values are written into the window stream and read back: the width limited to 2000, the
// caption, and the cursor chosen as ㅋㅅ손 stored as -21.
TEST_F(ObjectEditorTest, EditedValuesSurviveTheWindowFile) {
    Component& button = make(kind::BitBtn);
    show(button);
    typeInto(clickRow("폭"), QStringLiteral("5000"));
    typeInto(clickRow("제목"), QStringLiteral("눌러요"));
    chooseIn(clickRow("커서"), QStringLiteral("ㅋㅅ손"));
    const std::string name = button.QVName();
    const auto reopened = objects::WindowFromStream(objects::WindowToStream(*window));
    const Component* again = nullptr;
    for (const auto& owned : reopened->components())
        if (owned->QVName() == name)
            again = owned.get();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetInteger("Width"), 2000);
    EXPECT_EQ(utf8(again->GetText("Caption")), "눌러요");
    EXPECT_EQ(again->GetInteger("Cursor"), -21);
}

// The list's lines are split at the line breaks. The hint is trimmed. Opening the dialog turns the
// designer's shortcuts off with 0, and closing it turns them back on with 1.
TEST_F(ObjectEditorTest, TextDialogEditsListsAndHints) {
    Component& list = make(kind::ListBox);
    show(list);
    AnswerNextDialog([](QWidget& modal) {
        modal.findChild<QTextEdit*>(QStringLiteral("Text_Box"))->setPlainText(QStringLiteral("하나\n둘"));
        modal.findChild<QPushButton*>(QStringLiteral("OK_Btn"))->click();
    });
    QTest::mouseClick(qobject_cast<QPushButton*>(clickRow("내용")), Qt::LeftButton);
    EXPECT_EQ(list.GetLines("Items.Strings"), (std::vector<std::string>{cp949("하나"), cp949("둘")}));
    EXPECT_EQ(cell("내용").toStdString(), "[내용]");
    // The designer's Ctrl shortcuts are off while the dialog is open.
    bus.Pump();
    std::vector<int> shortcuts;
    bus.SetHandler(project::UM_DESIGNER_SHORTCUTS, [&](const std::any& a) { shortcuts.push_back(std::any_cast<int>(a)); });
    AnswerNextDialog([](QWidget& modal) {
        modal.findChild<QTextEdit*>(QStringLiteral("Text_Box"))->setPlainText(QStringLiteral("  눌러 보세요\n  "));
        modal.findChild<QPushButton*>(QStringLiteral("OK_Btn"))->click();
    });
    QTest::mouseClick(qobject_cast<QPushButton*>(clickRow("풍선말")), Qt::LeftButton);
    bus.Pump();
    EXPECT_EQ(utf8(list.GetText("Hint")), "눌러 보세요");
    EXPECT_EQ(shortcuts, (std::vector<int>{0, 1}));
}

// The first edit takes 16 as the increment, and BitBtn1 confirms the dialog. The cell then lists
// all six parts, and AutoScroll is set.
TEST_F(ObjectEditorTest, ScrollBarDialogWritesTheSixPartsBack) {
    show(*window);
    AnswerNextDialog([](QWidget& modal) {
        const auto edits = modal.findChildren<QLineEdit*>();
        ASSERT_FALSE(edits.empty());
        edits.front()->setText(QStringLiteral("16"));
        modal.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    });
    QTest::mouseClick(qobject_cast<QPushButton*>(clickRow("수평스크롤")), Qt::LeftButton);
    EXPECT_EQ(window->GetInteger("HorzScrollBar.Increment"), 16);
    EXPECT_EQ(cell("수평스크롤").toStdString(), "16,0,0,0,거짓,참");
    EXPECT_TRUE(window->GetBoolean("AutoScroll"));
}

TEST_F(ObjectEditorTest, ARefreshAfterTheObjectWasDeletedShowsNothing) {
    Component& button = make(kind::BitBtn);
    show(button);
    Component* gone = &button;
    // After the window releases the object, the stale pointer passed to ShowObject must make the
    // editor show nothing.
    window->Release(button);
    editor->ShowObject(gone, false); // a value refresh queued before the deletion was announced
    EXPECT_EQ(editor->ShownObject(), nullptr);
    EXPECT_EQ(editor->model()->rowCount(), 1);
}

// A provider it cannot open is named in the failure message; a database file that cannot be found
// also gives a failure.
TEST_F(ObjectEditorTest, ConnectionTestNamesWhatItCannotTry) {
    EXPECT_EQ(TestConnectionString(QStringLiteral("Provider=X;Data Source=server")).toStdString(),
              "연결 시험에 실패하였습니다: 이 데이터베이스 형식을 열 수 없습니다");
    EXPECT_NE(TestConnectionString(QStringLiteral("Data Source=/nonexistent/x.db")).indexOf(QStringLiteral("실패")), -1);
}

// The dialog shows a stored string's fields under its kind and writes the native string back,
// never with a password.
TEST_F(ObjectEditorTest, TheConnectionDialogWritesTheNativeStringWithoutThePassword) {
    struct Case {
        const char* stored;
        ConnectionDialog::Kind kind;
        const char* written;
    };
    // Each stored form is mapped to its kind and written back as the native string. The password
    // is left out in every case, and an empty string stays empty.
    const Case cases[] = {
        {"Data Source=가게.db", ConnectionDialog::Kind::SqliteFile, "QSQLITE:가게.db"},
        {"Provider=PostgreSQL;Host=db.example;Port=5433;Database=shop;User ID=kim;Password=secret",
         ConnectionDialog::Kind::PostgreSqlServer, "QPSQL:host=db.example port=5433 dbname=shop user=kim"},
        {"DSN=shop;UID=kim;PWD=secret", ConnectionDialog::Kind::OdbcSource, "dsn=shop;uid=kim;"},
        {"", ConnectionDialog::Kind::SqliteFile, ""},
    };
    for (const Case& c : cases) {
        ConnectionDialog dialog(QString::fromUtf8(c.stored), QString());
        EXPECT_EQ(dialog.kind(), c.kind) << c.stored;
        EXPECT_EQ(dialog.connection().toStdString(), c.written) << c.stored;
    }
    // Another kind chosen: the string is that kind's, from its own fields.
    ConnectionDialog dialog(QStringLiteral("QSQLITE:a.db"), QString());
    // After switching the kind, the string is built only from that kind's fields, so the SQLite
    // file name is dropped.
    dialog.setKind(ConnectionDialog::Kind::PostgreSqlServer);
    dialog.findChild<QLineEdit*>(QStringLiteral("Host"))->setText(QStringLiteral("localhost"));
    dialog.findChild<QLineEdit*>(QStringLiteral("Database"))->setText(QStringLiteral("가게"));
    EXPECT_EQ(dialog.connection().toStdString(), "QPSQL:host=localhost dbname=가게");
}

TEST_F(ObjectEditorTest, Screenshot) {
    Component& button = make(kind::BitBtn);
    show(button);
    clickRow("제목");
    test::SaveScreenshot(*editor, "object_editor");
}

} // namespace
} // namespace hanu::editors
