// The splitter of an aligned layout: dragging it resizes the object aligned to the same edge
// just before it (never below the splitter's minimum size), the layout following at once; a
// finished drag that moved anything is reported.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace hanu::runtime::host {

class SplitterDrag final : public QObject {
    Q_OBJECT
public:
    // Watches `splitter` (and goes with it). `minimum` gives the splitter's minimum size now;
    // `moved` is called when a drag that changed the size ends.
    SplitterDrag(QWidget& splitter, std::function<int()> minimum, std::function<void()> moved);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& splitter_;
    std::function<int()> minimum_;
    std::function<void()> moved_;
    QPointer<QWidget> sibling_; // what the drag under way resizes
    QPoint start_;              // where the drag began (global)
    int startSize_ = 0;
    bool changed_ = false;
};

} // namespace hanu::runtime::host
