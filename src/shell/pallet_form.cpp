#include "shell/pallet_form.h"

#include "components/qt_text.h"
#include "designer/main_dev_form.h"
#include "designer/palette_glyphs.h"
#include "project/environment_messages.h"
#include "shell/companion_library.h"
#include "shell/pallet_tables.h"
#include "storage/file_bytes.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <system_error>

namespace hanu::shell {
namespace {

namespace kind = objects::kind;

constexpr int kPaletteColumns = 12;
constexpr int kButtonSide = 28;
constexpr int kLogoSide = 48;
// The answer of NewProject that cancels.
constexpr int kAnswerCancel = 2;
// The page after or before another.
constexpr int nextPage(int page) { return (page + 1) % kPaletteCount; }
constexpr int previousPage(int page) { return (page + kPaletteCount - 1) % kPaletteCount; }

const char* const kNotAvailable = "이 명령은 아직 사용할 수 없습니다.";
// The bundled help, beside the environment.
const char* const kBundledHelp = "help/index.html";
const char* const kHelpTopic = "Intro";

QString hintText(const char* hint) { return QString::fromUtf8(hint).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

QIcon toolIcon(const QString& name, QStyle& style) {
    static const QHash<QString, QStyle::StandardPixmap> icons = {
        {QStringLiteral("NewPrj_B"), QStyle::SP_FileIcon},
        {QStringLiteral("PrjOpen_B"), QStyle::SP_DirOpenIcon},
        {QStringLiteral("SavePrj_B"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("SaveAsPrj_B"), QStyle::SP_DriveHDIcon},
        {QStringLiteral("NewWin_B"), QStyle::SP_TitleBarNormalButton},
        {QStringLiteral("WinOpen_B"), QStyle::SP_DialogOpenButton},
        {QStringLiteral("WinSave_B"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("SaveAsWin_B"), QStyle::SP_DriveFDIcon},
        {QStringLiteral("WinClose_B"), QStyle::SP_DialogCloseButton},
        {QStringLiteral("Inital_B"), QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("Exe_B"), QStyle::SP_MediaPlay},
        {QStringLiteral("Terminate_B"), QStyle::SP_MediaStop},
        {QStringLiteral("MakeExe_B"), QStyle::SP_ComputerIcon},
    };
    return style.standardIcon(icons.value(name, QStyle::SP_FileIcon));
}

QPixmap logoPicture() {
    QPixmap picture(kLogoSide, kLogoSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, kLogoSide, kLogoSide);
    gradient.setColorAt(0, QColor(0, 150, 150));
    gradient.setColorAt(1, QColor(0, 90, 110));
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(2, 2, kLogoSide - 4, kLogoSide - 4), 8, 8);
    QFont font(QString::fromLatin1(components::kUiFontFamily));
    font.setPixelSize(17);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, kLogoSide, kLogoSide), Qt::AlignCenter, QStringLiteral("하누"));
    return picture;
}

// The logo: a click releases every palette button.
class Logo : public QLabel {
public:
    Logo(std::function<void()> onClick, QWidget* parent) : QLabel(parent), onClick_(std::move(onClick)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && onClick_)
            onClick_();
    }

private:
    std::function<void()> onClick_;
};

} // namespace

TPallet_f::TPallet_f(project::EnvironmentBus& bus, QString environmentFolder, QWidget* surface)
    : QMainWindow(surface, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      bus_(bus), environmentFolder_(std::move(environmentFolder)), surface_(surface) {
    setObjectName(QStringLiteral("Pallet_f"));
    setWindowTitle(QStringLiteral("하누"));
    QFont font(QString::fromLatin1(components::kUiFontFamily));
    font.setPixelSize(12);
    setFont(font);
    buildToolBars();
    buildMenu();
    connectCommands();

    processTimer_ = new QTimer(this);
    processTimer_->setObjectName(QStringLiteral("QVProcessTm"));
    processTimer_->setInterval(kPollMilliseconds);
    connect(processTimer_, &QTimer::timeout, this, &TPallet_f::pollProgram);

    try {
        platform::IniFile settings(QDir(environmentFolder_).filePath(QStringLiteral("rerez.ini")).toStdString());
        recent_.Load(settings);
    } catch (const std::exception&) {
        // An unreadable settings file leaves the list empty.
    }
    rebuildRecentMenu();

    SetPage(kPaletteStandard);
    selectedKind_ = kind::NoObject;
    needsBuild_ = true;
    DisableProjectCommands();

    setFixedWidth(kWidth);
    adjustSize();
    setFixedHeight(sizeHint().height());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.left(), screen.top() + screen.height() - height() - kBottomGap);
}

