// Reading the text form into the generic tree (see component_text.h for the form).
#include "platform/stream/component_text.h"
#include "platform/stream/text_lexer.h"
#include "platform/stream/text_syntax.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace hanu::platform::stream {
namespace {

using text::Token;
using text::TokenKind;

// Currency values are integers scaled by 10^4, so at most four decimal places are accepted.
constexpr int kCurrencyDecimals = 4;

// Recursive-descent parser over the lexer's one-token lookahead; each rule consumes exactly its
// own tokens and reports errors through the lexer so messages carry line and column. Nesting is
// counted by a depth argument passed down through objects, values and collection items.
class TextReader {
public:
    explicit TextReader(std::string_view source) : lex_(source) {}

    // The text must hold exactly one root object; anything after its end, including a second
    // object, fails.
    ObjectNode read() {
        const Token keyword = lex_.next();
        if (!isObjectKeyword(keyword))
            fail("the text must start with object, inherited or inline", keyword);
        ObjectNode root = object(keyword, 0);
        if (lex_.peek().kind != TokenKind::End)
            fail("text follows the end of the root object", lex_.peek());
        return root;
    }

private:
    [[noreturn]] void fail(const std::string& message, const Token& at) const { lex_.fail(message, at.offset); }

    // Called on entry to each nested object, value and collection item; the root object is depth
    // 0, and exceeding kMaxNestingDepth fails instead of recursing further.
    void enter(int depth, const Token& at) const {
        if (depth > kMaxNestingDepth)
            fail("objects, lists or collections nest deeper than " + std::to_string(kMaxNestingDepth), at);
    }

    // Keywords match case-insensitively, whereas annotation names are compared exactly with ==.
    static bool isWord(const Token& token, std::string_view word) {
        return token.kind == TokenKind::Name && text::equalsIgnoringCase(token.text, word);
    }
    static bool isPunct(const Token& token, char c) { return token.kind == TokenKind::Punct && token.punct == c; }
    static bool isObjectKeyword(const Token& token) {
        return isWord(token, text::kObject) || isWord(token, text::kInherited) || isWord(token, text::kInline);
    }

    void expect(char c) {
        const Token token = lex_.next();
        if (!isPunct(token, c))
            fail(std::string("'") + c + "' expected", token);
    }

    // Turns the decoder's content errors into errors positioned at the string token.
    std::string cp949(const Token& token) {
        try {
            return decoder_.toCp949(token.pieces);
        } catch (const text::StringContentError& error) {
            fail(error.what(), token);
        }
    }

    // A plain name of the text in CP949.
    std::string plainName(const Token& token) {
        // Pure ASCII names are returned unchanged; any byte at or above 0x80 sends the whole name
        // through the decoder as one unescaped run.
        for (char c : token.text)
            if (static_cast<unsigned char>(c) >= 0x80) {
                try {
                    return decoder_.toCp949({text::StringPiece{false, 0, token.text}});
                } catch (const text::StringContentError& error) {
                    fail(error.what(), token);
                }
            }
        return token.text;
    }

    // A name: plain (dotted) or quoted.
    std::string name(const char* what) {
        // Accepts a bare name or a quoted string, so names that are not valid bare names can still
        // be written.
        const Token token = lex_.next();
        if (token.kind == TokenKind::Name)
            return plainName(token);
        if (token.kind == TokenKind::String)
            return cp949(token);
        fail(std::string(what) + " expected", token);
    }

