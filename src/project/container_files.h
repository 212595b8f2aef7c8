// The project model's files in containers: window files are stream containers with the
// window signature, the project file a line container with the project signature. Every
// operation names the signature it reads or writes with, so the project's container keeps
// the project signature throughout. Several files are saved as one through a transaction
// on the model's file operations.
#pragma once

#include "project/file_transaction.h"
#include "storage/file_qv.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::project {

// A window file that cannot be read: missing, unreadable, with another signature or a
// damaged stream. what() is the platform's message.
class WindowFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ContainerFiles {
public:
    explicit ContainerFiles(FileOperations& disk);

    // The project's container: the project signature, and the seed the files are written
    // with (tests and tools fix it to write repeatable files).
    const storage::TFileQV& Container() const { return container_; }
    storage::TFileQV& Container() { return container_; }

    // The bytes of a window file holding a serialised window.
    std::string WindowFileBytes(std::string_view stream) const;
    // The serialised window a window file holds. Throws WindowFileError when the file
    // cannot be read (the platform's message) or holds no window container.
    std::string ReadWindowStream(const std::string& path) const;

    // The bytes of a project file of these records, and the records of one: false when
    // the file cannot be read or is not a project file's line container.
    std::string ProjectFileBytes(const std::vector<std::string>& lines) const;
    bool ReadProjectLines(const std::string& path, std::vector<std::string>& lines) const;

    // Files written together: all or none.
    FileTransaction Transaction() const { return FileTransaction(disk_); }

private:
    // A container of the given signature writing with the project container's seed.
    storage::TFileQV ContainerFor(std::string_view signature) const;

    FileOperations& disk_;
    storage::TFileQV container_;
};

} // namespace hanu::project
