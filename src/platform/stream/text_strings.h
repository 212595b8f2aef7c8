// Quoted strings of the text form: 'runs' of shown characters and #n escapes, in the three
// encodings a stream stores text in (CP949 bytes, UTF-8 bytes, UTF-16 units).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace hanu::platform::stream::text {

// Writes quoted strings, remembering which CP949 characters show as which UTF-8 text.
class QuotedWriter {
public:
    void appendCp949(std::string& out, std::string_view bytes);
    void appendUtf8(std::string& out, std::string_view bytes);
    void appendWide(std::string& out, std::u16string_view units);
    // Appends a CP949 name unquoted (Korean shown as Korean) and returns true when it is a
    // plain name (see text_syntax.h; with allowDots a dotted one); else appends nothing.
    bool appendPlainName(std::string& out, std::string_view bytes, bool allowDots);

private:
    // The UTF-8 text of one CP949 double-byte character, or empty when it has none that
    // converts back to the same two bytes.
    const std::string& doubleByte(std::uint8_t lead, std::uint8_t trail);
    // Converts the double-byte characters of a string that are not known yet in one go (one
    // conversion each way instead of two per character).
    void learnDoubleBytes(std::string_view bytes);

    std::unordered_map<std::uint16_t, std::string> doubleBytes_;
};

// One piece of a string in the text: a quoted run (UTF-8) or a #n escape.
struct StringPiece {
    bool escape = false;
    std::uint32_t code = 0; // the escape's number
    std::string run;        // the quoted run's text
};

// Bad string content (a character CP949 has not, an escape out of range).
class StringContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns the pieces of a string into the stored form, remembering CP949 conversions.
class StringDecoder {
public:
    std::string toCp949(const std::vector<StringPiece>& pieces);
    std::string toUtf8(const std::vector<StringPiece>& pieces);
    std::u16string toWide(const std::vector<StringPiece>& pieces);

private:
    // Converts the characters of a run that are not known yet in one go.
    void learnCharacters(std::string_view run);

    std::unordered_map<std::string, std::string> characters_;
};

} // namespace hanu::platform::stream::text
