/*
 * Implements the model component. A component of a known class keeps one value per published
 * property, reached by index through its ClassInfo; a component of an unknown class keeps only
 * what its StoredForm carries. Setting a value checks its type, trims and normalises it, then
 * drops the stored form of that value, any foreign property of the same name and any Parent… flag
 * that would inherit it, so IsStored later decides what the writer emits. An owner holds its
 * components in owned_, and each parent lists its children by raw pointer; Adopt, Reparent and
 * Release update both lists and the dataSource_ links.
 */
#include "objects/component.h"

#include <algorithm>
#include <stdexcept>

namespace hanu::objects {
namespace {

constexpr std::string_view kQVName = "QVName";
constexpr std::string_view kQVPopMenu = "QVPopMenu";

// Maps an inheritance source to the name of the boolean property that switches it on; None gives
// an empty view, which callers treat as no flag.
std::string_view parentFlagName(InheritedFrom from) {
    switch (from) {
    case InheritedFrom::ParentFont: return "ParentFont";
    case InheritedFrom::ParentColor: return "ParentColor";
    case InheritedFrom::ParentCtl3D: return "ParentCtl3D";
    case InheritedFrom::ParentShowHint: return "ParentShowHint";
    case InheritedFrom::None: break;
    }
    return {};
}

// Colours are 32-bit values; a value given as 0x80000000 + n is the same colour as its
// signed form.
PropertyValue normalised(PropertyType type, PropertyValue value) {
    if (type == PropertyType::Color)
        if (auto* number = std::get_if<std::int64_t>(&value))
            *number = static_cast<std::int32_t>(static_cast<std::uint32_t>(*number));
    return value;
}

// Blanks and control characters (bytes up to 0x20) at both ends removed.
std::string trimmedText(const std::string& text) {
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    // All-blank text leaves first equal to last and gives an empty string; two spaces, ab and a
    // tab give ab.
    return text.substr(first, last - first);
}

} // namespace

// Starts from the class defaults; original gets one empty slot per property so that SetValueAt and
// IsStored can index it in step with values_.
Component::Component(const ClassInfo& info) : info_(&info), className_(info.className) {
    values_ = info.defaults;
    stored_.original.resize(values_.size());
}

// Leaves info_ null and values_ empty, so every by-name accessor throws and only the stored form
// carries the object's data.
Component::Component(std::string className) : className_(std::move(className)) {}

Component::~Component() = default;

std::unique_ptr<Component> MakeComponent(std::string_view className) {
    if (const ClassInfo* info = FindClass(className)) {
        auto c = std::make_unique<Component>(*info);
        // FindClass may accept a spelling other than the class's own name; the requested spelling
        // is kept for writing back.
        if (className != info->className)
            c->className_ = std::string(className); // keep the spelling that was stored
        return c;
    }
    return std::make_unique<Component>(std::string(className));
}

ObjectKind Component::kind() const { return KindOfClassName(className_); }

std::string Component::QVName() const {
    // A known class reads the property table, or gives empty when it has no such property; an
    // unknown class falls back to a foreign string property of that name.
    if (info_)
        return HasProperty(kQVName) ? GetText(kQVName) : std::string();
    for (const auto& f : stored_.foreign)
        if (f.property.name == kQVName && f.property.value.isString())
            return f.property.value.bytes;
    return {};
}

void Component::SetQVName(std::string name) {
    if (info_) {
        Set(kQVName, std::move(name));
        return;
    }
    // An unknown class has no property table, so the name goes into the foreign properties: an
    // existing entry is replaced, otherwise one is appended with no known predecessor (-1).
    for (auto& f : stored_.foreign)
        if (f.property.name == kQVName) {
            f.property.value = platform::stream::Value::ofString(std::move(name));
            return;
        }
    stored_.foreign.push_back({{std::string(kQVName), platform::stream::Value::ofString(std::move(name))}, -1});
}

std::string Component::QVPopMenu() const { return HasProperty(kQVPopMenu) ? GetText(kQVPopMenu) : std::string(); }

void Component::SetQVPopMenu(std::string name) { Set(kQVPopMenu, std::move(name)); }

Component& Component::window() {
    Component* c = this;
    // Follows owner links, not parent links, so a control nested in containers still reaches its
    // window.
    while (c->owner_)
        c = c->owner_;
    return *c;
}

const Component& Component::window() const { return const_cast<Component*>(this)->window(); }

Component& Component::Adopt(std::unique_ptr<Component> component, Component& parent) {
    if (!component)
        throw std::invalid_argument("no component to adopt");
    // Only this component or one it owns directly may be the parent, so parent chains stay among
    // the owner's objects.
    if (&parent != this && parent.owner_ != this)
        throw std::invalid_argument("the parent must be the owner or one of its components");
    // The reference is taken before the unique_ptr moves into owned_; the object itself does not
    // move, so the returned reference stays valid.
    Component& c = *component;
    c.owner_ = this;
    c.parent_ = &parent;
    parent.children_.push_back(&c);
    owned_.push_back(std::move(component));
    return c;
}

void Component::detachFromParent() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

bool Component::MoveChild(Component& child, std::size_t position) {
    const auto it = std::find(children_.begin(), children_.end(), &child);
    if (it == children_.end())
        return false;
    const std::size_t from = static_cast<std::size_t>(it - children_.begin());
    // children_ cannot be empty here because child was found, so size() - 1 does not wrap.
    // Example: with children A, B, C, moving A to 5 clamps to 2; erasing gives B, C and inserting
    // at 2 gives B, C, A.
    const std::size_t to = std::min(position, children_.size() - 1);
    if (from == to)
        return false;
    children_.erase(it);
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(to), &child);
    return true;
}

