// The plain text of a rich-text document of any content: some text or none, never a crash,
// a read past the end or a stack overflow on deep nesting.
#include "fuzz_support.h"

#include "platform/rich_text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace hanu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string document = "{\\rtf1 " + std::string(reinterpret_cast<const char*>(data), size);
    const auto text = platform::PlainTextOfRichText(document);
    fuzz::Expect(text.has_value(), "a document that starts like rich text gives its text");
    return 0;
}
