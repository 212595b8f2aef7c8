// Text built-ins (entries 68-80 and 127-132). Texts are CP949 bytes: every position and
// length counts bytes, 1-based where the language counts.
#include "runtime/core/lib/builtin.h"

#include "platform/latin_case.h"
#include "runtime/core/lib/number_format.h"
#include "runtime/core/value/number_text.h"
#include "runtime/core/vm/run_error.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace hanu::runtime::core {

namespace {

// Every byte up to the space, control bytes included, is blank; both bytes of a double-byte
// character lie above the space and are never blank.
bool blank(char c) { return static_cast<unsigned char>(c) <= ' '; }
// Double-byte characters stay whole: their trail bytes may lie in the Latin letter range.
Value toUpper(BuiltinCall& c) { return Value::text(platform::upperName(TextArgument(c, 0))); }
Value toLower(BuiltinCall& c) { return Value::text(platform::lowerName(TextArgument(c, 0))); }
Value sign(int order) { return Value::number(order < 0 ? -1 : (order > 0 ? 1 : 0)); }
// Plain std::string comparison, byte by byte, reduced to -1, 0 or 1.
Value compareText(BuiltinCall& c) { return sign(TextArgument(c, 0).compare(TextArgument(c, 1))); }
Value compareTextLoosely(BuiltinCall& c) {
    // The same reduction applied to CompareNames, the looser comparison.
    return sign(platform::CompareNames(TextArgument(c, 0), TextArgument(c, 1)));
}
Value trimBoth(BuiltinCall& c) {
    const std::string& s = TextArgument(c, 0);
    std::size_t from = 0;
    std::size_t to = s.size();
    while (from < to && blank(s[from]))
        ++from;
    // The second scan stops at from, so an all-blank text gives an empty result.
    while (to > from && blank(s[to - 1]))
        --to;
    return Value::text(s.substr(from, to - from));
}
Value trimLeft(BuiltinCall& c) {
    const std::string& s = TextArgument(c, 0);
    std::size_t from = 0;
    while (from < s.size() && blank(s[from]))
        ++from;
    return Value::text(s.substr(from));
}
Value trimRight(BuiltinCall& c) {
    const std::string& s = TextArgument(c, 0);
    std::size_t to = s.size();
    while (to > 0 && blank(s[to - 1]))
        --to;
    return Value::text(s.substr(0, to));
}
Value numberToText(BuiltinCall& c) { return Value::text(FormatNumber(NumberArgument(c, 0))); }
Value textToNumber(BuiltinCall& c) {
    const auto x = ParseNumberText(TextArgument(c, 0));
    // Unlike textToNumberOr, a text that does not parse is a run error.
    if (!x)
        throw RunError(rtNotANumber);
    return Value::number(*x);
}
// std::round takes halves away from zero: 2.5 gives 3 and -2.5 gives -3.
Value roundedToText(BuiltinCall& c) { return Value::text(FormatNumber(std::round(NumberArgument(c, 0)))); }
Value integerToHex(BuiltinCall& c) {
    const double t = std::trunc(NumberArgument(c, 0));
    // The integer part is reduced modulo 2^32 and wrapped to 32 bits, so -1 gives FFFFFFFF and
    // 2^32+5 gives 5; infinities and NaN give 0.
    const auto bits = std::isfinite(t) ? static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(t, 4294967296.0)))
                                       : 0u;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%X", bits);
    std::string s = buffer;
    // Zero padding applies only for a width longer than the digits and no more than 8: 255 with
    // width 4 gives 00FF, while width 2 or 9 leaves FF.
    const double width = std::trunc(NumberArgument(c, 1));
    if (width > static_cast<double>(s.size()) && width <= 8.0)
        s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
    return Value::text(std::move(s));
}
Value formatNumber(BuiltinCall& c) { return Value::text(FormatWithPattern(TextArgument(c, 0), NumberArgument(c, 1))); }
Value textToNumberOr(BuiltinCall& c) {
    const auto x = ParseNumberText(TextArgument(c, 0));
    // The fallback argument is returned as given, whatever its type.
    return x ? Value::number(*x) : c.args[1];
}

