/*
 * Turns a script's lines into a highlighted document. ForEachRun splits each line into token runs
 * and the blanks between them, LookOf gives each run's class a colour and boldness, and the HTML
 * or RTF writer wraps the run in markup for that look after escaping its text for the format. The
 * plain-text writer ignores tokens altogether. FormatOfFilter, NameForFormat and Export let a save
 * dialog's filter choose both the file's extension and the writer. The RTF colour table and
 * RtfColourIndex both read kRtfColours, so a look's colour must appear there to keep its colour in
 * RTF.
 */
#include "editors/command_editor/syntax/highlight_export.h"

#include <array>
#include <cstdio>

namespace hanu::editors::syntax {
namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kTeal = 0x008080;

// The RTF colour table: index 1 black, 2 blue, 3 teal.
constexpr std::array<std::uint32_t, 3> kRtfColours = {kBlack, kBlue, kTeal};

// Maps a colour to its 1-based \cf index, because entry 0 of the written colour table is the empty
// one before the first ';'. For example, teal 0x008080 sits at i=2 and gives \cf3. A colour not in
// the table falls back to 1, black.
int RtfColourIndex(std::uint32_t colour) {
    for (std::size_t i = 0; i < kRtfColours.size(); ++i)
        if (kRtfColours[i] == colour)
            return static_cast<int>(i) + 1;
    return 1;
}

std::string HexColour(std::uint32_t colour) {
    // Eight bytes hold '#', six hex digits and the terminator; 0x008080 gives "#008080".
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour));
    return text;
}

// Calls `part(text, class)` for each run of the line: tokens and the blanks between them.
template <typename Part>
void ForEachRun(std::string_view line, Part part) {
    // `at` is the end of the previous token, so the bytes from there to the next token's start are
    // the blanks TokenizeLine skipped; tokens come in order and never overlap.
    std::size_t at = 0;
    for (const Token& token : TokenizeLine(line)) {
        // Blanks go out as Default runs so the export keeps every byte of the line.
        if (token.start > at)
            part(line.substr(at, token.start - at), TokenClass::Default);
        part(line.substr(token.start, token.length), token.cls);
        at = token.start + token.length;
    }
    // Blanks after the last token, or the whole line when it has no tokens.
    if (at < line.size())
        part(line.substr(at), TokenClass::Default);
}

// Only these four characters are escaped; UTF-8 bytes pass through unchanged, which relies on the
// charset the header declares.
void AppendHtmlEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
}

// Decodes one UTF-8 sequence at `at`; a malformed byte stands for itself.
char32_t DecodeUtf8(std::string_view text, std::size_t& at) {
    // The lead byte sets the number of continuation bytes (0xF0 and up: 3, 0xE0: 2, 0xC0: 1, else
    // 0), and the mask keeps its payload bits. For example, C3 A9 gives 0x03, then (0x03 << 6) |
    // 0x29 = 0xE9.
    const auto lead = static_cast<unsigned char>(text[at++]);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t value = extra == 3 ? lead & 0x07u : extra == 2 ? lead & 0x0Fu : extra == 1 ? lead & 0x1Fu : lead;
    // Stops at a byte that is not a continuation byte, or at the text's end, and leaves `at` on it
    // so it is decoded next; the partial value is returned.
    for (; extra > 0 && at < text.size(); --extra) {
        const auto c = static_cast<unsigned char>(text[at]);
        if ((c & 0xC0) != 0x80)
            break;
        value = (value << 6) | (c & 0x3Fu);
        ++at;
    }
    return value;
}

void AppendRtfEscaped(std::string& out, std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = DecodeUtf8(text, at);
        // Backslash and braces are RTF control characters and must be escaped.
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\t') {
            // The trailing space ends the control word, so it is not printed.
            out += "\\tab ";
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c <= 0xFFFF) {
            // RTF's \u takes a signed 16-bit number; "?" is the reader's fallback.
            out += "\\u" + std::to_string(static_cast<std::int16_t>(static_cast<std::uint16_t>(c))) + '?';
        } else {
            const char32_t v = c - 0x10000;
            for (const char32_t unit : {0xD800 + (v >> 10), 0xDC00 + (v & 0x3FF)})
                out += "\\u" + std::to_string(static_cast<std::int16_t>(static_cast<std::uint16_t>(unit))) + '?';
        }
    }
}

} // namespace

