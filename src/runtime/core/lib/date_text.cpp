/*
 * Formats and parses day numbers for texts held as CP949 bytes. FormatDayNumber splits a day
 * number into date and time through DateOf and MillisecondsOf, then walks the pattern once,
 * treating each run of one letter as a single field. ParseDayNumber uses a small byte cursor to
 * read a date in one of two layouts with an optional time, or a time alone, and builds the result
 * with DayNumberOf. Both match against one word table, converted once from UTF-8 so that its bytes
 * equal CP949 input.
 */
#include "runtime/core/lib/date_text.h"

#include "runtime/core/lib/day_number.h"
#include "platform/codepage.h"

#include <array>
#include <cstdio>

namespace hanu::runtime::core {

namespace {

constexpr int kHoursPerHalfDay = 12;
constexpr double kSecondsPerDay = 86400.0;

// Words are kept as CP949 bytes; weekdays start with Sunday at index 0, which is WeekdayOf's 1 to
// 7 less one.
struct Words {
    std::array<std::string, 7> weekdays;
    std::string halfDays; // the 오전/오후 token
    std::string morning;
    std::string afternoon;
    std::string year;
    std::string month;
    std::string day;
};

const Words& words() {
    // Built on first use and reused afterwards; C++ initialises a static local once, even when
    // several threads reach it.
    static const Words w = [] {
        Words out;
        const std::array<std::string_view, 7> names = {"일요일", "월요일", "화요일", "수요일",
                                                       "목요일", "금요일", "토요일"};
        for (std::size_t i = 0; i < names.size(); ++i)
            out.weekdays[i] = platform::codepage::utf8ToCp949(names[i]);
        out.halfDays = platform::codepage::utf8ToCp949("오전/오후");
        out.morning = platform::codepage::utf8ToCp949("오전");
        out.afternoon = platform::codepage::utf8ToCp949("오후");
        out.year = platform::codepage::utf8ToCp949("년");
        out.month = platform::codepage::utf8ToCp949("월");
        out.day = platform::codepage::utf8ToCp949("일");
        return out;
    }();
    return w;
}

// Lowering is ASCII-only, so no byte at or above 0x80 is ever changed.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string padded(std::int64_t value, int width) {
    char buffer[32];
    // The width is a minimum: a value with more digits is printed whole.
    std::snprintf(buffer, sizeof buffer, "%0*lld", width, static_cast<long long>(value));
    return buffer;
}

} // namespace

std::optional<std::string> FormatDayNumber(std::string_view pattern, double dayNumber) {
    const auto date = DateOf(dayNumber);
    if (!date)
        return std::nullopt;
    // The time fields come from whole milliseconds, and hour is derived here so the 12-hour switch
    // can rewrite it once for the whole pattern.
    const std::int64_t ms = MillisecondsOf(dayNumber);
    const std::int64_t seconds = ms / kMillisecondsPerSecond;
    std::int64_t hour = seconds / (kSecondsPerMinute * kMinutesPerHour);
    const Words& w = words();
    // The 12-hour clock applies to the whole pattern if the token appears anywhere, and afternoon
    // is judged on the 24-hour value before folding: hour 0 shows 12 with the morning word, and 13
    // shows 1 with the afternoon word.
    const bool twelveHours = pattern.find(w.halfDays) != std::string_view::npos;
    const bool afternoon = hour >= kHoursPerHalfDay;
    if (twelveHours) {
        hour %= kHoursPerHalfDay;
        if (hour == 0)
            hour = kHoursPerHalfDay;
    }
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // The half-day token is matched first at each position, so its bytes are never read as
        // letters or as a lone double-byte character.
        if (pattern.substr(i, w.halfDays.size()) == w.halfDays) {
            out += afternoon ? w.afternoon : w.morning;
            i += w.halfDays.size();
            continue;
        }
        // A quote copies everything up to the matching quote; an unclosed one copies the rest of
        // the pattern.
        if (c == '"' || c == '\'') {
            const std::size_t close = pattern.find(c, i + 1);
            const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
            out.append(pattern.substr(i + 1, end - i - 1));
            i = end == pattern.size() ? end : end + 1;
            continue;
        }
        // A byte from 0x81 up starts a double-byte character, copied as two bytes so its trail
        // byte is not taken for a letter.
        if (static_cast<unsigned char>(c) >= 0x81) {
            out.append(pattern.substr(i, 2));
            i += 2;
            continue;
        }
        const char letter = lower(c);
        // The same letter in either case extends the run, so yyyy and YYyy are both one
        // four-letter year field.
        std::size_t run = 1;
        while (i + run < pattern.size() && lower(pattern[i + run]) == letter)
            ++run;
        switch (letter) {
        case 'y':
            // Three or more y give the four-digit year, and fewer give its last two digits.
            out += run >= 3 ? padded(date->year, 4) : padded(date->year % 100, 2);
            break;
        case 'm':
            // m is always the month; minutes use n.
            out += padded(date->month, run >= 2 ? 2 : 1);
            break;
        case 'd':
            // Three or more d give the weekday name in place of the day of the month.
            out += run >= 3 ? w.weekdays[static_cast<std::size_t>(WeekdayOf(dayNumber) - 1)]
                            : padded(date->day, run >= 2 ? 2 : 1);
            break;
        case 'h':
            out += padded(hour, run >= 2 ? 2 : 1);
            break;
        case 'n':
            out += padded(seconds / kSecondsPerMinute % kMinutesPerHour, run >= 2 ? 2 : 1);
            break;
        case 's':
            out += padded(seconds % kSecondsPerMinute, run >= 2 ? 2 : 1);
            break;
        case 'z':
            out += padded(ms % kMillisecondsPerSecond, run >= 3 ? 3 : 1);
            break;
        default:
            // Any other run, such as separators, is copied as it stands.
            out.append(pattern.substr(i, run));
            break;
        }
        i += run;
    }
    return out;
}

