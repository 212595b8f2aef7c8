// Reading the binary component stream into the generic tree. Every length is checked against
// the bytes that remain before anything is allocated, and nesting is bounded.
#include "platform/stream/component_stream.h"

#include <cstring>

namespace hanu::platform::stream {
namespace {

// Walks a read-only view of the input with one cursor, pos_. Each read helper checks the bytes it
// needs through need() before it reads them or moves the cursor. So every failure is a StreamError
// carrying the offset where reading stopped. The view must outlive the reader; the tree it returns
// holds copied strings.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view input) : input_(input) {}

    // With wholeInput false, bytes after the root object's closing zero are accepted; with true,
    // they are an error at the offset where the root ended. The root is read as a non-child, so an
    // empty class name there does not call for a prefix.
    ObjectNode readStream(bool wholeInput) {
        if (input_.size() < kSignature.size() || input_.substr(0, kSignature.size()) != kSignature)
            fail("not a component stream (the signature \"TPF0\" is missing)", 0);
        pos_ = kSignature.size();
        ObjectNode root = readObject(0, /*isChild=*/false);
        if (wholeInput && pos_ != input_.size())
            fail("data follows the end of the root object", pos_);
        return root;
    }

private:
    [[noreturn]] static void fail(const std::string& message, std::size_t offset) { throw StreamError(message, offset); }

    // Cannot underflow, since every advance of pos_ is preceded by a need() for that many bytes.
    std::size_t remaining() const { return input_.size() - pos_; }

    // Compares against the remaining count instead of adding to pos_, so a huge count from a
    // damaged length field cannot wrap around.
    void need(std::size_t count, const char* what) const {
        if (count > remaining())
            fail(std::string("truncated stream: ") + what + " needs " + std::to_string(count) + " bytes, " +
                     std::to_string(remaining()) + " remain",
                 pos_);
    }

    std::uint8_t peekByte(const char* what) const {
        need(1, what);
        return static_cast<std::uint8_t>(input_[pos_]);
    }

    std::uint8_t readByte(const char* what) {
        const std::uint8_t byte = peekByte(what);
        ++pos_;
        return byte;
    }

    std::string readBytes(std::size_t count, const char* what) {
        need(count, what);
        std::string out(input_.substr(pos_, count));
        pos_ += count;
        return out;
    }

    // Assembles the value byte by byte, lowest first, so the result does not depend on host byte
    // order. Narrowing the 64-bit accumulator to a signed T restores the sign, e.g. the single
    // byte 0xFF read as int8_t gives -1.
    template <typename T>
    T readLittleEndian(const char* what) {
        need(sizeof(T), what);
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bits |= std::uint64_t{static_cast<std::uint8_t>(input_[pos_ + i])} << (8 * i);
        pos_ += sizeof(T);
        return static_cast<T>(bits);
    }

    // One length byte (0..255), then that many bytes; a length of zero gives an empty string.
    std::string readShortString(const char* what) {
        const std::uint8_t length = readByte(what);
        return readBytes(length, what);
    }

    // The 32-bit length is widened unchanged; readBytes and the wide-string case check it against
    // what remains before they allocate.
    std::size_t readLength(const char* what) { return readLittleEndian<std::uint32_t>(what); }

    // Called on entry to every object and value with its nesting level. This bounds the recursion,
    // and so the native stack, at kMaxNestingDepth levels whatever the input holds.
    void enter(int depth) const {
        if (depth > kMaxNestingDepth)
            fail("objects, lists or collections nest deeper than " + std::to_string(kMaxNestingDepth), pos_);
    }

    // Every list of the format (properties, children, list items, collection items) ends with a
    // zero byte, which is the Null tag. This consumes that byte only when it is present; otherwise
    // it leaves the cursor on the next entry.
    bool atListEnd(const char* what) {
        if (peekByte(what) != static_cast<std::uint8_t>(ValueTag::Null))
            return false;
        ++pos_;
        return true;
    }

    // A first byte with all four top bits set is a prefix, since a class name's length byte below
    // 0xF0 never has them. The prefix's low nibble becomes the flags. With the child-position flag
    // set, an integer value follows before the class name.
    ObjectNode readObject(int depth, bool isChild) {
        enter(depth);
        ObjectNode node;
        const std::uint8_t first = peekByte("an object header");
        if ((first & kPrefixMark) == kPrefixMark) {
            ++pos_;
            node.flags = first & static_cast<std::uint8_t>(~kPrefixMark);
            if (node.flags & kFlagChildPosition) {
                const std::size_t at = pos_;
                node.position = readValue(depth + 1);
                if (!isOrderTag(node.position.tag))
                    fail("the child position of an object is not an 8, 16 or 32-bit integer", at);
            }
        }
        node.className = readShortString("a class name");
        // Records a prefix that the writer would not produce on its own (no flags, a short class
        // name, and not a child with an empty class name), so writing the node back emits it
        // again. For example, a bare 0xF0 before "TButton" sets it.
        if ((first & kPrefixMark) == kPrefixMark)
            node.explicitPrefix = !node.writesPrefix() && !(isChild && node.className.empty());
        node.name = readShortString("a component name");
        while (!atListEnd("a property name")) {
            Property property;
            property.name = readShortString("a property name");
            property.value = readValue(depth + 1);
            node.properties.push_back(std::move(property));
        }
        while (!atListEnd("a child object"))
            node.children.push_back(readObject(depth + 1, /*isChild=*/true));
        // Give back what the growth of the vectors left over: a window holds thousands of these.
        node.properties.shrink_to_fit();
        node.children.shrink_to_fit();
        return node;
    }

