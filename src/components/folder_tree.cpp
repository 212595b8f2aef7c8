/*
 * Shows the drives and, below them, their folders as a tree of QTreeWidgetItems, each node holding
 * its full path and a "children read" flag in item data roles. readDrives builds the drive list
 * from the mount table, filtered by driveTypes_; buildDrives turns that list into top-level nodes,
 * and a timer rebuilds them whenever a fresh read differs from the stored list. readChildren fills
 * a node when it is expanded, keeping only the folders that pass the attribute and recycle-bin
 * rules, and SelectPath walks down from the best-matching drive, reading each level on the way.
 * Reload, AddFolder and RemoveFolder clear the read flag so a node is read again, and a drop only
 * records its target folder for listeners.
 */
#include "components/folder_tree.h"

#include "components/file_item_texts.h"
#include "platform/drive_kinds.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QDragEnterEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeData>
#include <QStorageInfo>
#include <QStyle>

#include <algorithm>

namespace hanu::components {
namespace {

// Item data roles: the node's full path, and whether its children have been read since the flag
// was last cleared.
constexpr int kPathRole = Qt::UserRole;
constexpr int kReadRole = Qt::UserRole + 1;
// Milliseconds between two reads of the mount table.
constexpr int kMountPollMs = 2000;
// The names of recycle-bin folders: the classic ones and the desktop's trash folders.
const char* const kBinNames[] = {"recycled", "recycler", "$recycle.bin", ".trash"};
constexpr char kBinPrefix[] = ".trash-";
constexpr char kRoot[] = "/";

// Maps a platform drive kind onto its DriveTypes bit; any kind not listed counts as unknown.
unsigned KindBit(platform::DriveKind kind) {
    switch (kind) {
    case platform::DriveKind::Removable: return drtRemovable;
    case platform::DriveKind::Fixed: return drtFixed;
    case platform::DriveKind::Remote: return drtRemote;
    case platform::DriveKind::CdRom: return drtCDRom;
    case platform::DriveKind::RamDisk: return drtRamDisk;
    default: return drtUnknown;
    }
}

// The comparison ignores letter case, so "$RECYCLE.BIN" matches; any name that starts with the
// prefix also counts, whatever suffix follows it.
bool IsBinName(const QString& name) {
    const QString lower = name.toLower();
    return std::any_of(std::begin(kBinNames), std::end(kBinNames),
                       [&lower](const char* bin) { return lower == QLatin1String(bin); }) ||
           lower.startsWith(QLatin1String(kBinPrefix));
}

// Absolute and normalised, so paths can be compared as plain strings: "/home/user/../user/"
// becomes "/home/user".
QString Clean(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

} // namespace

bool IsBelowRecycleBin(const QString& path) {
    // Example: "/home/u/.Trash/files" splits into home, u, .Trash, files; the loop checks only the
    // first three, finds ".Trash" and returns true, while "/home/u/.Trash" alone checks home and u
    // and returns false.
    const QStringList parts = QDir::cleanPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The last part is the folder itself: a bin folder stays, what is below one goes.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i)
        if (IsBinName(parts[i]))
            return true;
    return false;
}

// The signal connections are made before the first build; expanding a node triggers its first
// read, and the mount poll starts at once and keeps running for the widget's life.
TDirTree::TDirTree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setSortingEnabled(false);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDropsAccepted(true);
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { readChildren(item); });
    connect(this, &QTreeWidget::currentItemChanged, this, [this] { emit selectedPathChanged(); });
    mountWatch_.setInterval(kMountPollMs);
    connect(&mountWatch_, &QTimer::timeout, this, &TDirTree::followMounts);
    mountWatch_.start();
    buildDrives();
}

