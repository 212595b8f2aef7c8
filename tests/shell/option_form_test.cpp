/*
 * Tests the options window, which shows the [Path] keys of the environment folder's rerez.ini and
 * writes them back on accept. The fixture writes that ini into a temporary environment folder and
 * starts a ProjectSession that reads it. It also holds ScriptedPrompts, which hands queued folder
 * and file answers to the form's search buttons in order and records each dialog request in
 * shown(), so tests can check a dialog's starting folder and filter. Tests drive the form through
 * its named line edits and buttons. They then compare the ini byte for byte and the model's
 * fields. The last two tests reach the window through the Options command of the main window
 * instead of building it directly.
 */
#include "attached_pallet.h"
#include "executable/icon.h"
#include "objects/creation.h"
#include "platform/ini/ini_file.h"
#include "project/project_session.h"
#include "shell/environment.h"
#include "shell/option_form.h"
#include "shell/pallet_form.h"
#include "support/paths.h"
#include "support/qt_application.h"
#include "support/qt_screen.h"

#include <QAction>
#include <QLabel>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace hanu {
namespace {

using project::FolderChoice;
using project::ScriptedPrompts;
using shell::CommandId;
using shell::TOption_frm;
using Outcome = FolderChoice::Outcome;

// An environment folder with its rerez.ini, a project model that reads it, and scripted
// answers for every dialog.
class OptionsTest : public ::testing::Test {
protected:
    // Each test builds widgets, so the screen application must exist before any of them.
    void SetUp() override { test::EnsureScreenApplication(); }

    // The trailing slash lets callers append file names directly, as in "rerez.ini" and the
    // executable name.
    std::string envDir() const { return dir.path() + "/env/"; }

    // The folder is created first because only the temporary root exists. The text is written as
    // given, byte for byte, which is why the tests spell out "\r\n" line endings.
    void WriteSettings(const std::string& text) {
        std::filesystem::create_directories(envDir());
        test::writeFileBytes(envDir() + "rerez.ini", text);
    }

    // An empty argument means the fixture's own environment folder; the failing-write test passes
    // a folder that was never created. Each call replaces `session`, which destroys the previous
    // session together with the model a former call returned. A form built on an older model
    // therefore has to be gone before Start is called again.
    project::TInOutObject& Start(std::string environmentFolder = {}) {
        project::EnvironmentInfo info;
        info.envDir = environmentFolder.empty() ? envDir() : environmentFolder;
        info.dataHome = dir.path() + "/data";
        // The executable path is the environment folder followed by "hanu", so it depends on
        // envDir ending in a slash.
        info.executablePath = info.envDir + "hanu";
        session = std::make_unique<project::ProjectSession>(info, prompts);
        return session->project;
    }

    // An icon file of one colour, as Qt writes icon files.
    std::string ColourIcon(const std::string& name, QColor colour) {
        // A single 32 by 32 colour lets the later preview check read one pixel at the centre, (16,
        // 16), and expect that colour. The save uses EXPECT rather than ASSERT because gtest's
        // fatal assertions cannot be used in a function that returns a value. The path is returned
        // even when the save fails.
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(colour);
        const std::string path = dir.file(name);
        EXPECT_TRUE(image.save(QString::fromStdString(path), "ICO"));
        return path;
    }

    std::string DefaultIconFile() {
        const std::string path = dir.file("program.ICO");
        // The default program icon is written in icon-file form, so the settings can name a file
        // that really exists.
        test::writeFileBytes(path, executable::DefaultProgramIcon().SaveToIconFileForm());
        return path;
    }

    // Looks the line edit up by object name, so a renamed widget in the form breaks these helpers
    // rather than the checks.
    static QString Field(const TOption_frm& form, const char* name) {
        return form.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    }
    static void Click(const TOption_frm& form, const char* name) {
        form.findChild<QPushButton*>(QString::fromLatin1(name))->click();
    }

    // Reads the raw bytes, so comparisons see exact key order, comments, and line endings.
    std::string Settings() const { return test::readFileBytes(dir.path() + "/env/rerez.ini"); }

