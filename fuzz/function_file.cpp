// Importing a function file (.cuf) of any content into a user-function object of a window.
// A file that is not a function file is refused with the error box and leaves the object
// exactly as it was; a file that is one gives the object its functions and settings while
// it keeps its place, takes an empty caption and a script name no other object of the
// window has; what the object then holds writes out and reads back unchanged.
//
// Input: one mode byte, then the function stream. Mode bit 0: the stream is written as the
// file as it is (else compressed as the environment writes function files).
#include "fuzz_support.h"

#include "objects/creation.h"
#include "objects/object_kind.h"
#include "objects/window_stream.h"
#include "platform/codepage.h"
#include "project/function_files.h"
#include "project/project_texts.h"
#include "storage/lzh_coder.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace hanu;

namespace {

constexpr std::array<const char*, 4> kBounds = {"Left", "Top", "Width", "Height"};

// What the import may change: everything of the object but its component name.
struct Snapshot {
    explicit Snapshot(const objects::Component& function)
        : name(function.QVName()), stream(objects::FunctionToStream(function)) {
        for (std::size_t i = 0; i < kBounds.size(); ++i)
            bounds[i] = function.GetInteger(kBounds[i]);
    }
    bool operator==(const Snapshot&) const = default;

    std::string name;
    std::string stream;
    std::array<std::int64_t, kBounds.size()> bounds{};
};

bool NameTakenByOther(const objects::Component& function) {
    const objects::Component& window = function.window();
    if (window.QVName() == function.QVName())
        return true;
    for (const auto& object : window.components())
        if (object.get() != &function && object->QVName() == function.QVName())
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const unsigned mode = data[0];
    const std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string path = fuzz::Scratch().file("f.cuf");
    fuzz::WriteFile(path, mode & 1 ? std::string(stream) : storage::lzh::Compress(stream));

    // A window with a button, a function object named 계산 and the object imported into.
    auto window = objects::NewWindow("QVForm1", platform::codepage::utf8ToCp949("창0"));
    objects::CreateObject(objects::kind::BitBtn, *window, objects::Rect{10, 10, 80, 24});
    objects::CreateObject(objects::kind::Function, *window, objects::Rect{100, 10, 0, 0})
        .SetQVName(platform::codepage::utf8ToCp949("계산"));
    objects::Component& function = objects::CreateObject(objects::kind::Function, *window, objects::Rect{140, 10, 0, 0});
    const Snapshot before(function);

    project::ScriptedPrompts prompts;
    if (!project::ImportFunctionFile(function, path, prompts)) {
        fuzz::Expect(Snapshot(function) == before, "a refused file leaves the object as it was");
        fuzz::Expect(!prompts.shown().empty() &&
                         prompts.shown().back().text == project::text(project::Text::FunctionReadFailed),
                     "a refused file shows the error box");
        return 0;
    }
    const Snapshot after(function);
    fuzz::Expect(after.bounds == before.bounds, "the object keeps its place");
    fuzz::Expect(function.GetText("Caption").empty(), "the caption is emptied");
    fuzz::Expect(!NameTakenByOther(function), "the script name is the object's own");

    // What was imported writes and reads back unchanged.
    objects::Component& copy = objects::CreateObject(objects::kind::Function, *window, objects::Rect{140, 10, 0, 0});
    objects::FunctionFromStream(after.stream, copy);
    fuzz::Expect(objects::FunctionToStream(copy) == after.stream, "an imported function reads back unchanged");
    return 0;
}
