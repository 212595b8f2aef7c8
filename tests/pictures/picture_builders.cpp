/*
 * Builds small picture files in memory, byte by byte, for the tests. A Writer appends bytes to a
 * string and writes 16- and 32-bit numbers in little- or big-endian order. Each builder makes its
 * own Writer, writes the fields in the format's order and returns the string. Fields that depend
 * on what comes later are patched afterwards through the Writer's string: the TIFF directory
 * offset and the EMF byte count. The WMF builder writes its records into a separate Writer first,
 * because the header holds their total size.
 */
#include "pictures/picture_builders.h"

#include <cstddef>

namespace hanu::test::pictures {

namespace {

class Writer {
public:
    explicit Writer(bool bigEndian = false) : bigEndian_(bigEndian) {}

    // Keeps only the low 8 bits; Number relies on this to write a wider value one byte at a time.
    void U8(std::uint32_t value) { bytes_.push_back(static_cast<char>(value & 0xFF)); }
    void U16(std::uint32_t value) { Number(value, 2); }
    void U32(std::uint32_t value) { Number(value, 4); }
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    void Raw(const std::string& bytes) { bytes_ += bytes; }
    void Raw(const Bytes& bytes) { bytes_.append(bytes.begin(), bytes.end()); }
    // Pads with zero bytes up to size, and also cuts anything beyond it.
    void PadTo(std::size_t size) { bytes_.resize(size, '\0'); }

    std::string& bytes() { return bytes_; }
    std::size_t size() const { return bytes_.size(); }

private:
    // Example: 0x0102 at width 2 is written 02 01 little-endian and 01 02 big-endian; bits above
    // the width are dropped.
    void Number(std::uint32_t value, int width) {
        for (int i = 0; i < width; ++i) {
            const int shift = bigEndian_ ? 8 * (width - 1 - i) : 8 * i;
            U8(value >> shift);
        }
    }

