// Throughput of the LZH coder and the containers on a generated mixed corpus of about 10 MB
// (English text, Korean CP949 text, binary-like records, random bytes), held against the
// published LZHUF program (transcribed in the tests) in the same run: its output is checked
// byte for byte against ours first, then both compress and expand the corpus and the summary
// gives our speed over theirs. Run with --benchmark_repetitions=N on a busy machine: the
// summary takes each benchmark's fastest run.
#include "../tests/storage/classic_lzhuf.h"
#include "run_times.h"
#include "platform/codepage.h"
#include "storage/file_qv.h"
#include "storage/lzh_coder.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Each of the four sections is 2,500,000 bytes, so the corpus is 10,000,000 bytes.
constexpr std::size_t kSectionSize = 2500 * 1000; // four sections: about 10 MB
// 2,500,000 / 131,072 gives 19 full pieces and one of 9,632 bytes per section, so the corpus
// switches kind 80 times.
constexpr std::size_t kPieceSize = 128 * 1024;    // sections interleave in pieces of this size
// A decimal megabyte, so MB/s figures are in units of 10^6 bytes per second.
constexpr double kMegabyte = 1e6;

// A small deterministic generator (xorshift), so every run measures the same bytes.
class Random {
public:
    // Xorshift on 64 bits with shifts 13, 7 and 17, returning the upper 32 bits; the fixed nonzero
    // starting state makes every run produce the same sequence, whereas a zero state would stay
    // zero.
    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<std::uint32_t>(state_ >> 32);
    }
    // n must be above 0, or the modulo divides by zero.
    std::uint32_t Below(std::uint32_t n) { return Next() % n; }

private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

// Sentences of 4 to 15 words (4 plus 0..11) separated by spaces, the last followed by stop; about
// one sentence in five then ends its line with CR LF. The text is cut to exactly kSectionSize,
// possibly inside a word or a two-byte CP949 character.
std::string Prose(Random& random, const std::vector<std::string>& words, const std::string& stop) {
    std::string text;
    while (text.size() < kSectionSize) {
        const int sentence = 4 + static_cast<int>(random.Below(12));
        for (int i = 0; i < sentence; ++i) {
            // Favour the first words, as real text does.
            const std::size_t pick = random.Below(static_cast<std::uint32_t>(words.size())) % (1 + random.Below(static_cast<std::uint32_t>(words.size())));
            text += words[pick];
            text += i + 1 < sentence ? " " : stop;
        }
        text += random.Below(5) == 0 ? "\r\n" : " ";
    }
    text.resize(kSectionSize);
    return text;
}

std::string English(Random& random) {
    const std::vector<std::string> words = {
        "the", "of", "and", "to", "a", "in", "is", "it", "that", "for", "on", "with", "as", "was", "window",
        "button", "program", "project", "event", "click", "value", "text", "list", "object", "property",
        "command", "builds", "checks", "opens", "saves", "user", "designer", "editor", "runs", "file",
        "timer", "picture", "label", "grid", "table", "query", "menu", "error", "line", "name", "when",
        "every", "which", "from", "this", "there", "their", "would", "about", "number", "compiler"};
    return Prose(random, words, ".");
}

// The words are converted to CP949 once before generation, so the section holds CP949 bytes
// throughout.
std::string Korean(Random& random) {
    const std::vector<std::string> utf8 = {
        "창", "버튼", "글상자", "목록", "누르면", "보여라", "만일", "아니면", "되풀이", "까지", "문자",
        "실수", "진리", "프로그램", "작업", "사용자", "명령", "사건", "값을", "바꾼다", "그림", "표",
        "하누는", "한글로", "짓는", "환경입니다", "열었다", "저장한다", "검사", "오류", "줄", "이름"};
    std::vector<std::string> words;
    for (const std::string& word : utf8)
        words.push_back(hanu::platform::codepage::utf8ToCp949(word));
    return Prose(random, words, hanu::platform::codepage::utf8ToCp949("다."));
}

