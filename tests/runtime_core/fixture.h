// A running program without windows: the language's catalogue registered, a small project
// in memory (창1 with a button, a label and a function object), a host of plain records
// standing in for the objects, and the machine. Texts are written in UTF-8 with "\n" line
// breaks; they run as typed (CR LF) or normalised.
#pragma once

#include "runtime/core/system/sandbox_system.h"
#include "runtime/core/vm/machine.h"
#include "runtime/core/vm/object_host.h"
#include "script/memory_project.h"
#include "script/script_system.h"
#include "support/paths.h"

#include <map>
#include <string>
#include <vector>

namespace hanu::runtime::core::test {

struct TestObject {
    std::string name; // CP949
    std::string cls;
    TTypeCode type = 0;
    ObjectHandle window = kNoObject;
    std::map<std::string, Value> properties; // by upper-cased registry key
    std::vector<std::string> lines;          // a text list's lines (CP949)
    std::vector<FunctionSlot> slots;
    std::string library; // a user-function object's declared library (CP949)
    bool live = true;
};

class TestHost : public IObjectHost {
public:
    ObjectHandle add(const std::string& name, const std::string& cls, TTypeCode type, ObjectHandle window);
    TestObject& at(ObjectHandle handle) { return objects_.at(handle); }
    std::vector<std::string> calls; // "KEY(arg, …)" of every member call, UTF-8

    ObjectHandle designObject(ObjectHandle window, std::string_view upperName) override;
    ObjectHandle loadedWindow(std::string_view upperName) override;
    ObjectHandle liveObject(ObjectHandle window, std::string_view upperName) override;
    bool isLive(ObjectHandle object) override;
    TTypeCode typeOf(ObjectHandle object) override;
    std::string classOf(ObjectHandle object) override;
    std::string nameOf(ObjectHandle object) override;
    ObjectHandle windowOf(ObjectHandle object) override;
    ObjectHandle newAuxiliary(TTypeCode type) override;
    Value getProperty(ObjectHandle object, const std::string& key, std::span<const Value> args) override;
    void setProperty(ObjectHandle object, const std::string& key, std::span<const Value> args,
                     const Value& value) override;
    Value callMember(ObjectHandle object, const std::string& key, std::span<const Value> args) override;
    const std::vector<FunctionSlot>* functionSlots(ObjectHandle object) override;
    std::string functionLibrary(ObjectHandle object) override { return objects_.at(object).library; }
    void setListLines(ObjectHandle list, std::vector<std::string> lines) override;

private:
    std::map<ObjectHandle, TestObject> objects_;
    ObjectHandle next_ = 1;
};

class RuntimeFixture {
public:
    RuntimeFixture();

    script::MemoryProject project;
    script::ScriptSystem system{project};
    TestHost host;
    // Everything the built-ins do to files, the clock or the power state stays in here.
    hanu::test::TempDir sandboxRoot;
    SandboxSystem sandbox{sandboxRoot.path()};
    Machine machine{system, host};
    ObjectHandle window = kNoObject;
    ObjectHandle button = kNoObject;
    ObjectHandle label = kNoObject;
    ObjectHandle functions = kNoObject;
    // Error reports in their one-line form, UTF-8.
    std::vector<std::string> reports;

    // Sets the user functions of 함수1: pairs of head and body (UTF-8).
    void setFunctions(const std::vector<std::pair<std::string, std::string>>& slots);
    RunResult init(const std::string& textUtf8);
    // Runs a text as 창1.버튼1's click event.
    RunResult click(const std::string& textUtf8, bool normalised = false);
    // A global's value as text: numbers canonical, truth values 참/거짓, texts UTF-8.
    std::string global(const std::string& nameUtf8);
};

std::string WithCrLf(const std::string& text);
std::string Shown(const Value& value);

} // namespace hanu::runtime::core::test
