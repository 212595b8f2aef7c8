/*
 * SettingsHandles keeps each open settings file in a slot, and the handle is the slot plus one.
 * close empties a slot, and open fills the first empty one before growing the table.
 */
#include "runtime/core/lib/library_state.h"

#include <cmath>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace hanu::runtime::core {

namespace {

// The slot of a handle in a table of `size`, or -1.
int SlotOf(double handle, std::size_t size) {
    // NaN, fractions and values outside 1 to size all map to -1.
    if (!(handle >= 1.0) || handle != std::floor(handle) || handle > static_cast<double>(size))
        return -1;
    return static_cast<int>(handle) - 1;
}

} // namespace

int SettingsHandles::open(const std::filesystem::path& path) {
    std::unique_ptr<platform::IniFile> file;
    try {
        // A runtime_error from the constructor is reported as handle 0, which SlotOf never
        // accepts.
        file = std::make_unique<platform::IniFile>(path.string());
    } catch (const std::runtime_error&) {
        return 0;
    }
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (!files_[i]) {
            files_[i] = std::move(file);
            return static_cast<int>(i) + 1;
        }
    }
    files_.push_back(std::move(file));
    return static_cast<int>(files_.size());
}

platform::IniFile* SettingsHandles::file(double handle) {
    const int slot = SlotOf(handle, files_.size());
    // A closed slot holds an empty pointer, so its handle also gives null.
    return slot < 0 ? nullptr : files_[static_cast<std::size_t>(slot)].get();
}

void SettingsHandles::close(double handle) {
    const int slot = SlotOf(handle, files_.size());
    if (slot >= 0)
        files_[static_cast<std::size_t>(slot)].reset();
}

} // namespace hanu::runtime::core
