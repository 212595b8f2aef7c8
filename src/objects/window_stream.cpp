/*
 * Converts between model components and the component-stream tree of ObjectNode values. Reading
 * goes in three steps: readHeader copies the name and stored header fields, applyProperties
 * decodes each stored property by name against the class info, and readChildren recurses with
 * every descendant adopted by the root. A decoded property also keeps its stored Value in
 * storedForm().original; a property that cannot be decoded goes to storedForm().foreign, tagged
 * with the class index of the last property that did decode. Writing merges the two lists back
 * through propertiesOf, preferring the kept stored value over a fresh encoding. Function streams
 * share this path, with the name cleared on write and only the root's properties read.
 */
#include "objects/window_stream.h"

#include "objects/value_domains.h"

#include "platform/codepage.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace hanu::objects {
namespace {

using platform::stream::Value;
using platform::stream::ValueTag;

// Integers pass as they are; an identifier is looked up in the property's domain by ValueOfIdent,
// which may find nothing; any other tag gives nothing.
std::optional<std::int64_t> numberOrIdent(const PropertyDescriptor& d, const Value& v) {
    if (v.isInteger())
        return v.integer;
    if (v.tag == ValueTag::Ident)
        return ValueOfIdent(d.domain, v.bytes);
    return std::nullopt;
}

std::optional<std::string> textOf(const Value& v) {
    if (!v.isText())
        return std::nullopt;
    // Text that cannot be turned into CP949 gives nothing, so decode rejects it and
    // applyProperties keeps the property among the foreign ones.
    try {
        return v.textAsCp949();
    } catch (const platform::codepage::ConversionError&) {
        return std::nullopt; // kept as stored
    }
}

// The model value of a stored value, or nothing when the model cannot take it.
std::optional<PropertyValue> decode(const PropertyDescriptor& d, const Value& v) {
    // Each model type accepts only its matching stored tags; any mismatch returns nothing, and
    // applyProperties then keeps the raw property instead of losing it.
    switch (d.type) {
    case PropertyType::Integer:
        if (v.isInteger())
            return PropertyValue(v.integer);
        return std::nullopt;
    case PropertyType::Boolean:
        if (v.isBoolean())
            return PropertyValue(v.asBoolean());
        return std::nullopt;
    case PropertyType::String:
    case PropertyType::EventText:
        if (auto text = textOf(v))
            return PropertyValue(std::move(*text));
        return std::nullopt;
    case PropertyType::Reference:
        if (v.tag == ValueTag::Ident)
            return PropertyValue(v.bytes);
        return std::nullopt;
    case PropertyType::Enum:
    case PropertyType::Color:
    case PropertyType::Cursor:
    case PropertyType::Charset:
        if (auto n = numberOrIdent(d, v))
            return PropertyValue(*n);
        return std::nullopt;
    case PropertyType::Set:
        // SetMask may also refuse a stored set, in which case the property stays foreign.
        if (v.tag == ValueTag::Set)
            if (auto mask = SetMask(d.domain, v.set))
                return PropertyValue(*mask);
        return std::nullopt;
    case PropertyType::StringList: {
        if (v.tag != ValueTag::List)
            return std::nullopt;
        std::vector<std::string> lines;
        for (const Value& item : v.list) {
            auto text = textOf(item);
            // One item that is not convertible text rejects the whole list, so the list is kept
            // only in its stored form.
            if (!text)
                return std::nullopt;
            lines.push_back(std::move(*text));
        }
        return PropertyValue(std::move(lines));
    }
    case PropertyType::Binary:
        if (v.tag == ValueTag::Binary)
            return PropertyValue(v.bytes);
        return std::nullopt;
    }
    // Reached only for a type value outside the enumerators handled above.
    return std::nullopt;
}

// Mirrors numberOrIdent: a value the domain names is written as that identifier, any other number
// as a plain integer, so an unnamed value still survives a save.
Value identOrNumber(const PropertyDescriptor& d, std::int64_t n) {
    if (auto ident = IdentOfValue(d.domain, n))
        return Value::ofIdent(std::string(*ident));
    return Value::ofInteger(n);
}

// The value as a classic writer stores it.
Value encode(const PropertyDescriptor& d, const PropertyValue& value) {
    switch (d.type) {
    case PropertyType::Integer: return Value::ofInteger(std::get<std::int64_t>(value));
    case PropertyType::Boolean: return Value::ofBool(std::get<bool>(value));
    case PropertyType::String:
    case PropertyType::EventText: return Value::ofString(std::get<std::string>(value));
    case PropertyType::Reference: return Value::ofIdent(std::get<std::string>(value));
    case PropertyType::Enum:
    case PropertyType::Color:
    case PropertyType::Cursor:
    case PropertyType::Charset: return identOrNumber(d, std::get<std::int64_t>(value));
    case PropertyType::Set: return Value::ofSet(SetElements(d.domain, std::get<std::int64_t>(value)));
    case PropertyType::StringList: {
        std::vector<Value> items;
        for (const std::string& line : std::get<std::vector<std::string>>(value))
            items.push_back(Value::ofString(line));
        return Value::ofList(std::move(items));
    }
    case PropertyType::Binary: return Value::ofBinary(std::get<std::string>(value));
    }
    // Reached only for a type value outside the enumerators handled above.
    throw std::logic_error("unknown property type");
}

// lastKnown holds the class index of the most recent property that decoded, starting at -1 for
// "before every known property". For the stored order A (index 3), X (unknown), B (index 1), Y
// (unknown), X is tagged 3 and Y is tagged 1.
void applyProperties(const platform::stream::ObjectNode& node, Component& component) {
    StoredForm& stored = component.storedForm();
    const ClassInfo* info = component.classInfo();
    int lastKnown = -1;
    for (const platform::stream::Property& p : node.properties) {
        // A component without class info treats every stored property as foreign.
        const int index = info ? info->indexOf(p.name) : -1;
        if (index >= 0) {
            const auto i = static_cast<std::size_t>(index);
            if (auto value = decode(info->properties[i], p.value)) {
                component.SetValueAt(i, std::move(*value));
                // propertiesOf writes this stored form rather than re-encoding the model value.
                stored.original[i] = p.value;
                lastKnown = index;
                continue;
            }
        }
        // Both unknown names and known names whose value failed to decode end up here.
        stored.foreign.push_back({p, lastKnown});
    }
}

void readHeader(const platform::stream::ObjectNode& node, Component& component) {
    component.SetName(node.name);
    StoredForm& stored = component.storedForm();
    stored.flags = node.flags;
    stored.position = node.position;
    stored.explicitPrefix = node.explicitPrefix;
}

// parent is where each child is placed; owner stays the root through every level, so all
// descendants are adopted by the root.
void readChildren(const platform::stream::ObjectNode& node, Component& parent, Component& owner) {
    for (const platform::stream::ObjectNode& childNode : node.children) {
        std::unique_ptr<Component> child = MakeComponent(childNode.className);
        readHeader(childNode, *child);
        applyProperties(childNode, *child);
        Component& adopted = owner.Adopt(std::move(child), parent);
        // The child pointer was moved into Adopt, so the recursion continues under the reference
        // Adopt returned.
        readChildren(childNode, adopted, owner);
    }
}

// Builds a sort key (after, sequence). Known property i gets (i, 0); foreign entry j gets (its
// tag, j + 1), so it lands just after the known property it followed, and entries with one tag
// keep their stored order. For example, with known 0 and 2 stored, X tagged 0 and Y tagged -1, the
// output is Y, 0, X, 2.
std::vector<platform::stream::Property> propertiesOf(const Component& component) {
    const StoredForm& stored = component.storedForm();
    const ClassInfo* info = component.classInfo();
    struct Keyed {
        int after;    // class order of the known property (or of the one a foreign one followed)
        int sequence; // 0 for the known property itself, then the foreign ones in stored order
        const platform::stream::Property* foreign;
        std::size_t known;
    };
    std::vector<Keyed> order;
    if (info)
        for (std::size_t i = 0; i < info->properties.size(); ++i)
            if (component.IsStored(i))
                order.push_back({static_cast<int>(i), 0, nullptr, i});
    for (std::size_t j = 0; j < stored.foreign.size(); ++j)
        order.push_back({stored.foreign[j].after, static_cast<int>(j) + 1, &stored.foreign[j].property, 0});
    std::ranges::stable_sort(order, [](const Keyed& a, const Keyed& b) {
        return a.after != b.after ? a.after < b.after : a.sequence < b.sequence;
    });

    std::vector<platform::stream::Property> out;
    out.reserve(order.size());
    for (const Keyed& k : order) {
        if (k.foreign) {
            out.push_back(*k.foreign);
            continue;
        }
        // info is set here, because known entries are only added when class info exists.
        const PropertyDescriptor& d = info->properties[k.known];
        const auto& original = stored.original[k.known];
        // The name comes from the class descriptor; the value is the stored original when one was
        // kept, otherwise the model value encoded as a classic writer stores it.
        out.push_back({std::string(d.name), original ? *original : encode(d, component.ValueAt(k.known))});
    }
    return out;
}

// Only the root's class is checked; the node is returned unchanged so the check can wrap the
// argument of a call.
const platform::stream::ObjectNode& checkedFunctionRoot(const platform::stream::ObjectNode& root) {
    if (KindOfClassName(root.className) != kind::Function)
        throw std::invalid_argument("the stream does not hold a user-function object");
    return root;
}

} // namespace

