/*
 * Runs the object editor tool window. It holds an object list, a two-page tab bar and a
 * caption/value grid backed by PropertyTableModel. ShowObject fills the model with property or
 * event rows for shown_. Each change of the grid's current row calls chooseEditor, which picks one
 * in-place editor for that row, and placeEditor lays it over the value cell. Edited text is
 * converted to CP949 and handed to the Apply* functions. carryOut writes back the shown text and
 * runs each returned effect through hooks_ or the bus. One eventFilter, installed on the grid, the
 * editors and the panels, routes right clicks, keys, the split drag and the delayed list popup.
 */
#include "editors/object_editor/object_edit_form.h"

#include "components/qt_text.h"
#include "editors/object_editor/property_table_model.h"
#include "editors/object_editor/rows/function_slots.h"
#include "editors/object_editor/rows/grid_rows.h"
#include "editors/object_editor/rows/object_list.h"
#include "objects/event_text.h"
#include "objects/help_context.h"
#include "objects/identifiers.h"
#include "platform/codepage.h"
#include "project/environment_messages.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRubberBand>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace hanu::editors {
namespace {

using objects::Component;
namespace kind = objects::kind;

constexpr int kObjListPanelHeight = 33;
constexpr int kTabHeight = 20;
constexpr int kDefaultColumnWidth = 88;
constexpr int kSplitWidth = 4;
constexpr int kRowHeight = 16;
constexpr int kGridLineWidth = 1;
constexpr int kRowStep = kRowHeight + kGridLineWidth; // the grid's height is a multiple of this
constexpr int kEditorExtraHeight = 3;
constexpr int kEditorExtraWidth = 2;
constexpr int kMinimumWidth = 180;
// setSplit gives the value column the tab control's width minus the caption column minus this
// slack.
constexpr int kColumnSlack = 30;
// Split limits used by moveSplitDrag and finishSplitDrag. A drag left of 30 ends there and puts
// the split at 35; a drag within 50 of the grid's right edge ends and puts it 55 from that edge.
constexpr int kSplitLowest = 30;
constexpr int kSplitLowestAfter = 35;
constexpr int kSplitMargin = 50;
constexpr int kSplitMarginAfter = 55;
constexpr int kEditorWidth = 250;
constexpr int kListFontPixels = 13;
constexpr int kGridFontPixels = 12;
constexpr int kBottomReserveMinimum = 40;
// The starting row counts by screen height.
constexpr int kLowScreen = 600, kMediumScreen = 768;
// Start counts for placeOnScreen: a screen under 600 high starts at 25 rows, one under 768 at 32,
// any other at 38. The count is then fitted to the screen.
constexpr int kRowsLow = 25, kRowsMedium = 32, kRowsHigh = 38;

// The object names of the named lists, in the order of NamedList.
constexpr const char* kListNames[kNamedListCount] = {
    "CursorCombo",     "AlignCombo",        "AlignmentCombo", "BtnKindCombo",     "BtnLayoutCombo",
    "RS3DCombo",       "CmbStyleCombo",     "ScrollKindCombo", "bevelCombo",      "ScrollBarCombo",
    "ProgKindCombo",   "DeviceTypeCombo",   "AutoActivateCombo", "SizeModeCombo", "MulBtnStyleCombo",
    "FontDeviceCombo", "PrntScl_Combo",     "FBrdStl_Combo",  "VwStyle_Combo",    "ShortCut_Combo",
    "ETC_Combo"};

// Sizes the UI family in pixels, not points, so the text fits the fixed 16-pixel rows.
QFont pixelFont(int pixels, bool bold) {
    QFont font(QString::fromLatin1(components::kUiFontFamily));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Turns the library's conversion exception into ok = false with an empty result. Callers must test
// ok, because an empty string is also a valid conversion.
std::string toCp949(const QString& text, bool& ok) {
    try {
        ok = true;
        return components::ToCp949(text);
    } catch (const platform::codepage::ConversionError&) {
        ok = false;
        return {};
    }
}

} // namespace

// A tool window that stays on top. Widgets must exist before placeOnScreen moves split_, and
// before ShowObject(nullptr, true) fills the grid with the rows for no object.
TObjectEdit_f::TObjectEdit_f(project::EnvironmentBus& bus, project::Prompts& prompts, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), bus_(bus), prompts_(prompts),
      names_(std::make_unique<objects::TQVGetType>()) {
    setObjectName(QStringLiteral("ObjectEdit_f"));
    setWindowTitle(QStringLiteral("작업 도구"));
    setMinimumWidth(kMinimumWidth);
    buildWidgets();
    placeOnScreen();
    ShowObject(nullptr, true);
}

TObjectEdit_f::~TObjectEdit_f() = default;

void TObjectEdit_f::buildWidgets() {
    objListPanel_ = new QWidget(this);
    objListPanel_->setObjectName(QStringLiteral("ObjList_P"));
    objList_ = new QComboBox(objListPanel_);
    objList_->setObjectName(QStringLiteral("ObjList"));
    objList_->setEditable(false);
    objList_->setFont(pixelFont(kListFontPixels, true));
    // activated fires only on a user's choice. The index is checked against listObjects_, which
    // FillObjectList keeps parallel to the combo's entries, before the chosen object is posted.
    connect(objList_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(listObjects_.size()))
            bus_.Post(project::UM_SELECT_OBJECT, listObjects_[static_cast<std::size_t>(index)]);
    });

    tabControl_ = new QWidget(this);
    tabControl_->setObjectName(QStringLiteral("Edit_TabCtrl"));
    tabs_ = new QTabBar(tabControl_);
    tabs_->setFont(pixelFont(kListFontPixels, true));
    tabs_->addTab(QStringLiteral("속성 편집"));
    tabs_->addTab(QStringLiteral("명령어 편집"));
    tabs_->setDrawBase(false);
    // The page decides between PropertyRows and EventRows, so a tab change rebuilds the grid for
    // the same object.
    connect(tabs_, &QTabBar::currentChanged, this, [this] {
        HideEditors();
        ShowObject(shown_, true);
    });

    model_ = new PropertyTableModel(this);
    grid_ = new QTableView(tabControl_);
    grid_->setObjectName(QStringLiteral("Proper_Grid"));
    grid_->setModel(model_);
    grid_->setFont(pixelFont(kGridFontPixels, false));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    // Every row is fixed at kRowStep (17) pixels, which lets layoutParts and placeOnScreen size
    // the grid to whole rows.
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setMinimumSectionSize(kRowStep);
    grid_->verticalHeader()->setDefaultSectionSize(kRowStep);
    grid_->horizontalHeader()->setDefaultSectionSize(kDefaultColumnWidth);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid_->setFrameShape(QFrame::NoFrame);
    grid_->setShowGrid(true);
    // The view never edits a cell itself; the separate editors placed over the value column do all
    // editing.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setWordWrap(false);
    // Every change of current row, by key, mouse or moveRow, picks and places the row's editor.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { chooseEditor(current.row()); });
    // The Base colour is set to the Window colour so the grid's background matches the panel.
    QPalette colours = grid_->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Window));
    grid_->setPalette(colours);
    // On scrolling with the cursor right of both columns, the editor is hidden. Otherwise it is
    // moved to follow its row or is pinned to an edge by placeEditor.
    connect(grid_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        const int valueEnd = grid_->columnWidth(0) + grid_->columnWidth(1);
        if (tabControl_->mapFromGlobal(QCursor::pos()).x() > valueEnd)
            HideEditors();
        else
            positionActiveEditor();
    });

    split_ = new QWidget(tabControl_);
    split_->setObjectName(QStringLiteral("split"));
    split_->setCursor(Qt::SplitHCursor);
    // A line rubber band shows where the split will land while dragging; split_ itself moves only
    // at the end.
    splitBand_ = new QRubberBand(QRubberBand::Line, tabControl_);

    stringEdit_ = new QLineEdit(tabControl_);
    stringEdit_->setObjectName(QStringLiteral("StringEdit"));
    integerEdit_ = new QLineEdit(tabControl_);
    integerEdit_->setObjectName(QStringLiteral("IntegerEdit"));
    yesNoCombo_ = new QComboBox(tabControl_);
    yesNoCombo_->setObjectName(QStringLiteral("TFCombo"));
    yesNoCombo_->addItems({QStringLiteral("참"), QStringLiteral("거짓")});
    // lists_ is indexed by NamedList, and kListNames follows the same order.
    for (int i = 0; i < kNamedListCount; ++i) {
        lists_[static_cast<std::size_t>(i)] = new QComboBox(tabControl_);
        lists_[static_cast<std::size_t>(i)]->setObjectName(QString::fromLatin1(kListNames[i]));
    }
    extraButton_ = new QPushButton(tabControl_);
    extraButton_->setObjectName(QStringLiteral("ExtraBtn"));
    connect(extraButton_, &QPushButton::clicked, this, [this] { runButton(); });

    std::vector<QWidget*> editors{stringEdit_, integerEdit_, yesNoCombo_, extraButton_};
    for (QComboBox* list : lists_)
        editors.push_back(list);
    // Every editor gets the grid font, starts hidden and sends its events through eventFilter.
    // Combos also get StrongFocus so placeEditor can focus them, and each applies on activated.
    for (QWidget* editor : editors) {
        editor->setFont(pixelFont(kGridFontPixels, false));
        editor->hide();
        editor->installEventFilter(this);
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            combo->setFocusPolicy(Qt::StrongFocus);
            connect(combo, &QComboBox::activated, this, [this, combo] { applyCombo(combo); });
        }
    }
    // These filters catch right clicks on every part, grid keys and viewport releases, and the
    // split bar's mouse drag.
    grid_->installEventFilter(this);
    grid_->viewport()->installEventFilter(this);
    split_->installEventFilter(this);
    tabControl_->installEventFilter(this);
    tabs_->installEventFilter(this);
    objListPanel_->installEventFilter(this);
}

