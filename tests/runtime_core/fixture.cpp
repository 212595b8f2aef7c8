/*
 * Implements the test host as a map of plain records keyed by handles counted up from 1, and a
 * fixture that joins a sandboxed machine, an in-memory project and that host. The constructor
 * registers the built-in catalogue, puts 창1 with its button, label and function object into the
 * project, and mirrors each of them as a host record. It also routes every error report into
 * reports as UTF-8. Tests call init to declare globals, run texts as the button's click event with
 * click, and read the results back through global and Shown. setFunctions fills both the host's
 * slots and the project's member index, so both sides know the user functions.
 */
#include "fixture.h"

#include "library/catalogue_registration.h"
#include "platform/latin_case.h"
#include "runtime/core/value/number_text.h"
#include "runtime/core/vm/run_error.h"
#include "script/events.h"
#include "script/function_head.h"
#include "script/normaliser.h"
#include "support/cp949.h"

namespace hanu::runtime::core::test {

using hanu::test::cp949;
using hanu::test::utf8;

// Hands out the next handle and never reuses one. Passing kNoObject as the window makes the record
// its own window, and that is how loadedWindow recognises windows. For example, on a fresh fixture
// 창1 gets handle 1 with window 1, and the button, added with window 1, gets handle 2.
ObjectHandle TestHost::add(const std::string& name, const std::string& cls, TTypeCode type, ObjectHandle window) {
    const ObjectHandle handle = next_++;
    TestObject object;
    object.name = name;
    object.cls = cls;
    object.type = type;
    object.window = window == kNoObject ? handle : window;
    objects_.emplace(handle, std::move(object));
    return handle;
}

// Finds a live object of the given window by comparing platform::upperName of each stored name, so
// callers pass the upper-cased form. The window's own record is skipped even though its window
// field equals itself. When several records match, the lowest handle wins, because the map
// iterates in handle order.
ObjectHandle TestHost::designObject(ObjectHandle window, std::string_view upperName) {
    for (const auto& [handle, object] : objects_)
        if (object.live && object.window == window && handle != window && platform::upperName(object.name) == upperName)
            return handle;
    return kNoObject;
}

// A window is a live record whose window field is its own handle. The first match in handle order
// is returned, or kNoObject when there is none.
ObjectHandle TestHost::loadedWindow(std::string_view upperName) {
    for (const auto& [handle, object] : objects_)
        if (object.live && object.window == handle && platform::upperName(object.name) == upperName)
            return handle;
    return kNoObject;
}

// Gives the same answer as designObject, because the host keeps no separate set of run-time
// objects.
ObjectHandle TestHost::liveObject(ObjectHandle window, std::string_view upperName) {
    return designObject(window, upperName);
}

// An unknown handle counts as not live here. The accessors below use at() instead and throw
// std::out_of_range for a handle that was never added.
bool TestHost::isLive(ObjectHandle object) {
    const auto found = objects_.find(object);
    return found != objects_.end() && found->second.live;
}

TTypeCode TestHost::typeOf(ObjectHandle object) { return objects_.at(object).type; }
std::string TestHost::classOf(ObjectHandle object) { return objects_.at(object).cls; }
std::string TestHost::nameOf(ObjectHandle object) { return objects_.at(object).name; }
ObjectHandle TestHost::windowOf(ObjectHandle object) { return objects_.at(object).window; }

// Auxiliary objects get an empty name and the class declared for their type. add would make such a
// record its own window, so its window is reset to kNoObject afterwards, which keeps it out of
// loadedWindow's results.
ObjectHandle TestHost::newAuxiliary(TTypeCode type) {
    const ObjectHandle handle = add("", script::declaredClassName(type), type, kNoObject);
    objects_.at(handle).window = kNoObject;
    return handle;
}

// Looks the property up by its exact key, and a key never set raises rtUnknownMember as a run
// error. The argument span is ignored.
Value TestHost::getProperty(ObjectHandle object, const std::string& key, std::span<const Value>) {
    const auto& properties = objects_.at(object).properties;
    const auto found = properties.find(key);
    if (found == properties.end())
        throw RunError(rtUnknownMember);
    return found->second;
}

// Creates or overwrites the entry, with no check that the key is known.
void TestHost::setProperty(ObjectHandle object, const std::string& key, std::span<const Value>, const Value& value) {
    objects_.at(object).properties[key] = value;
}

// A member call only records itself: the key in UTF-8, then each argument as Shown renders it,
// joined by ", ". For example, TQVBITBTN.위치크기바꿔(1, 2, 3, 4). It always returns an empty value.
Value TestHost::callMember(ObjectHandle, const std::string& key, std::span<const Value> args) {
    std::string call = utf8(key) + "(";
    for (std::size_t i = 0; i < args.size(); ++i)
        call += (i ? ", " : "") + Shown(args[i]);
    calls.push_back(call + ")");
    return {};
}

void TestHost::setListLines(ObjectHandle list, std::vector<std::string> lines) {
    objects_.at(list).lines = std::move(lines);
}

// Returns null rather than a pointer to an empty vector. The pointer aims into the stored record,
// so it is meant to be read before that record's slots change.
const std::vector<FunctionSlot>* TestHost::functionSlots(ObjectHandle object) {
    const TestObject& o = objects_.at(object);
    return o.slots.empty() ? nullptr : &o.slots;
}

// Handles are given in the order window, button, label, functions, so they are 1 to 4 on a fresh
// fixture, and later adds continue from 5.
RuntimeFixture::RuntimeFixture() {
    machine.useSystem(sandbox);
    machine.state().programName = "test";
    library::RegisterBuiltInCatalogue(system.methods, system.constants);
    const std::string windowName = cp949("창1");
    project.addWindow(windowName);
    project.addObject(windowName, cp949("버튼1"), "TQVBitBtn");
    project.addObject(windowName, cp949("이름표1"), "TQVLabel");
    project.addObject(windowName, cp949("함수1"), "TQVFunction");
    // Runs after the window is added to the project, so the script system's window names include
    // 창1.
    system.RefreshWindowNames();
    window = host.add(windowName, "TQVForm", script::kTypeWindow, kNoObject);
    button = host.add(cp949("버튼1"), "TQVBitBtn", script::typeCodeOfClassName("TQVBitBtn"), window);
    label = host.add(cp949("이름표1"), "TQVLabel", script::typeCodeOfClassName("TQVLabel"), window);
    functions = host.add(cp949("함수1"), "TQVFunction", script::kTypeAnyObject, window);
    // Each failing run appends its report here. Tests that count reports clear this list between
    // runs.
    machine.onError = [this](const RunReport& report) { reports.push_back(utf8(report.joined())); };
}

// Heads and bodies arrive in UTF-8 and are stored in CP949, with bodies using CR LF breaks. The
// host's slots are replaced. Each function that UserFunctions parses from the heads is then added
// under 함수1 in 창1's member index, by its parsed name.
void RuntimeFixture::setFunctions(const std::vector<std::pair<std::string, std::string>>& slots) {
    std::vector<std::string> heads;
    TestObject& object = host.at(functions);
    object.slots.clear();
    for (const auto& [head, body] : slots) {
        heads.push_back(cp949(head));
        object.slots.push_back({cp949(head), cp949(WithCrLf(body))});
    }
    for (script::UserFunction& function : script::UserFunctions(system, heads))
        project.editMemberIndex(cp949("창1"))->addFunction(cp949("함수1"), function.name, std::move(function.entry));
}

// Runs the text as the program's init commands after converting it to CP949 with CR LF breaks. The
// globals declared here are the ones click texts assign and global reads.
RunResult RuntimeFixture::init(const std::string& textUtf8) {
    return machine.runInitCommands(cp949(WithCrLf(textUtf8)));
}

// With normalised set, the text goes through the script normaliser first; otherwise it runs
// exactly as typed. The run's place, 창1, 버튼1 and the click event's display name, is the location
// that error reports quote. The click event's parameters are predeclared in the run's scope.
RunResult RuntimeFixture::click(const std::string& textUtf8, bool normalised) {
    const std::string typed = cp949(WithCrLf(textUtf8));
    const std::string text = normalised ? script::NormaliseText(typed) : typed;
    TextRun run;
    run.text = text;
    run.place = {cp949("창1"), cp949("버튼1"), script::EventDisplayName(script::kEventClick)};
    run.object = button;
    run.window = window;
    run.scope.windowName = cp949("창1");
    run.scope.predeclared = script::EventParameters(script::kEventClick);
    return machine.run(run);
}

std::string RuntimeFixture::global(const std::string& nameUtf8) { return Shown(machine.global(cp949(nameUtf8))); }

// Inserts a CR before every LF and changes nothing else, so "a\nb" becomes "a\r\nb". A text that
// already has CR LF would get CR CR LF.
std::string WithCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// Renders value.unwrapped() rather than the value itself. An object shows as # followed by its
// handle, for example #2 for the button on a fresh fixture. Any kind not listed shows as (array).
std::string Shown(const Value& value) {
    const Value& v = value.unwrapped();
    switch (v.kind()) {
    case Value::Kind::Number:
        return FormatNumber(v.asNumber());
    case Value::Kind::Truth:
        return v.asTruth() ? "참" : "거짓";
    case Value::Kind::Text:
        return utf8(v.asText());
    case Value::Kind::Object:
        return "#" + std::to_string(v.asObject());
    case Value::Kind::Empty:
        return "(empty)";
    default:
        return "(array)";
    }
}

} // namespace hanu::runtime::core::test
