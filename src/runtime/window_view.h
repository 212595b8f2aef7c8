// A designed window as the running program shows it: a Qt window whose objects appear as the
// controls the designer shows for them (components/), at their positions, with their stored
// look, in the state the program starts with. Non-visual objects (timers, dialogs, function
// and database objects) have no control.
#pragma once

#include "objects/component.h"
#include "objects/scroll_bar_values.h"

#include <QAction>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <unordered_map>

class QMdiArea;
class QScrollArea;

namespace hanu::runtime {

class WindowView : public QMainWindow {
    Q_OBJECT
public:
    // Takes the model window; the view lives as long as the program keeps the window.
    explicit WindowView(std::unique_ptr<objects::Component> window, QWidget* parent = nullptr);
    ~WindowView() override;

    const objects::Component& model() const { return *window_; }
    objects::Component& model() { return *window_; }
    // The area the objects sit on; the window's central widget is the scroll area around it.
    QWidget* client() const { return client_; }
    QScrollArea* scrollArea() const { return scroll_; }
    // The window's own scroll bars as stored, and whether it scrolls to show objects that lie
    // outside its client area; the running program keeps them and lays the area out.
    objects::ScrollBarValues& scrollBar(Qt::Orientation orientation) {
        return orientation == Qt::Horizontal ? horizontal_ : vertical_;
    }
    bool autoScroll = true;
    bool scrollPositionsApplied = false; // the stored positions are applied once, at the first layout
    // The size the objects need (0 where they need no scrolling): the client area takes at
    // least this size and the visible area's, and the scroll bars show the rest.
    void setScrollExtent(QSize extent);
    // Asked (once per turn of the event loop) when an object on the client area moved,
    // resized, appeared or went, or the client area resized.
    std::function<void()> onLayoutChanged;
    // The MDI area of a window that hosts MDI children, covering its client area under the
    // objects; made when `make` is set, else null for a window without one.
    QMdiArea* mdiArea(bool make);
    // The number of controls made for the window's objects.
    int controlCount() const { return controls_; }
    // The control made for an object of the window; null for objects without one.
    QWidget* controlOf(const objects::Component& object) const;
    // The menu entry made for a menu item of the window (hidden items too); null for separators.
    QAction* actionOf(const objects::Component& object) const;

    // A view for an object made while the program runs (생성해), inside `parent` (an object
    // of this window, or null for the client area); null for kinds without a control.
    QWidget* addControl(const objects::Component& object, const objects::Component* parent);

    // Asked when the user closes the window by its frame: the running program carries out
    // the close sequence itself. Without it the window closes as usual.
    std::function<void()> onCloseRequest;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void addMenuItems(const objects::Component& item, QMenu& menu);
    void buildControls(const objects::Component& parent, QWidget& parentWidget);

    void layoutChanged();
    void fitClient();

    std::unique_ptr<objects::Component> window_;
    QScrollArea* scroll_ = nullptr;
    QWidget* client_ = nullptr;
    QMdiArea* mdi_ = nullptr;
    objects::ScrollBarValues horizontal_;
    objects::ScrollBarValues vertical_;
    QSize extent_;
    bool layoutDue_ = false;
    int controls_ = 0;
    std::unordered_map<const objects::Component*, QWidget*> views_;
    std::unordered_map<const objects::Component*, QAction*> actions_;
};

} // namespace hanu::runtime
