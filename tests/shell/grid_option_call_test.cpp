/*
 * Drives the companion library's grid options dialog against a real string grid component. A
 * zero-delay single-shot timer answers the modal window that ViewGridOption opens, and the test
 * then reads the component's Options. One test ticks 편집 and confirms. The other gives a folder
 * without the library and checks the message box and that Options stay as they were.
 */
#include "objects/component.h"
#include "objects/value_domains.h"
#include "shell/companion_library.h"
#include "support/paths.h"
#include "support/qt_application.h"
#include "support/qt_screen.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace hanu {
namespace {

TEST(GridOptionCall, TheCompanionDialogChangesTheGridsOptionsDirectly) {
    test::EnsureScreenApplication();
    test::TempDir env;
    // Copies libsub.so from the build folder into the temporary folder that ViewGridOption is
    // given.
    test::writeFileBytes(env.file("libsub.so"), test::readFileBytes(HANU_BUILD_DIR "/libsub.so"));
    auto grid = objects::MakeComponent("TQVStringGrid");
    const std::int64_t before = grid->GetInteger("Options");

    // The timer fires only once the modal window's event loop runs, so it is started before the
    // blocking ViewGridOption call.
    QTimer answer;
    answer.setSingleShot(true);
    QObject::connect(&answer, &QTimer::timeout, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
            if (box->text() == QStringLiteral("편집"))
                box->setChecked(true);
        // Pressing OK is what applies the ticked box to the grid.
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    answer.start(0);
    EXPECT_TRUE(shell::CompanionLibrary::ViewGridOption(QString::fromStdString(env.path()), *grid));
    // Options gain exactly the goEditing bit of the GridOptions set, on top of their old value.
    EXPECT_EQ(grid->GetInteger("Options"), before | *objects::SetMask(objects::Domain::GridOptions, {"goEditing"}));
}

TEST(GridOptionCall, AMissingLibraryShowsTheMessageAndOnlyTextGridsAreTaken) {
    test::EnsureScreenApplication();
    test::TempDir empty;
    auto grid = objects::MakeComponent("TQVStringGrid");
    const std::int64_t before = grid->GetInteger("Options");
    QString caption;
    QString text;
    QTimer answer;
    answer.setSingleShot(true);
    // Only a QMessageBox is answered; any other modal widget is left alone.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            caption = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    answer.start(0);
    EXPECT_FALSE(shell::CompanionLibrary::ViewGridOption(QString::fromStdString(empty.path()), *grid));
    EXPECT_EQ(caption, QStringLiteral("error"));
    EXPECT_EQ(text, QStringLiteral("'sub.dll'파일을 찾을 수 없습니다."));
    // When the library is missing, the call returns false and Options stay unchanged.
    EXPECT_EQ(grid->GetInteger("Options"), before);

    auto dialog = objects::MakeComponent("TQVOSDialog"); // has Options of another kind
    // A component whose Options are of another kind is refused with invalid_argument, even with an
    // empty folder path.
    EXPECT_THROW(shell::CompanionLibrary::ViewGridOption(QString(), *dialog), std::invalid_argument);
}

} // namespace
} // namespace hanu
