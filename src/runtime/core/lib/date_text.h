// Day numbers as texts and back.
//
// Patterns: yyyy, yy year; m, mm month; d, dd day; ddd the weekday's name (일요일 …);
// h, hh hour; n, nn minute; s, ss second; z, zzz millisecond; 오전/오후 switches to a
// 12-hour clock and shows which half of the day; text in double or single quotes is copied
// without its quotes; any other byte is copied. Letters are read in either case.
//
// Parsing accepts yyyy-mm-dd, yyyy/mm/dd, yyyy.mm.dd and yyyy년 m월 d일, each with an
// optional " hh:nn[:ss]", or a time alone (a day number below 1).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hanu::runtime::core {

// nullopt when the day number lies outside the calendar.
std::optional<std::string> FormatDayNumber(std::string_view pattern, double dayNumber);
std::optional<double> ParseDayNumber(std::string_view text);

} // namespace hanu::runtime::core
