#include "script/lexeme.h"

#include "script/byte_classes.h"
#include "script/errors.h"

#include <cstring>

namespace hanu::script {

bool ScanStringLiteral(std::string_view text, std::size_t pos, std::string& value, std::size_t& end) {
    value.clear();
    std::size_t i = pos + 1;
    const std::size_t size = text.size();
    while (true) {
        const void* quote = i < size ? std::memchr(text.data() + i, '"', size - i) : nullptr;
        if (quote == nullptr) {
            end = size;
            return false;
        }
        const auto at = static_cast<std::size_t>(static_cast<const char*>(quote) - text.data());
        value.append(text, i, at - i);
        if (at + 1 < size && text[at + 1] == '"') {
            value += '"';
            i = at + 2;
            continue;
        }
        end = at + 1;
        return true;
    }
}

WordLexeme ScanWordLexeme(std::string_view text, std::size_t pos) {
    WordLexeme word;
    const std::size_t size = text.size();
    bool numeric = true;
    bool pointSeen = false;
    std::size_t i = pos;
    while (true) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '.') {
            if (!numeric)
                break; // the word ends before the point
            if (pointSeen) {
                word.error = errBadPoint;
                break;
            }
            pointSeen = true;
        } else {
            if (!bytes::isDigit(byte))
                numeric = false;
            if (!numeric && !bytes::isNamePart(byte)) {
                word.error = errBadName;
                break;
            }
        }
        ++i;
        if (i >= size || bytes::isWordEnd(static_cast<unsigned char>(text[i])))
            break;
    }
    word.end = i;
    word.numeric = numeric;
    if (word.error == 0 && !numeric && !bytes::isNameStart(static_cast<unsigned char>(text[pos])))
        word.error = errNameStart;
    return word;
}

} // namespace hanu::script