// While the environment ends: a running built program is ended and the recent list written.
TPallet_f::~TPallet_f() {
    Terminate();
    if (backend_.projectFilePath)
        AddToRecent(backend_.projectFilePath());
    WriteRecentList();
}

void TPallet_f::buildMenu() {
    menuBar()->setNativeMenuBar(false);
    QMenu* top = nullptr;
    for (const MenuEntry& entry : MenuEntries()) {
        const QString name = QString::fromLatin1(entry.name);
        const QString caption = QString::fromUtf8(entry.caption);
        if (entry.level == 0) {
            top = menuBar()->addMenu(caption);
            top->setToolTipsVisible(true);
            top->menuAction()->setObjectName(name);
            top->menuAction()->setStatusTip(hintText(entry.hint));
            actions_.insert(name, top->menuAction());
            if (name == QLatin1String("PrjWin_mn")) {
                windowMenu_ = top;
                top->menuAction()->setVisible(false);
            }
            continue;
        }
        if (entry.separatorBefore)
            top->addSeparator();
        QAction* action = nullptr;
        if (name == QLatin1String("ReOpen_Mn")) {
            recentMenu_ = top->addMenu(caption);
            recentMenu_->setToolTipsVisible(true);
            action = recentMenu_->menuAction();
        } else {
            action = top->addAction(caption);
        }
        action->setObjectName(name);
        if (*entry.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
        action->setStatusTip(hintText(entry.hint));
        action->setToolTip(hintText(entry.hint).isEmpty() ? caption : hintText(entry.hint));
        actions_.insert(name, action);
    }
    action("DebugMake_mn")->setVisible(false);
    // The menu items carry the pictures of their tool buttons.
    for (auto buttons : {FileToolButtons(), ProjectToolButtons()})
        for (const ToolButtonEntry& entry : buttons)
            if (QAction* item = action(entry.command))
                item->setIcon(this->button(entry.name)->icon());
}

void TPallet_f::buildToolBars() {
    auto addBar = [this](const char* name, const char* caption, std::span<const ToolButtonEntry> entries) {
        QToolBar* bar = addToolBar(QString::fromUtf8(caption));
        bar->setObjectName(QString::fromLatin1(name));
        bar->setMovable(false);
        bar->setIconSize(QSize(18, 18));
        for (const ToolButtonEntry& entry : entries) {
            auto* button = new QToolButton(bar);
            const QString buttonName = QString::fromLatin1(entry.name);
            button->setObjectName(buttonName);
            button->setToolTip(QString::fromUtf8(entry.hint));
            button->setIcon(toolIcon(buttonName, *style()));
            button->setAutoRaise(true);
            bar->addWidget(button);
            buttons_.insert(buttonName, button);
            const QString command = QString::fromLatin1(entry.command);
            connect(button, &QToolButton::clicked, this, [this, command] { runCommand(command); });
        }
        return bar;
    };
    addBar("FileToolbar", "파일", FileToolButtons());
    addBar("Toolbar971", "작업", ProjectToolButtons());
    addToolBarBreak();
    objToolbar_ = addToolBar(QString::fromUtf8(PaletteName(kPaletteStandard)));
    objToolbar_->setObjectName(QStringLiteral("ObjToolbar"));
    objToolbar_->setMovable(false);
    objToolbar_->addWidget(buildPalette());
}

QWidget* TPallet_f::buildPalette() {
    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(3);
    logo_ = new Logo([this] { ReleasePaletteButtons(); }, holder);
    logo_->setObjectName(QStringLiteral("logoani"));
    logo_->setPixmap(logoPicture());
    row->addWidget(logo_);

    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    upButton_ = new QToolButton(holder);
    upButton_->setObjectName(QStringLiteral("UpBtn"));
    upButton_->setArrowType(Qt::UpArrow);
    upButton_->setAutoRaise(true);
    downButton_ = new QToolButton(holder);
    downButton_->setObjectName(QStringLiteral("DownBtn"));
    downButton_->setArrowType(Qt::DownArrow);
    downButton_->setAutoRaise(true);
    for (QToolButton* arrow : {upButton_, downButton_}) {
        arrow->setFixedSize(16, kButtonSide - 4);
        arrows->addWidget(arrow);
    }
    connect(upButton_, &QToolButton::clicked, this, [this] { SetPage(previousPage(page_)); });
    connect(downButton_, &QToolButton::clicked, this, [this] { SetPage(nextPage(page_)); });
    row->addLayout(arrows);

    pages_ = new QStackedWidget(holder);
    for (int page = 0; page < kPaletteCount; ++page) {
        auto* grid = new QWidget(pages_);
        auto* layout = new QGridLayout(grid);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(1);
        int index = 0;
        for (const PaletteEntry& entry : PaletteEntries(page)) {
            const objects::ObjectKind k = objects::KindOfPaletteTag(entry.tag);
            auto* button = new QToolButton(grid);
            button->setObjectName(QString::fromLatin1(entry.name));
            button->setCheckable(true);
            button->setAutoRaise(true);
            button->setFixedSize(kButtonSide, kButtonSide);
            button->setIcon(QIcon(designer::PaletteGlyph(k)));
            button->setIconSize(QSize(designer::kGlyphSize, designer::kGlyphSize));
            button->setToolTip(components::FromCp949(objects::KindTypeName(k)));
            const int tag = entry.tag;
            connect(button, &QToolButton::clicked, this, [this, tag](bool checked) { paletteClicked(tag, checked); });
            paletteButtons_.insert(tag, button);
            layout->addWidget(button, index / kPaletteColumns, index % kPaletteColumns);
            ++index;
        }
        layout->setRowStretch(2, 1);
        layout->setColumnStretch(kPaletteColumns, 1);
        pages_->addWidget(grid);
    }
    row->addWidget(pages_, 1);
    return holder;
}

void TPallet_f::connectCommands() {
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) {
        const QString name = it.key();
        connect(it.value(), &QAction::triggered, this, [this, name] { runCommand(name); });
    }
}

