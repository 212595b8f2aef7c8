// The shared object views: the control each kind stands for, and a view brought in step with
// the object's stored look before the designer or the run-time system adds its own ways.
#include "components/captioned_area.h"
#include "components/object_view_builder.h"
#include "components/property_readers.h"
#include "objects/creation.h"
#include "support/cp949.h"
#include "support/qt_application.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <memory>

namespace hanu {
namespace {

namespace kind = objects::kind;
using objects::Component;

// The shared views alone; counts the syncs that reach the builder's own behaviour.
class PlainViews final : public components::ObjectViewBuilder {
public:
    // Counts calls to applyBehaviour: the sync test expects one from Create and one more from each
    // Sync.
    int behaviourApplied = 0;

protected:
    // Leaves the widget untouched, so every check in these tests sees only what the shared builder
    // does.
    void applyBehaviour(QWidget&, const Component&) override { ++behaviourApplied; }
};

// The application member is declared first because members are built in declaration order, and a
// QApplication must exist before the client QWidget is constructed.
struct Window {
    QApplication& application = test::EnsureApplication();
    std::unique_ptr<Component> model = objects::NewWindow("QVForm", test::cp949("창0"));
    QWidget client;
    PlainViews views;

    // Every object gets the same bounds, 10, 20, 120, 60, under the model window, and the model
    // holds it, as the loop over components() relies on.
    Component& Add(objects::ObjectKind k) { return objects::CreateObject(k, *model, {10, 20, 120, 60}); }
    // Returns null for kinds with no control; otherwise the control is parented to the client
    // widget.
    QWidget* View(const Component& object) { return views.Create(object, &client); }
};

TEST(ObjectViews, EachVisualKindGetsItsControlAndOthersNone) {
    Window w;
    const struct {
        objects::ObjectKind kind;
        const char* control; // null: no view
    } cases[] = {
        {kind::MultiLabel, "hanu::components::TQVMulLabel"}, {kind::Edit, "QLineEdit"},
        {kind::Memo, "QPlainTextEdit"},                        {kind::CheckBox, "QCheckBox"},
        {kind::RadioButton, "QRadioButton"},                   {kind::ListBox, "QListWidget"},
        {kind::ComboBox, "QComboBox"},                         {kind::GroupBox, "QGroupBox"},
        {kind::Panel, "hanu::components::CaptionedArea"},      {kind::BitBtn, "QPushButton"},
        {kind::StringGrid, "QTableWidget"},                    {kind::MulImage, "hanu::components::TQVCoolForm"},
        {kind::ScrollBar, "QScrollBar"},                       {kind::Splitter, "hanu::components::CaptionedArea"},
        {kind::MediaPlayer, "hanu::components::CaptionedArea"}, {kind::OleContainer, "hanu::components::CaptionedArea"},
        {kind::ProgressBar, "hanu::components::TQVPrgBar"},                   {kind::MultiBtn, "hanu::components::MultiButton"},
        {kind::Label, "QLabel"},                               {kind::Dock, "hanu::components::CaptionedArea"},
        {kind::Toolbar, "hanu::components::CaptionedArea"},    {kind::AniGif, "hanu::components::CaptionedArea"},
        {kind::FileVw, "hanu::components::TQVFlieView"},       {kind::DirTree, "hanu::components::TDirTree"},
        {kind::DBGrid, "QTableView"},                          {kind::Function, nullptr},
        {kind::Timer, nullptr},                                {kind::OSDialog, nullptr},
        {kind::PowCvs, nullptr},                               {kind::Table, nullptr},
        {kind::SQL, nullptr},
    };
    // Each case adds a new object. The class name comes from the meta-object, so custom controls
    // must match with their full namespace.
    for (const auto& c : cases) {
        Component& object = w.Add(c.kind);
        QWidget* view = w.View(object);
        if (!c.control) {
            EXPECT_EQ(view, nullptr) << int(c.kind);
            continue;
        }
        ASSERT_NE(view, nullptr) << int(c.kind);
        EXPECT_STREQ(view->metaObject()->className(), c.control) << int(c.kind);
        EXPECT_EQ(view->parentWidget(), &w.client) << int(c.kind);
        // The control's geometry must equal the stored bounds read back by BoundsOf, here the 10,
        // 20, 120, 60 set by Add.
        EXPECT_EQ(view->geometry(), components::BoundsOf(object)) << int(c.kind);
    }
    // The window's main menu and a component of a class the model does not know have none.
    for (const auto& owned : w.model->components()) {
        // If the new window owns no main-menu component, this loop checks nothing.
        if (owned->className() == objects::MainMenuClass().className) {
            EXPECT_EQ(w.View(*owned), nullptr);
        }
    }
    // The dereferenced object exists only until the end of this expression, which is enough
    // because only the returned pointer is compared.
    EXPECT_EQ(w.View(*objects::MakeComponent("TSomethingElse")), nullptr);
}

TEST(ObjectViews, FontsFollowTheParentUnlessTheObjectHasItsOwn) {
    Window w;
    // With a default QFont as base, the client takes the font FontOfObject reads from the window
    // model.
    components::SyncWindowLook(w.client, *w.model, QFont());
    EXPECT_EQ(w.client.font(), components::FontOfObject(*w.model, QFont()));
    Component& inherits = w.Add(kind::BitBtn);
    Component& own = w.Add(kind::Label);
    own.Set("Font.Height", std::int64_t{-30});
    // Asserted so that the label's own height is what reaches its view.
    ASSERT_FALSE(own.GetBoolean("ParentFont"));
    QWidget* inheritsView = w.View(inherits);
    QWidget* ownView = w.View(own);
    EXPECT_EQ(inheritsView->font(), w.client.font());
    // The stored height of -30 shows as a pixel size of 30.
    EXPECT_EQ(ownView->font().pixelSize(), 30);
    // Only the height was stored, so the family still comes from the client's font.
    EXPECT_EQ(ownView->font().family(), w.client.font().family());

    // The window's colour fills the client; a label that takes its parent's colour stays
    // transparent, one with its own colour fills itself unless it is transparent.
    w.model->Set("Color", std::int64_t{0x0000FF00});
    // A second SyncWindowLook is needed for the new colour to reach the client. The stored value
    // is in blue-green-red order, so 0x0000FF00 is pure green.
    components::SyncWindowLook(w.client, *w.model, QFont());
    EXPECT_EQ(w.client.palette().color(QPalette::Window), QColor(0, 255, 0));
    // The Label kind maps to QLabel in the first test, so this cast holds.
    auto* label = static_cast<QLabel*>(ownView);
    own.Set("Font.Color", std::int64_t{0x000000FF});
    // Sync pushes model changes into a control that already exists. 0x000000FF becomes red text.
    w.views.Sync(*label, own);
    // The label has no colour of its own yet, so it does not fill its background.
    EXPECT_FALSE(label->autoFillBackground());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    own.Set("Color", std::int64_t{0x00FF0000});
    w.views.Sync(*label, own);
    EXPECT_TRUE(label->autoFillBackground());
    // 0x00FF0000 read in blue-green-red order is pure blue.
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0, 0, 255));
    own.Set("Transparent", true);
    w.views.Sync(*label, own);
    // Transparent turns the fill off even though the label has its own colour.
    EXPECT_FALSE(label->autoFillBackground());
}

