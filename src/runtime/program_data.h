// What a built program carries behind the runtime: read from the program's own file.
#pragma once

#include "executable/format/layout.h"

#include <string>

namespace hanu::runtime {

class ProgramData {
public:
    // Reads the file's trailer, offset table and init block. Throws executable::format::LayoutError when
    // the file carries no data or damaged data, std::runtime_error when it cannot be read.
    explicit ProgramData(const std::string& path);

    const executable::format::ExecutableContents& contents() const { return contents_; }
    // The window block of that name (Latin case ignored); null when there is none.
    const executable::format::WindowBlock* findWindow(std::string_view name) const;
    // The payload of a window's block (a component stream, possibly with bytes after it).
    std::string windowPayload(const executable::format::WindowBlock& window) const;
    // The report of HANURUN_DESCRIBE (UTF-8): the init text, then one line per window.
    std::string describe() const;

private:
    std::uint32_t start_ = 0;  // where image_ starts in the file: the appended data's start
    std::string image_;
    storage::TFileQV container_;
    executable::format::ExecutableContents contents_;
};

} // namespace hanu::runtime