    test::TempDir dir;
    ScriptedPrompts prompts;
    // `session` is declared after `prompts` and `dir`, so it is destroyed before the prompts it
    // was given and the folder it reads.
    std::unique_ptr<project::ProjectSession> session;
};

TEST_F(OptionsTest, TheWindowShowsTheSettingsOnItsOwnPicture) {
    const std::string icon = DefaultIconFile();
    // BackFile is set here on purpose: the form does not read it back, and the check below expects
    // the background field to be empty.
    WriteSettings("[Path]\r\nPrjPath=/work/프로젝트\r\nExePath=/work/exe\r\nIconFile=" + icon +
                  "\r\nBackFile=/old.bmp\r\nReg=1\r\n");
    project::TInOutObject& model = Start();
    QWidget owner;
    TOption_frm form(model, &owner, &prompts);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("작업 도구"));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form.size(), QSize(430, 250));
    // The window is centred on the owner's screen, not on the owner widget.
    EXPECT_EQ(form.geometry().center(), owner.screen()->geometry().center());
    EXPECT_EQ(Field(form, "PrjEdit"), QStringLiteral("/work/프로젝트"));
    EXPECT_EQ(Field(form, "ExeEdit"), QStringLiteral("/work/exe"));
    EXPECT_EQ(Field(form, "BackEdit"), QString()) << "the background is not read back";
    EXPECT_EQ(Field(form, "IconEdit"), QString::fromStdString(icon));
    for (const char* name : {"PrjEdit", "ExeEdit", "BackEdit", "IconEdit"})
        EXPECT_FALSE(form.findChild<QLineEdit*>(QString::fromLatin1(name))->isEnabled()) << name;
    // Each of these buttons is kept but parked off screen at (-1000, -1000) with a size of 1 by 1.
    for (const char* name : {"prjtmpBtn", "ExetmpBtn", "BacktmpBtn", "IconTmpBtn", "AcctmpBtn", "CanceltmpBtn"}) {
        auto* hidden = form.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(hidden, nullptr) << name;
        EXPECT_EQ(hidden->geometry(), QRect(-1000, -1000, 1, 1)) << name;
    }
    // The preview is built from the icon file named in the settings.
    EXPECT_EQ(form.iconPreview().size(), QSize(32, 32));
    EXPECT_FALSE(form.findChild<QPushButton*>(QStringLiteral("AcceptBtn"))->icon().isNull());
    form.show();
    // The short wait lets the shown window paint before the screenshot is taken.
    QTest::qWait(20);
    test::SaveScreenshot(form, "shell-options-window");
}

// An icon file that exists leaves the project as it was; without one the built program
// gets the default icon and the project counts as changed, even when the window is cancelled.
TEST_F(OptionsTest, OpeningWithoutAnIconFileMarksTheProjectChangedEvenOnCancel) {
    struct Case {
        bool iconFile;
        bool changed;
    };
    // First case: the icon file exists and the project stays unchanged. Second case: the file is
    // missing and the project counts as changed.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.iconFile ? "icon file" : "no icon file");
        WriteSettings("[Path]\r\nPrjPath=/p\r\nReg=1\r\nIconFile=" + (c.iconFile ? DefaultIconFile() : "/no/such.ico") +
                      "\r\n");
        const std::string before = Settings();
        project::TInOutObject& model = Start();
        // A new project is made and its queued notifications are pumped before Modified is
        // cleared. Only the form's own effect is then left to be measured.
        model.NewProject();
        session->bus.Pump();
        model.Modified = false;
        {
            // The inner scope destroys the form before the bus is pumped and Modified is read.
            TOption_frm form(model, nullptr, &prompts);
            EXPECT_FALSE(form.iconPreview().isNull()) << "the default icon when there is no file";
            Click(form, "CancelBtn");
            EXPECT_EQ(form.result(), QDialog::Rejected);
        }
        session->bus.Pump();
        EXPECT_EQ(model.Modified, c.changed);
        // The settings file is compared whole with its earlier bytes, so any write, even an
        // identical-looking one that reorders keys, would fail.
        EXPECT_EQ(Settings(), before) << "cancel writes nothing";
        model.Modified = false;
    }
}

