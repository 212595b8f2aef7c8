// The system facts in their texts, from fixed numbers, and the size texts at their limits.
#include "platform/system_facts.h"

#include <gtest/gtest.h>

namespace hanu::platform {
namespace {

// Fixed numbers in place of the machine's.
class FixedSource final : public SystemFactSource {
public:
    // Returns the same numbers on every Read.
    explicit FixedSource(SystemNumbers numbers) : numbers_(std::move(numbers)) {}
    SystemNumbers Read() const override { return numbers_; }

private:
    SystemNumbers numbers_;
};

// 16 GiB of memory with 6 GiB available, 2 GiB of swap with 1.5 GiB free, and a 47-bit address
// space.
SystemNumbers Sample() {
    SystemNumbers n;
    n.totalMemory = 16ull << 30;
    n.availableMemory = 6ull << 30;
    n.totalSwap = 2ull << 30;
    n.freeSwap = 1536ull << 20;
    n.addressSpace = 1ull << 47;
    n.pageSize = 4096;
    n.processors = 4;
    n.machine = "x86_64";
    n.release = "6.1.0-18-amd64";
    n.version = "#1 SMP PREEMPT_DYNAMIC Debian 6.1.76-1";
    n.computerName = "desk";
    n.userName = "hanu";
    return n;
}

TEST(SystemFacts, TextsFromFixedNumbers) {
    const TQVSysInfo info = SystemInfoFrom(FixedSource(Sample()).Read());
    EXPECT_EQ(info.KeyBoard, "IBM enhanced (101- or 102-key) keyboard");
    EXPECT_EQ(info.KeyFuncionNum, 12);
    EXPECT_EQ(info.ComputerName, "desk");
    EXPECT_EQ(info.UserName, "hanu");
    // "x86_64" is reported with the Intel architecture and processor names.
    EXPECT_EQ(info.ProcessorArchitecture, "PROCESSOR_ARCHITECTURE_INTEL");
    EXPECT_EQ(info.ProcessorType, "PROCESSOR_INTEL_PENTIUM");
    EXPECT_EQ(info.PageSize, "4096 Byte");
    EXPECT_EQ(info.AllocationGranularity, "4096 Byte");
    EXPECT_EQ(info.NumberOfProcessors, 4);
    // Four processors give four mask bits, 0xF.
    EXPECT_EQ(info.ActiveProcessorMask, 0xFu);
    EXPECT_EQ(info.MajorVersion, 6);
    EXPECT_EQ(info.MinorVersion, 1);
    // Major and minor come from "6.1"; the build number stays 0.
    EXPECT_EQ(info.BuildNumber, 0);
    EXPECT_EQ(info.PlatformId, "Linux");
    EXPECT_EQ(info.CSDVersion, "#1 SMP PREEMPT_DYNAMIC Debian 6.1.76-1");
    // 10 GiB of 16 GiB in use is 62.5 %, cut down to 62.
    EXPECT_EQ(info.MemoryLoad, "62 %");
    // Sizes are in MB of 2^20 bytes: 16 GiB is 16384 MB and 2^47 bytes is 2^27 = 134217728 MB.
    EXPECT_EQ(info.TotalPhys, "16384 MB");
    EXPECT_EQ(info.AvailPhys, "6144 MB");
    EXPECT_EQ(info.TotalPageFile, "2048 MB");
    EXPECT_EQ(info.AvailPageFile, "1536 MB");
    EXPECT_EQ(info.TotalVirtual, "134217728 MB");
}

TEST(SystemFacts, OtherMachinesAndOddNumbers) {
    SystemNumbers n = Sample();
    n.machine = "aarch64";
    n.release = "5.10";
    n.totalMemory = 0;
    n.processors = 64;
    n.version = std::string(200, 'v');
    const TQVSysInfo info = SystemInfoFrom(n);
    // A machine name other than x86_64 is kept as it stands, with no processor type.
    EXPECT_EQ(info.ProcessorArchitecture, "aarch64");
    EXPECT_EQ(info.ProcessorType, "");
    EXPECT_EQ(info.MajorVersion, 5);
    EXPECT_EQ(info.MinorVersion, 10);
    EXPECT_EQ(info.BuildNumber, 0);
    // Zero total memory gives a load of 0 %.
    EXPECT_EQ(info.MemoryLoad, "0 %");
    // 64 processors set every bit of the mask.
    EXPECT_EQ(info.ActiveProcessorMask, ~0ull);
    // The version text is cut to 128 characters.
    EXPECT_EQ(info.CSDVersion.size(), 128u);
}

TEST(SystemFacts, AvailableMemoryTextsByTheirSize) {
    struct Case {
        std::uint64_t bytes;
        const char* text;
    };
    // Up to 1000 bytes are shown in Byte. Above that, KB are counted in units of 1024, so 1001
    // gives 0 KB and 1000000 gives 976 KB. Above 1000000, MB are counted in units of 2^20, so
    // 1000001 gives 0 MB.
    const Case cases[] = {{0, "0 Byte"},         {800, "800 Byte"},     {1000, "1000 Byte"},
                          {1001, "0 KB"},        {5000, "4 KB"},        {1000000, "976 KB"},
                          {1000001, "0 MB"},     {3ull << 20, "3 MB"}};
    for (const Case& c : cases)
        EXPECT_EQ(AvailableMemoryText(c.bytes), c.text) << c.bytes;
    // Whole megabytes only: the extra 12345 bytes are dropped.
    EXPECT_EQ(MegabyteText((5ull << 20) + 12345), "5 MB");
}

TEST(SystemFacts, TheMachineIsReadOnce) {
    const TQVSysInfo& first = SystemInfo();
    // Every call returns the same object, so the machine is read only once.
    EXPECT_EQ(&first, &SystemInfo());
    EXPECT_GE(first.NumberOfProcessors, 1);
    EXPECT_EQ(first.PlatformId, "Linux");
    // The real machine reports non-zero memory.
    EXPECT_NE(first.TotalPhys, "0 MB");
}

} // namespace
} // namespace hanu::platform
