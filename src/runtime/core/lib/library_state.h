// What the built-ins of one program keep between calls: the open file handles and the open
// settings files, each a table of small numbers from 1. A handle that is not open makes a
// call return its failure value.
#pragma once

#include "platform/ini/ini_file.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace hanu::runtime::core {

class FileHandles {
public:
    FileHandles() = default;
    ~FileHandles();
    FileHandles(const FileHandles&) = delete;
    FileHandles& operator=(const FileHandles&) = delete;

    // Opens with open(2) flags; the handle, or -1.
    int open(const std::filesystem::path& path, int flags);
    // The descriptor of a handle, or -1.
    int descriptor(double handle) const;
    void close(double handle);

private:
    std::vector<int> descriptors_; // slot i is handle i + 1; -1 when free
};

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
    std::string programName; // the folder name of settings files given without a folder
};

} // namespace hanu::runtime::core
