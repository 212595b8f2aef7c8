// The desktop's trash as the freedesktop.org trash layout keeps it: a trashed file goes to
// DATA/Trash/files under a name not yet used there, with DATA/Trash/info/NAME.trashinfo
// telling where it came from and when, so the desktop's file manager can restore it.
#pragma once

#include <ctime>
#include <filesystem>

namespace hanu::runtime::core {

// Moves `file` (a file or a folder) into the trash below `dataFolder` ($XDG_DATA_HOME);
// `when` is the deletion time written into its record. False when it did not go.
bool MoveToTrashIn(const std::filesystem::path& file, const std::filesystem::path& dataFolder, std::time_t when);

} // namespace hanu::runtime::core
