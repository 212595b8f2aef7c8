// Built programs drive the gauge, the effect label and the picture box's effect through their
// members: values written and read back, the range check of the gauge's position, the effect
// played to its end, and the effect dialog answered by the replay.
#include "run_fixture.h"

#include <gtest/gtest.h>

namespace hanu::test {
namespace {

// One click runs a script that writes members of each component, then joins their read-back values
// with "/" into 이름표1's caption, so a single expect checks them all.
TEST(DrawnComponents, MembersWriteAndReadTheirComponents) {
    BuiltPrograms programs;
    // The gauge position is set to 40 and then 150, but the expected caption keeps 40, so the
    // out-of-range 150 is refused. The picture box's dot size and effect are read after the effect
    // dialog, so the expected 2 and 7 follow the replay's answer rather than the 300 and ㄱㄹ좌우
    // written before it.
    const std::string built = programs.build({WindowText(
        "창0", Object("TQVProgressBar", "눈금계1", 8, 8, {}, 200, 20) +
                  Object("TQVMultiLabel", "멀티이름표1", 8, 40, "    Items.Strings = (\n      '하누')\n", 120, 30) +
                  Object("TQVMulImage", "그림판1", 140, 40, {}, 40, 30) + Object("TQVLabel", "이름표1", 8, 80) +
                  Object("TQVBitBtn", "버튼1", 8, 100,
                         EventProperty("QVOnClick",
                                       {
                                           "ㅎ배경: 캔버스;",
                                           "눈금계1.눈금위치 := 40;",
                                           "눈금계1.눈금위치 := 150;",
                                           "눈금계1.위색상 := 255;",
                                           "눈금계1.눈금계종류 := ㄵ동그라미;",
                                           "멀티이름표1.글테두리 := 참;",
                                           "멀티이름표1.입체 := ㅇㅊ음각;",
                                           "멀티이름표1.그림자원근 := 3;",
                                           "캔버스 := 그림판1.배경;",
                                           "캔버스.붓.색상 := RGB(255, 0, 0);",
                                           "캔버스.사각칠해(0, 0, 40, 30);",
                                           "그림판1.출력방식.효과 := ㄱㄹ좌우;",
                                           "그림판1.출력방식.점크기 := 300;",
                                           "그림판1.효과그려;",
                                           "그림판1.출력효과창보여;",
                                           "이름표1.제목 := 수문(눈금계1.눈금위치) + \"/\" + 수문(눈금계1.위색상) + \"/\" + "
                                           "수문(멀티이름표1.그림자원근) + \"/\" + 수문(그림판1.출력방식.점크기) + \"/\" + "
                                           "수문(그림판1.출력방식.효과) + \"/\" + 멀티이름표1.내용.부분문자(0);",
                                           "만일 (멀티이름표1.글테두리) 이름표1.제목 := 이름표1.제목 + \"/테\";",
                                           "만일 (눈금계1.눈금계종류 = ㄵ동그라미) 이름표1.제목 := 이름표1.제목 + \"/동그라미\";",
                                           "만일 (멀티이름표1.입체 = ㅇㅊ음각) 이름표1.제목 := 이름표1.제목 + \"/음각\";",
                                       })))});
    const ProgramRun run = programs.run(built, "answer 7, 1\nclick 창0.버튼1\n"
                                               "expect 창0.이름표1.제목 40/255/3/2/7/하누/테/동그라미/음각\n");
    // The run's lines are printed on failure to show where the replay stopped.
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
}

} // namespace
} // namespace hanu::test
