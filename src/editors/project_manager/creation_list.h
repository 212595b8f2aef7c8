// One of the project manager's two lists of window names (loaded at start, or left to the
// program's commands). Several names may be selected; the selected names are dragged to
// the other list, or to the end of this one, and a drop is reported as a request: the
// project manager moves the names.
#pragma once

#include <QListWidget>

#include <string>
#include <vector>

namespace hanu::editors {

class CreationList : public QListWidget {
    Q_OBJECT
public:
    explicit CreationList(QWidget* parent);

    // The names shown, top to bottom (CP949).
    std::vector<std::string> Names() const;
    void AddName(const std::string& name);
    // The selected names, taken from the last to the first, go to the end of `to` (which
    // may be this list).
    void MoveSelectedTo(CreationList& to);
    // Every name, in order, goes to the end of `to`.
    void MoveAllTo(CreationList& to);
    // What a drag of this list's selected names carries.
    QMimeData* DragData() const;

signals:
    // Names dragged from `source` were dropped on this list.
    void dropRequested(CreationList* source);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    CreationList* sourceOf(const QDropEvent& event) const;
};

} // namespace hanu::editors