void TObjectEdit_f::placeOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect whole = screen->geometry();
    const QRect work = screen->availableGeometry();
    const int nonClient = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int reserve = std::max(kBottomReserveMinimum, whole.bottom() - work.bottom());
    // Example: a 1080-pixel screen with a 40-pixel reserve and a 30-pixel title bar. The fixed,
    // title and reserve parts sum to 123, so the first loop grows 38 rows to 56 (56*17 = 952 ≤
    // 957, 57*17 > 957). The window then gets 952 + 53 = 1005 pixels.
    int rows = whole.height() < kLowScreen ? kRowsLow : whole.height() < kMediumScreen ? kRowsMedium : kRowsHigh;
    // The grid's rows fill the screen above the reserve: the height grows by whole rows while
    // the next row still fits.
    const int fixed = kObjListPanelHeight + kTabHeight;
    while ((rows + 1) * kRowStep + fixed + nonClient + reserve <= whole.height())
        ++rows;
    // Shrinks the start count on small screens, keeping at least one row. A 600-high screen with
    // the same extras drops from 32 to 28 rows.
    while (rows > 1 && rows * kRowStep + fixed + nonClient + reserve > whole.height())
        --rows;
    resize(kEditorWidth, rows * kRowStep + fixed);
    // Docked against the screen's right edge and offset down by the title-bar metric.
    move(whole.left() + whole.width() - kEditorWidth, whole.top() + nonClient);
    // Split at 89 leaves the caption column 88 wide, since setSplit gives column 0 position - 1.
    split_->move(kDefaultColumnWidth + 1, kTabHeight);
}

