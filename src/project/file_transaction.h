// Saving several files as one: a project save writes window files, the project file and
// the configuration file, and an interruption at any point must leave either all the old
// files or all the new ones. Every new content is first written to a file beside its
// target; only when all are written are they renamed over their targets, and a failure
// while renaming puts back the targets already replaced.
//
// The file steps go through FileOperations, so that tests can fail any single step.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hanu::project {

class FileOperations {
public:
    virtual ~FileOperations() = default;
    // Writes a whole new file and flushes it to disk. Throws std::system_error.
    virtual void WriteNew(const std::string& path, std::string_view bytes) = 0;
    // Keeps a second name for an existing file (a hard link, else a copy). Throws.
    virtual void Preserve(const std::string& existing, const std::string& keepAs) = 0;
    // Renames over an existing target in one step. Throws std::system_error.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    // Removes a file; a missing file is no error. Never throws.
    virtual void Remove(const std::string& path) noexcept = 0;
};

// The real disk.
class DiskFileOperations final : public FileOperations {
public:
    void WriteNew(const std::string& path, std::string_view bytes) override;
    void Preserve(const std::string& existing, const std::string& keepAs) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) noexcept override;
};

// The process's one disk; the project model uses it unless given other operations.
FileOperations& DiskFiles();

class FileTransaction {
public:
    explicit FileTransaction(FileOperations& files) : files_(files) {}

    // Adds a file to write; a later Add for the same path replaces the earlier content.
    void Add(const std::string& path, std::string bytes);
    bool empty() const { return entries_.empty(); }

    // Writes every file. On failure every target is as it was before and the exception
    // of the failing step is thrown again.
    void Commit();

private:
    struct Entry {
        std::string path;
        std::string bytes;
        std::string staged; // the new content beside the target
        std::string kept;   // the old target under a second name, when it existed
        bool existed = false;
    };
    void discard(std::size_t staged, std::size_t kept) noexcept;

    FileOperations& files_;
    std::vector<Entry> entries_;
};

} // namespace hanu::project
