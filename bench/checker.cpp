// The checker on a generated command text of more than 1 MB of realistic statements
// (declarations, assignments, conditions, loops, calls, member chains): MB/s and
// statements/s. The baseline normalises the same text, a single pass over its bytes.
// A third run checks many small texts one after another and reports the peak memory
// before and after, which must not grow with the number of texts. The outside baseline is
// `luac5.4 -p` parsing a Lua text of the same size and shape, run as a child process in
// the same run (see luac_baseline.h); the summary compares processor times, less the
// time luac takes to start on an empty file.
#include "library/catalogue_registration.h"
#include "platform/codepage.h"
#include "script/events.h"
#include "script/memory_project.h"
#include "script/normaliser.h"
#include "script/script_system.h"

#include "luac_baseline.h"
#include "run_times.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace hanu::script;

constexpr std::size_t kTargetBytes = 1600 * 1024;

std::string cp949(const std::string& utf8) { return hanu::platform::codepage::utf8ToCp949(utf8); }

// One block of a click handler; n makes its names unique. 19 statements.
std::string block(int n) {
    const std::string i = std::to_string(n);
    return "// 블록 " + i + "\r\n"
           "실수: 합" + i + ", 값" + i + "[10], 표" + i + "[3][4];\r\n"
           "문자: 이름" + i + ", 목록" + i + "[3] = (\"가\", \"나\", \"다\");\r\n"
           "진리: 찾음" + i + ";\r\n"
           "합" + i + " := 0;\r\n"
           "이름" + i + " := \"항목\" + 수문(" + i + ");\r\n"
           "되풀이 (합" + i + " < 100 그리고 부정 (찾음" + i + "))\r\n"
           "{\r\n"
           "  합" + i + " := 합" + i + " + 값" + i + "[2] * 3 - (표" + i + "[1][2] + 1) / 2;\r\n"
           "  만일 (문자길이(이름" + i + ") > 10 또는 합" + i + " >= 50)\r\n"
           "  {\r\n"
           "    찾음" + i + " := 참;\r\n"
           "    그쳐;\r\n"
           "  }\r\n"
           "  아니면 값" + i + "[1] := 값" + i + "[1] + 1;\r\n"
           "}\r\n"
           "반복 { 합" + i + " := 합" + i + " - 1; } 까지 (합" + i + " <= 0);\r\n"
           "버튼1.제목 := 이름" + i + " + \" 완료\";\r\n"
           "버튼1.글꼴.크기 := 12;\r\n"
           "이름표1.폭 := 창1.폭 - 20;\r\n"
           "만일 (대화창보여(\"계속할까요?\", \"확인\", ㄷㅇ질문, ㄷㅂ예아니오) = 6) 이름표1.제목 := 목록" + i + "[0];\r\n";
}
constexpr int kStatementsPerBlock = 19;

struct Workload {
    std::string text;
    long long statements = 0;
    Workload() {
        std::string utf8;
        int n = 0;
        while (utf8.size() < kTargetBytes) {
            utf8 += block(n++);
            statements += kStatementsPerBlock;
        }
        text = cp949(utf8);
    }
};

const Workload& workload() {
    static const Workload built;
    return built;
}

struct Checker {
    MemoryProject project;
    ScriptSystem system{project};
    ScriptObject* button = nullptr;
    CheckPlace place;
    Checker() {
        hanu::library::RegisterBuiltInCatalogue(system.methods, system.constants);
        project.addWindow(cp949("창1"));
        button = &project.addObject(cp949("창1"), cp949("버튼1"), "TQVBitBtn");
        project.addObject(cp949("창1"), cp949("이름표1"), "TQVLabel");
        place = {cp949("창1"), cp949("버튼1")};
    }
};

void BM_CheckEventText(benchmark::State& state) {
    const Workload& work = workload();
    Checker checker;
    if (!checker.system.Check(EventCheck(checker.button, checker.place, kEventClick, work.text)))
        throw std::runtime_error("the generated text does not pass the check: " +
                                 hanu::platform::codepage::cp949ToUtf8Lossy(checker.system.errors.lines()[0]));
    for (auto _ : state)
        checker.system.Check(EventCheck(checker.button, checker.place, kEventClick, work.text));
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(work.text.size()));
    state.counters["statements/s"] =
        benchmark::Counter(static_cast<double>(work.statements), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["MB"] = static_cast<double>(work.text.size()) / 1e6;
}
BENCHMARK(BM_CheckEventText)->Unit(benchmark::kMillisecond);

void BM_NormaliseBaseline(benchmark::State& state) {
    const Workload& work = workload();
    for (auto _ : state)
        benchmark::DoNotOptimize(NormaliseText(work.text));
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(work.text.size()));
}
BENCHMARK(BM_NormaliseBaseline)->Unit(benchmark::kMillisecond);

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_ManySmallTexts(benchmark::State& state) {
    Checker checker;
    const std::string text = cp949(block(1));
    for (int i = 0; i < 2000; ++i) // warm up: every table at its working size
        checker.system.Check(EventCheck(checker.button, checker.place, kEventClick, text));
    const long before = peakKilobytes();
    long long texts = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            checker.system.Check(EventCheck(checker.button, checker.place, kEventClick, text));
        texts += 1000;
    }
    state.counters["texts"] = static_cast<double>(texts);
    state.counters["peak_kB_before"] = static_cast<double>(before);
    state.counters["peak_kB_after"] = static_cast<double>(peakKilobytes());
}
BENCHMARK(BM_ManySmallTexts)->Unit(benchmark::kMillisecond)->Iterations(50);

// The Lua text and an empty one, written once for every run of luac.
struct LuaFiles {
    hanu::bench::TemporaryFile text{"checker.lua", hanu::bench::LuaText(workload().text.size())};
    hanu::bench::TemporaryFile empty{"empty.lua", ""};
};

const LuaFiles& luaFiles() {
    static const LuaFiles files;
    return files;
}

void RunLuac(benchmark::State& state, const std::string& path) {
    const std::vector<std::string> command = {hanu::bench::kLuac, "-p", path};
    try {
        hanu::bench::ChildProcessorSeconds(command); // a rejected text or a missing luac stops here
        for (auto _ : state)
            state.SetIterationTime(hanu::bench::ChildProcessorSeconds(command));
    } catch (const std::runtime_error& e) {
        state.SkipWithError((std::string(e.what()) + " (luac5.4 comes with the Debian package lua5.4)").c_str());
    }
}

void BM_LuacParse(benchmark::State& state) {
    RunLuac(state, luaFiles().text.path());
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(luaFiles().text.path())) / 1e6;
}
BENCHMARK(BM_LuacParse)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_LuacStart(benchmark::State& state) {
    RunLuac(state, luaFiles().empty.path());
}
BENCHMARK(BM_LuacStart)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    hanu::bench::RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The checker's processor time against luac's (manual time: the child's processor time).
    const double checker = reporter.cpuTime("BM_CheckEventText");
    const double luac = reporter.time("BM_LuacParse") - reporter.time("BM_LuacStart");
    if (checker > 0 && luac > 0)
        std::printf("checker %.1f ms, luac5.4 -p %.1f ms (%.1f ms to start not counted) on %.2f MB; "
                    "checker speed / luac speed: %.2f (aim: at least 1)\n",
                    checker, luac, reporter.time("BM_LuacStart"), static_cast<double>(workload().text.size()) / 1e6, luac / checker);
    benchmark::Shutdown();
}