void TObjectEdit_f::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Layout is redone on show and on each resize. layoutParts hides the editors before moving
    // anything.
    layoutParts();
}

void TObjectEdit_f::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutParts();
}

void TObjectEdit_f::layoutParts() {
    HideEditors();
    const int width = this->width();
    objListPanel_->setGeometry(0, 0, width, kObjListPanelHeight);
    // For a width of 250 the inset is 12: the list starts at x 6, is 238 wide and is centred
    // vertically in the panel.
    const int inset = width / 20;
    objList_->setGeometry(inset / 2, (kObjListPanelHeight - objList_->sizeHint().height()) / 2, width - inset,
                          objList_->sizeHint().height());
    tabControl_->setGeometry(0, kObjListPanelHeight, width, height() - kObjListPanelHeight);
    tabs_->setGeometry(0, 0, width, kTabHeight);
    // Rounds down to whole rows, e.g. (972 - 20) / 17 * 17 = 952, so no partial row shows at the
    // bottom.
    const int gridHeight = (tabControl_->height() - kTabHeight) / kRowStep * kRowStep;
    grid_->setGeometry(0, kTabHeight, width, gridHeight);
    // Reapplies the current split so both column widths fit the new width.
    setSplit(split_->x());
    if (activeEditor_)
        positionActiveEditor();
}

void TObjectEdit_f::setSplit(int position) {
    split_->setGeometry(position, kTabHeight, kSplitWidth, grid_->height());
    split_->raise();
    // Example: width 250 and split 89 give columns of 88 and 250 - 88 - 30 = 132.
    grid_->setColumnWidth(0, position - 1);
    grid_->setColumnWidth(1, tabControl_->width() - (position - 1) - kColumnSlack);
    positionActiveEditor();
}

