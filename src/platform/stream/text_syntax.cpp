/*
 * Case-insensitive matching of the keywords of the text form. Only A..Z are folded, and any other
 * byte, including those from 0x80 on, must match exactly, so "END" and "true" count as the
 * reserved words while "énd" does not.
 */
#include "platform/stream/text_syntax.h"

namespace hanu::platform::stream::text {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

bool isReservedPropertyName(std::string_view name) {
    for (std::string_view word : {kObject, kInherited, kInline, kEnd, kItem})
        if (equalsIgnoringCase(name, word))
            return true;
    return false;
}

bool isValueWord(std::string_view name) {
    for (std::string_view word : {kTrue, kFalse, kNil, kNull})
        if (equalsIgnoringCase(name, word))
            return true;
    return false;
}

} // namespace hanu::platform::stream::text
