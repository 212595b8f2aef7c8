// Day numbers: days since 1899-12-30 00:00 local time, the fraction the time of day. Before
// that date the integer part counts back and the fraction is still the time (-1.25 is
// 1899-12-29 06:00).
#pragma once

#include <cstdint>
#include <optional>

namespace hanu::runtime::core {

struct CivilDate {
    std::int64_t year = 0;
    unsigned month = 0;
    unsigned day = 0;
};

bool IsLeapYear(std::int64_t year);
unsigned DaysInMonth(std::int64_t year, unsigned month);
// The day number of a valid date (years 1-9999); nullopt for an invalid one.
std::optional<double> DayNumberOf(double year, double month, double day);
// The date part; nullopt for a value too far from the epoch.
std::optional<CivilDate> DateOf(double dayNumber);
// The time part in milliseconds (0 … 86 399 999), rounded to the nearest millisecond.
std::int64_t MillisecondsOf(double dayNumber);
// 1 Sunday … 7 Saturday.
int WeekdayOf(double dayNumber);

// The local day number of a moment given as seconds since 1970-01-01 00:00 UTC, and back.
double DayNumberOfUnixTime(double seconds);
double UnixTimeOfDayNumber(double dayNumber);

constexpr double kMillisecondsPerDay = 86400000.0;
constexpr int kMillisecondsPerSecond = 1000;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;

} // namespace hanu::runtime::core