// ---- Showing an object

void TObjectEdit_f::ShowObject(Component* object, bool rebuild) {
    // An object the current window no longer holds (deleted, or its window closed) may be
    // gone: it is not looked into.
    if (object && hooks_.currentWindow && !ownedByCurrentWindow(object)) {
        // Forces a rebuild, since a value-only refresh would keep the old object's rows.
        object = nullptr;
        rebuild = true;
    }
    shown_ = object;
    // The kind is found from the class name; no object gives NoObject.
    shownKind_ = object ? objects::KindOfClassName(object->className()) : kind::NoObject;
    std::vector<GridRow> rows = CurrentPage() == kPropertyPage ? PropertyRows(object, *names_) : EventRows(object);
    if (!rebuild) {
        // Value-only path: rows are kept and the open editor is reset to its row's new value.
        // Typed text is replaced, and a combo whose value is not listed gets index -1.
        model_->UpdateValues(std::move(rows));
        if (activeEditor_ && editedRow_ >= 0) {
            const QString text = cellText(editedRow_);
            if (auto* edit = qobject_cast<QLineEdit*>(activeEditor_))
                edit->setText(text);
            else if (auto* combo = qobject_cast<QComboBox*>(activeEditor_))
                combo->setCurrentIndex(combo->findText(text));
            else if (activeEditor_ == extraButton_)
                extraButton_->setText(text);
        }
        return;
    }
    HideEditors();
    model_->SetRows(std::move(rows));
    // lastRow_ restarts at 0 so placeEditor's up/down test starts from the top row.
    lastRow_ = 0;
    editedRow_ = -1;
    if (model_->rowCount() > 0) {
        grid_->scrollToTop();
        // Blocked so setting the current index does not also call chooseEditor; it is called once,
        // directly.
        const QSignalBlocker blocker(grid_->selectionModel());
        grid_->setCurrentIndex(model_->index(0, 0));
        chooseEditor(0);
    }
}

bool TObjectEdit_f::ownedByCurrentWindow(const Component* object) const {
    const Component* window = hooks_.currentWindow();
    if (!window)
        return false;
    if (object == window)
        return true;
    // Compares addresses only: the object itself may have been freed.
    std::vector<const Component*> pending{window};
    // An explicit stack walks every owned object of the window at any depth. Only pointers are
    // compared; no object is dereferenced except the owners already in the tree.
    while (!pending.empty()) {
        const Component* owner = pending.back();
        pending.pop_back();
        for (const auto& owned : owner->components()) {
            if (owned.get() == object)
                return true;
            pending.push_back(owned.get());
        }
    }
    return false;
}

void TObjectEdit_f::FillObjectList() {
    const std::vector<ObjectListEntry> entries =
        ObjectListEntries(hooks_.currentWindow ? hooks_.currentWindow() : nullptr);
    // The combo is cleared and refilled silently. listObjects_ gets one entry per combo item in
    // the same order, which the activated handler and the reselect code depend on.
    const QSignalBlocker blocker(objList_);
    objList_->clear();
    listObjects_.clear();
    for (const ObjectListEntry& entry : entries) {
        objList_->addItem(components::FromCp949(entry.text));
        listObjects_.push_back(entry.object);
    }
}

// Null means the current window when that hook is set. The list is rebuilt and the object's entry
// selected, or index -1 if it is not listed, before the grid is rebuilt.
void TObjectEdit_f::ShowInEditor(Component* object) {
    if (!object && hooks_.currentWindow)
        object = hooks_.currentWindow();
    FillObjectList();
    const auto it = std::ranges::find(listObjects_, object);
    {
        const QSignalBlocker blocker(objList_);
        objList_->setCurrentIndex(it == listObjects_.end() ? -1 : static_cast<int>(it - listObjects_.begin()));
    }
    ShowObject(object, true);
}

int TObjectEdit_f::CurrentPage() const { return tabs_->currentIndex(); }

void TObjectEdit_f::SetCurrentPage(int page) { tabs_->setCurrentIndex(page); }

bool TObjectEdit_f::ActiveEditorIsList() const { return qobject_cast<QComboBox*>(activeEditor_) != nullptr; }

