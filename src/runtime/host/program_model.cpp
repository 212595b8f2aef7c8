/*
 * Reads each window block of a built program once, so that its windows, named objects and
 * user-function heads are declared to the checker's project, and later hands out a new window
 * model on demand. It also splits the init text into the init commands and the trailing load
 * lines. The constructor adds every window to the project before declaring any window's objects,
 * and it ends by refreshing the script system's window names. ProgramModel holds only a reference
 * to the program data, so that data must outlive it.
 */
#include "runtime/host/program_model.h"

#include "executable/format/payload_reader.h"
#include "objects/identifiers.h"
#include "objects/object_kind.h"
#include "objects/unique_names.h"
#include "script/function_head.h"
#include "script/script_system.h"

namespace hanu::runtime::host {
namespace {

constexpr std::string_view kLoadPrefix = "_QVLoad_Wnd(\"";
constexpr std::string_view kLoadSuffix = "\");";

// A load line is the prefix, a nonempty name with no double quote, and then the suffix. The size
// check rejects a line that is only the prefix and suffix, so _QVLoad_Wnd("Main"); passes while
// _QVLoad_Wnd(""); does not.
bool IsLoadLine(std::string_view line) {
    return line.size() > kLoadPrefix.size() + kLoadSuffix.size() && line.starts_with(kLoadPrefix) &&
           line.ends_with(kLoadSuffix) &&
           line.substr(kLoadPrefix.size(), line.size() - kLoadPrefix.size() - kLoadSuffix.size()).find('"') ==
               std::string_view::npos;
}

// Strips every trailing CR and LF, so that a CRLF line still ends with the suffix when it is
// compared.
std::string_view TrimLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    return line;
}

// Slot 3 gives "Fun3Head" for the head and "Fun3" for the body.
std::string SlotProperty(bool head, int slot) {
    return "Fun" + std::to_string(slot) + (head ? "Head" : "");
}

} // namespace

InitParts SplitInitText(std::string_view initText) {
    // The lines with the offset each starts at.
    std::vector<std::pair<std::size_t, std::string_view>> lines;
    // Splits on LF only and records where each line starts. A text ending in LF yields no empty
    // last line, because the loop stops once at reaches the size: "a\n" gives the single line "a".
    for (std::size_t at = 0; at < initText.size();) {
        const std::size_t next = initText.find('\n', at);
        const std::size_t stop = next == std::string_view::npos ? initText.size() : next;
        lines.emplace_back(at, TrimLineEnd(initText.substr(at, stop - at)));
        at = next == std::string_view::npos ? initText.size() : next + 1;
    }
    InitParts parts;
    std::size_t end = initText.size();
    std::vector<std::string> reversed;
    // Walks backwards, taking load lines and blank lines until it meets any other line. end moves
    // to the start of each line taken, so "x=1\n_QVLoad_Wnd(\"A\");\n" gives the commands "x=1\n"
    // and one load line.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        // Blank lines between the load lines count as nothing.
        if (!it->second.empty() && !IsLoadLine(it->second))
            break;
        if (!it->second.empty())
            reversed.emplace_back(it->second);
        end = it->first;
    }
    parts.commands = std::string(initText.substr(0, end));
    // reversed was filled last line first, so reading it backwards restores the order of the text.
    parts.loadLines.assign(reversed.rbegin(), reversed.rend());
    return parts;
}

std::string FunctionHead(const objects::Component& function, int slot) {
    const std::string name = SlotProperty(true, slot);
    // An unset slot reads as an empty head rather than an error.
    return function.HasProperty(name) ? function.GetText(name) : std::string();
}

std::string FunctionBody(const objects::Component& function, int slot) {
    const std::string name = SlotProperty(false, slot);
    return function.HasProperty(name) ? function.GetText(name) : std::string();
}

void DeclareWindow(const objects::Component& window, const std::string& name, script::ScriptSystem& system,
                   script::MemoryProject& project) {
    for (const auto& owned : window.components()) {
        const objects::Component& object = *owned;
        const std::string objectName = object.QVName();
        // Objects without a name, or whose name starts with a character that cannot begin a script
        // name, are left out of the project.
        if (objectName.empty() || !objects::isScriptNameStart(static_cast<unsigned char>(objectName.front())))
            continue;
        project.addObject(name, objectName, object.className());
        if (object.kind() != objects::kind::Function)
            continue;
        // All ten slot heads are passed, with unset slots empty. The functions UserFunctions finds
        // are filed under the object's name in this window's member index.
        std::vector<std::string> heads;
        for (int slot = 0; slot < kFunctionSlots; ++slot)
            heads.push_back(FunctionHead(object, slot));
        for (script::UserFunction& function : script::UserFunctions(system, heads))
            project.editMemberIndex(name)->addFunction(objectName, function.name, std::move(function.entry));
    }
}

ProgramModel::ProgramModel(const ProgramData& data, script::ScriptSystem& system, script::MemoryProject& project)
    : data_(data) {
    // Every window is added before any is declared, so each window already exists in the project
    // when its objects and functions are filed under its name.
    for (const executable::format::WindowBlock& block : data.contents().windows)
        project.addWindow(block.name);
    for (const executable::format::WindowBlock& block : data.contents().windows)
        DeclareWindow(*executable::format::ReadLeadingWindow(data.windowPayload(block)), block.name, system, project);
    system.RefreshWindowNames();
}

std::unique_ptr<objects::Component> ProgramModel::readWindow(std::string_view name) const {
    // The payload is read again on each call, so every caller gets its own model; an unknown name
    // gives null.
    const executable::format::WindowBlock* block = data_.findWindow(name);
    if (!block)
        return nullptr;
    return executable::format::ReadLeadingWindow(data_.windowPayload(*block));
}

bool ProgramModel::shownWhenLoaded(std::string_view name) const {
    const executable::format::WindowBlock* block = data_.findWindow(name);
    return block != nullptr && block->visible;
}

} // namespace hanu::runtime::host
