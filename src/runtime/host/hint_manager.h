// The balloon hints of a running program: shown after the program's hover time (a shorter
// one when moving on from a shown hint to the next object), kept for its stay time, in its
// background colour, hidden on request. It watches the whole application and shows the
// hint (tool tip) of the widget under the pointer, or of the nearest parent that has one.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace hanu::runtime::host {

class HintManager final : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultHover = 500;   // 풍선말시간
    static constexpr int kDefaultReshow = 50;   // 풍선말최소시간
    static constexpr int kDefaultStay = 2500;   // 풍선말숨김시간

    explicit HintManager(QObject* parent = nullptr);
    ~HintManager() override;

    void hide();
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    int hoverTime() const { return hover_; }
    void setHoverTime(int ms) { hover_ = ms; }
    int reshowTime() const { return reshow_; }
    void setReshowTime(int ms) { reshow_ = ms; }
    int stayTime() const { return stay_; }
    void setStayTime(int ms) { stay_ = ms; }

    // The hint due to show next, for tests: its widget, or null.
    QWidget* pending() const { return timer_.isActive() ? target_.data() : nullptr; }
    // Shows the pending hint now (what the timer does when it runs out).
    void showPending();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QWidget* hintOwner(QWidget* widget);

    QTimer timer_;
    QPointer<QWidget> target_;
    QColor color_;
    int hover_ = kDefaultHover;
    int reshow_ = kDefaultReshow;
    int stay_ = kDefaultStay;
};

} // namespace hanu::runtime::host
