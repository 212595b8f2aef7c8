/*
 * Compares the built-in catalogue with the handlers the run time has and lists the gaps. A global
 * entry counts as handled when it has a built-in with a handler or is one of the host's globals. A
 * class member counts as handled when the member table finds it. Anything unhandled and not
 * refused is reported missing, keyed in UTF-8 converted from the catalogue's code page.
 * CompletenessText renders the result in the layout of the reviewed file.
 */
#include "runtime/core/coverage/completeness.h"

#include "library/catalogue.h"
#include "platform/codepage.h"
#include "platform/latin_case.h"
#include "runtime/core/coverage/member_table.h"
#include "runtime/core/lib/builtin.h"

#include <algorithm>
#include <unordered_set>

namespace hanu::runtime::core {
namespace {

using namespace std::string_view_literals;

// The one reason shared by every refused member of the OLE placeholder class.
constexpr std::string_view kOleReason = "the OLE container is a placeholder: no OLE server exists on this system";

// The global entries that raise error 103 "이 운영체제에서는 지원하지 않는 명령입니다" on this
// system; the refused members are the member table's.
struct GlobalRefusal {
    std::string_view name;
    std::string_view reason;
};
// These keys are UTF-8 global names compared exactly with the UTF-8 catalogue key. They are not
// upper-cased the way the built-in and host lookups are.
constexpr GlobalRefusal kRefusals[] = {
    {"포맷해", "formatting a drive from a program is not offered"},
    {"OutPort", "programs get no raw access to hardware ports"},
    {"InPort", "programs get no raw access to hardware ports"},
    {"Pointer", "reading raw memory by address is unsafe"},
};

// The conversion is lossy, so every catalogue entry yields a key even when some byte has no
// mapping.
std::string Utf8(std::string_view cp949) { return platform::codepage::cp949ToUtf8Lossy(cp949); }

} // namespace

Completeness ComputeCompleteness() {
    Completeness result;
    const library::Catalogue catalogue = library::readBuiltInCatalogue();
    // The set is filled from result.refused once both refusal lists are in. The report therefore
    // lists refusals in table order: the global refusals first, then the OLE members.
    std::unordered_set<std::string> refused;
    for (const GlobalRefusal& refusal : kRefusals)
        result.refused.push_back({std::string(refusal.name), refusal.reason});
    for (std::string_view member : RefusedOleMembers())
        result.refused.push_back({"TQVOLEContainer." + std::string(member), kOleReason});
    for (const Refusal& refusal : result.refused)
        refused.insert(refusal.key);
    std::unordered_set<std::string> hostGlobals;
    for (std::string_view name : HostGlobalNames())
        hostGlobals.insert(platform::upperName(platform::codepage::utf8ToCp949(name)));
    for (const library::CatalogueEntry& entry : catalogue.entries) {
        const std::string key = Utf8(entry.owner.empty() ? entry.name : entry.owner + "." + entry.name);
        if (entry.owner.empty()) {
            ++result.globals;
            const std::string upper = platform::upperName(entry.name);
            const BuiltinEntry* builtin = Builtins().find(upper);
            // A built-in entry whose handler is null counts as missing unless the host carries
            // that name.
            const bool handled = (builtin && builtin->handler) || hostGlobals.contains(upper);
            if (!handled && !refused.contains(key))
                result.missingGlobals.push_back(key);
        } else {
            ++result.members;
            // find receives the catalogue's own owner and name, matching how the member table
            // built its keys. A refused OLE member that the catalogue lists already has a Refused
            // handler there, so find succeeds for it.
            if (!Members().find(entry.owner, entry.name) && !refused.contains(key))
                result.missingMembers.push_back(key);
        }
    }
    return result;
}

// The lines beginning with # carry the counts. Under [missing] come the global keys, then the
// member keys, both in catalogue order. Under [refused], each line is a key, a tab and the reason.
std::string CompletenessText(const Completeness& c) {
    std::string text;
    text += "# Catalogue keys without a run-time handler (printed by: hanuc runtime missing).\n";
    text += "# Global entries: " + std::to_string(c.globals) + ", without a handler: " +
            std::to_string(c.missingGlobals.size()) + ".\n";
    text += "# Members: " + std::to_string(c.members) + ", without a handler: " +
            std::to_string(c.missingMembers.size()) + ".\n";
    text += "[missing]\n";
    for (const std::string& key : c.missingGlobals)
        text += key + "\n";
    for (const std::string& key : c.missingMembers)
        text += key + "\n";
    text += "[refused]\n";
    for (const Refusal& refusal : c.refused)
        text += refusal.key + "\t" + std::string(refusal.reason) + "\n";
    return text;
}

} // namespace hanu::runtime::core
