/*
 * Converts between day numbers and Gregorian dates, weekdays and Unix time; a day number's whole
 * part counts days from day zero and its fraction is the time of day. Two integer routines map
 * dates to days since 1970-01-01 and back. The public functions shift those days by
 * kUnixDayOfDayZero, check ranges and split off the fraction. The Unix conversions apply the local
 * zone's offset, read through localtime_r.
 */
#include "runtime/core/lib/day_number.h"

#include <cmath>
#include <ctime>

namespace hanu::runtime::core {

namespace {

constexpr std::int64_t kUnixDayOfDayZero = -25569; // 1899-12-30 in days since 1970-01-01
constexpr double kFarthestDay = 1e8;
constexpr std::int64_t kLastYear = 9999;
constexpr double kDayNumberOfUnixEpoch = -static_cast<double>(kUnixDayOfDayZero);
constexpr double kSecondsPerDay = kMillisecondsPerDay / kMillisecondsPerSecond;

// Days since 1970-01-01 of a Gregorian date, and back.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March so the leap day ends the year; each 400-year era holds 146097
    // days, and 719468 moves the count from the era origin to 1970-01-01, so that date gives 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

CivilDate civilFromDays(std::int64_t z) {
    // The inverse uses the same March-based eras; months 10 and 11 of the shifted year become
    // January and February of the next year.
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

} // namespace

bool IsLeapYear(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

unsigned DaysInMonth(std::int64_t year, unsigned month) {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<double> DayNumberOf(double year, double month, double day) {
    const double y = std::trunc(year);
    const double m = std::trunc(month);
    const double d = std::trunc(day);
    // Fractions are dropped, and only years 1 to 9999 and months 1 to 12 pass; NaN fails every
    // comparison and is rejected too.
    if (!(y >= 1 && y <= static_cast<double>(kLastYear) && m >= 1 && m <= 12 && d >= 1))
        return std::nullopt;
    const auto yy = static_cast<std::int64_t>(y);
    const auto mm = static_cast<unsigned>(m);
    if (d > DaysInMonth(yy, mm))
        return std::nullopt;
    // Subtracting day zero's Unix day makes day zero itself give 0.
    return static_cast<double>(daysFromCivil(yy, mm, static_cast<unsigned>(d)) - kUnixDayOfDayZero);
}

std::optional<CivilDate> DateOf(double dayNumber) {
    // Days beyond 1e8 either way, infinities and NaN have no date.
    if (!std::isfinite(dayNumber) || std::fabs(dayNumber) > kFarthestDay)
        return std::nullopt;
    // The whole part is truncated toward zero, so -0.5 falls on day 0.
    return civilFromDays(static_cast<std::int64_t>(std::trunc(dayNumber)) + kUnixDayOfDayZero);
}

std::int64_t MillisecondsOf(double dayNumber) {
    if (!std::isfinite(dayNumber))
        return 0;
    // The time is read from the fraction's size alone, so -1.25 and 1.25 both give six hours.
    const double fraction = std::fabs(dayNumber - std::trunc(dayNumber));
    const auto ms = static_cast<std::int64_t>(std::llround(fraction * kMillisecondsPerDay));
    const auto last = static_cast<std::int64_t>(kMillisecondsPerDay) - 1;
    // A fraction that rounds up to a whole day is held at the last millisecond, so the clock never
    // shows 24:00.
    return ms > last ? last : ms;
}

int WeekdayOf(double dayNumber) {
    // Day 0 (1899-12-30) was a Saturday (7).
    const auto days = static_cast<std::int64_t>(std::trunc(dayNumber));
    // r stays within 0..6 for negative days too, then is shifted so day 0 gives 7, day 1 gives 1
    // and day -1 gives 6.
    const std::int64_t r = ((days % 7) + 7) % 7;
    return static_cast<int>((r + 6) % 7 + 1);
}

double DayNumberOfUnixTime(double seconds) {
    const std::time_t whole = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&whole, &local);
    // Adding the local offset moves the count to local time, so the fraction is the wall-clock
    // time of day.
    return kDayNumberOfUnixEpoch + (seconds + static_cast<double>(local.tm_gmtoff)) / kSecondsPerDay;
}

double UnixTimeOfDayNumber(double dayNumber) {
    // This reverses DayNumberOfUnixTime: the day number becomes local seconds since the epoch
    // before the offset is taken off.
    const double local = (dayNumber - kDayNumberOfUnixEpoch) * kSecondsPerDay;
    // The zone's offset at about that moment.
    const std::time_t guess = static_cast<std::time_t>(local);
    std::tm zone{};
    localtime_r(&guess, &zone);
    return local - static_cast<double>(zone.tm_gmtoff);
}

} // namespace hanu::runtime::core