TEST_F(OptionsTest, AcceptingUnchangedRewritesTheFourKeysWithAnEmptyBackground) {
    const std::string icon = DefaultIconFile();
    // The file has a leading comment line, an existing BackFile and a second section. The expected
    // result keeps all of these in place, empties BackFile, and appends ExePath and IconFile at
    // the end of [Path], since they were absent, ahead of [Help].
    WriteSettings("; settings\r\n[Path]\r\nPrjPath=/a/p\r\nBackFile=/old.bmp\r\nReg=1\r\n[Help]\r\nURL=http://h/\r\n");
    project::TInOutObject& model = Start();
    // These values come from the model rather than the ini, and accepting writes them out.
    model.IconFile = icon; // as a project's configuration would set it
    model.ExePath = "/a/exe";
    TOption_frm form(model, nullptr, &prompts);
    Click(form, "AcceptBtn");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(Settings(), "; settings\r\n[Path]\r\nPrjPath=/a/p\r\nBackFile=\r\nReg=1\r\nExePath=/a/exe\r\nIconFile=" +
                              icon + "\r\n[Help]\r\nURL=http://h/\r\n");
    // After accept the model holds what was written, without a restart.
    EXPECT_EQ(model.ExePath, "/a/exe") << "read back at once";
    EXPECT_EQ(model.IconFile, icon);
}

TEST_F(OptionsTest, TheButtonsChooseTheValuesAndAFailedFolderDialogFallsBack) {
    const std::string startIcon = DefaultIconFile();
    WriteSettings("[Path]\r\nPrjPath=/start/p\r\nExePath=/start/e\r\nIconFile=" + startIcon + "\r\nReg=1\r\n");
    project::TInOutObject& model = Start();
    model.NewProject();
    session->bus.Pump();
    model.Modified = false;
    const std::string red = ColourIcon("red.ico", Qt::red);
    TOption_frm form(model, nullptr, &prompts);

    struct Step {
        const char* button;
        // A set `folder` answers a folder dialog. Otherwise `file` answers a file dialog, and
        // std::nullopt there stands for a cancelled file dialog, which leaves the field as it was.
        std::optional<FolderChoice> folder; // else a file answer
        std::optional<std::string> file;
        const char* field;
        std::string expected;
    };
    // A cancelled folder keeps the field, a chosen one replaces it, and a failed one falls back
    // under the environment folder. With envDir "/t/env/", for example, a failed project search
    // gives "/t/env/project" and a failed executable search gives "/t/env/project/execute".
    const Step steps[] = {
        {"PrjSearchBtn", FolderChoice{Outcome::Cancelled, {}}, {}, "PrjEdit", "/start/p"},
        {"PrjSearchBtn", FolderChoice{Outcome::Chosen, "/new/p"}, {}, "PrjEdit", "/new/p"},
        {"PrjSearchBtn", FolderChoice{Outcome::Failed, {}}, {}, "PrjEdit", envDir() + "project"},
        {"ExeSearchBtn", FolderChoice{Outcome::Failed, {}}, {}, "ExeEdit", envDir() + "project/execute"},
        {"ExeSearchBtn", FolderChoice{Outcome::Chosen, "/new/e"}, {}, "ExeEdit", "/new/e"},
        {"BackSearchBtn", {}, std::nullopt, "BackEdit", ""},
        {"BackSearchBtn", {}, "/pictures/sky.BMP", "BackEdit", "/pictures/sky.BMP"},
        {"IconSearchBtn", {}, red, "IconEdit", red},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.button) + " → " + step.expected);
        // The field is read before the click, because the folder dialog is expected to start at
        // the field's value as it was.
        const std::string start = Field(form, step.field).toStdString();
        if (step.folder)
            prompts.QueueFolder(*step.folder);
        else
            prompts.QueueFile(step.file);
        Click(form, step.button);
        EXPECT_EQ(Field(form, step.field).toStdString(), step.expected);
        // The last request recorded must carry a dialog description, which is dereferenced just
        // below.
        ASSERT_TRUE(prompts.shown().back().dialog);
        const project::FileDialogRequest& dialog = *prompts.shown().back().dialog;
        if (step.folder)
            EXPECT_EQ(dialog.initialFolder, start) << "the folder dialog starts at the field";
        else
            EXPECT_EQ(dialog.filter, step.button == std::string("IconSearchBtn") ? "*.ICO|*.ICO" : "*.BMP|*.BMP");
    }
    EXPECT_EQ(form.iconPreview().toImage().pixelColor(16, 16), QColor(Qt::red)) << "the preview shows the new icon";
    session->bus.Pump();
    // Picking a new icon marks the project changed at once, before accept.
    EXPECT_TRUE(model.Modified) << "a new icon changes the project";

    Click(form, "AcceptBtn");
    // The failed project search came after the chosen "/new/p", so its fallback is what gets
    // stored.
    EXPECT_EQ(model.PrjPath, envDir() + "project");
    EXPECT_EQ(model.ExePath, "/new/e");
    EXPECT_EQ(model.IconFile, red);
    // The default "?" tells a missing BackFile key apart from an empty one.
    const platform::IniFile written(envDir() + "rerez.ini");
    EXPECT_EQ(written.ReadString("Path", "BackFile", "?"), "/pictures/sky.BMP");
}

