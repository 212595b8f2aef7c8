// The checker on a generated command text of more than 1 MB of realistic statements
// (declarations, assignments, conditions, loops, calls, member chains): MB/s and
// statements/s. The baseline normalises the same text, a single pass over its bytes.
// A third run checks many small texts one after another and reports the peak memory
// before and after, which must not grow with the number of texts.
#include "library/catalogue_registration.h"
#include "platform/codepage.h"
#include "script/events.h"
#include "script/memory_project.h"
#include "script/normaliser.h"
#include "script/script_system.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <stdexcept>
#include <string>

namespace {

using namespace hanu::script;

constexpr std::size_t kTargetBytes = 1600 * 1024;

std::string cp949(const std::string& utf8) { return hanu::codepage::utf8ToCp949(utf8); }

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
                                 hanu::codepage::cp949ToUtf8Lossy(checker.system.errors.lines()[0]));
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

} // namespace

BENCHMARK_MAIN();
