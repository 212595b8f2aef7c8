// Putting the program icon into an arbitrary file image, and walking its resource model, must
// end in success or an EExeError, never in a crash or a hang.
#include "executable/exe_error.h"
#include "executable/exe_image.h"
#include "executable/icon.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

using namespace hanu::executable;

// The image is mapped from a file, so every input is written to the same temporary file,
// in memory when the system offers it (the fuzzer then waits on no disk).
class ImageFile {
public:
    ImageFile() {
        for (const char* folder : {"/dev/shm", "/tmp"}) {
            std::string pattern = std::string(folder) + "/hanu-fuzz-exe-XXXXXX";
            const int file = mkstemp(pattern.data());
            if (file >= 0) {
                close(file);
                path_ = pattern;
                return;
            }
        }
        std::abort();
    }
    ~ImageFile() { unlink(path_.c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

const std::string& ImagePath() {
    static const ImageFile file;
    return file.path();
}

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
    FILE* out = std::fopen(ImagePath().c_str(), "wb");
    if (!out)
        std::abort();
    if (size > 0 && std::fwrite(data, 1, size, out) != size)
        std::abort();
    std::fclose(out);

    static const Icon icon = DefaultProgramIcon();
    try {
        TQVExeImg image(ImagePath());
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
