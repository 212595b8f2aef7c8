// The sections and keys of the environment's settings file rerez.ini.
#pragma once

namespace hanu::project {

inline constexpr const char* kPathSection = "Path";
inline constexpr const char* kPrjPathKey = "PrjPath";
inline constexpr const char* kExePathKey = "ExePath";
inline constexpr const char* kIconFileKey = "IconFile";
inline constexpr const char* kRegKey = "Reg";
// Written by the options window; the environment does not read it back.
inline constexpr const char* kBackFileKey = "BackFile";
inline constexpr const char* kHelpSection = "Help";
inline constexpr const char* kUrlKey = "URL";

} // namespace hanu::project
