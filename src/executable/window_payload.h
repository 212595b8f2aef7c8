// The window payloads of a built program: a window with all its objects as the component
// stream of a window file, with every command text in its normalised one-line form.
#pragma once

#include "objects/component.h"

#include <string>
#include <string_view>

namespace hanu::executable {

// Normalises the command texts of a window in place: the window's own events, the events
// of every object in its kind's event list, and the ten function texts of a user-function
// object. Empty texts stay empty; kinds without events are left alone.
void NormaliseCommandTexts(objects::Component& window);

// Reads the window serialised in `payload`, normalises its command texts and writes it back
// over the payload from its start. When the normalised form is shorter, the tail of the
// longer form stays behind the end of the component (readers stop there), so the payload
// never shrinks. Throws platform::stream::StreamError for a damaged serialisation.
void NormaliseWindowPayload(std::string& payload);

} // namespace hanu::executable
