// Reading and writing a window of 1,000 objects: binary stream both ways (objects/s) and the
// text form both ways (bytes/s of text). The baseline copies the stream's bytes once.
#include "platform/codepage.h"
#include "platform/stream/component_stream.h"
#include "platform/stream/component_text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace hanu::platform::stream;

// The objects/s rate counts these objects plus the form, 1,001 in all.
constexpr int kObjects = 1000;

std::string cp949(const char* utf8) { return hanu::platform::codepage::utf8ToCp949(utf8); }

// A designed window as the window writer stores it: a form and 1,000 objects with their
// positions, names, captions, fonts and event texts; every tenth object holds a list.
ObjectNode window() {
    // The form's own properties. Caption, font name and QVName are stored as CP949 strings.
    ObjectNode root;
    root.className = "TQVForm";
    root.name = "QVForm1";
    root.properties = {
        {"Left", Value::ofInteger(200)},          {"Top", Value::ofInteger(120)},
        {"Width", Value::ofInteger(640)},         {"Height", Value::ofInteger(480)},
        {"Caption", Value::ofString(cp949("창0"))}, {"Color", Value::ofIdent("clBtnFace")},
        {"Font.Charset", Value::ofIdent("HANGEUL_CHARSET")},
        {"Font.Name", Value::ofString(cp949("돋움"))}, {"Font.Style", Value::ofSet({})},
        {"QVName", Value::ofString(cp949("창0"))}, {"QVVisibled", Value::ofBool(true)},
        {"MainFormed", Value::ofBool(true)},
    };
    // Every button gets this same three-line click text.
    const std::string eventText = cp949("만일 이름표0.글자 = \"확인\" 이면\r\n  창0.닫기;\r\n끝;\r\n");
    for (int i = 0; i < kObjects; ++i) {
        ObjectNode object;
        object.className = "TQVButton";
        // Class names run QVButton0 to QVButton999, so each object's name is unique.
        object.name = "QVButton" + std::to_string(i);
        object.properties = {
            {"Left", Value::ofInteger(8 + i % 40 * 12)},
            {"Top", Value::ofInteger(8 + i / 40 * 18)},
            {"Width", Value::ofInteger(80)},
            {"Height", Value::ofInteger(30)},
            {"Caption", Value::ofString(cp949("버튼") + std::to_string(i))},
            {"Font.Name", Value::ofString(cp949("돋움"))},
            {"Font.Style", Value::ofSet({"fsBold"})},
            {"TabOrder", Value::ofInteger(i)},
            {"QVName", Value::ofString(cp949("버튼") + std::to_string(i))},
            {"QVOnClick", Value::ofString(eventText)},
        };
        // This holds for i = 0, 10, …, 990, so 100 objects get a two-item list property.
        if (i % 10 == 0)
            object.properties.push_back(
                {"Items.Strings", Value::ofList({Value::ofString(cp949("하나")), Value::ofString(cp949("둘"))})});
        root.children.push_back(std::move(object));
    }
    return root;
}

// A function-local static, built on first use and then shared by every benchmark. Building the
// tree is never inside a timed loop.
const ObjectNode& tree() {
    static const ObjectNode instance = window();
    return instance;
}
// The stream's bytes are written once. The binary reader reads them and the baseline copies them.
const std::string& binary() {
    static const std::string instance = WriteComponentStream(tree());
    return instance;
}
// The text form is written once as the input of the text reader, and its size is the byte count of
// both text runs.
const std::string& text() {
    static const std::string instance = WriteComponentText(tree());
    return instance;
}

// objects/s is iterations × 1,001 taken as a rate over the run's time. Bytes processed is
// iterations × the given size.
void report(benchmark::State& state, std::size_t bytes) {
    state.counters["objects/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * (kObjects + 1),
                                                     benchmark::Counter::kIsRate);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// This gives the least cost of touching every byte of the stream once, for comparing the binary
// read and write against.
void BM_Baseline_CopyStreamBytes(benchmark::State& state) {
    for (auto _ : state) {
        std::string copy = binary();
        benchmark::DoNotOptimize(copy.data());
    }
    report(state, binary().size());
}

void BM_ReadBinary(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadComponentStream(binary()));
    report(state, binary().size());
}

// Writing reports the stream's size too, so its bytes/s matches the read's.
void BM_WriteBinary(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteComponentStream(tree()));
    report(state, binary().size());
}

// The text runs report the text's size, not the stream's, so their bytes/s is per byte of text.
void BM_WriteText(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteComponentText(tree()));
    report(state, text().size());
}

void BM_ReadText(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadComponentText(text()));
    report(state, text().size());
}

BENCHMARK(BM_Baseline_CopyStreamBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBinary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBinary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadText)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
