// The multi-button's members in built programs (components/multi_button.* is the button): a
// click by the program, its group and state, its picture of glyphs and their placing, its style,
// the caption's automatic colour, repeating, and the sound files it plays (sound_file.h). 그림 is the picture
// of glyphs as a bitmap: drawing on it or loading into it changes the button.
#include "runtime/host/program_runner.h"

#include "components/multi_button.h"
#include "components/qt_text.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/member_arguments.h"


namespace hanu::runtime::host {
namespace {

using components::FromCp949;
using components::MultiButton;
using components::ToCp949;
using core::RunError;
using M = core::MemberId;

// Layout values from 0 through Bottom's number are accepted; any other value is rtBadArgument.
constexpr int kLastLayout = static_cast<int>(MultiButton::Layout::Bottom);

} // namespace

// Only a MultiButton widget passes; anything else is rtBadCast. The three helpers below map each
// member to a getter and setter pair: truths, whole numbers checked by WholeArgument, and the
// sound-file strings held on the button.
Value ProgramRunner::multiButtonMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                                       const Value* assigned) {
    auto* found = qobject_cast<MultiButton*>(object.widget.data());
    if (!found)
        throw RunError(core::rtBadCast);
    MultiButton& button = *found;
    // Only Set writes; Get and Call both read.
    const bool set = mode == MemberMode::Set;
    const auto flag = [&](bool (MultiButton::*get)() const, void (MultiButton::*put)(bool)) -> Value {
        if (!set)
            return Value::truth((button.*get)());
        (button.*put)(assigned->asTruth());
        return {};
    };
    const auto whole = [&](int (MultiButton::*get)() const, void (MultiButton::*put)(int)) -> Value {
        if (!set)
            return Value::number((button.*get)());
        (button.*put)(WholeArgument(*assigned));
        return {};
    };
    const auto text = [&](QString& kept) -> Value {
        if (!set)
            return Value::text(ToCp949(kept));
        kept = FromCp949(assigned->asText());
        return {};
    };
    switch (member) {
    case M::MultiPress: {
        // The earlier flag is saved and restored, so a press nested inside another program-driven
        // click leaves the outer one still marked.
        const bool nested = std::exchange(pressedByProgram_, true);
        button.click();
        pressedByProgram_ = nested;
        return {};
    }
    case M::MultiAllowAllUp: return flag(&MultiButton::allowAllUp, &MultiButton::setAllowAllUp);
    case M::MultiDown: return flag(&MultiButton::isDown, &MultiButton::setDown);
    case M::MultiRepeat: return flag(&MultiButton::repeating, &MultiButton::setRepeating);
    case M::MultiAutoTextColor: return flag(&MultiButton::autoTextColor, &MultiButton::setAutoTextColor);
    case M::MultiGroup: return whole(&MultiButton::groupIndex, &MultiButton::setGroupIndex);
    case M::MultiStyle: return whole(&MultiButton::style, &MultiButton::setStyle);
    case M::MultiMargin: return whole(&MultiButton::margin, &MultiButton::setMargin);
    case M::MultiSpacing: return whole(&MultiButton::spacing, &MultiButton::setSpacing);
    case M::MultiNumGlyphs: return whole(&MultiButton::numGlyphs, &MultiButton::setNumGlyphs);
    case M::MultiLayout:
        if (!set)
            return Value::number(static_cast<int>(button.layout()));
        if (const int layout = WholeArgument(*assigned); layout >= 0 && layout <= kLastLayout)
            button.setLayout(static_cast<MultiButton::Layout>(layout));
        else
            throw RunError(core::rtBadArgument);
        return {};
    case M::MultiClickSound: return text(button.clickSound);
    case M::MultiEnterSound: return text(button.enterSound);
    case M::MultiGlyph: {
        // The glyph surface is made once, on first access, from a premultiplied copy of the
        // glyphs. Later accesses reuse it, so drawing builds up on one image.
        if (!object.surface) {
            object.surface = std::make_shared<Surface>();
            object.surface->image = button.glyphs().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QPointer<MultiButton> target = &button;
            Surface* raw = object.surface.get();
            // Each change writes the image back into the button. The QPointer skips this once the
            // button is gone. The lambda captures a raw surface pointer, not the shared pointer
            // that holds this callback.
            object.surface->changed = [target, raw] {
                if (target)
                    target->setGlyphs(raw->image);
            };
        }
        // The bitmap handed out is bound to this handle; only a Set passes the assigned value.
        return boundPicture("TBitmap", handle, object.surface, set ? assigned : nullptr);
    }
    default: throw std::logic_error("a multi-button member without a handler");
    }
}

} // namespace hanu::runtime::host