std::vector<TDirTree::Drive> TDirTree::readDrives() const {
    const std::vector<platform::Mount> mounts = platform::ReadMounts();
    std::vector<Drive> drives;
    // Skips any kind not enabled in driveTypes_ and any path already listed, so a mount point that
    // equals the home folder appears only once.
    const auto add = [&](const QString& path, unsigned kind, const QString& caption) {
        if (!(driveTypes_ & kind))
            return;
        if (std::none_of(drives.begin(), drives.end(), [&path](const Drive& d) { return d.path == path; }))
            drives.push_back({path, caption, kind});
    };
    // Example: label "Data" at "/mnt/d" gives "Data (/mnt/d)"; without a label it gives
    // "(/mnt/d)"; a removable drive without a label gives "d".
    const auto captionOf = [](const QString& path, bool removable) {
        const QString label = QStorageInfo(path).name();
        if (removable)
            return label.isEmpty() ? QFileInfo(path).fileName() : label;
        return label.isEmpty() ? QStringLiteral("(%1)").arg(path) : QStringLiteral("%1 (%2)").arg(label, path);
    };
    // Uses the kind of the mount that holds the path, and counts the path as fixed when no mount
    // is found.
    const auto kindOf = [&mounts](const QString& path) {
        const platform::Mount* mount = platform::MountOfPath(mounts, path.toStdString());
        return mount ? KindBit(platform::KindOfMount(*mount)) : drtFixed;
    };
    const QString root = QString::fromLatin1(kRoot);
    add(root, kindOf(root), captionOf(root, false));
    const QString home = Clean(QDir::homePath());
    add(home, kindOf(home), captionOf(home, false));
    for (const platform::Mount& mount : mounts) {
        const platform::DriveKind kind = platform::KindOfMount(mount);
        const bool shown = kind == platform::DriveKind::Removable || kind == platform::DriveKind::Remote ||
                           kind == platform::DriveKind::CdRom;
        if (shown && platform::HoldsFiles(mount)) {
            const QString path = QString::fromStdString(mount.mountPoint);
            add(path, KindBit(kind), captionOf(path, kind == platform::DriveKind::Removable));
        }
    }
    return drives;
}

void TDirTree::buildDrives() {
    // The selection is remembered by path because clear() deletes every node; selecting it again
    // reads the folders down to it once more.
    const QString selected = selectedPath();
    clear();
    drives_ = readDrives();
    for (const Drive& drive : drives_)
        addNode(nullptr, drive.path, drive.caption);
    if (!selected.isEmpty())
        SelectPath(selected);
}

void TDirTree::followMounts() {
    // Drive's defaulted == compares path, caption and kind, so a changed volume label also
    // triggers a rebuild, which drops the expanded state of nodes that are not on the way to the
    // selection.
    if (readDrives() != drives_)
        buildDrives();
}

QTreeWidgetItem* TDirTree::addNode(QTreeWidgetItem* parent, const QString& path, const QString& caption) {
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    node->setText(0, caption);
    node->setData(0, kPathRole, path);
    node->setData(0, kReadRole, false);
    // Top-level nodes get the drive icon and all other nodes the folder icon; because hasSubFolder
    // lists the folder, each node added costs one directory scan while reading is on.
    node->setIcon(0, style()->standardIcon(parent ? QStyle::SP_DirIcon : QStyle::SP_DriveHDIcon));
    // A node shows its expand button only when it has a folder to read.
    if (reading_ && hasSubFolder(path))
        node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    else
        node->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
    return node;
}

bool TDirTree::hasSubFolder(const QString& folder) const {
    // Hidden and system entries are listed too, so only passes() decides; the scan stops at the
    // first sub-folder that passes.
    QDirIterator entries(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        if (passes(entries.filePath()))
            return true;
    }
    return false;
}