// Only Reserved is bold. Symbol, Identifier and Default fall to plain black.
ClassLook LookOf(TokenClass cls) {
    switch (cls) {
    case TokenClass::Reserved: return {kBlack, true};
    case TokenClass::Comment: return {kBlue, false};
    case TokenClass::String:
    case TokenClass::Number: return {kTeal, false};
    default: return {kBlack, false};
    }
}

// The indexes are 1-based. Index 1 and any unlisted index give HTML.
ExportFormat FormatOfFilter(int filterIndex) {
    switch (filterIndex) {
    case 2: return ExportFormat::Rtf;
    case 3: return ExportFormat::Text;
    default: return ExportFormat::Html;
    }
}

std::string_view ExtensionOf(ExportFormat format) {
    switch (format) {
    case ExportFormat::Rtf: return ".rtf";
    case ExportFormat::Text: return ".txt";
    default: return ".htm";
    }
}

std::string NameForFormat(std::string_view chosen, ExportFormat format) {
    // Only '/' counts as a separator, so a dot before the last slash belongs to a folder, not to
    // the name. For example, "a.b/c" with RTF gives "a.b/c.rtf", and "doc.txt" with HTML gives
    // "doc.htm".
    const std::size_t slash = chosen.find_last_of('/');
    const std::size_t dot = chosen.find_last_of('.');
    const bool hasExtension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    std::string name(hasExtension ? chosen.substr(0, dot) : chosen);
    name += ExtensionOf(format);
    return name;
}

std::string ExportHtml(std::span<const std::string> lines, std::string_view title) {
    std::string out = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>";
    AppendHtmlEscaped(out, title);
    out += "</title>\n</head>\n<body style=\"background:#FFFFFF;color:#000000\">\n<pre>";
    // Lines are joined by '\n' inside <pre>; no break follows the last line, so the closing tag
    // doesn't add a blank line.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += '\n';
        ForEachRun(lines[i], [&](std::string_view text, TokenClass cls) {
            const ClassLook look = LookOf(cls);
            // Black runs get no span. The bold tag opens outside the span and closes after it, so
            // the tags nest.
            const bool coloured = look.colour != kBlack;
            if (look.bold)
                out += "<b>";
            if (coloured)
                out += "<span style=\"color:" + HexColour(look.colour) + "\">";
            AppendHtmlEscaped(out, text);
            if (coloured)
                out += "</span>";
            if (look.bold)
                out += "</b>";
        });
    }
    out += "</pre>\n</body>\n</html>\n";
    return out;
}

std::string ExportRtf(std::span<const std::string> lines) {
    std::string out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}\r\n{\\colortbl;";
    // Splits 0xRRGGBB into decimal components; teal gives \red0\green128\blue128.
    for (const std::uint32_t colour : kRtfColours)
        out += "\\red" + std::to_string(colour >> 16) + "\\green" + std::to_string((colour >> 8) & 0xFF) + "\\blue" +
               std::to_string(colour & 0xFF) + ';';
    out += "}\r\n\\f0\\fs20\\uc1 ";
    for (const std::string& line : lines) {
        ForEachRun(line, [&](std::string_view text, TokenClass cls) {
            const ClassLook look = LookOf(cls);
            // Each run is its own group, so the colour and bold end at its '}' and never leak into
            // the next run. The space ends the control word before the text.
            out += "{\\cf" + std::to_string(RtfColourIndex(look.colour)) + (look.bold ? "\\b " : " ");
            AppendRtfEscaped(out, text);
            out += '}';
        });
        // Every line, the last included, ends its paragraph with \par.
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

// Each line is followed by '\n', the last included; no lines give an empty string.
std::string ExportText(std::span<const std::string> lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line;
        out += '\n';
    }
    return out;
}

// Formats other than HTML and RTF get plain text.
std::string Export(ExportFormat format, std::span<const std::string> lines, std::string_view title) {
    switch (format) {
    case ExportFormat::Html: return ExportHtml(lines, title);
    case ExportFormat::Rtf: return ExportRtf(lines);
    default: return ExportText(lines);
    }
}

} // namespace hanu::editors::syntax
