// Writing the generic tree as a binary component stream, exactly as it is held.
#include "platform/stream/component_stream.h"

#include <limits>

namespace hanu::platform::stream {
namespace {

// Appends everything to one output string and hands it over with a move at the end, so an instance
// serves a single writeStream call. Each check runs as its piece is written, so a failure can come
// after part of the output has been built.
class BinaryWriter {
public:
    std::string writeStream(const ObjectNode& root) {
        out_.append(kSignature);
        writeObject(root, 0, /*isChild=*/false);
        return std::move(out_);
    }

private:
    // The offset is the output length at the moment of failure, which is where the offending piece
    // would have started.
    [[noreturn]] void fail(const std::string& message) const { throw StreamError(message, out_.size()); }

    void enter(int depth) const {
        if (depth > kMaxNestingDepth)
            fail("objects, lists or collections nest deeper than " + std::to_string(kMaxNestingDepth));
    }

    void byte(std::uint8_t value) { out_ += static_cast<char>(value); }

    void tag(ValueTag value) { byte(static_cast<std::uint8_t>(value)); }

    // Sign-extends through uint64_t and takes the low sizeof(T) bytes, lowest first, e.g. int16_t
    // -2 becomes FE FF.
    template <typename T>
    void littleEndian(T value) {
        const auto bits = static_cast<std::uint64_t>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            byte(static_cast<std::uint8_t>(bits >> (8 * i)));
    }

    void shortString(const std::string& text, const char* what) {
        // More than 255 bytes cannot be told in the single length byte, so the text is rejected,
        // not cut short.
        if (text.size() > kShortStringMax)
            fail(std::string(what) + " is longer than 255 bytes");
        byte(static_cast<std::uint8_t>(text.size()));
        out_ += text;
    }

    void length(std::size_t count) {
        if (count > std::numeric_limits<std::uint32_t>::max())
            fail("a value is longer than 4 GiB");
        littleEndian(static_cast<std::uint32_t>(count));
    }

    void fixedBytes(const std::string& bytes, std::size_t size, const char* what) {
        if (bytes.size() != size)
            fail(std::string(what) + " must hold " + std::to_string(size) + " bytes");
        out_ += bytes;
    }

    // The reader takes a child position or collection order only with the tag Int8, Int16 or
    // Int32, so other tags would not read back. Integers do not nest, so depth 0 cannot reach the
    // nesting limit.
    void orderValue(const Value& value, const char* what) {
        if (value.tag != ValueTag::Int8 && value.tag != ValueTag::Int16 && value.tag != ValueTag::Int32)
            fail(std::string(what) + " must be an 8, 16 or 32-bit integer");
        writeValue(value, 0);
    }

    void properties(const std::vector<Property>& list, int depth) {
        for (const Property& property : list) {
            // An empty name would write a zero length byte, which the reader takes as the list's
            // closing Null.
            if (property.name.empty())
                fail("a property has no name");
            shortString(property.name, "a property name");
            writeValue(property.value, depth);
        }
        tag(ValueTag::Null);
    }

    void writeObject(const ObjectNode& node, int depth, bool isChild) {
        enter(depth);
        // The prefix byte is 0xF0 | flags, so flags with any of the top four bits set would run
        // into the mark.
        if (node.flags & kPrefixMark)
            fail("object flags must fit in four bits");
        // Mirrors the reader: a prefix goes out when writesPrefix() asks for one, or for a child
        // whose empty class name would write a zero byte. The reader would take that byte as the
        // end of the children.
        if (node.writesPrefix() || (isChild && node.className.empty())) {
            byte(kPrefixMark | node.flags);
            if (node.flags & kFlagChildPosition)
                orderValue(node.position, "a child position");
        }
        shortString(node.className, "a class name");
        shortString(node.name, "a component name");
        properties(node.properties, depth + 1);
        for (const ObjectNode& child : node.children)
            writeObject(child, depth + 1, /*isChild=*/true);
        tag(ValueTag::Null);
    }

    void writeValue(const Value& v, int depth) {
        enter(depth);
        // ValueTag is a byte enum and can hold values outside the format's 0..20; these are
        // refused before anything is written.
        if (static_cast<std::uint8_t>(v.tag) > kHighestValueTag)
            fail("unknown value tag " + std::to_string(static_cast<int>(v.tag)));
        tag(v.tag);
        switch (v.tag) {
        case ValueTag::Null:
        case ValueTag::False:
        case ValueTag::True:
        case ValueTag::Nil:
            break;
        case ValueTag::List:
            for (const Value& item : v.list) {
                // A Null item would be read back as the end of the list.
                if (item.tag == ValueTag::Null)
                    fail("a list cannot hold a null value");
                writeValue(item, depth + 1);
            }
            tag(ValueTag::Null);
            break;
        case ValueTag::Int8:
        case ValueTag::Int16:
        case ValueTag::Int32:
            // Compares enum values, which rise Int8 (2) < Int16 (3) < Int32 (4). A value may be
            // stored wider than it needs but not narrower: 300 tagged Int8 fails because its
            // canonical tag is Int16, while 5 tagged Int32 is written as four bytes.
            if (CanonicalIntegerTag(v.integer) > v.tag)
                fail("integer " + std::to_string(v.integer) + " does not fit its value tag");
            if (v.tag == ValueTag::Int8)
                littleEndian(static_cast<std::int8_t>(v.integer));
            else if (v.tag == ValueTag::Int16)
                littleEndian(static_cast<std::int16_t>(v.integer));
            else
                littleEndian(static_cast<std::int32_t>(v.integer));
            break;
        case ValueTag::Int64:
        case ValueTag::Currency:
            littleEndian(v.integer);
            break;
        case ValueTag::Extended:
            fixedBytes(v.bytes, 10, "an extended float");
            break;
        case ValueTag::Single:
            fixedBytes(v.bytes, 4, "a single float");
            break;
        case ValueTag::Date:
            fixedBytes(v.bytes, 8, "a date");
            break;
        case ValueTag::String:
            shortString(v.bytes, "a short string");
            break;
        case ValueTag::Ident:
            shortString(v.bytes, "an identifier");
            break;
        case ValueTag::LString:
        case ValueTag::Binary:
        case ValueTag::Utf8String:
            length(v.bytes.size());
            out_ += v.bytes;
            break;
        case ValueTag::WString:
            length(v.wide.size());
            for (char16_t unit : v.wide)
                littleEndian(static_cast<std::uint16_t>(unit));
            break;
        case ValueTag::Set:
            for (const std::string& element : v.set) {
                // An empty element would be read back as the set's terminator, the zero byte
                // written after the loop.
                if (element.empty())
                    fail("a set element has no name");
                shortString(element, "a set element");
            }
            byte(0);
            break;
        case ValueTag::Collection:
            for (const CollectionItem& item : v.items) {
                if (item.order)
                    orderValue(*item.order, "a collection item's order");
                // Each item is an optional order value, the List tag, and properties ended by
                // Null, at depth + 2 as the reader counts them.
                tag(ValueTag::List);
                properties(item.properties, depth + 2);
            }
            tag(ValueTag::Null);
            break;
        }
    }

    std::string out_;
};

} // namespace

std::string WriteComponentStream(const ObjectNode& root) { return BinaryWriter().writeStream(root); }

} // namespace hanu::platform::stream
