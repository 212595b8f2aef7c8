// Members reach their handler through the member table (core/coverage/member_table.*): the
// live object's class and the member name give a handler id and its family; each family is
// one function of the host. A bound auxiliary object whose owner is gone is no object.
#include "runtime/host/program_runner.h"

#include "platform/latin_case.h"
#include "runtime/core/vm/run_error.h"

namespace hanu::runtime::host {
namespace {

using core::MemberFamily;
using core::RunError;

// "TQVBITBTN.제목" → the class part and the member part (a member name may itself hold a point).
std::pair<std::string, std::string> SplitKey(const std::string& key) {
    const std::size_t point = key.find('.');
    if (point == std::string::npos)
        return {{}, key};
    return {key.substr(0, point), key.substr(point + 1)};
}

} // namespace

Value ProgramRunner::dispatchMember(ObjectHandle handle, const std::string& key, MemberMode mode,
                                    std::span<const Value> args, const Value* assigned) {
    HostObject* found = record(handle);
    if (!found || !found->live || (found->owner != core::kNoObject && !isLive(found->owner)))
        throw RunError(core::rtNoObject);
    HostObject& object = *found;
    const auto [staticClass, member] = SplitKey(key);
    const auto handler = core::Members().find(object.cls, member);
    if (!handler) {
        // A member the live class lists has no handler yet; one of another class is a wrong kind.
        const bool otherClass = !core::Members().listed(object.cls, member) && !staticClass.empty() &&
                                platform::upperName(staticClass) != platform::upperName(object.cls) &&
                                core::Members().listed(staticClass, member);
        throw RunError(otherClass ? core::rtBadCast : core::rtUnknownMember);
    }
    Value result;
    switch (handler->family) {
    case MemberFamily::Widget:
        switch (mode) {
        case MemberMode::Get: result = memberGet(object, handle, handler->id, args); break;
        case MemberMode::Set: memberSet(object, handle, handler->id, *assigned); break;
        case MemberMode::Call: result = memberCall(object, handle, handler->id, args); break;
        }
        break;
    case MemberFamily::Common: result = commonMember(object, handle, handler->id, mode, args, assigned); break;
    case MemberFamily::Control: result = controlMember(object, handle, handler->id, mode, args, assigned); break;
    case MemberFamily::Font: result = fontMember(object, handle, handler->id, mode, args, assigned); break;
    case MemberFamily::Canvas:
    case MemberFamily::Pen:
    case MemberFamily::Brush:
    case MemberFamily::Bitmap:
    case MemberFamily::PictureBox:
        result = drawingMember(object, handle, handler->id, mode, args, assigned);
        // A control's background brush shows what was changed at once.
        if (mode != MemberMode::Get && object.surface && object.surface->brushChanged)
            object.surface->brushChanged();
        break;
    case MemberFamily::PictureImage: result = pictureMember(object, handle, handler->id, args); break;
    case MemberFamily::MultiButton: result = multiButtonMember(object, handle, handler->id, mode, assigned); break;
    case MemberFamily::Tray: result = trayMember(object, handle, handler->id, mode, assigned); break;
    case MemberFamily::Dialog: result = dialogMember(object, handle, handler->id, mode, args, assigned); break;
    case MemberFamily::Print: result = printMember(object, handle, handler->id, mode, args, assigned); break;
    case MemberFamily::Component: result = componentMember(object, handler->id, mode, assigned); break;
    case MemberFamily::Browser: result = browserMember(object, handle, handler->id, mode, args, assigned); break;
    case MemberFamily::Function: result = functionMember(object, handler->id, mode, assigned); break;
    case MemberFamily::Media: result = mediaMember(object, handle, handler->id, mode, args, assigned); break;
    case MemberFamily::Data: result = dataMember(object, handle, handler->id, mode, args, assigned); break;
    case MemberFamily::Scroll: result = scrollMember(object, handle, handler->id, mode, args, assigned); break;
    case MemberFamily::Frame: result = frameMember(object, handle, handler->id, mode, assigned); break;
    case MemberFamily::Grid: result = gridMember(object, handle, handler->id, mode, args, assigned); break;
    case MemberFamily::RichText:
        result = richTextMember(object, handle, handler->id, mode, args, assigned);
        break;
    case MemberFamily::Ole: result = oleMember(object, handler->id, mode, assigned); break;
    case MemberFamily::Refused: throw RunError(core::rtUnsupported);
    case MemberFamily::Count: throw std::logic_error("a member row without a family");
    }
    rethrowPending();
    return result;
}

} // namespace hanu::runtime::host
