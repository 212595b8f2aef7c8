// Writing the text form of a tree (see component_text.h for the form and its annotations).
#include "platform/stream/component_text.h"
#include "platform/stream/text_strings.h"
#include "platform/stream/text_syntax.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace hanu::platform::stream {
namespace {

constexpr std::size_t kIndentWidth = 2;
constexpr std::size_t kBinaryBytesPerLine = 32;
constexpr std::uint64_t kCurrencyScale = 10000;
constexpr int kCurrencyDecimals = 4;
constexpr char kHexDigits[] = "0123456789ABCDEF";

template <typename Float>
std::string shortestDecimal(Float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return text;
}

// The input counts ten-thousandths. -12345 gives magnitude 12345, whole part 1 and fraction
// "2345", so "-1.2345". 50000 pads its fraction to "0000" and trims it to "0", giving "5.0".
// Negating through unsigned arithmetic also handles the most negative value.
std::string currencyDecimal(std::int64_t tenThousandths) {
    const bool negative = tenThousandths < 0;
    const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(tenThousandths)
                                             : static_cast<std::uint64_t>(tenThousandths);
    std::string fraction = std::to_string(magnitude % kCurrencyScale);
    fraction.insert(0, static_cast<std::size_t>(kCurrencyDecimals) - fraction.size(), '0');
    while (fraction.size() > 1 && fraction.back() == '0')
        fraction.pop_back();
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / kCurrencyScale);
    text += '.';
    text += fraction;
    return text;
}

// Each write call starts from an empty out_ and moves the text out at the end; WriteComponentText
// builds a fresh writer for each tree.
class TextWriter {
public:
    std::string write(const ObjectNode& root) {
        object(root, 0);
        return std::move(out_);
    }

private:
    void indent(int level) { out_.append(static_cast<std::size_t>(level) * kIndentWidth, ' '); }

    // Property names (dotted) that match a reserved word are quoted, because read bare they would
    // be taken as that keyword. A name that fails the plain test has left out unchanged, so the
    // quoted form starts cleanly.
    void name(const std::string& text, bool dotted) {
        if ((dotted && text::isReservedPropertyName(text)) || !quoted_.appendPlainName(out_, text, dotted))
            quoted_.appendCp949(out_, text);
    }

    void object(const ObjectNode& node, int level) {
        indent(level);
        const bool inherited = node.flags & kFlagInherited;
        const bool isInline = node.flags & kFlagInline;
        // When both flags are set only "inherited" is written, which is why the Flags annotation
        // below then records the full value.
        out_ += inherited ? text::kInherited : isInline ? text::kInline : text::kObject;
        out_ += ' ';
        if (!node.name.empty()) {
            name(node.name, false);
            out_ += ": ";
        }
        name(node.className, false);
        if (node.flags & kFlagChildPosition) {
            out_ += " [";
            value(node.position, level);
            out_ += ']';
        }
        const std::uint8_t spoken = kFlagInherited | kFlagChildPosition | kFlagInline;
        // The flags are written as a number when the keyword and brackets cannot carry them: an
        // explicit prefix, any bit beyond the three spoken ones, or inherited together with
        // inline.
        if (node.explicitPrefix || (node.flags & ~spoken) != 0 || (inherited && isInline)) {
            out_ += ' ';
            out_ += text::kAnnotFlags;
            out_ += '(' + std::to_string(node.flags) + ')';
        }
        out_ += '\n';
        properties(node.properties, level + 1);
        for (const ObjectNode& child : node.children)
            object(child, level + 1);
        indent(level);
        out_ += text::kEnd;
        out_ += '\n';
    }

    void properties(const std::vector<Property>& list, int level) {
        for (const Property& property : list) {
            indent(level);
            name(property.name, true);
            out_ += " = ";
            value(property.value, level);
            out_ += '\n';
        }
    }

    void annotated(std::string_view annotation, auto&& inner) {
        out_ += annotation;
        out_ += '(';
        inner();
        out_ += ')';
    }

