/*
 * Tests TFileQV, which writes a six-byte signature and a two-byte little-endian seed and either
 * XORs a byte stream with generator draws or stores lines as length-prefixed records whose bytes
 * are raised by draws. Container fixes the signature and seed so every output is deterministic.
 * The tests check exact layouts against draws worked out by NextState, round-trip seeds 0 to 59,
 * and feed damaged images that must return false with the destination emptied. The file tests
 * cover saving over read-only targets, reading back, and how missing files and folders are
 * reported.
 */
#include "storage/file_qv.h"
#include "storage/storage_error.h"

#include "support/cp949.h"
#include "support/paths.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace hanu::storage {
namespace {

using test::readFileBytes;
using test::TempDir;
using test::writeFileBytes;
using test::cp949;

// Each int is cut to a char, so values such as 0xFF or 0 can be written inline in expected images.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (const int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

// A fixed seed replaces the clock seed, which makes every scrambled byte predictable.
TFileQV Container(std::string_view signature, std::uint16_t seed) {
    TFileQV container;
    container.SetDataHeader(std::string(signature));
    container.FixSeed(seed);
    return container;
}

// The draws computed here independently of the production generator.
std::uint32_t NextState(std::uint32_t state) { return state * 134775813u + 1u; }

TEST(FileQV, NewContainerCarriesTheTextSignatureAndAClockSeed) {
    TFileQV container;
    EXPECT_EQ(container.DataHeader(), "Q&VTXT");
    std::string out;
    container.Scramble("", out);
    ASSERT_EQ(out.size(), 8u);
    EXPECT_EQ(out.substr(0, 6), "Q&VTXT");
    // The clock seed is expected below 60, so it fits in the low seed byte and the high byte stays
    // zero.
    EXPECT_LT(static_cast<unsigned char>(out[6]), 60);
    EXPECT_EQ(out[7], '\0');
}

TEST(FileQV, StreamContainerLayout) {
    std::string out;
    Container(kProjectSignature, 17).Scramble("", out);
    EXPECT_EQ(out, "Q&VQVP" + Bytes({17, 0})); // empty payload: signature and seed only

    // Seed 1: draw 0 = 0x08088405, draw 1 = 0xDC6DAC1E; the fifth byte takes the low byte.
    Container(kProjectSignature, 1).Scramble(Bytes({0, 0, 0, 0, 0xFF}), out);
    EXPECT_EQ(out, "Q&VQVP" + Bytes({1, 0, 0x05, 0x84, 0x08, 0x08, 0xFF ^ 0x1E}));

    Container(kWindowSignature, 0x1234).Scramble("abc", out); // any 16-bit seed is stored
    EXPECT_EQ(out.substr(0, 8), "Q&VQVW" + Bytes({0x34, 0x12}));
}

TEST(FileQV, StreamContainerRoundTripsForEverySeed) {
    std::string payload;
    for (int i = 0; i < 1031; ++i)
        payload.push_back(static_cast<char>(i * 37 + 11));
    for (std::uint16_t seed = 0; seed < 60; ++seed) {
        // The sizes fall just below, on and past multiples of four, because each draw covers four
        // payload bytes, as the seed 1 layout shows.
        for (const std::size_t size : {0u, 1u, 3u, 4u, 5u, 8u, 1031u}) {
            const TFileQV container = Container(kWindowSignature, seed);
            std::string packed, unpacked = "stale";
            container.Scramble(std::string_view(payload).substr(0, size), packed);
            // A stream image always grows by exactly the eight header bytes, whatever the seed.
            ASSERT_EQ(packed.size(), 8 + size);
            ASSERT_TRUE(container.Unscramble(packed, unpacked));
            ASSERT_EQ(unpacked, payload.substr(0, size)) << "seed " << seed << " size " << size;
        }
    }
}

TEST(FileQV, WrongSignatureLeavesTheDestinationEmpty) {
    TempDir dir;
    const std::string window = dir.file("w.qvw");
    Container(kWindowSignature, 5).SaveStreamToFile("window bytes", window);
    std::string destination = "stale";
    EXPECT_FALSE(Container(kProjectSignature, 5).LoadStreamFromFile(window, destination));
    EXPECT_TRUE(destination.empty());

    destination = "stale";
    // An empty image, one shorter than the signature, and one holding the signature but only one
    // seed byte must all fail.
    for (const std::string& bad : {std::string(), std::string("Q&V"), std::string("Q&VQVW\x05")}) {
        EXPECT_FALSE(Container(kWindowSignature, 5).Unscramble(bad, destination)) << bad.size();
        EXPECT_TRUE(destination.empty());
    }

    const std::string project = dir.file("p.qvp");
    // Line saving reports success as a bool, unlike stream saving.
    ASSERT_TRUE(Container(kProjectSignature, 5).SaveLines({"a", "b"}, project));
    std::vector<std::string> lines = {"stale"};
    EXPECT_FALSE(Container(kWindowSignature, 5).LoadLines(project, lines));
    EXPECT_TRUE(lines.empty());
}

TEST(FileQV, LineContainerLayout) {
    const TFileQV container = Container(kProjectSignature, 0);
    // In the line layout the seed trails the records, so an empty list is the signature followed
    // directly by the seed.
    EXPECT_EQ(container.LinesToBytes({}), "Q&VQVP" + Bytes({0, 0}));
    // Seed 0: the first line draws are 0 and 8 (the high bytes of states 1 and 0x08088406).
    EXPECT_EQ(container.LinesToBytes({"AB", ""}),
              "Q&VQVP" + Bytes({2, 0, 0, 0, 0x41, 0x4A, 0, 0, 0, 0, 0, 0}));
    // A line is taken up to its first NUL.
    std::vector<std::string> lines;
    ASSERT_TRUE(container.LinesFromBytes(container.LinesToBytes({std::string("ab\0cd", 5), "x"}), lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"ab", "x"}));
}

