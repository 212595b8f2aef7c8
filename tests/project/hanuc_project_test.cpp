#include "support/paths.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace hanu::project {
namespace {

TEST(HanucProject, NewCreatesASavedProjectThatShowPrints) {
    test::TempDir dir;
    const std::string folder = dir.path() + "/새 작업";
    auto created = test::runCommand(test::hanucPath() + " project new '" + folder + "' 연습");
    ASSERT_EQ(created.exitCode, 0) << created.output;
    EXPECT_TRUE(std::filesystem::exists(folder + "/연습.qvp"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/창0.qvw"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/연습.cfg"));

    auto shown = test::runCommand(test::hanucPath() + " project show '" + folder + "/연습.qvp'");
    ASSERT_EQ(shown.exitCode, 0) << shown.output;
    EXPECT_EQ(shown.output, "name: 연습\nfolder: " + folder + "\ninit commands:\nwindows:\n  창0  " + folder +
                                "/창0.qvw  loaded\nmanual windows:\n");

    EXPECT_EQ(test::runCommand(test::hanucPath() + " project new '" + folder + "' 연습 2>/dev/null").exitCode, 2)
        << "an existing project is not overwritten";
    const std::string damaged = dir.path() + "/damaged.qvp";
    test::writeFileBytes(damaged, "nothing");
    EXPECT_EQ(test::runCommand(test::hanucPath() + " project show " + damaged + " 2>/dev/null").exitCode, 2);
    EXPECT_EQ(test::runCommand(test::hanucPath() + " project frobnicate 2>/dev/null").exitCode, 2);
}

} // namespace
} // namespace hanu::project
