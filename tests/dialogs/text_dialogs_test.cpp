// "문서" and "스크롤" driven as a user would, and the plain text of rich-text files.
#include "components/dialogs/property_dialogs.h"
#include "components/dialogs/scroll_form.h"
#include "components/dialogs/special_memo.h"
#include "dialogs/modal_driver.h"
#include "platform/rich_text.h"
#include "support/cp949.h"
#include "support/paths.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

using hanu::components::TScroll_Form;
using hanu::components::TSpecial_Memo;
using hanu::test::cp949;

// Turns UTF-8 source literals into a QStringList, for comparison with the dialog's lines.
QStringList Lines(std::initializer_list<const char*> utf8) {
    QStringList lines;
    for (const char* line : utf8)
        lines << QString::fromUtf8(line);
    return lines;
}

// In these cases tab and 0x13 fail, while CR, LF, NUL, 0x14, 0x7F and high bytes pass. An empty
// head counts as text.
TEST(TextFileTest, ControlCharactersInTheFirstBlockFailIt) {
    struct Case {
        std::string head;
        bool text;
    } cases[] = {
        {"plain\r\nlines\n", true},
        {std::string("nul\0inside", 10), true},
        {"a\tb", false},
        {"\x13", false},
        {"\x14\x7F\xB0\xA1", true},
        {"", true},
        // Only the first 4,096 bytes count.
        {std::string(hanu::components::kTextTestLength, 'x') + "\t", true},
    };
    // In the last case the tab sits at offset kTextTestLength, one byte past the last one
    // examined.
    for (const Case& c : cases)
        EXPECT_EQ(hanu::components::LooksLikeTextFile(c.head), c.text) << c.head;
}

// \par and \line become newlines and \tab a tab, and the header may be upper case. Font and colour
// tables, \* groups and \pict groups are left out, and escaped braces and backslashes come out as
// literal characters.
TEST(RichText, PlainTextOfADocument) {
    struct Case {
        const char* rtf;
        std::string text;
    } cases[] = {
        {R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue0;}\f0 Hello\par World\par })", "Hello\nWorld\n"},
        {R"({\RTF1 a\tab b\line c})", "a\tb\nc"},
        {R"({\rtf1 \'b0\'a1 {\*\generator x;}z})", cp949("가") + " z"},
        {R"({\rtf1\uc1 \u44032?\u-1?!})", cp949("가") + "?!"},
        {R"({\rtf1 \{braces\} and \\ {\pict 0102}end})", "{braces} and \\ end"},
    };
    for (const Case& c : cases) {
        const auto text = hanu::platform::PlainTextOfRichText(c.rtf);
        ASSERT_TRUE(text) << c.rtf;
        EXPECT_EQ(*text, c.text) << c.rtf;
    }
    // Text without the rich-text header gives no result at all.
    EXPECT_FALSE(hanu::platform::PlainTextOfRichText("plain text"));
    // Unbalanced documents give what they hold; nesting beyond any sound document is left out.
    EXPECT_EQ(*hanu::platform::PlainTextOfRichText("{\\rtf1 open" + std::string(5000, '{') + "x"), "open");
}

struct MemoFixture : ::testing::Test {
    hanu::test::TempDir dir;
    MemoFixture() { hanu::test::EnsureScreenApplication(); }
    // Writes the bytes into the temporary folder and returns the full path as a QString, as
    // loadFile takes it.
    QString write(const char* name, const std::string& bytes) {
        hanu::test::writeFileBytes(dir.file(name), bytes);
        return QString::fromStdString(dir.file(name));
    }
};

TEST_F(MemoFixture, OpensOnTheLinesWithItsControls) {
    TSpecial_Memo memo(nullptr, Lines({"하나", "둘"}));
    EXPECT_EQ(memo.windowTitle(), QStringLiteral("문서"));
    EXPECT_EQ(memo.lines(), Lines({"하나", "둘"}));
    EXPECT_EQ(memo.textBox()->lineWrapMode(), QTextEdit::NoWrap);
    QStringList popup;
    for (QAction* action : memo.popup()->actions())
        popup << action->text();
    // The popup items carry padded captions with their shortcut text inside; the empty entry is a
    // separator.
    EXPECT_EQ(popup, Lines({"되살리기       Ctrl+Z", "", "복사             Ctrl+C", "자르기          Ctrl+X",
                            "붙여넣기       Ctrl+V", "삭제하기       Del"}));
    memo.clearButton()->click();
    EXPECT_TRUE(memo.lines().isEmpty());
}

