/*
 * Builds the project manager window: one tab shows the project's windows as a tree with a status
 * line, and the other shows the two creation lists. Fill rebuilds the tree and both lists from the
 * project's window list and uses the manualNames_ set to pick each name's list. AddWindow and
 * DeleteWindow first copy the manual list back into that set, so the user's moves survive the
 * refill. A non-spontaneous hide writes the manual list to the project once, emits released and
 * schedules deletion; the destructor writes it only if that never happened.
 */
#include "editors/project_manager/prg_mng_form.h"

#include "components/qt_text.h"
#include "editors/project_manager/creation_list.h"
#include "project/environment_messages.h"
#include "project/io_object.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace hanu::editors {
namespace {

// A tree node keeps its window's name (CP949) in its data.
constexpr int kNameRole = Qt::UserRole;
// Fixed width in pixels shared by the four move buttons between the lists.
constexpr int kMoveButtonWidth = 32;

// Reads back the CP949 bytes Fill stored in the node rather than its displayed, converted text.
std::string nameOf(const QTreeWidgetItem& node) { return node.data(0, kNameRole).toByteArray().toStdString(); }

// An unset std::function is skipped here instead of being called, which would throw
// std::bad_function_call.
template <typename Hook, typename... Args>
void call(const Hook& hook, Args&&... args) {
    if (hook)
        hook(std::forward<Args>(args)...);
}

} // namespace

// The manual set starts from the project's saved manual windows; both pages are built before Fill
// because Fill uses their widgets.
TPrgMngFrm::TPrgMngFrm(project::TInOutObject& project, ProjectManagerHooks hooks, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), project_(project), hooks_(std::move(hooks)),
      manualNames_(project.ManualWindows().begin(), project.ManualWindows().end()) {
    setObjectName(QStringLiteral("PrgMngFrm"));
    setWindowTitle(QStringLiteral("작업관리창"));
    pages_ = new QTabWidget(this);
    pages_->addTab(buildWindowsPage(), QStringLiteral("작업창 관리"));
    pages_->addTab(buildCreationPage(), QStringLiteral("창 생성"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);

    // Sized 300 by 360 and centred on the primary screen's available area, which leaves out areas
    // such as a taskbar.
    resize(kWidth, kHeight);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    move(screen.center() - rect().center());

    Fill();
    status_->setText(QStringLiteral("작업에서 창을 관리할 수 있습니다"));
}

// Covers a window destroyed without a non-spontaneous hide; if hideEvent already applied the
// lists, this call does nothing.
TPrgMngFrm::~TPrgMngFrm() { applyCreationLists(); }

QWidget* TPrgMngFrm::buildWindowsPage() {
    auto* page = new QWidget;
    auto* bar = new QToolBar(page);
    addButton_ = new QToolButton(bar);
    addButton_->setObjectName(QStringLiteral("AddBtn"));
    addButton_->setToolTip(QStringLiteral("작업에 창을 추가시킵니다"));
    addButton_->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    deleteButton_ = new QToolButton(bar);
    deleteButton_->setObjectName(QStringLiteral("DelBtn"));
    deleteButton_->setToolTip(QStringLiteral("작업에서 창을 제외 시킵니다"));
    deleteButton_->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    bar->addWidget(addButton_);
    bar->addWidget(deleteButton_);
    connect(addButton_, &QToolButton::clicked, this, &TPrgMngFrm::AddWindow);
    connect(deleteButton_, &QToolButton::clicked, this, &TPrgMngFrm::DeleteWindow);

    tree_ = new QTreeWidget(page);
    tree_->setObjectName(QStringLiteral("PrjTree"));
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(false);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { showStatusOf(node); });
    connect(tree_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* node) { openWindowOf(node); });

    status_ = new QLabel(page);
    status_->setObjectName(QStringLiteral("FrmFileStPan"));
    status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A long file name does not widen the window.
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(tree_, 1);
    layout->addWidget(status_);
    return page;
}

QPushButton* TPrgMngFrm::moveButton(const char* objectName, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption));
    button->setObjectName(QString::fromLatin1(objectName));
    button->setFixedWidth(kMoveButtonWidth);
    return button;
}

QWidget* TPrgMngFrm::buildCreationPage() {
    auto* page = new QWidget;
    automatic_ = new CreationList(page);
    automatic_->setObjectName(QStringLiteral("AutoCrt_List"));
    manual_ = new CreationList(page);
    manual_->setObjectName(QStringLiteral("ManuCrt_List"));

    QPushButton* allLeft = moveButton("LLeftBtn", "<<");
    QPushButton* left = moveButton("LeftBtn", "<");
    QPushButton* right = moveButton("RightBtn", ">");
    QPushButton* allRight = moveButton("RRightBtn", ">>");
    // The automatic list is on the left and the manual list on the right, so "<" moves names from
    // manual to automatic.
    connect(allLeft, &QPushButton::clicked, this, [this] { manual_->MoveAllTo(*automatic_); });
    connect(left, &QPushButton::clicked, this, [this] { manual_->MoveSelectedTo(*automatic_); });
    connect(right, &QPushButton::clicked, this, [this] { automatic_->MoveSelectedTo(*manual_); });
    connect(allRight, &QPushButton::clicked, this, [this] { automatic_->MoveAllTo(*manual_); });
    // A double click acts like the single-arrow button of its list, moving every selected name
    // across.
    connect(automatic_, &QListWidget::itemDoubleClicked, this, [this] { automatic_->MoveSelectedTo(*manual_); });
    connect(manual_, &QListWidget::itemDoubleClicked, this, [this] { manual_->MoveSelectedTo(*automatic_); });
    // The lambda captures the receiving list; the source may be that same list, which then moves
    // its selection to its own end.
    for (CreationList* list : {automatic_, manual_})
        connect(list, &CreationList::dropRequested, this,
                [list](CreationList* source) { source->MoveSelectedTo(*list); });

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {allLeft, left, right, allRight})
        buttons->addWidget(button);
    buttons->addStretch();

    auto* layout = new QGridLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("자동생성:"), page), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("수동생성:"), page), 0, 2);
    layout->addWidget(automatic_, 1, 0);
    layout->addLayout(buttons, 1, 1);
    layout->addWidget(manual_, 1, 2);
    return page;
}

