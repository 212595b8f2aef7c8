// Values edited in the environment's object editor, as a user edits them, are all there again
// after the project is saved, closed and opened.
#include "designer/designed_window.h"
#include "designer/main_dev_form.h"
#include "editors/object_editor/object_edit_form.h"
#include "editors/object_editor/property_table_model.h"
#include "environment_folders.h"
#include "objects/creation.h"
#include "objects/object_kind.h"
#include "project/io_object.h"
#include "shell/environment.h"
#include "support/cp949.h"
#include "support/qt_screen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace hanu {
namespace {

using editors::TObjectEdit_f;

// The object editor as the user drives it: a click on a row's caption brings its editor up.
struct EditorDriver {
    TObjectEdit_f& editor;

    int rowOf(const std::string& caption) const {
        const auto& rows = editor.model()->Rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].caption == test::cp949(caption.c_str()))
                return static_cast<int>(i);
        ADD_FAILURE() << "no row " << caption;
        return 0;
    }
    QWidget* clickRow(const std::string& caption) const {
        QTableView* grid = editor.grid();
        const QModelIndex index = editor.model()->index(rowOf(caption), 0);
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
        QApplication::processEvents();
        return editor.ActiveEditor();
    }
    void type(const std::string& caption, const QString& text) const {
        auto* edit = qobject_cast<QLineEdit*>(clickRow(caption));
        ASSERT_NE(edit, nullptr) << caption;
        edit->selectAll();
        QInputMethodEvent commit; // Korean arrives as the input method commits it
        commit.setCommitString(text);
        QApplication::sendEvent(edit, &commit);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Picks the list's entry `index` (from the end when negative) with the keys.
    void choose(const std::string& caption, int index) const {
        auto* combo = qobject_cast<QComboBox*>(clickRow(caption));
        ASSERT_NE(combo, nullptr) << caption;
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        view->setCurrentIndex(view->model()->index(index < 0 ? combo->count() + index : index, 0));
        QTest::keyClick(view, Qt::Key_Return);
        QApplication::processEvents();
    }
    std::map<std::string, std::string> cells() const {
        std::map<std::string, std::string> shown;
        for (const auto& row : editor.model()->Rows())
            shown[row.caption] = row.value;
        return shown;
    }
};

TEST(ObjectEditorRoundTrip, EveryEditedValueIsThereAfterSavingClosingAndOpening) {
    test::EnsureScreenApplication();
    test::EnvironmentFolders folders;
    test::TempDir work;
    const std::string projectFile = work.file("Projectn.qvp");
    shell::Environment environment(folders.folder(), folders.data.path());
    ASSERT_TRUE(environment.Start({}));
    project::TInOutObject& project = environment.project();
    project.PrjPath = work.path();
    objects::Component& window = *project.CurrentWindowForm();
    objects::Component& box = objects::CreateObject(objects::kind::CheckBox, window, {20, 20, 120, 24});
    environment.surface().ViewOfWindow(&window)->AddObjectView(box);

    TObjectEdit_f& editor = environment.objectEditor();
    const EditorDriver driver{editor};
    editor.ShowInEditor(&box);
    QApplication::processEvents();
    driver.type("제목", QStringLiteral("동의함"));
    driver.type("폭", QStringLiteral("5000"));
    driver.choose("표시", 0);
    driver.choose("내용정렬양식", -1);
    EXPECT_EQ(box.GetInteger("Width"), 2000);
    EXPECT_TRUE(box.GetBoolean("Checked"));
    auto* boxView = qobject_cast<QAbstractButton*>(environment.surface().ViewOfWindow(&window)->ViewOf(&box));
    ASSERT_NE(boxView, nullptr);
    EXPECT_TRUE(boxView->isChecked()) << "the designed window follows at once";
    EXPECT_NE(box.GetInteger("Alignment"), 0);
    const auto boxCells = driver.cells();

    editor.ShowInEditor(&window);
    QApplication::processEvents();
    driver.type("제목", QStringLiteral("첫 화면"));
    driver.choose("표준색상", 0);
    const auto windowCells = driver.cells();
    test::SaveScreen("object-editor-before-save");

    ASSERT_TRUE(project.SaveWindowToFile(*project.CurrentWindow(), work.file("first.qvw")));
    ASSERT_TRUE(project.SaveProject());
    project.CloseProject();
    environment.bus().Pump();
    ASSERT_TRUE(project.OpenProjectFile(projectFile));
    environment.bus().Pump();

    objects::Component* reopened = project.CurrentWindowForm();
    ASSERT_NE(reopened, nullptr);
    const auto& children = reopened->children();
    const auto found = std::ranges::find_if(children, [](const objects::Component* c) {
        return c->kind() == objects::kind::CheckBox;
    });
    ASSERT_NE(found, children.end());
    editor.ShowInEditor(*found);
    QApplication::processEvents();
    EXPECT_EQ(driver.cells(), boxCells);
    editor.ShowInEditor(reopened);
    QApplication::processEvents();
    EXPECT_EQ(driver.cells(), windowCells);
    project.Modified = false;
}

} // namespace
} // namespace hanu
