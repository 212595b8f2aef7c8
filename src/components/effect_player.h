// Carries out a drawing effect on an image, one step per turn of the event loop: after each
// step the player waits, on a timer, until the step's pause has passed since the step began,
// so the application keeps running while an effect plays. After the last step the whole
// picture is drawn, stretched over the whole target.
#pragma once

#include "components/effect_plan.h"

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QTimer>

#include <cstddef>

namespace hanu::components {

// Draws all of `source` stretched over all of `target`.
void DrawWhole(QImage& target, const QImage& source);
// Draws one step of a plan.
void DrawEffectStep(QImage& target, const QImage& source, const std::vector<EffectCopy>& step);

class EffectPlayer : public QObject {
    Q_OBJECT
public:
    explicit EffectPlayer(QObject* parent = nullptr);

    // Starts drawing `source` over `*target` (kept by the caller while the effect plays) with
    // `effect` and cell size `d`; an effect under way is finished at once first.
    void start(int effect, const QImage& source, QImage* target, int d);
    bool isPlaying() const { return target_ != nullptr; }
    // Draws what is left of the effect at once.
    void finishNow();
    // The random generator of the random effects (the application's own by default).
    void setRandom(RandomBelow random) { random_ = std::move(random); }

signals:
    // The target changed.
    void stepped();
    // The effect is complete and the whole picture drawn.
    void finished();

private:
    void next();
    void complete();

    EffectPlan plan_;
    std::size_t nextStep_ = 0;
    QImage source_;
    QImage* target_ = nullptr;
    QTimer timer_;
    QElapsedTimer stepClock_;
    RandomBelow random_;
};

// Plays an effect and returns when it is complete, the application running meanwhile;
// `stepped` is told after each step (to repaint what shows the target).
void DrawWithEffect(int effect, const QImage& source, QImage& target, int d, const std::function<void()>& stepped);

} // namespace hanu::components