void TPallet_f::runCommand(const QString& name) {
    if (!commandAvailable(name))
        return;
    static const QHash<QString, std::function<void(TPallet_f&)>> commands = {
        {QStringLiteral("NewPrj_mn"), [](TPallet_f& f) { f.NewProject(); }},
        {QStringLiteral("OpenPrj_mn"), [](TPallet_f& f) { f.OpenProject(); }},
        {QStringLiteral("SavePrj_mn"), [](TPallet_f& f) { f.SaveProject(); }},
        {QStringLiteral("SaveAsPrj_mn"), [](TPallet_f& f) { f.SaveProjectAs(); }},
        {QStringLiteral("NewWin_mn"), [](TPallet_f& f) { f.NewWindow(); }},
        {QStringLiteral("OpenWin_mn"), [](TPallet_f& f) { f.OpenWindow(); }},
        {QStringLiteral("SaveWin_mn"), [](TPallet_f& f) { f.SaveWindow(false); }},
        {QStringLiteral("SaveAsWin_mn"), [](TPallet_f& f) { f.SaveWindow(true); }},
        {QStringLiteral("CloseWin_mn"), [](TPallet_f& f) { f.CloseWindow(); }},
        {QStringLiteral("Exit_mn"), [](TPallet_f& f) { f.Exit(); }},
        {QStringLiteral("Run_mn"), [](TPallet_f& f) { f.Run(); }},
        {QStringLiteral("Terminate_mn"), [](TPallet_f& f) { f.Terminate(); }},
        {QStringLiteral("MakeExe_mn"), [](TPallet_f& f) { f.MakeExecutable(); }},
        {QStringLiteral("Create_Info"), [](TPallet_f& f) { f.About(); }},
        {QStringLiteral("Create_Help"), [](TPallet_f& f) { f.Help(); }},
        {QStringLiteral("Option_mn"), [](TPallet_f& f) { f.Options(); }},
        {QStringLiteral("N7"), [](TPallet_f& f) { f.backend_.undo(); }},
        {QStringLiteral("C1"), [](TPallet_f& f) { f.backend_.copy(); }},
        {QStringLiteral("U1"), [](TPallet_f& f) { f.backend_.cut(); }},
        {QStringLiteral("P2"), [](TPallet_f& f) { f.backend_.paste(); }},
        {QStringLiteral("N8"), [](TPallet_f& f) { f.backend_.deleteSelection(); }},
        {QStringLiteral("MBringToFront"), [](TPallet_f& f) { f.backend_.bringToFront(); }},
        {QStringLiteral("MSendToBack"), [](TPallet_f& f) { f.backend_.sendToBack(); }},
    };
    if (const auto command = commands.find(name); command != commands.end())
        command.value()(*this);
}