    bool bigEndian_;
    std::string bytes_;
};

// Overwrites four bytes at `at` in little-endian order; those bytes must already exist.
void PutLittle32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Red goes in the low byte, then green, then blue: (1, 2, 3) gives 0x030201.
std::uint32_t ColourRef(Colour colour) {
    return colour.red | (std::uint32_t{colour.green} << 8) | (std::uint32_t{colour.blue} << 16);
}

} // namespace

// --- PCX ---

std::string PcxHeader(const PcxLayout& layout) {
    Writer header;
    header.U8(layout.manufacturer);
    header.U8(layout.version);
    header.U8(1); // run-length encoding
    header.U8(layout.bitsPerPlane);
    header.U16(0);
    header.U16(0);
    // x-min and y-min are 0, so x-max and y-max are width - 1 and height - 1; a width of 0 becomes
    // 0xFFFF.
    header.U16(static_cast<std::uint32_t>(layout.width - 1));
    header.U16(static_cast<std::uint32_t>(layout.height - 1));
    header.U16(72);
    header.U16(72);
    for (const Colour& colour : layout.headerColours) {
        header.U8(colour.red);
        header.U8(colour.green);
        header.U8(colour.blue);
    }
    header.U8(0);
    header.U8(layout.planes);
    header.U16(layout.bytesPerLine);
    // The fields above take 68 bytes (16 of numbers, 48 of colours, 4 more), so 60 zero bytes
    // follow.
    header.PadTo(128);
    return header.bytes();
}

std::string PcxEncodeLine(const Bytes& line) {
    // The run length sits in the low six bits of 0xC0 | run, so 63 is the most one run can hold.
    constexpr std::size_t kLongestRun = 63;
    std::string encoded;
    for (std::size_t at = 0; at < line.size();) {
        std::size_t run = 1;
        while (at + run < line.size() && line[at + run] == line[at] && run < kLongestRun)
            ++run;
        // A lone byte of 0xC0 or more still needs a run prefix, or it would be read as one: {5, 5,
        // 5, 0xC8} encodes as C3 05 C1 C8.
        if (run > 1 || line[at] >= 0xC0)
            encoded += static_cast<char>(0xC0 | run);
        encoded += static_cast<char>(line[at]);
        at += run;
    }
    return encoded;
}

std::string PcxFile(const PcxLayout& layout, const std::vector<Bytes>& lines, const std::vector<Colour>& colourTable) {
    std::string file = PcxHeader(layout);
    // Each line is encoded on its own, so no run crosses from one line into the next.
    for (const Bytes& line : lines)
        file += PcxEncodeLine(line);
    if (!colourTable.empty()) {
        file += static_cast<char>(12);
        // Exactly 256 colours always follow the marker, 769 bytes in all: a shorter table is
        // filled with black and a longer one is cut.
        for (std::size_t i = 0; i < 256; ++i) {
            const Colour colour = i < colourTable.size() ? colourTable[i] : Colour{};
            file += static_cast<char>(colour.red);
            file += static_cast<char>(colour.green);
            file += static_cast<char>(colour.blue);
        }
    }
    return file;
}

// --- CDR preview ---

std::string CdrFile(int width, int height, std::uint16_t bitCount, const std::vector<Colour>& colourTable,
                    const Bytes& pixelBytes, std::uint32_t compression) {
    Writer file;
    // The explicit length 20 keeps the zero bytes inside the fixed drawing header, which would
    // otherwise end the string.
    file.Raw(std::string("RIFF\x10\x00\x00\x00" "CDR5vrsn\x02\x00\x00\x00", 20));
    file.Raw(std::string("BM"));
    // The three 32-bit fields of the 14-byte file header after "BM" are all written as zero.
    file.U32(0);
    file.U32(0);
    file.U32(0);
    file.U32(40);
    file.I32(width);
    file.I32(height);
    file.U16(1);
    file.U16(bitCount);
    file.U32(compression);
    file.U32(static_cast<std::uint32_t>(pixelBytes.size()));
    file.U32(2835);
    file.U32(2835);
    file.U32(static_cast<std::uint32_t>(colourTable.size())); // colours used: the reader ignores it
    file.U32(0);
    // Four bytes a colour in blue, green, red order, so n colours take 4n bytes ahead of the
    // pixels, which go in as given, padding and row order included.
    for (const Colour& colour : colourTable) {
        file.U8(colour.blue);
        file.U8(colour.green);
        file.U8(colour.red);
        file.U8(0);
    }
    file.Raw(pixelBytes);
    return file.bytes();
}

// --- TIFF ---

std::string TiffFile(const TiffLayout& layout, const Bytes& pixelBytes) {
    constexpr std::uint16_t kShort = 3;
    constexpr std::uint16_t kLong = 4;
    struct Entry {
        std::uint16_t tag;
        std::uint16_t type;
        std::uint32_t count;
        std::uint32_t value;
    };
    Writer file(layout.bigEndian);
    file.Raw(std::string(layout.bigEndian ? "MM" : "II"));
    file.U16(42);
    file.U32(8);

    // After the header: pixels, bits per sample values, then the directory.
    const std::uint32_t pixelsAt = 8;
    const std::uint32_t bitsAt = pixelsAt + static_cast<std::uint32_t>(pixelBytes.size());
    // Pixels start right after the 8-byte header and are followed by one 16-bit bits-per-sample
    // value for each sample; 6 pixel bytes and 3 samples give bitsAt 14 and directoryAt 20.
    const std::uint32_t directoryAt = bitsAt + 2u * layout.samplesPerPixel;

    // Tags are listed in increasing order; 258 holds bitsPerSample itself for one sample and
    // otherwise the offset of the values written below, and rows per strip equal to the height
    // make a single strip.
    std::vector<Entry> entries{
        {256, kLong, 1, static_cast<std::uint32_t>(layout.width)},
        {257, kLong, 1, static_cast<std::uint32_t>(layout.height)},
        {258, kShort, layout.samplesPerPixel, layout.samplesPerPixel == 1 ? layout.bitsPerSample : bitsAt},
        {259, kShort, 1, layout.compression},
        {262, kShort, 1, layout.photometric},
        {273, kLong, 1, pixelsAt},
        {277, kShort, 1, layout.samplesPerPixel},
        {278, kLong, 1, static_cast<std::uint32_t>(layout.height)},
        {279, kLong, 1, static_cast<std::uint32_t>(pixelBytes.size())},
    };

    // Directory pointer of the header.
    std::string& bytes = file.bytes();
    file.Raw(pixelBytes);
    for (std::uint16_t i = 0; i < layout.samplesPerPixel; ++i)
        file.U16(layout.bitsPerSample);
    Writer pointer(layout.bigEndian);
    pointer.U32(directoryAt);
    // The header was written with 8 as a placeholder at bytes 4 to 7; this puts the directory
    // offset there in the file's byte order.
    bytes.replace(4, 4, pointer.bytes());

    file.U16(static_cast<std::uint32_t>(entries.size()));
    for (const Entry& entry : entries) {
        file.U16(entry.tag);
        file.U16(entry.type);
        file.U32(entry.count);
        // Each entry is 12 bytes: here the short value fills two bytes and two zero bytes pad the
        // 4-byte field, while other entries take all four.
        if (entry.type == kShort && entry.count <= 2) {
            // A short value sits in the first two bytes of the value field.
            file.U16(entry.value);
            file.U16(0);
        } else {
            file.U32(entry.value);
        }
    }
    file.U32(0);
    return file.bytes();
}

// --- Metafiles ---

std::string WmfFile(int width, int height, Colour fill) {
    Writer records;
    // The record size counts 16-bit words, 2 for the size and 1 for the function plus the
    // parameters, so the window origin record is 5 words.
    const auto record = [&records](std::uint16_t function, const std::vector<std::uint16_t>& words) {
        records.U32(static_cast<std::uint32_t>(3 + words.size()));
        records.U16(function);
        for (const std::uint16_t word : words)
            records.U16(word);
    };
    const std::uint32_t colour = ColourRef(fill);
    constexpr std::uint16_t kNullPen = 5;
    record(0x020B, {0, 0});                                                              // window origin
    record(0x020C, {static_cast<std::uint16_t>(height), static_cast<std::uint16_t>(width)}); // window extent
    // The pen is created before the brush, so selecting objects 0 and 1 selects the pen and then
    // the brush.
    record(0x02FA, {kNullPen, 0, 0, 0, 0});                                              // pen, no outline
    record(0x012D, {0});
    record(0x02FC, {0, static_cast<std::uint16_t>(colour & 0xFFFF), static_cast<std::uint16_t>(colour >> 16), 0}); // solid brush
    record(0x012D, {1});
    record(0x041B, {static_cast<std::uint16_t>(height), static_cast<std::uint16_t>(width), 0, 0}); // rectangle
    record(0x0000, {});                                                                  // end

    Writer file;
    file.U32(0x9AC6CDD7);
    file.U16(0);
    file.U16(0);
    file.U16(0);
    file.U16(static_cast<std::uint32_t>(width));
    file.U16(static_cast<std::uint32_t>(height));
    file.U16(96);
    file.U32(0);
    // XORs the ten 16-bit little-endian words written so far, the first 20 bytes of the placeable
    // header.
    std::uint16_t checksum = 0;
    for (std::size_t i = 0; i < 20; i += 2)
        checksum ^= static_cast<std::uint16_t>(static_cast<std::uint8_t>(file.bytes()[i]) |
                                               (static_cast<std::uint8_t>(file.bytes()[i + 1]) << 8));
    file.U16(checksum);
    const std::size_t headerWords = 9;
    file.U16(1);
    file.U16(headerWords);
    file.U16(0x0300);
    // File size in words after the placeable header: 9 header words plus 43 record words (5, 5, 8,
    // 4, 7, 4, 7, 3) makes 52.
    file.U32(static_cast<std::uint32_t>(headerWords + records.size() / 2));
    // Two objects, the pen and the brush; the largest record is the pen's, 3 + 5 = 8 words.
    file.U16(2);
    file.U32(8);
    file.U16(0);
    file.Raw(records.bytes());
    return file.bytes();
}

std::string EmfFile(int width, int height, Colour fill) {
    constexpr std::uint32_t kHeaderSize = 88;
    constexpr std::uint32_t kNullPen = 0x80000008;
    Writer file;
    file.U32(1);
    file.U32(kHeaderSize);
    file.I32(0); // bounds, inclusive
    file.I32(0);
    file.I32(width - 1);
    file.I32(height - 1);
    // The frame in hundredths of a millimetre, at 96 dots per inch as the device says below.
    file.I32(0);
    file.I32(0);
    // For example, 96 pixels give 96 × 2540 / 96 = 2,540 hundredths, one inch.
    file.I32(width * 2540 / 96);
    file.I32(height * 2540 / 96);
    file.U32(0x464D4520); // " EMF"
    file.U32(0x10000);
    file.U32(0); // bytes, set below
    // Six records: this header, the brush, two selections, the rectangle and the end.
    file.U32(6);
    file.U16(2);
    file.U16(0);
    file.U32(0);
    file.U32(0);
    file.U32(0);
    file.I32(1024); // device pixels
    file.I32(768);
    // Integer division makes the device 270 by 203 millimetres.
    file.I32(1024 * 254 / 960); // device millimetres, 96 dots per inch
    file.I32(768 * 254 / 960);
    // Brush, selected; no pen; the rectangle; the end.
    file.U32(39);
    file.U32(24);
    file.U32(1);
    file.U32(0);
    file.U32(ColourRef(fill));
    file.U32(0);
    file.U32(37);
    file.U32(12);
    file.U32(1);
    file.U32(37);
    file.U32(12);
    file.U32(kNullPen);
    file.U32(43);
    file.U32(24);
    file.I32(0);
    file.I32(0);
    file.I32(width);
    file.I32(height);
    file.U32(14);
    file.U32(20);
    file.U32(0);
    file.U32(16);
    file.U32(20);
    // Offset 48 comes after type, size, bounds, frame, signature and version; for these records
    // the total is 88 + 24 + 12 + 12 + 24 + 20 = 180 bytes.
    PutLittle32(file.bytes(), 48, static_cast<std::uint32_t>(file.size()));
    return file.bytes();
}

// --- GIF ---

std::string GifFile(Colour colour) {
    Writer file;
    file.Raw(std::string("GIF89a"));
    file.U16(1);
    file.U16(1);
    // The global table flag with size bits 0 gives a table of 2 entries: `colour`, then black.
    file.U8(0x80); // a global table of two colours
    file.U8(0);
    file.U8(0);
    file.U8(colour.red);
    file.U8(colour.green);
    file.U8(colour.blue);
    file.U8(0);
    file.U8(0);
    file.U8(0);
    file.U8(0x2C); // the image
    file.U16(0);
    file.U16(0);
    file.U16(1);
    file.U16(1);
    file.U8(0);
    file.U8(2); // smallest code size
    // One 2-byte data sub-block, then the zero-length block that ends the image data.
    file.Raw(std::string("\x02\x44\x01\x00", 4));
    file.U8(0x3B);
    return file.bytes();
}

std::string AnimatedGifFile(const std::vector<Colour>& frames) {
    Writer file;
    file.Raw(std::string("GIF89a"));
    file.U16(1);
    file.U16(1);
    file.U8(0); // no global table: each frame brings its own
    file.U8(0);
    file.U8(0);
    // Each frame is a 1 × 1 image at the origin with its own two-entry table, `colour` then black,
    // and the same image data as GifFile.
    for (const Colour& colour : frames) {
        file.U8(0x2C);
        file.U16(0);
        file.U16(0);
        file.U16(1);
        file.U16(1);
        file.U8(0x80); // a local table of two colours
        file.U8(colour.red);
        file.U8(colour.green);
        file.U8(colour.blue);
        file.U8(0);
        file.U8(0);
        file.U8(0);
        file.U8(2);
        file.Raw(std::string("\x02\x44\x01\x00", 4));
    }
    file.U8(0x3B);
    return file.bytes();
}

} // namespace hanu::test::pictures