bool TDirTree::passes(const QString& folder) const {
    // The recycle-bin rule comes first, so even dtAll cannot show what lies below a bin. Example:
    // with dtNormal | dtHidden, a hidden folder passes through its hidden bit, and a folder with
    // no attributes besides archive passes through dtNormal.
    if (!goBelowRecycleBin_ && IsBelowRecycleBin(folder))
        return false;
    if (dirTypes_ & dtAll)
        return true;
    const unsigned attributes = AttributesOf(QFileInfo(folder)) & ~faArchive;
    if (attributes == 0)
        return dirTypes_ & dtNormal;
    return ((attributes & faReadOnly) && (dirTypes_ & dtReadOnly)) ||
           ((attributes & faHidden) && (dirTypes_ & dtHidden)) || ((attributes & faSystem) && (dirTypes_ & dtSystem));
}

void TDirTree::readChildren(QTreeWidgetItem* node) {
    if (!reading_ || node->data(0, kReadRole).toBool())
        return;
    // The flag is set before reading, so an empty or unreadable folder is not listed again on each
    // expansion.
    node->setData(0, kReadRole, true);
    // Children from an earlier read are deleted first, so a re-read after the flag was cleared
    // does not duplicate nodes.
    qDeleteAll(node->takeChildren());
    const QString path = node->data(0, kPathRole).toString();
    const QDir folder(path);
    const QStringList names =
        folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        const QString child = folder.filePath(name);
        if (passes(child))
            addNode(node, child, name);
    }
    // A folder whose sub-folders are all filtered out loses its expand button.
    if (node->childCount() == 0)
        node->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

void TDirTree::setReadingFolders(bool reading) {
    reading_ = reading;
    buildDrives();
}

void TDirTree::setDriveTypes(unsigned types) {
    // Bits outside the six drive kinds are dropped.
    driveTypes_ = types & kAllDriveTypes;
    buildDrives();
}

void TDirTree::setDirTypes(unsigned types) {
    dirTypes_ = types;
    // Unlike the drive setters, Reload also reopens the folders that were expanded.
    Reload();
}

void TDirTree::setGoBelowRecycleBin(bool below) {
    goBelowRecycleBin_ = below;
    Reload();
}

void TDirTree::setDropsAccepted(bool accepted) {
    // In a scroll area the viewport receives the drag events, so both the widget and the viewport
    // must accept drops.
    setAcceptDrops(accepted);
    viewport()->setAcceptDrops(accepted);
    setDropIndicatorShown(accepted);
}

QString TDirTree::selectedPath() const {
    const QTreeWidgetItem* item = currentItem();
    return item ? item->data(0, kPathRole).toString() : QString();
}

QString TDirTree::selectedDrive() const {
    const QTreeWidgetItem* item = currentItem();
    // Climbs to the top-level node, whose path is the drive's mount point.
    while (item && item->parent())
        item = item->parent();
    return item ? item->data(0, kPathRole).toString() : QString();
}

QStringList TDirTree::drivePaths() const {
    QStringList paths;
    for (const Drive& drive : drives_)
        paths << drive.path;
    return paths;
}

QTreeWidgetItem* TDirTree::childNamed(QTreeWidgetItem* node, const QString& name) {
    // Reads the node first when needed. Names are compared without regard to case, so when two
    // folders differ only in case the first in sorted order is returned.
    readChildren(node);
    for (int i = 0; i < node->childCount(); ++i)
        if (QFileInfo(node->child(i)->data(0, kPathRole).toString()).fileName().compare(name, Qt::CaseInsensitive) == 0)
            return node->child(i);
    return nullptr;
}

