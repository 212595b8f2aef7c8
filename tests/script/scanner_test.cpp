// The scanner and the normaliser on their own.
#include "fixture.h"

#include "script/analysis.h"
#include "script/normaliser.h"
#include "support/cp949.h"

#include <gtest/gtest.h>

#include <ostream>

namespace hanu::script::test {
namespace {

using hanu::test::cp949;

// Builds an analyser on the fixture's system and runs an empty CheckText so its state is fresh. It
// then installs the CP949 text with Normalise and pulls tokens until tkEnd, at most 100.
std::vector<TToken> tokensOf(CheckerFixture& fixture, const std::string& utf8Text) {
    TAnalysisCls analyser(fixture.system);
    analyser.CheckText(CheckRequest{}); // a fresh state with nothing checked
    analyser.Normalise(cp949(utf8Text));
    std::vector<TToken> tokens;
    for (int i = 0; i < 100; ++i) {
        TToken token = analyser.NextToken();
        if (token.kind == tkEnd)
            break;
        tokens.push_back(std::move(token));
    }
    return tokens;
}

std::vector<TTokenKind> kindsOf(const std::vector<TToken>& tokens) {
    std::vector<TTokenKind> kinds;
    for (const TToken& token : tokens)
        kinds.push_back(token.kind);
    return kinds;
}

// One-byte symbols with no meaning of their own come back with the character code as the token
// kind.
TEST(Scanner, OneByteSymbolsAreTheirOwnKind) {
    CheckerFixture fixture;
    EXPECT_EQ(kindsOf(tokensOf(fixture, "& @ | ~ ^ $ # '")),
              (std::vector<TTokenKind>{'&', '@', '|', '~', '^', '$', '#', '\''}));
    EXPECT_EQ(kindsOf(tokensOf(fixture, "a: b")), (std::vector<TTokenKind>{tkUndeclared, ':', tkUndeclared}));
    // := is one tkAssign token with or without spaces around it, while a lone ':' keeps its own
    // kind.
    EXPECT_EQ(kindsOf(tokensOf(fixture, "x:=1")), kindsOf(tokensOf(fixture, "x := 1")));
    EXPECT_EQ(kindsOf(tokensOf(fixture, "x:=1")), (std::vector<TTokenKind>{tkUndeclared, tkAssign, tkNumber}));
}

TEST(Scanner, PointsInNumbersAndNames) {
    CheckerFixture fixture;
    const auto half = tokensOf(fixture, ".5");
    ASSERT_EQ(half.size(), 1u);
    EXPECT_EQ(half[0].kind, tkNumber);
    // A leading point starts a number; ".5" reads as 0.5.
    EXPECT_DOUBLE_EQ(half[0].value.toNumber(), 0.5);
    EXPECT_EQ(kindsOf(tokensOf(fixture, "a.b")), (std::vector<TTokenKind>{tkUndeclared, '.', tkUndeclared}));
    const auto number = tokensOf(fixture, "12.25");
    ASSERT_EQ(number.size(), 1u);
    // The value holds the literal's text, not a converted double.
    EXPECT_EQ(number[0].value.toText(), "12.25"); // a number literal travels as its text
}

TEST(Scanner, StringLiteralsAndPositions) {
    CheckerFixture fixture;
    const auto tokens = tokensOf(fixture, "\"He said \"\"hi\"\"\" \"\"");
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].kind, tkString);
    EXPECT_EQ(tokens[0].value.toText(), "He said \"hi\"");
    // The raw literal "He said ""hi""" is 16 bytes, so position 16 is the offset just past its
    // closing quote.
    EXPECT_EQ(tokens[0].position, 16);
    // An empty literal gives an empty text value.
    EXPECT_EQ(tokens[1].value.toText(), "");
}

TEST(Scanner, NamesAreClassifiedInOrder) {
    CheckerFixture fixture;
    const auto tokens = tokensOf(fixture, "만일 창1 ㄷㅇ질문 대화창보여 화면폭 삑소리내 모르는이름 ㅎ버튼");
    // Each name gets the kind of the table that knows it: keyword, constant (here its type code
    // 1226), function, property, procedure or type name. 모르는이름 is tkUndeclared.
    EXPECT_EQ(kindsOf(tokens), (std::vector<TTokenKind>{kwIf, tkUndeclared, 1226, tkFunction, tkProperty, tkProcedure,
                                                         tkUndeclared, tkTypeName}));
    // 창1 is undeclared above because the window names are refilled only by a check.
    fixture.system.RefreshWindowNames();
    // After RefreshWindowNames the same name comes back as tkWindow.
    EXPECT_EQ(tokensOf(fixture, "창1")[0].kind, tkWindow);
}

// One normalising case: a name that labels the test and its failures, the UTF-8 input and the
// expected text.
struct NormaliseCase {
    const char* name;
    const char* text;
    const char* expected;
};
// Test names and failures show the case by its name, not as raw bytes.
void PrintTo(const NormaliseCase& c, std::ostream* os) { *os << c.name; }

class Normaliser : public testing::TestWithParam<NormaliseCase> {};

TEST_P(Normaliser, JoinsLinesAndCutsComments) {
    const NormaliseCase& c = GetParam();
    // Both sides are turned into CP949 before the comparison.
    EXPECT_EQ(NormaliseText(cp949(c.text)), cp949(c.expected));
}

// In these cases a line ending in ';' is joined straight to the next. Any other line, empty ones
// included, is followed by one space: "a", "" and "b;" give "a  b;", and an empty text gives " ".
// While a string is still open, // is kept as text.
INSTANTIATE_TEST_SUITE_P(
    Texts, Normaliser,
    testing::Values(
        NormaliseCase{"CommentAndStringWithSlashes", "a := 1; // note\r\nb := \"x//y\";", "a := 1;b := \"x//y\";"},
        NormaliseCase{"BlockJoinedToWhatFollows", "만일 (a > 1)\r\n{\r\nb := 2;", "만일 (a > 1) { b := 2;"},
        NormaliseCase{"EmptyLineAddsOneSpace", "a\r\n\r\nb;", "a  b;"},
        NormaliseCase{"LinesAreTrimmed", "  a := 1;  \r\n\t b := 2;", "a := 1;b := 2;"},
        NormaliseCase{"UnclosedStringKeepsSlashes", "s := \"abc\r\n// not a comment\r\nx\";",
                      "s := \"abc // not a comment x\";"},
        NormaliseCase{"TrailingLineBreakLeavesASpace", "a := 1;\r\n", "a := 1; "},
        NormaliseCase{"WholeLineComment", "// only a comment", " "},
        NormaliseCase{"Empty", "", " "}),
    [](const testing::TestParamInfo<NormaliseCase>& info) { return std::string(info.param.name); });

TEST(NormaliserInstall, NormaliseInstallsTheWorkingText) {
    CheckerFixture fixture;
    TAnalysisCls analyser(fixture.system);
    // Normalise returns the joined text and also installs it as the text NextToken reads.
    EXPECT_EQ(analyser.Normalise("a;\r\nb;"), "a;b;");
    EXPECT_EQ(analyser.NextToken().name, "a");
    EXPECT_EQ(analyser.NextToken().kind, static_cast<TTokenKind>(';'));
    EXPECT_EQ(analyser.NextToken().name, "b");
}

} // namespace
} // namespace hanu::script::test
