// The file built-ins of built programs beside plain C++ streams, both writing 10,000 lines of
// text to a file and reading them back: the language through 파일만들어 / 파일줄써 / 파일열어 /
// 파일줄읽어 in a loop, the baseline through std::ofstream and std::getline. The summary prints
// both and the aim (the language's round trip under 30 ms).
#include "platform/codepage.h"

#include "run_times.h"
#include "runtime_machine.h"
#include "scratch_folder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using hanu::bench::interpreter;

constexpr int kLines = 10000;

// The text writes kLines lines, then reads until 파일줄읽어 returns an empty string; no written line is
// empty, so reading stops only after the last one. The final line divides by zero only when the
// count read back differs from kLines.
std::string roundTripText() {
    // ScratchFolder returns the same path on every call, so each run overwrites the same file.
    const std::string file = hanu::bench::ScratchFolder() + "/lines.txt";
    return "실수: h, i, n;\n문자: s;\n"
           "h := 파일만들어(\"" + file + "\");\n"
           "되풀이 (i < " + std::to_string(kLines) + ")\n{\n"
           "  파일줄써(h, \"줄 \" + 수문(i) + \" 가나다라마바사아자차\");\n"
           "  i := i + 1;\n}\n"
           "파일닫아(h);\n"
           "h := 파일열어(\"" + file + "\", ㅍㅇ읽기);\n"
           "s := 파일줄읽어(h);\n"
           "되풀이 (s <> \"\")\n{\n"
           "  n := n + 1;\n"
           "  s := 파일줄읽어(h);\n}\n"
           "파일닫아(h);\n"
           "만일 (n <> " + std::to_string(kLines) + ") n := n / 0;\n";
}

void BM_FileRoundTrip(benchmark::State& state) {
    // Built once outside the timed loop, so only interpreter().run is measured, including its
    // conversion of the text to CP949.
    const std::string text = roundTripText();
    for (auto _ : state)
        interpreter().run(text);
}
BENCHMARK(BM_FileRoundTrip)->Unit(benchmark::kMillisecond);

void BM_FileRoundTripStreams(benchmark::State& state) {
    const std::string file = hanu::bench::ScratchFolder() + "/streams.txt";
    // Converted once, so the baseline writes CP949 bytes, as the language's strings are after run
    // converts the text.
    const std::string front = hanu::platform::codepage::utf8ToCp949(" 가나다라마바사아자차");
    const std::string prefix = hanu::platform::codepage::utf8ToCp949("줄 ");
    for (auto _ : state) {
        {
            // The enclosing block closes the stream, writing everything out before the file is
            // opened for reading.
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            for (int i = 0; i < kLines; ++i)
                out << prefix << i << front << "\r\n";
        }
        std::ifstream in(file, std::ios::binary);
        std::string line;
        int count = 0;
        // getline splits on '\n' only; the '\r' stays at each line's end and does not change the
        // count.
        while (std::getline(in, line))
            ++count;
        if (count != kLines)
            throw std::runtime_error("the baseline read back a wrong count");
    }
}
BENCHMARK(BM_FileRoundTripStreams)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    hanu::bench::RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Wall-clock times, taken from the fastest run of each, so time spent waiting on the file also
    // counts.
    const double language = reporter.time("BM_FileRoundTrip");
    const double streams = reporter.time("BM_FileRoundTripStreams");
    if (language > 0 && streams > 0)
        std::printf("10,000 lines written and read back: %.1f ms, C++ streams %.1f ms; ratio %.1f (aim: under 30 ms)\n",
                    language, streams, language / streams);
    // Removes both files after every benchmark has run.
    std::filesystem::remove_all(hanu::bench::ScratchFolder());
    benchmark::Shutdown();
}
