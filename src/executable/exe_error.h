// The errors of opening an executable image and putting an icon into it.
#pragma once

#include <stdexcept>
#include <string>

namespace hanu::executable {

class EExeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Texts of EExeError. The mapping texts keep the names the builder's users know them by.
inline constexpr char kExeCouldNotOpen[] = "Couldn't open: "; // followed by the path
inline constexpr char kExeMappingFailed[] = "CreateFileMapping failed";
inline constexpr char kExeMapViewFailed[] = "MapViewOfFile failed";
inline constexpr char kExeUnrecognizedFormat[] = "unrecognized file format";
inline constexpr char kExeNotPe[] = "Not a PE (WIN32 Executable) file";
inline constexpr char kExeNoResources[] = "No resources in this file.";
inline constexpr char kExeNotAList[] = "ResourceItem is not a list";
// A resource directory, resource data or the icon section reaching outside the file.
inline constexpr char kExeDamagedResources[] = "The resources of this file are damaged.";
// An ELF header or section table that cannot be read.
inline constexpr char kExeNotElf[] = "Not an ELF executable file";

} // namespace hanu::executable