Value findText(BuiltinCall& c) {
    // Argument 0 is the text sought and argument 1 the text searched; an empty search text gives
    // 0, and a hit gives its 1-based byte position.
    const std::string& needle = TextArgument(c, 0);
    if (needle.empty())
        return Value::number(0);
    const std::size_t at = TextArgument(c, 1).find(needle);
    return Value::number(at == std::string::npos ? 0.0 : static_cast<double>(at + 1));
}

// The byte range [from, from + count) of a text of `size` bytes from a 1-based start and a
// count, clamped to the text.
std::pair<std::size_t, std::size_t> clampRange(std::size_t size, double start, double count) {
    // NaN and starts below 1 become 1; for a 5-byte text, start 4 and count 10 give begin 3 and
    // count 2.
    double from = std::trunc(start);
    if (!(from >= 1.0))
        from = 1.0;
    const double n = std::trunc(count);
    // A start past the end or a count below 1, NaN included, gives {size, 0}, which substr and
    // erase accept as an empty range.
    if (from > static_cast<double>(size) || !(n >= 1.0))
        return {size, 0};
    const auto begin = static_cast<std::size_t>(from) - 1;
    const std::size_t available = size - begin;
    return {begin, n >= static_cast<double>(available) ? available : static_cast<std::size_t>(n)};
}
Value copyText(BuiltinCall& c) {
    const std::string& s = TextArgument(c, 0);
    const auto [from, count] = clampRange(s.size(), NumberArgument(c, 1), NumberArgument(c, 2));
    return Value::text(s.substr(from, count));
}
Value joinText(BuiltinCall& c) { return Value::text(TextArgument(c, 0) + TextArgument(c, 1)); }
Value deleteText(BuiltinCall& c) {
    std::string s = TextArgument(c, 0);
    const auto [from, count] = clampRange(s.size(), NumberArgument(c, 1), NumberArgument(c, 2));
    s.erase(from, count);
    return Value::text(std::move(s));
}
Value insertText(BuiltinCall& c) {
    std::string s = TextArgument(c, 0);
    // The insertion point is argument 2, clamped to 1..size+1: 0 inserts at the front and anything
    // past the end appends; a non-finite point, infinity included, counts as 1.
    double at = std::trunc(NumberArgument(c, 2));
    at = std::clamp(std::isfinite(at) ? at : 1.0, 1.0, static_cast<double>(s.size()) + 1.0);
    s.insert(static_cast<std::size_t>(at) - 1, TextArgument(c, 1));
    return Value::text(std::move(s));
}
// Counts bytes, so a double-byte character counts as 2.
Value textLength(BuiltinCall& c) { return Value::number(static_cast<double>(TextArgument(c, 0).size())); }

// Rows pair each language name with its function; TextBuiltins exposes this static table.
constexpr BuiltinRow kText[] = {
    {"대문자로", toUpper},       {"소문자로", toLower},         {"문자비교", compareText},
    {"문자대충비교", compareTextLoosely}, {"공백제거", trimBoth}, {"좌공백제거", trimLeft},
    {"우공백제거", trimRight},   {"수문", numberToText},        {"문수", textToNumber},
    {"수를문", roundedToText},   {"수를교정문", formatNumber},   {"정수를16문", integerToHex},  {"문을수", textToNumberOr},
    {"문자찾아", findText},      {"문자복사", copyText},        {"문자붙여", joinText},
    {"문자삭제", deleteText},    {"문자삽입", insertText},      {"문자길이", textLength},
};

} // namespace

std::span<const BuiltinRow> TextBuiltins() { return kText; }

} // namespace hanu::runtime::core
