#include "runtime/window_view.h"

#include "objects/object_kind.h"
#include "platform/codepage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTreeWidget>

#include <functional>
#include <map>

namespace hanu::runtime {
namespace {

// The class library's menu caption marks the accelerator with '&' too; a caption of a
// single '-' is a separator line.
constexpr char kSeparatorCaption[] = "-";
constexpr int kScrollBarVertical = 1; // Kind = sbVertical

QString Text(const objects::Component& object, std::string_view property) {
    if (!object.HasProperty(property))
        return {};
    return QString::fromStdString(codepage::cp949ToUtf8Lossy(object.GetText(property)));
}

QStringList Lines(const objects::Component& object, std::string_view property) {
    QStringList lines;
    if (!object.HasProperty(property))
        return lines;
    for (const std::string& line : object.GetLines(property))
        lines << QString::fromStdString(codepage::cp949ToUtf8Lossy(line));
    return lines;
}

int Integer(const objects::Component& object, std::string_view property, int fallback = 0) {
    return object.HasProperty(property) ? static_cast<int>(object.GetInteger(property)) : fallback;
}

bool Flag(const objects::Component& object, std::string_view property, bool fallback) {
    return object.HasProperty(property) ? object.GetBoolean(property) : fallback;
}

using Factory = std::function<QWidget*(const objects::Component&, QWidget&)>;

QWidget* MakeLabel(const objects::Component& object, QWidget& parent) {
    auto* label = new QLabel(Text(object, "Caption"), &parent);
    return label;
}

QWidget* MakeMultiLabel(const objects::Component& object, QWidget& parent) {
    return new QLabel(Lines(object, "Items.Strings").join('\n'), &parent);
}

QWidget* MakeEdit(const objects::Component& object, QWidget& parent) {
    auto* edit = new QLineEdit(Text(object, "Text"), &parent);
    edit->setReadOnly(Flag(object, "ReadOnly", false));
    if (const int mask = Integer(object, "PasswordChar"); mask != 0)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QWidget* MakeMemo(const objects::Component& object, QWidget& parent) {
    auto* memo = new QPlainTextEdit(Lines(object, "Lines.Strings").join('\n'), &parent);
    memo->setReadOnly(Flag(object, "ReadOnly", false));
    return memo;
}

QWidget* MakeCheckBox(const objects::Component& object, QWidget& parent) {
    auto* box = new QCheckBox(Text(object, "Caption"), &parent);
    box->setChecked(Flag(object, "Checked", false));
    return box;
}

QWidget* MakeRadioButton(const objects::Component& object, QWidget& parent) {
    auto* button = new QRadioButton(Text(object, "Caption"), &parent);
    button->setChecked(Flag(object, "Checked", false));
    return button;
}

QWidget* MakeListBox(const objects::Component& object, QWidget& parent) {
    auto* list = new QListWidget(&parent);
    list->addItems(Lines(object, "Items.Strings"));
    return list;
}

QWidget* MakeComboBox(const objects::Component& object, QWidget& parent) {
    auto* combo = new QComboBox(&parent);
    combo->setEditable(true);
    combo->addItems(Lines(object, "Items.Strings"));
    combo->setEditText(Text(object, "Text"));
    return combo;
}

QWidget* MakeGroupBox(const objects::Component& object, QWidget& parent) {
    return new QGroupBox(Text(object, "Caption"), &parent);
}

QWidget* MakePanel(const objects::Component& object, QWidget& parent) {
    auto* panel = new QLabel(Text(object, "Caption"), &parent);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
}

QWidget* MakeButton(const objects::Component& object, QWidget& parent) {
    return new QPushButton(Text(object, "Caption"), &parent);
}

QWidget* MakeGrid(const objects::Component& object, QWidget& parent) {
    auto* grid = new QTableWidget(Integer(object, "RowCount", 5), Integer(object, "ColCount", 5), &parent);
    grid->horizontalHeader()->setDefaultSectionSize(Integer(object, "DefaultColWidth", 64));
    grid->verticalHeader()->setDefaultSectionSize(Integer(object, "DefaultRowHeight", 24));
    return grid;
}

QWidget* MakeScrollBar(const objects::Component& object, QWidget& parent) {
    auto* bar = new QScrollBar(Integer(object, "Kind") == kScrollBarVertical ? Qt::Vertical : Qt::Horizontal, &parent);
    bar->setRange(Integer(object, "Min"), Integer(object, "Max", 100));
    bar->setValue(Integer(object, "Position"));
    bar->setSingleStep(Integer(object, "SmallChange", 1));
    bar->setPageStep(Integer(object, "LargeChange", 1));
    return bar;
}

QWidget* MakeProgressBar(const objects::Component& object, QWidget& parent) {
    auto* bar = new QProgressBar(&parent);
    bar->setRange(Integer(object, "Min"), Integer(object, "Max", 100));
    bar->setValue(Integer(object, "Position"));
    return bar;
}

QWidget* MakeFrame(const objects::Component&, QWidget& parent) {
    auto* frame = new QFrame(&parent);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    return frame;
}

QWidget* MakeImage(const objects::Component&, QWidget& parent) { return new QLabel(&parent); }

QWidget* MakeTree(const objects::Component&, QWidget& parent) {
    auto* tree = new QTreeWidget(&parent);
    tree->setHeaderHidden(true);
    return tree;
}

// The control each kind of designed object stands for.
const std::map<objects::ObjectKind, Factory>& Factories() {
    namespace k = objects::kind;
    static const std::map<objects::ObjectKind, Factory> table = {
        {k::MultiLabel, MakeMultiLabel}, {k::Edit, MakeEdit},         {k::Memo, MakeMemo},
        {k::CheckBox, MakeCheckBox},     {k::RadioButton, MakeRadioButton}, {k::ListBox, MakeListBox},
        {k::ComboBox, MakeComboBox},     {k::GroupBox, MakeGroupBox}, {k::Panel, MakePanel},
        {k::BitBtn, MakeButton},         {k::StringGrid, MakeGrid},   {k::MulImage, MakeImage},
        {k::ScrollBar, MakeScrollBar},   {k::Splitter, MakeFrame},    {k::MediaPlayer, MakeFrame},
        {k::OleContainer, MakeFrame},    {k::ProgressBar, MakeProgressBar}, {k::MultiBtn, MakeButton},
        {k::Label, MakeLabel},           {k::Dock, MakeFrame},        {k::Toolbar, MakeFrame},
        {k::AniGif, MakeImage},          {k::FileVw, MakeListBox},    {k::DirTree, MakeTree},
        {k::DBGrid, MakeGrid},
    };
    return table;
}

void AddMenuItems(const objects::Component& item, QMenu& menu) {
    for (const objects::Component* child : item.children()) {
        if (child->kind() != objects::kind::MenuItem || !Flag(*child, "Visible", true))
            continue;
        const QString caption = Text(*child, "Caption");
        if (caption == kSeparatorCaption) {
            menu.addSeparator();
        } else if (!child->children().empty()) {
            AddMenuItems(*child, *menu.addMenu(caption));
        } else {
            QAction* action = menu.addAction(caption);
            action->setCheckable(Flag(*child, "Checked", false));
            action->setChecked(Flag(*child, "Checked", false));
            action->setEnabled(Flag(*child, "Enabled", true));
        }
    }
}

} // namespace

WindowView::WindowView(std::unique_ptr<objects::Component> window, QWidget* parent)
    : QMainWindow(parent), window_(std::move(window)) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(Text(*window_, "Caption"));
    buildMenus();
    auto* client = new QWidget(this);
    setCentralWidget(client);
    buildControls(*window_, *client);
    const int clientWidth = Integer(*window_, "ClientWidth");
    const int clientHeight = Integer(*window_, "ClientHeight");
    if (clientWidth > 0 && clientHeight > 0)
        client->setMinimumSize(clientWidth, clientHeight);
    else
        resize(Integer(*window_, "Width", 320), Integer(*window_, "Height", 240));
    move(Integer(*window_, "Left"), Integer(*window_, "Top"));
    setEnabled(Flag(*window_, "Enabled", true));
}

WindowView::~WindowView() = default;

void WindowView::buildMenus() {
    for (const objects::Component* child : window_->children()) {
        if (child->className() != "TMainMenu")
            continue;
        for (const objects::Component* item : child->children()) {
            if (item->kind() != objects::kind::MenuItem || !Flag(*item, "Visible", true))
                continue;
            AddMenuItems(*item, *menuBar()->addMenu(Text(*item, "Caption")));
        }
    }
}

void WindowView::buildControls(const objects::Component& parent, QWidget& parentWidget) {
    for (const objects::Component* child : parent.children()) {
        const objects::ObjectKind kind = objects::KindOfClassName(child->className());
        if (objects::isNonVisualKind(kind))
            continue;
        const auto factory = Factories().find(kind);
        if (factory == Factories().end())
            continue;
        QWidget* control = factory->second(*child, parentWidget);
        control->setObjectName(QString::fromStdString(codepage::cp949ToUtf8Lossy(child->QVName())));
        control->setGeometry(Integer(*child, "Left"), Integer(*child, "Top"), Integer(*child, "Width"),
                             Integer(*child, "Height"));
        control->setEnabled(Flag(*child, "Enabled", true));
        control->setVisible(Flag(*child, "Visible", true));
        ++controls_;
        buildControls(*child, *control);
    }
}

} // namespace hanu::runtime
