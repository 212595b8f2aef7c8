/*
 * Connects the signals of a media panel or an animation view to fire, each with its fixed event
 * number. Context is the receiver, so the connections end when it is destroyed. Widgets of any
 * other kind get no connections.
 */
#include "runtime/host/media_events.h"

#include "components/animation_view.h"
#include "components/media_panel.h"

namespace hanu::runtime::host {
namespace {

constexpr int kChange = 5;
constexpr int kCommandDone = 46;
constexpr int kFrameChanged = 51;

} // namespace

void ConnectMediaEvents(QObject& context, QWidget& widget, const std::function<void(int)>& fire) {
    using components::AnimationView;
    using components::MediaPanel;
    // Each slot captures fire by value, so the connections do not depend on the caller's reference
    // once this function returns.
    const auto on = [&fire](int event) { return [fire, event] { fire(event); }; };
    if (auto* panel = qobject_cast<MediaPanel*>(&widget)) {
        // A notice of the command's end, as the platform posts it.
        QObject::connect(panel, &MediaPanel::commandDone, &context, on(kCommandDone), Qt::QueuedConnection);
    } else if (auto* animation = qobject_cast<AnimationView*>(&widget)) {
        QObject::connect(animation, &AnimationView::pictureChanged, &context, on(kChange));
        QObject::connect(animation, &AnimationView::frameChanged, &context, on(kFrameChanged));
    }
}

} // namespace hanu::runtime::host