// Builds the help context from the page, the current row's caption (empty when no row is current)
// and the shown kind. It also records whether the current-window hook exists and returns a window.
objects::HelpKey TObjectEdit_f::HelpKeyOfRow() const {
    objects::HelpContext context;
    context.focus = CurrentPage() == kPropertyPage ? objects::HelpContext::Focus::ObjectEditorProperties
                                                   : objects::HelpContext::Focus::ObjectEditorCommands;
    const GridRow* row = model_->RowAt(currentRow());
    const std::string caption = row ? row->caption : std::string();
    context.rowCaption = caption;
    if (shown_)
        context.selectedKind = shownKind_;
    context.windowOpen = hooks_.currentWindow && hooks_.currentWindow();
    return objects::ResolveHelpKey(context);
}

// ---- Editors

void TObjectEdit_f::HideEditors() {
    // Clears any pending popup so a double-click timer firing later does not open a list that is
    // now hidden.
    pendingPopup_ = nullptr;
    // Only hides widgets. activeEditor_ and editedRow_ stay, so positionActiveEditor skips the
    // hidden editor and the grid's key handler can show it again.
    for (QWidget* editor : {static_cast<QWidget*>(stringEdit_), static_cast<QWidget*>(integerEdit_),
                            static_cast<QWidget*>(yesNoCombo_), static_cast<QWidget*>(extraButton_)})
        editor->hide();
    for (QComboBox* list : lists_)
        list->hide();
}

QString TObjectEdit_f::cellText(int row) const {
    const GridRow* r = model_->RowAt(row);
    // Decodes the row's CP949 value; a row outside the model gives an empty string.
    return r ? components::FromCp949(r->value) : QString();
}

// -1 when the grid has no current index.
int TObjectEdit_f::currentRow() const { return grid_->currentIndex().isValid() ? grid_->currentIndex().row() : -1; }

void TObjectEdit_f::chooseEditor(int row) {
    HideEditors();
    // activeEditor_ is cleared first, so a row with no editor leaves none active.
    activeEditor_ = nullptr;
    editedRow_ = row;
    const GridRow* r = model_->RowAt(row);
    if (!r)
        return;
    // The event page always uses the button. Its event is taken from the row, or looked up by
    // caption when the row carries none.
    if (CurrentPage() == kEventPage) {
        editedEvent_ = r->event != objects::event::NoEvent ? r->event : objects::EventIdOfCaption(r->caption);
        extraButton_->setText(cellText(row));
        placeEditor(extraButton_, row);
        return;
    }
    editedProperty_ = objects::PropertyIdOfCaption(r->caption);
    // Rows with an empty caption get no editor.
    if (r->caption.empty())
        return;
    // The editor depends on both the property and the shown object's kind.
    const RowEditor editor = EditorOfProperty(editedProperty_, shownKind_);
    const QString text = cellText(row);
    QWidget* chosen = nullptr;
    switch (editor.kind) {
    case EditorKind::None: return;
    case EditorKind::YesNo:
        yesNoCombo_->setCurrentIndex(yesNoCombo_->findText(text));
        chosen = yesNoCombo_;
        break;
    case EditorKind::Text:
        stringEdit_->setText(text);
        chosen = stringEdit_;
        break;
    case EditorKind::Integer:
        integerEdit_->setText(text);
        chosen = integerEdit_;
        break;
    case EditorKind::Button:
        extraButton_->setText(text);
        chosen = extraButton_;
        break;
    case EditorKind::List: {
        editedList_ = editor.list;
        QComboBox* combo = lists_[static_cast<std::size_t>(editor.list)];
        // The list is refilled each time a row is chosen. It stays empty without a shown object,
        // and findText gives -1 when the cell's value is not among the entries.
        combo->clear();
        if (shown_)
            for (const std::string& entry : listEntries(editor.list))
                combo->addItem(components::FromCp949(entry));
        combo->setCurrentIndex(combo->findText(text));
        chosen = combo;
        break;
    }
    }
    placeEditor(chosen, row);
}

