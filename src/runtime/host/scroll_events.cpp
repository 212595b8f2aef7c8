#include "runtime/host/scroll_events.h"

#include <QPointer>

namespace hanu::runtime::host {
namespace {

// ㅅㅂ감소 0, 증가 1, 대감소 2, 대증가 3, the thumb released 4, ㅅㅂ진행 5, 최소 6, 최대 7, 완료 8.
constexpr int kLineDown = 0;
constexpr int kLineUp = 1;
constexpr int kPageDown = 2;
constexpr int kPageUp = 3;
constexpr int kThumbReleased = 4;
constexpr int kTracking = 5;
constexpr int kTop = 6;
constexpr int kBottom = 7;
constexpr int kEndScroll = 8;

std::optional<int> CodeOf(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return kLineDown;
    case QAbstractSlider::SliderSingleStepAdd: return kLineUp;
    case QAbstractSlider::SliderPageStepSub: return kPageDown;
    case QAbstractSlider::SliderPageStepAdd: return kPageUp;
    case QAbstractSlider::SliderMove: return kTracking;
    case QAbstractSlider::SliderToMinimum: return kTop;
    case QAbstractSlider::SliderToMaximum: return kBottom;
    default: return std::nullopt;
    }
}

} // namespace

void ConnectScrollEvents(QObject& context, QScrollBar& bar, const ScrollFire& fire) {
    QPointer<QScrollBar> watched = &bar;
    // The bar moves to the position the text leaves (the action's own position is about to be
    // taken when the action is reported).
    const auto report = [watched, fire](int code) {
        if (!watched)
            return;
        if (const std::optional<double> position = fire(code, watched->sliderPosition()); position && watched)
            watched->setSliderPosition(static_cast<int>(*position));
    };
    QObject::connect(&bar, &QAbstractSlider::actionTriggered, &context, [report](int action) {
        const std::optional<int> code = CodeOf(action);
        if (!code)
            return;
        report(*code);
        if (*code != kTracking)
            report(kEndScroll);
    });
    QObject::connect(&bar, &QAbstractSlider::sliderReleased, &context, [report] {
        report(kThumbReleased);
        report(kEndScroll);
    });
}

} // namespace hanu::runtime::host
