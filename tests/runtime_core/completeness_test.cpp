// The completeness list: the reviewed file in the repository is exactly what the runtime
// reports (a handler added or lost without the file following fails here), and the member
// table's rows name members and classes the catalogue has.
#include "library/catalogue.h"
#include "platform/codepage.h"
#include "platform/latin_case.h"
#include "runtime/core/coverage/completeness.h"
#include "runtime/core/coverage/member_table.h"
#include "runtime/core/lib/builtin.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace hanu::runtime::core::test {
namespace {

// The path is built from the source directory, so the test compares against the checked-in file
// and not a copy in the build tree.
constexpr char kReviewedList[] = HANU_SOURCE_DIR "/tests/runtime_core/missing_handlers.txt";

// Splits the text into lines and collapses duplicates. Order is lost, so this only serves to list
// differences after the exact comparison has failed.
std::set<std::string> LinesOf(const std::string& text) {
    std::set<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.insert(line);
    return lines;
}

TEST(Completeness, TheReviewedListIsWhatTheRuntimeReports) {
    // Binary mode keeps line endings as stored, so the comparison is byte for byte.
    std::ifstream file(kReviewedList, std::ios::binary);
    ASSERT_TRUE(file) << kReviewedList;
    std::stringstream stored;
    stored << file.rdbuf();
    const std::string reported = CompletenessText(ComputeCompleteness());
    // Exact equality is the pass condition, so order, duplicates and line endings all matter.
    if (stored.str() == reported)
        return;
    // Lines only in the stored file are shown with "-", and lines only in the runtime's text with
    // "+". If the texts differ only in order or duplicates, changes stays empty but the failure is
    // still raised.
    const std::set<std::string> before = LinesOf(stored.str());
    const std::set<std::string> now = LinesOf(reported);
    std::string changes;
    for (const std::string& line : before)
        if (!now.contains(line))
            changes += "  - " + line + "\n";
    for (const std::string& line : now)
        if (!before.contains(line))
            changes += "  + " + line + "\n";
    ADD_FAILURE() << "the completeness list changed; review it and store it with\n"
                     "  hanuc runtime missing > tests/runtime_core/missing_handlers.txt\n"
                  << changes;
}

TEST(Completeness, CountsEveryCatalogueKeyAndListsNoKeyTwice) {
    const Completeness c = ComputeCompleteness();
    EXPECT_EQ(c.globals, 225u);
    EXPECT_EQ(c.members, 1551u);
    std::set<std::string> keys(c.missingGlobals.begin(), c.missingGlobals.end());
    keys.insert(c.missingMembers.begin(), c.missingMembers.end());
    // The set size equals the sum of the two lists only if no key appears twice, within a list or
    // across both.
    EXPECT_EQ(keys.size(), c.missingGlobals.size() + c.missingMembers.size());
    // A refused key has a handler that raises its refusal, so it must never be counted as missing.
    for (const Refusal& refusal : c.refused)
        EXPECT_FALSE(keys.contains(std::string(refusal.key))) << refusal.key;
}

// A row whose member no class of its list has is a misspelt name or class: it would leave
// a handler unreachable and its keys wrongly missing.
TEST(Completeness, EveryRowAndHostEntryNamesWhatTheCatalogueHas) {
    // Class names are upper-cased with upperName so the lookups ignore Latin case.
    const library::Catalogue catalogue = library::readBuiltInCatalogue();
    std::set<std::string> classes;
    for (const library::CatalogueClass& cls : catalogue.classes)
        classes.insert(platform::upperName(cls.name));
    for (const MemberRow& row : HostMemberRows()) {
        // Rows are written in UTF-8, while the catalogue and the member table use CP949.
        const std::string member = platform::codepage::utf8ToCp949(row.member);
        bool reached = false;
        for (std::string_view cls : row.classes) {
            EXPECT_TRUE(classes.contains(platform::upperName(platform::codepage::utf8ToCp949(cls)))) << cls;
            // A row passes when at least one class in its list has the member. Each listed class
            // must still exist in the catalogue.
            reached = reached || Members().find(platform::codepage::utf8ToCp949(cls), member).has_value();
        }
        EXPECT_TRUE(reached) << row.member;
    }
    // A host global must have an entry in the table but no handler there, because the host serves
    // it.
    for (std::string_view name : HostGlobalNames()) {
        const BuiltinEntry* entry = Builtins().find(platform::upperName(platform::codepage::utf8ToCp949(name)));
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->handler, nullptr) << name << " is the library's and the host's";
    }
    // A key without '.' is a global and needs a handler to raise its refusal. Otherwise the key is
    // split at the first '.' into class and member.
    for (const Refusal& refusal : ComputeCompleteness().refused) {
        const std::string key = platform::codepage::utf8ToCp949(refusal.key);
        const std::size_t point = key.find('.');
        if (point == std::string::npos) {
            const BuiltinEntry* entry = Builtins().find(platform::upperName(key));
            ASSERT_NE(entry, nullptr) << refusal.key;
            EXPECT_NE(entry->handler, nullptr) << refusal.key << " must raise its refusal";
        } else {
            EXPECT_TRUE(Members().find(key.substr(0, point), key.substr(point + 1)).has_value()) << refusal.key;
        }
    }
}

} // namespace
} // namespace hanu::runtime::core::test