TEST_F(OptionsTest, TheMnemonicKeysChooseAcceptAndCancel) {
    WriteSettings("[Path]\r\nPrjPath=/m/p\r\nExePath=/m/e\r\nReg=1\r\n");
    project::TInOutObject& model = Start();
    struct Key {
        Qt::Key key;
        std::string folderStart; // a folder dialog from there, else the picture dialog
        std::string filter;
    };
    {
        TOption_frm form(model, nullptr, &prompts);
        form.show();
        // Key events go to the active window, so the form must be active before the mnemonics are
        // sent.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        for (const Key& k : {Key{Qt::Key_P, "/m/p", ""}, Key{Qt::Key_E, "/m/e", ""}, Key{Qt::Key_B, "", "*.BMP|*.BMP"},
                             Key{Qt::Key_I, "", "*.ICO|*.ICO"}}) {
            SCOPED_TRACE(QKeySequence(k.key).toString().toStdString());
            // The count of dialogs is taken before the key press, so the wait below can tell that
            // exactly one more dialog came.
            const std::size_t shown = prompts.shown().size();
            QTest::keyClick(&form, k.key, Qt::AltModifier);
            // A mnemonic clicks its button the way a press and release would, a moment later.
            ASSERT_TRUE(QTest::qWaitFor([&] { return prompts.shown().size() == shown + 1; }));
            const project::FileDialogRequest& dialog = *prompts.shown().back().dialog;
            EXPECT_EQ(dialog.initialFolder, k.folderStart);
            EXPECT_EQ(dialog.filter, k.filter);
        }
        // Alt+X works as cancel.
        QTest::keyClick(&form, Qt::Key_X, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }));
        EXPECT_EQ(form.result(), QDialog::Rejected);
    }
    // Cancel wrote nothing, so the BackFile key that only accept adds is still absent.
    EXPECT_EQ(Settings().find("BackFile"), std::string::npos) << "Alt+X writes nothing";
    TOption_frm form(model, nullptr, &prompts);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Alt+A accepts, and the accept writes an empty BackFile.
    QTest::keyClick(&form, Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }));
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_NE(Settings().find("BackFile=\r\n"), std::string::npos);
}

