// The system facts (entries 167–182) from the facts the system information component keeps,
// read once per process, and the kind of the drive a path lies on (194).
#include "platform/codepage.h"
#include "platform/drive_kinds.h"
#include "platform/system_facts.h"
#include "runtime/core/lib/builtin.h"
#include "runtime/core/system/system_layer.h"

#include <filesystem>

namespace hanu::runtime::core {
namespace {

const platform::TQVSysInfo& Facts() { return platform::SystemInfo(); }
// Names and kernel texts come in UTF-8; a character CP949 lacks shows as "?".
Value Text(const std::string& utf8) { return Value::text(platform::codepage::utf8ToCp949Lossy(utf8)); }

Value availPageFile(BuiltinCall&) { return Text(Facts().AvailPageFile); }
Value availPhys(BuiltinCall&) { return Text(Facts().AvailPhys); }
Value buildNumber(BuiltinCall&) { return Value::number(Facts().BuildNumber); }
Value computerName(BuiltinCall&) { return Text(Facts().ComputerName); }
Value userName(BuiltinCall&) { return Text(Facts().UserName); }
Value keyboard(BuiltinCall&) { return Text(Facts().KeyBoard); }
Value functionKeys(BuiltinCall&) { return Value::number(Facts().KeyFuncionNum); }
Value majorVersion(BuiltinCall&) { return Value::number(Facts().MajorVersion); }
Value minorVersion(BuiltinCall&) { return Value::number(Facts().MinorVersion); }
Value memoryLoad(BuiltinCall&) { return Text(Facts().MemoryLoad); }
Value processors(BuiltinCall&) { return Value::number(Facts().NumberOfProcessors); }
Value platformId(BuiltinCall&) { return Text(Facts().PlatformId); }
Value architecture(BuiltinCall&) { return Text(Facts().ProcessorArchitecture); }
Value processorType(BuiltinCall&) { return Text(Facts().ProcessorType); }
Value totalPageFile(BuiltinCall&) { return Text(Facts().TotalPageFile); }
Value totalPhys(BuiltinCall&) { return Text(Facts().TotalPhys); }

// The kind of drive (the mounted file system) the path lies on; a path that does not exist is
// a missing drive.
Value driveKind(BuiltinCall& c) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(c.services.system().hostPath(TextArgument(c, 0)), error);
    if (error || !std::filesystem::exists(path, error))
        return Value::number(static_cast<int>(platform::DriveKind::Missing));
    const std::vector<platform::Mount> mounts = platform::ReadMounts();
    const platform::Mount* mount = platform::MountOfPath(mounts, path.lexically_normal().string());
    return Value::number(static_cast<int>(mount ? platform::KindOfMount(*mount) : platform::DriveKind::Fixed));
}

constexpr BuiltinRow kFacts[] = {
    {"AVailPageFile", availPageFile}, {"AvailPhys", availPhys},         {"BuildNum", buildNumber},
    {"ComputerName", computerName},   {"UserName", userName},           {"KeyBoard", keyboard},
    {"KeyFuncNum", functionKeys},     {"MajorVersion", majorVersion},   {"MinorVersion", minorVersion},
    {"MemoryLoad", memoryLoad},       {"CPUNum", processors},           {"PlatformID", platformId},
    {"ProcessorArch", architecture},  {"ProcessorType", processorType}, {"TotalPageFile", totalPageFile},
    {"TotalPhys", totalPhys},         {"디스크정보", driveKind},
};

} // namespace

std::span<const BuiltinRow> FactBuiltins() { return kFacts; }

} // namespace hanu::runtime::core
