// The open files of a program's file handles (small numbers from 1). Reads are served from a
// block read ahead, so that reading a file line by line costs a system call a block, not two
// a line; writes go to the file at once. Whenever anything but a read acts on a handle, or a
// write acts on any handle, what was read ahead is given back first: the descriptor's
// position is then the handle's, and no read sees bytes older than a write of the program.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::runtime::core {

class FileHandles {
public:
    // How a handle's position moves: from the start, from where it is, from the end.
    enum class Origin { Start, Current, End };

    FileHandles() = default;
    ~FileHandles();
    FileHandles(const FileHandles&) = delete;
    FileHandles& operator=(const FileHandles&) = delete;

    // Opens with open(2) flags; the handle, or -1.
    int open(const std::filesystem::path& path, int flags);
    bool isOpen(double handle) const;
    void close(double handle);

    // Up to `count` bytes from the handle's position; what was read before an error is kept;
    // "" at the end or for a handle that is not open.
    std::string read(double handle, std::size_t count);
    // The next line without its end (LF, CR LF or CR); "" at the end.
    std::string readLine(double handle);
    // Writes every byte; the count written, or -1.
    double write(double handle, std::string_view bytes);
    // Moves the position; the new position, or -1.
    double seek(double handle, double offset, Origin origin);

private:
    struct OpenFile {
        int fd = -1;
        std::string ahead;    // bytes read from the descriptor but not yet by the program
        std::size_t used = 0; // how many of them the program has read
        std::size_t unread() const { return ahead.size() - used; }
    };

    OpenFile* find(double handle);
    const OpenFile* find(double handle) const;
    // Reads the next block after what is ahead; false at the end or on an error.
    static bool readAhead(OpenFile& file);
    // Gives back what was read ahead: the descriptor's position becomes the handle's.
    static void settle(OpenFile& file);

    std::vector<OpenFile> files_; // slot i is handle i + 1; fd -1 when free
};

} // namespace hanu::runtime::core