void Component::Reparent(Component& component, Component& parent) {
    if (component.owner_ != this || (&parent != this && parent.owner_ != this))
        throw std::invalid_argument("both components must belong here");
    // Walks up from the new parent; reaching component means the parent is the component itself or
    // lies inside it, which would form a cycle.
    for (const Component* up = &parent; up; up = up->parent_)
        if (up == &component)
            throw std::invalid_argument("a component cannot move inside itself");
    component.detachFromParent();
    component.parent_ = &parent;
    parent.children_.push_back(&component);
}

void Component::Release(Component& component) {
    if (component.owner_ != this)
        throw std::invalid_argument("the component is not owned here");
    // Children first (a container takes its controls with it).
    while (!component.children_.empty()) {
        // Each pass removes the last child from children_, either through the recursive Release,
        // which ends by detaching that child, or directly, so the loop ends. A child owned
        // elsewhere is only unparented, not destroyed.
        Component* child = component.children_.back();
        if (child->owner_ == this)
            Release(*child);
        else
            child->detachFromParent();
    }
    component.detachFromParent();
    // This owner's components bound to the released one lose the link before it is destroyed, so
    // their dataSource() does not point at a freed object.
    for (auto& other : owned_)
        if (other->dataSource_ == &component)
            other->dataSource_ = nullptr;
    auto it = std::find_if(owned_.begin(), owned_.end(), [&](const auto& p) { return p.get() == &component; });
    owned_.erase(it);
}

bool Component::HasProperty(std::string_view name) const { return info_ && info_->indexOf(name) >= 0; }

int Component::indexOrThrow(std::string_view name) const {
    // An unknown class has no property index, so every name counts as missing.
    const int index = info_ ? info_->indexOf(name) : -1;
    if (index < 0)
        throw std::out_of_range("class " + className_ + " has no property " + std::string(name));
    return index;
}

const PropertyValue& Component::Get(std::string_view name) const {
    return values_[static_cast<std::size_t>(indexOrThrow(name))];
}

std::int64_t Component::GetInteger(std::string_view name) const {
    const auto* v = std::get_if<std::int64_t>(&Get(name));
    if (!v)
        throw std::invalid_argument("property " + std::string(name) + " is not a number");
    return *v;
}

bool Component::GetBoolean(std::string_view name) const {
    const auto* v = std::get_if<bool>(&Get(name));
    if (!v)
        throw std::invalid_argument("property " + std::string(name) + " is not a boolean");
    return *v;
}

const std::string& Component::GetText(std::string_view name) const {
    const auto* v = std::get_if<std::string>(&Get(name));
    if (!v)
        throw std::invalid_argument("property " + std::string(name) + " is not a text");
    return *v;
}

const std::vector<std::string>& Component::GetLines(std::string_view name) const {
    const auto* v = std::get_if<std::vector<std::string>>(&Get(name));
    if (!v)
        throw std::invalid_argument("property " + std::string(name) + " is not a string list");
    return *v;
}

void Component::Set(std::string_view name, PropertyValue value) {
    SetValueAt(static_cast<std::size_t>(indexOrThrow(name)), std::move(value));
}

void Component::SetValueAt(std::size_t index, PropertyValue value) {
    if (!info_ || index >= values_.size())
        throw std::out_of_range("property index out of range");
    const PropertyDescriptor& d = info_->properties[index];
    if (!ValueFitsType(d.type, value))
        throw std::invalid_argument("wrong value type for property " + std::string(d.name));
    if (d.trimmed)
        if (auto* text = std::get_if<std::string>(&value))
            *text = trimmedText(*text);
    values_[index] = normalised(d.type, std::move(value));
    // Once the model sets a value, the stream's stored form of it no longer applies, so the writer
    // must encode the new value.
    stored_.original[index].reset();
    // A value set by the model replaces whatever another writer stored under that name.
    std::erase_if(stored_.foreign, [&](const auto& f) { return f.property.name == d.name; });
    // Example: setting a property inherited through ParentFont while ParentFont is true sets
    // ParentFont to false and drops its stored form, so the new value is written rather than
    // inherited.
    clearInherited(d);
}

void Component::clearInherited(const PropertyDescriptor& d) {
    const std::string_view flag = parentFlagName(d.inherited);
    if (flag.empty())
        return;
    const int flagIndex = info_->indexOf(flag);
    if (flagIndex < 0)
        return;
    auto& v = values_[static_cast<std::size_t>(flagIndex)];
    if (std::get<bool>(v)) {
        v = false;
        stored_.original[static_cast<std::size_t>(flagIndex)].reset();
    }
}

bool Component::IsStored(std::size_t index) const {
    if (!info_ || index >= values_.size())
        return false;
    const PropertyDescriptor& d = info_->properties[index];
    // The checks run in order: never-stored, then a foreign value of the same name, then a true
    // Parent… flag, then Always or a kept stored form, and finally comparison with the class
    // default.
    if (d.storage == Storage::Never)
        return false;
    // A value stored under this name that the model could not take is written instead.
    for (const auto& f : stored_.foreign)
        if (f.property.name == d.name)
            return false;
    if (const std::string_view flag = parentFlagName(d.inherited); !flag.empty())
        if (const int flagIndex = info_->indexOf(flag); flagIndex >= 0)
            if (std::get<bool>(values_[static_cast<std::size_t>(flagIndex)]))
                return false;
    if (d.storage == Storage::Always || stored_.original[index].has_value())
        return true;
    // A value with no stored form is written only when it differs from the class default.
    return values_[index] != info_->defaults[index];
}

} // namespace hanu::objects
