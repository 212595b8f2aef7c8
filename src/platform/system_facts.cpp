/*
 * Reads facts about the Linux host (memory and swap from /proc/meminfo, the address-space limit,
 * page size, processor count, uname fields, host name and user name) into SystemNumbers, then
 * turns them into the text and number fields of TQVSysInfo. Fields with no Linux source get fixed
 * values, such as the keyboard text, the function-key count and the platform name. SystemInfo does
 * the read once and keeps the result in a function-local static, so later calls return the same
 * values.
 */
#include "platform/system_facts.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

#include <pwd.h>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace hanu::platform {
namespace {

using namespace std::string_view_literals;

constexpr unsigned kMegabyteShift = 20;
constexpr unsigned kKilobyteShift = 10;
constexpr std::uint64_t kShownInMegabytesAbove = 1'000'000;
constexpr std::uint64_t kShownInBytesUpTo = 1'000;
constexpr std::uint64_t kBytesPerMeminfoUnit = 1024;
constexpr int kPercent = 100;
// A 64-bit Linux process addresses 128 TB without an address-space limit.
constexpr std::uint64_t kUserAddressSpace = std::uint64_t{1} << 47;
constexpr std::size_t kLongestName = 255;
constexpr std::size_t kLongestServiceText = 128;
constexpr int kFunctionKeys = 12;
constexpr std::string_view kKeyboard = "IBM enhanced (101- or 102-key) keyboard";
constexpr std::string_view kPlatform = "Linux";
constexpr std::string_view kIntelArchitecture = "PROCESSOR_ARCHITECTURE_INTEL";
constexpr std::string_view kPentium = "PROCESSOR_INTEL_PENTIUM";
constexpr std::array kIntelMachines = {"x86_64"sv, "i386"sv, "i486"sv, "i586"sv, "i686"sv, "x86"sv};
constexpr int kBuildNumberMask = 0xFFFF;

std::string Number(std::uint64_t n) { return std::to_string(n); }

// Any x86 machine name is reported as the Intel architecture with the Pentium type; other machine
// names are passed through with an empty type.
bool IsIntel(const std::string& machine) {
    return std::find(kIntelMachines.begin(), kIntelMachines.end(), machine) != kIntelMachines.end();
}

// The first three numbers of a kernel release ("6.1.0-18-amd64" → 6, 1, 0); missing ones are 0.
std::array<int, 3> ReleaseNumbers(const std::string& release) {
    // Parsing stops at the first part that does not start with a digit or is not followed by a
    // dot: "5.15" gives 5, 15, 0.
    std::array<int, 3> numbers{};
    std::size_t at = 0;
    for (int& n : numbers) {
        std::size_t end = at;
        while (end < release.size() && release[end] >= '0' && release[end] <= '9')
            ++end;
        if (end == at)
            break;
        n = std::stoi(release.substr(at, end - at));
        if (end >= release.size() || release[end] != '.')
            break;
        at = end + 1;
    }
    return numbers;
}

// The value of a "Name:   1234 kB" line of /proc/meminfo, in bytes.
std::uint64_t MeminfoBytes(const std::string& text, std::string_view name) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // The name must be followed directly by ':', so a longer name that starts with the same
        // letters is not matched. A missing or unparsable line gives 0.
        if (line.compare(0, name.size(), name) == 0 && line.size() > name.size() && line[name.size()] == ':') {
            unsigned long long value = 0;
            if (std::sscanf(line.c_str() + name.size() + 1, "%llu", &value) == 1)
                return value * kBytesPerMeminfoUnit;
        }
    }
    return 0;
}

std::string Clipped(std::string text, std::size_t most) {
    if (text.size() > most)
        text.resize(most);
    return text;
}

} // namespace

std::string MegabyteText(std::uint64_t bytes) { return Number(bytes >> kMegabyteShift) + " MB"; }

std::string ByteText(std::uint64_t bytes) { return Number(bytes) + " Byte"; }

// More than 1,000,000 bytes is shown in MB, 1,000 or less in bytes, and anything between in whole
// KB: 500000 gives 488 KB.
std::string AvailableMemoryText(std::uint64_t bytes) {
    if (bytes > kShownInMegabytesAbove)
        return MegabyteText(bytes);
    if (bytes <= kShownInBytesUpTo)
        return ByteText(bytes);
    return Number(bytes >> kKilobyteShift) + " KB";
}

