// The completion lists: built from their table, checked against the built-in catalogue, and
// chosen by the caret's context over a small project.
#include "editors/command_editor/syntax/completion_rules.h"
#include "editors/command_editor/syntax/member_list_table.h"
#include "editors/command_editor/syntax/typing_rules.h"

#include "library/catalogue.h"
#include "objects/object_kind.h"
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace hanu::editors::syntax {
namespace {

std::vector<std::string> Labels(const EntryList& list) {
    std::vector<std::string> labels;
    for (const CompletionEntry& entry : list)
        labels.push_back(entry.label);
    return labels;
}

const CompletionEntry* Find(const EntryList& list, std::string_view label) {
    for (const CompletionEntry& entry : list)
        if (entry.label == label)
            return &entry;
    return nullptr;
}

TEST(MemberLists, EntriesFollowTheDescriptionAndInsertRules) {
    const EntryList& button = *KindMembers("ㅎ버튼");
    // Shared list A first, then B, then the kind's own entries.
    EXPECT_EQ(button.front().label, "최상위로");
    EXPECT_EQ(*Find(button, "최상위로"), (CompletionEntry{"최상위로", "함수: ㅎ객체.최상위로", "최상위로;"}));
    EXPECT_EQ(*Find(button, "제목"), (CompletionEntry{"제목", "문자: ㅎ객체.제목", "제목"}));
    EXPECT_EQ(*Find(button, "크기조절해"),
              (CompletionEntry{"크기조절해", "함수: ㅎ객체.크기조절해(실수: X, Y)", "크기조절해;"}));
    const auto sharedB = std::find_if(button.begin(), button.end(), [](auto& e) { return e.label == "팝업메뉴"; });
    const auto own = std::find_if(button.begin(), button.end(), [](auto& e) { return e.label == "눌러"; });
    EXPECT_LT(sharedB, own);

    const EntryList& surface = *SubObjectMembers("앞면");
    EXPECT_EQ(*Find(surface, "글자써"), (CompletionEntry{"글자써", "함수: ㅎ배경.글자써(실수: X, Y; 문자: 글)", "글자써("}));
    EXPECT_EQ(*Find(surface, "붓"), (CompletionEntry{"붓", "ㅎ붓", "붓"}));
    EXPECT_EQ(*Find(*KindMembers("ㅎ테이블"), "닫아"), (CompletionEntry{"닫아", "함수: ㅎ테이블.닫아", "닫아"}));
    EXPECT_EQ(Find(*KindMembers("ㅎOLE도구"), "객체속성창보여")->insert, "객체속성창보여;");
    EXPECT_EQ(SubObjectMembers("아이콘7"), SubObjectMembers("트래이"));
    EXPECT_EQ(SubObjectMembers("아이콘77"), nullptr);
    // Kinds without shared lists start with their own entries.
    EXPECT_EQ(KindMembers("ㅎ시계")->size(), 3u);
}

// Every entry's member, as the catalogue spells it, is a member of some class there.
TEST(MemberLists, EveryEntryNamesAMemberTheCatalogueKnows) {
    const library::Catalogue catalogue = library::readBuiltInCatalogue();
    std::set<std::string> members;
    for (const library::CatalogueEntry& entry : catalogue.entries)
        if (!entry.owner.empty())
            members.insert(platform::codepage::cp949ToUtf8Lossy(entry.name));
    std::vector<std::string> unknown;
    for (const MemberListRow& row : MemberListRows()) {
        const EntryList* list = row.key.starts_with("ㅎ") ? KindMembers(row.key) : ListOf(row.key);
        ASSERT_NE(list, nullptr) << row.key;
        for (const CompletionEntry& entry : *list)
            if (!members.contains(entry.label))
                unknown.push_back(std::string(row.key) + ": " + entry.label);
    }
    EXPECT_TRUE(unknown.empty()) << [&] {
        std::string all;
        for (const std::string& name : unknown)
            all += name + "\n";
        return all;
    }();
}

// Every kind the palette creates that has members in the catalogue has a list.
TEST(MemberLists, KindsHaveLists) {
    for (objects::ObjectKind kind = objects::kind::MultiLabel; kind < objects::kind::NoObject; ++kind)
        EXPECT_NE(KindMembers(platform::codepage::cp949ToUtf8Lossy(objects::KindTypeName(kind))), nullptr)
            << platform::codepage::cp949ToUtf8Lossy(objects::KindTypeName(kind));
}

// Two windows: 창1 (current) with a button and a nested label, 창2 with a button; 창3 is
// not loaded.
class FakeProject final : public CompletionProject {
public:
    std::vector<std::string> WindowNames() const override { return {"창1", "창2", "창3"}; }
    std::optional<std::vector<NamedObject>> ObjectsOf(std::string_view window) const override {
        if (window == "창1")
            return std::vector<NamedObject>{{"단추1", "ㅎ버튼"}, {"밑판1", "ㅎ밑판"}, {"이름표1", "ㅎ이름표"},
                                            {"함수1", "ㅎ사용자함수"}, {"이상한것", ""}};
        if (window == "창2")
            return std::vector<NamedObject>{{"단추9", "ㅎ버튼"}};
        return std::nullopt;
    }
    std::vector<CompletionEntry> FunctionSlots(std::string_view, std::string_view object) const override {
        if (object == "함수1")
            return {FunctionSlotEntry("더해", "실수함수 더해(실수: 가, 나);")};
        return {};
    }
};

Completion CompleteAt(std::string_view before, bool init = false) {
    const FakeProject project;
    return Complete({before, "창1", init}, project);
}

TEST(Completion, ContextChoosesTheList) {
    using A = Completion::Action;
    const Completion lineStart = CompleteAt("");
    ASSERT_EQ(lineStart.action, A::ShowList);
    const std::vector<std::string> general = Labels(lineStart.entries);
    ASSERT_EQ(general.size(), 9u + 3u + 4u); // templates, windows, objects of known kind
    EXPECT_EQ(general[0], "만일( ) { .. }");
    EXPECT_EQ(general[9], "창1");
    EXPECT_EQ(lineStart.entries[9].description, "ㅎ창");
    EXPECT_EQ(lineStart.entries[12], (CompletionEntry{"단추1", "ㅎ버튼", "단추1"}));

    // Init commands: the templates alone.
    EXPECT_EQ(CompleteAt("", true).entries.size(), 9u);
    for (const char* before : {"  ", "x := (", "가;", "1"})
        EXPECT_EQ(CompleteAt(before).entries.size(), general.size()) << before;

    // A window and a dot: its objects, then the window members.
    const EntryList window2 = CompleteAt("창2.").entries;
    EXPECT_EQ(window2.front(), (CompletionEntry{"단추9", "ㅎ버튼", "단추9"}));
    EXPECT_EQ(window2.size(), 1 + WindowMembers().size());
    // An object of the current window and a dot: its kind's members.
    EXPECT_EQ(CompleteAt("  단추1.").entries, *KindMembers("ㅎ버튼"));
    EXPECT_EQ(CompleteAt("단추1.글꼴.").entries, *SubObjectMembers("글꼴"));
    // An object of another window named through it.
    EXPECT_EQ(CompleteAt("창2.단추9.").entries, *KindMembers("ㅎ버튼"));
    // A user-function object: its slots, then its two members.
    EXPECT_EQ(Labels(CompleteAt("함수1.").entries), (std::vector<std::string>{"더해", "연결여부", "연결파일"}));
    EXPECT_TRUE(CompleteAt("없는것.").entries.empty());

    // Right after a word: a dot is typed (some object of the project has a valid name).
    EXPECT_EQ(CompleteAt("창3").action, A::TypeDot);
    EXPECT_EQ(CompleteAt("단추1").action, A::TypeDot);
}

TEST(Completion, TemplatesPlaceTheCaretAtTheMark) {
    const PlacedText placed = PlaceCaret(StatementTemplates()[4].text);
    EXPECT_EQ(placed.text, "반복\n{\n\n}까지(  )\n");
    EXPECT_EQ(placed.text.substr(placed.caret), " )\n");
    EXPECT_EQ(PlaceCaret("나가;\n").caret, std::string("나가;\n").size());
}

TEST(TypingRules, ReplacementsAndTrimming) {
    struct Case {
        const char* before;
        const char* replaced; // nullptr: none
    };
    const Case cases[] = {
        {"teh", "the"}, {"x teh", "the"}, {"lateh", nullptr}, {"a.;", ";"}, {"a ;=", ":="}, {"a : =", ":="}, {"a:=", nullptr},
    };
    for (const Case& c : cases) {
        const auto replacement = ReplacementBefore(c.before);
        if (!c.replaced) {
            EXPECT_FALSE(replacement) << c.before;
            continue;
        }
        ASSERT_TRUE(replacement) << c.before;
        EXPECT_EQ(replacement->text, c.replaced);
    }
    EXPECT_TRUE(TriggersReplacement(U';'));
    EXPECT_FALSE(TriggersReplacement(U'a'));
    EXPECT_EQ(TrimCommandText(" \r\n\t a := 1;\r\n  b;\r\n\r\n "), "a := 1;\r\n  b;");
    EXPECT_EQ(TrimCommandText(" \r\n \t\r\n"), "");
}

} // namespace
} // namespace hanu::editors::syntax
