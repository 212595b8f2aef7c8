// Helpers of the executable-image tests: copies of fixtures in a temporary folder, icons of
// chosen sizes, and where two files differ.
#pragma once

#include "executable/icon.h"
#include "support/paths.h"

#include <cstddef>
#include <string>
#include <vector>

namespace hanu::test {

// A copy of `source` in `dir`, for a test to change.
inline std::string copyFixture(const TempDir& dir, const std::string& source, const std::string& name) {
    const std::string copy = dir.file(name);
    writeFileBytes(copy, readFileBytes(source));
    return copy;
}

inline std::string peFixture(const std::string& name) { return sourcePath("tests/fixtures/pe/" + name); }

// An icon whose image is `size` bytes counting up from `first`.
inline executable::Icon patternIcon(std::size_t size, unsigned char first = 1) {
    std::string image(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        image[i] = static_cast<char>(first + i);
    return executable::Icon(executable::IconFormat{}, image);
}

// The positions at which two files of equal length differ.
inline std::vector<std::size_t> differences(const std::string& a, const std::string& b) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i])
            at.push_back(i);
    return at;
}

} // namespace hanu::test
