/*
 * Finds a name that is free in a whole window by searching the window's component tree
 * recursively. It compares either the script name or the component name, whichever the caller
 * chooses. A taken proposal is retried as its base plus 1, 2, … until a free name turns up.
 */
#include "objects/unique_names.h"

#include <functional>

namespace hanu::objects {
namespace {

constexpr std::string_view kScriptNamePrefix = "QV";
constexpr unsigned char kFirstLeadByte = 0xA0;

using NameOf = std::function<std::string(const Component&)>;

// Searches depth-first over the component and everything it owns, stopping at the first exact
// match.
bool nameTaken(const Component& component, std::string_view name, const NameOf& nameOf) {
    if (nameOf(component) == name)
        return true;
    for (const auto& owned : component.components())
        if (nameTaken(*owned, name, nameOf))
            return true;
    return false;
}

std::string uniqueName(const Component& anyObject, std::string proposal, bool prefixRule, const NameOf& nameOf) {
    std::string base = proposal;
    // Only one trailing digit is dropped: "QVEdit12" is retried as "QVEdit11", "QVEdit12",
    // "QVEdit13", …, while "QVEdit" gives "QVEdit1", "QVEdit2", …
    if (!base.empty() && base.back() >= '0' && base.back() <= '9')
        base.pop_back();
    // The first byte is tested before prefixing, and both strings get the prefix, so "1abc"
    // becomes "QV1abc". An empty proposal becomes "QV", then "QV1" if that is taken.
    if (prefixRule && (proposal.empty() || !isScriptNameStart(static_cast<unsigned char>(proposal.front())))) {
        proposal.insert(0, kScriptNamePrefix);
        base.insert(0, kScriptNamePrefix);
    }
    const Component& window = anyObject.window();
    if (!nameTaken(window, proposal, nameOf))
        return proposal;
    // Has no upper bound; the loop ends at the first free candidate.
    for (unsigned long n = 1;; ++n) {
        std::string candidate = base + std::to_string(n);
        if (!nameTaken(window, candidate, nameOf))
            return candidate;
    }
}

} // namespace

bool isScriptNameStart(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte == '_' || byte >= kFirstLeadByte;
}

std::string UniqueScriptName(const Component& anyObject, std::string_view proposal) {
    return uniqueName(anyObject, std::string(proposal), true, [](const Component& c) { return c.QVName(); });
}

std::string UniqueComponentName(const Component& anyObject, std::string_view proposal) {
    return uniqueName(anyObject, std::string(proposal), false, [](const Component& c) { return c.Name(); });
}

} // namespace hanu::objects
