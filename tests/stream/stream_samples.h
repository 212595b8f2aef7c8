// Trees that hold every value tag of the component stream, in canonical and in unusual forms.
#pragma once

#include "platform/stream/component_stream.h"

namespace hanu::platform::stream::samples {

// One value of every tag in the form a classic writer chooses.
std::vector<Property> canonicalValues();
// Values stored in forms a classic writer would not choose, and awkward contents: wider
// integers, short long strings, floats a decimal cannot give back, strings with control
// characters and bytes that are not CP949, identifiers that read as keywords.
std::vector<Property> unusualValues();
// A window with both sets of values and children with every header form.
ObjectNode everything();

} // namespace hanu::platform::stream::samples