// One step in eight adds 64 bytes, about two thirds taken from a fixed set of twelve values and
// the rest random; every other step adds a record of 8 to 13 bytes: a 4-byte id rising by 1 to 3,
// a byte below 16, a flag byte of 0xFF or 0x00, and 2 to 7 zero bytes.
std::string BinaryLike(Random& random) {
    // Records with counters, small fields, flags and padding, then stretches of code-like bytes.
    std::string data;
    std::uint32_t id = 1000;
    while (data.size() < kSectionSize) {
        if (random.Below(8) == 0) {
            static const unsigned char opcodes[] = {0x55, 0x89, 0xE5, 0x8B, 0x45, 0x08, 0x83, 0xEC, 0xE8, 0xC3, 0x5D, 0x90};
            for (int i = 0; i < 64; ++i)
                data.push_back(static_cast<char>(random.Below(3) ? opcodes[random.Below(sizeof opcodes)] : random.Below(256)));
            continue;
        }
        id += 1 + random.Below(3);
        for (int i = 0; i < 4; ++i)
            data.push_back(static_cast<char>(id >> (8 * i)));
        data.push_back(static_cast<char>(random.Below(16)));
        data.push_back(static_cast<char>(random.Below(2) ? 0xFF : 0x00));
        data.append(2 + random.Below(6), '\0');
    }
    // Cuts off the last step's overshoot so the section is exactly kSectionSize bytes.
    data.resize(kSectionSize);
    return data;
}

std::string RandomBytes(Random& random) {
    std::string data(kSectionSize, '\0');
    // Each byte is the low 8 bits of one Next result.
    for (char& c : data)
        c = static_cast<char>(random.Next());
    return data;
}

// Built once; the four generators draw from one shared Random in array order, so reordering them
// changes every byte of the corpus and the figures along with it.
const std::string& Corpus() {
    static const std::string corpus = [] {
        Random random;
        const std::string sections[] = {English(random), Korean(random), BinaryLike(random), RandomBytes(random)};
        std::string all;
        // Pieces go English, Korean, binary-like, random, then repeat; substr shortens the final
        // piece of each section.
        for (std::size_t at = 0; at < kSectionSize; at += kPieceSize)
            for (const std::string& section : sections)
                all += section.substr(at, kPieceSize);
        return all;
    }();
    return corpus;
}

// Compressed once by our coder; both expansion benchmarks expand this same image, and main checks
// it before any run.
const std::string& Compressed() {
    static const std::string image = hanu::storage::lzh::Compress(Corpus());
    return image;
}

