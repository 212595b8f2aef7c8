// hanuc lzh and hanuc container, run as a user runs them.
#include "support/paths.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace hanu::test {
namespace {

// Appends 2>/dev/null so the tool's messages are thrown away and only the exit code is returned;
// these tests compare that code with 0 for success or 2 for failure.
int Hanuc(const std::string& arguments) {
    return runCommand(hanucPath() + " " + arguments + " 2>/dev/null").exitCode;
}

// Wraps a path in single quotes so the shell passes each temporary path as one argument.
std::string Quote(const std::string& path) { return "'" + path + "'"; }

TEST(HanucContainer, PacksRepeatablyAndUnpacksWithTheSameSignature) {
    TempDir dir;
    const std::string in = dir.file("in.bin"), packed = dir.file("in.qvw"), out = dir.file("out.bin");
    writeFileBytes(in, std::string("\x01\x02\x03\x04\x05", 5));
    // Here the signature is shell-escaped as Q\&VQVW, but on unpack it is quoted as 'Q&VQVW'. The
    // tool sees the same six characters both times. --seed 1 fixes the output so the packed bytes
    // can be compared exactly.
    ASSERT_EQ(Hanuc("container pack --signature Q\\&VQVW --seed 1 " + Quote(in) + " " + Quote(packed)), 0);
    // The packed file is the six signature bytes followed by seven more for the five input bytes.
    // With seed 1 the whole 13-byte image is pinned.
    EXPECT_EQ(readFileBytes(packed), std::string("Q&VQVW\x01\x00\x04\x86\x0B\x0C\x1B", 13));
    ASSERT_EQ(Hanuc("container unpack --signature 'Q&VQVW' " + Quote(packed) + " " + Quote(out)), 0);
    EXPECT_EQ(readFileBytes(out), readFileBytes(in));
}

TEST(HanucContainer, MismatchesAndBadUsageExitWith2) {
    TempDir dir;
    const std::string in = dir.file("in.bin"), packed = dir.file("in.qvw"), out = dir.file("out.bin");
    writeFileBytes(in, "data");
    ASSERT_EQ(Hanuc("container pack --signature 'Q&VQVW' " + Quote(in) + " " + Quote(packed)), 0);
    // Unpacking with a different signature must exit with 2, and the next line checks that no
    // output file is left behind.
    EXPECT_EQ(Hanuc("container unpack --signature 'Q&VQVP' " + Quote(packed) + " " + Quote(out)), 2);
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(Hanuc("container unpack --signature 'Q&VQVW' " + Quote(dir.file("missing")) + " " + Quote(out)), 2);
    // Seed 1 is accepted above, but 70000 is refused with exit 2, so the tool checks the seed's
    // range.
    EXPECT_EQ(Hanuc("container pack --signature 'Q&VQVW' --seed 70000 " + Quote(in) + " " + Quote(packed)), 2);
    // A pack without --signature is bad usage and also exits with 2.
    EXPECT_EQ(Hanuc("container pack " + Quote(in) + " " + Quote(packed)), 2);
    // An unknown container subcommand gets the same exit code as a data error.
    EXPECT_EQ(Hanuc("container squash --signature X " + Quote(in) + " " + Quote(packed)), 2);
}

TEST(HanucLzh, CompressesLikeTheReferenceAndExpandsBack) {
    TempDir dir;
    const std::string packed = dir.file("k.lzh"), out = dir.file("k.bin");
    // Compressing must reproduce the stored .lzh file byte for byte; a round trip alone is not
    // enough.
    ASSERT_EQ(Hanuc("lzh compress " + Quote(testdataPath("lzh/korean_cp949_20k.bin")) + " " + Quote(packed)), 0);
    EXPECT_EQ(readFileBytes(packed), readFileBytes(testdataPath("lzh/korean_cp949_20k.lzh")));
    ASSERT_EQ(Hanuc("lzh expand " + Quote(packed) + " " + Quote(out)), 0);
    EXPECT_EQ(readFileBytes(out), readFileBytes(testdataPath("lzh/korean_cp949_20k.bin")));
}

TEST(HanucLzh, DamagedOrMissingInputExitsWith2AndOneLine) {
    TempDir dir;
    const std::string damaged = dir.file("d.lzh"), out = dir.file("d.bin");
    writeFileBytes(damaged, std::string("\x10\x27\x00\x00\xAB", 5)); // 10000 bytes from 8 bits
    // Unlike Hanuc, this call merges stderr into the captured output with 2>&1 so the message's
    // lines can be counted.
    const CommandResult result = runCommand(hanucPath() + " lzh expand " + Quote(damaged) + " " + Quote(out) + " 2>&1");
    EXPECT_EQ(result.exitCode, 2);
    // Exactly one newline means the damage is reported on a single line. The output is printed if
    // the count differs.
    EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
    EXPECT_NE(result.output.find("damaged"), std::string::npos) << result.output;
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(Hanuc("lzh expand " + Quote(dir.file("missing")) + " " + Quote(out)), 2);
    // Any bytes can be compressed, so this failure comes only from the output folder that does not
    // exist.
    EXPECT_EQ(Hanuc("lzh compress " + Quote(damaged) + " " + Quote(dir.file("no/dir/x"))), 2);
    // An unknown lzh subcommand exits with 2.
    EXPECT_EQ(Hanuc("lzh squeeze " + Quote(damaged) + " " + Quote(out)), 2);
}

} // namespace
} // namespace hanu::test
