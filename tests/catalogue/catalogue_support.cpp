/*
 * Helpers for the catalogue tests: finding an entry or constant by a UTF-8 name, describing an
 * entry in a compact text form, and upper-casing the Latin letters of CP949 text. Names and keys
 * are converted to CP949 once and then compared byte for byte against the catalogue, whose strings
 * are CP949. describe() supplies the exact strings the table and reader tests compare against.
 */
#include "catalogue_support.h"

#include "support/cp949.h"

namespace hanu::test {

std::string describe(const library::CatalogueEntry& entry) {
    using library::EntryKind;
    // Builds "(a,b,c)" with commas only between items. For argument types {1105, 1103} it gives
    // "(1105,1103)", and for no arguments it gives "()".
    const auto arguments = [&] {
        std::string list = "(";
        for (std::size_t i = 0; i < entry.argTypes.size(); ++i)
            list += (i ? "," : "") + std::to_string(entry.argTypes[i]);
        return list + ")";
    };
    switch (entry.kind) {
    case EntryKind::Function:
        // A function whose result is not reported prints "none" in place of its result type, even
        // though resultType still holds a value.
        return "func " + arguments() + " -> " + (entry.resultReported ? std::to_string(entry.resultType) : "none");
    case EntryKind::Procedure:
        return "proc " + arguments();
    case EntryKind::Property:
        // The read-only test comes first, so a read-only property prints its read type only, even
        // when assignType differs from resultType.
        if (entry.readOnly())
            return "prop " + std::to_string(entry.resultType) + " readonly";
        // A property that reads as another type prints both codes. For assign 1103 and read 1105
        // this gives "prop 1103 read 1105".
        if (entry.assignType != entry.resultType)
            return "prop " + std::to_string(entry.assignType) + " read " + std::to_string(entry.resultType);
        return "prop " + std::to_string(entry.assignType);
    }
    // This is only reached if kind holds a value outside the three cases, which yields an empty
    // string.
    return {};
}

// Linear scan that returns the first entry whose key matches. Keys have the form "Owner.name", or
// just the name for global entries, and must be given in exact case because no case folding is
// done here.
const library::CatalogueEntry* findEntry(const library::Catalogue& catalogue, const std::string& utf8Key) {
    const auto key = cp949(utf8Key);
    for (const auto& entry : catalogue.entries) {
        if (entry.key() == key)
            return &entry;
    }
    return nullptr;
}

const library::CatalogueConstant* findConstant(const library::Catalogue& catalogue, const std::string& utf8Name) {
    const auto name = cp949(utf8Name);
    for (const auto& constant : catalogue.constants) {
        if (constant.name == name)
            return &constant;
    }
    return nullptr;
}

// Only bytes in 'a'..'z' are changed. For example, "tfont." becomes "TFONT.". A byte of 0x81 or
// more starts a two-byte character, so the loop steps over the next byte as well. If such a byte
// is the last one, the loop simply ends.
std::string upperLatin(const std::string& cp949Text) {
    constexpr unsigned char kFirstLeadByte = 0x81;
    std::string result = cp949Text;
    for (std::size_t i = 0; i < result.size(); ++i) {
        const auto byte = static_cast<unsigned char>(result[i]);
        if (byte >= kFirstLeadByte)
            ++i; // skip the trail byte, which may look like a Latin letter
        else if (byte >= 'a' && byte <= 'z')
            result[i] = static_cast<char>(byte - 'a' + 'A');
    }
    return result;
}

} // namespace hanu::test
