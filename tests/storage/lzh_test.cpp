/*
 * Checks the lzh coder against stored reference files and against the test-side classic coder
 * ClassicLzhuf, requiring identical packed bytes in both directions. It also round-trips mixed
 * data at edge sizes, and requires damaged or random images to either throw DamagedDataError or
 * produce bounded output. As withLength shows, an image is a 4-byte little-endian length followed
 * by the coded bits. The last test drives the file wrapper TLzhn. TLzhn reports open and create
 * failures as FileError, with the path followed by a CP949 message, and reports bad contents as
 * DamagedDataError.
 */
#include "storage/lzh_coder.h"
#include "storage/lzhn.h"
#include "storage/storage_error.h"

#include "classic_lzhuf.h"
#include "support/cp949.h"
#include "support/paths.h"

#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

namespace hanu::storage {
namespace {

using test::readFileBytes;
using test::TempDir;
using test::testdataPath;
using test::writeFileBytes;

// Each name has a plain .bin file and a packed .lzh file under testdata/lzh; both coders must
// produce exactly the packed one.
TEST(Lzh, ReferenceFilesCompressByteForByteAndExpandBack) {
    for (const char* name : {"hello", "spaces_5000", "korean_cp949_20k"}) {
        const std::string plain = readFileBytes(testdataPath(std::string("lzh/") + name + ".bin"));
        const std::string packed = readFileBytes(testdataPath(std::string("lzh/") + name + ".lzh"));
        EXPECT_EQ(lzh::Compress(plain), packed) << name;
        EXPECT_EQ(test::ClassicLzhuf::Compress(plain), packed) << name; // the baseline is sound
        EXPECT_EQ(lzh::Expand(packed), plain) << name;
    }
}

TEST(Lzh, OutputMatchesThePlainCoderOnLargeVariedInputs) {
    // Well past several tree rebuilds, with stale bytes of earlier input in the ring at the
    // end, long runs (60-byte matches), Korean text and incompressible stretches.
    std::mt19937 random(3);
    const std::string korean = readFileBytes(testdataPath("lzh/korean_cp949_20k.bin"));
    std::string mixed;
    // Random pieces are appended until the text reaches 400000 bytes. Seed 3 makes the mix the
    // same on every run.
    while (mixed.size() < 400000) {
        switch (random() % 5) {
        // A slice of the Korean file starting within its first 15000 bytes and up to 2999 bytes
        // long; substr stops early at the end of the file.
        case 0: mixed += korean.substr(random() % 15000, random() % 3000); break;
        // A run of up to 299 copies of one of the byte values 0 to 3.
        case 1: mixed.append(random() % 300, static_cast<char>(random() % 4)); break;
        case 2: for (int i = 0; i < 500; ++i) mixed.push_back(static_cast<char>(random())); break;
        case 3: for (int i = 0; i < 500; ++i) mixed.push_back("abcd"[random() % 4]); break;
        default: mixed += "Hanu builds programs from windows and events. "; break;
        }
    }
    // 120000 random bytes give a long stretch with almost nothing for the coder to match.
    std::string noise(120000, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    // The third input is 4100 bytes of the mix followed by 70 spaces; the fourth is one
    // 100000-byte run of zeros.
    for (const std::string& input : {mixed, noise, mixed.substr(0, 4100) + std::string(70, ' '), std::string(100000, '\0')}) {
        const std::string packed = lzh::Compress(input);
        // ASSERT stops at the first differing input, and the printed size shows which one failed.
        ASSERT_EQ(packed, test::ClassicLzhuf::Compress(input)) << input.size();
        ASSERT_EQ(lzh::Expand(packed), input);
        // The classic coder must also read lzh::Compress output, so images are interchangeable
        // both ways.
        ASSERT_EQ(test::ClassicLzhuf::Expand(packed), input);
    }
}

TEST(Lzh, EmptyStreamIsJustTheHeader) {
    // Zero bytes in gives just the four-byte length header holding 0, with no coded bits.
    EXPECT_EQ(lzh::Compress(""), std::string(4, '\0'));
    EXPECT_EQ(lzh::Expand(std::string(4, '\0')), "");
}

TEST(Lzh, RoundTripsOfMixedData) {
    // Long enough for the tree to be rebuilt at its frequency limit several times, with
    // text, runs, ring wrap-around and incompressible stretches.
    std::mt19937 random(7);
    std::string data;
    const std::string korean = test::cp949("하누는 한글로 프로그램을 짓는 환경입니다. ");
    while (data.size() < 300000) {
        switch (random() % 4) {
        case 0: data += korean; break;
        case 1: data.append(random() % 200, static_cast<char>(random())); break;
        case 2: for (int i = 0; i < 100; ++i) data.push_back(static_cast<char>(random())); break;
        default: data += "The quick brown fox jumps over the lazy dog. "; break;
        }
    }
    // Sizes 59, 60 and 61 straddle the 60-byte match length. Every prefix, including the full
    // 300000 bytes, must come back unchanged.
    for (const std::size_t size : {1u, 2u, 3u, 59u, 60u, 61u, 4096u, 4157u, 300000u}) {
        const std::string piece = data.substr(0, size);
        ASSERT_EQ(lzh::Expand(lzh::Compress(piece)), piece) << size;
    }
    const std::string runs(5000, 'x');
    const std::string packed = lzh::Compress(runs);
    // 5000 identical bytes must pack below 200 bytes, which only happens if long matches are used.
    EXPECT_LT(packed.size(), 200u);
    EXPECT_EQ(lzh::Expand(packed), runs);
}

TEST(Lzh, DamagedImagesAreRejected) {
    const std::string good = lzh::Compress(test::cp949("한글 문장 하나와 English text, repeated. 한글 문장 하나와"));
    // The coded bits without their header, reused below under false lengths.
    const std::string body = good.substr(4);
    // Writes the length as four little-endian bytes before the bits; for example 5000 (0x1388)
    // becomes 88 13 00 00.
    auto withLength = [&](std::uint32_t length, const std::string& bits) {
        std::string image;
        for (int i = 0; i < 4; ++i)
            image.push_back(static_cast<char>(length >> (8 * i)));
        return image + bits;
    };
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"shorter than the header", std::string("\x05\x00\x00", 3)},
        {"negative length", withLength(0xFFFFFFFFu, body)},
        {"more than the bits can hold", withLength(2000000000u, body)},
        {"length with no bits", withLength(1, "")},
        {"bits run out", withLength(5000, body)},
        {"truncated", good.substr(0, good.size() - 3)},
    };
    // Each image must throw DamagedDataError, and its label is printed on failure.
    for (const auto& [what, image] : damaged)
        EXPECT_THROW(lzh::Expand(image), DamagedDataError) << what;
}

TEST(Lzh, AnyBitsDecodeSafely) {
    // Arbitrary bits are symbols of the tree; whatever comes out must stay within bounds.
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        // A 4-byte header plus 0 to 299 random bytes of bits.
        std::string image(4 + random() % 300, '\0');
        for (char& c : image)
            c = static_cast<char>(random());
        image[3] = static_cast<char>(random() % 2); // plausible lengths up to 2^24
        try {
            const std::string out = lzh::Expand(image);
            // Throwing DamagedDataError is accepted. Output that does decode may be at most 48
            // bytes for each byte after the header.
            EXPECT_LE(out.size(), (image.size() - 4) * 48);
        } catch (const DamagedDataError&) {
        }
    }
}

