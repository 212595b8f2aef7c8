// Small picture files made byte by byte for the tests and the fuzz seeds: PCX, the preview
// inside a CDR drawing, TIFF, WMF and EMF. Each builder writes a well-formed file from a few
// facts; the tests damage them where they need a broken one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hanu::test::pictures {

using Bytes = std::vector<std::uint8_t>;

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// --- PCX ---
struct PcxLayout {
    std::uint8_t manufacturer = 10;
    std::uint8_t version = 5;
    std::uint8_t bitsPerPlane = 8;
    std::uint8_t planes = 1;
    int width = 1;
    int height = 1;
    std::uint16_t bytesPerLine = 2;
    std::array<Colour, 16> headerColours{};
};

// The 128-byte header.
std::string PcxHeader(const PcxLayout& layout);
// One line run-length encoded: repeats become runs, bytes of 0xC0 and above runs of one.
std::string PcxEncodeLine(const Bytes& line);
// Header, each line (planes one after the other) encoded, and the 256-colour table after the
// marker byte 12 when `colourTable` is not empty.
std::string PcxFile(const PcxLayout& layout, const std::vector<Bytes>& lines,
                    const std::vector<Colour>& colourTable = {});

// --- CDR preview ---
// A drawing file whose preview is the given device-independent bitmap: 20 bytes of drawing
// header, a 14-byte bitmap file header, the information header, `colourTable` (4 bytes a
// colour) and `pixelBytes` as stored (bottom row first, each row padded to four bytes).
std::string CdrFile(int width, int height, std::uint16_t bitCount, const std::vector<Colour>& colourTable,
                    const Bytes& pixelBytes, std::uint32_t compression = 0);

// --- TIFF ---
struct TiffLayout {
    bool bigEndian = false;
    int width = 1;
    int height = 1;
    std::uint16_t bitsPerSample = 8;
    std::uint16_t samplesPerPixel = 1;
    std::uint16_t compression = 1;
    std::uint16_t photometric = 1;
};
// One uncompressed strip holding `pixelBytes`.
std::string TiffFile(const TiffLayout& layout, const Bytes& pixelBytes);

// --- Metafiles ---
// A placeable WMF of width × height pixels at 96 dots per inch, filled by one rectangle of
// `fill` without outline.
std::string WmfFile(int width, int height, Colour fill);
// An EMF of width × height device pixels filled by one rectangle of `fill` without outline.
std::string EmfFile(int width, int height, Colour fill);

// --- GIF ---
// A 1 × 1 GIF whose one pixel is `colour`.
std::string GifFile(Colour colour);
// A 1 × 1 GIF with one frame of each colour.
std::string AnimatedGifFile(const std::vector<Colour>& frames);

} // namespace hanu::test::pictures
