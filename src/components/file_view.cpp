/*
 * Shows one folder of the disk through a FileListModel in two item views: a tree for the details
 * style and a list for the icon styles. The two share one selection model and sit in a stacked
 * layout that setViewStyle switches. showFolder sets the model's root and clears loaded_; once the
 * model reports that folder as loaded, a selection parked by setSelectedFiles, or one chosen by
 * selectAfterLoad, is applied. Drags, drops and keys from either view reach handleDrop and
 * handleKey through HookedView's Hooks, and every change to the disk goes through the model's
 * FileOperations, so Undo can reverse the latest one.
 */
#include "components/file_view.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QStorageInfo>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <iterator>

namespace hanu::components {
namespace {

// The report columns' widths: name, size, type, modified, attributes.
constexpr int kColumnWidths[] = {140, 60, 110, 140, 60};
constexpr int kLargeIconSize = 32;
constexpr int kSmallIconSize = 16;
// The size the control takes when it is created.
constexpr int kControlWidth = 484;
constexpr int kControlHeight = 120;
// What an empty path shows: the top of the file system, where every mounted drive lies.
constexpr char kComputerFolder[] = "/";

// An item view that tells the file view about drags, drops and keys.
template <typename Base>
class HookedView final : public Base {
public:
    // Each of the two views keeps its own copy of the callbacks into the owning file view.
    HookedView(TQVFlieView::Hooks hooks, QWidget* parent) : Base(parent), hooks_(std::move(hooks)) {}

protected:
    void startDrag(Qt::DropActions actions) override {
        // Base::startDrag runs the whole drag before it returns, so dragEnded fires once the drop
        // or cancel is over.
        hooks_.dragStarted();
        Base::startDrag(actions);
        hooks_.dragEnded();
    }
    void dragMoveEvent(QDragMoveEvent* event) override {
        Base::dragMoveEvent(event);
        // Any drag that carries URLs is accepted over the whole view, empty space included, so a
        // drop can also go to the shown folder.
        if (event->mimeData()->hasUrls())
            event->acceptProposedAction();
        hooks_.dragMoving();
    }
    void dropEvent(QDropEvent* event) override {
        // The base class's drop handling is never called; the file view decides everything, and an
        // ignored event means nothing was done.
        if (!hooks_.dropped(event))
            event->ignore();
        // Resetting the state ends the view's dragging state, and the repaint clears the drop
        // indicator.
        Base::setState(QAbstractItemView::NoState);
        Base::viewport()->update();
    }
    void keyPressEvent(QKeyEvent* event) override {
        // While a name is being edited every key goes to the editor, so Delete and Backspace
        // change text instead of deleting items or going up.
        if (Base::state() != QAbstractItemView::EditingState && hooks_.key(event))
            return;
        Base::keyPressEvent(event);
    }

private:
    TQVFlieView::Hooks hooks_;
};

QStringList LocalFiles(const QMimeData& data) {
    QStringList files;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

} // namespace

TQVFlieView::TQVFlieView(QWidget* parent) : QWidget(parent), model_(new FileListModel(this)) {
    // Both views get the same hooks, so drags and keys from either reach the same signals and
    // handlers.
    Hooks hooks{[this] { emit dragStarted(); }, [this] { emit dragEnded(); },
                [this](QDropEvent* e) { return handleDrop(e); }, [this] { emit dragMoving(); },
                [this](QKeyEvent* e) { return handleKey(e); }};
    details_ = new HookedView<QTreeView>(hooks, this);
    icons_ = new HookedView<QListView>(hooks, this);
    details_->setModel(model_);
    icons_->setModel(model_);
    // The icon view uses the tree's selection model, so switching styles keeps the selection, and
    // every lookup reads details_'s selection model.
    icons_->setSelectionModel(details_->selectionModel());
    // The list stays flat: folders are entered by double click or Enter, not expanded in place.
    details_->setRootIsDecorated(false);
    details_->setItemsExpandable(false);
    details_->setSortingEnabled(true);
    details_->sortByColumn(FileListModel::NameColumn, Qt::AscendingOrder);
    for (int column = 0; column < static_cast<int>(std::size(kColumnWidths)); ++column)
        details_->header()->resizeSection(column, kColumnWidths[column]);
    // The columns keep their widths instead of the last one filling the rest.
    details_->header()->setStretchLastSection(false);
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(details_), static_cast<QAbstractItemView*>(icons_)}) {
        // Renaming starts with the edit key or with a click on an item that is already selected;
        // the model's flags decide whether it is allowed.
        view->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
        // This setting is replaced at once by applyDragState, which setViewStyle calls below.
        view->setDragDropMode(QAbstractItemView::NoDragDrop);
        connect(view, &QAbstractItemView::doubleClicked, this, &TQVFlieView::openIndex);
    }
    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);
    // The icon view is added first; setViewStyle chooses which page is current.
    stack_->addWidget(icons_);
    stack_->addWidget(details_);
    setViewStyle(ViewStyle::LargeIcons);
    setMultiSelect(false);
    resize(kControlWidth, kControlHeight);

    connect(details_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { emit currentFileChanged(); });
    // The model loads folders in the background and reports each one; only the folder now shown
    // marks the view as loaded. path_ is always stored cleaned, so the cleaned names compare
    // equal.
    connect(model_, &QFileSystemModel::directoryLoaded, this, [this](const QString& folder) {
        if (QDir::cleanPath(folder) != path_)
            return;
        // loaded_ must be set before selectAfterLoad runs, because setSelectedFiles would
        // otherwise park the selection again.
        loaded_ = true;
        selectAfterLoad();
        emit folderLoaded();
    });
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex& parent) {
        // Removals in other folders the model has cached are ignored.
        if (parent == model_->index(path_))
            emit itemRemoved();
    });
    // A rename changes the current item's path.
    connect(model_, &QFileSystemModel::fileRenamed, this, [this] { emit currentFileChanged(); });
}

