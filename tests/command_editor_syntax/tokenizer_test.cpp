// The highlighting classes of command lines, as a table of lines and the classes the
// editor shows for each token.
#include "editors/command_editor/syntax/script_tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hanu::editors::syntax {
namespace {

// A line rendered as "text:C text:C …" with one letter per class.
std::string Render(std::string_view line) {
    static constexpr char kLetters[] = {'d', 'R', 'C', 'S', 'N', 'y', 'i'};
    std::string out;
    for (const Token& token : TokenizeLine(line)) {
        if (!out.empty())
            out += ' ';
        out += std::string(line.substr(token.start, token.length)) + ':' + kLetters[static_cast<int>(token.cls)];
    }
    return out;
}

struct Case {
    const char* line;
    const char* tokens;
};

TEST(Tokenizer, ClassesOfLines) {
    const Case cases[] = {
        {"만일(가 > 1) { 나가; }", "만일:R (:y 가:i >:y 1:N ):y {:R 나가:R ;:y }:R"},
        // A reserved word ends at anything but a Latin letter, digit or underscore.
        {"만일가 만일x 만일_1", "만일:R 가:i 만일x:i 만일_1:i"},
        {"{a", "{:d a:i"},
        {"문자함수 실수 진리함수", "문자함수:R 실수:R 진리함수:R"},
        {"되풀이(i := 1..10) 끝내;", "되풀이:R (:y i:i :=:y 1:N ..:y 10:N ):y 끝내:R ;:y"},
        {"x := 1.5e3 + $FF - $", "x:i :=:y 1.5e3:N +:y $FF:N -:y $:d"},
        {"s := \"a\\\"b // no\" + #13#10 + #$0D;", "s:i :=:y \"a\\\"b // no\":S +:y #13:S #10:S +:y #$0D:S ;:y"},
        {"a <> b <= c >= d ^ e @ f", "a:i <>:y b:i <=:y c:i >=:y d:i ^:y e:i @:y f:i"},
        {"  // 주석 만일", "// 주석 만일:C"},
        {"a:=1;// 끝", "a:i :=:y 1:N ;:y // 끝:C"},
        {"\"열린 문자열", "\"열린 문자열:S"},
        {"#$ #x ~", "#:d $:d #:d x:i ~:d"},
        {"창1.단추1.제목 := \"안녕\";", "창1:i .:y 단추1:i .:y 제목:i :=:y \"안녕\":S ;:y"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Render(c.line), c.tokens) << c.line;
}

TEST(Tokenizer, ClassifyCoversEveryByte) {
    const std::string line = "만일 x // c";
    std::vector<TokenClass> classes(line.size());
    ClassifyLine(line, classes);
    EXPECT_EQ(classes.front(), TokenClass::Reserved);
    EXPECT_EQ(classes[6], TokenClass::Default); // the blank after 만일
    EXPECT_EQ(classes[7], TokenClass::Identifier);
    EXPECT_EQ(classes.back(), TokenClass::Comment);
}

} // namespace
} // namespace hanu::editors::syntax
