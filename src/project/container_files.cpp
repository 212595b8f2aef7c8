/*
 * Holds one project container, given the project signature when it is constructed. Window-file
 * operations work on a copy that carries the window signature, so the project container never
 * changes signature, while each copy keeps its other settings. Reading a window turns a storage
 * error or a signature mismatch into WindowFileError. The project-line operations use the project
 * container directly.
 */
#include "project/container_files.h"

#include "project/project_texts.h"
#include "storage/storage_error.h"

namespace hanu::project {

ContainerFiles::ContainerFiles(FileOperations& disk) : disk_(disk) {
    container_.SetDataHeader(std::string(storage::kProjectSignature));
}

storage::TFileQV ContainerFiles::ContainerFor(std::string_view signature) const {
    // Works on a copy, so the signature change never reaches container_.
    storage::TFileQV container = container_;
    container.SetDataHeader(std::string(signature));
    return container;
}

std::string ContainerFiles::WindowFileBytes(std::string_view stream) const {
    std::string bytes;
    ContainerFor(storage::kWindowSignature).Scramble(stream, bytes);
    return bytes;
}

std::string ContainerFiles::ReadWindowStream(const std::string& path) const {
    std::string stream;
    bool matched = false;
    try {
        matched = ContainerFor(storage::kWindowSignature).LoadStreamFromFile(path, stream);
    } catch (const storage::StorageError& e) {
        // The storage error's message becomes the new error's text.
        throw WindowFileError(e.what());
    }
    // false means the file holds a container of another signature.
    if (!matched)
        throw WindowFileError(text(Text::NotAWindow));
    return stream;
}

std::string ContainerFiles::ProjectFileBytes(const std::vector<std::string>& lines) const {
    return container_.LinesToBytes(lines);
}

bool ContainerFiles::ReadProjectLines(const std::string& path, std::vector<std::string>& lines) const {
    return container_.LoadLines(path, lines);
}

} // namespace hanu::project