bool TDirTree::SelectPath(const QString& path) {
    if (!QFileInfo(path).isDir())
        return false;
    // Example: with drives "/" and "/home/user", the target "/home/user/docs" is held by both, and
    // the longer path "/home/user" is chosen, leaving only "docs" to walk.
    const QString target = Clean(path);
    // An unchanged selection returns early, without walking and re-reading the path.
    if (target == selectedPath())
        return true;
    // The drive whose path is the longest start of the target.
    QTreeWidgetItem* node = nullptr;
    QString nodePath;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const QString drive = topLevelItem(i)->data(0, kPathRole).toString();
        // "/" holds every path; requiring a '/' after the drive path keeps "/mnt/data2" from
        // counting as lying on "/mnt/data".
        const bool holds = drive == QLatin1String(kRoot) || target == drive || target.startsWith(drive + QLatin1Char('/'));
        if (holds && drive.size() > nodePath.size()) {
            node = topLevelItem(i);
            nodePath = drive;
        }
    }
    if (!node)
        return false;
    // Without folder reading the drive node itself is selected. When a part is missing or filtered
    // out, the walk stops and the deepest node found is selected, and the call still returns true.
    if (reading_) {
        const QStringList rest = target.mid(nodePath.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (const QString& part : rest) {
            QTreeWidgetItem* child = childNamed(node, part);
            if (!child)
                break;
            node->setExpanded(true);
            node = child;
        }
    }
    setCurrentItem(node);
    scrollToItem(node);
    return true;
}

void TDirTree::Reload() {
    QStringList open;
    // The iterator visits parents before their children, so each open folder is reopened after its
    // parent.
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        if ((*it)->isExpanded())
            open << (*it)->data(0, kPathRole).toString();
    buildDrives();
    for (const QString& path : open) {
        // Each open folder is selected so that it can be expanded, then the earlier selection is
        // restored, so only the expansion changes.
        const QString selected = selectedPath();
        if (SelectPath(path) && currentItem())
            currentItem()->setExpanded(true);
        SelectPath(selected);
    }
}

void TDirTree::ExpandSelected() {
    if (QTreeWidgetItem* item = currentItem())
        item->setExpanded(true);
}

bool TDirTree::SelectParent(bool collapse) {
    QTreeWidgetItem* item = currentItem();
    // A drive node has no parent, so the call returns false on the top level.
    if (!item || !item->parent())
        return false;
    if (collapse)
        item->setExpanded(false);
    setCurrentItem(item->parent());
    return true;
}

bool TDirTree::AddFolder(const QString& name) {
    QTreeWidgetItem* item = currentItem();
    // A name with '/' would reach deeper folders, so only direct sub-folders are created or
    // removed.
    if (readOnly_ || !item || name.isEmpty() || name.contains(QLatin1Char('/')))
        return false;
    if (!QDir(item->data(0, kPathRole).toString()).mkdir(name))
        return false;
    // The read flag is cleared and the button shown, so the next expansion lists the new folder;
    // an open node is read again at once.
    item->setData(0, kReadRole, false);
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    if (item->isExpanded())
        readChildren(item);
    return true;
}

bool TDirTree::RemoveFolder(const QString& name) {
    QTreeWidgetItem* item = currentItem();
    if (readOnly_ || !item || name.isEmpty() || name.contains(QLatin1Char('/')))
        return false;
    // rmdir refuses a folder that is not empty.
    if (!QDir(item->data(0, kPathRole).toString()).rmdir(name))
        return false;
    item->setData(0, kReadRole, false);
    if (item->isExpanded())
        readChildren(item);
    else if (!hasSubFolder(item->data(0, kPathRole).toString()))
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
    return true;
}

void TDirTree::dragEnterEvent(QDragEnterEvent* event) {
    // Entering accepts any drag that carries URLs unless the tree is read-only; the node under the
    // cursor is checked only on move and on drop.
    if (!readOnly_ && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TDirTree::dragMoveEvent(QDragMoveEvent* event) {
    const QTreeWidgetItem* item = itemAt(event->position().toPoint());
    if (!readOnly_ && item && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
    // Emitted on every move, even when the drag is refused.
    emit dragMoving();
}

void TDirTree::dropEvent(QDropEvent* event) {
    const QTreeWidgetItem* item = itemAt(event->position().toPoint());
    if (readOnly_ || !item || !event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    // The drop only records the target folder and accepts the action; copying or moving is left to
    // the listeners of filesDropped.
    droppedFolder_ = item->data(0, kPathRole).toString();
    event->acceptProposedAction();
    emit filesDropped();
}

} // namespace hanu::components
