// TLzhn: the compression component. It writes and reads compressed files (a 4-byte length,
// then the LZHUF bit stream; see lzh_coder.h for the same in memory): the runtime template
// and function files.
#pragma once

#include <string>
#include <string_view>

namespace hanu::storage {

class TLzhn {
public:
    // Writes the stream's length and the compressed stream as the whole file (replacing a
    // read-only one, never leaving a half-written one); returns true. Throws FileError
    // "PATH파일을 만들 수 없습니다." when the file cannot be written.
    bool CompressStreamToFile(std::string_view stream, const std::string& path) const;

    // Reads the file and expands exactly its stated length into stream; returns true.
    // Throws FileError "PATH파일을 열 수 없습니다." when the file cannot be read, and
    // DamagedDataError (naming the path) for damaged data; stream is empty then.
    bool ExpandFileToStream(const std::string& path, std::string& stream) const;
};

} // namespace hanu::storage
