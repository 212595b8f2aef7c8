/*
 * Reads a function object's slots through its text properties Fun#Head and Fun#, splits a head
 * into keyword and name, and checks one slot. CheckFunction gathers all ten heads and the slot's
 * body and builds the checker's request. It adds notes when the object's library or its export is
 * missing, then runs the check. Any exception during this becomes an error box.
 */
#include "project/user_functions.h"

#include "platform/codepage.h"
#include "platform/library_exports.h"
#include "project/io_object.h"
#include "project/project_texts.h"
#include "script/byte_classes.h"
#include "script/function_head.h"
#include "script/script_system.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace hanu::project {
namespace {

std::string SlotProperty(const char* format, int slot) {
    std::string name = format;
    // Replaces the first '#', which the format must contain: "Fun#Head" with slot 3 becomes
    // "Fun3Head".
    name.replace(name.find('#'), 1, std::to_string(slot));
    return name;
}

// The notes on the object's library: not found, or without the function.
void CheckLibrary(TInOutObject& project, const objects::Component& function, const std::string& functionName,
                  std::vector<script::Diagnostic>& notes) {
    const std::string libraryName = function.GetText("DLLName");
    const std::string folder = project.Paths().ExecuteFolder();
    std::error_code error;
    // The Execute folder is created when missing; a failure is ignored through the error code.
    std::filesystem::create_directories(folder, error);
    // The library name is CP949; the file search uses its UTF-8 form, with bytes that cannot be
    // converted replaced.
    const std::string onDisk = platform::codepage::cp949ToUtf8Lossy(libraryName);
    const auto path = platform::FindLibrary(onDisk, folder);
    const auto exports = path ? platform::ReadLibraryExports(*path) : std::nullopt;
    // A library that cannot be found, or whose exports cannot be read, gives the same not-found
    // note.
    if (!exports) {
        notes.push_back(script::Diagnostic::LibraryNotFound(libraryName));
        return;
    }
    const std::string utf8Name = platform::codepage::cp949ToUtf8Lossy(functionName);
    // An export matches either the raw CP949 name or its UTF-8 form.
    const bool found = std::any_of(exports->begin(), exports->end(), [&](const std::string& name) {
        return name == functionName || name == utf8Name;
    });
    if (!found)
        notes.push_back(script::Diagnostic::LibraryFunctionMissing(libraryName, functionName));
}

} // namespace

SlotHead SplitFunctionHead(std::string_view head) {
    // The four keywords are converted to CP949 once, on the first call.
    static const std::array<std::string, 4> keywords = {
        platform::codepage::utf8ToCp949("함수"), platform::codepage::utf8ToCp949("문자함수"),
        platform::codepage::utf8ToCp949("실수함수"), platform::codepage::utf8ToCp949("진리함수")};
    head = script::bytes::trimBlanks(head);
    const std::size_t colon = head.find(':');
    if (colon == std::string_view::npos)
        return {};
    const std::string_view keyword = script::bytes::trimBlanks(head.substr(0, colon));
    // The trimmed text before the first colon must equal one of the keywords exactly; otherwise
    // both fields stay empty.
    if (std::find(keywords.begin(), keywords.end(), keyword) == keywords.end())
        return {};
    std::string_view rest = head.substr(colon + 1);
    // The name ends at the first '(' or ';', or runs to the end of the head: "함수 : add(a);" yields
    // keyword 함수 and name "add".
    rest = rest.substr(0, rest.find_first_of("(;"));
    return {std::string(keyword), std::string(script::bytes::trimBlanks(rest))};
}

std::string FunctionHead(const objects::Component& function, int slot) {
    return function.GetText(SlotProperty("Fun#Head", slot));
}

std::string FunctionBody(const objects::Component& function, int slot) {
    return function.GetText(SlotProperty("Fun#", slot));
}

FunctionHeads HeadsOf(const objects::Component& function) {
    FunctionHeads heads;
    for (int slot = 0; slot < kFunctionSlots; ++slot)
        heads[static_cast<std::size_t>(slot)] = FunctionHead(function, slot);
    return heads;
}

bool CheckFunction(TInOutObject& project, objects::Component& function, int slot, const script::CheckPlace& place) {
    // Requires an attached checker; Script() is dereferenced directly.
    script::ScriptSystem& system = *project.Script();
    try {
        const FunctionHeads heads = HeadsOf(function);
        const std::string body = FunctionBody(function, slot);
        script::CheckRequest request =
            script::FunctionCheck(system, &project.ScriptObjectOf(function), place, heads, slot, body);
        // The library is looked for only when the request checks text and DLLName is set; its
        // notes are added to request.foundBefore.
        if (request.checksText && !function.GetText("DLLName").empty())
            CheckLibrary(project, function, request.context, request.foundBefore);
        return system.Check(request);
    } catch (const std::exception&) {
        project.Ask().Ask(text(Text::DebugCheckFailed), std::string(kErrorBoxCaption), PromptButtons::Ok,
                          PromptIcon::Error);
        // After an exception, the result is whatever the error list already holds.
        return system.errors.passed();
    }
}

} // namespace hanu::project
