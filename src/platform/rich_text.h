// The plain text of a rich-text (RTF) document: what a rich edit box shows, without the
// formatting. Paragraph and line breaks become "\n", tabs "\t"; characters given by code
// page bytes keep their bytes (CP949 documents), Unicode characters become CP949 ("?" for
// those it cannot hold). Font and colour tables, pictures, fields' instructions and every
// group marked ignorable are left out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hanu::platform {

// Whether the bytes start like a rich-text document ("{\rtf", any case).
bool LooksLikeRichText(std::string_view bytes);
// The document's plain text in CP949; nullopt when it is no rich-text document.
std::optional<std::string> PlainTextOfRichText(std::string_view rtf);

} // namespace hanu::platform
