// Putting the program icon into an arbitrary file image, and walking its resource model, must
// end in success or an EExeError, never in a crash or a hang.
#include "fuzz_support.h"

#include "executable/exe_error.h"
#include "executable/exe_image.h"
#include "executable/icon.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace hanu::executable;

constexpr int kMaxDepth = 4;
constexpr int kMaxItems = 4096;

void Walk(TResourceList& list, int depth, int& budget) {
    for (std::size_t i = 0; i < list.Count() && budget > 0; ++i, --budget) {
        TResourceItem& item = list.Item(i);
        std::string stream;
        (void)item.DisplayName();
        (void)item.TypeName();
        item.SaveToStream(stream);
        if (item.IsList() && depth < kMaxDepth)
            Walk(item.List(), depth + 1, budget);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The image is mapped from a file.
    const std::string path = hanu::fuzz::Scratch().file("image");
    hanu::fuzz::WriteFile(path, std::string_view(reinterpret_cast<const char*>(data), size));

    static const Icon icon = DefaultProgramIcon();
    try {
        TQVExeImg image(path);
        try {
            int budget = kMaxItems;
            Walk(image.ResourceRoot(), 0, budget);
        } catch (const EExeError&) {
        }
        image.ReplaceIcon(icon);
    } catch (const EExeError&) {
    }
    return 0;
}
