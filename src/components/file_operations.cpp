/*
 * Carries out the view's disk changes through CopyItem and MoveItem, which refuse an existing
 * target or a folder going into itself, and records each finished item as a from/to step in
 * steps_. Each public operation starts with begin, which sets kind_ and drops the previous steps,
 * so only the latest operation can be undone. Undo reverses the steps according to kind_ and then
 * forgets them. Copies and renames settle name clashes with FreeName, while a move simply fails on
 * one.
 */
#include "components/file_operations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace hanu::components {
namespace {

// Numbering starts at 2, so the first clash of "a.txt" tries "a (2).txt".
constexpr int kFirstNumberedName = 2;
// The desktop trash keeps each item under files and a record of it, with the same name plus
// .trashinfo, under info. RestoreFromTrash uses this layout to delete that record.
constexpr char kTrashFiles[] = "files";
constexpr char kTrashInfo[] = "info";
constexpr char kTrashInfoSuffix[] = ".trashinfo";

// Whether `path` is `folder` itself or lies below it.
bool IsWithin(const QString& path, const QString& folder) {
    const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString f = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // The added '/' keeps out siblings that only share a prefix: "/a/bc" is not within "/a/b",
    // while "/a/b/c" is. Only the root "/" already ends in a slash.
    return p == f || p.startsWith(f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/'));
}

bool RemoveItem(const QString& path) {
    const QFileInfo info(path);
    // A link to a folder is removed as a link; it is not emptied through the link.
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

// Puts an item the trash holds back where it was and drops its record.
bool RestoreFromTrash(const QString& inTrash, const QString& original) {
    // Nothing is overwritten if something has since taken the original place; the item then stays
    // in the trash.
    if (QFileInfo::exists(original) || !MoveItem(inTrash, original))
        return false;
    const QFileInfo trashed(inTrash);
    QDir trash = trashed.dir();
    // The record is looked for only when the item sits in a folder named files, one level up under
    // info.
    if (trash.dirName() == QLatin1String(kTrashFiles) && trash.cdUp())
        QFile::remove(trash.filePath(QLatin1String(kTrashInfo)) + QLatin1Char('/') + trashed.fileName() +
                      QLatin1String(kTrashInfoSuffix));
    return true;
}

} // namespace

bool CopyItem(const QString& source, const QString& target) {
    const QFileInfo info(source);
    // The target must not exist and the source must exist, so a copy never overwrites and a
    // missing source fails at once.
    if (QFileInfo::exists(target) || !info.exists())
        return false;
    // Files and links of every kind go to QFile::copy as single items; only real folders are
    // walked.
    if (!info.isDir() || info.isSymLink())
        return QFile::copy(source, target);
    // A folder copied into itself or below itself would copy its own copy, so this is refused
    // before the new folder is created.
    if (IsWithin(target, source) || !QDir().mkdir(target))
        return false;
    const QDir folder(source);
    // Hidden and system entries are included. The first entry that fails stops the walk and leaves
    // the partial copy for the caller to remove.
    const auto entries = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (!CopyItem(folder.filePath(entry), target + QLatin1Char('/') + entry))
            return false;
    return true;
}

bool MoveItem(const QString& source, const QString& target) {
    // The IsWithin check keeps a folder from moving into its own subtree.
    if (QFileInfo::exists(target) || !QFileInfo(source).exists() || IsWithin(target, source))
        return false;
    // On one file system a single rename moves the whole item, contents and all.
    if (QDir().rename(source, target))
        return true;
    // Another file system: copy, then remove the original only when the copy is whole.
    if (!CopyItem(source, target)) {
        // The target did not exist before, so whatever is there now is the partial copy.
        RemoveItem(target);
        return false;
    }
    // Success means the original is gone too. If removing it fails, the copy stays and false is
    // returned.
    return RemoveItem(source);
}

QString FileOperations::FreeName(const QString& folder, const QString& fileName) {
    const QDir dir(folder);
    if (!QFileInfo::exists(dir.filePath(fileName)))
        return fileName;
    const QFileInfo info(dir.filePath(fileName));
    // Folders and files without a suffix are numbered whole ("docs" gives "docs (2)"). Other files
    // get the number before the last suffix only ("a.tar.gz" gives "a.tar (2).gz"). The loop runs
    // until it finds a free candidate.
    const QString base = info.isDir() || info.suffix().isEmpty() ? fileName : info.completeBaseName();
    const QString extension = base == fileName ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = kFirstNumberedName;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(extension);
        if (!QFileInfo::exists(dir.filePath(candidate)))
            return candidate;
    }
}

// Every operation calls this first, so a new operation replaces whatever Undo would have reversed,
// even when the new one does nothing or fails.
void FileOperations::begin(Kind kind) {
    kind_ = kind;
    steps_.clear();
}

bool FileOperations::Copy(const QStringList& sources, const QString& folder) {
    begin(Kind::Copy);
    bool all = true;
    for (const QString& source : sources) {
        // Each item is copied under a free name in the folder, so copying into the item's own
        // folder gives "name (2)".
        const QString target = QDir(folder).filePath(FreeName(folder, QFileInfo(source).fileName()));
        if (CopyItem(source, target)) {
            steps_.push_back({source, target});
        } else {
            // The name was free a moment before, so whatever now stands there is the failed
            // partial copy.
            RemoveItem(target);
            all = false;
        }
    }
    return all;
}

bool FileOperations::Move(const QStringList& sources, const QString& folder) {
    begin(Kind::Move);
    bool all = true;
    for (const QString& source : sources) {
        const QString target = QDir(folder).filePath(QFileInfo(source).fileName());
        // An item that is already in the destination folder is skipped; it counts as neither a
        // step nor a failure.
        if (QDir::cleanPath(QFileInfo(source).absoluteFilePath()) == QDir::cleanPath(QFileInfo(target).absoluteFilePath()))
            continue;
        if (MoveItem(source, target))
            steps_.push_back({source, target});
        else
            all = false;
    }
    return all;
}

QString FileOperations::Rename(const QString& path, const QString& newName) {
    begin(Kind::Rename);
    const QFileInfo info(path);
    // A name with '/' would put the item into another folder, so it is refused, like an empty name
    // or a missing item.
    if (newName.isEmpty() || newName.contains(QLatin1Char('/')) || !info.exists())
        return {};
    QString name = newName;
    // Only the last suffix is carried over: "report.old.txt" renamed to "final" becomes
    // "final.txt". Folders, files without a suffix and dot-files take the new name as given.
    if (!info.isDir() && !info.suffix().isEmpty() && !info.completeBaseName().isEmpty())
        name += QLatin1Char('.') + info.suffix();
    // An unchanged name returns the path without recording a step, so nothing is left to undo.
    if (name == info.fileName())
        return path;
    const QString folder = info.absolutePath();
    // A name already taken in the folder gets a number from FreeName instead of failing.
    const QString target = QDir(folder).filePath(FreeName(folder, name));
    if (!MoveItem(path, target))
        return {};
    steps_.push_back({path, target});
    return target;
}

bool FileOperations::Remove(const QStringList& paths) {
    begin(Kind::Remove);
    bool all = true;
    for (const QString& path : paths) {
        QString inTrash;
        // moveToTrash reports where the item landed in the trash, and that path becomes the step's
        // target for Undo.
        if (QFile::moveToTrash(path, &inTrash))
            steps_.push_back({path, inTrash});
        else
            all = false;
    }
    return all;
}

bool FileOperations::Undo() {
    bool all = true;
    // The last item first, so that items moved into one another come back in order.
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
        switch (kind_) {
        // The operation is written before "&& all" so it still runs for every step after an
        // earlier failure.
        case Kind::Copy: all = QFile::moveToTrash(step->to) && all; break;
        case Kind::Move:
        case Kind::Rename: all = MoveItem(step->to, step->from) && all; break;
        case Kind::Remove: all = RestoreFromTrash(step->to, step->from) && all; break;
        }
    }
    // The steps are dropped even when some failed, so a second Undo does nothing.
    steps_.clear();
    return all;
}

} // namespace hanu::components