void TQVFlieView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The default folder is chosen only on first showing, so a path set before then wins.
    if (path_.isEmpty())
        showFolder(QString::fromLatin1(kComputerFolder));
}

QAbstractItemView& TQVFlieView::itemView() const {
    if (style_ == ViewStyle::Details)
        return *details_;
    return *icons_;
}

void TQVFlieView::setPath(const QString& path) {
    // Empty paths, paths starting with '?' and paths that are not folders all leave the view where
    // it is.
    if (path.isEmpty() || path.startsWith(QLatin1Char('?')))
        return;
    const QFileInfo info(path);
    if (!info.isDir())
        return;
    showFolder(QDir::cleanPath(info.absoluteFilePath()));
}

void TQVFlieView::showFolder(const QString& folder) {
    // The folder being left is remembered so that selectAfterLoad can mark it after going up.
    previous_ = path_;
    path_ = folder;
    loaded_ = false;
    // A selection requested for the previous folder does not apply to this one.
    pendingSelection_.clear();
    const QStorageInfo storage(folder);
    // A mount root that cannot be read (a drive without its medium) shows nothing.
    const QModelIndex root =
        IsMountRoot(folder) && !storage.isReady() ? QModelIndex() : model_->setRootPath(folder);
    // The selection refers to the folder being left, so it is cleared before the new root is set.
    details_->selectionModel()->clear();
    details_->setRootIndex(root);
    icons_->setRootIndex(root);
    emit pathChanged();
}

