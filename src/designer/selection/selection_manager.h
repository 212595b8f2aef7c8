// The selection manager of one designed window (`TQVMovSizs`): the frames around the selected
// objects, moving and resizing them with the mouse and the keys, and the editing operations of
// the popup menu and the Edit menu. The editing itself happens on the model through the
// window's EditSession; the manager keeps the frames and the object views in step with it and
// tells the environment through the EnvironmentBus.
#pragma once

#include "designer/selection/pos_info.h"
#include "designer/selection/selection_frame.h"
#include "designer/selection/selection_host.h"
#include "objects/editing/edit_session.h"
#include "project/environment_bus.h"

#include <QColor>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

namespace hanu::designer {

// The handle colours of a single and of a multiple selection.
inline constexpr QRgb kPointColor = 0x000000;
inline constexpr QRgb kMultiPointColor = 0x808080;

class TQVMovSizs : public QObject, private objects::editing::ModelObserver {
    Q_OBJECT
public:
    TQVMovSizs(objects::Component& window, SelectionHost& host, project::EnvironmentBus& bus);
    ~TQVMovSizs() override;

    objects::editing::EditSession& session() { return session_; }
    const objects::editing::EditSession& session() const { return session_; }
    objects::Component& window() const { return session_.window(); }

    // --- Settings
    // Whether the Delete key may delete (not during a drag).
    bool EnabledDel() const { return session_.EnabledDel; }
    // False while the rubber band creates an object: frames start no drag.
    void SetDraggingAllowed(bool allowed) { draggingAllowed_ = allowed; }

    // --- Selection
    TQVMovSiz* SelectOnly(objects::Component* object);
    TQVMovSiz* AddToSelection(objects::Component* object);
    void ClearSelection();
    // The frames in selection order.
    std::vector<TQVMovSiz*> frames() const;
    TQVMovSiz* FrameOf(const objects::Component& object) const;
    bool IsFrame(const QWidget* widget) const;

    // --- Editing
    void Arrange(objects::editing::Arrangement arrangement);
    void NudgeMove(objects::editing::Direction direction);
    void NudgeSize(objects::editing::Direction direction);
    objects::editing::CopyResult CopySelection();
    bool CutSelection();
    std::vector<objects::Component*> PasteClipboard();
    bool DeleteSelection();
    // Bring to front / send to back of one object (the current object of the window).
    bool Reorder(objects::Component* object, objects::editing::Layer layer);
    objects::editing::EditSession::UndoOutcome UndoLast();
    void ForgetUndo() { session_.ForgetUndo(); }

    // --- The drag, run for the frame that took the press.
    void BeginDrag(TQVMovSiz& frame, QPoint local, QPoint global, Qt::KeyboardModifiers modifiers);
    void DragTo(QPoint global);
    void EndDrag(QPoint global);
    bool Dragging() const { return pressed_ != nullptr; }
    TPosInfo_f& hint() { return *hint_; }

private:
    void ObjectAdded(objects::Component& object) override;
    void ObjectRemoving(objects::Component& object) override;
    void BoundsChanged(objects::Component& object) override;
    void OrderChanged(objects::Component& object) override;

    // Makes the frames mirror the session's selection.
    void syncFrames();
    void hideFrames();
    void showFrames();
    void dropFrame(TQVMovSiz* frame);
    void modified();
    // The object under a screen point with the frames out of the way, or null.
    objects::Component* objectAt(QPoint global);
    QRect hintBounds(const TQVMovSiz& frame) const;
    // A screen point kept inside the area the pressed frame may be dragged in.
    QPoint confined(QPoint global) const;

    objects::editing::EditSession session_;
    SelectionHost& host_;
    project::EnvironmentBus& bus_;
    std::vector<QPointer<TQVMovSiz>> frames_;
    std::unique_ptr<TPosInfo_f> hint_;
    bool draggingAllowed_ = true;
    // The drag in progress: the frame pressed and where.
    QPointer<TQVMovSiz> pressed_;
    QPoint pressGlobal_;
};

} // namespace hanu::designer
