/*
 * A list widget of window names that lets the user move names between lists of the same top-level
 * window, by call or by drag and drop. Each item shows the name converted from CP949 and keeps the
 * raw CP949 bytes under kNameRole, which Names returns unchanged. A drag carries only the source
 * list's object name in a private MIME type. The receiving list looks that name up among the
 * window's lists, accepts the drop as a copy and emits dropRequested(source), leaving the receiver
 * to call MoveSelectedTo or MoveAllTo.
 */
#include "editors/project_manager/creation_list.h"

#include "components/qt_text.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace hanu::editors {
namespace {

// An item keeps its window's name (CP949) in its data.
constexpr int kNameRole = Qt::UserRole;

// A drag of the lists names its list in data of this type.
constexpr const char* kListType = "application/x-hanu-creation-list";

} // namespace

// The list a drag comes from: a list of the same window.
CreationList* CreationList::sourceOf(const QDropEvent& event) const {
    const QMimeData* data = event.mimeData();
    if (!data || !data->hasFormat(QString::fromLatin1(kListType)))
        return nullptr;
    const QString name = QString::fromUtf8(data->data(QString::fromLatin1(kListType)));
    // Lists need distinct object names, since the first match is taken; the search includes this
    // list, so a drop onto the same list returns it as its own source.
    for (CreationList* list : window()->findChildren<CreationList*>())
        if (list->objectName() == name)
            return list;
    return nullptr;
}

QMimeData* CreationList::DragData() const {
    auto* data = new QMimeData;
    // The caller owns the returned data; startDrag hands it to the QDrag.
    data->setData(QString::fromLatin1(kListType), objectName().toUtf8());
    return data;
}

CreationList::CreationList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
}

std::vector<std::string> CreationList::Names() const {
    std::vector<std::string> names;
    for (int i = 0; i < count(); ++i)
        names.push_back(item(i)->data(kNameRole).toByteArray().toStdString());
    return names;
}

void CreationList::AddName(const std::string& name) {
    auto* entry = new QListWidgetItem(components::FromCp949(name));
    entry->setData(kNameRole, QByteArray::fromStdString(name));
    addItem(entry);
}

void CreationList::MoveSelectedTo(CreationList& to) {
    // Walks backwards so that taking an item does not shift the items not yet visited; selected
    // rows 1 and 3 arrive in `to` as 3, then 1.
    for (int i = count() - 1; i >= 0; --i)
        if (item(i)->isSelected())
            to.addItem(takeItem(i));
}

void CreationList::MoveAllTo(CreationList& to) {
    // Taking from the front keeps the original order in `to`.
    while (count() > 0)
        to.addItem(takeItem(0));
}

// The names are moved by the drop's receiver; the drag itself never removes anything.
void CreationList::startDrag(Qt::DropActions) {
    const QModelIndexList selected = selectedIndexes();
    if (selected.isEmpty())
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(DragData());
    // Only a copy is offered, whatever actions are passed in, and the data names the list rather
    // than the selected items.
    drag->exec(Qt::CopyAction);
}

void CreationList::dragEnterEvent(QDragEnterEvent* event) {
    // Drags without this list type, including drags from other programs, are refused.
    if (sourceOf(*event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void CreationList::dragMoveEvent(QDragMoveEvent* event) {
    if (sourceOf(*event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void CreationList::dropEvent(QDropEvent* event) {
    CreationList* source = sourceOf(*event);
    if (!source) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The drop changes no list; the connected receiver decides which names move.
    emit dropRequested(source);
}

} // namespace hanu::editors
