/*
 * Implements the undoable commands. Each command finds its objects by component name whenever it
 * applies or reverts, and it reports every change to the observer when one is set. Deletes and
 * pastes re-create objects through BuildFromTree, which rebuilds an object tree recursively with
 * unique component and script names, and they remove objects through release. The names that
 * re-created objects end up with are written back into the entries, so a later apply or revert
 * finds those objects again.
 */
#include "objects/editing/edit_command.h"

#include "objects/data_source.h"
#include "objects/editing/bounds.h"
#include "objects/unique_names.h"
#include "objects/window_stream.h"

namespace hanu::objects::editing {
namespace {

// A component name for a tree stored without one: its class name without the leading "T".
std::string componentNameProposal(const platform::stream::ObjectNode& tree) {
    // For example, className "TButton" with an empty name proposes "Button". The size check keeps
    // a class name of just "T" as "T".
    if (!tree.name.empty())
        return tree.name;
    std::string_view base = tree.className;
    if (base.size() > 1 && base.front() == 'T')
        base.remove_prefix(1);
    return std::string(base);
}

// The root is created, filled from its stored properties, named and adopted under parent before
// its children. Each child is then built with the adopted root as its parent.
Component& build(Component& window, Component& parent, const platform::stream::ObjectNode& tree,
                 const std::string& scriptProposal) {
    std::unique_ptr<Component> created = MakeComponent(tree.className);
    ReadPropertiesInto(tree, *created);
    created->SetName(UniqueComponentName(window, componentNameProposal(tree)));
    // With an empty proposal, the script name stays as MakeComponent and ReadPropertiesInto left
    // it.
    if (!scriptProposal.empty())
        created->SetQVName(UniqueScriptName(window, scriptProposal));
    Component& adopted = window.Adopt(std::move(created), parent);
    for (const platform::stream::ObjectNode& child : tree.children) {
        // The stored script name of a child, read the way the model reads it.
        std::unique_ptr<Component> probe = MakeComponent(child.className);
        ReadPropertiesInto(child, *probe);
        build(window, adopted, child, probe->QVName());
    }
    return adopted;
}

void release(EditTarget target, const std::string& name) {
    Component* object = FindComponent(target.window, name);
    // A name that no longer resolves, or that names the window itself, is skipped. Releasing an
    // already removed object therefore does nothing.
    if (!object || object == &target.window)
        return;
    // The observer hears of the removal before Release, while the object is still in the window.
    if (target.observer)
        target.observer->ObjectRemoving(*object);
    target.window.Release(*object);
}

Component& parentOrWindow(Component& window, const std::string& parentName) {
    Component* parent = FindComponent(window, parentName);
    // A parent that is gone, or an empty parent name, puts the objects on the window itself.
    return parent ? *parent : window;
}

} // namespace

Component& BuildFromTree(Component& window, Component& parent, const platform::stream::ObjectNode& tree,
                         std::string_view scriptName) {
    return build(window, parent, tree, std::string(scriptName));
}

// --- BoundsCommand

void BoundsCommand::apply(EditTarget target) {
    // Objects that are no longer found are skipped. The rest get their after bounds in the
    // recorded order.
    for (const Change& change : changes_)
        if (Component* object = FindComponent(target.window, change.name)) {
            SetBounds(*object, change.after);
            if (target.observer)
                target.observer->BoundsChanged(*object);
        }
}

void BoundsCommand::revert(EditTarget target) {
    for (const Change& change : changes_)
        if (Component* object = FindComponent(target.window, change.name)) {
            SetBounds(*object, change.before);
            if (target.observer)
                target.observer->BoundsChanged(*object);
        }
}

std::vector<std::string> BoundsCommand::objectNames() const {
    std::vector<std::string> names;
    for (const Change& change : changes_)
        names.push_back(change.name);
    return names;
}

// --- ReorderCommand

void ReorderCommand::moveTo(EditTarget target, std::size_t position) {
    Component* object = FindComponent(target.window, name_);
    Component* parent = object ? object->parent() : nullptr;
    // The observer is notified only when MoveChild reports that the object was moved.
    if (parent && parent->MoveChild(*object, position) && target.observer)
        target.observer->OrderChanged(*object);
}

// --- DeleteCommand

DeleteCommand::DeleteCommand(const Component& window, const std::vector<Component*>& objects) {
    for (const Component* object : objects) {
        // Null pointers and the window itself are not recorded, so apply() never releases the
        // window.
        if (!object || object == &window)
            continue;
        const Component* parent = object->parent();
        // A parentless object records an empty parent name, which revert() maps to the window.
        entries_.push_back({object->Name(), object->QVName(), parent ? parent->Name() : std::string(),
                            ComponentToNode(*object)});
    }
}

void DeleteCommand::apply(EditTarget target) {
    for (const Entry& entry : entries_)
        release(target, entry.name);
}

void DeleteCommand::revert(EditTarget target) {
    for (Entry& entry : entries_) {
        Component& parent = parentOrWindow(target.window, entry.parentName);
        Component& restored = BuildFromTree(target.window, parent, entry.tree, entry.scriptName);
        // The restored object may get a new component name when its old one is taken. Storing it
        // in both the entry and the tree lets the next apply release the right object and the next
        // revert propose this name again.
        entry.name = restored.Name();
        entry.tree.name = restored.Name();
        if (target.observer)
            target.observer->ObjectAdded(restored);
    }
    // Objects bound to a table or query that came back (or that came back themselves) find
    // their data source again.
    for (const auto& owned : target.window.components())
        if (isDataAwareKind(owned->kind()) && !owned->dataSource())
            ResolveDataSource(*owned);
}

std::vector<std::string> DeleteCommand::objectNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_)
        names.push_back(entry.name);
    return names;
}

// --- PasteCommand

void PasteCommand::apply(EditTarget target) {
    for (Entry& entry : entries_) {
        Component& parent = parentOrWindow(target.window, entry.parentName);
        Component& created = BuildFromTree(target.window, parent, entry.tree, entry.scriptName);
        // Only the entry's name is updated, not tree.name, so a re-apply after a revert proposes
        // the original stored name again.
        entry.name = created.Name();
        if (target.observer)
            target.observer->ObjectAdded(created);
    }
}

void PasteCommand::revert(EditTarget target) {
    // Entries that were never applied still have empty names, which FindComponent rejects, so
    // release skips them.
    for (const Entry& entry : entries_)
        release(target, entry.name);
}

std::vector<std::string> PasteCommand::objectNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_)
        names.push_back(entry.name);
    return names;
}

} // namespace hanu::objects::editing
