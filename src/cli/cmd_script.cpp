// hanuc check-text and hanuc normalise: the checker and the normaliser on one text file.
#include "cli/cli.h"
#include "cli/commands.h"

#include "library/catalogue_registration.h"
#include "platform/codepage.h"
#include "script/check_request.h"
#include "script/events.h"
#include "script/memory_project.h"
#include "script/names.h"
#include "script/normaliser.h"
#include "script/script_system.h"

#include <iostream>

namespace hanu::cli {
namespace {

constexpr int kDefaultEvent = script::kEventClick;
constexpr const char* kDefaultWindow = "창1";
constexpr const char* kDefaultObject = "버튼1";
constexpr const char* kDefaultClass = "TQVBitBtn";

// Command texts break lines with CR LF; text files written on this system often use LF
// alone. Lone LFs become CR LF so that line numbers count as in the command editor.
std::string withCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

std::string readCommandText(const std::string& path) {
    return withCrLf(platform::codepage::textFileToCp949(readFile(path)));
}

std::string toCp949(const std::string& utf8, const char* what) {
    try {
        return platform::codepage::utf8ToCp949(utf8);
    } catch (const platform::codepage::ConversionError&) {
        throw Failure(std::string(what) + " cannot be written in CP949: " + utf8);
    }
}

// The class of an object named like the designer names new objects ("버튼1", "이름표2"):
// the name without its number, read as a type name (ㅎ버튼 → TQVBitBtn).
std::string classOfDefaultName(const std::string& objectName) {
    std::string stem = objectName;
    while (!stem.empty() && stem.back() >= '0' && stem.back() <= '9')
        stem.pop_back();
    std::size_t count = 0;
    const script::ObjectTypeRow* rows = script::objectTypeRows(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string typeName(rows[i].typeName);
        const std::string prefix = "ㅎ";
        if (typeName.size() > prefix.size() && typeName.substr(prefix.size()) == platform::codepage::cp949ToUtf8Lossy(stem) &&
            !rows[i].declaredClass.empty())
            return std::string(rows[i].declaredClass);
    }
    return kDefaultClass;
}

int parseEvent(const std::string& text) {
    try {
        std::size_t used = 0;
        const int id = std::stoi(text, &used);
        if (used == text.size() && id >= 0)
            return id;
    } catch (const std::exception&) {
    }
    throw Failure("--event needs an event id (a number), not " + text);
}

} // namespace

int runCheckText(const Words& words) {
    const Arguments args(words, {"event", "window", "object", "init"});
    args.expectPositional(1);
    const std::string text = readCommandText(args.at(0, "command text file"));
    const int eventId = args.option("event") ? parseEvent(*args.option("event")) : kDefaultEvent;
    const std::string windowName = toCp949(args.option("window").value_or(kDefaultWindow), "--window");
    const std::string objectName = toCp949(args.option("object").value_or(kDefaultObject), "--object");
    const std::optional<std::string> initFile = args.option("init");
    const std::string init = initFile ? readCommandText(*initFile) : std::string();

    script::MemoryProject project;
    script::MemoryObject& window = project.addWindow(windowName);
    script::ScriptObject* object = &window;
    if (script::upperName(objectName) != script::upperName(windowName))
        object = &project.addObject(windowName, objectName, classOfDefaultName(objectName));
    const script::CheckPlace place{windowName, objectName};

    script::ScriptSystem system(project);
    library::RegisterBuiltInCatalogue(system.methods, system.constants);

    // As callers do: the initialisation commands first (they declare the globals), then
    // the event text; a failed initialisation check stops there.
    system.errors.ClearErrors();
    const bool passed = system.Check(script::InitCommandsCheck(init, place)) &&
                        system.Check(script::EventCheck(object, place, eventId, text));

    for (const std::string& line : system.errors.lines())
        std::cout << platform::codepage::cp949ToUtf8Lossy(line) << '\n';
    return passed ? kExitSuccess : kExitFound;
}

int runNormalise(const Words& words) {
    const Arguments args(words, {});
    args.expectPositional(1);
    const std::string text = readCommandText(args.at(0, "command text file"));
    std::cout << platform::codepage::cp949ToUtf8Lossy(script::NormaliseText(text)) << '\n';
    return kExitSuccess;
}

} // namespace hanu::cli
