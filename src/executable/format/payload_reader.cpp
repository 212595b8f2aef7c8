/*
 * Parses the component at the start of a window payload and turns its node into a window object.
 */
#include "executable/format/payload_reader.h"

#include "objects/window_stream.h"

namespace hanu::executable::format {

std::unique_ptr<objects::Component> ReadLeadingWindow(std::string_view payload) {
    return objects::ComponentFromNode(platform::stream::ReadLeadingComponent(payload));
}

} // namespace hanu::executable::format
