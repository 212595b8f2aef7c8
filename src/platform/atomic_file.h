// Writing a whole file so that a failure at any point leaves either the old file or the new
// one, never a damaged one: the bytes go to a temporary file in the same folder, which is
// flushed to disk and then renamed over the target.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hanu::platform {

// A new file waiting beside its target. The caller may still change the temporary file
// (a builder writes the icon into it) before `Commit` renames it over the target; a file
// never committed is removed.
class PendingFile {
public:
    // Writes `bytes` to a new temporary file beside `target` and flushes it. `permissions`
    // are those of the new file; without them an existing target's are kept (owner-writable)
    // and a new file gets rw-r--r--. A link as target keeps pointing where it did: the file
    // it names is the one replaced. Throws std::system_error naming the target.
    PendingFile(const std::string& target, std::string_view bytes,
                std::optional<std::filesystem::perms> permissions = std::nullopt);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    const std::string& TemporaryPath() const { return temporary_; }

    // Renames the temporary file over the target. Throws std::system_error naming the
    // target (which is then untouched) when it cannot be replaced.
    void Commit();

private:
    std::string target_;
    std::string temporary_;
    bool committed_ = false;
};

// Throws std::system_error naming the path when the file cannot be written. A read-only
// target is replaced like any other (the folder must be writable).
void WriteFileAtomically(const std::string& path, std::string_view bytes);

} // namespace hanu::platform
