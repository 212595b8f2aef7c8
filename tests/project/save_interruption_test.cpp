// A save interrupted at any step leaves either all the old files or all the new ones.
#include "project_fixture.h"

#include "objects/object_kind.h"

#include <filesystem>
#include <map>
#include <system_error>

namespace hanu::project::testing {
namespace {

using test::cp949;
namespace fs = std::filesystem;

// The disk, failing the step with the given number (counted over writes, second names
// and renames).
class FailingFiles final : public FileOperations {
public:
    // steps starts at 0 and only grows, so failAt -1 never matches and the instance never fails.
    int failAt = -1;
    int steps = 0;
    // The step is counted before forwarding, so a failing step throws before the disk is touched.
    void WriteNew(const std::string& path, std::string_view bytes) override {
        step(path);
        disk_.WriteNew(path, bytes);
    }
    void Preserve(const std::string& existing, const std::string& keepAs) override {
        step(keepAs);
        disk_.Preserve(existing, keepAs);
    }
    void Rename(const std::string& from, const std::string& to) override {
        step(to);
        disk_.Rename(from, to);
    }
    // Removals are not counted and never fail, so cleanup after a failed step always reaches the
    // disk.
    void Remove(const std::string& path) noexcept override { disk_.Remove(path); }

private:
    // The comparison uses the value before the increment, so failAt 0 fails the very first counted
    // operation.
    void step(const std::string& path) {
        if (steps++ == failAt)
            throw std::system_error(EIO, std::generic_category(), path);
    }
    DiskFileOperations disk_;
};

// Maps each file name in the folder, without subfolders, to its bytes, so comparing two snapshots
// checks both names and contents.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = test::readFileBytes(entry.path().string());
    return files;
}

class SaveInterruption : public ProjectTest {
protected:
    // A saved project of two windows, then changes to both windows, the init commands
    // and the manual windows.
    void Prepare(FailingFiles& files) {
        Restart(files);
        // A fixed seed makes the saved bytes repeatable, so snapshots from separate runs compare
        // equal.
        model().FileQV().FixSeed(7); // repeatable files
        // Removing the folder first keeps files from an earlier run out of the snapshot.
        fs::remove_all(folder());
        model().NewProject();
        model().NewWindow();
        ASSERT_TRUE(SaveAllAs("project.qvp"));
        Window("창0").Set("Caption", cp949("바뀐 창"));
        model().FindRecord(cp949("창0"))->Modified = true;
        Window("창1").Set("Caption", cp949("또 바뀐 창"));
        model().FindRecord(cp949("창1"))->Modified = true;
        model().InitCommands = cp949("실수: 새것;");
        model().AddManualWindow(cp949("창1"));
        model().Modified = true;
    }
};

// A first, counting run measures how many steps a successful save takes. Every step index is then
// failed in turn on a freshly prepared project.
TEST_F(SaveInterruption, EveryFailingStepLeavesTheOldFilesAndTheChangesInTheModel) {
    FailingFiles counting;
    Prepare(counting);
    const auto before = Snapshot(folder());
    counting.steps = 0;
    ASSERT_TRUE(model().SaveProject());
    const int total = counting.steps;
    const auto after = Snapshot(folder());
    ASSERT_NE(before, after);
    ASSERT_GE(total, 8) << "three files staged, kept and renamed";

    for (int failAt = 0; failAt < total; ++failAt) {
        FailingFiles failing;
        Prepare(failing);
        ASSERT_EQ(Snapshot(folder()), before);
        failing.steps = 0;
        failing.failAt = failAt;
        EXPECT_FALSE(model().SaveProject()) << "step " << failAt;
        EXPECT_TRUE(AnyErrorBox(*prompts)) << "step " << failAt;
        EXPECT_EQ(Snapshot(folder()), before) << "step " << failAt;
        EXPECT_TRUE(model().Modified);
        EXPECT_TRUE(model().FindRecord(cp949("창0"))->Modified);
        // Saving again once the disk works writes the new files.
        failing.failAt = -1;
        // The model still holds every change after the failure, so a retry on a working disk must
        // produce exactly the bytes of the counted save.
        EXPECT_TRUE(model().SaveProject()) << "step " << failAt;
        auto saved = Snapshot(folder());
        EXPECT_EQ(saved, after) << "step " << failAt;
    }
}

TEST_F(SaveInterruption, AFirstSaveThatFailsLeavesNoFilesBehind) {
    // failAt grows until a save succeeds, and the assertion stops the loop if none ever does.
    for (int failAt = 0;; ++failAt) {
        FailingFiles failing;
        Restart(failing);
        fs::remove_all(folder());
        model().NewProject();
        model().NewWindow();
        failing.failAt = failAt;
        const bool saved = SaveAllAs("project.qvp");
        if (saved) {
            EXPECT_EQ(Snapshot(folder()).size(), 4u) << "project, configuration and two windows";
            break;
        }
        EXPECT_TRUE(Snapshot(folder()).empty()) << "step " << failAt;
        // A failed first save leaves the window without a file name, so the next attempt asks for
        // one again.
        EXPECT_TRUE(model().FindRecord(cp949("창0"))->FileName.empty()) << "step " << failAt;
        ASSERT_LT(failAt, 40);
    }
}

TEST_F(SaveInterruption, AFailingWindowSaveKeepsTheOldWindowFile) {
    FailingFiles failing;
    Prepare(failing);
    const std::string before = test::readFileBytes(file("창0.qvw"));
    model().SetCurrentWindow(cp949("창0"));
    // steps already includes the writes made by Prepare's save, so the next counted operation, the
    // first write of SaveCurrentWindow, fails.
    failing.failAt = failing.steps; // the first write
    EXPECT_FALSE(model().SaveCurrentWindow());
    EXPECT_EQ(test::readFileBytes(file("창0.qvw")), before);
    EXPECT_TRUE(model().CurrentWindow()->Modified);
    // The shared FileQV writer must report the project header again after the failed window save.
    EXPECT_EQ(model().FileQV().DataHeader(), "Q&VQVP");
}

} // namespace
} // namespace hanu::project::testing
