#include "designer/object_views.h"

#include "designer/object_view_widgets.h"
#include "designer/qt_text.h"
#include "objects/creation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVariant>

#include <algorithm>
#include <cstdlib>

namespace hanu::designer {
namespace {

namespace kind = objects::kind;
using objects::Component;

constexpr const char* kComponentProperty = "hanuComponent";
// Stored colours: the high byte marks a system colour whose low byte is its index.
constexpr std::uint32_t kSystemColourFlag = 0x80000000u;
constexpr std::uint32_t kSystemColourIndexMask = 0xFFu;
// The classic system colour indexes the designer meets.
enum SystemColour : int {
    ActiveCaption = 2, InactiveCaption = 3, Window = 5, WindowText = 8, Highlight = 13,
    HighlightText = 14, BtnFace = 15, BtnShadow = 16, GrayText = 17, BtnText = 18, BtnHighlight = 20,
};
// The font names of the classic platform that stand for the environment's own font here.
constexpr std::string_view kSubstitutedFonts[] = {"MS Sans Serif", "\xB5\xB8\xBF\xF2" /* 돋움 */,
                                                  "\xB1\xBC\xB8\xB2" /* 굴림 */, "System"};
// The bits of a font's style set.
constexpr std::int64_t kFontBold = 1 << 0;
constexpr std::int64_t kFontItalic = 1 << 1;
constexpr std::int64_t kFontUnderline = 1 << 2;
constexpr std::int64_t kFontStrikeOut = 1 << 3;
// The scroll bar kind whose bar stands upright.
constexpr std::int64_t kVerticalScrollBar = 1;
// The file view's columns and the folder tree's root, as their own issue will show them.
const char* const kFileViewColumns[] = {"이름", "크기", "형식", "수정한 날짜"};

std::string textOf(const Component& object, std::string_view name) {
    return object.HasProperty(name) ? object.GetText(name) : std::string();
}

std::vector<std::string> linesOf(const Component& object, std::string_view name) {
    return object.HasProperty(name) ? object.GetLines(name) : std::vector<std::string>{};
}

int intOf(const Component& object, std::string_view name, int fallback = 0) {
    return object.HasProperty(name) ? static_cast<int>(object.GetInteger(name)) : fallback;
}

QStringList toList(const std::vector<std::string>& lines) {
    QStringList list;
    for (const auto& line : lines)
        list << gui::FromCp949(line);
    return list;
}

QFont fontOf(const Component& object, const QFont& base) {
    QFont font = base;
    if (!object.HasProperty("Font.Name"))
        return font;
    const std::string& stored = object.GetText("Font.Name");
    QString family = gui::FromCp949(stored);
    const bool substituted = std::find(std::begin(kSubstitutedFonts), std::end(kSubstitutedFonts), stored) !=
                             std::end(kSubstitutedFonts);
    if (substituted || !QFontDatabase::hasFamily(family))
        family = QString::fromLatin1(gui::kUiFontFamily);
    font.setFamily(family);
    if (const int height = intOf(object, "Font.Height"); height != 0)
        font.setPixelSize(std::abs(height));
    const std::int64_t style = intOf(object, "Font.Style");
    font.setBold(style & kFontBold);
    font.setItalic(style & kFontItalic);
    font.setUnderline(style & kFontUnderline);
    font.setStrikeOut(style & kFontStrikeOut);
    return font;
}

// A label shows its caption placed by its alignment and layout, wrapped when asked, in its
// font's colour, on its own colour unless it is transparent or takes its parent's.
void syncLabel(QLabel& label, const Component& object) {
    static constexpr Qt::Alignment kHorizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    static constexpr Qt::Alignment kVertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    const auto pick = [](const auto& table, int index) {
        return table[index >= 0 && index < static_cast<int>(std::size(table)) ? index : 0];
    };
    label.setAlignment(pick(kHorizontal, intOf(object, "Alignment")) | pick(kVertical, intOf(object, "Layout")));
    label.setWordWrap(object.HasProperty("WordWrap") && object.GetBoolean("WordWrap"));
    QPalette palette = label.parentWidget() ? label.parentWidget()->palette() : label.palette();
    const bool ownFont = object.HasProperty("ParentFont") && !object.GetBoolean("ParentFont");
    if (ownFont && object.HasProperty("Font.Color"))
        palette.setColor(QPalette::WindowText, ColorOfValue(object.GetInteger("Font.Color")));
    const bool transparent = object.HasProperty("Transparent") && object.GetBoolean("Transparent");
    const bool ownColour = object.HasProperty("ParentColor") && !object.GetBoolean("ParentColor");
    label.setAutoFillBackground(ownColour && !transparent);
    if (ownColour)
        palette.setColor(QPalette::Window, ColorOfValue(object.GetInteger("Color")));
    label.setPalette(palette);
}

CaptionedArea* captioned(CaptionedArea::Outline outline, QWidget* parent) { return new CaptionedArea(outline, parent); }

QWidget* createView(Component& object, QWidget* parent) {
    const objects::ObjectKind k = object.kind();
    if (objects::isNonVisualKind(k))
        return new NonVisualView(k, parent);
    switch (k) {
    case kind::Edit: {
        auto* edit = new QLineEdit(parent);
        edit->setReadOnly(true);
        return edit;
    }
    case kind::Memo: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setReadOnly(true);
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        return memo;
    }
    case kind::CheckBox: return new QCheckBox(parent);
    case kind::RadioButton: return new QRadioButton(parent);
    case kind::ListBox: return new QListWidget(parent);
    case kind::ComboBox: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->lineEdit()->setReadOnly(true);
        return combo;
    }
    case kind::GroupBox: return new QGroupBox(parent);
    case kind::Panel: return captioned(CaptionedArea::Outline::Raised, parent);
    case kind::BitBtn: return new QPushButton(parent);
    case kind::StringGrid:
    case kind::DBGrid: {
        auto* grid = new QTableWidget(parent);
        grid->setSelectionMode(QAbstractItemView::NoSelection);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return grid;
    }
    case kind::ScrollBar: return new QScrollBar(parent);
    case kind::Splitter: return captioned(CaptionedArea::Outline::Raised, parent);
    case kind::MediaPlayer: {
        auto* player = captioned(CaptionedArea::Outline::None, parent);
        player->setFill(Qt::black, Qt::white);
        return player;
    }
    case kind::OleContainer: return captioned(CaptionedArea::Outline::Sunken, parent);
    case kind::ProgressBar: return new QProgressBar(parent);
    case kind::MultiBtn: return captioned(CaptionedArea::Outline::Raised, parent);
    case kind::Label: {
        auto* label = new QLabel(parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case kind::MultiLabel:
    case kind::MulImage:
    case kind::AniGif: return captioned(CaptionedArea::Outline::Dashed, parent);
    case kind::Dock: return captioned(CaptionedArea::Outline::Dock, parent);
    case kind::Toolbar: return captioned(CaptionedArea::Outline::ToolBar, parent);
    case kind::FileVw: {
        auto* files = new QTreeWidget(parent);
        QStringList columns;
        for (const char* column : kFileViewColumns)
            columns << QString::fromUtf8(column);
        files->setHeaderLabels(columns);
        files->setRootIsDecorated(false);
        return files;
    }
    case kind::DirTree: {
        auto* tree = new QTreeWidget(parent);
        tree->setHeaderHidden(true);
        auto* root = new QTreeWidgetItem(tree, {QStringLiteral("/")});
        new QTreeWidgetItem(root, {QStringLiteral("home")});
        new QTreeWidgetItem(root, {QStringLiteral("usr")});
        root->setExpanded(true);
        return tree;
    }
    default: return nullptr;
    }
}

void syncTexts(QWidget& view, const Component& object) {
    const objects::ObjectKind k = object.kind();
    const QString caption = gui::FromCp949(textOf(object, "Caption"));
    switch (k) {
    case kind::Edit: static_cast<QLineEdit&>(view).setText(gui::FromCp949(textOf(object, "Text"))); break;
    case kind::Memo:
        static_cast<QPlainTextEdit&>(view).setPlainText(toList(linesOf(object, "Lines.Strings")).join('\n'));
        break;
    case kind::CheckBox: static_cast<QCheckBox&>(view).setText(caption); break;
    case kind::RadioButton: static_cast<QRadioButton&>(view).setText(caption); break;
    case kind::ListBox: {
        auto& list = static_cast<QListWidget&>(view);
        list.clear();
        list.addItems(toList(linesOf(object, "Items.Strings")));
        break;
    }
    case kind::ComboBox: {
        auto& combo = static_cast<QComboBox&>(view);
        combo.clear();
        combo.addItems(toList(linesOf(object, "Items.Strings")));
        combo.setEditText(gui::FromCp949(textOf(object, "Text")));
        break;
    }
    case kind::GroupBox: static_cast<QGroupBox&>(view).setTitle(caption); break;
    case kind::BitBtn: static_cast<QPushButton&>(view).setText(caption); break;
    case kind::Label:
        static_cast<QLabel&>(view).setText(caption);
        syncLabel(static_cast<QLabel&>(view), object);
        break;
    case kind::StringGrid:
    case kind::DBGrid: {
        auto& grid = static_cast<QTableWidget&>(view);
        const int columns = std::max(0, intOf(object, "ColCount", k == kind::DBGrid ? 0 : 5));
        const int rows = std::max(0, intOf(object, "RowCount", k == kind::DBGrid ? 0 : 5));
        const int fixedColumns = intOf(object, "FixedCols", 0);
        const int fixedRows = intOf(object, "FixedRows", 0);
        grid.setColumnCount(std::max(0, columns - fixedColumns));
        grid.setRowCount(std::max(0, rows - fixedRows));
        grid.horizontalHeader()->setVisible(fixedRows > 0 || k == kind::DBGrid);
        grid.verticalHeader()->setVisible(fixedColumns > 0 || k == kind::DBGrid);
        grid.horizontalHeader()->setDefaultSectionSize(intOf(object, "DefaultColWidth", 64));
        grid.verticalHeader()->setDefaultSectionSize(intOf(object, "DefaultRowHeight", 24));
        if (k == kind::DBGrid && columns == 0) {
            grid.setColumnCount(3);
            grid.setRowCount(1);
        }
        break;
    }
    case kind::ScrollBar: {
        auto& bar = static_cast<QScrollBar&>(view);
        bar.setOrientation(intOf(object, "Kind") == kVerticalScrollBar ? Qt::Vertical : Qt::Horizontal);
        bar.setRange(intOf(object, "Min"), intOf(object, "Max", 100));
        bar.setValue(intOf(object, "Position"));
        break;
    }
    case kind::ProgressBar: {
        auto& bar = static_cast<QProgressBar&>(view);
        bar.setRange(intOf(object, "Min"), intOf(object, "Max", 100));
        bar.setValue(intOf(object, "Position"));
        break;
    }
    case kind::MultiLabel: {
        auto& area = static_cast<CaptionedArea&>(view);
        const auto items = linesOf(object, "Items.Strings");
        area.setCaption(items.empty() ? QString() : gui::FromCp949(items.front()));
        area.setCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        area.setCaptionFont(fontOf(object, view.font()));
        break;
    }
    case kind::Panel:
    case kind::OleContainer:
    case kind::MultiBtn:
    case kind::Toolbar: static_cast<CaptionedArea&>(view).setCaption(caption); break;
    default: break;
    }
}

} // namespace

QFont FontOfObject(const objects::Component& object, const QFont& base) { return fontOf(object, base); }

QColor ColorOfValue(std::int64_t value) {
    const auto raw = static_cast<std::uint32_t>(value);
    if (raw & kSystemColourFlag) {
        const QPalette palette;
        switch (static_cast<int>(raw & kSystemColourIndexMask)) {
        case ActiveCaption: return palette.color(QPalette::Active, QPalette::Highlight);
        case InactiveCaption: return palette.color(QPalette::Inactive, QPalette::Mid);
        case Window: return palette.color(QPalette::Base);
        case WindowText: return palette.color(QPalette::Text);
        case Highlight: return palette.color(QPalette::Highlight);
        case HighlightText: return palette.color(QPalette::HighlightedText);
        case BtnShadow: return palette.color(QPalette::Dark);
        case GrayText: return palette.color(QPalette::Disabled, QPalette::Text);
        case BtnText: return palette.color(QPalette::ButtonText);
        case BtnHighlight: return palette.color(QPalette::Light);
        case BtnFace:
        default: return palette.color(QPalette::Button);
        }
    }
    // Stored colours are 0x00BBGGRR.
    return QColor(static_cast<int>(raw & 0xFF), static_cast<int>((raw >> 8) & 0xFF),
                  static_cast<int>((raw >> 16) & 0xFF));
}

void MakeDesignTime(QWidget& widget) {
    widget.setFocusPolicy(Qt::NoFocus);
    widget.setContextMenuPolicy(Qt::NoContextMenu);
    for (QWidget* child : widget.findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
}

objects::Component* ComponentOfView(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant stored = w->property(kComponentProperty);
        if (stored.isValid())
            return reinterpret_cast<objects::Component*>(stored.value<quintptr>());
        if (w->isWindow())
            break;
    }
    return nullptr;
}

void SetComponentOfView(QWidget& widget, objects::Component* component) {
    widget.setProperty(kComponentProperty, QVariant::fromValue(reinterpret_cast<quintptr>(component)));
}

QWidget* CreateObjectView(objects::Component& object, QWidget* parent) {
    if (!object.classInfo() || !object.classInfo()->isControl)
        return nullptr;
    QWidget* view = createView(object, parent);
    if (!view)
        return nullptr;
    SetComponentOfView(*view, &object);
    MakeDesignTime(*view);
    SyncObjectView(*view, object);
    return view;
}

void SyncObjectView(QWidget& view, const objects::Component& object) {
    const int left = intOf(object, "Left");
    const int top = intOf(object, "Top");
    int width = intOf(object, "Width");
    int height = intOf(object, "Height");
    if (objects::isNonVisualKind(object.kind())) {
        width = objects::kNonVisualSize;
        height = objects::kNonVisualSize;
    }
    view.setGeometry(left, top, width, height);
    // A control that takes its parent's font follows the font of the view it sits on.
    if (object.HasProperty("ParentFont") && object.GetBoolean("ParentFont"))
        view.setFont(QFont());
    else
        view.setFont(fontOf(object, view.parentWidget() ? view.parentWidget()->font() : view.font()));
    syncTexts(view, object);
    view.setEnabled(true);
    view.show();
}

} // namespace hanu::designer
