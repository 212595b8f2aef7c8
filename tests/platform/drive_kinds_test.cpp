// Mounted file systems as drives: the mount table's text read, the kind of each mount and the
// mount that holds a path.
#include "platform/drive_kinds.h"

#include <gtest/gtest.h>

namespace hanu::platform {
namespace {

// Each line holds device, mount point, type, options and two numbers. The escaped "\040" must read
// back as a blank, giving "DISC ONE".
constexpr const char* kTable = "/dev/sda1 / ext4 rw,relatime 0 0\n"
                               "proc /proc proc rw 0 0\n"
                               "tmpfs /run tmpfs rw 0 0\n"
                               "/dev/sr0 /media/user/DISC\\040ONE iso9660 ro 0 0\n"
                               "/dev/sdb1 /media/user/STICK vfat rw 0 0\n"
                               "server:/export /net/share nfs4 rw 0 0\n"
                               "user@host:/ /home/user/remote fuse.sshfs rw 0 0\n"
                               "/dev/sda2 /home ext4 rw 0 0\n";

TEST(DriveKinds, MountsAndTheirKinds) {
    const std::vector<Mount> mounts = ParseMounts(kTable);
    // Eight lines give eight mounts, in table order.
    ASSERT_EQ(mounts.size(), 8u);
    EXPECT_EQ(mounts[3].mountPoint, "/media/user/DISC ONE");
    // In table order: ext4 is Fixed, proc Fixed, tmpfs RamDisk, iso9660 CdRom, vfat under
    // /media/user Removable, nfs4 and fuse.sshfs Remote, and ext4 on /home Fixed.
    const DriveKind kinds[] = {DriveKind::Fixed,     DriveKind::Fixed,  DriveKind::RamDisk, DriveKind::CdRom,
                               DriveKind::Removable, DriveKind::Remote, DriveKind::Remote,  DriveKind::Fixed};
    for (std::size_t i = 0; i < mounts.size(); ++i)
        EXPECT_EQ(KindOfMount(mounts[i]), kinds[i]) << mounts[i].mountPoint;
    // The proc mount holds no files, while the root file system does.
    EXPECT_FALSE(HoldsFiles(mounts[1]));
    EXPECT_TRUE(HoldsFiles(mounts[0]));
    // The media folder itself is no removable drive.
    EXPECT_EQ(KindOfMount({"/dev/sdc1", "/media", "ext4"}), DriveKind::Fixed);
}

TEST(DriveKinds, TheMountHoldingAPath) {
    const std::vector<Mount> mounts = ParseMounts(kTable);
    const auto pointOf = [&mounts](const char* path) {
        const Mount* m = MountOfPath(mounts, path);
        return m ? m->mountPoint : std::string("<none>");
    };
    // The deepest mount point wins, so "/home/user/remote/x" goes to "/home/user/remote" rather
    // than "/home". "/homework" falls back to "/", because the match is on whole path components.
    EXPECT_EQ(pointOf("/home/user/file"), "/home");
    EXPECT_EQ(pointOf("/home/user/remote/x"), "/home/user/remote");
    EXPECT_EQ(pointOf("/homework"), "/");
    EXPECT_EQ(pointOf("/media/user/DISC ONE"), "/media/user/DISC ONE");
    EXPECT_EQ(pointOf("/etc"), "/");
    // An empty mount list holds no path.
    EXPECT_EQ(MountOfPath({}, "/etc"), nullptr);
    // Reads the running system's table and only requires it to be non-empty.
    EXPECT_FALSE(ReadMounts().empty());
}

} // namespace
} // namespace hanu::platform
