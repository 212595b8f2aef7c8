// The registry of a program is a store of INI files in the user's settings folder, one file
// a root ("HKEY_CURRENT_USER.ini" …), shared by every program of the user. A key path is a
// section ("Software\Hanu\App", separators '/' or '\', none at either end; lookups ignore
// Latin letter case); a value is a line "name=kind:value" with the kinds s (text),
// n (number) and b (hex bytes); "@" names the key's default value. Every change is a read,
// a change and an atomic rewrite of the root's file, so the last writer wins.
#pragma once

#include "platform/ini/ini_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::runtime::core {

enum class RegistryKind { Text, Number, Binary };

// The file name (without ".ini") of a root given by its HKEY_… value, or nothing.
std::optional<std::string_view> RegistryRootName(double root);

// A key path as its section: separators made '\', none at either end.
std::string RegistryKeyPath(std::string_view key);

// The open roots of a program by small handles from 1 (0 is failure).
class RegistryHandles {
public:
    int open(std::string_view rootName);
    // The root's file name of an open handle, or null.
    const std::string* root(double handle) const;
    void close(double handle);

private:
    std::vector<std::string> roots_; // "" for a freed slot
};

// One root's file, read when made (a file that exists but cannot be read throws
// std::runtime_error).
class RegistryFile {
public:
    RegistryFile(const std::filesystem::path& folder, std::string_view rootName);

    // Stores a value (texts of numbers and hex bytes as the caller formatted them) and
    // rewrites the file; false when it could not be written.
    bool write(std::string_view key, std::string_view name, RegistryKind kind, const std::string& value);
    // The value as the asked kind: a number as its text, hex bytes as hex text; a text read
    // as a number or as bytes only when it spells one. Nothing when missing or unconvertible.
    std::optional<std::string> read(std::string_view key, std::string_view name, RegistryKind kind) const;
    bool removeKey(std::string_view key);
    bool removeValue(std::string_view key, std::string_view name);
    // The names of a key's values ("" for the default value), in file order.
    std::vector<std::string> valueNames(std::string_view key) const;
    // The first parts of every key path, each once, in file order.
    std::vector<std::string> topKeys() const;

private:
    bool save();

    platform::IniFile file_;
};

} // namespace hanu::runtime::core
