// Errors of the data container and the LZH coder. Texts are CP949 byte strings like every
// text of the core; a path inside a text is shown as it is spelled on disk.
#pragma once

#include <stdexcept>
#include <string>

namespace hanu::storage {

class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that cannot be opened, read, created or written.
class FileError : public StorageError {
public:
    using StorageError::StorageError;
};

// Data that cannot be what it claims to be (a damaged or truncated file).
class DamagedDataError : public StorageError {
public:
    using StorageError::StorageError;
};

} // namespace hanu::storage