namespace {

// A forward reader over the text; seek lets the parser return to a saved position.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}
    bool atEnd() const { return pos_ >= text_.size(); }
    void blanks() {
        while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) <= ' ')
            ++pos_;
    }
    // Reads at most maxDigits digits, so in 20241 the year stops after four of them; no digit at
    // all gives nothing and leaves the position unchanged.
    std::optional<int> number(int maxDigits) {
        int value = 0;
        int digits = 0;
        while (pos_ < text_.size() && digits < maxDigits && text_[pos_] >= '0' && text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_++] - '0');
            ++digits;
        }
        if (digits == 0)
            return std::nullopt;
        return value;
    }
    bool take(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word)
            return false;
        pos_ += word.size();
        return true;
    }
    std::size_t position() const { return pos_; }
    void seek(std::size_t pos) { pos_ = pos; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

constexpr int kYearDigits = 4;
constexpr int kFieldDigits = 2;

// " hh:nn[:ss]" as a fraction of a day.
std::optional<double> parseTime(Cursor& in) {
    // Hours and minutes are required and seconds are optional; each field takes one or two digits.
    const auto h = in.number(kFieldDigits);
    if (!h || !in.take(":"))
        return std::nullopt;
    const auto n = in.number(kFieldDigits);
    if (!n)
        return std::nullopt;
    int s = 0;
    if (in.take(":")) {
        const auto seconds = in.number(kFieldDigits);
        if (!seconds)
            return std::nullopt;
        s = *seconds;
    }
    // Out-of-range fields fail instead of rolling over; 12:30 gives 45000 seconds, about 0.5208 of
    // a day.
    if (*h >= kHoursPerDay || *n >= kMinutesPerHour || s >= kSecondsPerMinute)
        return std::nullopt;
    return ((*h * kMinutesPerHour + *n) * kSecondsPerMinute + s) / kSecondsPerDay;
}

} // namespace

std::optional<double> ParseDayNumber(std::string_view text) {
    Cursor in(text);
    in.blanks();
    const std::size_t start = in.position();
    // Up to four digits are read first; a colon right after them means the text starts with a
    // time, so the cursor goes back to the start.
    const auto year = in.number(kYearDigits);
    const Words& w = words();
    if (year && !in.take(":")) {
        std::optional<int> month;
        std::optional<int> day;
        // The word layout allows blanks between its parts, and the separator layout allows none.
        if (in.take(w.year)) {
            in.blanks();
            month = in.number(kFieldDigits);
            if (!month || !in.take(w.month))
                return std::nullopt;
            in.blanks();
            day = in.number(kFieldDigits);
            if (!day || !in.take(w.day))
                return std::nullopt;
        } else {
            std::string_view separator;
            // Whichever separator follows the year must also separate month from day.
            for (std::string_view s : {"-", "/", "."})
                if (in.take(s))
                    separator = s;
            if (separator.empty())
                return std::nullopt;
            month = in.number(kFieldDigits);
            if (!month || !in.take(separator))
                return std::nullopt;
            day = in.number(kFieldDigits);
            if (!day)
                return std::nullopt;
        }
        // The year is taken as written, with no century added, and DayNumberOf rejects days the
        // month does not have.
        auto result = DayNumberOf(*year, *month, *day);
        if (!result)
            return std::nullopt;
        in.blanks();
        // Whatever follows the date after blanks must be a complete time, which is added as a
        // fraction of the day.
        if (!in.atEnd()) {
            const auto time = parseTime(in);
            if (!time)
                return std::nullopt;
            *result += *time;
        }
        in.blanks();
        // Any text left after the date or time makes the whole parse fail.
        return in.atEnd() ? result : std::nullopt;
    }
    in.seek(start);
    const auto time = parseTime(in);
    in.blanks();
    if (!time || !in.atEnd())
        return std::nullopt;
    return time;
}

} // namespace hanu::runtime::core
