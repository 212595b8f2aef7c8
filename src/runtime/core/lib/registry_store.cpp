/*
 * Maps the language's registry calls onto INI files. RegistryRootName turns an HKEY value into a
 * file name. RegistryHandles hands out small numbered slots for the roots a program has open.
 * RegistryFile reads, writes and removes values in one root's file. Every stored value carries a
 * one-letter kind and a colon, and read converts it back to the kind asked for. Each changing
 * method edits the in-memory file and then calls save, which rewrites the file, and key paths
 * always pass through RegistryKeyPath first so '/' and '\' spellings land in the same section.
 */
#include "runtime/core/lib/registry_store.h"

#include "platform/latin_case.h"
#include "runtime/core/lib/hex_text.h"
#include "runtime/core/value/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace hanu::runtime::core {

namespace {

constexpr std::string_view kDefaultValueName = "@";
constexpr std::string_view kFileExtension = ".ini";
constexpr char kKeySeparator = '\\';
// The kind letter plus its colon; read needs at least this many bytes before it takes the value
// after them.
constexpr std::size_t kKindPrefixLength = 2; // "s:", "n:", "b:"

struct Root {
    double value;
    std::string_view name;
};

// The HKEY_… values as the language's constants give them (signed 32-bit).
constexpr std::array<Root, 7> kRoots = {{
    {-2147483648.0, "HKEY_CLASSES_ROOT"},
    {-2147483647.0, "HKEY_CURRENT_USER"},
    {-2147483646.0, "HKEY_LOCAL_MACHINE"},
    {-2147483645.0, "HKEY_USERS"},
    {-2147483644.0, "HKEY_PERFORMANCE_DATA"},
    {-2147483643.0, "HKEY_CURRENT_CONFIG"},
    {-2147483642.0, "HKEY_DYN_DATA"},
}};

// Text reaches the 's' below through the break.
char prefixOf(RegistryKind kind) {
    switch (kind) {
    case RegistryKind::Number: return 'n';
    case RegistryKind::Binary: return 'b';
    case RegistryKind::Text: break;
    }
    return 's';
}

// An empty value name means the key's default value, kept under "@"; valueNames turns "@" back
// into "".
std::string valueKey(std::string_view name) { return std::string(name.empty() ? kDefaultValueName : name); }

// Handles are 1-based. Zero, negatives, fractions, NaN (the negated >= test fails for it) and
// numbers past the size all give -1. For example, handle 3 with size 3 gives slot 2, and 3.5 gives
// -1.
int slotOf(double handle, std::size_t size) {
    if (!(handle >= 1.0) || handle != std::floor(handle) || handle > static_cast<double>(size))
        return -1;
    return static_cast<int>(handle) - 1;
}

} // namespace

// Exact comparison, so only the whole HKEY numbers in kRoots match.
std::optional<std::string_view> RegistryRootName(double root) {
    for (const Root& known : kRoots) {
        if (known.value == root)
            return known.name;
    }
    return std::nullopt;
}

// For example, "/Software/Hanu//" becomes "\Software\Hanu\\" and is trimmed to "Software\Hanu".
// Separators in the middle are kept as they are, and an empty or all-separator key gives "".
std::string RegistryKeyPath(std::string_view key) {
    std::string path;
    for (const char ch : key)
        path += ch == '/' ? kKeySeparator : ch;
    const std::size_t first = path.find_first_not_of(kKeySeparator);
    if (first == std::string::npos)
        return {};
    return path.substr(first, path.find_last_not_of(kKeySeparator) - first + 1);
}

// Reuses the first freed slot before growing, so handle numbers stay small. For example, with
// roots_ {"A", "", "B"} the name goes to slot 1 and handle 2 is returned.
int RegistryHandles::open(std::string_view rootName) {
    const auto freed = std::find(roots_.begin(), roots_.end(), std::string());
    if (freed != roots_.end()) {
        *freed = rootName;
        return static_cast<int>(freed - roots_.begin()) + 1;
    }
    roots_.emplace_back(rootName);
    return static_cast<int>(roots_.size());
}

const std::string* RegistryHandles::root(double handle) const {
    const int slot = slotOf(handle, roots_.size());
    // A closed slot holds "", which reads as not open.
    if (slot < 0 || roots_[static_cast<std::size_t>(slot)].empty())
        return nullptr;
    return &roots_[static_cast<std::size_t>(slot)];
}