void TObjectEdit_f::placeEditor(QWidget* editor, int row) {
    // cell is in viewport coordinates. top adds the grid's and viewport's offsets and goes one
    // pixel up so the 19-pixel editor covers the grid line above the cell.
    const QRect cell = grid_->visualRect(model_->index(row, 1));
    const QRect view = grid_->viewport()->rect();
    const int height = kRowHeight + kEditorExtraHeight;
    int top = grid_->y() + grid_->viewport()->y() + cell.top() - 1;
    // A cell not wholly in view pins the editor to the grid's bottom when the row is below the
    // last placed row, and to its top otherwise.
    if (!cell.isValid() || cell.bottom() > view.bottom() || cell.top() < view.top())
        top = row > lastRow_ ? grid_->y() + grid_->height() - height : grid_->y();
    lastRow_ = row;
    editor->setGeometry(grid_->columnWidth(0) + kSplitWidth, top, grid_->columnWidth(1) + kEditorExtraWidth, height);
    editor->show();
    editor->raise();
    activeEditor_ = editor;
    // Focus goes to the editor only in the active window. The button never takes it, so keys stay
    // with the grid, where Enter and Space click it.
    if (isActiveWindow() && editor != extraButton_)
        editor->setFocus();
}

void TObjectEdit_f::positionActiveEditor() {
    if (activeEditor_ && activeEditor_->isVisible() && editedRow_ >= 0)
        placeEditor(activeEditor_, editedRow_);
}

void TObjectEdit_f::moveRow(int delta) {
    // The target row is clamped to the grid. setCurrentIndex then triggers chooseEditor through
    // currentRowChanged.
    const int row = std::clamp(currentRow() + delta, 0, model_->rowCount() - 1);
    if (row != currentRow())
        grid_->setCurrentIndex(model_->index(row, 0));
}

void TObjectEdit_f::movePage(bool down) {
    grid_->setFocus();
    QScrollBar* bar = grid_->verticalScrollBar();
    // Scrolls a page, then selects the row at the viewport's bottom or top edge. rowAt gives -1
    // past the last row, which selects the last row.
    bar->setValue(bar->value() + (down ? bar->pageStep() : -bar->pageStep()));
    const int row = down ? grid_->rowAt(grid_->viewport()->height() - 1) : grid_->rowAt(0);
    grid_->setCurrentIndex(model_->index(row < 0 ? model_->rowCount() - 1 : row, 0));
}

// ---- Applying

EditContext TObjectEdit_f::context() const { return EditContext{*names_, hooks_.isWindowName}; }

void TObjectEdit_f::applyLineEdit() {
    auto* edit = qobject_cast<QLineEdit*>(activeEditor_);
    const GridRow* row = model_->RowAt(editedRow_);
    // Needs a line editor, a shown object and a row. A failed CP949 conversion restores the cell's
    // text and applies nothing.
    if (!edit || !shown_ || !row)
        return;
    bool ok = false;
    const std::string text = toCp949(edit->text(), ok);
    if (!ok) {
        edit->setText(cellText(editedRow_));
        return;
    }
    const std::string cell = row->value;
    // The old cell value goes with the new text; stringEdit_ applies as text and the other line
    // editor as an integer.
    carryOut(edit == stringEdit_ ? ApplyText(*shown_, editedProperty_, text, cell, context())
                                 : ApplyInteger(*shown_, editedProperty_, text, cell, context()));
}

void TObjectEdit_f::applyCombo(QComboBox* combo) {
    // Ignores combos that are not the active editor and combos with no entry selected.
    if (!shown_ || combo != activeEditor_ || combo->currentIndex() < 0)
        return;
    bool ok = false;
    const std::string text = toCp949(combo->currentText(), ok);
    if (!ok)
        return;
    carryOut(combo == yesNoCombo_ ? ApplyYesNo(*shown_, editedProperty_, text, context())
                                  : ApplyListChoice(*shown_, editedProperty_, editedList_, text, context()));
}

void TObjectEdit_f::cycleCombo(QComboBox* combo) {
    if (combo->count() == 0)
        return;
    // Wraps to the first entry, e.g. index 2 of 3 becomes 0; -1 also becomes 0. The choice is
    // applied at once.
    combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
    applyCombo(combo);
}

