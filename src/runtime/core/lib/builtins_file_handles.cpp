// File handles (entries 41-50): open, read, write and seek files by small numbers. Bytes go
// in and out as they are (texts are CP949 byte strings); a handle that is not open makes a
// call return its failure value.
#include "runtime/core/lib/builtin.h"
#include "runtime/core/lib/library_state.h"
#include "runtime/core/system/system_layer.h"
#include "runtime/core/vm/run_error.h"

#include <fcntl.h>
#include <unistd.h>

namespace hanu::runtime::core {

namespace {

constexpr double kFailed = -1.0;
constexpr int kAccessBits = 3; // ㅍㅇ읽기 0, ㅍㅇ쓰기 1, ㅍㅇ읽고쓰기 2; share flags above are ignored
constexpr std::size_t kChunk = 4096;
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kLineBreaks = "\r\n";
constexpr std::size_t kLineChunk = 256;

FileHandles& files(BuiltinCall& c) { return c.services.state().files; }
int fdOf(BuiltinCall& c) { return files(c).descriptor(NumberArgument(c, 0)); }

// Reads up to `count` bytes; what was read before an error is kept.
std::string readBytes(int fd, double count) {
    std::string bytes;
    if (fd < 0 || !(count > 0))
        return bytes;
    const auto wanted = static_cast<std::size_t>(std::min(count, 1e9));
    while (bytes.size() < wanted) {
        char buffer[kChunk];
        const ssize_t got = ::read(fd, buffer, std::min(kChunk, wanted - bytes.size()));
        if (got <= 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

// Writes every byte; the count written, or -1.
double writeBytes(int fd, std::string_view bytes) {
    if (fd < 0)
        return kFailed;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0)
            return kFailed;
        done += static_cast<std::size_t>(wrote);
    }
    return static_cast<double>(done);
}

Value createFile(BuiltinCall& c) {
    const auto path = c.services.system().hostPath(TextArgument(c, 0));
    return Value::number(files(c).open(path, O_RDWR | O_CREAT | O_TRUNC));
}

Value openFile(BuiltinCall& c) {
    static constexpr int kFlags[] = {O_RDONLY, O_WRONLY, O_RDWR, O_RDWR};
    const int access = static_cast<int>(NumberArgument(c, 1)) & kAccessBits;
    const auto path = c.services.system().hostPath(TextArgument(c, 0));
    return Value::number(files(c).open(path, kFlags[access]));
}

Value closeFile(BuiltinCall& c) {
    files(c).close(NumberArgument(c, 0));
    return {};
}

Value readFile(BuiltinCall& c) { return Value::text(readBytes(fdOf(c), NumberArgument(c, 1))); }

Value writeFile(BuiltinCall& c) { return Value::number(writeBytes(fdOf(c), TextArgument(c, 1))); }

Value readHex(BuiltinCall& c) {
    const std::string bytes = readBytes(fdOf(c), NumberArgument(c, 1));
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (unsigned char byte : bytes) {
        hex += kHexDigits[byte >> 4];
        hex += kHexDigits[byte & 0xF];
    }
    return Value::text(hex);
}

int hexValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return -1;
}

Value writeHex(BuiltinCall& c) {
    std::string digits;
    for (char ch : TextArgument(c, 1)) {
        if (ch == ' ' || ch == '\t')
            continue;
        if (hexValue(ch) < 0)
            throw RunError(rtBadArgument);
        digits += ch;
    }
    if (digits.size() % 2 != 0)
        throw RunError(rtBadArgument);
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(hexValue(digits[i]) * 16 + hexValue(digits[i + 1]));
    return Value::number(writeBytes(fdOf(c), bytes));
}

Value seekFile(BuiltinCall& c) {
    static constexpr int kOrigins[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    const int fd = fdOf(c);
    const double origin = NumberArgument(c, 2);
    if (fd < 0 || !(origin >= 0 && origin <= 2))
        return Value::number(kFailed);
    const off_t at = ::lseek(fd, static_cast<off_t>(NumberArgument(c, 1)), kOrigins[static_cast<int>(origin)]);
    return Value::number(at < 0 ? kFailed : static_cast<double>(at));
}

// The next line without its end (LF, CR LF or CR); "" at the end of the file. Reads ahead
// in chunks and gives back what follows the line, so that the other calls see the file
// position just after it.
Value readLine(BuiltinCall& c) {
    const int fd = fdOf(c);
    std::string line;
    if (fd < 0)
        return Value::text(line);
    char buffer[kLineChunk];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        const std::string_view chunk(buffer, static_cast<std::size_t>(got));
        const std::size_t end = chunk.find_first_of(kLineBreaks);
        if (end == std::string_view::npos) {
            line.append(chunk);
            continue;
        }
        line.append(chunk.substr(0, end));
        std::size_t next = end + 1;
        if (chunk[end] == '\r') {
            if (next == chunk.size()) {
                char after = 0;
                if (::read(fd, &after, 1) == 1 && after != '\n')
                    ::lseek(fd, -1, SEEK_CUR);
            } else if (chunk[next] == '\n') {
                ++next;
            }
        }
        ::lseek(fd, -static_cast<off_t>(chunk.size() - next), SEEK_CUR);
        break;
    }
    return Value::text(line);
}

Value writeLine(BuiltinCall& c) {
    std::string line = TextArgument(c, 1);
    line += kLineEnd;
    return Value::number(writeBytes(fdOf(c), line));
}

constexpr BuiltinRow kFileHandles[] = {
    {"파일만들어", createFile}, {"파일열어", openFile},         {"파일닫아", closeFile},
    {"파일읽어", readFile},     {"파일써", writeFile},           {"파일이진읽어", readHex},
    {"파일이진써", writeHex},   {"파일위치이동", seekFile},       {"파일줄읽어", readLine},
    {"파일줄써", writeLine},
};

} // namespace

std::span<const BuiltinRow> FileHandleBuiltins() { return kFileHandles; }

} // namespace hanu::runtime::core
