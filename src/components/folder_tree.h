// The folder tree (TDirTree): the drives and, below them, the folders, read when a node opens.
//
// Linux has no drive letters; the tree's drives are the top of the file system "/", the home
// folder and every mounted removable, optical or network file system, each of the kind the
// mount tells (platform/drive_kinds). A drive's caption is its volume label followed by
// " (mount point)", or "(mount point)" without a label; removable drives show their label alone
// (or the mount folder's name). The tree follows mounts and unmounts by reading the mount
// table again every two seconds (the kernel's table gives no file-watcher notice) and rebuilding
// the drive nodes when it changed. A recycle-bin folder — "recycled", "recycler" or the
// desktop's ".Trash" / ".Trash-UID" — is shown, but what lies below it is left out.
#pragma once

#include <QString>
#include <QTimer>
#include <QTreeWidget>

namespace hanu::components {

// The drive kinds a tree shows (DriveTypes), in the order of their stored bits.
enum DriveTypeBit : unsigned {
    drtUnknown = 1u << 0,
    drtRemovable = 1u << 1,
    drtFixed = 1u << 2,
    drtRemote = 1u << 3,
    drtCDRom = 1u << 4,
    drtRamDisk = 1u << 5,
};
inline constexpr unsigned kAllDriveTypes = 0b111111;
// The folders a tree shows by their attributes (DirTypes), in the order of their stored bits.
enum DirTypeBit : unsigned {
    dtReadOnly = 1u << 0,
    dtHidden = 1u << 1,
    dtSystem = 1u << 2,
    dtArchive = 1u << 3,
    dtNormal = 1u << 4,
    dtAll = 1u << 5,
};

// Whether `path` lies below a recycle-bin folder (the bin folder itself does not), in any
// letter case.
bool IsBelowRecycleBin(const QString& path);

class TDirTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit TDirTree(QWidget* parent = nullptr);

    // Whether folders are read below the drives; a designed tree shows its drives only.
    void setReadingFolders(bool reading);
    unsigned driveTypes() const { return driveTypes_; }
    void setDriveTypes(unsigned types);
    unsigned dirTypes() const { return dirTypes_; }
    void setDirTypes(unsigned types);
    bool goBelowRecycleBin() const { return goBelowRecycleBin_; }
    void setGoBelowRecycleBin(bool below);
    // Whether the tree refuses dropped files and new or removed folders (읽기전용).
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    void setDropsAccepted(bool accepted);

    // The selected folder, empty without a selection; selecting a folder that exists opens the
    // path down to it. False when the folder does not exist or lies on no drive of the tree.
    QString selectedPath() const;
    bool SelectPath(const QString& path);
    // The mount point of the drive the selected folder lies on.
    QString selectedDrive() const;
    // The folder that received the last drop.
    QString droppedFolder() const { return droppedFolder_; }

    // Reads the drives and the open folders again, keeping the selection.
    void Reload();
    // Opens the selected node.
    void ExpandSelected();
    // Selects the parent of the selected folder, closing the old node when `collapse`.
    bool SelectParent(bool collapse);
    // Creates or removes (only when empty) a sub-folder of the selected folder.
    bool AddFolder(const QString& name);
    bool RemoveFolder(const QString& name);

    // The paths of the drive nodes, in their order.
    QStringList drivePaths() const;

signals:
    // The selected folder changed.
    void selectedPathChanged();
    // Files were dropped on a folder (droppedFolder tells which).
    void filesDropped();
    void dragMoving();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct Drive {
        QString path;
        QString caption;
        unsigned kind;
        bool operator==(const Drive&) const = default;
    };

    std::vector<Drive> readDrives() const;
    void buildDrives();
    void followMounts();
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& path, const QString& caption);
    void readChildren(QTreeWidgetItem* node);
    bool passes(const QString& folder) const;
    bool hasSubFolder(const QString& folder) const;
    QTreeWidgetItem* childNamed(QTreeWidgetItem* node, const QString& name);

    QTimer mountWatch_;
    std::vector<Drive> drives_;
    unsigned driveTypes_ = kAllDriveTypes;
    unsigned dirTypes_ = dtNormal | dtAll;
    bool goBelowRecycleBin_ = false;
    bool reading_ = true;
    bool readOnly_ = false;
    QString droppedFolder_;
};

} // namespace hanu::components
