// Objects reached through the host: member chains, window names, '#' names and composed
// member names, object variables, casts and auxiliary objects of declarations.
#include "fixture.h"

#include "support/cp949.h"

#include <gtest/gtest.h>

namespace hanu::runtime::core::test {
namespace {

using hanu::test::cp949;
using hanu::test::utf8;

class Objects : public ::testing::Test {
protected:
    // The canvas 화판1 is added to both the project and the host before the globals are declared, so
    // the texts can name it. It gets the next handle after the fixture's four.
    void SetUp() override {
        f.project.addObject(cp949("창1"), cp949("화판1"), "TQVPowCvs");
        tray = f.host.add(cp949("화판1"), "TQVPowCvs", script::typeCodeOfClassName("TQVPowCvs"), f.window);
        f.init("실수: n;\n문자: s;\n진리: b;");
    }
    // Reads a property straight from the host record by its CP949 key, showing (none) when the key
    // was never set.
    std::string property(ObjectHandle object, const std::string& keyUtf8) {
        const auto& properties = f.host.at(object).properties;
        const auto found = properties.find(cp949(keyUtf8));
        return found == properties.end() ? "(none)" : Shown(found->second);
    }
    // Fails the test on any report, then clears the reports so the next run starts empty.
    void run(const std::string& text) {
        f.click(text);
        EXPECT_TRUE(f.reports.empty()) << (f.reports.empty() ? "" : f.reports[0]);
        f.reports.clear();
    }
    RuntimeFixture f;
    ObjectHandle tray = kNoObject;
};

TEST_F(Objects, MemberChainsAndNames) {
    run("버튼1.제목 := \"가\";\n창1.이름표1.제목 := 버튼1.제목 + \"나\";\ns := 창1.이름표1.제목;");
    // Property keys are the upper-cased class name, a dot and the member name, for example
    // TQVBITBTN.제목.
    EXPECT_EQ(property(f.button, "TQVBITBTN.제목"), "가");
    EXPECT_EQ(f.global("s"), "가나");

    // 버튼#1 and, with n = 1, 버튼#n both compose the name 버튼1.
    run("n := 1;\n버튼#1.제목 := \"다\";\n버튼#n.풍선말 := \"라\";");
    EXPECT_EQ(property(f.button, "TQVBITBTN.제목"), "다");
    EXPECT_EQ(property(f.button, "TQVBITBTN.풍선말"), "라");

    // 아이콘0 holds an object value. After the copy, 아이콘2 holds the same object, shown as # followed
    // by the label's handle.
    f.host.at(tray).properties[cp949("TQVPOWCVS.아이콘0")] = Value::object(f.label);
    run("n := 2;\n화판1.아이콘#n := 화판1.아이콘#0;");
    EXPECT_EQ(property(tray, "TQVPOWCVS.아이콘2"), "#" + std::to_string(f.label));

    // Both calls reach callMember, which only records them, and a call without arguments still
    // records empty parentheses.
    run("버튼1.눌러;\n버튼1.위치크기바꿔(1, 2, 3, 4);");
    ASSERT_EQ(f.host.calls.size(), 2u);
    EXPECT_EQ(f.host.calls[0], "TQVBITBTN.눌러()");
    EXPECT_EQ(f.host.calls[1], "TQVBITBTN.위치크기바꿔(1, 2, 3, 4)");
}

TEST_F(Objects, VariablesHoldReferences) {
    // b is computed before x is set, so x = 버튼1 is 거짓 there and the first 만일 sets n to 1. After x
    // := ㅎ무, x differs from 버튼1, so n ends at 2.
    run("ㅎ버튼: x;\nb := x = 버튼1;\nx := 버튼1;\nx.제목 := \"참조\";\n만일 (x = 버튼1 그리고 b = 거짓) n := 1;\n"
        "x := ㅎ무;\n만일 (x <> 버튼1) n := n + 1;");
    EXPECT_EQ(property(f.button, "TQVBITBTN.제목"), "참조");
    EXPECT_EQ(f.global("n"), "2");

    // Assigning a number to a button variable is a type-conversion error.
    f.click("ㅎ버튼: x;\nx := 3;");
    ASSERT_EQ(f.reports.size(), 1u);
    EXPECT_EQ(f.reports[0].substr(0, f.reports[0].find("<<")), "잘못된 형(변환)을 사용하셨습니다");
    f.reports.clear();

    // A general object variable reaches the button's properties through the ㅎ버튼 cast.
    run("ㅎ객체: o;\no := 버튼1;\nㅎ버튼(o).제목 := \"형\";");
    EXPECT_EQ(property(f.button, "TQVBITBTN.제목"), "형");
}

TEST_F(Objects, DeclaredAuxiliaryObjectsStartFresh) {
    // Each ㅎ문자열 declaration makes a fresh auxiliary object, so the two lists compare unequal. The
    // call is keyed by the class declared for the type.
    run("ㅎ문자열: 목록;\n목록.추가(\"가\");\nㅎ문자열: 둘째;\nb := 목록 = 둘째;");
    ASSERT_EQ(f.host.calls.size(), 1u);
    EXPECT_EQ(f.host.calls[0], "TSTRINGLIST.추가(가)");
    EXPECT_EQ(f.global("b"), "거짓");
}

} // namespace
} // namespace hanu::runtime::core::test
