// The scanner on its own: lexemes and their faults, sub-texts and line numbers.
#include "script/errors.h"
#include "script/scanner.h"
#include "support/cp949.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hanu::script::test {
namespace {

using hanu::test::cp949;
using Kind = TScanner::LexemeKind;

// One lexeme in the form the tests compare. Equality is defaulted, so whole sequences can be
// checked with one EXPECT_EQ.
struct Read {
    Kind kind;
    std::string spelling; // or the fault code as text
    bool operator==(const Read&) const = default;
};

// Scans until End. After a Fault it records the fault code and calls SkipToStatementEnd, which is
// why "1abc;" gives just the fault and then ';'. The cap of 50 rounds ends the loop even if End
// never comes.
std::vector<Read> readAll(const std::string& text) {
    TScanner scanner;
    scanner.Install(text);
    std::vector<Read> out;
    for (int i = 0; i < 50; ++i) {
        const TScanner::Lexeme lexeme = scanner.Scan();
        if (lexeme.kind == Kind::End)
            break;
        if (lexeme.kind == Kind::Fault) {
            out.push_back({Kind::Fault, std::to_string(lexeme.fault)});
            scanner.SkipToStatementEnd();
        } else {
            out.push_back({lexeme.kind, std::string(scanner.Spelling(lexeme))});
        }
    }
    return out;
}

TEST(Lexemes, KindsAndFaults) {
    // The comment and the CRLF give no lexeme. "a""b" is one String lexeme whose spelling keeps
    // the doubled quote.
    EXPECT_EQ(readAll(cp949("합 := 12.5 + .5; // 끝\r\n\"a\"\"b\"")),
              (std::vector<Read>{{Kind::Word, cp949("합")}, {Kind::Assign, ":="}, {Kind::Number, "12.5"},
                                 {Kind::Symbol, "+"}, {Kind::Number, ".5"}, {Kind::Symbol, ";"},
                                 {Kind::String, "\"a\"\"b\""}}));
    // A point ends a name but belongs to a number; a second point in a number is a fault.
    EXPECT_EQ(readAll("a.b 1.2.3;"),
              (std::vector<Read>{{Kind::Word, "a"}, {Kind::Symbol, "."}, {Kind::Word, "b"},
                                 {Kind::Fault, std::to_string(errBadPoint)}, {Kind::Symbol, ";"}}));
    // A digit followed by letters is one fault, not a number and a name.
    EXPECT_EQ(readAll("1abc;"), (std::vector<Read>{{Kind::Fault, std::to_string(errNameStart)}, {Kind::Symbol, ";"}}));
    // An unclosed string is a fault, and since the text then ends nothing follows it.
    EXPECT_EQ(readAll("x \"open"), (std::vector<Read>{{Kind::Word, "x"}, {Kind::Fault, std::to_string(errQuoteExpected)}}));
}

TEST(Lexemes, StringValueUndoublesQuotes) {
    TScanner scanner;
    // StringValue drops the outer quotes and turns each doubled quote into one.
    scanner.Install("\"He said \"\"hi\"\"\"");
    const TScanner::Lexeme lexeme = scanner.Scan();
    ASSERT_EQ(lexeme.kind, Kind::String);
    EXPECT_EQ(scanner.StringValue(lexeme), "He said \"hi\"");
}

TEST(Lexemes, PeekingMovesNothing) {
    TScanner scanner;
    scanner.Install("  a := b");
    // PeekSymbol gives 0 for a word and the symbol code otherwise. Neither it nor Peek moves past
    // the leading blanks.
    EXPECT_EQ(scanner.PeekSymbol(), 0u); // a word
    EXPECT_EQ(scanner.Peek().kind, Kind::Word);
    EXPECT_EQ(scanner.position(), 2u); // only the blanks were passed
    scanner.Scan();
    EXPECT_EQ(scanner.PeekSymbol(), tkAssign);
    scanner.Scan();
    scanner.Scan();
    // Once a, := and b are scanned, only the end is left.
    EXPECT_EQ(scanner.PeekSymbol(), tkEnd);
}

TEST(Lexemes, SubTextsResumeTheirText) {
    TScanner scanner;
    scanner.Install("a;\r\nb;\r\nc;");
    scanner.Scan();
    scanner.Scan();
    // "a" and ";" have been scanned. Each EnterSubText hands back the displaced state, and
    // sub-texts can nest. Resume must be given the states in reverse order to get back the text
    // and position each one left.
    TScanner::Displaced outer = scanner.EnterSubText("x,");
    EXPECT_EQ(scanner.Scan().kind, Kind::Word);
    TScanner::Displaced inner = scanner.EnterSubText("y");
    EXPECT_EQ(scanner.text(), "y");
    scanner.Resume(inner);
    EXPECT_EQ(scanner.Scan().kind, Kind::Symbol); // the ',' after x
    scanner.Resume(outer);
    EXPECT_EQ(scanner.position(), 2u);
    scanner.SkipBlanksAndComments();
    scanner.MarkStatementStart();
    EXPECT_EQ(scanner.LineOfStatement(), 2);
}

TEST(Lexemes, BracketTexts) {
    std::string inside;
    TScanner scanner;
    scanner.Install("(a(b)\")\" [1]) c");
    // Gives 0 and puts in inside what lies between the outer brackets. Nested round brackets, a
    // quoted ')' and square brackets are kept as they are, and scanning goes on after the closing
    // bracket.
    EXPECT_EQ(scanner.CollectBracketText(inside), 0);
    EXPECT_EQ(inside, "a(b)\")\" [1]");
    EXPECT_EQ(scanner.Scan().kind, Kind::Word);
    scanner.Install("(a[1)");
    // A '[' closed by ')' gives errBadArray, and a missing ')' gives errCloseBracketExpected. Text
    // that does not start with '(' gives -1 and leaves the position at 0.
    EXPECT_EQ(scanner.CollectBracketText(inside), errBadArray);
    scanner.Install("(a");
    EXPECT_EQ(scanner.CollectBracketText(inside), errCloseBracketExpected);
    scanner.Install("a)");
    EXPECT_EQ(scanner.CollectBracketText(inside), -1);
    EXPECT_EQ(scanner.position(), 0u);
}

} // namespace
} // namespace hanu::script::test