// Header fields come from the stored form kept at read time, and children are written recursively
// in the order component.children() gives them.
platform::stream::ObjectNode ComponentToNode(const Component& component) {
    platform::stream::ObjectNode node;
    const StoredForm& stored = component.storedForm();
    node.flags = stored.flags;
    node.position = stored.position;
    node.explicitPrefix = stored.explicitPrefix;
    node.className = component.className();
    node.name = component.Name();
    node.properties = propertiesOf(component);
    for (const Component* child : component.children())
        node.children.push_back(ComponentToNode(*child));
    return node;
}

// The root is both the parent and the owner of the first level of children.
std::unique_ptr<Component> ComponentFromNode(const platform::stream::ObjectNode& node) {
    std::unique_ptr<Component> root = MakeComponent(node.className);
    readHeader(node, *root);
    applyProperties(node, *root);
    readChildren(node, *root, *root);
    return root;
}

// Only properties are read: the header is skipped, so the component keeps its name, and the tree's
// children are ignored.
void ReadPropertiesInto(const platform::stream::ObjectNode& node, Component& component) { applyProperties(node, component); }

std::string WindowToStream(const Component& window) { return platform::stream::WriteComponentStream(ComponentToNode(window)); }

std::unique_ptr<Component> WindowFromStream(std::string_view bytes) {
    return ComponentFromNode(platform::stream::ReadComponentStream(bytes));
}

std::string FunctionToStream(const Component& function) {
    platform::stream::ObjectNode node = ComponentToNode(function);
    // The name is cleared after building the tree, so a function is stored without its component
    // name.
    node.name.clear();
    return platform::stream::WriteComponentStream(node);
}

void FunctionFromStream(std::string_view bytes, Component& function) {
    const platform::stream::ObjectNode root = platform::stream::ReadComponentStream(bytes);
    // The class check throws before any property is applied, so a stream of another kind leaves
    // the function unchanged.
    ReadPropertiesInto(checkedFunctionRoot(root), function);
}

} // namespace hanu::objects