void TObjectEdit_f::carryOut(const ApplyResult& result) {
    const QString shown = components::FromCp949(result.shownText);
    // On refusal only a line editor is reset to the cell's old text; a combo keeps its choice.
    if (!result.applied) {
        if (auto* edit = qobject_cast<QLineEdit*>(activeEditor_))
            edit->setText(cellText(editedRow_));
        return;
    }
    model_->SetValue(editedRow_, result.shownText);
    if (auto* edit = qobject_cast<QLineEdit*>(activeEditor_))
        edit->setText(shown);
    // Calls a hook only when it is set, so unset hooks silently skip their effect.
    auto call = [](const auto& hook, auto&&... args) {
        if (hook)
            hook(std::forward<decltype(args)>(args)...);
    };
    // Effects run in the order the apply result lists them.
    for (const Effect& effect : result.effects) {
        Component* object = effect.object;
        switch (effect.kind) {
        case EffectKind::SyncView: call(hooks_.syncView, *object); break;
        case EffectKind::Post:
            if (object)
                bus_.Post(effect.message, object);
            else
                bus_.Post(effect.message);
            break;
        // Refreshes only values, keeping the selected row and its editor.
        case EffectKind::RefreshValues: ShowObject(shown_, false); break;
        case EffectKind::RenameWindowItem: call(hooks_.renameWindowItem, effect.oldName, effect.newName); break;
        case EffectKind::RenameWindow: call(hooks_.renameWindow, effect.oldName, effect.newName); break;
        // The list is rebuilt and the object reselected without emitting activated, so no select
        // message is posted.
        case EffectKind::ReplaceListEntry: {
            FillObjectList();
            const auto it = std::ranges::find(listObjects_, object);
            const QSignalBlocker blocker(objList_);
            objList_->setCurrentIndex(it == listObjects_.end() ? -1 : static_cast<int>(it - listObjects_.begin()));
            break;
        }
        case EffectKind::SelectOnly: call(hooks_.selectOnly, *object); break;
        case EffectKind::SetStartVisible: call(hooks_.setStartVisible, *object, effect.flag); break;
        case EffectKind::RaiseWindow: call(hooks_.raiseWindow, *object); break;
        case EffectKind::RecreateFrame: call(hooks_.recreateFrame, *object); break;
        // Brings this window back to the front and gives it activation.
        case EffectKind::ReactivateEditor:
            activateWindow();
            raise();
            break;
        }
    }
}

// ---- The button

void TObjectEdit_f::runButton() {
    // The property page's button does nothing without a shown object.
    if (CurrentPage() == kEventPage)
        OpenCommandEditor();
    else if (shown_)
        RunPropertyDialog(editedProperty_);
}

void TObjectEdit_f::OpenCommandEditor() {
    // Kinds at or past NoObject and a null object are rejected first. Kinds without events, except
    // Function, get an information prompt.
    if (shownKind_ >= kind::NoObject || !shown_)
        return;
    if (!KindHasEvents(shownKind_) && shownKind_ != kind::Function) {
        prompts_.Ask(platform::codepage::utf8ToCp949("해당하는 사건이 존재하지않습니다"),
                     platform::codepage::utf8ToCp949("안내"), project::PromptButtons::Ok,
                     project::PromptIcon::Information);
        return;
    }
    const GridRow* row = model_->RowAt(editedRow_);
    // Without a command editor link or a selected row nothing opens.
    if (!commandEditor_ || !row)
        return;
    commandEditor_->SetWholeProjectMode(false);
    // The target window comes from the current-window hook, or else from the shown object's own
    // window.
    commandEditor_->SetTargetWindow(hooks_.currentWindow ? hooks_.currentWindow() : &shown_->window());
    commandEditor_->SetTargetObject(shown_);
    commandEditor_->SetTitle(row->caption);
    // A function row edits its slot's body and declaration; any other row edits its event's text.
    if (shownKind_ == kind::Function) {
        commandEditor_->SetTargetEvent(objects::event::UserFunction);
        commandEditor_->SetFunctionSlot(row->slot);
        commandEditor_->OpenEditor(FunctionBodyText(*shown_, row->slot));
        commandEditor_->OpenDeclaration(FunctionHeadText(*shown_, row->slot));
        return;
    }
    commandEditor_->SetTargetEvent(row->event);
    commandEditor_->OpenEditor(objects::GetEventText(*shown_, row->event));
}

// ---- Keys and the mouse

