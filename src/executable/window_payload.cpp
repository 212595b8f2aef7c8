/*
 * Rewrites the command texts of a window into their normalised form. This works both on a loaded
 * window tree and on a serialised payload that is parsed, normalised and streamed back.
 */
#include "executable/window_payload.h"

#include "executable/format/payload_reader.h"
#include "objects/event_text.h"
#include "objects/kind_lists.h"
#include "objects/object_kind.h"
#include "objects/window_stream.h"
#include "project/user_functions.h"
#include "script/normaliser.h"

namespace hanu::executable {
namespace {

void NormaliseEvents(objects::Component& object, objects::ObjectKind kind) {
    for (const objects::EventId event : objects::KindEvents(kind)) {
        const std::string current = objects::GetEventText(object, event);
        // Only empty texts are left out; whitespace-only ones are still normalised.
        if (!current.empty())
            objects::SetEventText(object, event, script::NormaliseText(current));
    }
}

void NormaliseFunctions(objects::Component& function) {
    for (int slot = 0; slot < project::kFunctionSlots; ++slot) {
        // Slot 3 reads and writes the property Fun3.
        const std::string property = "Fun" + std::to_string(slot);
        const std::string& current = function.GetText(property);
        if (!current.empty())
            function.Set(property, script::NormaliseText(current));
    }
}

} // namespace

void NormaliseCommandTexts(objects::Component& window) {
    NormaliseEvents(window, objects::kind::Form);
    for (const auto& owned : window.components()) {
        objects::Component& object = *owned;
        const objects::ObjectKind kind = objects::KindOfClassName(object.className());
        // A Function object without class info falls to the next branch and has the Function
        // kind's events normalised; objects of no kind are skipped.
        if (kind == objects::kind::Function && object.classInfo())
            NormaliseFunctions(object);
        else if (kind != objects::kind::NoObject)
            NormaliseEvents(object, kind);
    }
}

void NormaliseWindowPayload(std::string& payload) {
    const std::unique_ptr<objects::Component> window = format::ReadLeadingWindow(payload);
    NormaliseCommandTexts(*window);
    const std::string normalised = objects::WindowToStream(*window);
    // A 500-byte payload normalised to 420 bytes keeps bytes 420 to 499 of its old form behind the
    // new stream. An equal or longer result replaces the payload whole.
    if (normalised.size() >= payload.size())
        payload = normalised;
    else
        payload.replace(0, normalised.size(), normalised);
}

} // namespace hanu::executable
