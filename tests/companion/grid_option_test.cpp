/*
 * Drives the companion library's ViewGridOption export through HanuGridOptionAccess, a structure
 * with a size field, a context pointer and getter and setter callbacks through which the library
 * reads and writes a grid's option bits. GridAccess backs the structure with a real grid component
 * and counts setter calls. The fixture loads the library for each test, and Show runs the modal
 * dialog, handing it to a drive callback from a zero-delay timer. The tests check the boxes ticked
 * at the start, a single write on an accept that changes something, no write on a cancel or an
 * unchanged accept, the keeping of bits without a box, and no dialog for a null or incomplete
 * structure.
 */
#include "companion/grid_option_access.h"
#include "objects/component.h"
#include "objects/value_domains.h"
#include "support/qt_application.h"

#include <QCheckBox>
#include <QDialog>
#include <QLibrary>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

namespace hanu {
namespace {

using ViewGridOptionFn = void (*)(void*, const HanuGridOptionAccess*);

// Turns option names into the bit mask the grid stores, so expectations are written by name rather
// than as numbers.
std::int64_t Mask(std::initializer_list<const char*> names) {
    std::vector<std::string> elements(names.begin(), names.end());
    return *objects::SetMask(objects::Domain::GridOptions, elements);
}

// A text grid of the model behind the access structure, counting the changes it is given.
struct GridAccess {
    std::unique_ptr<objects::Component> grid = objects::MakeComponent("TQVStringGrid");
    int sets = 0;
    // The context is this object's address, so a GridAccess must stay where it was built: a moved
    // one would leave the callbacks writing through the old address.
    HanuGridOptionAccess access{sizeof(HanuGridOptionAccess), this,
                                [](void* self) {
                                    return static_cast<std::uint64_t>(
                                        static_cast<GridAccess*>(self)->grid->GetInteger("Options"));
                                },
                                [](void* self, std::uint64_t options) {
                                    auto* me = static_cast<GridAccess*>(self);
                                    // Counting every write lets a test tell an unchanged accept,
                                    // which must not call the setter, from one that writes the
                                    // same value.
                                    ++me->sets;
                                    me->grid->Set("Options", static_cast<std::int64_t>(options));
                                }};
};

class GridOptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureApplication();
        ASSERT_TRUE(library.load()) << library.errorString().toStdString();
        viewGridOption = reinterpret_cast<ViewGridOptionFn>(library.resolve("ViewGridOption"));
        ASSERT_NE(viewGridOption, nullptr);
    }
    void TearDown() override { library.unload(); }

    // Calls the export; `drive` works the dialog once it is up. False when no dialog came.
    bool Show(const HanuGridOptionAccess* access, std::function<void(QDialog&)> drive) {
        bool shown = false;
        QTimer watch; // goes with this call, so it never fires into a later one
        watch.setSingleShot(true);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // The timer can fire only while the export's modal loop runs; if no dialog appears,
            // viewGridOption returns, watch is destroyed unfired, and shown stays false.
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown = dialog->objectName() == QStringLiteral("GridOptionDialog");
                drive(*dialog);
                // Closes the dialog whenever drive leaves it open, so viewGridOption returns
                // instead of blocking the test.
                if (dialog->isVisible())
                    dialog->reject();
            }
        });
        watch.start(0);
        viewGridOption(qApp, access); // returns once the dialog is closed
        return shown;
    }

    // Boxes are matched by their exact label text; a label not found throws rather than returning
    // a reference to nothing.
    static QCheckBox& Tick(QDialog& dialog, const QString& label) {
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            if (box->text() == label)
                return *box;
        throw std::runtime_error("no tick box " + label.toStdString());
    }
    static void Press(QDialog& dialog, const QString& text) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == text)
                return button->click();
        throw std::runtime_error("no button " + text.toStdString());
    }

    QLibrary library{QStringLiteral(HANU_BUILD_DIR "/sub")};
    ViewGridOptionFn viewGridOption = nullptr;
};

