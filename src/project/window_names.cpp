#include "project/window_names.h"

#include "platform/codepage.h"
#include "script/names.h"

namespace hanu::project {

int CompareNames(std::string_view a, std::string_view b) {
    const std::string ua = script::upperName(a);
    const std::string ub = script::upperName(b);
    return ua.compare(ub);
}

std::string NativeName(std::string_view cp949) {
    try {
        return codepage::cp949ToUtf8(cp949);
    } catch (const codepage::ConversionError&) {
        return std::string(cp949);
    }
}

std::string ScriptNameOfFile(std::string_view native) {
    if (!codepage::isValidUtf8(native))
        return std::string(native);
    try {
        return codepage::utf8ToCp949(native);
    } catch (const codepage::ConversionError&) {
        return std::string(native);
    }
}

bool SameName(std::string_view a, std::string_view b) { return CompareNames(a, b) == 0; }

} // namespace hanu::project
