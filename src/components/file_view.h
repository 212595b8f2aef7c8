// The file list view (TQVFlieView): the files and folders of one folder with their icons, in
// large or small icons, a list or the five report columns; Enter or a double click on a folder
// opens it, Backspace goes up, typing finds the first item whose name begins with the typed
// text. Items are renamed in place (a file keeps its extension), dragged onto folders (moved)
// and files dropped from other programs are copied in; each operation can be undone.
//
// Paths are Linux paths: a "drive root" is the root of a mounted file system.
#pragma once

#include "components/file_list_model.h"

#include <QListView>
#include <QPointer>
#include <QStackedLayout>
#include <QStringList>
#include <QTreeView>
#include <QWidget>

#include <functional>

namespace hanu::components {

class TQVFlieView : public QWidget {
    Q_OBJECT
public:
    // The view styles in the order of their stored values.
    enum class ViewStyle { LargeIcons, SmallIcons, List, Details };
    // What the item views report to the file view.
    struct Hooks {
        std::function<void()> dragStarted;
        std::function<void()> dragEnded;
        std::function<bool(QDropEvent*)> dropped;
        std::function<void()> dragMoving;
        std::function<bool(QKeyEvent*)> key;
    };

    explicit TQVFlieView(QWidget* parent = nullptr);

    // The folder shown (empty until one is set or the view is first shown). Setting it ignores an empty text, one starting with "?" and one that
    // names no folder; otherwise the folder is shown and the item one came from (after going
    // up) is selected, or the first item.
    QString path() const { return path_; }
    void setPath(const QString& path);
    // Shows the parent folder; false at the top.
    bool GoUp();

    ViewStyle viewStyle() const { return style_; }
    void setViewStyle(ViewStyle style);
    bool multiSelect() const { return multiSelect_; }
    void setMultiSelect(bool multi);
    // No renaming and no drops.
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    // Dragging items onto folders and taking files dropped from other programs.
    bool dragEnabled() const { return dragEnabled_; }
    void setDragEnabled(bool enabled);
    QColor readOnlyColor() const { return model_->readOnlyColor(); }
    void setReadOnlyColor(const QColor& color) { model_->setReadOnlyColor(color); }
    QColor hiddenColor() const { return model_->hiddenColor(); }
    void setHiddenColor(const QColor& color) { model_->setHiddenColor(color); }

    // The full paths of the selected items; setting selects exactly the items whose paths are
    // in the list (without regard to case) and focuses the first — once the folder is read
    // when it is not yet (the list is kept and read back meanwhile).
    QStringList selectedFiles() const;
    void setSelectedFiles(const QStringList& paths);
    // The full path of the current item, empty when there is none.
    QString currentFile() const;

    // Copies `files` into `folder`, or into the shown folder when `folder` is empty.
    bool CopyIn(const QStringList& files, const QString& folder = {});
    // Moves `files` into `folder`.
    bool MoveInto(const QStringList& files, const QString& folder);
    // Moves the selected items to the trash.
    bool RemoveSelected();
    // Undoes the last file operation.
    bool Undo();
    // Starts renaming the current item; false when it cannot be renamed.
    bool EditCurrent();

    FileListModel& model() { return *model_; }
    // The item view now shown (the report view or the icon and list view).
    QAbstractItemView& itemView() const;
    // Whether the shown folder is read completely.
    bool loaded() const { return loaded_; }

signals:
    // The folder shown changed (a new `path`).
    void pathChanged();
    // The current item changed.
    void currentFileChanged();
    // An item disappeared from the shown folder.
    void itemRemoved();
    // Files were dropped on the view (after they were copied or moved).
    void filesDropped();
    // Something is dragged over the view.
    void dragMoving();
    // The user started dragging items, and the drag ended.
    void dragStarted();
    void dragEnded();
    // The shown folder has been read completely.
    void folderLoaded();

protected:
    // A view shown without a folder shows the top of the file system.
    void showEvent(QShowEvent* event) override;

private:
    void showFolder(const QString& folder);
    void selectAfterLoad();
    void openIndex(const QModelIndex& index);
    bool handleKey(QKeyEvent* event);
    bool handleDrop(QDropEvent* event);
    void applyDragState();

    FileListModel* model_;
    QStackedLayout* stack_;
    QTreeView* details_;
    QListView* icons_;
    QString path_;
    QString previous_;
    // A selection set before the folder was read, made once it is.
    QStringList pendingSelection_;
    ViewStyle style_ = ViewStyle::LargeIcons;
    bool multiSelect_ = false;
    bool readOnly_ = false;
    bool dragEnabled_ = false;
    bool loaded_ = false;
};

} // namespace hanu::components