TEST(FileQV, LineBytesReadBackForEverySeedIncludingSumsOf255And256) {
    for (std::uint16_t seed = 0; seed < 60; ++seed) {
        // Pick bytes so that b + r lands on 255, then 256, then runs through 1 … 255.
        std::uint32_t state = seed;
        std::string line;
        std::vector<int> expectedStored;
        // 765 is three times 255, so the third pattern's 1 + i / 3 covers every value from 1 to
        // 255.
        for (int i = 0; i < 765; ++i) {
            state = NextState(state);
            const int r = static_cast<int>(state >> 24);
            // When r is 0, 256 - r is out of range, and when r is 255, 255 - r is 0; both fall
            // back to a byte from 1 to 255.
            int b = i % 3 == 0 ? 255 - r : i % 3 == 1 ? 256 - r : 1 + i / 3;
            if (b < 1 || b > 255)
                b = 1 + i % 255;
            line.push_back(static_cast<char>(b));
            // A sum above 255 wraps by 255, not 256, so it never becomes 0: r = 200 with b = 56
            // gives 256 and is stored as 1.
            expectedStored.push_back(b + r <= 255 ? b + r : b + r - 255);
        }
        const TFileQV container = Container(kProjectSignature, seed);
        const std::string bytes = container.LinesToBytes({line, "", cp949("한글 줄")});
        for (std::size_t i = 0; i < line.size(); ++i) {
            // Offset 10 skips the six signature bytes and the first record's four length bytes.
            const int stored = static_cast<unsigned char>(bytes[10 + i]);
            ASSERT_NE(stored, 0);
            ASSERT_EQ(stored, expectedStored[i]) << "seed " << seed << " byte " << i;
        }
        std::vector<std::string> lines;
        ASSERT_TRUE(container.LinesFromBytes(bytes, lines));
        ASSERT_EQ(lines, (std::vector<std::string>{line, "", cp949("한글 줄")})) << "seed " << seed;
    }
}

TEST(FileQV, DamagedLineContainersAreRejected) {
    const TFileQV container = Container(kProjectSignature, 7);
    const std::string good = container.LinesToBytes({"first", "second"});
    std::vector<std::string> lines;
    ASSERT_TRUE(container.LinesFromBytes(good, lines));

    std::string longLength = good;
    // Byte 6 is the low byte of the first record's length, which is 5 for "first".
    longLength[6] = 6; // "first" claims 6 bytes: the records no longer end at the seed
    std::string hugeLength = good;
    // Byte 9 is the high byte of that length; setting it to 0x80 makes the length negative when
    // read as signed.
    hugeLength[9] = '\x80';
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"cut by one byte", good.substr(0, good.size() - 1)},
        {"cut inside a record", good.substr(0, 12) + good.substr(good.size() - 2)},
        {"one byte too many", good.substr(0, good.size() - 2) + "x" + good.substr(good.size() - 2)},
        {"three bytes before the seed", good.substr(0, good.size() - 2) + "xyz" + good.substr(good.size() - 2)},
        {"length beyond the end", longLength},
        {"negative length", hugeLength},
        {"no seed", "Q&VQVP"},
        {"shorter than the signature", "Q&V"},
    };
    for (const auto& [what, bytes] : damaged) {
        lines = {"stale"};
        EXPECT_FALSE(container.LinesFromBytes(bytes, lines)) << what;
        EXPECT_TRUE(lines.empty()) << what;
    }
}

TEST(FileQV, FilesRoundTripAndReadOnlyTargetsAreReplaced) {
    TempDir dir;
    const TFileQV container = Container(kProjectSignature, 42);
    const std::string stream = dir.file("block.bin");
    writeFileBytes(stream, "old contents");
    // The target is read-only, yet the save must still replace it.
    chmod(stream.c_str(), 0444);
    container.SaveStreamToFile(std::string("payload\0with NUL", 16), stream);
    std::string scrambled;
    container.Scramble(std::string("payload\0with NUL", 16), scrambled);
    EXPECT_EQ(readFileBytes(stream), scrambled);
    std::string payload;
    ASSERT_TRUE(container.LoadStreamFromFile(stream, payload));
    EXPECT_EQ(payload, std::string("payload\0with NUL", 16));

    const std::string project = dir.file("p.qvp");
    const std::vector<std::string> lines = {cp949("_프로젝트명: \"시험\";"), "", "end"};
    ASSERT_TRUE(container.SaveLines(lines, project));
    EXPECT_EQ(readFileBytes(project), container.LinesToBytes(lines));
    std::vector<std::string> loaded;
    ASSERT_TRUE(container.LoadLines(project, loaded));
    EXPECT_EQ(loaded, lines);
    // Only the two saved files remain in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2); // no temporaries
}

TEST(FileQV, FileErrors) {
    TempDir dir;
    const TFileQV container = Container(kProjectSignature, 1);
    std::string payload;
    // Stream load and save throw FileError, while the line functions below report failure by
    // returning false.
    EXPECT_THROW(container.LoadStreamFromFile(dir.file("missing.qvw"), payload), FileError);
    EXPECT_THROW(container.SaveStreamToFile("x", dir.file("no/such/folder.qvw")), FileError);
    std::vector<std::string> lines;
    EXPECT_FALSE(container.LoadLines(dir.file("missing.qvp"), lines));
    EXPECT_FALSE(container.SaveLines({"x"}, dir.file("no/such/folder.qvp"))); // reported, not ignored
}

} // namespace
} // namespace hanu::storage
