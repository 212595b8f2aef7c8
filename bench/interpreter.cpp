// The runtime's interpreter beside Lua 5.4 (the library embedded in this program), both
// doing the same work with while loops on floats: a loop of 10^6 iterations of arithmetic,
// comparisons and array access, and a loop of 10^5 text concatenations and searches. The
// summary prints each ratio (aims: at most 2 on the arithmetic loop, 3 on the text loop) and
// the heap growth of a 10^6-element number array (aim: under 40 MB).
#include "platform/codepage.h"

#include "run_times.h"
#include "runtime_machine.h"

#include <benchmark/benchmark.h>
#include <lua.hpp>
#include <malloc.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using namespace hanu;
using hanu::bench::Interpreter;
using hanu::bench::interpreter;

const char* const kArithmetic = R"(실수: i, s, a[100];
되풀이 (i < 1000000)
{
  a[i % 100] := a[i % 100] + i * 2 - 1;
  만일 (a[i % 100] > s) s := s + 1;
  i := i + 1;
}
)";

const char* const kArithmeticLua = R"(
local i, s, a = 0.0, 0.0, {}
for k = 0, 100 do a[k] = 0.0 end
while i < 1000000 do
  a[i % 100] = a[i % 100] + i * 2 - 1
  if a[i % 100] > s then s = s + 1 end
  i = i + 1
end
)";

const char* const kText = R"(문자: 앞, t;
실수: i, n;
앞 := "가나다라마바사아자차";
되풀이 (i < 100000)
{
  t := 앞 + 수문(i);
  n := n + 문자찾아("9", t);
  i := i + 1;
}
)";

const char* const kTextLua = R"(
local front, t = "가나다라마바사아자차", ""
local i, n = 0.0, 0.0
while i < 100000 do
  t = front .. string.format("%.14g", i)
  n = n + (string.find(t, "9", 1, true) or 0)
  i = i + 1
end
)";

void runLua(const char* chunk) {
    lua_State* lua = luaL_newstate();
    luaL_openlibs(lua);
    if (luaL_dostring(lua, chunk) != LUA_OK) {
        const std::string message = lua_tostring(lua, -1);
        lua_close(lua);
        throw std::runtime_error(message);
    }
    lua_close(lua);
}

void BM_ArithmeticLoop(benchmark::State& state) {
    for (auto _ : state)
        interpreter().run(kArithmetic);
}
BENCHMARK(BM_ArithmeticLoop)->Unit(benchmark::kMillisecond);

void BM_ArithmeticLoopLua(benchmark::State& state) {
    for (auto _ : state)
        runLua(kArithmeticLua);
}
BENCHMARK(BM_ArithmeticLoopLua)->Unit(benchmark::kMillisecond);

void BM_TextLoop(benchmark::State& state) {
    for (auto _ : state)
        interpreter().run(kText);
}
BENCHMARK(BM_TextLoop)->Unit(benchmark::kMillisecond);

void BM_TextLoopLua(benchmark::State& state) {
    for (auto _ : state)
        runLua(kTextLua);
}
BENCHMARK(BM_TextLoopLua)->Unit(benchmark::kMillisecond);

// Heap growth while a 10^6-element number array is declared and every element stored: the
// array is a global of the initialisation commands, so it outlives their run.
double arrayHeapGrowthMegabytes() {
    Interpreter& in = interpreter();
    runtime::core::Machine machine(in.system, in.host);
    std::string fault;
    machine.onError = [&fault](const runtime::core::RunReport& report) { fault = report.joined(); };
    const std::string text = platform::codepage::utf8ToCp949("실수: i, a[1000000];\r\n되풀이 (i <= 1000000)\r\n{\r\n"
                                                   "  a[i] := i;\r\n  i := i + 1;\r\n}");
    // Blocks in use: the small ones and those the allocator mapped on their own.
    const auto inUse = [] {
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    };
    const auto before = inUse();
    machine.runInitCommands(text);
    const auto after = inUse();
    if (!fault.empty())
        throw std::runtime_error(platform::codepage::cp949ToUtf8(fault));
    return static_cast<double>(after - before) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    hanu::bench::RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double arithmetic = reporter.cpuTime("BM_ArithmeticLoop");
    const double arithmeticLua = reporter.cpuTime("BM_ArithmeticLoopLua");
    const double text = reporter.cpuTime("BM_TextLoop");
    const double textLua = reporter.cpuTime("BM_TextLoopLua");
    if (arithmetic > 0 && arithmeticLua > 0)
        std::printf("arithmetic loop: %.1f ms, Lua 5.4 %.1f ms; ratio %.2f (aim: at most 2)\n", arithmetic,
                    arithmeticLua, arithmetic / arithmeticLua);
    if (text > 0 && textLua > 0)
        std::printf("text loop: %.1f ms, Lua 5.4 %.1f ms; ratio %.2f (aim: at most 3)\n", text, textLua,
                    text / textLua);
    std::printf("heap growth of a 10^6-element number array: %.1f MB (aim: under 40 MB)\n", arrayHeapGrowthMegabytes());
    benchmark::Shutdown();
}