SystemNumbers HostFactSource::Read() const {
    SystemNumbers n;
    std::ifstream meminfo("/proc/meminfo");
    std::ostringstream text;
    text << meminfo.rdbuf();
    const std::string facts = text.str();
    n.totalMemory = MeminfoBytes(facts, "MemTotal");
    n.availableMemory = MeminfoBytes(facts, "MemAvailable");
    n.totalSwap = MeminfoBytes(facts, "SwapTotal");
    n.freeSwap = MeminfoBytes(facts, "SwapFree");
    rlimit limit{};
    // A limit that is infinite or cannot be read counts as the full 2^47 user space, and a larger
    // limit is capped to it.
    n.addressSpace = ::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                         ? std::min<std::uint64_t>(limit.rlim_cur, kUserAddressSpace)
                         : kUserAddressSpace;
    // sysconf returns -1 on failure, so the page size falls to 0 and the processor count to at
    // least 1.
    n.pageSize = static_cast<std::uint64_t>(std::max(0L, ::sysconf(_SC_PAGESIZE)));
    n.processors = static_cast<int>(std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN)));
    utsname system{};
    if (::uname(&system) == 0) {
        n.machine = system.machine;
        n.release = system.release;
        n.version = system.version;
    }
    // The array is zero-filled and one byte longer than the length passed, so the name stays
    // terminated even if gethostname truncates it.
    std::array<char, kLongestName + 1> host{};
    if (::gethostname(host.data(), kLongestName) == 0)
        n.computerName = host.data();
    // With no password entry for the effective user, userName stays empty.
    if (const passwd* user = ::getpwuid(::geteuid()))
        n.userName = user->pw_name;
    return n;
}

TQVSysInfo SystemInfoFrom(const SystemNumbers& n) {
    TQVSysInfo info;
    info.KeyBoard = kKeyboard;
    info.KeyFuncionNum = kFunctionKeys;
    info.ComputerName = Clipped(n.computerName, kLongestName);
    info.UserName = Clipped(n.userName, kLongestName);
    const bool intel = IsIntel(n.machine);
    info.ProcessorArchitecture = intel ? std::string(kIntelArchitecture) : n.machine;
    info.ProcessorType = intel ? std::string(kPentium) : std::string();
    info.PageSize = ByteText(n.pageSize);
    info.AllocationGranularity = ByteText(n.pageSize);
    info.NumberOfProcessors = n.processors;
    constexpr int kMaskBits = 64;
    info.ActiveProcessorMask =
        n.processors >= kMaskBits ? ~std::uint64_t{0} : (std::uint64_t{1} << std::max(0, n.processors)) - 1;
    const auto [major, minor, build] = ReleaseNumbers(n.release);
    info.MajorVersion = major;
    info.MinorVersion = minor;
    info.BuildNumber = build & kBuildNumberMask;
    info.PlatformId = kPlatform;
    info.CSDVersion = Clipped(n.version, kLongestServiceText);
    const std::uint64_t used = n.totalMemory > n.availableMemory ? n.totalMemory - n.availableMemory : 0;
    // Integer percent of memory in use: 16 GB total with 4 GB available gives 75 %. A zero total
    // gives 0 % instead of dividing by zero.
    info.MemoryLoad = Number(n.totalMemory ? used * kPercent / n.totalMemory : 0) + " %";
    info.TotalPhys = MegabyteText(n.totalMemory);
    info.AvailPhys = AvailableMemoryText(n.availableMemory);
    info.TotalPageFile = MegabyteText(n.totalSwap);
    info.AvailPageFile = MegabyteText(n.freeSwap);
    info.TotalVirtual = MegabyteText(n.addressSpace);
    return info;
}

const TQVSysInfo& SystemInfo() {
    // The static is initialised once, on the first call, and that initialisation is thread-safe
    // under C++11 rules.
    static const TQVSysInfo info = SystemInfoFrom(HostFactSource().Read());
    return info;
}

} // namespace hanu::platform
