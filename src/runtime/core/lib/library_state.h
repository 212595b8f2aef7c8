// What the built-ins of one program keep between calls: the open file handles and the open
// settings files, each a table of small numbers from 1. A handle that is not open makes a
// call return its failure value.
#pragma once

#include "platform/ini/ini_file.h"
#include "runtime/core/lib/file_handles.h"
#include "runtime/core/lib/registry_store.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace hanu::runtime::core {

class SettingsHandles {
public:
    // The handle of a settings file (need not exist), or 0 when it cannot be read.
    int open(const std::filesystem::path& path);
    // The open file of a handle, or null.
    platform::IniFile* file(double handle);
    void close(double handle);

private:
    std::vector<std::unique_ptr<platform::IniFile>> files_;
};

struct LibraryState {
    FileHandles files;
    SettingsHandles settings;
    RegistryHandles registry;
    std::string helpFile;    // 도움말파일 as written (CP949)
    std::string programName; // the folder (a file-system name, UTF-8) of settings files given without one
};

} // namespace hanu::runtime::core