TEST_F(GridOptionTest, AcceptingGivesTheGridItsTickedOptions) {
    GridAccess grid;
    const std::int64_t defaults = grid.grid->GetInteger("Options");
    ASSERT_EQ(defaults, Mask({"goFixedVertLine", "goFixedHorzLine", "goVertLine", "goHorzLine", "goRangeSelect"}));
    std::vector<QString> ticked;
    // The ticked labels are recorded before anything changes, so the list checked below shows how
    // the dialog read the defaults.
    ASSERT_TRUE(Show(&grid.access, [&](QDialog& dialog) {
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            if (box->isChecked())
                ticked.push_back(box->text());
        EXPECT_EQ(dialog.findChildren<QCheckBox*>().size(), 15);
        Tick(dialog, QStringLiteral("편집")).setChecked(true);
        Tick(dialog, QStringLiteral("종칸이동")).setChecked(true);
        Tick(dialog, QStringLiteral("범위선택")).setChecked(false);
        // Lets the layout settle so the screenshot shows the dialog at its full size.
        dialog.adjustSize();
        test::SaveScreenshot(dialog, "companion-grid-options");
        Press(dialog, QStringLiteral("확인"));
    }));
    std::sort(ticked.begin(), ticked.end());
    EXPECT_EQ(ticked, (std::vector<QString>{QStringLiteral("고정수직선"), QStringLiteral("고정수평선"),
                                            QStringLiteral("범위선택"), QStringLiteral("수직선"),
                                            QStringLiteral("수평선")}));
    // Ticking 편집 and 종칸이동 and unticking 범위선택 turns the five defaults into six: goRangeSelect is
    // dropped, and goEditing and goColMoving are added.
    EXPECT_EQ(grid.grid->GetInteger("Options"),
              Mask({"goFixedVertLine", "goFixedHorzLine", "goVertLine", "goHorzLine", "goEditing", "goColMoving"}));
    // Three boxes changed, yet the setter ran once: the dialog writes the whole mask on accept,
    // not once per box.
    EXPECT_EQ(grid.sets, 1);
}

TEST_F(GridOptionTest, CancellingOrAcceptingUnchangedLeavesTheGridAlone) {
    GridAccess grid;
    const std::int64_t before = grid.grid->GetInteger("Options");
    ASSERT_TRUE(Show(&grid.access, [](QDialog& dialog) {
        Tick(dialog, QStringLiteral("편집")).setChecked(true);
        Press(dialog, QStringLiteral("취소"));
    }));
    // The box ticked in the cancelled run must not carry over: this second run, accepted
    // unchanged, leaves the mask as it was and makes no setter call.
    ASSERT_TRUE(Show(&grid.access, [](QDialog& dialog) { Press(dialog, QStringLiteral("확인")); }));
    EXPECT_EQ(grid.grid->GetInteger("Options"), before);
    EXPECT_EQ(grid.sets, 0);
}

TEST_F(GridOptionTest, OptionsTheDialogDoesNotShowAreKept) {
    // Bit 40 has no box in the dialog, so it must pass through the accept untouched while the tabs
    // bit is cleared through its box.
    std::uint64_t options = (std::uint64_t{1} << 40) | (std::uint64_t{1} << HANU_GRID_TABS);
    // The context here is a bare integer rather than a component, so the library can reach the
    // options only through the two callbacks.
    HanuGridOptionAccess access{sizeof(HanuGridOptionAccess), &options,
                                [](void* o) { return *static_cast<std::uint64_t*>(o); },
                                [](void* o, std::uint64_t value) { *static_cast<std::uint64_t*>(o) = value; }};
    ASSERT_TRUE(Show(&access, [](QDialog& dialog) {
        EXPECT_TRUE(Tick(dialog, QStringLiteral("탭키사용")).isChecked());
        Tick(dialog, QStringLiteral("탭키사용")).setChecked(false);
        Press(dialog, QStringLiteral("확인"));
    }));
    EXPECT_EQ(options, std::uint64_t{1} << 40);
}

TEST_F(GridOptionTest, NoGridOrAnIncompleteOneShowsNothing) {
    std::uint64_t options = 0;
    // The declared size is smaller than the full structure, so the callbacks fall outside what it
    // claims to hold.
    HanuGridOptionAccess shortOne{sizeof(std::uint32_t) + sizeof(void*), &options, nullptr, nullptr};
    HanuGridOptionAccess withoutSetter{sizeof(HanuGridOptionAccess), &options,
                                       [](void*) { return std::uint64_t{0}; }, nullptr};
    // Each of a null pointer, a short structure and a structure without a setter must return
    // without showing the dialog.
    const HanuGridOptionAccess* const accesses[] = {nullptr, &shortOne, &withoutSetter};
    for (const HanuGridOptionAccess* access : accesses)
        EXPECT_FALSE(Show(access, [](QDialog&) {}));
}

} // namespace
} // namespace hanu
