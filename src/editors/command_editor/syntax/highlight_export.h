// The command editor's "save as document" formats: HTML and RTF carry the highlighting
// (reserved words bold, comments blue, strings and numbers teal), plain text carries the
// lines alone. Lines are UTF-8, without their line breaks.
#pragma once

#include "editors/command_editor/syntax/script_tokenizer.h"

#include <span>
#include <string>
#include <string_view>

namespace hanu::editors::syntax {

// The colours of the highlighting as 0xRRGGBB, shared with the editor's own styles.
struct ClassLook {
    std::uint32_t colour = 0x000000;
    bool bold = false;
};
ClassLook LookOf(TokenClass cls);

enum class ExportFormat { Html, Rtf, Text };

// The format of a save dialog's filter (1, 2, 3) and the extension it gives the name.
ExportFormat FormatOfFilter(int filterIndex);
std::string_view ExtensionOf(ExportFormat format);
// The chosen name without its extension, with the format's (".htm", ".rtf", ".txt").
std::string NameForFormat(std::string_view chosen, ExportFormat format);

std::string ExportHtml(std::span<const std::string> lines, std::string_view title);
std::string ExportRtf(std::span<const std::string> lines);
std::string ExportText(std::span<const std::string> lines);
std::string Export(ExportFormat format, std::span<const std::string> lines, std::string_view title);

} // namespace hanu::editors::syntax
