// Reading and writing a designed window of 1,000 objects through the model (stream bytes ↔
// components), against the generic stream tree alone as the baseline run in the same process.
#include "objects/creation.h"
#include "objects/event_text.h"
#include "objects/window_stream.h"

#include "platform/stream/component_stream.h"

#include "run_times.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

using namespace hanu::objects;

constexpr int kObjects = 1000;

// A window with kObjects objects of the visual kinds, every tenth inside a panel, each with
// a command text.
std::unique_ptr<Component> bigWindow() {
    auto window = NewWindow("QVForm1", "W");
    Component& panel = CreateObject(kind::Panel, *window, {0, 0, 400, 300});
    int made = 1;
    for (ObjectKind k = kind::MultiLabel; made < kObjects; k = k == kLastObjectKind ? kind::MultiLabel : k + 1) {
        Component& object = CreateObject(k, made % 10 == 0 ? panel : *window, {made % 500, made % 300, 0, 0});
        SetEventText(object, event::Click, "x := 1;");
        ++made;
    }
    return window;
}

const std::string& windowBytes() {
    static const std::string bytes = WindowToStream(*bigWindow());
    return bytes;
}

void setCounters(benchmark::State& state) {
    state.counters["objects/s"] = benchmark::Counter(double(kObjects), benchmark::Counter::kIsIterationInvariantRate);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * windowBytes().size()));
}

void TreeRead(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(hanu::platform::stream::ReadComponentStream(windowBytes()));
    setCounters(state);
}

void ModelRead(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(WindowFromStream(windowBytes()));
    setCounters(state);
}

void TreeWrite(benchmark::State& state) {
    const hanu::platform::stream::ObjectNode tree = hanu::platform::stream::ReadComponentStream(windowBytes());
    for (auto _ : state)
        benchmark::DoNotOptimize(hanu::platform::stream::WriteComponentStream(tree));
    setCounters(state);
}

void ModelWrite(benchmark::State& state) {
    const auto window = WindowFromStream(windowBytes());
    for (auto _ : state)
        benchmark::DoNotOptimize(WindowToStream(*window));
    setCounters(state);
}

BENCHMARK(TreeRead)->Unit(benchmark::kMillisecond);
BENCHMARK(ModelRead)->Unit(benchmark::kMillisecond);
BENCHMARK(TreeWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(ModelWrite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    hanu::bench::RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // How much the model adds to the tree baseline.
    for (const char* way : {"Read", "Write"}) {
        const double tree = reporter.time(std::string("Tree") + way);
        const double model = reporter.time(std::string("Model") + way);
        if (tree > 0)
            std::printf("model/tree %s: %.2f\n", way, model / tree);
    }
    benchmark::Shutdown();
}
