// A model component: one designed window or object, with its owner (the window), its parent
// (the window or a container), its two names, and the values of its class's published
// properties. Values are reached by property name through the class metadata, so every
// class goes through the same code. A component of a class the model does not know keeps
// whatever was stored for it.
#pragma once

#include "objects/object_kind.h"
#include "objects/property_descriptor.h"
#include "platform/stream/component_stream.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::objects {

// What a component keeps from the stream it was read from, so that writing it back loses
// nothing: the object header, the properties the model does not know (each placed after
// the known property it followed), and the stored form of each known value while that
// value is unchanged.
struct StoredForm {
    std::uint8_t flags = 0;
    platform::stream::Value position;
    bool explicitPrefix = false;

    struct ForeignProperty {
        platform::stream::Property property;
        int after = -1; // index of the known property it followed in the stream; -1: none
    };
    std::vector<ForeignProperty> foreign;
    std::vector<std::optional<platform::stream::Value>> original; // parallel to the class's properties
};

class Component {
public:
    // A component of a known class with its default values.
    explicit Component(const ClassInfo& info);
    // A component of a class the model does not know.
    explicit Component(std::string className);
    ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const std::string& className() const { return className_; }
    // Null for a class the model does not know.
    const ClassInfo* classInfo() const { return info_; }
    ObjectKind kind() const;

    // The component name (unique among the components of a window; never shown).
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The script name, property 76 "이름" (empty for a component without one).
    std::string QVName() const;
    void SetQVName(std::string name);
    // The script name of the popup menu of a control.
    std::string QVPopMenu() const;
    void SetQVPopMenu(std::string name);

    // --- Ownership and parents. A window owns every object on it, wherever it sits.
    Component* owner() const { return owner_; }
    Component* parent() const { return parent_; }
    // The window: the top of the owner chain (the component itself when it has no owner).
    Component& window();
    const Component& window() const;
    // Owned components in creation order.
    const std::vector<std::unique_ptr<Component>>& components() const { return owned_; }
    // Child components (parented to this one) in creation order, the bottom of the stacking
    // order first; the window files keep this order.
    const std::vector<Component*>& children() const { return children_; }
    // Moves a child to `position` in the children (clamped to the last place). False when
    // `child` is not a child of this component or already stands there.
    bool MoveChild(Component& child, std::size_t position);
    // Takes ownership of a new component and places it under `parent` (this component
    // or one it owns). Returns the component.
    Component& Adopt(std::unique_ptr<Component> component, Component& parent);
    // Frees an owned component together with every component parented to it.
    void Release(Component& component);
    // Moves an owned component, with everything parented to it, to the end of the children
    // of `parent` (this component or one it owns). Throws std::invalid_argument when
    // `parent` is the component itself or lies inside it.
    void Reparent(Component& component, Component& parent);

    // --- Property values by name (the class's published properties).
    bool HasProperty(std::string_view name) const;
    // Throws std::out_of_range for a name the class does not publish.
    const PropertyValue& Get(std::string_view name) const;
    std::int64_t GetInteger(std::string_view name) const;
    bool GetBoolean(std::string_view name) const;
    const std::string& GetText(std::string_view name) const;
    const std::vector<std::string>& GetLines(std::string_view name) const;
    // Throws std::out_of_range for an unknown name and std::invalid_argument for a value
    // of the wrong type. Setting a value that a Parent… flag inherits (font, colour, 3-D
    // look, hints) clears that flag, as the class library does.
    void Set(std::string_view name, PropertyValue value);
    const PropertyValue& ValueAt(std::size_t index) const { return values_.at(index); }
    void SetValueAt(std::size_t index, PropertyValue value);
    // Whether the writer stores the property of this index.
    bool IsStored(std::size_t index) const;

    // The table or query object the object is bound to (not stored; see ResolveDataSource).
    Component* dataSource() const { return dataSource_; }
    void SetDataSource(Component* source) { dataSource_ = source; }

    StoredForm& storedForm() { return stored_; }
    const StoredForm& storedForm() const { return stored_; }

private:
    friend std::unique_ptr<Component> MakeComponent(std::string_view className);
    int indexOrThrow(std::string_view name) const;
    void clearInherited(const PropertyDescriptor& descriptor);
    void detachFromParent();

    const ClassInfo* info_ = nullptr;
    std::string className_;
    std::string name_;
    std::vector<PropertyValue> values_;
    Component* owner_ = nullptr;
    Component* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> owned_;
    std::vector<Component*> children_;
    Component* dataSource_ = nullptr;
    StoredForm stored_;
};

// Creates a component of a class by name: a known class with its defaults, or a
// component that keeps what is stored for an unknown class.
std::unique_ptr<Component> MakeComponent(std::string_view className);

} // namespace hanu::objects