    // Grammar: keyword, then "Class" or "Name: Class", an optional "[position]", an optional
    // flags(n) annotation, then properties, child objects and end.
    ObjectNode object(const Token& keyword, int depth) {
        enter(depth, keyword);
        ObjectNode node;
        if (isWord(keyword, text::kInherited))
            node.flags |= kFlagInherited;
        else if (isWord(keyword, text::kInline))
            node.flags |= kFlagInline;
        std::string first = name("a class name");
        // With a colon the first name is the object's name and the second its class; without one
        // the object has no name.
        if (isPunct(lex_.peek(), ':')) {
            lex_.next();
            node.name = std::move(first);
            node.className = name("a class name");
        } else {
            node.className = std::move(first);
        }
        const Token header = lex_.peek();
        if (isPunct(header, '[')) {
            lex_.next();
            node.flags |= kFlagChildPosition;
            node.position = orderValue(depth + 1);
            expect(']');
        }
        // flags(n) replaces every flag derived so far from the keyword and position.
        if (lex_.peek().kind == TokenKind::Name && lex_.peek().callLike && lex_.peek().text == text::kAnnotFlags) {
            const Token annotation = lex_.next();
            expect('(');
            const Token number = lex_.next();
            const std::int64_t flags = integerOf(number);
            // Four flag bits; the child-position bit in n must agree with whether a [position] was
            // written, e.g. [3] followed by flags(0) fails.
            if (flags < 0 || flags > 0xF)
                fail("flags must be 0..15", number);
            if (((flags & kFlagChildPosition) != 0) != ((node.flags & kFlagChildPosition) != 0))
                fail("the flags and the child position disagree", annotation);
            node.flags = static_cast<std::uint8_t>(flags);
            expect(')');
            // Set only when a flags annotation is present; true just for flags(0) with a class
            // name shorter than kPrefixMark.
            node.explicitPrefix = node.flags == 0 && node.className.size() < kPrefixMark;
        }
        // The body ends only at end; reaching End of text fails as "a property, an object or end
        // expected".
        for (;;) {
            const Token& token = lex_.peek();
            if (isWord(token, text::kEnd)) {
                lex_.next();
                return node;
            }
            // Tested before the property case because object keywords are themselves names.
            if (isObjectKeyword(token)) {
                const Token childKeyword = lex_.next();
                node.children.push_back(object(childKeyword, depth + 1));
                continue;
            }
            if (token.kind != TokenKind::Name && token.kind != TokenKind::String)
                fail("a property, an object or end expected", token);
            // Every property must precede every child object.
            if (!node.children.empty())
                fail("properties must come before the child objects", token);
            node.properties.push_back(property(depth + 1));
        }
    }

    // valueDepth is one more than the owning object's depth, so values nested in the property
    // count toward the limit.
    Property property(int valueDepth) {
        Property result;
        result.name = name("a property name");
        // Rejects a quoted empty name ''.
        if (result.name.empty())
            fail("a property has no name", lex_.peek());
        expect('=');
        result.value = value(valueDepth);
        return result;
    }

    // The child position or a collection item's order: an 8, 16 or 32-bit integer.
    Value orderValue(int depth) {
        // Copied before parsing so an error points at the start of the value.
        const Token at = lex_.peek();
        Value v = value(depth);
        if (v.tag != ValueTag::Int8 && v.tag != ValueTag::Int16 && v.tag != ValueTag::Int32)
            fail("an 8, 16 or 32-bit integer expected", at);
        return v;
    }

