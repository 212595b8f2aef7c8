// Facts about the computer a program runs on — memory, processors, the system's version, the
// user's and the computer's names — read once and kept as the texts and numbers the system
// information component (TQVSysInfo) publishes and the system-fact built-ins return.
//
// This is Linux: the memory is RAM, the page file is swap, the version is the kernel's
// release ("6.1.0" gives 6, 1 and 0), the platform is "Linux", the keyboard type is one the
// system does not report (the enhanced keyboard with 12 function keys is assumed), and x86
// machines count as the Intel architecture with a Pentium-class processor; other machines give
// their `uname` machine text and no processor type.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace hanu::platform {

// The raw facts, as a source reads them.
struct SystemNumbers {
    std::uint64_t totalMemory = 0;     // bytes
    std::uint64_t availableMemory = 0; // bytes
    std::uint64_t totalSwap = 0;       // bytes
    std::uint64_t freeSwap = 0;        // bytes
    std::uint64_t addressSpace = 0;    // bytes a process may address
    std::uint64_t pageSize = 0;        // bytes
    int processors = 0;
    std::string machine;       // the `uname` machine text: "x86_64", "aarch64" …
    std::string release;       // the kernel release: "6.1.0-18-amd64"
    std::string version;       // the kernel's build text: "#1 SMP PREEMPT_DYNAMIC …"
    std::string computerName;
    std::string userName;
};

// Where the facts come from: the machine itself, or fixed numbers in tests.
class SystemFactSource {
public:
    virtual ~SystemFactSource() = default;
    virtual SystemNumbers Read() const = 0;
};

// The machine: /proc/meminfo, sysconf, uname, the host name and the login name.
class HostFactSource final : public SystemFactSource {
public:
    SystemNumbers Read() const override;
};

// The published facts, in their texts.
struct TQVSysInfo {
    std::string KeyBoard;
    int KeyFuncionNum = 0;
    std::string ComputerName;
    std::string UserName;
    std::string ProcessorArchitecture;
    std::string PageSize;              // "4096 Byte"
    std::uint64_t ActiveProcessorMask = 0;
    int NumberOfProcessors = 0;
    std::string ProcessorType;
    std::string AllocationGranularity; // "4096 Byte"
    int MajorVersion = 0;
    int MinorVersion = 0;
    int BuildNumber = 0;
    std::string PlatformId;
    std::string CSDVersion;
    std::string MemoryLoad;    // "37 %"
    std::string TotalPhys;     // "15923 MB"
    std::string AvailPhys;     // "MB", "KB" or "Byte" by its size
    std::string TotalPageFile; // "MB"
    std::string AvailPageFile; // "MB"
    std::string TotalVirtual;  // "MB"
};

// The facts of `numbers` in their texts.
TQVSysInfo SystemInfoFrom(const SystemNumbers& numbers);
// The facts of this machine, read on first use and kept for the life of the process.
const TQVSysInfo& SystemInfo();

// A size in megabytes (bytes shifted right by 20): "0 MB".
std::string MegabyteText(std::uint64_t bytes);
// Available memory: "0 MB" above 1,000,000 bytes, "0 Byte" up to 1,000 bytes, else "0 KB"
// (bytes shifted right by 10).
std::string AvailableMemoryText(std::uint64_t bytes);
// A count of bytes as it stands: "0 Byte".
std::string ByteText(std::uint64_t bytes);

} // namespace hanu::platform
