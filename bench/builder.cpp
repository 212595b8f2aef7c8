// Building the program of a project of 200 windows with 20 objects each (buttons with a
// command text, edit boxes, labels, lists), against the floor of the same run: expanding
// the runtime template and writing a file of the built program's size.
//
// The template is this benchmark program itself, compressed as Lib/main.lib: an ELF
// program of realistic size (without an icon section, so the icon step finds nothing).
#include "executable/executable_builder.h"
#include "objects/creation.h"
#include "objects/event_text.h"
#include "project/project_session.h"
#include "storage/file_bytes.h"
#include "storage/lzh_coder.h"

#include "run_times.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int kWindows = 200;
constexpr int kObjectsPerWindow = 20;

// "명령" in CP949 and a command text of a few lines with a comment.
const std::string kCommandText = "\xBD\xC7\xBC\xF6: a;\r\n// \xB8\xED\xB7\xC9\r\na := a + 1;\r\n";

class Fixture {
public:
    Fixture() : folder_(std::filesystem::temp_directory_path() / ("hanu_bench_builder_" + std::to_string(getpid()))) {
        std::filesystem::create_directories(folder_ / "Lib");
        std::string self;
        hanu::storage::ReadWholeFile("/proc/self/exe", self);
        std::ofstream(folder_ / "Lib" / "main.lib", std::ios::binary) << hanu::storage::lzh::Compress(self);

        hanu::project::EnvironmentInfo environment;
        environment.envDir = folder_.string() + "/";
        environment.useSettings = false;
        session_ = std::make_unique<hanu::project::ProjectSession>(environment, prompts_);
        auto& model = session_->project;
        model.NewProject();
        for (int w = 1; w < kWindows; ++w)
            model.NewWindow();
        for (const auto& [name, record] : model.WindowList()) {
            for (int i = 0; i < kObjectsPerWindow; ++i) {
                const hanu::objects::ObjectKind kinds[] = {hanu::objects::kind::BitBtn, hanu::objects::kind::Edit,
                                                           hanu::objects::kind::Label, hanu::objects::kind::ListBox};
                auto& object = hanu::objects::CreateObject(kinds[i % 4], *record->Form,
                                                           {10 + (i % 5) * 90, 10 + (i / 5) * 40, 80, 30});
                if (kinds[i % 4] == hanu::objects::kind::BitBtn)
                    hanu::objects::SetEventText(object, hanu::objects::event::Click, kCommandText);
            }
        }
        model.ExePath = (folder_ / "out").string();
        model.FileQV().FixSeed(1);
    }
    ~Fixture() {
        session_.reset();
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

    hanu::project::TInOutObject& model() { return session_->project; }
    std::string templatePath() const { return (folder_ / "Lib" / "main.lib").string(); }
    std::string floorPath() const { return (folder_ / "floor.bin").string(); }

private:
    std::filesystem::path folder_;
    hanu::project::ScriptedPrompts prompts_;
    std::unique_ptr<hanu::project::ProjectSession> session_;
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

std::uintmax_t builtSize = 0;

void Build(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        if (!hanu::executable::BuildExecutable(f.model()))
            state.SkipWithError("the build failed");
    }
    builtSize = std::filesystem::file_size(hanu::executable::BuiltProgramPath(f.model()));
    state.counters["MB"] = static_cast<double>(builtSize) / 1e6;
}

void Floor(benchmark::State& state) {
    Fixture& f = fixture();
    if (builtSize == 0 && hanu::executable::BuildExecutable(f.model()))
        builtSize = std::filesystem::file_size(hanu::executable::BuiltProgramPath(f.model()));
    std::string compressed;
    for (auto _ : state) {
        std::string image;
        hanu::storage::ReadWholeFile(f.templatePath(), compressed);
        image = hanu::storage::lzh::Expand(compressed);
        image.resize(builtSize);
        std::ofstream(f.floorPath(), std::ios::binary | std::ios::trunc)
            .write(image.data(), static_cast<std::streamsize>(image.size()));
        benchmark::DoNotOptimize(image);
    }
}

BENCHMARK(Build)->Unit(benchmark::kMillisecond);
BENCHMARK(Floor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    hanu::bench::RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The build time against the floor.
    const double build = reporter.time("Build");
    const double floor = reporter.time("Floor");
    if (floor > 0)
        std::printf("build %.1f ms, floor %.1f ms, build/floor: %.2f (aim: at most 3)\n", build, floor, build / floor);
    benchmark::Shutdown();
}
