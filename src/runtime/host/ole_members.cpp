// The OLE container of built programs. No OLE server exists on this system, so the container
// is a placeholder that never holds an object: its state is empty (ㅅㅌ공백), the facts of an
// object read false, empty or zero, and its settings are kept as the program and the stored
// window give them. Its acting members are refused (error 103) by the member table.
#include "runtime/host/program_runner.h"

#include "runtime/core/vm/run_error.h"
#include "script/type_codes.h"

namespace hanu::runtime::host {

using core::RunError;
using M = core::MemberId;

Value ProgramRunner::oleMember(HostObject& object, core::MemberId member, MemberMode mode, const Value* assigned) {
    const Value* written = mode == MemberMode::Set ? assigned : nullptr;
    switch (member) {
    case M::OleAllowInPlace:
    case M::OleIconic:
    case M::OleModified:
    case M::OleSizeMode:
    case M::OleAutoActivate: return keptMember(object, member, written);
    default: break;
    }
    if (written)
        throw RunError(core::rtReadOnly);
    switch (member) {
    case M::OleCanPaste:
    case M::OleLinked:
    case M::OleInserted: return Value::truth(false);
    case M::OleClassName:
    case M::OleSourceDoc: return Value::text({});
    case M::OleObject: return Value::any(Value());
    case M::OlePrimaryVerb:
    case M::OleState: return Value::number(0);
    case M::OleVerbs: return Value::object(newAuxiliary(script::typeCodeOfClassName("TStringList")));
    default: throw std::logic_error("an OLE member without a handler");
    }
}

} // namespace hanu::runtime::host
