// A temporary folder of the benchmark's own, made on first use; the benchmark removes it at
// the end.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace hanu::bench {

inline const std::string& ScratchFolder() {
    static const std::string path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "hanu-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        return pattern;
    }();
    return path;
}

} // namespace hanu::bench
