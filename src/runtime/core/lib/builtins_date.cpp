// Dates and times (entries 107-123). A day number counts days since 1899-12-30 00:00 local
// time; the fraction is the time of day. Before that date the integer part counts back and
// the fraction is still the time (-1.25 is 1899-12-29 06:00).
#include "runtime/core/lib/builtin.h"
#include "runtime/core/vm/run_error.h"

#include <cmath>
#include <cstdio>

namespace hanu::runtime {

namespace {

constexpr double kHoursPerDay = 24.0;
constexpr double kMillisecondsPerDay = 86400000.0;
constexpr int kMillisecondsPerSecond = 1000;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

double num(const BuiltinCall& c, std::size_t i) { return c.args[i].asNumber(); }

// Days since 1970-01-01 of a Gregorian date, and back.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

Civil civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}

constexpr std::int64_t kUnixDayOfDayZero = -25569; // 1899-12-30 in days since 1970-01-01

bool leapYear(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

unsigned monthLength(std::int64_t y, unsigned m) {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leapYear(y) ? 29 : kDays[m - 1];
}

// The date part of a day number.
Civil dateOf(double dayNumber) {
    if (!std::isfinite(dayNumber) || std::fabs(dayNumber) > 1e8)
        throw RunError(rtBadArgument);
    return civilFromDays(static_cast<std::int64_t>(std::trunc(dayNumber)) + kUnixDayOfDayZero);
}

// Milliseconds of the time part, rounded to the nearest millisecond.
std::int64_t millisecondsOf(double dayNumber) {
    if (!std::isfinite(dayNumber))
        throw RunError(rtBadArgument);
    const double fraction = std::fabs(dayNumber - std::trunc(dayNumber));
    auto ms = static_cast<std::int64_t>(std::llround(fraction * kMillisecondsPerDay));
    return ms >= static_cast<std::int64_t>(kMillisecondsPerDay) ? static_cast<std::int64_t>(kMillisecondsPerDay) - 1 : ms;
}

Value composeDate(BuiltinCall& c) {
    const double y = std::trunc(num(c, 0));
    const double m = std::trunc(num(c, 1));
    const double d = std::trunc(num(c, 2));
    if (!(y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1))
        throw RunError(rtBadArgument);
    const auto year = static_cast<std::int64_t>(y);
    const auto month = static_cast<unsigned>(m);
    if (d > monthLength(year, month))
        throw RunError(rtBadArgument);
    return Value::number(static_cast<double>(daysFromCivil(year, month, static_cast<unsigned>(d)) - kUnixDayOfDayZero));
}
Value dayOf(BuiltinCall& c) { return Value::number(dateOf(num(c, 0)).day); }
Value monthOf(BuiltinCall& c) { return Value::number(dateOf(num(c, 0)).month); }
Value yearOf(BuiltinCall& c) { return Value::number(static_cast<double>(dateOf(num(c, 0)).year)); }

Value composeTime(BuiltinCall& c) {
    const double h = std::trunc(num(c, 0));
    const double n = std::trunc(num(c, 1));
    const double s = std::trunc(num(c, 2));
    const double z = std::trunc(num(c, 3));
    if (!(h >= 0 && h < kHoursPerDay && n >= 0 && n < kMinutesPerHour && s >= 0 && s < kSecondsPerMinute && z >= 0 &&
          z < kMillisecondsPerSecond))
        throw RunError(rtBadArgument);
    const double ms = ((h * kMinutesPerHour + n) * kSecondsPerMinute + s) * kMillisecondsPerSecond + z;
    return Value::number(ms / kMillisecondsPerDay);
}
Value hourOf(BuiltinCall& c) {
    return Value::number(static_cast<double>(millisecondsOf(num(c, 0)) / (3600 * kMillisecondsPerSecond)));
}
Value minuteOf(BuiltinCall& c) {
    return Value::number(static_cast<double>(millisecondsOf(num(c, 0)) / (60 * kMillisecondsPerSecond) % 60));
}
Value secondOf(BuiltinCall& c) {
    return Value::number(static_cast<double>(millisecondsOf(num(c, 0)) / kMillisecondsPerSecond % 60));
}
Value millisecondOf(BuiltinCall& c) {
    return Value::number(static_cast<double>(millisecondsOf(num(c, 0)) % kMillisecondsPerSecond));
}
Value weekday(BuiltinCall& c) {
    // Day 0 (1899-12-30) was a Saturday (7).
    const auto days = static_cast<std::int64_t>(std::trunc(num(c, 0)));
    const std::int64_t r = ((days % 7) + 7) % 7;
    return Value::number(static_cast<double>((r + 6) % 7 + 1));
}
Value now(BuiltinCall& c) { return Value::number(c.services.now()); }
Value isLeapYear(BuiltinCall& c) { return Value::truth(leapYear(static_cast<std::int64_t>(std::trunc(num(c, 0))))); }
Value daysInMonth(BuiltinCall& c) {
    const double m = std::trunc(num(c, 1));
    if (!(m >= 1 && m <= 12))
        throw RunError(rtBadArgument);
    return Value::number(monthLength(static_cast<std::int64_t>(std::trunc(num(c, 0))), static_cast<unsigned>(m)));
}

std::string dateText(double x) {
    const Civil d = dateOf(x);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02u", static_cast<long long>(d.year), d.month, d.day);
    return buffer;
}
std::string timeText(double x) {
    const std::int64_t ms = millisecondsOf(x);
    const std::int64_t seconds = ms / kMillisecondsPerSecond;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return buffer;
}
Value dateToText(BuiltinCall& c) { return Value::text(dateText(num(c, 0))); }
Value timeToText(BuiltinCall& c) { return Value::text(timeText(num(c, 0))); }
Value dateTimeToText(BuiltinCall& c) { return Value::text(dateText(num(c, 0)) + " " + timeText(num(c, 0))); }

constexpr BuiltinRow kDates[] = {
    {"날짜합쳐", composeDate},   {"날짜일풀어", dayOf},       {"날짜월풀어", monthOf},
    {"날짜년풀어", yearOf},     {"시각합쳐", composeTime},   {"시각시풀어", hourOf},
    {"시각분풀어", minuteOf},   {"시각초풀어", secondOf},    {"시각밀리풀어", millisecondOf},
    {"날짜요일", weekday},      {"현재시간", now},           {"윤년여부", isLeapYear},
    {"달크기", daysInMonth},    {"날짜를문", dateToText},    {"시각을문", timeToText},
    {"시간을문", dateTimeToText},
};

} // namespace

std::span<const BuiltinRow> DateBuiltins() { return kDates; }

} // namespace hanu::runtime