// Closing a handle that is out of range or already closed does nothing. The slot is cleared rather
// than erased, so the other handles keep their numbers.
void RegistryHandles::close(double handle) {
    const int slot = slotOf(handle, roots_.size());
    if (slot >= 0)
        roots_[static_cast<std::size_t>(slot)].clear();
}

RegistryFile::RegistryFile(const std::filesystem::path& folder, std::string_view rootName)
    : file_((folder / (std::string(rootName) + std::string(kFileExtension))).string()) {}

// The error from create_directories is ignored; when the folder cannot be made, it is the rewrite
// that fails. Only std::runtime_error from UpdateFile is turned into false.
bool RegistryFile::save() {
    try {
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(file_.path()).parent_path(), error);
        file_.UpdateFile();
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

bool RegistryFile::write(std::string_view key, std::string_view name, RegistryKind kind, const std::string& value) {
    // The stored text is the kind letter, a colon and the caller's text, for example Number with
    // "3.5" gives "n:3.5".
    file_.WriteString(RegistryKeyPath(key), valueKey(name), std::string(1, prefixOf(kind)) + ":" + value);
    return save();
}

std::optional<std::string> RegistryFile::read(std::string_view key, std::string_view name, RegistryKind kind) const {
    const std::optional<std::string> stored = file_.ReadValue(RegistryKeyPath(key), valueKey(name));
    // A line without the "x:" form counts as missing.
    if (!stored || stored->size() < kKindPrefixLength || (*stored)[1] != ':')
        return std::nullopt;
    const char storedKind = (*stored)[0];
    const std::string value = stored->substr(kKindPrefixLength);
    // Text gives the stored bytes whatever kind they were written as, so "n:3.5" read as Text is
    // "3.5".
    switch (kind) {
    case RegistryKind::Text:
        return value;
    // Hex bytes never read as a number. A text or a number is parsed and formatted again, so the
    // caller gets the canonical number text.
    case RegistryKind::Number: {
        if (storedKind == prefixOf(RegistryKind::Binary))
            return std::nullopt;
        const std::optional<double> number = ParseNumberText(value);
        return number ? std::optional(FormatNumber(*number)) : std::nullopt;
    }
    // Likewise a number never reads as bytes, and a text passes only if HexBytes can decode it.
    case RegistryKind::Binary: {
        if (storedKind == prefixOf(RegistryKind::Number))
            return std::nullopt;
        const std::optional<std::string> bytes = HexBytes(value);
        return bytes ? std::optional(HexText(*bytes)) : std::nullopt;
    }
    }
    return std::nullopt;
}

bool RegistryFile::removeKey(std::string_view key) {
    // Both sides are upper-cased so matching ignores Latin case. An empty path, the root itself,
    // removes nothing.
    const std::string path = platform::upperName(RegistryKeyPath(key));
    if (path.empty())
        return false;
    bool removed = false;
    for (const std::string& section : file_.Sections()) {
        const std::string upper = platform::upperName(section);
        // Takes the key and every section below it. The separator test keeps "Software\App" from
        // taking "Software\Apple".
        if (upper == path || (upper.size() > path.size() && upper.starts_with(path) && upper[path.size()] == kKeySeparator)) {
            file_.EraseSection(section);
            removed = true;
        }
    }
    // When nothing matched, the result is false and the file is not rewritten.
    return removed && save();
}

bool RegistryFile::removeValue(std::string_view key, std::string_view name) {
    const std::string section = RegistryKeyPath(key);
    // Checking first means a missing value gives false with no rewrite.
    if (!file_.ReadValue(section, valueKey(name)))
        return false;
    file_.DeleteKey(section, valueKey(name));
    return save();
}

std::vector<std::string> RegistryFile::valueNames(std::string_view key) const {
    std::vector<std::string> names = file_.ReadSection(RegistryKeyPath(key));
    for (std::string& name : names) {
        if (name == kDefaultValueName)
            name.clear();
    }
    return names;
}

// Takes the part before the first '\'. Duplicates are found by upper-cased comparison, and the
// first spelling met is the one kept.
std::vector<std::string> RegistryFile::topKeys() const {
    std::vector<std::string> keys;
    std::vector<std::string> seen;
    for (const std::string& section : file_.Sections()) {
        std::string top = section.substr(0, section.find(kKeySeparator));
        std::string upper = platform::upperName(top);
        if (top.empty() || std::find(seen.begin(), seen.end(), upper) != seen.end())
            continue;
        seen.push_back(std::move(upper));
        keys.push_back(std::move(top));
    }
    return keys;
}

} // namespace hanu::runtime::core