// Every name goes into exactly one list, in the order of the project's window list, so an order
// the user arranged is not kept across a refill.
void TPrgMngFrm::Fill() {
    tree_->clear();
    automatic_->clear();
    manual_->clear();
    const QIcon picture = style()->standardIcon(QStyle::SP_TitleBarNormalButton);
    for (const auto& [name, record] : project_.WindowList()) {
        auto* node = new QTreeWidgetItem(tree_, {components::FromCp949(name)});
        node->setIcon(0, picture);
        node->setData(0, kNameRole, QByteArray::fromStdString(name));
        (manualNames_.contains(name) ? manual_ : automatic_)->AddName(name);
    }
}

// A null node, as when the tree is cleared, empties the panel. Otherwise the panel shows the
// record's file path when it is not blank, or a notice that the window has no file.
void TPrgMngFrm::showStatusOf(QTreeWidgetItem* node) {
    if (!node) {
        status_->clear();
        return;
    }
    const std::string name = nameOf(*node);
    const project::TIOForm* record = project_.FindRecord(name);
    const QString file = record ? QString::fromStdString(record->FileName) : QString();
    if (!file.trimmed().isEmpty())
        status_->setText(file);
    else
        status_->setText(QLatin1Char('"') + components::FromCp949(name) + QStringLiteral("\" 창이 파일로 저장되어 있지않습니다"));
}

void TPrgMngFrm::AddWindow() {
    // The hook is called even when OpenWindow returns an empty name.
    const std::string name = project_.OpenWindow();
    call(hooks_.addOpenedWindow, name);
    // The manual list is copied into manualNames_ before Fill clears it; the new window lands in
    // the automatic list unless its name is already manual.
    const std::vector<std::string> manual = manual_->Names();
    manualNames_ = {manual.begin(), manual.end()};
    Fill();
}

// With no current node or no record for its name, nothing is removed, but the command editor is
// still hidden and the lists are refilled.
void TPrgMngFrm::DeleteWindow() {
    if (QTreeWidgetItem* node = tree_->currentItem()) {
        const std::string name = nameOf(*node);
        if (project::TIOForm* record = project_.FindRecord(name)) {
            // The loaded state is read before any close, so the menu check below uses what the
            // window was before.
            const bool loaded = record->loaded();
            if (!loaded) {
                // An inactive window leaves the project without a question.
                if (project_.RemoveInactiveWindow(name))
                    project_.Bus().Post(project::UM_PROJECT_TITLE);
            } else if (project_.CloseWindow(*record, true)) {
                // The title message goes out only when CloseWindow reports success.
                project_.Bus().Post(project::UM_PROJECT_TITLE);
            }
            // The window menu keeps the item of a window whose close was abandoned.
            if (loaded && !project_.FindWindow(name))
                call(hooks_.removeWindowItem, name);
        }
    }
    call(hooks_.hideCommandEditor);
    const std::vector<std::string> manual = manual_->Names();
    manualNames_ = {manual.begin(), manual.end()};
    Fill();
}

void TPrgMngFrm::openWindowOf(QTreeWidgetItem* node) {
    if (!node)
        return;
    // Everything needed is taken before the window goes.
    const std::string name = nameOf(*node);
    project::TInOutObject& project = project_;
    const ProjectManagerHooks hooks = hooks_;
    // close() comes first, so hideEvent writes the creation lists and schedules deletion before
    // any window is opened; the copies above are what is used from here on.
    close();
    // Only an inactive window is opened from its file, and the name that comes back goes to the
    // addOpenedWindow hook; a loaded window is only made current.
    if (const project::TIOForm* record = project.FindRecord(name); record && !record->loaded())
        call(hooks.addOpenedWindow, project.OpenWindowFile(record->FileName));
    project.SetCurrentWindow(name);
    project.ShowCurrentWindow();
    // If the window exists, its component is posted with UM_SELECT_OBJECT.
    if (objects::Component* window = project.FindWindow(name))
        project.Bus().Post(project::UM_SELECT_OBJECT, window);
}

// Runs at most once per window, whichever of hideEvent and the destructor comes first.
void TPrgMngFrm::applyCreationLists() {
    if (applied_)
        return;
    applied_ = true;
    // The lists belong to the project the window was opened on; without one they are void.
    if (!project_.ProjectOpen())
        return;
    // UM_PROJECT_CHANGED is posted only when ReplaceManualWindows returns true.
    if (project_.ReplaceManualWindows(manual_->Names()))
        project_.Bus().Post(project::UM_PROJECT_CHANGED);
}

void TPrgMngFrm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, for example minimising, and keeps the
    // window alive. A hide through hide() or close() applies the lists, emits released and deletes
    // the window once control returns to the event loop.
    if (event->spontaneous())
        return;
    applyCreationLists();
    emit released();
    deleteLater();
}

} // namespace hanu::editors