    // '$' selects base 16 and a leading '+' is dropped, since std::from_chars accepts neither; '-'
    // is left to from_chars. An empty digit run ("$" alone), trailing text such as ".5" and
    // overflow all fail.
    std::int64_t integerOf(const Token& token) {
        if (token.kind != TokenKind::Number)
            fail("an integer expected", token);
        std::string_view digits = token.text;
        int base = 10;
        if (digits.starts_with('$')) {
            digits.remove_prefix(1);
            base = 16;
        } else if (digits.starts_with('+')) {
            digits.remove_prefix(1);
        }
        std::int64_t result = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result, base);
        if (error == std::errc::result_out_of_range)
            fail("an integer out of the 64-bit range", token);
        if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty())
            fail("an integer expected", token);
        return result;
    }

    template <typename Float>
    Float floatOf(const Token& token, std::string_view spelling) {
        // std::from_chars rejects a leading '+', so it is stripped here.
        if (spelling.starts_with('+'))
            spelling.remove_prefix(1);
        Float result{};
        const auto [end, error] = std::from_chars(spelling.data(), spelling.data() + spelling.size(), result);
        if (error == std::errc::result_out_of_range)
            fail("a number out of range", token);
        if (error != std::errc{} || end != spelling.data() + spelling.size())
            fail("a number expected", token);
        return result;
    }

    // Reads exact decimal digits into a value scaled by 10^4, e.g. "12.5" gives 125000 and
    // "-0.0001" gives -1; exponents and more than four decimals fail.
    std::int64_t currencyOf(const Token& token, std::string_view spelling) {
        bool negative = false;
        if (!spelling.empty() && (spelling[0] == '-' || spelling[0] == '+')) {
            negative = spelling[0] == '-';
            spelling.remove_prefix(1);
        }
        const std::size_t dot = spelling.find('.');
        const std::string_view whole = spelling.substr(0, dot);
        const std::string_view fraction = dot == std::string_view::npos ? std::string_view{} : spelling.substr(dot + 1);
        if (whole.empty() || fraction.size() > static_cast<std::size_t>(kCurrencyDecimals) ||
            fraction.find_first_not_of("0123456789") != std::string_view::npos ||
            whole.find_first_not_of("0123456789") != std::string_view::npos)
            fail("a currency value is a decimal with at most four decimal places", token);
        std::uint64_t magnitude = 0;
        // 2^63, the magnitude of the most negative int64, which only a negative value may reach.
        constexpr auto kLimit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
        auto addDigit = [&](char c) {
            // Checks that magnitude*10+digit stays within kLimit before computing it, so the
            // unsigned arithmetic never wraps.
            if (magnitude > (kLimit - static_cast<std::uint64_t>(c - '0')) / 10)
                fail("a currency value out of range", token);
            magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        };
        for (char c : whole)
            addDigit(c);
        // Pads the fraction with zeros to exactly four digits, which is what scales by 10^4.
        for (int i = 0; i < kCurrencyDecimals; ++i)
            addDigit(static_cast<std::size_t>(i) < fraction.size() ? fraction[static_cast<std::size_t>(i)] : '0');
        if (!negative && magnitude == kLimit)
            fail("a currency value out of range", token);
        // Negating through unsigned arithmetic turns a magnitude of 2^63 into the int64 minimum
        // without signed overflow.
        return negative ? static_cast<std::int64_t>(std::uint64_t{0} - magnitude) : static_cast<std::int64_t>(magnitude);
    }

    // Picks the value type from the spelling: hex integer first, then the single, date and
    // currency suffixes, then Extended if a dot or exponent appears, else a 64-bit integer.
    Value number(const Token& token) {
        const std::string_view spelling = token.text;
        const char last = spelling.back();
        const char suffix = static_cast<char>(last >= 'A' && last <= 'Z' ? last - 'A' + 'a' : last);
        // Tested before the suffixes because a hex spelling can end in letters that would
        // otherwise read as suffixes.
        if (spelling.starts_with('$'))
            return Value::ofInteger(integerOf(token));
        if (suffix == text::kSingleSuffix)
            return Value::ofSingle(floatOf<float>(token, spelling.substr(0, spelling.size() - 1)));
        if (suffix == text::kDateSuffix)
            return Value::ofDate(floatOf<double>(token, spelling.substr(0, spelling.size() - 1)));
        if (suffix == text::kCurrencySuffix)
            return Value::ofCurrency(currencyOf(token, spelling.substr(0, spelling.size() - 1)));
        if (spelling.find_first_of(".eE") != std::string_view::npos)
            return Value::ofExtended(floatOf<double>(token, spelling));
        return Value::ofInteger(integerOf(token));
    }

    // A string value: pieces joined by "+" across lines.
    Token stringToken() {
        // Strings joined by '+' merge into one token's piece list, e.g. 'ab' + #13 + 'cd' is one
        // string; each '+' must be followed by another string.
        Token token = lex_.next();
        if (token.kind != TokenKind::String)
            fail("a quoted string expected", token);
        while (isPunct(lex_.peek(), '+')) {
            lex_.next();
            Token more = lex_.next();
            if (more.kind != TokenKind::String)
                fail("a quoted string expected after '+'", more);
            for (auto& piece : more.pieces)
                token.pieces.push_back(std::move(piece));
        }
        return token;
    }

    // Takes either raw bytes in { } of exactly size bytes, stored as given, or a numeric value
    // converted to the requested tag.
    Value rawFloat(ValueTag tag, std::size_t size, int depth) {
        const Token& token = lex_.peek();
        if (token.kind == TokenKind::Binary) {
            Token data = lex_.next();
            if (data.text.size() != size)
                fail("this float needs " + std::to_string(size) + " bytes", data);
            Value v;
            v.tag = tag;
            v.bytes = std::move(data.text);
            return v;
        }
        Value v = value(depth);
        if (v.tag == tag)
            return v;
        // Integers and Extended decimals convert through double, so single(1.5) and date(2) are
        // accepted.
        if (v.tag == ValueTag::Extended || v.isInteger()) { // a plain decimal under the annotation
            const double d = v.asDouble();
            return tag == ValueTag::Extended ? Value::ofExtended(d)
                   : tag == ValueTag::Single ? Value::ofSingle(static_cast<float>(d))
                                             : Value::ofDate(d);
        }
        fail("a float or its bytes in { } expected", token);
    }

    // The annotation name selects how its single argument is parsed; the argument must be followed
    // by ')'.
    Value annotated(const Token& annotation, int depth) {
        expect('(');
        const std::string_view kind = annotation.text;
        Value result;
        const ValueTag integerTags[] = {ValueTag::Int8, ValueTag::Int16, ValueTag::Int32, ValueTag::Int64};
        const std::string_view integerNames[] = {text::kAnnotInt8, text::kAnnotInt16, text::kAnnotInt32,
                                                 text::kAnnotInt64};
        bool done = false;
        for (std::size_t i = 0; i < std::size(integerTags) && !done; ++i) {
            if (kind != integerNames[i])
                continue;
            const Token number = lex_.next();
            // A std::invalid_argument from Value::ofInteger becomes an error positioned at the
            // number.
            try {
                result = Value::ofInteger(integerOf(number), integerTags[i]);
            } catch (const std::invalid_argument& error) {
                fail(error.what(), number);
            }
            done = true;
        }
        if (done) {
        } else if (kind == text::kAnnotString || kind == text::kAnnotLString) {
            result.tag = kind == text::kAnnotString ? ValueTag::String : ValueTag::LString;
            result.bytes = cp949(stringToken());
        } else if (kind == text::kAnnotWide || kind == text::kAnnotUtf8) {
            const Token token = stringToken();
            try {
                if (kind == text::kAnnotWide)
                    result = Value::ofWideString(decoder_.toWide(token.pieces));
                else
                    result = Value::ofUtf8String(decoder_.toUtf8(token.pieces));
            } catch (const text::StringContentError& error) {
                fail(error.what(), token);
            }
        } else if (kind == text::kAnnotIdent) {
            // An identifier may be given as a bare name or a quoted string.
            result = Value::ofIdent(lex_.peek().kind == TokenKind::Name ? plainName(lex_.next()) : cp949(stringToken()));
        } else if (kind == text::kAnnotExtended) {
            // Raw byte sizes: 10 for Extended, 4 for Single, 8 for Date.
            result = rawFloat(ValueTag::Extended, 10, depth);
        } else if (kind == text::kAnnotSingle) {
            result = rawFloat(ValueTag::Single, 4, depth);
        } else if (kind == text::kAnnotDate) {
            result = rawFloat(ValueTag::Date, 8, depth);
        } else {
            fail("unknown annotation " + std::string(kind), annotation);
        }
        expect(')');
        return result;
    }

    // Dispatches on the next token: strings (with '+' joins) become CP949 String values, numbers
    // go through number, hex data becomes Binary, names are annotations, keywords or identifiers,
    // and '[', '(' or '<' open a set, list or collection.
    Value value(int depth) {
        enter(depth, lex_.peek());
        const Token& peeked = lex_.peek();
        if (peeked.kind == TokenKind::String) {
            const Token token = stringToken();
            return Value::ofString(cp949(token));
        }
        Token token = lex_.next();
        switch (token.kind) {
        case TokenKind::Number:
            return number(token);
        case TokenKind::Binary:
            return Value::ofBinary(std::move(token.text));
        case TokenKind::Name:
            if (token.callLike)
                return annotated(token, depth);
            if (text::equalsIgnoringCase(token.text, text::kTrue))
                return Value::ofBool(true);
            if (text::equalsIgnoringCase(token.text, text::kFalse))
                return Value::ofBool(false);
            if (text::equalsIgnoringCase(token.text, text::kNil))
                return Value::nil();
            if (text::equalsIgnoringCase(token.text, text::kNull))
                return Value::null();
            // Any other bare name is an identifier; the keywords above match in any case, so TRUE
            // is a Bool.
            return Value::ofIdent(plainName(token));
        case TokenKind::Punct:
            if (token.punct == '[')
                return set();
            if (token.punct == '(')
                return list(depth);
            if (token.punct == '<')
                return collection(depth);
            break;
        default:
            break;
        }
        fail("a value expected", token);
    }

    // Elements are bare or quoted names separated by commas; "[]" is the empty set, and a trailing
    // comma fails because a name must follow it.
    Value set() {
        Value v = Value::ofSet({});
        if (isPunct(lex_.peek(), ']')) {
            lex_.next();
            return v;
        }
        for (;;) {
            const Token at = lex_.peek();
            std::string element = name("a set element");
            if (element.empty())
                fail("a set element has no name", at);
            v.set.push_back(std::move(element));
            const Token separator = lex_.next();
            if (isPunct(separator, ']'))
                return v;
            if (!isPunct(separator, ','))
                fail("',' or ']' expected", separator);
        }
    }

    // Items are values with no separators, up to ')'; reaching End fails instead of looping
    // forever.
    Value list(int depth) {
        Value v = Value::ofList({});
        while (!isPunct(lex_.peek(), ')')) {
            if (lex_.peek().kind == TokenKind::End)
                fail("a list is not closed with ')'", lex_.peek());
            const Token at = lex_.peek();
            Value item = value(depth + 1);
            // Null is rejected as a list item, while nil is allowed.
            if (item.tag == ValueTag::Null)
                fail("a list cannot hold Null", at);
            v.list.push_back(std::move(item));
        }
        lex_.next();
        return v;
    }

    // Each item is "item", an optional [order], properties and end; '>' closes the collection.
    // Items sit one level below the collection and their properties one further down.
    Value collection(int depth) {
        Value v = Value::ofCollection({});
        for (;;) {
            const Token token = lex_.next();
            if (isPunct(token, '>'))
                return v;
            if (!isWord(token, text::kItem))
                fail("item or '>' expected", token);
            enter(depth + 1, token);
            CollectionItem item;
            if (isPunct(lex_.peek(), '[')) {
                lex_.next();
                item.order = orderValue(depth + 1);
                expect(']');
            }
            while (!isWord(lex_.peek(), text::kEnd)) {
                const Token& next = lex_.peek();
                if (next.kind != TokenKind::Name && next.kind != TokenKind::String)
                    fail("a property or end expected", next);
                item.properties.push_back(property(depth + 2));
            }
            lex_.next();
            v.items.push_back(std::move(item));
        }
    }

    text::Lexer lex_;
    text::StringDecoder decoder_;
};

} // namespace

// Parses a whole text into its root object, throwing StreamError with line and column at the first
// error found.
ObjectNode ReadComponentText(std::string_view source) { return TextReader(source).read(); }

} // namespace hanu::platform::stream
