// Binding data-aware objects to the table or query object named by their `QVDataSource`.
#pragma once

#include "objects/component.h"

namespace hanu::objects {

// For a data-aware object (kinds 3, 4, 5, 6, 7, 8, 9, 14, 35) without a data source that
// has an owner: the first component of the owner whose script name equals `QVDataSource`
// ignoring Latin case becomes its data source when it is a table or query object; any
// other match (or none) leaves the object unbound. Returns the data source afterwards.
Component* ResolveDataSource(Component& object);

} // namespace hanu::objects