TEST_F(OptionsTest, AfterAcceptWithANewProjectFolderTheNextSaveWritesThere) {
    WriteSettings("[Path]\r\nReg=1\r\n");
    project::TInOutObject& model = Start();
    const std::string first = dir.path() + "/first";
    const std::string second = dir.path() + "/second";
    // Only the second folder is created here; the first one is reached through the save-as
    // answers.
    std::filesystem::create_directories(second);
    model.NewProject();
    // Save-as takes two file answers in this order: the project file, then its window file.
    prompts.QueueFile(first + "/계산기.qvp");
    prompts.QueueFile(first + "/창0.qvw");
    ASSERT_TRUE(model.SaveProjectAs());
    session->bus.Pump();

    TOption_frm form(model, nullptr, &prompts);
    // The folder answer is queued before the click that consumes it.
    prompts.QueueFolder({Outcome::Chosen, second});
    Click(form, "PrjSearchBtn");
    Click(form, "AcceptBtn");
    ASSERT_EQ(form.result(), QDialog::Accepted);
    // The plain save after accept should land in the newly chosen folder, with both the project
    // file and its .cfg.
    ASSERT_TRUE(model.SaveProject());
    EXPECT_TRUE(std::filesystem::is_regular_file(second + "/계산기.qvp"));
    EXPECT_TRUE(std::filesystem::is_regular_file(second + "/계산기.cfg"));
}

TEST_F(OptionsTest, ASettingsFileThatCannotBeWrittenKeepsTheWindowOpenAndChangesNothing) {
    // The environment folder "gone" is never created, so accept cannot write rerez.ini there.
    project::TInOutObject& model = Start(dir.path() + "/gone/");
    const std::string folder = model.PrjPath;
    TOption_frm form(model, nullptr, &prompts);
    prompts.QueueFolder({Outcome::Chosen, "/elsewhere"});
    Click(form, "PrjSearchBtn");
    Click(form, "AcceptBtn");
    // On a failed write the dialog is not accepted and stays open. The last prompt shown is an
    // error, and the model keeps its old project folder.
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_EQ(prompts.shown().back().icon, project::PromptIcon::Error);
    EXPECT_EQ(model.PrjPath, folder);
    EXPECT_EQ(Field(form, "PrjEdit"), QStringLiteral("/elsewhere")) << "the choice is kept for another try";
}

TEST(OptionsCommand, WorksWithoutAProjectAndKeepsTheHourglassOnTheMainWindow) {
    test::AttachedPallet attached{QString()};
    shell::TPallet_f& pallet = attached.pallet;
    int shown = 0;
    // Triggering the command runs the modal dialog's own event loop. This timer fires inside that
    // loop, records the form and the wait cursor on the main window, and then cancels the form.
    QTimer::singleShot(50, [&] {
        if (auto* form = qobject_cast<TOption_frm*>(QApplication::activeModalWidget())) {
            ++shown;
            EXPECT_EQ(pallet.cursor().shape(), Qt::WaitCursor);
            form->findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
        }
    });
    // With project commands disabled and no project open, Options must still be enabled.
    pallet.DisableProjectCommands();
    ASSERT_FALSE(attached.session.project.ProjectOpen());
    QAction* command = pallet.action(CommandId::Options);
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    EXPECT_EQ(shown, 1);
    // The wait cursor is removed again once the dialog closes.
    EXPECT_NE(pallet.cursor().shape(), Qt::WaitCursor);
}

TEST(OptionsCommand, TheEnvironmentShowsTheOptionsWindowOverItsMainWindow) {
    test::EnsureScreenApplication();
    test::TempDir env;
    test::TempDir data;
    // The environment folder gets a copy of the built libsub.so before start.
    test::writeFileBytes(env.file("libsub.so"), test::readFileBytes(HANU_BUILD_DIR "/libsub.so"));
    shell::Environment environment(QString::fromStdString(env.path()), data.path());
    // Starting with a file that is not a project leaves no project open, which the next line
    // checks.
    ASSERT_TRUE(environment.Start({QString::fromStdString(test::sourcePath("README.md"))}));
    ASSERT_FALSE(environment.project().ProjectOpen());
    QString shownOver;
    QTimer::singleShot(50, [&] {
        if (auto* form = qobject_cast<TOption_frm*>(QApplication::activeModalWidget())) {
            // The parent's object name identifies which window owns the options form.
            shownOver = form->parentWidget() ? form->parentWidget()->objectName() : QString();
            form->findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
        }
    });
    environment.pallet().action(CommandId::Options)->trigger();
    EXPECT_EQ(shownOver, QStringLiteral("Pallet_f"));
}

} // namespace
} // namespace hanu