    // A negative level writes the bytes on one line, as inside annotations. Otherwise a newline
    // and indent come before every 32nd byte, the first one included. No bytes give "{}".
    void hex(const std::string& bytes, int level) {
        out_ += '{';
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (i % kBinaryBytesPerLine == 0 && level >= 0) {
                out_ += '\n';
                indent(level + 1);
            }
            const auto b = static_cast<std::uint8_t>(bytes[i]);
            out_ += kHexDigits[b >> 4];
            out_ += kHexDigits[b & 0xF];
        }
        out_ += '}';
    }

    void integer(const Value& v) {
        // A value whose tag matches what CanonicalIntegerTag picks for it is written bare. Any
        // other width is kept by its annotation, such as Int64(5) when the canonical tag for 5 is
        // another one.
        if (v.tag == CanonicalIntegerTag(v.integer)) {
            out_ += std::to_string(v.integer);
            return;
        }
        const std::string_view annotation = v.tag == ValueTag::Int8    ? text::kAnnotInt8
                                            : v.tag == ValueTag::Int16 ? text::kAnnotInt16
                                            : v.tag == ValueTag::Int32 ? text::kAnnotInt32
                                                                       : text::kAnnotInt64;
        annotated(annotation, [&] { out_ += std::to_string(v.integer); });
    }

    // A float: its decimal with the suffix when that gives the stored bytes back, else its
    // raw bytes under the annotation.
    void floating(const Value& v, int level) {
        switch (v.tag) {
        case ValueTag::Extended: {
            const ExtendedBytes raw = v.extendedBytes();
            const double d = ExtendedToDouble(raw);
            // The decimal is used only when the bytes have the expected size and converting back
            // through double gives the same bytes; otherwise the raw bytes are kept in hex.
            if (v.bytes.size() == raw.size() && std::isfinite(d) && ExtendedFromDouble(d) == raw) {
                out_ += shortestDecimal(d);
                return;
            }
            return annotated(text::kAnnotExtended, [&] { hex(v.bytes, -1); });
        }
        case ValueTag::Single: {
            float f = 0;
            // The size is checked before memcpy, so a buffer of the wrong length is written as hex
            // and never read as a float.
            if (v.bytes.size() == sizeof f)
                std::memcpy(&f, v.bytes.data(), sizeof f);
            if (v.bytes.size() == sizeof f && std::isfinite(f)) {
                out_ += shortestDecimal(f) + text::kSingleSuffix;
                return;
            }
            return annotated(text::kAnnotSingle, [&] { hex(v.bytes, -1); });
        }
        case ValueTag::Date: {
            double d = 0;
            if (v.bytes.size() == sizeof d)
                std::memcpy(&d, v.bytes.data(), sizeof d);
            if (v.bytes.size() == sizeof d && std::isfinite(d)) {
                out_ += shortestDecimal(d) + text::kDateSuffix;
                return;
            }
            return annotated(text::kAnnotDate, [&] { hex(v.bytes, -1); });
        }
        // Currency keeps its value in integer as ten-thousandths, written with the 'c' suffix.
        default: // Currency
            out_ += currencyDecimal(v.integer) + text::kCurrencySuffix;
        }
        (void)level;
    }

    void value(const Value& v, int level) {
        switch (v.tag) {
        case ValueTag::Null:
            out_ += text::kNull;
            break;
        case ValueTag::Nil:
            out_ += text::kNil;
            break;
        case ValueTag::False:
            out_ += text::kFalse;
            break;
        case ValueTag::True:
            out_ += text::kTrue;
            break;
        case ValueTag::Int8:
        case ValueTag::Int16:
        case ValueTag::Int32:
        case ValueTag::Int64:
            integer(v);
            break;
        case ValueTag::Extended:
        case ValueTag::Single:
        case ValueTag::Currency:
        case ValueTag::Date:
            floating(v, level);
            break;
        case ValueTag::String:
            // A String that fits the short limit is written bare and a longer one under
            // String(...). LString does the reverse, so the annotation appears only when the
            // length alone does not match the tag.
            if (v.bytes.size() <= kShortStringMax)
                quoted_.appendCp949(out_, v.bytes);
            else
                annotated(text::kAnnotString, [&] { quoted_.appendCp949(out_, v.bytes); });
            break;
        case ValueTag::LString:
            if (v.bytes.size() > kShortStringMax)
                quoted_.appendCp949(out_, v.bytes);
            else
                annotated(text::kAnnotLString, [&] { quoted_.appendCp949(out_, v.bytes); });
            break;
        case ValueTag::WString:
            annotated(text::kAnnotWide, [&] { quoted_.appendWide(out_, v.wide); });
            break;
        case ValueTag::Utf8String:
            annotated(text::kAnnotUtf8, [&] { quoted_.appendUtf8(out_, v.bytes); });
            break;
        case ValueTag::Ident:
            // An identifier spelled like True or nil would read back as that value, so it is
            // wrapped in Ident(...), as is one that is not a plain dotted name.
            if (text::isValueWord(v.bytes) || !quoted_.appendPlainName(out_, v.bytes, true))
                annotated(text::kAnnotIdent, [&] { quoted_.appendCp949(out_, v.bytes); });
            break;
        case ValueTag::Binary:
            hex(v.bytes, level);
            break;
        case ValueTag::Set:
            out_ += '[';
            for (std::size_t i = 0; i < v.set.size(); ++i) {
                if (i != 0)
                    out_ += ", ";
                name(v.set[i], true);
            }
            out_ += ']';
            break;
        case ValueTag::List:
            out_ += '(';
            // Each element goes on its own line one level deeper, and the closing parenthesis
            // follows the last element directly.
            for (const Value& item : v.list) {
                out_ += '\n';
                indent(level + 1);
                value(item, level + 1);
            }
            out_ += ')';
            break;
        case ValueTag::Collection:
            out_ += '<';
            for (const CollectionItem& item : v.items) {
                out_ += '\n';
                indent(level + 1);
                out_ += text::kItem;
                if (item.order) {
                    out_ += " [";
                    value(*item.order, level + 1);
                    out_ += ']';
                }
                out_ += '\n';
                // Item properties sit two levels below the value, one below the "item" line, and
                // the item's "end" closes them at level + 1.
                properties(item.properties, level + 2);
                indent(level + 1);
                out_ += text::kEnd;
            }
            out_ += '>';
            break;
        }
    }

    std::string out_;
    text::QuotedWriter quoted_;
};

} // namespace

// Writes the whole tree starting from the root object at indent level 0.
std::string WriteComponentText(const ObjectNode& root) { return TextWriter().write(root); }

} // namespace hanu::platform::stream
