/*
 * Converts names between CP949 script text and UTF-8 file names; when conversion throws, or a name
 * going back is not valid UTF-8, the input is returned unchanged.
 */
#include "project/window_names.h"

#include "platform/codepage.h"

namespace hanu::project {

std::string NativeName(std::string_view cp949) {
    try {
        return platform::codepage::cp949ToUtf8(cp949);
    } catch (const platform::codepage::ConversionError&) {
        return std::string(cp949);
    }
}

std::string ScriptNameOfFile(std::string_view native) {
    if (!platform::codepage::isValidUtf8(native))
        return std::string(native);
    try {
        return platform::codepage::utf8ToCp949(native);
    } catch (const platform::codepage::ConversionError&) {
        return std::string(native);
    }
}

} // namespace hanu::project
