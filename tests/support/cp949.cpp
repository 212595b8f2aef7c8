/*
 * Forwards the test helpers to the platform's CP949 and UTF-8 conversions; the reverse direction
 * is lossy.
 */
#include "support/cp949.h"

#include "platform/codepage.h"

namespace hanu::test {

std::string cp949(std::string_view utf8) { return platform::codepage::utf8ToCp949(utf8); }

std::string utf8(std::string_view cp949) { return platform::codepage::cp949ToUtf8Lossy(cp949); }

} // namespace hanu::test
