/*
 * Carries out a FileTransaction on disk in three phases. First each new content is written to a
 * ".hanu-new" file beside its target. Then each existing target gets a second ".hanu-old" name.
 * Last, each staged file is renamed over its target. A failing phase removes what it and the
 * earlier phases left, and a failed rename first puts back the targets already replaced.
 */
#include "project/file_transaction.h"

#include "platform/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace hanu::project {
namespace {

// Suffixes of the files a transaction keeps beside its targets while it runs.
constexpr std::string_view kStagedSuffix = ".hanu-new";
constexpr std::string_view kKeptSuffix = ".hanu-old";

[[noreturn]] void Fail(int error, const std::string& path) {
    throw std::system_error(error, std::generic_category(), path);
}

} // namespace

void DiskFileOperations::WriteNew(const std::string& path, std::string_view bytes) {
    platform::WriteFileAtomically(path, bytes);
}

void DiskFileOperations::Preserve(const std::string& existing, const std::string& keepAs) {
    // An old second name left by an earlier run would make link fail on an existing name, so it is
    // removed first.
    Remove(keepAs);
    if (link(existing.c_str(), keepAs.c_str()) == 0)
        return;
    // A folder without hard links: keep a copy.
    std::ifstream in(existing, std::ios::binary);
    if (!in)
        Fail(errno ? errno : EIO, existing);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        Fail(EIO, existing);
    platform::WriteFileAtomically(keepAs, bytes);
}

void DiskFileOperations::Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        Fail(errno, to);
}

void DiskFileOperations::Remove(const std::string& path) noexcept { unlink(path.c_str()); }

FileOperations& DiskFiles() {
    static DiskFileOperations disk;
    return disk;
}

void FileTransaction::Add(const std::string& path, std::string bytes) {
    for (Entry& entry : entries_) {
        if (entry.path == path) {
            entry.bytes = std::move(bytes);
            return;
        }
    }
    entries_.push_back(Entry{path, std::move(bytes), path + std::string(kStagedSuffix),
                             path + std::string(kKeptSuffix), false});
}

void FileTransaction::discard(std::size_t staged, std::size_t kept) noexcept {
    for (std::size_t i = 0; i < staged && i < entries_.size(); ++i)
        files_.Remove(entries_[i].staged);
    for (std::size_t i = 0; i < kept && i < entries_.size(); ++i) {
        if (entries_[i].existed)
            files_.Remove(entries_[i].kept);
    }
}

void FileTransaction::Commit() {
    // 1. Every new content beside its target.
    std::size_t staged = 0;
    try {
        for (; staged < entries_.size(); ++staged)
            files_.WriteNew(entries_[staged].staged, entries_[staged].bytes);
    } catch (...) {
        // The count includes the entry whose write failed, since it may have left a partial file.
        // With three entries and the second write failing, staged is 1, so the staged files of
        // entries 0 and 1 are removed.
        discard(staged + 1, 0);
        throw;
    }
    // 2. A second name for every old target, to put it back with.
    std::size_t kept = 0;
    try {
        for (; kept < entries_.size(); ++kept) {
            Entry& entry = entries_[kept];
            std::error_code error;
            // With the error_code overload, a target whose state cannot be read counts as missing
            // instead of throwing. Such a target is then neither preserved nor restored.
            entry.existed = std::filesystem::exists(entry.path, error);
            if (entry.existed)
                files_.Preserve(entry.path, entry.kept);
        }
    } catch (...) {
        // existed is set before Preserve, so kept + 1 also removes a partial second name of the
        // failing entry.
        discard(entries_.size(), kept + 1);
        throw;
    }
    // 3. The new contents over the targets, each in one step.
    std::size_t renamed = 0;
    try {
        for (; renamed < entries_.size(); ++renamed)
            files_.Rename(entries_[renamed].staged, entries_[renamed].path);
    } catch (...) {
        // Only the entries before the failing one were replaced. Each gets its old file back, or
        // loses its new file when there was no old one.
        for (std::size_t i = 0; i < renamed; ++i) {
            const Entry& entry = entries_[i];
            try {
                if (entry.existed)
                    files_.Rename(entry.kept, entry.path);
                else
                    files_.Remove(entry.path);
            } catch (...) {
                // Nothing more can be done for this one; go on with the others.
            }
        }
        discard(entries_.size(), entries_.size());
        throw;
    }
    // On success only the second names of the old targets are left to remove.
    discard(0, entries_.size());
}

} // namespace hanu::project