TEST(ObjectViews, GridsShowTheirFixedRowsAndColumnsAsHeaders) {
    Window w;
    const struct {
        objects::ObjectKind kind;
        std::int64_t columns, rows, fixedColumns, fixedRows;
        int cellColumns, cellRows;
        bool columnHeaders, rowHeaders;
    } cases[] = {
        {kind::StringGrid, 5, 4, 1, 1, 4, 3, true, true},
        {kind::StringGrid, 3, 2, 0, 1, 3, 1, true, false},
        {kind::StringGrid, 2, 2, 0, 0, 2, 2, false, false},
        {kind::StringGrid, 1, 1, 3, 3, 0, 0, true, true},
    };
    // Fixed rows become the column header and fixed columns the row header. For example, 5 × 4
    // with one of each leaves 4 × 3 cells. In the last case, 1 × 1 with 3 fixed leaves 0 cells,
    // yet both headers still show.
    for (const auto& c : cases) {
        Component& grid = w.Add(c.kind);
        grid.Set("ColCount", c.columns);
        grid.Set("RowCount", c.rows);
        grid.Set("FixedCols", c.fixedColumns);
        grid.Set("FixedRows", c.fixedRows);
        // StringGrid maps to QTableWidget in the first test.
        auto* view = static_cast<QTableWidget*>(w.View(grid));
        EXPECT_EQ(view->columnCount(), c.cellColumns) << c.columns << "x" << c.rows;
        EXPECT_EQ(view->rowCount(), c.cellRows) << c.columns << "x" << c.rows;
        // isVisibleTo is used because the client is never shown, so isVisible would be false
        // whatever the builder did.
        EXPECT_EQ(view->horizontalHeader()->isVisibleTo(view), c.columnHeaders) << c.columns << "x" << c.rows;
        EXPECT_EQ(view->verticalHeader()->isVisibleTo(view), c.rowHeaders) << c.columns << "x" << c.rows;
    }
    // A data grid always shows its headers and, before it has columns, a row of empty cells.
    auto* data = qobject_cast<QTableView*>(w.View(w.Add(kind::DBGrid)));
    // qobject_cast gives null for any other class, and the assert stops the test before it
    // dereferences that null.
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->horizontalHeader()->isVisibleTo(data));
    EXPECT_EQ(data->model()->columnCount(), 3);
    EXPECT_EQ(data->model()->rowCount(), 1);
}

TEST(ObjectViews, ASyncShowsTheChangedModelAndReachesTheBuildersOwnBehaviour) {
    Window w;
    Component& memo = w.Add(kind::Memo);
    auto* view = static_cast<QPlainTextEdit*>(w.View(memo));
    // Create already applied the builder's behaviour once.
    EXPECT_EQ(w.views.behaviourApplied, 1);
    EXPECT_EQ(view->lineWrapMode(), QPlainTextEdit::NoWrap); // a new memo does not wrap
    memo.Set("WordWrap", true);
    memo.Set("Lines.Strings", std::vector<std::string>{test::cp949("첫 줄"), test::cp949("둘째 줄")});
    memo.Set("Left", std::int64_t{33});
    // A single Sync carries the wrap mode, the lines and the position together.
    w.views.Sync(*view, memo);
    EXPECT_EQ(w.views.behaviourApplied, 2);
    EXPECT_EQ(view->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // The two stored lines come back joined by a newline.
    EXPECT_EQ(view->toPlainText(), QStringLiteral("첫 줄\n둘째 줄"));
    EXPECT_EQ(view->x(), 33);

    Component& panel = w.Add(kind::Panel);
    panel.Set("Caption", test::cp949("판"));
    auto* area = static_cast<components::CaptionedArea*>(w.View(panel));
    EXPECT_EQ(area->caption(), QStringLiteral("판"));
    // A new panel gets the raised outline without setting one.
    EXPECT_EQ(area->outline(), components::CaptionedArea::Outline::Raised);
}

} // namespace
} // namespace hanu
