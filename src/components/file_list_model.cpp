/*
 * Extends Qt's file-system model with a fifth column and its own texts, colours and fonts, all
 * worked out from the attribute bits that AttributesOf gives each row's name item. Every column
 * looks up the name item of its own row, so size, time, attributes and flags all describe the same
 * file. Renaming goes through the model's FileOperations: the editor shows the name without its
 * extension, and Rename adds the extension back. Mount points are never editable, and their set is
 * read again whenever a folder finishes loading.
 */
#include "components/file_list_model.h"

#include "components/file_item_texts.h"
#include "platform/drive_kinds.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QPalette>
#include <QStorageInfo>

namespace hanu::components {
namespace {

// Both caption lists follow the Column order: name, size, type, modified, attributes.
const char* const kKoreanCaptions[] = {"이름", "크기", "종류", "바뀐날짜", "속성"};
const char* const kEnglishCaptions[] = {"Name", "Size", "Type", "Modified", "Attributes"};
// The text colour of read-only items until setReadOnlyColor replaces it.
const QColor kReadOnlyDefault(0x00, 0x80, 0x80);

} // namespace

// With /home mounted on its own, "/home" is a mount root and "/home/user" is not, because the
// storage found for it is rooted at /home.
bool IsMountRoot(const QString& path) {
    const QStorageInfo storage(path);
    return storage.isValid() && QDir::cleanPath(storage.rootPath()) == QDir::cleanPath(path);
}

static QSet<QString> MountRoots() {
    QSet<QString> roots;
    for (const platform::Mount& mount : platform::ReadMounts())
        roots.insert(QString::fromStdString(mount.mountPoint));
    return roots;
}

FileListModel::FileListModel(QObject* parent)
    : QFileSystemModel(parent), readOnlyColor_(kReadOnlyDefault),
      hiddenColor_(QApplication::palette().color(QPalette::Disabled, QPalette::Text)), mountRoots_(MountRoots()) {
    // Hidden and system entries are listed too, since the view marks them with colour and italics;
    // "." and ".." are left out.
    setFilter(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // The base model must allow writes before its name items can be edited at all; flags then
    // narrows that down.
    setReadOnly(false);
    // Mounts can change while the program runs, so the set is rebuilt each time a folder finishes
    // loading.
    connect(this, &QFileSystemModel::directoryLoaded, this, [this] { mountRoots_ = MountRoots(); });
}

QStringList FileListModel::Captions() {
    const bool korean = QLocale::system().language() == QLocale::Korean;
    QStringList captions;
    for (const char* caption : korean ? kKoreanCaptions : kEnglishCaptions)
        captions << QString::fromUtf8(caption);
    return captions;
}

int FileListModel::columnCount(const QModelIndex& parent) const {
    // Only top-level items have columns, so the children of any non-name column report none.
    return parent.column() > 0 ? 0 : ColumnCount;
}

QVariant FileListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    // Every lookup below goes through the row's name item, because the base model knows nothing of
    // the fifth column.
    const QModelIndex name = index.siblingAtColumn(NameColumn);
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        // These columns replace the base model's texts. The base model has no fifth column at all.
        case SizeColumn: return SizeText(size(name), isDir(name));
        case ModifiedColumn: return ModifiedText(lastModified(name));
        case AttributesColumn: return AttributeText(AttributesOf(fileInfo(name)));
        default: break;
        }
    }
    if (role == Qt::EditRole && index.column() == NameColumn) {
        const QFileInfo info = fileInfo(index);
        // The editor shows the name without its extension: "a.tar.gz" shows "a.tar". Folders and
        // dot-files such as ".profile" show their whole name.
        return info.isDir() || info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName();
    }
    if (role == Qt::ForegroundRole) {
        const unsigned attributes = AttributesOf(fileInfo(name));
        // Read-only takes precedence, so a hidden read-only item gets the read-only colour.
        if (attributes & faReadOnly)
            return readOnlyColor_;
        if (attributes & faHidden)
            return QApplication::palette().color(QPalette::Disabled, QPalette::Text);
    }
    if (role == Qt::FontRole && (AttributesOf(fileInfo(name)) & faSystem)) {
        QFont font;
        font.setItalic(true);
        return font;
    }
    if (role == Qt::TextAlignmentRole && index.column() == AttributesColumn)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    // Every other role of the attributes column stays empty, since the base model has only four
    // columns to answer from.
    if (index.column() == AttributesColumn)
        return {};
    return QFileSystemModel::data(index, role);
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return Captions().at(section);
    // The fifth header borrows the name header for the roles not answered above.
    if (section == AttributesColumn)
        return QFileSystemModel::headerData(NameColumn, orientation, role);
    return QFileSystemModel::headerData(section, orientation, role);
}

Qt::ItemFlags FileListModel::flags(const QModelIndex& index) const {
    // Flags come from the row's name item, so every column of a row is enabled and selectable in
    // the same way.
    Qt::ItemFlags f = QFileSystemModel::flags(index.siblingAtColumn(NameColumn));
    // Only the name column can be edited, only while renaming is allowed, and never for a mounted
    // folder.
    if (!renaming_ || index.column() != NameColumn || (isDir(index) && mountRoots_.contains(filePath(index))))
        f &= ~Qt::ItemIsEditable;
    return f;
}

bool FileListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Going through flags applies the same checks to edits that do not come from the view.
    if (role != Qt::EditRole || index.column() != NameColumn || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString newName = value.toString();
    // An unchanged name touches nothing on the disk and leaves the last operation undoable.
    if (newName == data(index, Qt::EditRole).toString())
        return false;
    // The rename goes through operations_ instead of the base model so that it can be undone.
    // Rename returns an empty path when it fails.
    return !operations_.Rename(filePath(index), newName).isEmpty();
}

void FileListModel::sort(int column, Qt::SortOrder order) {
    // The base model cannot sort by the fifth column, so that column sorts by name.
    QFileSystemModel::sort(column == AttributesColumn ? NameColumn : column, order);
}

void FileListModel::setReadOnlyColor(const QColor& color) {
    readOnlyColor_ = color;
    // layoutChanged makes the attached views fetch the new foreground colour.
    emit layoutChanged();
}

} // namespace hanu::components
