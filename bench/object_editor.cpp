// The object editor's grid: refreshing the values of the shown object (what a drag of the
// object does many times a second) for each kind, and rebuilding the rows for a newly shown
// object, through the editor window itself on the offscreen platform.
#include "editors/object_editor/object_edit_form.h"
#include "objects/creation.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace hanu;
using objects::kind::NoObject;

struct Scene {
    project::EnvironmentBus bus;
    project::ScriptedPrompts prompts;
    std::unique_ptr<objects::Component> window = objects::NewWindow("Form1", "W");
    std::unique_ptr<editors::TObjectEdit_f> editor;
    std::vector<objects::Component*> byKind = std::vector<objects::Component*>(objects::kKindCount, nullptr);

    Scene() {
        editor = std::make_unique<editors::TObjectEdit_f>(bus, prompts);
        editors::ObjectEditorHooks hooks;
        hooks.currentWindow = [this] { return window.get(); };
        editor->setHooks(std::move(hooks));
        byKind[objects::kind::Form] = window.get();
        for (objects::ObjectKind k = objects::kind::Function; k <= objects::kLastObjectKind; ++k)
            if (k != objects::kind::MenuItem)
                byKind[k] = &objects::CreateObject(k, *window, {10, 10, 80, 30});
        editor->FillObjectList();
        editor->show();
    }
};

// Made in main after the application and freed before it.
Scene* shared = nullptr;
Scene& scene() { return *shared; }

void BM_RefreshValues(benchmark::State& state) {
    Scene& s = scene();
    objects::Component* object = s.byKind[static_cast<std::size_t>(state.range(0))];
    s.editor->ShowObject(object, true);
    for (auto _ : state)
        s.editor->ShowObject(object, false);
    state.SetLabel(objects::KindClassName(static_cast<objects::ObjectKind>(state.range(0))).data());
}

void BM_Rebuild(benchmark::State& state) {
    Scene& s = scene();
    objects::Component* object = s.byKind[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state)
        s.editor->ShowObject(object, true);
    state.SetLabel(objects::KindClassName(static_cast<objects::ObjectKind>(state.range(0))).data());
}

void everyKind(benchmark::internal::Benchmark* b) {
    for (int k = objects::kind::Form; k <= objects::kLastObjectKind; ++k)
        if (k != objects::kind::MenuItem)
            b->Arg(k);
}

BENCHMARK(BM_RefreshValues)->Apply(everyKind)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rebuild)->Apply(everyKind)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    auto made = std::make_unique<Scene>();
    shared = made.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    made.reset();
    benchmark::Shutdown();
    return 0;
}
