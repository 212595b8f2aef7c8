/*
 * Converts between stored menu shortcut values and their texts, in both directions. keyName and
 * keyOfName translate the key byte: F1–F12, letters and digits by arithmetic on the key code, and
 * the other keys through one shared name table. The modifier table fixes the order Shift, Ctrl,
 * Alt in which prefixes are written. The editor's shortcut list is built once from ShortCutText,
 * so its entries spell each shortcut exactly as the converter does.
 */
#include "objects/shortcut_text.h"

#include "platform/codepage.h"

#include <array>

namespace hanu::objects {
namespace {

// Only the low byte holds the key code; the modifier bits 0x2000, 0x4000 and 0x8000 all lie above
// it.
constexpr std::int64_t kKeyMask = 0xFF;
constexpr int kFunctionKeyCount = 12;
constexpr std::int64_t kKeyF1 = 0x70;
constexpr std::int64_t kKeyA = 0x41;
constexpr std::int64_t kKey0 = 0x30;
constexpr int kLetterCount = 26;
constexpr int kDigitCount = 10;

struct NamedKey {
    std::int64_t key;
    std::string_view name;
};

// The keys with names of their own; letters, digits and F1–F12 are spelled from their code.
constexpr NamedKey kNamedKeys[] = {
    {0x08, "Bksp"}, {0x09, "Tab"},  {0x0D, "Enter"}, {0x1B, "Esc"},  {0x20, "Space"},
    {0x21, "PgUp"}, {0x22, "PgDn"}, {0x23, "End"},   {0x24, "Home"}, {0x25, "Left"},
    {0x26, "Up"},   {0x27, "Right"}, {0x28, "Down"}, {0x2D, "Ins"},  {0x2E, "Del"},
};

struct Modifier {
    std::int64_t bit;
    std::string_view prefix;
};
constexpr Modifier kModifiers[] = {{kShortCutShift, "Shift+"}, {kShortCutCtrl, "Ctrl+"}, {kShortCutAlt, "Alt+"}};

std::string keyName(std::int64_t key) {
    // Codes 0x70 to 0x7B: 0x70 gives "F1" and 0x7B gives "F12".
    if (key >= kKeyF1 && key < kKeyF1 + kFunctionKeyCount)
        return "F" + std::to_string(key - kKeyF1 + 1);
    // Letter and digit codes equal their upper-case ASCII characters, so 0x41 is spelled "A" and
    // 0x35 is spelled "5".
    if (key >= kKeyA && key < kKeyA + kLetterCount)
        return std::string(1, static_cast<char>(key));
    if (key >= kKey0 && key < kKey0 + kDigitCount)
        return std::string(1, static_cast<char>(key));
    for (const NamedKey& named : kNamedKeys)
        if (named.key == key)
            return std::string(named.name);
    // An empty name tells ShortCutText that the key has no spelling.
    return {};
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i]))
            return false;
    return true;
}

// Expects non-empty text: its only caller returns before calling with an empty remainder, so
// name[0] can be read.
std::optional<std::int64_t> keyOfName(std::string_view name) {
    if (name.size() == 1) {
        const char c = upper(name[0]);
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            return static_cast<std::int64_t>(c);
        return std::nullopt;
    }
    // Names of two or three characters starting with F. For example, "F12" gives 0x70 + 11 = 0x7B.
    // A non-digit after the F rejects the name at once, while "F0" or "F13" goes on to the
    // named-key search and finds nothing.
    if ((name[0] == 'F' || name[0] == 'f') && name.size() <= 3) {
        int number = 0;
        for (std::size_t i = 1; i < name.size(); ++i) {
            if (name[i] < '0' || name[i] > '9')
                return std::nullopt;
            number = number * 10 + (name[i] - '0');
        }
        if (number >= 1 && number <= kFunctionKeyCount)
            return kKeyF1 + number - 1;
    }
    for (const NamedKey& named : kNamedKeys)
        if (equalsIgnoringCase(named.name, name))
            return named.key;
    return std::nullopt;
}

} // namespace

std::string ShortCutText(std::int64_t shortcut) {
    const std::string key = keyName(shortcut & kKeyMask);
    // Checked after the name lookup, so both no shortcut and an unnamed key give empty text. For
    // example, 0x4041 is Ctrl with 0x41 and gives "Ctrl+A".
    if (shortcut == 0 || key.empty())
        return {};
    std::string text;
    for (const Modifier& modifier : kModifiers)
        if (shortcut & modifier.bit)
            text += modifier.prefix;
    return text + key;
}

std::optional<std::int64_t> ShortCutOfText(std::string_view text) {
    std::int64_t modifiers = 0;
    bool found = true;
    // Repeats passes until one strips nothing, so prefixes may come in any order or repeat. For
    // example, "ctrl+shift+f5" gives 0x4000 | 0x2000 | 0x74 = 0x6074.
    while (found) {
        found = false;
        for (const Modifier& modifier : kModifiers)
            if (text.size() > modifier.prefix.size() &&
                equalsIgnoringCase(text.substr(0, modifier.prefix.size()), modifier.prefix)) {
                modifiers |= modifier.bit;
                text.remove_prefix(modifier.prefix.size());
                found = true;
            }
    }
    if (text.empty())
        return std::nullopt;
    const std::optional<std::int64_t> key = keyOfName(text);
    if (!key)
        return std::nullopt;
    return modifiers | *key;
}

const std::string& NoShortCutText() {
    static const std::string text = platform::codepage::utf8ToCp949("[없음]");
    return text;
}

const std::vector<std::string>& ShortCutListTexts() {
    // Built once: the no-shortcut text, 48 function-key entries, 26 Ctrl letters and 8 editing
    // keys, 83 texts in all.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> list{NoShortCutText()};
        // Shift | Ctrl is spelled "Shift+Ctrl+" because ShortCutText writes the modifiers in table
        // order.
        for (const std::int64_t modifiers : {std::int64_t{0}, kShortCutCtrl, kShortCutShift, kShortCutShift | kShortCutCtrl})
            for (int i = 0; i < kFunctionKeyCount; ++i)
                list.push_back(ShortCutText(modifiers | (kKeyF1 + i)));
        for (int i = 0; i < kLetterCount; ++i)
            list.push_back(ShortCutText(kShortCutCtrl | (kKeyA + i)));
        constexpr std::int64_t kIns = 0x2D, kDel = 0x2E, kBksp = 0x08;
        for (const std::int64_t value :
             {kIns, kShortCutShift | kIns, kShortCutCtrl | kIns, kDel, kShortCutShift | kDel, kShortCutCtrl | kDel,
              kShortCutAlt | kBksp, kShortCutShift | kShortCutAlt | kBksp})
            list.push_back(ShortCutText(value));
        return list;
    }();
    return texts;
}

} // namespace hanu::objects