TEST_F(MemoFixture, LoadsTextAndRichTextFiles) {
    TSpecial_Memo memo(nullptr, {});
    // A CP949 file with CRLF endings splits into lines without the CR characters.
    memo.loadFile(write("notes.txt", cp949("첫 줄\r\n둘째 줄\r\n")));
    EXPECT_EQ(memo.lines(), Lines({"첫 줄", "둘째 줄"}));
    EXPECT_FALSE(memo.richText());
    // The .rtf file switches the memo to rich text, and its escaped bytes are read as code page
    // 949, as the \ansicpg949 header names.
    memo.loadFile(write("notes.rtf", "{\\rtf1\\ansi\\ansicpg949 \\'c7\\'d1\\par two\\par}"));
    EXPECT_TRUE(memo.richText());
    EXPECT_EQ(memo.lines(), Lines({"한", "two"}));
}

TEST_F(MemoFixture, AFileThatIsNoTextAsksFirst) {
    const QString path = write("tabbed.txt", "a\tb\n");
    TSpecial_Memo memo(nullptr, Lines({"kept"}));
    // Answering No to the warning (whose default button is also No) leaves the memo's lines
    // untouched.
    auto seen = hanu::test::AnswerMessage(QMessageBox::No);
    memo.loadFile(path);
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(seen->title, QStringLiteral("읽지마세요!"));
    EXPECT_EQ(seen->text, QLatin1Char('"') + path + QStringLiteral("\"파일은 텍스트파일이 아닙니다.  오류의 위험이 있지만, 강제로 읽으시겠습니까?"));
    EXPECT_EQ(seen->icon, QMessageBox::Warning);
    EXPECT_EQ(seen->defaultButton, QMessageBox::No);
    EXPECT_EQ(memo.lines(), Lines({"kept"}));

    seen = hanu::test::AnswerMessage(QMessageBox::Yes);
    // Answering Yes forces the read, and the tab is kept inside the line.
    memo.loadFile(path);
    EXPECT_EQ(memo.lines(), QStringList{QStringLiteral("a\tb")});
}

TEST_F(MemoFixture, AFileThatCannotBeReadIsReported) {
    TSpecial_Memo memo(nullptr, Lines({"kept"}));
    std::shared_ptr<hanu::test::MessageSeen> failure;
    const auto question =
        hanu::test::AnswerMessage(QMessageBox::Yes, [&failure] { failure = hanu::test::AnswerMessage(QMessageBox::Ok); });
    memo.loadFile(QString::fromStdString(dir.file("missing.txt")));
    ASSERT_TRUE(question->shown);
    ASSERT_TRUE(failure && failure->shown);
    EXPECT_EQ(failure->text, QStringLiteral("문서파일이 아닌듯합니다. 파일읽기 실패입니다."));
    EXPECT_EQ(failure->icon, QMessageBox::Critical);
    EXPECT_EQ(memo.lines(), Lines({"kept"}));
}

TEST_F(MemoFixture, EditTextLinesWritesBackOnOKOnlyAndTellsTheDesigner) {
    std::vector<std::string> lines{cp949("원래")};
    std::vector<bool> shortcuts;
    const auto record = [&](bool on) { shortcuts.push_back(on); };

    hanu::test::WhenModal<TSpecial_Memo>([](TSpecial_Memo& memo) {
        memo.textBox()->setPlainText(QStringLiteral("바뀜"));
        memo.cancelButton()->click();
    });
    // Each call reports false to the designer callback when it opens and true when it ends. Cancel
    // returns false and keeps the lines.
    EXPECT_FALSE(hanu::components::EditTextLines(nullptr, lines, record));
    EXPECT_EQ(lines, std::vector<std::string>{cp949("원래")});
    EXPECT_EQ(shortcuts, (std::vector<bool>{false, true}));

    hanu::test::WhenModal<TSpecial_Memo>([](TSpecial_Memo& memo) {
        hanu::test::SaveDialogShot(memo, "text");
        // A character CP949 cannot hold is stored as "?".
        memo.textBox()->setPlainText(QStringLiteral("바뀜\n둘째 \u0100\u0175"));
        memo.okButton()->click();
    });
    EXPECT_TRUE(hanu::components::EditTextLines(nullptr, lines, record));
    EXPECT_EQ(lines, (std::vector<std::string>{cp949("바뀜"), cp949("둘째 ") + "??"}));
}

