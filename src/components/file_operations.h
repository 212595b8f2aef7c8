// The file list view's operations on the disk: copying, moving, renaming and deleting to the
// desktop's trash, each undoable until the next one. Copies and renames never overwrite: a
// name already taken becomes "name (2).ext", "name (3).ext" and so on. A move never
// overwrites either: an item whose name is taken in the destination stays where it is.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace hanu::components {

class FileOperations {
public:
    // Copies files and folders (folders with everything below them) into `folder`; true when
    // every item was copied.
    bool Copy(const QStringList& sources, const QString& folder);
    // Moves files and folders into `folder`; true when every item went.
    bool Move(const QStringList& sources, const QString& folder);
    // Gives an item a new name in its folder. A file keeps its extension: `newName` is
    // followed by it ("b" for "a.txt" gives "b.txt"). The new full path, or empty when the
    // name is empty, holds a separator or the item could not be renamed.
    QString Rename(const QString& path, const QString& newName);
    // Moves files and folders to the desktop's trash; true when every item went.
    bool Remove(const QStringList& paths);

    // Whether the last operation can be undone, and undoing it: copies go to the trash,
    // moved and renamed items go back, trashed items come back from the trash. True when
    // everything was put back; the operation is forgotten either way.
    bool CanUndo() const { return !steps_.empty(); }
    bool Undo();

    // The free name for `fileName` in `folder`: the name itself, else "base (n).ext".
    static QString FreeName(const QString& folder, const QString& fileName);

private:
    enum class Kind { Copy, Move, Rename, Remove };
    // One item done: where it was and where it is now (for a copy, the copy).
    struct Step {
        QString from;
        QString to;
    };

    void begin(Kind kind);

    Kind kind_ = Kind::Copy;
    std::vector<Step> steps_;
};

// Copies a file or a folder with everything below it to `target`, which must not exist.
bool CopyItem(const QString& source, const QString& target);
// Moves a file or a folder to `target`, which must not exist: a rename, or a copy and a
// removal across file systems.
bool MoveItem(const QString& source, const QString& target);

} // namespace hanu::components
