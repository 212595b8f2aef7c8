// Reading an icon file of any content, as the builder reads the project's icon: an
// IconFileError or an icon, never a crash. An icon read writes out in icon-file form and
// reads back as the same icon.
#include "fuzz_support.h"

#include "executable/icon.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace hanu;

namespace {

bool SameIcon(const executable::Icon& a, const executable::Icon& b) {
    const executable::IconFormat& x = a.format();
    const executable::IconFormat& y = b.format();
    return x.width == y.width && x.height == y.height && x.colourCount == y.colourCount &&
           x.reserved == y.reserved && x.planes == y.planes && x.bitCount == y.bitCount && a.image() == b.image();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::Scratch().file("icon.ico");
    fuzz::WriteFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        const executable::Icon icon = executable::Icon::LoadFromFile(path);
        fuzz::Expect(!icon.image().empty() && icon.image().size() <= size, "the image is part of the file");
        const std::string written = icon.SaveToIconFileForm();
        fuzz::Expect(SameIcon(executable::Icon::FromIconFile(written), icon), "an icon written reads back");
    } catch (const executable::IconFileError&) {
    }
    return 0;
}
