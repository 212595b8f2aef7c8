// The machine: runs compiled texts. An invocation runs one text (an event, the
// initialisation commands, a load line, a user function's body) in a frame of its own;
// globals live for the whole run. A run-time error abandons the outermost invocation and
// is handed to the report handler with the report lines; 끝내 unwinds everything and marks
// the program as ending. A watchdog is asked every few thousand backward jumps and calls
// whether the invocation may go on; a step limit ends runaway texts without asking.
#pragma once

#include "runtime/core/compile/compiler.h"
#include "runtime/core/lib/builtin.h"
#include "runtime/core/lib/library_state.h"
#include "runtime/core/native/native_library.h"
#include "runtime/core/system/system_layer.h"
#include "runtime/core/value/array.h"
#include "runtime/core/vm/object_host.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace hanu::script {
class ScriptSystem;
}

namespace hanu::runtime::core {

// Whether a variable of the type starts with a new free object of its own (fonts, pens,
// brushes, icons, bitmaps and text lists); 생성해 makes such objects the same way.
bool StartsAsFreshObject(TTypeCode type);

// Where a text belongs, as report lines name it (CP949): window, object and the event's
// display name, the function's name or "초기화 명령어".
struct TextPlace {
    std::string window;
    std::string object;
    std::string context;
};

// One run-time error as the user sees it.
struct RunReport {
    int code = 0;
    std::vector<std::string> lines; // message with place, "명령: …", then one line per caller
    // The lines joined by " / " (the one-line form of the error stream).
    std::string joined() const;
};

// What runs: a text with its place, the object and window it belongs to, how it compiles
// (window, context, predeclared parameters) and the parameters' values.
struct TextRun {
    std::string_view text;
    TextPlace place;
    ObjectHandle object = kNoObject;
    ObjectHandle window = kNoObject;
    CompileScope scope;
    std::vector<Value> arguments; // values of scope.predeclared, in order
};

enum class RunOutcome { Finished, Failed, Abandoned, Quit };

struct RunResult {
    RunOutcome outcome = RunOutcome::Finished;
    std::vector<Value> parameters; // the predeclared locals at the end (write-back)
};

constexpr int kMaxFrames = 256;

// Thrown to end an invocation without a report (the watchdog or the step limit). Nested
// invocations pass it on; the outermost one ends with RunOutcome::Abandoned.
struct AbandonRequest {};

// Built-ins the host carries out (dialogs, windows): by upper-cased catalogue key. They take
// the place of the core's own handler for that key.
using HostBuiltin = std::function<Value(BuiltinCall& call)>;
using HostBuiltinTable = std::unordered_map<std::string, HostBuiltin>;
constexpr std::uint64_t kWatchdogInterval = 4096;

class Machine final : public BuiltinServices {
public:
    Machine(script::ScriptSystem& system, IObjectHost& host);
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    RunResult run(const TextRun& run);
    // The initialisation commands: declarations make globals; window names are not names.
    RunResult runInitCommands(std::string_view text);

    // Called with every run-time error (the invocation is already abandoned).
    std::function<void(const RunReport&)> onError;
    // Asked every kWatchdogInterval backward jumps and calls; false abandons the invocation.
    std::function<bool()> watchdog;
    // Backward jumps and calls one outermost invocation may make (0: no limit); past it the
    // invocation is abandoned silently.
    void setStepLimit(std::uint64_t steps) { stepLimit_ = steps; }
    std::uint64_t steps() const { return steps_; }

    // The host's built-ins (kept by the caller; nullptr: none).
    void setHostBuiltins(const HostBuiltinTable* table) { hostBuiltins_ = table; }

    bool quitRequested() const { return quit_; }
    // The program's end runs texts of its own (제거될때), in which 끝내 is ignored: the host
    // clears the mark before each.
    void clearQuit() { quit_ = false; }
    const std::string& programTitle() const { return programTitle_; }
    // A global by name (CP949); empty when none.
    Value global(std::string_view name) const;
    const GlobalTable& globals() const { return globalTable_; }
    ElementBudget& elementBudget() { return *budget_; }

    // BuiltinServices
    std::uint32_t& randomSeed() override { return seed_; }
    [[noreturn]] void quit() override;
    double now() override;
    void fillList(const Value& list, std::vector<std::string> lines) override;
    SystemLayer& system() override { return *systemLayer_; }
    LibraryState& state() override { return state_; }
    std::function<double()> clock; // replaces the system clock (tests)
    // Puts another system layer (a sandbox) in place of the machine's own; it must outlive
    // the machine.
    void useSystem(SystemLayer& layer) { systemLayer_ = &layer; }

    // The folder declared libraries are looked for first (the program's own; UTF-8).
    void setProgramFolder(std::string folder);
    // Unloads a declared library (CP949 name): its object was given another one.
    void releaseLibrary(const std::string& library);

private:
    struct Frame;
    struct FunctionCode;
    class Evaluator;
    friend class Evaluator;

    const CompiledText& compiled(const TextRun& run);
    RunResult invoke(const TextRun& run);
    void execute(Frame& frame);
    Value callUser(ObjectHandle function, const std::string& name, std::vector<Value> args);
    Value callLibrary(const std::string& library, const FunctionCode& entry, const std::vector<Value>& args);
    void countStep();
    Value callBuiltin(const BuiltinEntry& entry, BuiltinCall& call);
    void noteFrame(const Frame& frame);

    script::ScriptSystem& system_;
    IObjectHost& host_;
    GlobalTable globalTable_;
    std::vector<Value> globals_;
    std::shared_ptr<ElementBudget> budget_;
    std::map<std::string, CompiledText> cache_;
    std::map<std::pair<const void*, int>, std::unique_ptr<FunctionCode>> functions_;
    std::vector<Frame*> frames_;
    std::vector<std::string> trace_; // report lines gathered while an error unwinds
    std::uint64_t steps_ = 0;
    std::uint64_t stepLimit_ = 0;
    std::uint32_t seed_ = 0;
    bool quit_ = false;
    const HostBuiltinTable* hostBuiltins_ = nullptr;
    std::string programTitle_;
    HostSystem hostSystem_;
    SystemLayer* systemLayer_ = &hostSystem_;
    LibraryState state_;
    std::string programFolder_;
    std::unique_ptr<native::NativeLibraries> libraries_; // made at the first library call
};

} // namespace hanu::runtime::core
