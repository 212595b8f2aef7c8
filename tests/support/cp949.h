// Test helpers: Korean literals are written in UTF-8 in the test sources and turned into
// the CP949 bytes that the core works on.
#pragma once

#include <string>
#include <string_view>

namespace hanu::test {

// UTF-8 literal → CP949 bytes (throws on text that CP949 cannot hold).
std::string cp949(std::string_view utf8);
// CP949 bytes → UTF-8, for readable failure messages.
std::string utf8(std::string_view cp949);

} // namespace hanu::test