TEST(Lzhn, FilesAndTheirErrors) {
    TempDir dir;
    const TLzhn lzhn;
    const std::string path = dir.file("f.cuf");
    writeFileBytes(path, "old");
    // The target is made read-only first, yet compressing must still succeed and replace its old
    // contents with the reference image.
    chmod(path.c_str(), 0444);
    const std::string plain = readFileBytes(testdataPath("lzh/korean_cp949_20k.bin"));
    EXPECT_TRUE(lzhn.CompressStreamToFile(plain, path));
    EXPECT_EQ(readFileBytes(path), readFileBytes(testdataPath("lzh/korean_cp949_20k.lzh")));
    // Presetting the stream to "stale" shows that expansion replaces its contents rather than
    // appending to them.
    std::string stream = "stale";
    EXPECT_TRUE(lzhn.ExpandFileToStream(path, stream));
    EXPECT_EQ(stream, plain);

    const std::string missing = dir.file("missing.cuf");
    try {
        lzhn.ExpandFileToStream(missing, stream);
        FAIL() << "no error";
    } catch (const FileError& e) {
        // The message is the path immediately followed by the CP949 text, with no separator.
        EXPECT_EQ(e.what(), missing + test::cp949("파일을 열 수 없습니다."));
    }
    const std::string unwritable = dir.file("no/folder.cuf");
    try {
        lzhn.CompressStreamToFile("x", unwritable);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.what(), unwritable + test::cp949("파일을 만들 수 없습니다."));
    }

    const std::string damaged = dir.file("damaged.cuf");
    // The header claims 65535 bytes (FF FF 00 00 little-endian), but only one byte of bits
    // follows.
    writeFileBytes(damaged, std::string("\xFF\xFF\x00\x00\x01", 5));
    stream = "stale";
    try {
        lzhn.ExpandFileToStream(damaged, stream);
        FAIL() << "no error";
    } catch (const DamagedDataError& e) {
        // rfind(damaged, 0) returns 0 only when the message starts with the file's path.
        EXPECT_EQ(std::string(e.what()).rfind(damaged, 0), 0u) << e.what();
    }
    // After a failed expansion the output stream is emptied, not left holding the old or partial
    // text.
    EXPECT_TRUE(stream.empty());
}

} // namespace
} // namespace hanu::storage