void TQVFlieView::selectAfterLoad() {
    // A request made before loading wins over the automatic choice.
    if (!pendingSelection_.isEmpty()) {
        setSelectedFiles(std::exchange(pendingSelection_, {}));
        return;
    }
    const QModelIndex root = model_->index(path_);
    if (!root.isValid() || model_->rowCount(root) == 0)
        return;
    QItemSelectionModel& selection = *details_->selectionModel();
    QModelIndex mark;
    // Going up from /home/user to /home marks user, because its parent is the new root.
    if (!previous_.isEmpty()) {
        const QModelIndex came = model_->index(previous_);
        if (came.isValid() && came.parent() == root)
            mark = came;
    }
    if (!mark.isValid()) {
        // Otherwise an existing selection is kept, and only an empty selection falls back to the
        // model's first row.
        if (selection.hasSelection())
            return;
        mark = model_->index(0, 0, root);
    }
    selection.setCurrentIndex(mark, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Only the view now shown scrolls.
    itemView().scrollTo(mark);
}

bool TQVFlieView::GoUp() {
    QDir folder(path_);
    // At the file system root cdUp fails and nothing changes.
    if (path_.isEmpty() || !folder.cdUp())
        return false;
    showFolder(QDir::cleanPath(folder.absolutePath()));
    return true;
}

void TQVFlieView::openIndex(const QModelIndex& index) {
    // Double-clicking a file does nothing; only folders are entered.
    if (index.isValid() && model_->isDir(index))
        showFolder(QDir::cleanPath(model_->filePath(index)));
}

bool TQVFlieView::handleKey(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QModelIndex current = details_->selectionModel()->currentIndex();
        // Enter on a file, or with no current item, is left to the item view.
        if (!current.isValid() || !model_->isDir(current))
            return false;
        openIndex(current);
        return true;
    }
    // Backspace is always consumed, even at the root, where GoUp does nothing.
    case Qt::Key_Backspace: GoUp(); return true;
    case Qt::Key_Delete:
        // In read-only mode, Delete and the undo keys fall through to the item view.
        if (readOnly_)
            return false;
        RemoveSelected();
        return true;
    default: break;
    }
    if (event->matches(QKeySequence::Undo) && !readOnly_) {
        Undo();
        return true;
    }
    return false;
}

bool TQVFlieView::handleDrop(QDropEvent* event) {
    // Returning false makes HookedView ignore the drop.
    if (readOnly_ || !dragEnabled_ || !event->mimeData()->hasUrls())
        return false;
    const QStringList files = LocalFiles(*event->mimeData());
    auto* view = static_cast<QAbstractItemView*>(&itemView());
    const QModelIndex target = view->indexAt(event->position().toPoint());
    const bool onFolder = target.isValid() && model_->isDir(target);
    // A drag started in either of this control's views has that view as its source.
    const bool ours = event->source() == details_ || event->source() == icons_;
    // An internal drop onto one of the dragged items is refused, so dropping the folder docs onto
    // docs itself moves nothing.
    if (ours) {
        // Items of the list go onto a folder item; anywhere else they stay.
        if (!onFolder || files.contains(model_->filePath(target)))
            return false;
        MoveInto(files, model_->filePath(target));
        event->setDropAction(Qt::MoveAction);
    } else {
        // Drops from elsewhere are copied under free names onto the folder item they land on, or
        // else into the shown folder.
        CopyIn(files, onFolder ? model_->filePath(target) : path_);
        event->setDropAction(Qt::CopyAction);
    }
    event->accept();
    emit filesDropped();
    return true;
}

void TQVFlieView::setViewStyle(ViewStyle style) {
    style_ = style;
    // Details only switches pages; the icon view keeps its last settings.
    switch (style) {
    case ViewStyle::LargeIcons:
        icons_->setViewMode(QListView::IconMode);
        icons_->setIconSize({kLargeIconSize, kLargeIconSize});
        icons_->setFlow(QListView::LeftToRight);
        icons_->setWrapping(true);
        break;
    case ViewStyle::SmallIcons:
        icons_->setViewMode(QListView::ListMode);
        icons_->setIconSize({kSmallIconSize, kSmallIconSize});
        icons_->setFlow(QListView::LeftToRight);
        icons_->setWrapping(true);
        break;
    case ViewStyle::List:
        icons_->setViewMode(QListView::ListMode);
        icons_->setIconSize({kSmallIconSize, kSmallIconSize});
        icons_->setFlow(QListView::TopToBottom);
        icons_->setWrapping(true);
        break;
    case ViewStyle::Details: break;
    }
    // Fixed item positions and relayout on resize are set after the view mode, so every icon style
    // ends with both.
    icons_->setMovement(QListView::Static);
    icons_->setResizeMode(QListView::Adjust);
    stack_->setCurrentWidget(style == ViewStyle::Details ? static_cast<QWidget*>(details_) : icons_);
    applyDragState();
}

