// The built-ins that fill a text list: the files and sub-folders of a folder (entries 62 and
// 63) and the sections, keys and lines of a settings file (143-145). Each replaces the list's
// lines; a list argument that is no object is error 21. Folders are read through the system
// layer; names come back sorted, in CP949 as the program sees them.
#include "runtime/core/lib/builtin.h"
#include "runtime/core/lib/wildcard.h"
#include "runtime/core/lib/library_state.h"
#include "runtime/core/system/system_layer.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace hanu::runtime::core {

namespace {

// The last part of a program path.
std::string_view NameOf(std::string_view programPath) {
    // Splits only at '/': "a/b/c.txt" gives "c.txt"; text without '/' comes back whole.
    const std::size_t slash = programPath.find_last_of('/');
    return slash == std::string_view::npos ? programPath : programPath.substr(slash + 1);
}

// Arguments: recursion flag, folder, wildcard pattern, target list. The pattern is matched against
// each file's name alone, but the list receives full program paths, sorted byte by byte; only
// regular files are taken.
Value findFiles(BuiltinCall& c) {
    const bool recursive = TruthArgument(c, 0);
    const fs::path folder = c.services.system().hostPath(TextArgument(c, 1));
    const std::string& pattern = TextArgument(c, 2);
    std::vector<std::string> found;
    std::error_code error;
    const auto take = [&](const fs::directory_entry& entry) {
        std::error_code kindError;
        if (!entry.is_regular_file(kindError))
            return;
        std::string path = c.services.system().programPath(entry.path());
        if (WildcardMatches(pattern, NameOf(path)))
            found.push_back(std::move(path));
    };
    // An error opening or advancing the iterator ends the walk quietly; the files found so far are
    // still sorted and put in the list. The recursive walk skips folders that deny access.
    if (recursive) {
        for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error))
            take(*it);
    } else {
        for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator(); it.increment(error))
            take(*it);
    }
    std::sort(found.begin(), found.end());
    // A missing list argument sends an empty Value to fillList, which decides the outcome.
    c.services.fillList(c.args.size() > 3 ? c.args[3] : Value(), std::move(found));
    return {};
}

// Only the direct sub-folders, by name alone, with no pattern and no recursion.
Value findFolders(BuiltinCall& c) {
    const fs::path folder = c.services.system().hostPath(TextArgument(c, 0));
    std::vector<std::string> found;
    std::error_code error;
    for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code kindError;
        if (it->is_directory(kindError))
            found.emplace_back(NameOf(c.services.system().programPath(it->path())));
    }
    std::sort(found.begin(), found.end());
    c.services.fillList(c.args.size() > 1 ? c.args[1] : Value(), std::move(found));
    return {};
}

// The first argument is a settings handle; an unknown one yields null, and the callers below then
// fill the list with nothing.
platform::IniFile* settingsOf(BuiltinCall& c) { return c.services.state().settings.file(NumberArgument(c, 0)); }

Value sectionKeys(BuiltinCall& c) {
    std::vector<std::string> keys;
    if (const platform::IniFile* file = settingsOf(c))
        keys = file->ReadSection(TextArgument(c, 1));
    c.services.fillList(c.args.size() > 2 ? c.args[2] : Value(), std::move(keys));
    return {};
}

Value sections(BuiltinCall& c) {
    std::vector<std::string> names;
    if (const platform::IniFile* file = settingsOf(c))
        names = file->Sections();
    c.services.fillList(c.args.size() > 1 ? c.args[1] : Value(), std::move(names));
    return {};
}

// Each key of the section becomes "key=value": key Width with value 640 gives "Width=640", and a
// key whose value reads as empty gives "Width=".
Value sectionLines(BuiltinCall& c) {
    std::vector<std::string> lines;
    if (const platform::IniFile* file = settingsOf(c)) {
        const std::string& section = TextArgument(c, 1);
        for (const std::string& key : file->ReadSection(section))
            lines.push_back(key + "=" + file->ReadString(section, key, {}));
    }
    c.services.fillList(c.args.size() > 2 ? c.args[2] : Value(), std::move(lines));
    return {};
}

constexpr BuiltinRow kLists[] = {
    {"파일찾아", findFiles},
    {"폴더찾아", findFolders},
    {"환경섹션키읽어", sectionKeys},
    {"환경섹션읽어", sections},
    {"환경섹션키값읽어", sectionLines},
};

} // namespace

std::span<const BuiltinRow> ListBuiltins() { return kLists; }

} // namespace hanu::runtime::core
