#include "script/normaliser.h"

#include "script/byte_classes.h"

namespace hanu::script {
namespace {

std::string_view trim(std::string_view line) {
    while (!line.empty() && bytes::isBlank(static_cast<unsigned char>(line.front())))
        line.remove_prefix(1);
    while (!line.empty() && bytes::isBlank(static_cast<unsigned char>(line.back())))
        line.remove_suffix(1);
    return line;
}

} // namespace

std::string NormaliseText(std::string_view text) {
    std::string result;
    std::string pending;
    result.reserve(text.size());
    bool outsideString = true; // persists from line to line
    std::string_view rest = text;
    bool more = true;
    while (more) {
        std::string_view line;
        const std::size_t cr = rest.find('\r');
        if (cr == std::string_view::npos) {
            line = rest;
            more = false;
        } else {
            line = rest.substr(0, cr);
            // The CR and the one byte after it (the LF) leave the rest.
            rest.remove_prefix(std::min(cr + 2, rest.size()));
        }
        line = trim(line);
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '"') {
                outsideString = !outsideString;
            } else if (outsideString && line[i] == '/' && i + 1 < line.size() && line[i + 1] == '/') {
                line = trim(line.substr(0, i));
                break;
            }
        }
        if (!line.empty() && line.back() == ';') {
            result += pending;
            result += line;
            pending.clear();
        } else {
            pending += line;
            pending += ' ';
        }
    }
    // The last line is whatever remains: its pending text ends the result. A text that
    // ends in CR LF has an empty last line, which adds nothing but its space.
    result += pending;
    return result;
}

} // namespace hanu::script