void TQVFlieView::setMultiSelect(bool multi) {
    multiSelect_ = multi;
    // Extended selection lets Ctrl and Shift add items and ranges.
    const auto mode = multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection;
    details_->setSelectionMode(mode);
    icons_->setSelectionMode(mode);
}

void TQVFlieView::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    // Read-only mode also stops renaming in the model and, through applyDragState, stops the views
    // accepting drops.
    model_->setRenaming(!readOnly);
    applyDragState();
}

void TQVFlieView::setDragEnabled(bool enabled) {
    dragEnabled_ = enabled;
    applyDragState();
}

void TQVFlieView::applyDragState() {
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(details_), static_cast<QAbstractItemView*>(icons_)}) {
        view->setDragEnabled(dragEnabled_);
        // Drops land on the viewport, so it must accept them as well. Dragging items out stays
        // possible in read-only mode.
        view->setAcceptDrops(dragEnabled_ && !readOnly_);
        view->viewport()->setAcceptDrops(dragEnabled_ && !readOnly_);
        view->setDropIndicatorShown(dragEnabled_);
        view->setDragDropMode(dragEnabled_ ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
        view->setDefaultDropAction(Qt::CopyAction);
    }
}

QStringList TQVFlieView::selectedFiles() const {
    // Before loading finishes, the parked request is returned, so a read right after
    // setSelectedFiles gives back what was set.
    if (!loaded_)
        return pendingSelection_;
    QStringList files;
    // One entry per selected row, taken from its name column.
    for (const QModelIndex& row : details_->selectionModel()->selectedRows(FileListModel::NameColumn))
        files << model_->filePath(row);
    return files;
}

void TQVFlieView::setSelectedFiles(const QStringList& paths) {
    if (!loaded_) {
        pendingSelection_ = paths;
        return;
    }
    QItemSelectionModel& selection = *details_->selectionModel();
    selection.clearSelection();
    const QModelIndex root = model_->index(path_);
    bool first = true;
    for (int row = 0; row < model_->rowCount(root); ++row) {
        const QModelIndex item = model_->index(row, FileListModel::NameColumn, root);
        const QString file = model_->filePath(item);
        const bool listed = std::any_of(paths.begin(), paths.end(), [&file](const QString& p) {
            // Paths are compared after cleaning and without regard to case, so "/tmp/A.TXT"
            // selects "/tmp/a.txt". Paths outside the shown folder select nothing.
            return QDir::cleanPath(p).compare(file, Qt::CaseInsensitive) == 0;
        });
        if (!listed)
            continue;
        const auto flags = QItemSelectionModel::Select | QItemSelectionModel::Rows;
        // The first match becomes the current item, and the rest are added to the selection.
        if (first)
            selection.setCurrentIndex(item, flags);
        else
            selection.select(item, flags);
        first = false;
    }
}

QString TQVFlieView::currentFile() const {
    const QModelIndex current = details_->selectionModel()->currentIndex();
    return current.isValid() ? model_->filePath(current) : QString();
}

bool TQVFlieView::CopyIn(const QStringList& files, const QString& folder) {
    // An empty folder means the folder now shown.
    return model_->operations().Copy(files, folder.isEmpty() ? path_ : folder);
}

bool TQVFlieView::MoveInto(const QStringList& files, const QString& folder) {
    return model_->operations().Move(files, folder);
}

bool TQVFlieView::RemoveSelected() {
    const QStringList files = selectedFiles();
    // An empty selection returns false without starting an operation, so the last operation stays
    // undoable.
    return !files.isEmpty() && model_->operations().Remove(files);
}

bool TQVFlieView::Undo() { return model_->operations().CanUndo() && model_->operations().Undo(); }

bool TQVFlieView::EditCurrent() {
    const QModelIndex current = details_->selectionModel()->currentIndex();
    // The model's flags decide, so read-only views, mount roots and columns other than the name
    // are refused.
    if (!current.isValid() || !(model_->flags(current) & Qt::ItemIsEditable))
        return false;
    // The editor opens in whichever view is shown.
    itemView().edit(current);
    return true;
}

} // namespace hanu::components