// Whether the operation behind a command exists in this build of the environment.
bool TPallet_f::commandAvailable(const QString& name) const {
    static const QHash<QString, std::function<bool(const PalletBackend&)>> needs = {
        {QStringLiteral("NewPrj_mn"), [](const PalletBackend& b) { return bool(b.newProject); }},
        {QStringLiteral("OpenPrj_mn"), [](const PalletBackend& b) { return bool(b.openProject); }},
        {QStringLiteral("ReOpen_Mn"), [](const PalletBackend& b) { return bool(b.openProjectFile); }},
        {QStringLiteral("SavePrj_mn"), [](const PalletBackend& b) { return b.saveProject && b.saveProjectAs && b.untitled; }},
        {QStringLiteral("SaveAsPrj_mn"), [](const PalletBackend& b) { return bool(b.saveProjectAs); }},
        {QStringLiteral("NewWin_mn"), [](const PalletBackend& b) { return bool(b.newWindow); }},
        {QStringLiteral("OpenWin_mn"), [](const PalletBackend& b) { return bool(b.openWindow); }},
        {QStringLiteral("SaveWin_mn"), [](const PalletBackend& b) { return b.saveCurrentWindow && b.currentWindowName; }},
        {QStringLiteral("SaveAsWin_mn"), [](const PalletBackend& b) { return b.saveCurrentWindowAs && b.currentWindowName; }},
        {QStringLiteral("CloseWin_mn"), [](const PalletBackend& b) { return b.closeCurrentWindow && b.currentWindowName; }},
        {QStringLiteral("Exit_mn"), [](const PalletBackend&) { return true; }},
        {QStringLiteral("Run_mn"), [](const PalletBackend& b) { return b.makeExecutable && b.executablePath; }},
        {QStringLiteral("Terminate_mn"), [](const PalletBackend&) { return true; }},
        {QStringLiteral("MakeExe_mn"), [](const PalletBackend& b) { return bool(b.makeExecutable); }},
        {QStringLiteral("Create_Info"), [](const PalletBackend&) { return true; }},
        {QStringLiteral("Create_Help"), [](const PalletBackend&) { return true; }},
        {QStringLiteral("Option_mn"), [](const PalletBackend& b) { return bool(b.options); }},
        {QStringLiteral("N7"), [](const PalletBackend& b) { return bool(b.undo); }},
        {QStringLiteral("C1"), [](const PalletBackend& b) { return bool(b.copy); }},
        {QStringLiteral("U1"), [](const PalletBackend& b) { return bool(b.cut); }},
        {QStringLiteral("P2"), [](const PalletBackend& b) { return bool(b.paste); }},
        {QStringLiteral("N8"), [](const PalletBackend& b) { return bool(b.deleteSelection); }},
        {QStringLiteral("MBringToFront"), [](const PalletBackend& b) { return b.bringToFront && b.hasCurrentObject; }},
        {QStringLiteral("MSendToBack"), [](const PalletBackend& b) { return b.sendToBack && b.hasCurrentObject; }},
    };
    const auto need = needs.find(name);
    return need != needs.end() && need.value()(backend_);
}

void TPallet_f::applyAvailability() {
    const QString notAvailable = QString::fromUtf8(kNotAvailable);
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) {
        QAction* item = it.value();
        if (item->menu() && it.key() != QLatin1String("ReOpen_Mn"))
            continue; // the menus of the menu bar
        const bool available = commandAvailable(it.key());
        if (!available) {
            item->setEnabled(false);
            item->setToolTip(notAvailable);
        } else if (item->toolTip() == notAvailable) {
            // Available since the backend was set: the item shows its hint again.
            item->setToolTip(item->statusTip().isEmpty() ? item->text() : item->statusTip());
        }
    }
    for (auto it = buttons_.cbegin(); it != buttons_.cend(); ++it) {
        const ToolButtonEntry* entry = nullptr;
        for (auto list : {FileToolButtons(), ProjectToolButtons()})
            for (const ToolButtonEntry& e : list)
                if (it.key() == QLatin1String(e.name))
                    entry = &e;
        if (entry && !commandAvailable(QString::fromLatin1(entry->command))) {
            it.value()->setEnabled(false);
            it.value()->setToolTip(notAvailable);
        }
    }
}

