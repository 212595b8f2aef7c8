// A running language without windows for the runtime's benchmarks: the catalogue
// registered, a project without objects, and texts run in a fresh machine each time.
#pragma once

#include "library/catalogue_registration.h"
#include "platform/codepage.h"
#include "runtime/core/vm/machine.h"
#include "runtime/core/vm/run_error.h"
#include "script/memory_project.h"
#include "script/script_system.h"

#include <stdexcept>
#include <string>

namespace hanu::bench {

// A program without objects: every object use is an error.
class NoObjects : public runtime::core::IObjectHost {
public:
    // Every lookup returns handle 0 and isLive is always false, so no name in a text resolves to
    // an object.
    runtime::core::ObjectHandle designObject(runtime::core::ObjectHandle, std::string_view) override { return 0; }
    runtime::core::ObjectHandle loadedWindow(std::string_view) override { return 0; }
    runtime::core::ObjectHandle liveObject(runtime::core::ObjectHandle, std::string_view) override { return 0; }
    bool isLive(runtime::core::ObjectHandle) override { return false; }
    script::TTypeCode typeOf(runtime::core::ObjectHandle) override { return script::kTypeAnyObject; }
    std::string classOf(runtime::core::ObjectHandle) override { return {}; }
    std::string nameOf(runtime::core::ObjectHandle) override { return {}; }
    runtime::core::ObjectHandle windowOf(runtime::core::ObjectHandle) override { return 0; }
    runtime::core::ObjectHandle newAuxiliary(script::TTypeCode) override { return 0; }
    // Property reads, writes, member calls and list filling throw RunError with rtNoObject, so any
    // object use makes the run fail instead of returning a made-up value.
    runtime::core::Value getProperty(runtime::core::ObjectHandle, const std::string&, std::span<const runtime::core::Value>) override {
        throw runtime::core::RunError(runtime::core::rtNoObject);
    }
    void setProperty(runtime::core::ObjectHandle, const std::string&, std::span<const runtime::core::Value>,
                     const runtime::core::Value&) override {
        throw runtime::core::RunError(runtime::core::rtNoObject);
    }
    runtime::core::Value callMember(runtime::core::ObjectHandle, const std::string&, std::span<const runtime::core::Value>) override {
        throw runtime::core::RunError(runtime::core::rtNoObject);
    }
    void setListLines(runtime::core::ObjectHandle, std::vector<std::string>) override {
        throw runtime::core::RunError(runtime::core::rtNoObject);
    }
    const std::vector<runtime::core::FunctionSlot>* functionSlots(runtime::core::ObjectHandle) override { return nullptr; }
};

// The project, script system, host and registered catalogue are built once and shared by every
// run; only the Machine is new each time.
struct Interpreter {
    script::MemoryProject project;
    // Built from project, which is declared above it and so is constructed first.
    script::ScriptSystem system{project};
    NoObjects host;
    // The catalogue is registered once, here, not on every run.
    Interpreter() { library::RegisterBuiltInCatalogue(system.methods, system.constants); }

    // Runs a text (UTF-8) once in a fresh machine; throws when it reports an error.
    void run(const std::string& text) {
        // A fresh machine per run, so no global values carry over from one run to the next.
        runtime::core::Machine machine(system, host);
        std::string fault;
        // Only the last reported error is kept; a non-empty fault after the run marks it as
        // failed.
        machine.onError = [&fault](const runtime::core::RunReport& report) { fault = report.joined(); };
        runtime::core::TextRun run;
        // Kept in a local that lives until machine.run returns.
        const std::string cp949 = platform::codepage::utf8ToCp949(text);
        run.text = cp949;
        machine.run(run);
        if (!fault.empty())
            throw std::runtime_error(platform::codepage::cp949ToUtf8(fault));
    }
};

// Built on the first call; when that call sits inside a timed loop, its first iteration also pays
// for registering the catalogue.
inline Interpreter& interpreter() {
    static Interpreter instance;
    return instance;
}

} // namespace hanu::bench
