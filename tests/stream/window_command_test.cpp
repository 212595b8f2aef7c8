// hanuc window dump|load through the real binary.
#include "platform/stream/component_stream.h"
#include "storage/file_qv.h"
#include "support/cp949.h"
#include "support/paths.h"

#include <gtest/gtest.h>

namespace hanu::platform::stream {
namespace {

// This is the same text that ReferenceStreamShowsKoreanAndComesBackByteIdentical expects from
// minimal.bin, so the command and the library must agree.
const std::string kMinimalText = "object QVMini: TQVMiniForm\n"
                                 "  Caption = '창0'\n"
                                 "  Width = 320\n"
                                 "  Height = 240\n"
                                 "  object QVButton1: TQVButton\n"
                                 "    Left = 8\n"
                                 "    Top = 8\n"
                                 "    Width = 75\n"
                                 "    Height = 25\n"
                                 "    Caption = '버튼1'\n"
                                 "  end\n"
                                 "end\n";

std::string minimalStream() { return test::readFileBytes(test::testdataPath("stream/minimal.bin")); }

test::CommandResult hanuc(const std::string& arguments) {
    // "2>&1" merges standard error into the captured output, so error messages can be checked in
    // CommandResult::output.
    return test::runCommand(test::hanucPath() + " " + arguments + " 2>&1");
}

// Single quotes keep the shell from splitting paths or expanding characters in them, including
// folders under the system temporary directory.
std::string quoted(const std::string& path) { return "'" + path + "'"; }

TEST(WindowCommand, DumpOfABareStreamPrintsTheTextForm) {
    const auto result = hanuc("window dump " + quoted(test::testdataPath("stream/minimal.bin")));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, kMinimalText);
}

TEST(WindowCommand, LoadRawOfDumpGivesBackTheSameBytes) {
    test::TempDir dir;
    // The Korean file name checks that a non-ASCII input path reaches the tool intact.
    test::writeFileBytes(dir.file("창.txt"), hanuc("window dump " + quoted(test::testdataPath("stream/minimal.bin"))).output);
    // "--raw" writes the bare component stream rather than a window file, so it can equal
    // minimal.bin byte for byte.
    const auto result = hanuc("window load " + quoted(dir.file("창.txt")) + " " + quoted(dir.file("out.bin")) + " --raw");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(test::readFileBytes(dir.file("out.bin")), minimalStream());
}

TEST(WindowCommand, WindowFileIsAStreamContainerThatDumpReads) {
    test::TempDir dir;
    test::writeFileBytes(dir.file("w.txt"), kMinimalText);
    ASSERT_EQ(hanuc("window load " + quoted(dir.file("w.txt")) + " " + quoted(dir.file("w.qvw")) + " --seed 1234").exitCode, 0);
    const std::string file = test::readFileBytes(dir.file("w.qvw"));

    // The expected file is rebuilt through the same container with the window signature and seed
    // 1234. A fixed seed makes the scrambled bytes reproducible, so the tool's output can be
    // compared exactly.
    storage::TFileQV container;
    container.SetDataHeader(std::string(storage::kWindowSignature));
    container.FixSeed(1234);
    std::string expected;
    container.Scramble(minimalStream(), expected);
    EXPECT_EQ(file, expected);

    // Dump must recognise the container, unscramble it and print the same text it was loaded from.
    const auto dump = hanuc("window dump " + quoted(dir.file("w.qvw")));
    EXPECT_EQ(dump.exitCode, 0);
    EXPECT_EQ(dump.output, kMinimalText);
    // The same seed gives the same file again.
    ASSERT_EQ(hanuc("window load " + quoted(dir.file("w.txt")) + " " + quoted(dir.file("again.qvw")) + " --seed 1234").exitCode, 0);
    EXPECT_EQ(test::readFileBytes(dir.file("again.qvw")), file);
}

TEST(WindowCommand, LoadAcceptsCp949Text) {
    test::TempDir dir;
    // The same text converted to CP949 bytes must load to the identical stream, so the loader
    // accepts CP949 input as well as UTF-8.
    test::writeFileBytes(dir.file("cp949.txt"), test::cp949(kMinimalText));
    ASSERT_EQ(hanuc("window load " + quoted(dir.file("cp949.txt")) + " " + quoted(dir.file("out.bin")) + " --raw").exitCode, 0);
    EXPECT_EQ(test::readFileBytes(dir.file("out.bin")), minimalStream());
}

TEST(WindowCommand, ErrorsAreOneLineWithExitTwo) {
    test::TempDir dir;
    // Fifty bytes cut the reference stream short, which the expected message reports as truncated.
    test::writeFileBytes(dir.file("cut.bin"), minimalStream().substr(0, 50));
    test::writeFileBytes(dir.file("other.bin"), "Q&VQVP\x01\x02 something");
    test::writeFileBytes(dir.file("bad.txt"), "object A: T\n  X = = 1\nend\n");
    const std::pair<std::string, std::string> cases[] = {
        {"window dump " + quoted(dir.file("cut.bin")), "damaged component stream: truncated stream"},
        {"window dump " + quoted(dir.file("other.bin")), "is neither a window file"},
        {"window dump " + quoted(dir.file("missing.qvw")), "cannot read"},
        {"window load " + quoted(dir.file("bad.txt")) + " " + quoted(dir.file("o.qvw")), "line 2, column 7: a value expected"},
        {"window frob x", "unknown action frob"},
        {"window dump", "missing"},
    };
    // Each case must exit with code 2 and mention its reason somewhere in the output.
    for (const auto& [arguments, message] : cases) {
        const auto result = hanuc(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments;
        EXPECT_NE(result.output.find(message), std::string::npos) << arguments << ": " << result.output;
        // The only newline must be the last character, so each message is exactly one line.
        EXPECT_EQ(result.output.find('\n'), result.output.size() - 1) << result.output;
    }
}

} // namespace
} // namespace hanu::platform::stream
