/*
 * Paints effect plans onto an image and drives them over time. DrawEffectStep and DrawWhole paint
 * in Source composition, so copied pixels replace the target's, alpha included, instead of
 * blending with them. EffectPlayer builds the plan in start() and draws the first step at once.
 * Each shot of its single-shot timer then runs next() for the following step, until complete()
 * paints the whole picture and clears the player. DrawWithEffect wraps one player in a local event
 * loop.
 */
#include "components/effect_player.h"

#include <QEventLoop>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>

namespace hanu::components {
namespace {

// Steps without a pause are drawn together for at most this long before the player lets the
// application run.
constexpr int kUnpausedBatchMs = 4;

void copyStretched(QPainter& painter, const QImage& source, const EffectCopy& copy) {
    // The classic clip rectangles reach one pixel past the picture; those pixels are not there.
    const QRect from = copy.source.intersected(source.rect());
    if (from.isEmpty() || copy.target.isEmpty())
        return;
    painter.drawImage(copy.target, source, from);
}

} // namespace

void DrawWhole(QImage& target, const QImage& source) {
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(target.rect(), source, source.rect());
}

void DrawEffectStep(QImage& target, const QImage& source, const std::vector<EffectCopy>& step) {
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const EffectCopy& copy : step)
        copyStretched(painter, source, copy);
}

EffectPlayer::EffectPlayer(QObject* parent)
    : QObject(parent), random_([](int bound) { return static_cast<int>(QRandomGenerator::global()->bounded(bound)); }) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &EffectPlayer::next);
}

void EffectPlayer::start(int effect, const QImage& source, QImage* target, int d) {
    if (isPlaying())
        finishNow();
    source_ = source;
    target_ = target;
    plan_ = PlanEffect(effect, source.size(), target->size(), std::max(1, d), random_);
    nextStep_ = 0;
    // The first step is drawn before start returns. An empty plan, such as Direct's, completes
    // right here and emits finished from inside start.
    next();
}

void EffectPlayer::next() {
    if (!target_)
        return;
    QElapsedTimer batch;
    batch.start();
    // At least one step is always drawn. Only with a pause of 0 does it keep drawing until 4 ms
    // have passed, then yield to the event loop.
    do {
        if (nextStep_ >= plan_.steps.size()) {
            complete();
            return;
        }
        stepClock_.start();
        DrawEffectStep(*target_, source_, plan_.steps[nextStep_++]);
    } while (plan_.stepMs == 0 && batch.elapsed() < kUnpausedBatchMs);
    emit stepped();
    // The pause counts from the start of the last step drawn: a 10 ms pause after a step that took
    // 3 ms waits 7 ms, and never less than 0.
    const auto left = std::max<qint64>(0, plan_.stepMs - stepClock_.elapsed());
    timer_.start(static_cast<int>(left));
}

void EffectPlayer::finishNow() {
    if (isPlaying())
        complete();
}

void EffectPlayer::complete() {
    // The whole picture is drawn while target_ is still set. State is cleared before the signals
    // are emitted, so a handler may start a new effect.
    timer_.stop();
    DrawWhole(*target_, source_);
    target_ = nullptr;
    plan_ = {};
    source_ = QImage();
    emit stepped();
    emit finished();
}

void DrawWithEffect(int effect, const QImage& source, QImage& target, int d, const std::function<void()>& stepped) {
    EffectPlayer player;
    QEventLoop loop;
    QObject::connect(&player, &EffectPlayer::stepped, &loop, [&stepped] {
        if (stepped)
            stepped();
    });
    QObject::connect(&player, &EffectPlayer::finished, &loop, &QEventLoop::quit);
    player.start(effect, source, &target, d);
    // start may already have finished, as with an empty plan; exec would then wait for a finished
    // signal that has already been emitted.
    if (player.isPlaying())
        loop.exec();
}

} // namespace hanu::components
