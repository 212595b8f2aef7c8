// hanu_fuzz_picture_seeds CORPUS: writes the seeds of the picture readers' fuzz targets into
// CORPUS/pcx_file/, CORPUS/cdr_preview/, CORPUS/stored_picture/ and CORPUS/rich_text/: one
// small file of each layout the readers decode, made by the tests' own picture builders.
// fuzz/make-corpus.sh runs it.
#include "../fuzz_support.h"

#include "pictures/picture_builders.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace hanu;
namespace builders = hanu::test::pictures;

namespace {

// Makes CORPUS/target and any missing parents before writing the seed; create_directories does
// nothing when the folder already exists.
void Add(const std::filesystem::path& corpus, const char* target, const char* name, const std::string& bytes) {
    const std::filesystem::path folder = corpus / target;
    std::filesystem::create_directories(folder);
    fuzz::WriteFile((folder / name).string(), bytes);
}

std::vector<builders::Colour> Greys(std::size_t count) {
    std::vector<builders::Colour> table(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Spreads count levels evenly from 0 to 255: count 2 gives 0 and 255, count 16 gives steps
        // of 17, count 256 gives i itself. count must be at least 2, since it divides by count -
        // 1.
        const auto level = static_cast<std::uint8_t>(i * 255 / (count - 1));
        table[i] = {level, level, level};
    }
    return table;
}

} // namespace

// Exactly one argument, the corpus folder; anything else prints the usage line and exits with 2.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: hanu_fuzz_picture_seeds CORPUS\n");
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    using builders::PcxFile;
    using builders::PcxLayout;

    // Twelve one-bit pixels fill 12 bits of each 2-byte line, so the low 4 bits of each row's
    // second byte are padding.
    Add(corpus, "pcx_file", "one-bit.pcx",
        PcxFile({.bitsPerPlane = 1, .planes = 1, .width = 12, .height = 2, .bytesPerLine = 2},
                {{0xAA, 0x50}, {0xFF, 0xF0}}));
    // Each row lists all four planes in turn, 2 bytes per plane, so a row of 3 pixels takes 8
    // bytes.
    Add(corpus, "pcx_file", "four-planes.pcx",
        PcxFile({.bitsPerPlane = 1, .planes = 4, .width = 3, .height = 1, .bytesPerLine = 2},
                {{0xA0, 0, 0x60, 0, 0x20, 0, 0xA0, 0}}));
    // Three 4-bit pixels take 12 bits, so each 2-byte line ends in one unused nibble.
    Add(corpus, "pcx_file", "four-bits.pcx",
        PcxFile({.version = 3, .bitsPerPlane = 4, .planes = 1, .width = 3, .height = 2, .bytesPerLine = 2},
                {{0x12, 0x30}, {0x45, 0x60}}));
    // Five 2-bit pixels take 10 bits of the 2-byte line.
    Add(corpus, "pcx_file", "two-bits.pcx",
        PcxFile({.bitsPerPlane = 2, .planes = 1, .width = 5, .height = 1, .bytesPerLine = 2}, {{0x1B, 0x80}}));
    // One byte per pixel indexes a 256-entry grey table that runs from black to white.
    Add(corpus, "pcx_file", "eight-bits-table.pcx",
        PcxFile({.version = 5, .width = 4, .height = 2, .bytesPerLine = 4}, {{0, 0, 0, 200}, {7, 7, 255, 255}},
                Greys(256)));
    // Three planes of one byte per pixel; width 3 against 4 bytes per line leaves one padding byte
    // at the end of each plane.
    Add(corpus, "pcx_file", "colour-planes.pcx",
        PcxFile({.bitsPerPlane = 8, .planes = 3, .width = 3, .height = 2, .bytesPerLine = 4},
                {{1, 2, 3, 0, 4, 4, 4, 0, 200, 201, 202, 0}, {9, 9, 9, 0, 8, 8, 8, 0, 7, 7, 7, 0}}));

    using builders::CdrFile;
    // Each row of pixels takes a multiple of four bytes: 9 one-bit pixels need 2 bytes, padded to
    // 4, so two rows give 8 bytes.
    Add(corpus, "cdr_preview", "one-bit.cdr", CdrFile(9, 2, 1, Greys(2), {0xAA, 0x80, 0, 0, 0x55, 0, 0, 0}));
    Add(corpus, "cdr_preview", "four-bits.cdr", CdrFile(3, -2, 4, Greys(16), {0x12, 0x30, 0, 0, 0xF0, 0, 0, 0}));
    Add(corpus, "cdr_preview", "eight-bits.cdr", CdrFile(3, 2, 8, Greys(256), {10, 11, 12, 0, 20, 21, 22, 0}));
    Add(corpus, "cdr_preview", "sixteen-bits.cdr", CdrFile(2, 1, 16, {}, {0x1F, 0x00, 0x00, 0x7C}));
    // Three 24-bit pixels take 9 bytes, padded to 12 for the single row.
    Add(corpus, "cdr_preview", "twenty-four-bits.cdr",
        CdrFile(3, 1, 24, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0}));
    Add(corpus, "cdr_preview", "thirty-two-bits.cdr", CdrFile(1, 2, 32, {}, {1, 2, 3, 0, 4, 5, 6, 0}));
    // Stored pictures in each frame, and the text of a rich-text document.
    const std::string wmf = builders::WmfFile(4, 3, {1, 2, 3});
    const std::string emf = builders::EmfFile(4, 3, {1, 2, 3});
    const std::string gif = builders::GifFile({9, 8, 7});
    // Writes n as four bytes, low byte first: 300 becomes 2C 01 00 00.
    auto size = [](std::size_t n) {
        return std::string{static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
                           static_cast<char>((n >> 16) & 0xFF), static_cast<char>((n >> 24) & 0xFF)};
    };
    // The size field of the metafile seeds counts four bytes more than the picture itself, while
    // the GIF seeds count the picture alone.
    Add(corpus, "stored_picture", "metafile.bin", std::string("\x09TMetafile") + size(wmf.size() + 4) + wmf);
    Add(corpus, "stored_picture", "enhanced.bin", std::string("\x09TMetafile") + size(emf.size() + 4) + emf);
    Add(corpus, "stored_picture", "gif.bin", std::string("\x09TGIFImage") + size(gif.size()) + gif);
    // A size field and the GIF with no type name in front of them.
    Add(corpus, "stored_picture", "sized.bin", size(gif.size()) + gif);
    // One document covering a font table, a paragraph break, hex-escaped bytes, an ignorable
    // destination group, a Unicode escape with its one-character fallback and a tab.
    Add(corpus, "rich_text", "document.rtf",
        "{\\fonttbl{\\f0 Arial;}}\\f0 one\\par \\'b0\\'a1{\\*\\generator x;}\\uc1\\u44032?\\tab}");
    std::printf("picture seeds written into %s\n", corpus.string().c_str());
    return 0;
}