void TPallet_f::setBackend(PalletBackend backend) {
    backend_ = std::move(backend);
    if (projectOpen_)
        EnableProjectCommands();
    else
        DisableProjectCommands();
}

void TPallet_f::setProjectCommandsEnabled(bool enabled) {
    projectOpen_ = enabled;
    for (const char* name : ProjectCommandNames()) {
        const QString key = QString::fromLatin1(name);
        if (QAction* item = actions_.value(key))
            item->setEnabled(enabled);
        if (QToolButton* b = buttons_.value(key))
            b->setEnabled(enabled);
    }
    // Commands that work without a project.
    for (const char* name : {"NewPrj_mn", "OpenPrj_mn", "Exit_mn", "Create_Info", "Create_Help", "Option_mn", "N7", "C1",
                             "U1", "P2", "N8"})
        action(name)->setEnabled(true);
    for (const char* name : {"NewPrj_B", "PrjOpen_B"})
        button(name)->setEnabled(true);
    recentMenu_->menuAction()->setEnabled(!recent_.empty());
    // The later windows come with their own parts.
    const QString notYet = QString::fromUtf8(kNotAvailable);
    for (const char* name : {"PrjMngMn", "TotalEView_Mn",
                             "InitialEdit_Mn", "Magic_Mn"}) {
        action(name)->setEnabled(false);
        action(name)->setToolTip(notYet);
    }
    button("Inital_B")->setEnabled(false);
    button("Inital_B")->setToolTip(notYet);
    updateLayering();
    applyAvailability();
}

void TPallet_f::updateLayering() {
    const bool current = backend_.hasCurrentObject && backend_.hasCurrentObject();
    for (const char* name : {"MBringToFront", "MSendToBack"})
        action(name)->setEnabled(current && commandAvailable(QString::fromLatin1(name)));
}

void TPallet_f::EnableProjectCommands() { setProjectCommandsEnabled(true); }
void TPallet_f::DisableProjectCommands() { setProjectCommandsEnabled(false); }

void TPallet_f::SetProjectCaption(const QString& caption) { setWindowTitle(caption); }

// ---- Palette

void TPallet_f::ReleasePaletteButtons() {
    for (QToolButton* b : std::as_const(paletteButtons_))
        b->setChecked(false);
    selectedKind_ = kind::NoObject;
}

void TPallet_f::paletteClicked(int tag, bool checked) {
    const bool multimedia = PaletteEntries(kPaletteMultimedia).front().tag <= tag &&
                            tag <= PaletteEntries(kPaletteMultimedia).back().tag;
    QToolButton* pressed = paletteButtons_.value(tag);
    if (multimedia && !checked) {
        selectedKind_ = kind::NoObject;
        return;
    }
    ReleasePaletteButtons();
    pressed->setChecked(true);
    if (tag == objects::kNoPaletteTag)
        selectedKind_ = kind::NoObject;
    else if (const objects::ObjectKind k = objects::KindOfPaletteTag(tag); k != kind::NoObject)
        selectedKind_ = k;
}

void TPallet_f::SetPage(int page) {
    ReleasePaletteButtons();
    page_ = page;
    pages_->setCurrentIndex(page);
    const QString name = QString::fromUtf8(PaletteName(page));
    objToolbar_->setWindowTitle(name);
    objToolbar_->setToolTip(name);
    upButton_->setToolTip(name);
    downButton_->setToolTip(name);
    logo_->setToolTip(name);
    objToolbar_->update();
}

// ---- Recent projects and the window menu

void TPallet_f::rebuildRecentMenu() {
    recentMenu_->clear();
    for (std::size_t i = 0; i < recent_.paths().size(); ++i) {
        const QString path = QString::fromStdString(recent_.paths()[i]);
        QAction* item = recentMenu_->addAction(QString::fromStdString(recent_.Caption(i)));
        connect(item, &QAction::triggered, this, [this, path] { OpenRecent(path); });
    }
    recentMenu_->menuAction()->setEnabled(!recent_.empty());
}

void TPallet_f::AddToRecent(const std::string& path) {
    if (path.empty())
        return;
    const bool changed = recent_.Add(path, storage::FileExists);
    if (changed)
        rebuildRecentMenu();
}

