// Built programs browse a temporary folder with the file list view and the folder tree: the
// folder written and read back, going up, the selection as a text list, the view style, new
// and removed sub-folders (a folder that is not empty is error 19).
#include "run_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace hanu::test {
namespace {

TEST(FileBrowsers, ProgramsBrowseATemporaryFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("top/inner")));
    for (const QString& name : {QStringLiteral("/top/a.txt"), QStringLiteral("/top/inner/b.txt")}) {
        QFile file(root.path() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const std::string top = (root.path() + QStringLiteral("/top")).toStdString();
    BuiltPrograms programs;
    const std::string built = programs.build({WindowText(
        "창0", Object("TQVFileVw", "파일탐색1", 8, 8, {}, 300, 120) + Object("TQVDirTree", "폴더탐색1", 8, 140, {}, 200, 120) +
                  Object("TQVLabel", "이름표1", 220, 140) + Object("TQVLabel", "이름표2", 220, 160) +
                  Object("TQVBitBtn", "버튼1", 8, 270,
                         EventProperty("QVOnClick",
                                       {
                                           "파일탐색1.폴더 := \"" + top + "/inner\";",
                                           "파일탐색1.부모폴더;",
                                           "파일탐색1.보기형식 := ㅂㅎ자세히;",
                                           "파일탐색1.폴더 := \"?\";",
                                           "파일탐색1.선택파일.지워;",
                                           "파일탐색1.선택파일.추가(\"" + top + "/A.TXT\");",
                                           "이름표1.제목 := 파일탐색1.폴더 + \"/\" + 수문(파일탐색1.선택파일.줄수);",
                                           "만일 (파일탐색1.보기형식 = ㅂㅎ자세히) 이름표1.제목 := 이름표1.제목 + \"/자세히\";",
                                           "폴더탐색1.폴더 := \"" + top + "\";",
                                           "폴더탐색1.폴더추가(\"새폴더\");",
                                           "폴더탐색1.폴더삭제(\"새폴더\");",
                                           "이름표2.제목 := 폴더탐색1.폴더;",
                                       })) +
                  Object("TQVBitBtn", "버튼2", 100, 270,
                         EventProperty("QVOnClick", {"폴더탐색1.폴더삭제(\"inner\");"})))});
    const std::string script = "click 창0.버튼1\n"
                               "expect 창0.이름표1.제목 " + top + "/1/자세히\n"
                               "expect 창0.이름표2.제목 " + top + "\n"
                               "click 창0.버튼2\n";
    const ProgramRun run = programs.run(built, script);
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    // A folder that is not empty stays, and its removal is an error.
    EXPECT_TRUE(run.printed("<<창0.버튼2(클릭했을때)")) << Joined(run.lines);
    EXPECT_TRUE(QFileInfo(root.path() + QStringLiteral("/top/inner")).isDir());
    EXPECT_FALSE(QFileInfo::exists(root.path() + QStringLiteral("/top/새폴더")));
}

} // namespace
} // namespace hanu::test