    // Only these three tags may carry a child position or a collection item's order.
    static bool isOrderTag(ValueTag tag) { return tag == ValueTag::Int8 || tag == ValueTag::Int16 || tag == ValueTag::Int32; }

    Value readValue(int depth) {
        enter(depth);
        const std::size_t at = pos_;
        const std::uint8_t raw = readByte("a value");
        // Tags above 20 have no meaning in the format; they are reported at the tag's own offset,
        // not at the cursor after it.
        if (raw > kHighestValueTag)
            fail("unknown value tag " + std::to_string(raw), at);
        Value v;
        v.tag = static_cast<ValueTag>(raw);
        switch (v.tag) {
        case ValueTag::Null:
        case ValueTag::False:
        case ValueTag::True:
        case ValueTag::Nil:
            break;
        case ValueTag::List:
            while (!atListEnd("a list item"))
                v.list.push_back(readValue(depth + 1));
            break;
        case ValueTag::Int8:
            v.integer = readLittleEndian<std::int8_t>("an 8-bit integer");
            break;
        case ValueTag::Int16:
            v.integer = readLittleEndian<std::int16_t>("a 16-bit integer");
            break;
        case ValueTag::Int32:
            v.integer = readLittleEndian<std::int32_t>("a 32-bit integer");
            break;
        case ValueTag::Int64:
        case ValueTag::Currency:
            v.integer = readLittleEndian<std::int64_t>("a 64-bit value");
            break;
        case ValueTag::Extended:
            v.bytes = readBytes(10, "an extended float");
            break;
        case ValueTag::Single:
            v.bytes = readBytes(4, "a single float");
            break;
        case ValueTag::Date:
            v.bytes = readBytes(8, "a date");
            break;
        case ValueTag::String:
        case ValueTag::Ident:
            v.bytes = readShortString("a string");
            break;
        case ValueTag::LString:
        case ValueTag::Binary:
        case ValueTag::Utf8String: {
            // Long strings, binary data and UTF-8 strings share one layout, a 4-byte length and
            // then raw bytes. readBytes refuses a length longer than the rest of the input before
            // it allocates.
            const std::size_t length = readLength("a length");
            v.bytes = readBytes(length, "a long string or binary value");
            break;
        }
        case ValueTag::WString: {
            const std::size_t units = readLength("a length");
            // The whole byte count is checked before resize, so a damaged unit count cannot
            // allocate more than the remaining input could fill.
            need(units * 2, "a wide string");
            v.wide.resize(units);
            for (std::size_t i = 0; i < units; ++i)
                v.wide[i] = static_cast<char16_t>(readLittleEndian<std::uint16_t>("a wide string"));
            break;
        }
        case ValueTag::Set:
            // Elements are short strings up to one of length zero; that one is consumed as the
            // terminator and not stored.
            for (;;) {
                std::string element = readShortString("a set element");
                if (element.empty())
                    break;
                v.set.push_back(std::move(element));
            }
            break;
        case ValueTag::Collection:
            while (!atListEnd("a collection item")) {
                CollectionItem item;
                const std::size_t itemAt = pos_;
                // An order value is recognised only by its tag. The List tag (1) is not an integer
                // tag, so an item without an order starts directly with List.
                if (isOrderTag(static_cast<ValueTag>(peekByte("a collection item"))))
                    item.order = readValue(depth + 1);
                if (readByte("a collection item") != static_cast<std::uint8_t>(ValueTag::List))
                    fail("a collection item does not start with a property list", itemAt);
                // The item's property list counts as one more level, so its values are read at
                // depth + 2, the same depth the writer uses.
                enter(depth + 1);
                while (!atListEnd("a property name")) {
                    Property property;
                    property.name = readShortString("a property name");
                    property.value = readValue(depth + 2);
                    item.properties.push_back(std::move(property));
                }
                v.items.push_back(std::move(item));
            }
            break;
        }
        return v;
    }

    std::string_view input_;
    std::size_t pos_ = 0;
};

} // namespace

ObjectNode ReadComponentStream(std::string_view bytes) { return BinaryReader(bytes).readStream(true); }

ObjectNode ReadLeadingComponent(std::string_view bytes) { return BinaryReader(bytes).readStream(false); }

} // namespace hanu::platform::stream