void TPallet_f::WriteRecentList() {
    try {
        platform::IniFile settings(QDir(environmentFolder_).filePath(QStringLiteral("rerez.ini")).toStdString());
        recent_.Save(settings);
        if (settings.modified())
            settings.UpdateFile();
    } catch (const std::exception&) {
        // A settings file that cannot be written keeps its old list.
    }
}

void TPallet_f::addWindowMenuItem(const QString& name) {
    QAction* item = windowMenu_->addAction(name);
    item->setToolTip(name);
    item->setStatusTip(name);
    connect(item, &QAction::triggered, this, [this, item] {
        if (backend_.activateWindow)
            backend_.activateWindow(components::ToCp949(item->toolTip()));
    });
}

void TPallet_f::rebuildWindowMenu() {
    windowMenu_->clear();
    if (backend_.loadedWindowNames)
        for (const std::string& name : backend_.loadedWindowNames())
            addWindowMenuItem(components::FromCp949(name));
}

void TPallet_f::RenameWindowItem(const QString& oldName, const QString& newName) {
    for (QAction* item : windowMenu_->actions())
        if (item->toolTip() == oldName) {
            item->setText(newName);
            item->setToolTip(newName);
            item->setStatusTip(newName);
        }
}

void TPallet_f::AddOpenedWindow(const QString& name) {
    if (!name.isEmpty()) {
        addWindowMenuItem(name);
        bus_.Post(project::UM_PROJECT_TITLE);
    }
    bus_.Post(project::UM_SELECT_OBJECT, static_cast<objects::Component*>(nullptr));
    if (backend_.showObjectEditor)
        backend_.showObjectEditor();
}

void TPallet_f::ResetToNoProject() {
    windowMenu_->clear();
    windowMenu_->menuAction()->setVisible(false);
    DisableProjectCommands();
    ReleasePaletteButtons();
    builtProgram_ = platform::ChildProcess();
}

// ---- Commands

void TPallet_f::NewProject() {
    if (backend_.newProject() == kAnswerCancel)
        return;
    Terminate();
    if (backend_.clearIconFile)
        backend_.clearIconFile();
    // The window menu now holds the new project's one window.
    ShowOpenedProject();
}

void TPallet_f::ShowOpenedProject() {
    rebuildWindowMenu();
    if (backend_.hideCommandEditor)
        backend_.hideCommandEditor();
    windowMenu_->menuAction()->setVisible(true);
    EnableProjectCommands();
    if (backend_.showObjectEditor)
        backend_.showObjectEditor();
    if (backend_.lastProjectFile)
        AddToRecent(backend_.lastProjectFile());
}

void TPallet_f::OpenProject() {
    if (!backend_.openProject())
        return;
    Terminate();
    ShowOpenedProject();
}

void TPallet_f::OpenRecent(const QString& path) {
    if (!backend_.openProjectFile)
        return;
    Terminate();
    if (!backend_.openProjectFile(path.toStdString()))
        return;
    ShowOpenedProject();
}

void TPallet_f::SaveProject() {
    if (backend_.untitled() && needsBuild_)
        backend_.saveProjectAs();
    else
        backend_.saveProject();
}

void TPallet_f::SaveProjectAs() { backend_.saveProjectAs(); }

void TPallet_f::NewWindow() {
    addWindowMenuItem(components::FromCp949(backend_.newWindow()));
    bus_.Post(project::UM_PROJECT_TITLE);
}

void TPallet_f::OpenWindow() { AddOpenedWindow(components::FromCp949(backend_.openWindow())); }

void TPallet_f::SaveWindow(bool asNew) {
    if (windowMenu_->actions().isEmpty())
        return;
    const QString remembered = components::FromCp949(backend_.currentWindowName());
    if (asNew)
        backend_.saveCurrentWindowAs();
    else
        backend_.saveCurrentWindow();
    RenameWindowItem(remembered, components::FromCp949(backend_.currentWindowName()));
}

void TPallet_f::CloseWindow() {
    const QString name = components::FromCp949(backend_.currentWindowName());
    if (windowMenu_->actions().isEmpty() || name.isEmpty())
        return;
    for (QAction* item : windowMenu_->actions())
        if (item->toolTip() == name)
            delete item;
    if (backend_.closeCurrentWindow())
        bus_.Post(project::UM_PROJECT_TITLE);
    if (backend_.hideCommandEditor)
        backend_.hideCommandEditor();
}

