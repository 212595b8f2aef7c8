// The view the designer gives a non-visual object (timers, dialogs, functions, database
// objects): a small raised panel with the object's palette glyph. Such objects have no view
// at run time.
#pragma once

#include "objects/object_kind.h"

#include <QFrame>
#include <QPixmap>

namespace hanu::designer {

class NonVisualView : public QFrame {
    Q_OBJECT
public:
    NonVisualView(objects::ObjectKind kind, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap glyph_;
};

} // namespace hanu::designer
