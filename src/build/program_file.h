// Writing a built program in place of an older one: the bytes go to a temporary file in
// the same folder, marked executable; the caller finishes it (the icon) and then puts it in
// place with one rename, so the target is never seen half-written.
#pragma once

#include <string>
#include <string_view>

namespace hanu::build {

class PendingProgramFile {
public:
    // Writes `bytes` to a new temporary file beside `target`. Throws std::system_error.
    PendingProgramFile(std::string target, std::string_view bytes);
    // Removes the temporary file unless it was put in place.
    ~PendingProgramFile();
    PendingProgramFile(const PendingProgramFile&) = delete;
    PendingProgramFile& operator=(const PendingProgramFile&) = delete;

    const std::string& TemporaryPath() const { return temporary_; }
    // Renames the temporary file over the target; false (the old target untouched) when
    // the target cannot be replaced.
    bool PutInPlace();

private:
    std::string target_;
    std::string temporary_;
    bool placed_ = false;
};

} // namespace hanu::build