void TPallet_f::NextWindow() {
    const QList<QAction*> items = windowMenu_->actions();
    if (items.isEmpty() || !backend_.currentWindowName || !backend_.activateWindow)
        return;
    const QString current = components::FromCp949(backend_.currentWindowName());
    qsizetype index = 0;
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items[i]->toolTip() == current)
            index = (i + 1) % items.size();
    backend_.activateWindow(components::ToCp949(items[index]->toolTip()));
}

void TPallet_f::Exit() { bus_.Post(project::UM_EXIT); }

bool TPallet_f::programRunning() {
    return builtProgram_.started() && !builtProgram_.PollExitCode().has_value();
}

bool TPallet_f::MakeExecutable() {
    if (!backend_.makeExecutable)
        return false;
    return backend_.makeExecutable();
}

void TPallet_f::Run() {
    if (!commandAvailable(QStringLiteral("Run_mn")))
        return;
    const bool running = programRunning();
    if (needsBuild_) {
        if (!backend_.makeExecutable())
            return;
        needsBuild_ = false;
    }
    if (!programRunning() && !running) {
        if (backend_.errorWindowShowsOnlySuccess && backend_.errorWindowShowsOnlySuccess() && backend_.hideErrorWindow)
            backend_.hideErrorWindow();
        try {
            builtProgram_ = platform::ChildProcess::Start(backend_.executablePath(), {},
                                                          backend_.executableFolder ? backend_.executableFolder()
                                                                                    : std::string());
        } catch (const std::system_error&) {
            // Not started: the first tick finds no running program and brings the environment back.
            builtProgram_ = platform::ChildProcess();
        }
    }
    minimiseEnvironment();
    processTimer_->start();
}

void TPallet_f::pollProgram() {
    // An ended program (whatever its exit code) or none: the environment comes back.
    if (programRunning())
        return;
    processTimer_->stop();
    restoreEnvironment();
}

void TPallet_f::minimiseEnvironment() {
    minimised_.clear();
    // Qt::Popup shares its window bit with every window: compare the type, not the bits.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->isWindow() && window->windowType() != Qt::Popup) {
            minimised_.push_back(window);
            window->showMinimized();
        }
}

void TPallet_f::restoreEnvironment() {
    for (QWidget* window : minimised_)
        if (QApplication::topLevelWidgets().contains(window))
            window->showNormal();
    minimised_.clear();
    if (surface_) {
        surface_->showNormal();
        surface_->show();
    }
    showNormal();
    raise();
}

void TPallet_f::Terminate() {
    if (processTimer_)
        processTimer_->stop();
    if (builtProgram_.started() && !builtProgram_.PollExitCode().has_value())
        builtProgram_.Terminate();
    builtProgram_ = platform::ChildProcess();
}

void TPallet_f::Options() {
    // The hourglass stays on this window while the options window is shown.
    const bool ownCursor = testAttribute(Qt::WA_SetCursor);
    const QCursor previous = cursor();
    setCursor(Qt::WaitCursor);
    backend_.options();
    if (ownCursor)
        setCursor(previous);
    else
        unsetCursor();
}

void TPallet_f::About() { CompanionLibrary::ViewAbout(environmentFolder_); }

QUrl TPallet_f::HelpUrl() const {
    const std::string url = backend_.helpUrl ? backend_.helpUrl() : std::string();
    if (!url.empty())
        return QUrl(components::FromCp949(url) + QString::fromLatin1(kHelpTopic));
    return QUrl::fromLocalFile(QDir(environmentFolder_).filePath(QString::fromLatin1(kBundledHelp)));
}

void TPallet_f::Help() {
    if (backend_.openUrl)
        backend_.openUrl(HelpUrl());
    else
        QDesktopServices::openUrl(HelpUrl());
}

void TPallet_f::closeEvent(QCloseEvent* event) {
    // Close in the system menu closes the application's main window (the exit flow).
    event->ignore();
    if (surface_)
        surface_->close();
}

void TPallet_f::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        updateLayering();
    if (event->type() == QEvent::WindowStateChange && isMinimized() && minimised_.empty() && surface_ &&
        !surface_->isMinimized())
        surface_->showMinimized();
}

} // namespace hanu::shell