TEST(ScrollDialog, OpensOnTheScrollBarAndReadsNonNumbersAsDefaults) {
    hanu::test::EnsureScreenApplication();
    const hanu::components::ScrollBarValues start{.increment = 3, .margin = 1, .position = 20, .range = 700,
                                                  .tracking = true, .visible = false};
    TScroll_Form form(nullptr, start);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("스크롤"));
    EXPECT_EQ(form.incrementEdit()->text(), QStringLiteral("3"));
    EXPECT_EQ(form.rangeEdit()->text(), QStringLiteral("700"));
    EXPECT_EQ(form.trackingList()->currentText(), QStringLiteral("참"));
    EXPECT_EQ(form.visibleList()->currentText(), QStringLiteral("거짓"));

    struct Case {
        QLineEdit* edit;
        const char* typed;
        // A pointer to a ScrollBarValues member, so one loop can check whichever field each edit
        // box feeds.
        int hanu::components::ScrollBarValues::*field;
        int expected;
    } cases[] = {
        {form.incrementEdit(), "abc", &hanu::components::ScrollBarValues::increment, 8},
        {form.marginEdit(), "", &hanu::components::ScrollBarValues::margin, 0},
        {form.positionEdit(), " 42 ", &hanu::components::ScrollBarValues::position, 42},
        {form.rangeEdit(), "abc", &hanu::components::ScrollBarValues::range, 0},
        {form.rangeEdit(), "-5", &hanu::components::ScrollBarValues::range, -5},
        {form.incrementEdit(), "12x", &hanu::components::ScrollBarValues::increment, 8},
    };
    // A non-number reads as the field's default: 8 for the increment, 0 for the margin and range.
    // Surrounding blanks are trimmed, a minus sign is kept, and trailing letters ("12x") make the
    // whole entry a non-number.
    for (const Case& c : cases) {
        c.edit->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(form.values().*c.field, c.expected) << c.typed;
    }
    // Both lists hold true at index 0 and false at index 1.
    form.trackingList()->setCurrentIndex(1);
    form.visibleList()->setCurrentIndex(0);
    EXPECT_FALSE(form.values().tracking);
    EXPECT_TRUE(form.values().visible);
}

TEST(ScrollDialog, EditScrollBarWritesBackOnOKOnly) {
    hanu::test::EnsureScreenApplication();
    hanu::components::ScrollBarValues values;
    values.range = 500;
    hanu::test::WhenModal<TScroll_Form>([](TScroll_Form& form) {
        form.rangeEdit()->setText(QStringLiteral("9"));
        form.cancelButton()->click();
    });
    // Cancel returns false and leaves the range at 500.
    EXPECT_FALSE(hanu::components::EditScrollBar(nullptr, values));
    EXPECT_EQ(values.range, 500);

    hanu::test::WhenModal<TScroll_Form>([](TScroll_Form& form) {
        hanu::test::SaveDialogShot(form, "scroll");
        form.rangeEdit()->setText(QStringLiteral("abc"));
        form.incrementEdit()->setText(QStringLiteral("abc"));
        form.okButton()->click();
    });
    // OK writes back even entries that are not numbers, as their defaults: range 0 and increment
    // 8.
    EXPECT_TRUE(hanu::components::EditScrollBar(nullptr, values));
    EXPECT_EQ(values.range, 0);
    EXPECT_EQ(values.increment, 8);
}

} // namespace
