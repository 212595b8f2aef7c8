// Dates and times (entries 107-125 but 116, which sets the system clock): day numbers
// (day_number.h), their texts and the format patterns of 시간을교정문.
#include "runtime/core/lib/builtin.h"
#include "runtime/core/lib/date_text.h"
#include "runtime/core/lib/day_number.h"
#include "runtime/core/vm/run_error.h"

#include <cmath>

namespace hanu::runtime::core {

namespace {

// These split the millisecond count of a day number. For example, 45,296,789 ms divided by
// 3,600,000 gives hour 12.
constexpr std::int64_t kMillisecondsPerHour = 3600 * kMillisecondsPerSecond;
constexpr std::int64_t kMillisecondsPerMinute = 60 * kMillisecondsPerSecond;

// The civil date of argument 0. DateOf gives no value for a day number it cannot convert, and that
// raises rtBadArgument.
CivilDate date(const BuiltinCall& c) {
    const auto d = DateOf(NumberArgument(c, 0));
    if (!d)
        throw RunError(rtBadArgument);
    return *d;
}
// Gives MillisecondsOf of argument 0, which the hour, minute, second and millisecond getters below
// divide up.
std::int64_t milliseconds(const BuiltinCall& c) { return MillisecondsOf(NumberArgument(c, 0)); }

// Year, month and day are arguments 0 to 2. A combination DayNumberOf rejects raises
// rtBadArgument.
Value composeDate(BuiltinCall& c) {
    const auto day = DayNumberOf(NumberArgument(c, 0), NumberArgument(c, 1), NumberArgument(c, 2));
    if (!day)
        throw RunError(rtBadArgument);
    return Value::number(*day);
}
Value dayOf(BuiltinCall& c) { return Value::number(date(c).day); }
Value monthOf(BuiltinCall& c) { return Value::number(date(c).month); }
Value yearOf(BuiltinCall& c) { return Value::number(static_cast<double>(date(c).year)); }

// Each part is truncated toward zero before the range test, and the negated form also rejects NaN.
// For example, 12, 34, 56, 789 gives ((12·60+34)·60+56)·1000+789 = 45,296,789 ms, and 45,296,789 /
// 86,400,000 ≈ 0.5243.
Value composeTime(BuiltinCall& c) {
    const double h = std::trunc(NumberArgument(c, 0));
    const double n = std::trunc(NumberArgument(c, 1));
    const double s = std::trunc(NumberArgument(c, 2));
    const double z = std::trunc(NumberArgument(c, 3));
    if (!(h >= 0 && h < kHoursPerDay && n >= 0 && n < kMinutesPerHour && s >= 0 && s < kSecondsPerMinute && z >= 0 &&
          z < kMillisecondsPerSecond))
        throw RunError(rtBadArgument);
    const double ms = ((h * kMinutesPerHour + n) * kSecondsPerMinute + s) * kMillisecondsPerSecond + z;
    return Value::number(ms / kMillisecondsPerDay);
}
Value hourOf(BuiltinCall& c) { return Value::number(static_cast<double>(milliseconds(c) / kMillisecondsPerHour)); }
// For example, 45,296,789 / 60,000 = 754, and 754 % 60 gives minute 34. The second is 45,296 % 60
// = 56 and the millisecond is 789.
Value minuteOf(BuiltinCall& c) {
    return Value::number(static_cast<double>(milliseconds(c) / kMillisecondsPerMinute % kMinutesPerHour));
}
Value secondOf(BuiltinCall& c) {
    return Value::number(static_cast<double>(milliseconds(c) / kMillisecondsPerSecond % kSecondsPerMinute));
}
Value millisecondOf(BuiltinCall& c) {
    return Value::number(static_cast<double>(milliseconds(c) % kMillisecondsPerSecond));
}
Value weekday(BuiltinCall& c) { return Value::number(WeekdayOf(NumberArgument(c, 0))); }
Value now(BuiltinCall& c) { return Value::number(c.services.now()); }
// The year is truncated toward zero before the leap test.
Value isLeapYear(BuiltinCall& c) { return Value::truth(IsLeapYear(static_cast<std::int64_t>(std::trunc(NumberArgument(c, 0))))); }
// Only the month (argument 1) is checked, and it must be 1 to 12 after truncation. The year passes
// through truncated.
Value daysInMonth(BuiltinCall& c) {
    const double m = std::trunc(NumberArgument(c, 1));
    if (!(m >= 1 && m <= 12))
        throw RunError(rtBadArgument);
    return Value::number(DaysInMonth(static_cast<std::int64_t>(std::trunc(NumberArgument(c, 0))), static_cast<unsigned>(m)));
}
// Formats argument 0 with a fixed pattern. A day number FormatDayNumber cannot render raises
// rtBadArgument.
std::string formatted(const BuiltinCall& c, std::string_view pattern) {
    auto text = FormatDayNumber(pattern, NumberArgument(c, 0));
    if (!text)
        throw RunError(rtBadArgument);
    return *text;
}
Value dateToText(BuiltinCall& c) { return Value::text(formatted(c, "yyyy-mm-dd")); }
Value timeToText(BuiltinCall& c) { return Value::text(formatted(c, "hh:nn:ss")); }
Value dateTimeToText(BuiltinCall& c) { return Value::text(formatted(c, "yyyy-mm-dd hh:nn:ss")); }
// A text that does not parse raises rtNotANumber, not the rtBadArgument the other getters use.
Value textToDate(BuiltinCall& c) {
    const auto day = ParseDayNumber(c.args[0].asText());
    if (!day)
        throw RunError(rtNotANumber);
    return Value::number(*day);
}
// Here the pattern is argument 0 and the day number is argument 1.
Value formatDate(BuiltinCall& c) {
    auto text = FormatDayNumber(c.args[0].asText(), NumberArgument(c, 1));
    if (!text)
        throw RunError(rtBadArgument);
    return Value::text(std::move(*text));
}

// Each name must match a global catalogue entry after CP949 conversion and upper-casing, or
// BuiltinTable's constructor throws.
constexpr BuiltinRow kDates[] = {
    {"날짜합쳐", composeDate},   {"날짜일풀어", dayOf},       {"날짜월풀어", monthOf},
    {"날짜년풀어", yearOf},     {"시각합쳐", composeTime},   {"시각시풀어", hourOf},
    {"시각분풀어", minuteOf},   {"시각초풀어", secondOf},    {"시각밀리풀어", millisecondOf},
    {"날짜요일", weekday},      {"현재시간", now},           {"윤년여부", isLeapYear},
    {"달크기", daysInMonth},    {"날짜를문", dateToText},    {"시각을문", timeToText},
    {"시간을문", dateTimeToText}, {"문을날짜", textToDate},  {"시간을교정문", formatDate},
};

} // namespace

// The span views the static array, so it stays valid for the whole process.
std::span<const BuiltinRow> DateBuiltins() { return kDates; }

} // namespace hanu::runtime::core
