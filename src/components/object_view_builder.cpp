/*
 * Turns designed objects into Qt widgets and keeps those widgets matching the objects' stored
 * properties. A table pairs each visual kind with a function that makes its widget and a function
 * that copies the kind's own properties onto it. Create refuses objects whose class is not a
 * control, makes the widget through the virtual createWidget, then runs Sync. Sync sets bounds and
 * font, runs the kind's sync function from the table, and finally calls the derived builder's
 * applyBehaviour, so that behaviour can override the stored look. SyncWindowLook separately gives
 * a window's colour and font to its client area.
 */
#include "components/object_view_builder.h"

#include "components/captioned_area.h"
#include "components/effect_label.h"
#include "components/file_view.h"
#include "components/folder_tree.h"
#include "components/gauge.h"
#include "components/multi_button.h"
#include "components/shaped_window.h"
#include "components/property_readers.h"
#include "components/stored_pictures.h"
#include "objects/value_domains.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>
#include <iterator>

namespace hanu::components {
namespace {

namespace kind = objects::kind;
using objects::Component;

// The scroll bar kind whose bar stands upright.
constexpr int kVerticalScrollBar = 1;
// The Max that scroll bars and gauges use when the object stores none; with no stored Min either,
// the range is 0 to 100.
constexpr int kDefaultRange = 100;
// A text grid's stored size and cell size when its class stores none.
constexpr int kGridDefaultCount = 5;
constexpr int kGridDefaultColumnWidth = 64;
constexpr int kGridDefaultRowHeight = 24;
// A data grid without columns shows a row of empty cells.
constexpr int kDataGridEmptyColumns = 3;
// These placeholder sizes apply only when the grid stores no columns; a grid with stored columns
// gets those columns and no rows.
constexpr int kDataGridEmptyRows = 1;
// The last glyph layout (ㄱㅇ하).
constexpr int kLastButtonLayout = static_cast<int>(MultiButton::Layout::Bottom);
// The gauge's last colour style and direction, as stored.
constexpr int kGaugeThreeColours = 2;
constexpr int kGaugeLastDirection = 5;
// The effect label's stored defaults: raised, shadowed, bitmap-filled glyphs; a 2-pixel shadow.
constexpr int kArtStyleDefault = as3DRaise | asShadow | asBitmap;
constexpr int kShadowLengthDefault = 2;
// The stored text alignments: left, right, centre.
constexpr int kAlignRight = 1;
constexpr int kAlignCentre = 2;
// The file view's and the folder tree's stored defaults.
constexpr int kLastViewStyle = static_cast<int>(TQVFlieView::ViewStyle::Details);
constexpr unsigned kDirTypesDefault = dtNormal | dtAll;

// The cast is not checked, so callers must pass a view of the class that the kind's make function
// creates.
template <typename Widget>
Widget& as(QWidget& view) {
    return static_cast<Widget&>(view);
}

// ---- Widgets of each kind.

QWidget* makeEdit(QWidget* parent) { return new QLineEdit(parent); }
QWidget* makeMemo(QWidget* parent) { return new QPlainTextEdit(parent); }
QWidget* makeCheckBox(QWidget* parent) { return new QCheckBox(parent); }
QWidget* makeRadioButton(QWidget* parent) { return new QRadioButton(parent); }
QWidget* makeListBox(QWidget* parent) { return new QListWidget(parent); }
QWidget* makeGroupBox(QWidget* parent) { return new QGroupBox(parent); }
QWidget* makeButton(QWidget* parent) { return new QPushButton(parent); }
QWidget* makeGrid(QWidget* parent) { return new QTableWidget(parent); }
// A data grid shows the rows of a data set through a model of its own; until it is bound it
// shows empty placeholder cells.
QWidget* makeDataGrid(QWidget* parent) {
    // The model is parented to the grid, so it is deleted with the grid. syncDataGrid finds it
    // again with qobject_cast, so setting another model stops the placeholder updates.
    auto* grid = new QTableView(parent);
    grid->setModel(new QStandardItemModel(grid));
    return grid;
}
QWidget* makeScrollBar(QWidget* parent) { return new QScrollBar(parent); }
QWidget* makeGauge(QWidget* parent) { return new TQVPrgBar(parent); }
QWidget* makeEffectLabel(QWidget* parent) { return new TQVMulLabel(parent); }
QWidget* makePictureBox(QWidget* parent) { return new TQVCoolForm(parent); }

QWidget* makeComboBox(QWidget* parent) {
    auto* combo = new QComboBox(parent);
    // Editable so that syncComboBox's setEditText can show a stored Text that is not among the
    // items; a non-editable combo box has no edit text to set.
    combo->setEditable(true);
    return combo;
}

QWidget* makeLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    // Only the starting alignment: syncLabel replaces it with the alignment the object stores.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget* makeRaised(QWidget* parent) { return new CaptionedArea(CaptionedArea::Outline::Raised, parent); }
QWidget* makeMultiButton(QWidget* parent) { return new MultiButton(parent); }
QWidget* makeSunken(QWidget* parent) { return new CaptionedArea(CaptionedArea::Outline::Sunken, parent); }
QWidget* makeDock(QWidget* parent) { return new CaptionedArea(CaptionedArea::Outline::Dock, parent); }
QWidget* makeToolBar(QWidget* parent) { return new CaptionedArea(CaptionedArea::Outline::ToolBar, parent); }

QWidget* makeMediaPlayer(QWidget* parent) {
    auto* player = new CaptionedArea(CaptionedArea::Outline::None, parent);
    player->setFill(Qt::black, Qt::white);
    return player;
}

// Graphic objects have no surface of their own: they draw on their parent's.
QWidget* makeGraphic(QWidget* parent) {
    auto* graphic = new CaptionedArea(CaptionedArea::Outline::None, parent);
    graphic->setTransparent(true);
    return graphic;
}

QWidget* makeFileView(QWidget* parent) { return new TQVFlieView(parent); }
QWidget* makeFolderTree(QWidget* parent) { return new TDirTree(parent); }

// ---- Bringing each kind in step with its object.

void syncNothing(QWidget&, const Component&) {}

void syncEdit(QWidget& view, const Component& object) { as<QLineEdit>(view).setText(TextOf(object, "Text")); }

void syncMemo(QWidget& view, const Component& object) {
    auto& memo = as<QPlainTextEdit>(view);
    // The stored lines become one newline-separated text; an empty list gives an empty memo.
    memo.setPlainText(LinesOf(object, "Lines.Strings").join('\n'));
    memo.setLineWrapMode(FlagOf(object, "WordWrap") ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

// Check boxes and radio buttons also show whether they are checked (a radio button checked
// turns its siblings off, as in a running program).
void syncCheckable(QWidget& view, const Component& object) {
    // QAbstractButton is the common base of QCheckBox and QRadioButton, which is what lets one
    // function serve both kinds in the table.
    auto& button = as<QAbstractButton>(view);
    button.setText(TextOf(object, "Caption"));
    button.setChecked(FlagOf(object, "Checked"));
}

void syncListBox(QWidget& view, const Component& object) {
    auto& list = as<QListWidget>(view);
    // Cleared first, so each sync replaces the items rather than appending a second copy.
    list.clear();
    list.addItems(LinesOf(object, "Items.Strings"));
}

void syncComboBox(QWidget& view, const Component& object) {
    auto& combo = as<QComboBox>(view);
    combo.clear();
    combo.addItems(LinesOf(object, "Items.Strings"));
    // Set after addItems, because adding items to an empty combo box makes the first item current
    // and shows its text; this keeps the stored Text instead.
    combo.setEditText(TextOf(object, "Text"));
}

// A button shows its glyph beside its caption.
void syncBitBtn(QWidget& view, const Component& object) {
    auto& button = as<QPushButton>(view);
    button.setText(TextOf(object, "Caption"));
    const QPixmap glyph = GlyphOf(object);
    // A null glyph clears the icon, so a glyph removed from the object also disappears from the
    // button.
    button.setIcon(glyph.isNull() ? QIcon() : QIcon(glyph));
    if (!glyph.isNull())
        button.setIconSize(glyph.deviceIndependentSize().toSize());
}

// A multi-button in its style with its glyphs, group and state.
void syncMultiButton(QWidget& view, const Component& object) {
    auto& button = as<MultiButton>(view);
    button.setCaption(TextOf(object, "Caption"));
    button.setStyle(IntegerOf(object, "Style"));
    button.setNumGlyphs(IntegerOf(object, "NumGlyphs", 1));
    button.setGlyphs(StoredImageOf(object, "Glyph.Data"));
    // Clamped so a stored value outside the enum cannot become an invalid Layout; for example, a
    // stored 9 shows as Bottom and a negative value as 0.
    button.setLayout(static_cast<MultiButton::Layout>(std::clamp(IntegerOf(object, "Layout"), 0, kLastButtonLayout)));
    button.setMargin(IntegerOf(object, "Margin", -1));
    button.setSpacing(IntegerOf(object, "Spacing", MultiButton::kDefaultSpacing));
    button.setGroupIndex(IntegerOf(object, "GroupIndex"));
    button.setAllowAllUp(FlagOf(object, "AllowAllUp"));
    button.setDown(FlagOf(object, "Down"));
    button.setRepeating(FlagOf(object, "Repeating"));
    button.setAutoTextColor(FlagOf(object, "AutoTextColor"));
    // The sound names are copied into public fields; this function does not play them.
    button.clickSound = TextOf(object, "SoundClick");
    button.enterSound = TextOf(object, "SoundMouseOver");
}

// The picture box draws its picture stretched, through its effect when the picture is new,
// and may give its window the picture's shape.
void syncPictureBox(QWidget& view, const Component& object) {
    auto& box = as<TQVCoolForm>(view);
    // setBoxWidth keeps only a low byte of at least kLeastBoxWidth, so odd stored values are
    // narrowed there.
    box.setBoxWidth(IntegerOf(object, "BoxWidth", TQVGraphicEx::kDefaultBoxWidth));
    box.setEffect(IntegerOf(object, "Effect"));
    box.setPicture(StoredImageOf(object, "Picture.Data"));
    box.setAutoSize(FlagOf(object, "AutoSize"));
    // An object that stores no Draggable counts as draggable.
    box.setDraggable(FlagOf(object, "Draggable", true));
    box.setTransFrmed(FlagOf(object, "TransFrmed"));
}

// The backgrounds show the picture they store.

void syncPanel(QWidget& view, const Component& object) {
    auto& area = as<CaptionedArea>(view);
    area.setCaption(TextOf(object, "Caption"));
    area.setPicture(StoredImageOf(object, "Picture.Data"),
                    FlagOf(object, "Center") ? CaptionedArea::Placement::Centre : CaptionedArea::Placement::Tile);
}

void syncDock(QWidget& view, const Component& object) {
    as<CaptionedArea>(view).setPicture(StoredImageOf(object, "Background.Data"), CaptionedArea::Placement::Tile);
}

// The designer's still view of an animation (a running program plays it in a view of its own).
void syncAnimation(QWidget& view, const Component& object) {
    // Checked with qobject_cast rather than `as`, so a view of any other class is left untouched.
    auto* still = qobject_cast<CaptionedArea*>(&view);
    if (!still)
        return;
    // A set Stretch flag fills the area with the frame; otherwise the frame sits at the top-left
    // at its own size.
    still->setPicture(AnimationFrameOf(object), FlagOf(object, "Stretch") ? CaptionedArea::Placement::Stretch
                                                                          : CaptionedArea::Placement::TopLeft);
}

void syncGroupBox(QWidget& view, const Component& object) { as<QGroupBox>(view).setTitle(TextOf(object, "Caption")); }

void syncAreaCaption(QWidget& view, const Component& object) {
    as<CaptionedArea>(view).setCaption(TextOf(object, "Caption"));
}

// A label shows its caption placed by its alignment and layout, wrapped when asked, in its
// font's colour, on its own colour unless it is transparent or takes its parent's.
void syncLabel(QWidget& view, const Component& object) {
    auto& label = as<QLabel>(view);
    label.setText(TextOf(object, "Caption"));
    label.setAlignment(CaptionAlignmentOf(object));
    label.setWordWrap(FlagOf(object, "WordWrap"));
    // Starting from the parent's palette makes every colour not set below follow the parent.
    QPalette palette = label.parentWidget() ? label.parentWidget()->palette() : label.palette();
    // The label uses its own font colour only when ParentFont is stored and false; an object
    // storing no ParentFont keeps the parent's colour.
    const bool ownFont = object.HasProperty("ParentFont") && !object.GetBoolean("ParentFont");
    if (ownFont && object.HasProperty("Font.Color"))
        palette.setColor(QPalette::WindowText, ColorOfValue(object.GetInteger("Font.Color")));
    const bool transparent = FlagOf(object, "Transparent");
    const bool ownColour = object.HasProperty("ParentColor") && !object.GetBoolean("ParentColor");
    // The background is painted only for an own, non-transparent colour. A transparent label still
    // gets the Window colour, but it is never filled.
    label.setAutoFillBackground(ownColour && !transparent);
    if (ownColour)
        palette.setColor(QPalette::Window, ColorOfValue(object.GetInteger("Color")));
    label.setPalette(palette);
}

// A data grid always shows both headers; its placeholder cells only while no data set is bound.
void syncDataGrid(QWidget& view, const Component& object) {
    auto& grid = as<QTableView>(view);
    grid.horizontalHeader()->setVisible(true);
    grid.verticalHeader()->setVisible(true);
    grid.verticalHeader()->setDefaultSectionSize(IntegerOf(object, "DefaultRowHeight", kGridDefaultRowHeight));
    // Only the placeholder model made by makeDataGrid is resized; once another model is set, the
    // cast fails and the cells are left alone.
    if (auto* placeholder = qobject_cast<QStandardItemModel*>(grid.model())) {
        const int columns = std::max(0, IntegerOf(object, "ColCount", 0));
        // Worked cases: ColCount absent, 0 or negative gives 3 columns and 1 empty row; ColCount 4
        // gives 4 columns and no rows.
        placeholder->setColumnCount(columns == 0 ? kDataGridEmptyColumns : columns);
        placeholder->setRowCount(columns == 0 ? kDataGridEmptyRows : 0);
    }
}

// The fixed rows and columns of a text grid are its headers, as wide and high as the fixed
// cells they stand for, and as empty as those cells start.
void syncGrid(QWidget& view, const Component& object) {
    auto& grid = as<QTableWidget>(view);
    const int columns = std::max(0, IntegerOf(object, "ColCount", kGridDefaultCount));
    const int rows = std::max(0, IntegerOf(object, "RowCount", kGridDefaultCount));
    const int fixedColumns = IntegerOf(object, "FixedCols");
    const int fixedRows = IntegerOf(object, "FixedRows");
    // Fixed cells are shown by the headers, so they are taken from the cell counts. For example,
    // ColCount 5 with FixedCols 1 gives 4 columns plus a visible vertical header; more fixed than
    // total gives 0.
    grid.setColumnCount(std::max(0, columns - fixedColumns));
    grid.setRowCount(std::max(0, rows - fixedRows));
    grid.horizontalHeader()->setVisible(fixedRows > 0);
    grid.verticalHeader()->setVisible(fixedColumns > 0);
    const int columnWidth = IntegerOf(object, "DefaultColWidth", kGridDefaultColumnWidth);
    const int rowHeight = IntegerOf(object, "DefaultRowHeight", kGridDefaultRowHeight);
    grid.horizontalHeader()->setDefaultSectionSize(columnWidth);
    grid.verticalHeader()->setDefaultSectionSize(rowHeight);
    // Blank labels replace the row and column numbers Qt would otherwise show, because fixed cells
    // start empty.
    grid.setHorizontalHeaderLabels(QStringList(grid.columnCount(), QString()));
    grid.setVerticalHeaderLabels(QStringList(grid.rowCount(), QString()));
    // A header is at least as large as the fixed cells it stands for. FixedRows 1 with row height
    // 24 gives a 24-pixel header; FixedCols 2 with width 64 gives 128. A negative count gives 0.
    grid.horizontalHeader()->setMinimumHeight(std::max(0, fixedRows) * rowHeight);
    grid.verticalHeader()->setMinimumWidth(std::max(0, fixedColumns) * columnWidth);
}

void syncScrollBar(QWidget& view, const Component& object) {
    auto& bar = as<QScrollBar>(view);
    // A stored Kind of 1 stands the bar upright; every other value, or none, lays it flat.
    bar.setOrientation(IntegerOf(object, "Kind") == kVerticalScrollBar ? Qt::Vertical : Qt::Horizontal);
    // QScrollBar treats a Max below Min as equal to Min, and setValue keeps Position inside the
    // range.
    bar.setRange(IntegerOf(object, "Min"), IntegerOf(object, "Max", kDefaultRange));
    bar.setValue(IntegerOf(object, "Position"));
}

// The fallback is a stored-style colour value and goes through the same ColorOfValue conversion as
// a stored one.
QColor colorOf(const Component& object, std::string_view name, std::int64_t fallback) {
    return ColorOfValue(object.HasProperty(name) ? object.GetInteger(name) : fallback);
}

// The colour of an object's own font; the widget's text colour when it stores none.
QColor fontColorOf(const Component& object, const QWidget& view) {
    // The object's font colour applies only when it is stored and ParentFont is not set; otherwise
    // the widget's current text colour is kept.
    if (object.HasProperty("Font.Color") && !FlagOf(object, "ParentFont"))
        return ColorOfValue(object.GetInteger("Font.Color"));
    return view.palette().color(QPalette::WindowText);
}

void syncGauge(QWidget& view, const Component& object) {
    auto& gauge = as<TQVPrgBar>(view);
    // Starting from the gauge's current look keeps any fields this function does not set.
    GaugeLook look = gauge.look();
    look.backgroundColor = colorOf(object, "BackgroundColor", objects::color::BtnFace);
    look.barBitmap = StoredImageOf(object, "BarBitmap.Data");
    look.barColor1 = colorOf(object, "BarColor1", objects::color::Green);
    look.barColor2 = colorOf(object, "BarColor2", objects::color::Yellow);
    look.barColor3 = colorOf(object, "BarColor3", objects::color::Red);
    // Absent, the style is the three-colour one (2); stored values are clamped to 0..2.
    look.colorStyle = static_cast<GaugeLook::ColorStyle>(
        std::clamp(IntegerOf(object, "BarColorStyle", kGaugeThreeColours), 0, kGaugeThreeColours));
    look.borderColor1 = colorOf(object, "BorderColor1", objects::color::BtnShadow);
    look.borderColor2 = colorOf(object, "BorderColor2", objects::color::BtnHighlight);
    look.direction =
        static_cast<GaugeLook::Direction>(std::clamp(IntegerOf(object, "Direction"), 0, kGaugeLastDirection));
    look.min = IntegerOf(object, "Min");
    look.max = IntegerOf(object, "Max", kDefaultRange);
    look.posTextPrefix = TextOf(object, "PosTextPrefix");
    look.posTextSuffix = TextOf(object, "PosTextSuffix");
    look.showBorder = FlagOf(object, "ShowBorder", true);
    look.showPosText = FlagOf(object, "ShowPosText", true);
    look.sect = FlagOf(object, "Sect");
    gauge.setLook(look);
    gauge.setProgress(IntegerOf(object, "Position"));
    QPalette palette = gauge.palette();
    // The position text is drawn in the palette's WindowText colour, so the font colour travels
    // through the palette rather than the look.
    palette.setColor(QPalette::WindowText, fontColorOf(object, view));
    gauge.setPalette(palette);
}

// The effect label: its lines with their effects in its own font.
void syncMultiLabel(QWidget& view, const Component& object) {
    auto& label = as<TQVMulLabel>(view);
    EffectLabelLook look = label.look();
    look.artStyle = static_cast<unsigned>(IntegerOf(object, "ArtStyle", kArtStyleDefault));
    look.items = LinesOf(object, "Items.Strings");
    // Absent, the label counts as transparent, unlike the flags that default to false.
    look.transparent = FlagOf(object, "Transparent", true);
    look.color = colorOf(object, "Color", objects::color::BtnFace);
    look.fontColor = fontColorOf(object, view);
    look.bitmap = StoredImageOf(object, "Bitmap.Data");
    look.shadowColor = colorOf(object, "ShadowColor", objects::color::Gray);
    look.outlineColor = colorOf(object, "OutlineColor", objects::color::White);
    look.shadowLength = IntegerOf(object, "ShadowLength", kShadowLengthDefault);
    const int align = IntegerOf(object, "TextAlign");
    // A stored 1 right-aligns, 2 centres, and any other value, including none, left-aligns.
    look.textAlign = align == kAlignRight ? Qt::AlignRight : align == kAlignCentre ? Qt::AlignHCenter : Qt::AlignLeft;
    label.setLook(look);
}

void syncFileView(QWidget& view, const Component& object) {
    auto& files = as<TQVFlieView>(view);
    // Stored styles are clamped to 0..kLastViewStyle; for example, a negative value shows as 0.
    files.setViewStyle(static_cast<TQVFlieView::ViewStyle>(std::clamp(IntegerOf(object, "ViewStyle"), 0, kLastViewStyle)));
    files.setMultiSelect(FlagOf(object, "MultiSelect"));
    files.setReadOnly(FlagOf(object, "ReadOnly"));
    files.setDragEnabled(FlagOf(object, "EableDrag"));
    files.setReadOnlyColor(colorOf(object, "ReadOnlyCl", objects::color::Teal));
    files.setHiddenColor(colorOf(object, "HiddenCl", objects::color::GrayText));
    files.setPath(TextOf(object, "Path"));
}

void syncFolderTree(QWidget& view, const Component& object) {
    auto& tree = as<TDirTree>(view);
    tree.setReadOnly(FlagOf(object, "ReadOnly"));
    tree.setDropsAccepted(FlagOf(object, "AcceptDropFiles", true));
    tree.setGoBelowRecycleBin(FlagOf(object, "GoBelowRecycleBin"));
    // The stored integer is reinterpreted as flag bits; absent, normal folders of all types are
    // shown.
    tree.setDirTypes(static_cast<unsigned>(IntegerOf(object, "DirTypes", static_cast<int>(kDirTypesDefault))));
    tree.setDriveTypes(static_cast<unsigned>(IntegerOf(object, "DriveTypes", static_cast<int>(kAllDriveTypes))));
}

// The view of each visual kind: how it is made and how it follows its object.
struct KindView {
    objects::ObjectKind kind;
    QWidget* (*make)(QWidget* parent);
    void (*sync)(QWidget& view, const Component& object);
};

// A kind not listed gets no widget from the base createWidget. If a kind were listed twice,
// viewOfKind would use only its first row.
constexpr KindView kKindViews[] = {
    {kind::MultiLabel, makeEffectLabel, syncMultiLabel},
    {kind::Edit, makeEdit, syncEdit},
    {kind::Memo, makeMemo, syncMemo},
    {kind::CheckBox, makeCheckBox, syncCheckable},
    {kind::RadioButton, makeRadioButton, syncCheckable},
    {kind::ListBox, makeListBox, syncListBox},
    {kind::ComboBox, makeComboBox, syncComboBox},
    {kind::GroupBox, makeGroupBox, syncGroupBox},
    {kind::Panel, makeRaised, syncPanel},
    {kind::BitBtn, makeButton, syncBitBtn},
    {kind::StringGrid, makeGrid, syncGrid},
    {kind::MulImage, makePictureBox, syncPictureBox},
    {kind::ScrollBar, makeScrollBar, syncScrollBar},
    {kind::Splitter, makeRaised, syncNothing},
    {kind::MediaPlayer, makeMediaPlayer, syncNothing},
    {kind::OleContainer, makeSunken, syncAreaCaption},
    {kind::ProgressBar, makeGauge, syncGauge},
    {kind::MultiBtn, makeMultiButton, syncMultiButton},
    {kind::Label, makeLabel, syncLabel},
    {kind::Dock, makeDock, syncDock},
    {kind::Toolbar, makeToolBar, syncAreaCaption},
    {kind::AniGif, makeGraphic, syncAnimation},
    {kind::FileVw, makeFileView, syncFileView},
    {kind::DirTree, makeFolderTree, syncFolderTree},
    {kind::DBGrid, makeDataGrid, syncDataGrid},
};

// Linear search over the table; null for a kind with no row.
const KindView* viewOfKind(objects::ObjectKind k) {
    const auto* found =
        std::find_if(std::begin(kKindViews), std::end(kKindViews), [k](const KindView& v) { return v.kind == k; });
    return found == std::end(kKindViews) ? nullptr : found;
}

} // namespace

QWidget* ObjectViewBuilder::Create(const Component& object, QWidget* parent) {
    // Checked before createWidget, so a derived createWidget is never asked to make views for
    // non-controls or for objects without class information.
    if (!object.classInfo() || !object.classInfo()->isControl)
        return nullptr;
    QWidget* view = createWidget(object, parent);
    // A null widget from createWidget is returned as is, with nothing synced.
    if (view)
        Sync(*view, object);
    return view;
}

void ObjectViewBuilder::Sync(QWidget& view, const Component& object) {
    // Goes through the virtual boundsOf, so a derived builder can place views differently from the
    // stored bounds.
    view.setGeometry(boundsOf(object));
    // A control that takes its parent's font follows the font of the view it sits on.
    if (FlagOf(object, "ParentFont"))
        view.setFont(QFont());
    else
        view.setFont(FontOfObject(object, view.parentWidget() ? view.parentWidget()->font() : view.font()));
    if (const KindView* kindView = viewOfKind(object.kind()))
        kindView->sync(view, object);
    // Applied after the kind's sync, so a derived builder's behaviour wins over the stored look at
    // every sync.
    applyBehaviour(view, object);
}

QWidget* ObjectViewBuilder::createWidget(const Component& object, QWidget* parent) {
    const KindView* kindView = viewOfKind(object.kind());
    return kindView ? kindView->make(parent) : nullptr;
}

QRect ObjectViewBuilder::boundsOf(const Component& object) const { return BoundsOf(object); }

void SyncWindowLook(QWidget& client, const Component& window, const QFont& base) {
    // Without a stored Color the client keeps its current palette.
    if (window.HasProperty("Color")) {
        QPalette palette = client.palette();
        palette.setColor(QPalette::Window, ColorOfValue(window.GetInteger("Color")));
        client.setPalette(palette);
    }
    // The font is always set: attributes the window does not store come from `base`.
    client.setFont(FontOfObject(window, base));
}

} // namespace hanu::components
