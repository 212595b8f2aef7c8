// The picture box's drawing effects on an 800 × 600 picture: one step of each effect (each
// iteration draws the next step of the effect's plan, round and round), beside a plain
// QPainter::drawImage of the whole picture onto the same target in the same run; and each
// effect played whole by the player on the event loop, against its pacing (its steps times
// the least time a step takes: "pacing" and "ratio", whole run / pacing).
#include "components/effect_plan.h"
#include "components/effect_player.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace hanu;

constexpr QSize kPictureSize(800, 600);
constexpr int kBoxWidth = 8;

QImage picture() {
    QImage image(kPictureSize, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgb(x % 256, y % 256, (x + y) % 256);
    }
    return image;
}

// The plan of an effect over the whole picture (the random effects take the middle).
components::EffectPlan planOf(int effect) {
    return components::PlanEffect(effect, kPictureSize, kPictureSize, kBoxWidth, [](int bound) { return bound / 2; });
}

void BM_PlainDrawImage(benchmark::State& state) {
    const QImage source = picture();
    QImage target(kPictureSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(0, 0, source);
    }
}

void BM_EffectStep(benchmark::State& state) {
    const int effect = static_cast<int>(state.range(0));
    const QImage source = picture();
    QImage target(kPictureSize, QImage::Format_ARGB32_Premultiplied);
    const components::EffectPlan plan = planOf(effect);
    std::size_t step = 0;
    for (auto _ : state) {
        components::DrawEffectStep(target, source, plan.steps[step]);
        step = (step + 1) % plan.steps.size();
    }
    state.counters["steps"] = static_cast<double>(plan.steps.size());
}

void BM_EffectRun(benchmark::State& state) {
    const int effect = static_cast<int>(state.range(0));
    const QImage source = picture();
    QImage target(kPictureSize, QImage::Format_ARGB32_Premultiplied);
    const components::EffectPlan plan = planOf(effect);
    const double pacingMs = static_cast<double>(plan.steps.size()) * plan.stepMs;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        components::DrawWithEffect(effect, source, target, kBoxWidth, {});
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["pacing_ms"] = pacingMs;
    state.counters["ratio"] = pacingMs > 0 ? static_cast<double>(clock.nsecsElapsed()) / 1e6 / pacingMs : 0;
}

void everyEffect(benchmark::internal::Benchmark* b) {
    for (int effect = 1; effect < components::kEffectCount; ++effect)
        b->Arg(effect);
}

BENCHMARK(BM_PlainDrawImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EffectStep)->Apply(everyEffect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EffectRun)->Apply(everyEffect)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
