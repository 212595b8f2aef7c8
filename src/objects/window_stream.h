// Model components ↔ the component-stream tree: windows (with every object they own) and
// user-function objects as the classic component stream stores them.
//
// Writing gives each object its class's published properties in stream order, leaving out
// those equal to their default as the classic writer does, and its children in creation
// order. Reading goes by property name in any order. A property or class the model does
// not know, or a value it cannot take, is kept as it was stored and written back in its
// place, so a stream survives a load and a save with nothing lost.
#pragma once

#include "objects/component.h"
#include "platform/stream/component_stream.h"

#include <memory>
#include <string>
#include <string_view>

namespace hanu::objects {

// The tree of a component and everything parented to it.
platform::stream::ObjectNode ComponentToNode(const Component& component);
// A new component (owning every object below it) from a tree.
std::unique_ptr<Component> ComponentFromNode(const platform::stream::ObjectNode& node);
// Applies the properties of a tree's root to an existing component (the component keeps
// its component name; children of the tree are not read).
void ReadPropertiesInto(const platform::stream::ObjectNode& node, Component& component);

// A window with every object it owns, as stream bytes ("TPF0" …).
std::string WindowToStream(const Component& window);
// Throws platform::stream::StreamError for a damaged or truncated stream.
std::unique_ptr<Component> WindowFromStream(std::string_view bytes);

// A user-function object on its own, written with an empty component name.
std::string FunctionToStream(const Component& function);
// Reads a function file's stream into an existing user-function object: its published
// properties take the stored values; the object keeps its component name and place.
// Throws platform::stream::StreamError for a damaged stream and std::invalid_argument when the
// stream does not hold a user-function object.
void FunctionFromStream(std::string_view bytes, Component& function);

} // namespace hanu::objects
