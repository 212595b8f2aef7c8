// The file list view's model: Qt's file-system model with the view's five columns — name, size
// in kilobytes, type, modification time and attribute letters — the colours of read-only and
// hidden items, system items in italics, and renaming that keeps a file's extension through
// the view's undoable file operations.
#pragma once

#include "components/file_operations.h"

#include <QColor>
#include <QFileSystemModel>
#include <QSet>

namespace hanu::components {

class FileListModel final : public QFileSystemModel {
    Q_OBJECT
public:
    enum Column { NameColumn, SizeColumn, TypeColumn, ModifiedColumn, AttributesColumn, ColumnCount };

    explicit FileListModel(QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    void setReadOnlyColor(const QColor& color);
    QColor readOnlyColor() const { return readOnlyColor_; }
    // Kept and handed back; hidden items are drawn in the system's grey-text colour.
    void setHiddenColor(const QColor& color) { hiddenColor_ = color; }
    QColor hiddenColor() const { return hiddenColor_; }
    // Refuses renaming (the view's 읽기전용).
    void setRenaming(bool allowed) { renaming_ = allowed; }

    FileOperations& operations() { return operations_; }

    // The column captions: Korean under a Korean locale, else English.
    static QStringList Captions();

private:
    QColor readOnlyColor_;
    QColor hiddenColor_;
    bool renaming_ = true;
    // The mount points, which cannot be renamed (read again with each folder).
    QSet<QString> mountRoots_;
    FileOperations operations_;
};

// Whether `path` is the root of a mounted file system (the Linux counterpart of a drive root,
// which cannot be renamed).
bool IsMountRoot(const QString& path);

} // namespace hanu::components
