// Settings files (entries 133-142): INI files by handle, written through at once. A file
// named without a folder lives in the user's settings folder, under the program's name.
#include "runtime/core/lib/builtin.h"
#include "runtime/core/lib/library_state.h"
#include "runtime/core/system/system_layer.h"
#include "runtime/core/value/number_text.h"

#include <stdexcept>

namespace hanu::runtime::core {

namespace {

constexpr std::string_view kSettingsFolder = "hanu";
constexpr std::string_view kTrue = "1";
constexpr std::string_view kFalse = "0";
constexpr std::string_view kTrueWord = "\xC2\xFC";          // 참
constexpr std::string_view kFalseWord = "\xB0\xC5\xC1\xFE"; // 거짓

// A handle unknown to the settings state gives null, which makes each write and erase below do
// nothing and each read return its default.
platform::IniFile* fileOf(BuiltinCall& c) { return c.services.state().settings.file(NumberArgument(c, 0)); }

// Writes the file at once; a file that cannot be written keeps its change in memory only.
void writeThrough(platform::IniFile& file) {
    // Only std::runtime_error is swallowed, so the built-in still returns normally when the file
    // cannot be saved.
    try {
        file.UpdateFile();
    } catch (const std::runtime_error&) {
    }
}

Value openSettings(BuiltinCall& c) {
    const std::string& name = TextArgument(c, 0);
    std::filesystem::path path;
    // A name with no slash, no backslash and no colon as its second byte, such as app.ini, goes to
    // the settings folder under hanu and the program's name; any other name is a host path.
    if (name.find_first_of("/\\") == std::string::npos && !(name.size() >= 2 && name[1] == ':')) {
        path = c.services.system().configFolder() / kSettingsFolder / c.services.state().programName;
        std::error_code error;
        // Folder creation errors are ignored; whatever open makes of a missing folder decides the
        // handle.
        std::filesystem::create_directories(path, error);
        path /= name;
    } else {
        path = c.services.system().hostPath(name);
    }
    return Value::number(c.services.state().settings.open(path));
}

Value closeSettings(BuiltinCall& c) {
    c.services.state().settings.close(NumberArgument(c, 0));
    return {};
}

// Arguments are handle (0), section (1), key (2) and value (3); each change is saved right after
// it is made.
void writeValue(BuiltinCall& c, const std::string& value) {
    if (platform::IniFile* file = fileOf(c)) {
        file->WriteString(TextArgument(c, 1), TextArgument(c, 2), value);
        writeThrough(*file);
    }
}

Value writeText(BuiltinCall& c) {
    writeValue(c, TextArgument(c, 3));
    return {};
}
Value writeNumber(BuiltinCall& c) {
    writeValue(c, FormatNumber(NumberArgument(c, 3)));
    return {};
}
Value writeTruth(BuiltinCall& c) {
    // Truths are stored as 1 or 0.
    writeValue(c, std::string(TruthArgument(c, 3) ? kTrue : kFalse));
    return {};
}

std::optional<std::string> readValue(BuiltinCall& c) {
    platform::IniFile* file = fileOf(c);
    return file ? file->ReadValue(TextArgument(c, 1), TextArgument(c, 2)) : std::nullopt;
}

Value readText(BuiltinCall& c) {
    const auto value = readValue(c);
    return Value::text(value ? *value : TextArgument(c, 3));
}
Value readNumber(BuiltinCall& c) {
    const auto value = readValue(c);
    // A missing key and a value that does not parse both give the default in argument 3.
    const auto number = value ? ParseNumberText(*value) : std::nullopt;
    return Value::number(number ? *number : NumberArgument(c, 3));
}
Value readTruth(BuiltinCall& c) {
    const auto value = readValue(c);
    // Besides 1 and 0 the two words are accepted; any other stored text counts as missing and
    // gives the default.
    if (value && (*value == kTrue || *value == kTrueWord))
        return Value::truth(true);
    if (value && (*value == kFalse || *value == kFalseWord))
        return Value::truth(false);
    return Value::truth(TruthArgument(c, 3));
}

Value eraseSection(BuiltinCall& c) {
    if (platform::IniFile* file = fileOf(c)) {
        // Erasing a whole section is saved at once, like any write.
        file->EraseSection(TextArgument(c, 1));
        writeThrough(*file);
    }
    return {};
}

Value eraseKey(BuiltinCall& c) {
    if (platform::IniFile* file = fileOf(c)) {
        file->DeleteKey(TextArgument(c, 1), TextArgument(c, 2));
        writeThrough(*file);
    }
    return {};
}

// Rows pair each language name with its function; SettingsBuiltins exposes this static table.
constexpr BuiltinRow kSettings[] = {
    {"환경열어", openSettings},   {"환경닫아", closeSettings}, {"환경문써", writeText},
    {"환경수써", writeNumber},    {"환경진리써", writeTruth},  {"환경문읽어", readText},
    {"환경수읽어", readNumber},   {"환경진리읽어", readTruth}, {"환경섹션지워", eraseSection},
    {"환경키지워", eraseKey},
};

} // namespace

std::span<const BuiltinRow> SettingsBuiltins() { return kSettings; }

} // namespace hanu::runtime::core
