/*
 * Checks IniFile reading and writing through files in a temporary folder: a missing file, profile
 * rules for reading, integers within the range of long, in-place writes and deletion. Sections and
 * keys are looked up regardless of case. Changes stay in memory until UpdateFile writes them, and
 * Text shows the current contents.
 */
#include "platform/ini/ini_file.h"

#include "support/cp949.h"
#include "support/paths.h"

#include <gtest/gtest.h>
#include <limits>
#include <utility>
#include <vector>

namespace hanu::platform {
namespace {

using test::cp949;
using test::readFileBytes;
using test::TempDir;
using test::writeFileBytes;

TEST(IniFile, MissingFileReadsAsEmptyAndTakesDefaults) {
    TempDir dir;
    // The file does not exist, so every read returns its given default.
    IniFile ini(dir.file("rerez.ini"));
    EXPECT_EQ(ini.ReadString("Path", "PrjPath", "dflt"), "dflt");
    EXPECT_FALSE(ini.ReadBool("Path", "Reg", false));
    EXPECT_TRUE(ini.ReadSection("Opened").empty());
    EXPECT_FALSE(ini.SectionExists("Path"));
}

TEST(IniFile, ReadsWithClassicProfileRules) {
    TempDir dir;
    const std::string path = dir.file("a.ini");
    // Lines end in CRLF in the first part and bare LF after "[help]". The text also holds a
    // comment line and a line without '='.
    writeFileBytes(path, "; comment\r\n[Path]\r\n  PrjPath = /home/u/p  \r\nReg=1\r\nQuoted=\" x \"\r\n"
                         "bad line\r\n[help]\nURL=http://h/\n[Num]\nA=12\nB=$1F\nC=x\n");
    IniFile ini(path);
    // Values lose their surrounding blanks.
    EXPECT_EQ(ini.ReadString("path", "prjpath", ""), "/home/u/p");
    EXPECT_TRUE(ini.ReadBool("PATH", "Reg", false));
    // The quotes are removed, but blanks inside them stay.
    EXPECT_EQ(ini.ReadString("Path", "Quoted", ""), " x ");
    EXPECT_EQ(ini.ReadString("Help", "URL", ""), "http://h/");
    EXPECT_EQ(ini.ReadInteger("Num", "A", 0), 12);
    // "$1F" is read as hex, giving 31.
    EXPECT_EQ(ini.ReadInteger("Num", "B", 0), 31);
    EXPECT_EQ(ini.ReadInteger("Num", "C", 7), 7);
    // "x" is no number, so ReadBool returns its fallback, here true.
    EXPECT_TRUE(ini.ReadBool("Num", "C", true));
    // Keys come back in file order with their own case; "bad line" is no key.
    EXPECT_EQ(ini.ReadSection("Path"), (std::vector<std::string>{"PrjPath", "Reg", "Quoted"}));
}

TEST(IniFile, NumbersTakeOneSignAndTheRangeOfLong) {
    TempDir dir;
    const std::string path = dir.file("n.ini");
    writeFileBytes(path, "[N]\r\nTwoSigns=--5\r\nMixedSigns=+-5\r\nTwoSignsAtTheEdge=--9223372036854775808\r\n"
                         "HexSign=$-5\r\nLowest=-9223372036854775808\r\nAboveHighest=9223372036854775808\r\n"
                         "NegativeHex=-0x10\r\nPlus=+12\r\nBareHex=0x\r\nSentinelLike=-2147483647\r\n");
    const IniFile ini(path);
    constexpr long kFallback = 77;
    // One sign at most, and no sign after "$". The exact minimum of long is accepted, while one
    // above the maximum and a bare "0x" give the fallback. "-0x10" gives -16.
    const std::vector<std::pair<std::string, long>> cases = {
        {"TwoSigns", kFallback},          {"MixedSigns", kFallback}, {"TwoSignsAtTheEdge", kFallback},
        {"HexSign", kFallback},           {"Lowest", std::numeric_limits<long>::min()},
        {"AboveHighest", kFallback},      {"NegativeHex", -16},      {"Plus", 12},
        {"BareHex", kFallback},           {"SentinelLike", -2147483647}};
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(ini.ReadInteger("N", key, kFallback), expected) << key;
    // Any non-zero number reads as true.
    EXPECT_TRUE(ini.ReadBool("N", "SentinelLike", false)) << "every number other than 0 is true";
    EXPECT_TRUE(ini.ReadBool("N", "TwoSigns", true)) << "not a number: the fallback";
}

TEST(IniFile, WritesInPlaceAppendsToSectionsAndKeepsOtherLines) {
    TempDir dir;
    const std::string path = dir.file("p.cfg");
    writeFileBytes(path, "; keep me\r\n[InActWnd]\r\nA=1\r\n\r\n[Icon]\r\nPath=x.ico\r\n");
    IniFile ini(path);
    // The section is found regardless of case. The new key goes after A=1 and before the blank
    // line.
    ini.WriteString("inactwnd", cp949("창1"), "1");
    // The existing key is replaced, and its spelling becomes "PATH" as written.
    ini.WriteString("Icon", "PATH", "y.ico");
    // A section not yet present is appended at the end of the file.
    ini.WriteBool("Path", "Reg", true);
    // The expected bytes show the untouched comment, blank line and CRLF endings.
    ini.UpdateFile();
    EXPECT_EQ(readFileBytes(path), "; keep me\r\n[InActWnd]\r\nA=1\r\n" + cp949("창1") +
                                       "=1\r\n\r\n[Icon]\r\nPATH=y.ico\r\n[Path]\r\nReg=1\r\n");
}

TEST(IniFile, EraseSectionAndDeleteKey) {
    TempDir dir;
    IniFile ini(dir.file("m.cfg"));
    ini.WriteString("ManuCrtWnd", "W1", "0");
    ini.WriteString("ManuCrtWnd", "W2", "1");
    ini.WriteString("InActWnd", "W1", "1");
    // Deleting a key ignores its case, just as reading does.
    ini.DeleteKey("ManuCrtWnd", "w1");
    EXPECT_EQ(ini.ReadSection("ManuCrtWnd"), std::vector<std::string>{"W2"});
    ini.EraseSection("manucrtwnd");
    EXPECT_FALSE(ini.SectionExists("ManuCrtWnd"));
    // The file is never written to disk; Text shows the contents in memory.
    EXPECT_EQ(ini.Text(), "[InActWnd]\r\nW1=1\r\n");
}

} // namespace
} // namespace hanu::platform
