// File handles (entries 41-50): open, read, write and seek files by small numbers (the
// handle table is lib/file_handles.h). Bytes go in and out as they are (texts are CP949 byte
// strings); a handle that is not open makes a call return its failure value.
#include "runtime/core/lib/builtin.h"
#include "runtime/core/lib/hex_text.h"
#include "runtime/core/lib/library_state.h"
#include "runtime/core/system/system_layer.h"
#include "runtime/core/vm/run_error.h"

#include <algorithm>
#include <fcntl.h>

namespace hanu::runtime::core {

namespace {

constexpr double kFailed = -1.0;
constexpr int kAccessBits = 3; // ㅍㅇ읽기 0, ㅍㅇ쓰기 1, ㅍㅇ읽고쓰기 2; share flags above are ignored
constexpr std::string_view kLineEnd = "\r\n";

FileHandles& files(BuiltinCall& c) { return c.services.state().files; }

// A byte count argument: at most a billion, nothing for a count that is not positive.
std::size_t countOf(double count) { return count > 0 ? static_cast<std::size_t>(std::min(count, 1e9)) : 0; }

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

Value readFile(BuiltinCall& c) {
    return Value::text(files(c).read(NumberArgument(c, 0), countOf(NumberArgument(c, 1))));
}

Value writeFile(BuiltinCall& c) { return Value::number(files(c).write(NumberArgument(c, 0), TextArgument(c, 1))); }

Value readHex(BuiltinCall& c) {
    return Value::text(HexText(files(c).read(NumberArgument(c, 0), countOf(NumberArgument(c, 1)))));
}

Value writeHex(BuiltinCall& c) {
    const std::optional<std::string> bytes = HexBytes(TextArgument(c, 1));
    if (!bytes)
        throw RunError(rtBadArgument);
    return Value::number(files(c).write(NumberArgument(c, 0), *bytes));
}

Value seekFile(BuiltinCall& c) {
    const double origin = NumberArgument(c, 2);
    if (!(origin == 0 || origin == 1 || origin == 2))
        return Value::number(kFailed);
    return Value::number(files(c).seek(NumberArgument(c, 0), NumberArgument(c, 1),
                                       static_cast<FileHandles::Origin>(static_cast<int>(origin))));
}

Value readLine(BuiltinCall& c) { return Value::text(files(c).readLine(NumberArgument(c, 0))); }

Value writeLine(BuiltinCall& c) {
    std::string line = TextArgument(c, 1);
    line += kLineEnd;
    return Value::number(files(c).write(NumberArgument(c, 0), line));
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