// Splits on '\n' only, so each line keeps its '\r'; when no '\n' remains, find gives npos and min
// makes the rest of the corpus the last line. A final '\n' adds no empty line, but two '\n' in a
// row give an empty one.
std::vector<std::string> CorpusLines() {
    std::vector<std::string> lines;
    const std::string& corpus = Corpus();
    std::size_t at = 0;
    while (at < corpus.size()) {
        const std::size_t end = std::min(corpus.find('\n', at), corpus.size());
        lines.push_back(corpus.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// Bytes are iterations times the corpus size in every benchmark, even the line ones, so all MB/s
// figures are per corpus byte.
void SetBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_LzhCompress(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(hanu::storage::lzh::Compress(Corpus()));
    SetBytes(state, Corpus().size());
}

void BM_LzhCompressPublished(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(hanu::test::ClassicLzhuf::Compress(Corpus()));
    SetBytes(state, Corpus().size());
}

void BM_LzhExpand(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(hanu::storage::lzh::Expand(Compressed()));
    SetBytes(state, Corpus().size());
}

void BM_LzhExpandPublished(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(hanu::test::ClassicLzhuf::Expand(Compressed()));
    SetBytes(state, Corpus().size());
}

// Every container benchmark builds its container the same way, with the project signature as
// header and seed 31, so all of them work on the same setup.
hanu::storage::TFileQV Container() {
    hanu::storage::TFileQV container;
    container.SetDataHeader(std::string(hanu::storage::kProjectSignature));
    container.FixSeed(31);
    return container;
}

void BM_StreamContainerPack(benchmark::State& state) {
    const auto container = Container();
    std::string packed;
    for (auto _ : state) {
        // packed lives outside the loop and is written again each iteration.
        container.Scramble(Corpus(), packed);
        benchmark::DoNotOptimize(packed.data());
    }
    SetBytes(state, Corpus().size());
}

void BM_StreamContainerUnpack(benchmark::State& state) {
    const auto container = Container();
    std::string packed, payload;
    // Packed once before the loop, so only Unscramble is timed.
    container.Scramble(Corpus(), packed);
    for (auto _ : state) {
        if (!container.Unscramble(packed, payload))
            state.SkipWithError("unscramble failed");
        benchmark::DoNotOptimize(payload.data());
    }
    SetBytes(state, Corpus().size());
}

void BM_LineContainerSave(benchmark::State& state) {
    const auto container = Container();
    const std::vector<std::string> lines = CorpusLines();
    for (auto _ : state)
        benchmark::DoNotOptimize(container.LinesToBytes(lines));
    SetBytes(state, Corpus().size());
}

void BM_LineContainerLoad(benchmark::State& state) {
    const auto container = Container();
    // Saved once outside the loop, so only LinesFromBytes is timed.
    const std::string bytes = container.LinesToBytes(CorpusLines());
    std::vector<std::string> lines;
    for (auto _ : state) {
        if (!container.LinesFromBytes(bytes, lines))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(lines.data());
    }
    SetBytes(state, Corpus().size());
}

// The coder benchmarks run for at least 2 seconds each, so one 10 MB pass is repeated enough
// times.
BENCHMARK(BM_LzhCompress)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LzhCompressPublished)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LzhExpand)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LzhExpandPublished)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_StreamContainerPack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StreamContainerUnpack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineContainerSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineContainerLoad)->Unit(benchmark::kMillisecond);

// Throughput in MB/s of processor time; 0 when the benchmark did not run.
double Throughput(const hanu::bench::RunTimesReporter& reporter, const char* name) {
    const double milliseconds = reporter.cpuTime(name);
    // For example, 10,000,000 bytes in 250 ms of processor time give 10 / 0.25 = 40 MB/s.
    return milliseconds > 0 ? static_cast<double>(Corpus().size()) / kMegabyte / (milliseconds / 1e3) : 0.0;
}

void PrintRatio(const hanu::bench::RunTimesReporter& reporter, const char* what, const char* ours, const char* published) {
    // A ratio above 1 means our coder is faster than the published one.
    const double a = Throughput(reporter, ours), b = Throughput(reporter, published);
    if (a > 0 && b > 0)
        std::printf("%-12s ours %6.1f MB/s   published LZHUF %6.1f MB/s   ours/published %.2f\n", what, a, b, a / b);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Generating the corpus and compressed image here keeps that work out of the first benchmark's
    // timing.
    const std::string& corpus = Corpus();
    // Our compressed bytes must equal the published coder's, and both coders must expand them back
    // to the corpus; otherwise main returns 1 without running any benchmark.
    const bool identical = Compressed() == hanu::test::ClassicLzhuf::Compress(corpus) &&
                           hanu::storage::lzh::Expand(Compressed()) == corpus &&
                           hanu::test::ClassicLzhuf::Expand(Compressed()) == corpus;
    std::printf("corpus %zu bytes, compressed %zu bytes; output byte-identical to the published coder: %s\n",
                corpus.size(), Compressed().size(), identical ? "yes" : "NO");
    if (!identical)
        return 1;
    hanu::bench::RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("processor time, fastest run of each:\n");
    PrintRatio(reporter, "compression", "BM_LzhCompress", "BM_LzhCompressPublished");
    PrintRatio(reporter, "expansion", "BM_LzhExpand", "BM_LzhExpandPublished");
    for (const char* name : {"BM_StreamContainerPack", "BM_StreamContainerUnpack", "BM_LineContainerSave", "BM_LineContainerLoad"}) {
        // Only benchmarks that ran without error are printed.
        if (const double rate = Throughput(reporter, name); rate > 0)
            std::printf("%-26s %8.1f MB/s\n", name + 3, rate);
    }
    benchmark::Shutdown();
    return 0;
}
