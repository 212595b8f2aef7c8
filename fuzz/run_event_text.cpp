// Any byte sequence as an event text, checked and then run: a text the checker passes must
// compile without a structural fault, and running it (under a step limit and a small array
// budget, with no object beyond plain records, and every file, clock or power request kept
// in a sandbox) must end without a crash. The first byte
// picks the event, the rest is the text.
#include "library/catalogue_registration.h"
#include "platform/codepage.h"
#include "platform/latin_case.h"
#include "runtime/core/system/sandbox_system.h"
#include "runtime/core/vm/machine.h"
#include "runtime/core/vm/run_error.h"
#include "script/events.h"
#include "script/memory_project.h"
#include "script/script_system.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

using namespace hanu;
using runtime::core::ObjectHandle;
using runtime::core::Value;

constexpr std::uint64_t kStepLimit = 20000;
constexpr std::int64_t kElementLimit = std::int64_t{1} << 16;

// Objects as plain records: a window, a button, a label and a function object.
class RecordHost : public runtime::core::IObjectHost {
public:
    struct Record {
        std::string name;
        std::string cls;
        std::map<std::string, Value> properties;
    };
    std::map<ObjectHandle, Record> records;

    ObjectHandle designObject(ObjectHandle, std::string_view upperName) override { return find(upperName, false); }
    ObjectHandle loadedWindow(std::string_view upperName) override { return find(upperName, true); }
    ObjectHandle liveObject(ObjectHandle, std::string_view upperName) override { return find(upperName, false); }
    bool isLive(ObjectHandle object) override { return records.count(object) != 0; }
    script::TTypeCode typeOf(ObjectHandle object) override {
        return script::typeCodeOfClassName(records.at(object).cls);
    }
    std::string classOf(ObjectHandle object) override { return records.at(object).cls; }
    std::string nameOf(ObjectHandle object) override { return records.at(object).name; }
    ObjectHandle windowOf(ObjectHandle) override { return 1; }
    ObjectHandle newAuxiliary(script::TTypeCode) override { return 0; }
    Value getProperty(ObjectHandle object, const std::string& key, std::span<const Value>) override {
        const auto& properties = records.at(object).properties;
        const auto found = properties.find(key);
        if (found == properties.end())
            throw runtime::core::RunError(runtime::core::rtUnknownMember);
        return found->second;
    }
    void setProperty(ObjectHandle object, const std::string& key, std::span<const Value>, const Value& value) override {
        records.at(object).properties[key] = value;
    }
    Value callMember(ObjectHandle, const std::string&, std::span<const Value>) override { return {}; }
    const std::vector<runtime::core::FunctionSlot>* functionSlots(ObjectHandle) override { return nullptr; }
    void setListLines(ObjectHandle, std::vector<std::string>) override {}

private:
    ObjectHandle find(std::string_view upperName, bool window) {
        for (const auto& [handle, record] : records)
            if ((handle == 1) == window && platform::upperName(record.name) == upperName)
                return handle;
        return 0;
    }
};

// A folder of its own under the temporary folder, removed at the end.
struct SandboxRoot {
    std::filesystem::path path;
    SandboxRoot() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hanu-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path = pattern;
    }
    ~SandboxRoot() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
};

struct Program {
    SandboxRoot root;
    runtime::core::SandboxSystem sandbox{root.path};
    script::MemoryProject project;
    script::ScriptSystem system{project};
    RecordHost host;
    script::ScriptObject* button = nullptr;
    script::CheckPlace place;
    std::string init;
    Program() {
        library::RegisterBuiltInCatalogue(system.methods, system.constants);
        const std::string window = platform::codepage::utf8ToCp949("창1");
        project.addWindow(window);
        button = &project.addObject(window, platform::codepage::utf8ToCp949("버튼1"), "TQVBitBtn");
        project.addObject(window, platform::codepage::utf8ToCp949("이름표1"), "TQVLabel");
        project.addObject(window, platform::codepage::utf8ToCp949("함수1"), "TQVFunction");
        host.records[1] = {window, "TQVForm", {}};
        host.records[2] = {platform::codepage::utf8ToCp949("버튼1"), "TQVBitBtn", {}};
        host.records[3] = {platform::codepage::utf8ToCp949("이름표1"), "TQVLabel", {}};
        place = {window, platform::codepage::utf8ToCp949("버튼1")};
        init = platform::codepage::utf8ToCp949("실수: 합계, 표[3][4];\r\n문자: 이름;");
        system.errors.ClearErrors();
        system.Check(script::InitCommandsCheck(init, place));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Program program;
    if (size == 0)
        return 0;
    const int eventId = data[0] & script::kEventIdMask;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    program.system.errors.ClearErrors();
    if (!program.system.Check(script::EventCheck(program.button, program.place, eventId, text)))
        return 0;

    // A fresh machine per input: globals from the init commands, nothing left from before.
    runtime::core::Machine machine(program.system, program.host);
    machine.useSystem(program.sandbox);
    machine.setStepLimit(kStepLimit);
    machine.elementBudget().setLimit(kElementLimit);
    machine.runInitCommands(program.init);
    runtime::core::TextRun run;
    run.text = text;
    run.place = {program.place.window, program.place.object, script::EventDisplayName(eventId)};
    run.object = 2;
    run.window = 1;
    run.scope.windowName = program.place.window;
    run.scope.predeclared = script::EventParameters(eventId);
    bool structuralFault = false;
    machine.onError = [&structuralFault](const runtime::core::RunReport& report) {
        // Codes of the checker other than the ones the runtime raises itself mean the
        // compiler refused what the checker passed.
        static constexpr int kRuntimeCodes[] = {7, 14, 17, 19, 21, 28, 29, 34, 35, 37, 38};
        if (report.code <= 46 && std::find(std::begin(kRuntimeCodes), std::end(kRuntimeCodes), report.code) ==
                                     std::end(kRuntimeCodes))
            structuralFault = true;
        if (std::getenv("HANU_FUZZ_SHOW") != nullptr)
            std::fprintf(stderr, "%s\n", platform::codepage::cp949ToUtf8Lossy(report.joined()).c_str());
    };
    machine.run(run);
    if (structuralFault)
        std::abort();
    return 0;
}
