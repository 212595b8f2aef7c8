// The registry entries (146-157) on the store of lib/registry_store.h, in the user's settings
// folder under "hanu/registry". A handle names a root; every call reads the root's file
// afresh, so programs sharing a root see each other's writes.
#include "runtime/core/lib/builtin.h"
#include "runtime/core/lib/hex_text.h"
#include "runtime/core/lib/library_state.h"
#include "runtime/core/lib/registry_store.h"
#include "runtime/core/system/system_layer.h"
#include "runtime/core/value/number_text.h"
#include "runtime/core/vm/run_error.h"

#include <stdexcept>

namespace hanu::runtime::core {

namespace {

constexpr std::string_view kStoreFolder = "hanu";
constexpr std::string_view kRegistryFolder = "registry";

// The root file of the handle in the first argument; nothing for a handle that is not open
// or a file that cannot be read.
std::optional<RegistryFile> fileOf(BuiltinCall& c) {
    // Arguments are the handle (0), key (1), value name (2) and value or default (3); a handle
    // that is not open has no root name here.
    const std::string* root = c.services.state().registry.root(NumberArgument(c, 0));
    if (!root)
        return std::nullopt;
    // A failure to build the file, reported as std::runtime_error, is turned into nothing, just
    // like a handle that is not open.
    try {
        return RegistryFile(c.services.system().configFolder() / kStoreFolder / kRegistryFolder, *root);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

Value openRoot(BuiltinCall& c) {
    // RegistryRootName maps the root number to a name; an unknown number gives handle 0 without
    // opening anything.
    const std::optional<std::string_view> root = RegistryRootName(NumberArgument(c, 0));
    return Value::number(root ? c.services.state().registry.open(*root) : 0);
}

Value closeRoot(BuiltinCall& c) {
    c.services.state().registry.close(NumberArgument(c, 0));
    return {};
}

void write(BuiltinCall& c, RegistryKind kind, const std::string& value) {
    // A handle that is not open, or an unreadable file, makes the write do nothing.
    if (std::optional<RegistryFile> file = fileOf(c))
        file->write(TextArgument(c, 1), TextArgument(c, 2), kind, value);
}

Value writeText(BuiltinCall& c) {
    write(c, RegistryKind::Text, TextArgument(c, 3));
    return {};
}

Value writeNumber(BuiltinCall& c) {
    write(c, RegistryKind::Number, FormatNumber(NumberArgument(c, 3)));
    return {};
}

Value writeBinary(BuiltinCall& c) {
    // Bad hex text is an error even for a handle that is not open, since it is checked before the
    // file is looked up; what is stored is HexText of the parsed bytes, not the caller's spelling.
    const std::optional<std::string> bytes = HexBytes(TextArgument(c, 3));
    if (!bytes)
        throw RunError(rtBadArgument);
    write(c, RegistryKind::Binary, HexText(*bytes));
    return {};
}

std::optional<std::string> read(BuiltinCall& c, RegistryKind kind) {
    const std::optional<RegistryFile> file = fileOf(c);
    // A missing file gives nothing, so each reader falls back to the default in argument 3.
    return file ? file->read(TextArgument(c, 1), TextArgument(c, 2), kind) : std::nullopt;
}

Value readText(BuiltinCall& c) {
    const std::optional<std::string> value = read(c, RegistryKind::Text);
    return Value::text(value ? *value : TextArgument(c, 3));
}

Value readNumber(BuiltinCall& c) {
    const std::optional<std::string> value = read(c, RegistryKind::Number);
    // A stored value that does not parse as a number also falls back to the default.
    const std::optional<double> number = value ? ParseNumberText(*value) : std::nullopt;
    return Value::number(number ? *number : NumberArgument(c, 3));
}

Value readBinary(BuiltinCall& c) {
    const std::optional<std::string> value = read(c, RegistryKind::Binary);
    // Like readText, this returns argument 3 when nothing is read.
    return Value::text(value ? *value : TextArgument(c, 3));
}

Value removeKey(BuiltinCall& c) {
    if (std::optional<RegistryFile> file = fileOf(c))
        file->removeKey(TextArgument(c, 1));
    return {};
}

Value removeValue(BuiltinCall& c) {
    // Removes one value name (argument 2) under the key in argument 1; nothing happens for a
    // handle that is not open.
    if (std::optional<RegistryFile> file = fileOf(c))
        file->removeValue(TextArgument(c, 1), TextArgument(c, 2));
    return {};
}

Value valueNames(BuiltinCall& c) {
    const std::optional<RegistryFile> file = fileOf(c);
    // The target list is argument 2 when given, else an empty Value; a handle that is not open
    // still calls fillList, with no names.
    c.services.fillList(c.args.size() > 2 ? c.args[2] : Value(),
                        file ? file->valueNames(TextArgument(c, 1)) : std::vector<std::string>());
    return {};
}

Value topKeys(BuiltinCall& c) {
    const std::optional<RegistryFile> file = fileOf(c);
    // Works like valueNames with the list in argument 1, since top keys need no key name.
    c.services.fillList(c.args.size() > 1 ? c.args[1] : Value(), file ? file->topKeys() : std::vector<std::string>());
    return {};
}

// Rows pair each language name with its function; RegistryBuiltins exposes this static table.
constexpr BuiltinRow kRegistry[] = {
    {"등록열어", openRoot},           {"등록닫아", closeRoot},          {"등록문써", writeText},
    {"등록수써", writeNumber},        {"등록이진써", writeBinary},      {"등록문읽어", readText},
    {"등록수읽어", readNumber},       {"등록이진읽어", readBinary},     {"등록키이름지워", removeKey},
    {"등록값이름지워", removeValue}, {"등록값이름읽어", valueNames}, {"등록키이름읽어", topKeys},
};

} // namespace

std::span<const BuiltinRow> RegistryBuiltins() { return kRegistry; }

} // namespace hanu::runtime::core