bool TObjectEdit_f::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    auto* widget = qobject_cast<QWidget*>(watched);
    // A right press on these parts goes to the rightPress hook at its global position. It is
    // swallowed even when no hook is set.
    if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton &&
        (watched == grid_->viewport() || watched == tabControl_ || watched == tabs_ || watched == objListPanel_)) {
        if (hooks_.rightPress)
            hooks_.rightPress(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    // The split bar takes only mouse events: a left press starts a drag, and moves and release
    // count only while dragging.
    if (watched == split_) {
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            startSplitDrag(mouse->globalPosition().toPoint());
            return true;
        }
        if (type == QEvent::MouseMove && splitDragging_) {
            moveSplitDrag(mouse->globalPosition().toPoint());
            return true;
        }
        if (type == QEvent::MouseButtonRelease && splitDragging_) {
            // Finishes at the last recorded drag position, not at the release point.
            finishSplitDrag(splitDragPosition_);
            return true;
        }
        return false;
    }
    if (watched == grid_ && type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl hides the editor but still lets the grid handle the key.
        if (key->key() == Qt::Key_Control) {
            HideEditors();
            return false;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space) &&
            activeEditor_ == extraButton_ && extraButton_->isVisible()) {
            extraButton_->click();
            return true;
        }
        // Queued so it runs after the grid has handled the key and chooseEditor has picked the new
        // row's editor; that editor is then shown and focused.
        if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            QTimer::singleShot(0, this, [this] {
                if (activeEditor_ && activeEditor_ != extraButton_) {
                    activeEditor_->show();
                    activeEditor_->setFocus();
                }
            });
        return false;
    }
    // A release in the grid hands focus back to the current editor.
    if (watched == grid_->viewport() && type == QEvent::MouseButtonRelease) {
        if (activeEditor_ && activeEditor_ != extraButton_) {
            activeEditor_->show();
            activeEditor_->setFocus();
        }
        return false;
    }
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (combo && widget && widget->parentWidget() == tabControl_) {
        // A press opens the list only once it proved not to be the start of a double click,
        // which selects the next entry instead.
        if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            pendingPopup_ = combo;
            // Fires after the double-click interval. A double click or HideEditors clears
            // pendingPopup_ first, so the list then never opens.
            QTimer::singleShot(QApplication::doubleClickInterval(), this, [this, combo] {
                if (pendingPopup_ == combo && combo->isVisible()) {
                    pendingPopup_ = nullptr;
                    combo->showPopup();
                }
            });
            return true;
        }
        if (type == QEvent::MouseButtonDblClick) {
            pendingPopup_ = nullptr;
            cycleCombo(combo);
            return true;
        }
        // Swallowed so a release or the wheel never changes a list's value.
        if (type == QEvent::MouseButtonRelease || type == QEvent::Wheel)
            return true;
    }
    if (type == QEvent::KeyPress && widget && widget->parentWidget() == tabControl_ && widget != split_) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool listOpen = combo && combo->view()->isVisible();
        // Keys with Ctrl or Alt, and keys while a list's popup is open, are left to the widget.
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || listOpen)
            return false;
        auto* edit = qobject_cast<QLineEdit*>(watched);
        switch (key->key()) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: movePage(key->key() == Qt::Key_PageDown); return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // A changed line edit is applied before moving, so Up and Down keep the edit.
            if (edit && edit->text() != cellText(editedRow_))
                applyLineEdit();
            moveRow(key->key() == Qt::Key_Down ? 1 : -1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter applies the line edit or the combo, or clicks the button.
            if (edit)
                applyLineEdit();
            else if (combo)
                applyCombo(combo);
            else if (watched == extraButton_)
                extraButton_->click();
            return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TObjectEdit_f::startSplitDrag(QPoint global) {
    splitDragging_ = true;
    // The band starts over the current split, the whole grid high.
    splitDragPosition_ = split_->x();
    splitBand_->setGeometry(split_->x(), grid_->y(), kSplitWidth, grid_->height());
    splitBand_->show();
    moveSplitDrag(global);
}

void TObjectEdit_f::moveSplitDrag(QPoint global) {
    // split_ is a child of the tab control, so this gives the cursor's x in tab-control
    // coordinates.
    const int position = split_->mapFromGlobal(global).x() + split_->x();
    splitDragPosition_ = position;
    // Going past either limit ends the drag at once instead of moving the band.
    if (position < kSplitLowest || position > grid_->width() - kSplitMargin) {
        finishSplitDrag(position);
        return;
    }
    splitBand_->move(position, grid_->y());
}

void TObjectEdit_f::finishSplitDrag(int position) {
    splitDragging_ = false;
    splitBand_->hide();
    // Example: grid width 250 and position 210 exceed 250 - 50, so the split lands at 195;
    // position 20 lands at 35.
    if (position < kSplitLowest)
        position = kSplitLowestAfter;
    else if (position > grid_->width() - kSplitMargin)
        position = grid_->width() - kSplitMarginAfter;
    setSplit(position);
}

} // namespace hanu::editors
