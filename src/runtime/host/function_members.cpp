// The library members of a user-function object. 연결파일 names the shared library its
// functions are declared in (the machine calls the library's exports instead of the bodies);
// writing it trims blanks and unloads the library named before. 연결종류 is kept and reads as
// its name, but changes nothing: this system has one C calling convention.
#include "runtime/host/program_runner.h"

#include "objects/value_domains.h"
#include "runtime/core/vm/run_error.h"

#include <cmath>

namespace hanu::runtime::host {
namespace {

using core::RunError;
using M = core::MemberId;

constexpr std::string_view kLibraryProperty = "DLLName";
constexpr std::string_view kConnectedProperty = "DLLUsed";
constexpr std::string_view kConventionProperty = "CallConvtn";

} // namespace

std::string ProgramRunner::functionLibrary(ObjectHandle object) {
    const HostObject* found = record(object);
    if (!found || !found->model || !found->model->HasProperty(kLibraryProperty))
        return {};
    return found->model->GetText(kLibraryProperty);
}

Value ProgramRunner::functionMember(HostObject& object, core::MemberId member, MemberMode mode,
                                    const Value* assigned) {
    objects::Component& model = *object.model;
    switch (member) {
    case M::FunctionConnected:
        if (mode == MemberMode::Set)
            model.Set(kConnectedProperty, assigned->asTruth());
        return Value::truth(model.GetBoolean(kConnectedProperty));
    case M::FunctionLibrary:
        if (mode == MemberMode::Set) {
            const std::string before = model.GetText(kLibraryProperty);
            model.Set(kLibraryProperty, assigned->asText()); // the property trims blanks
            if (model.GetText(kLibraryProperty) != before)
                machine_.releaseLibrary(before);
        }
        return Value::text(model.GetText(kLibraryProperty));
    case M::FunctionConvention: {
        if (mode == MemberMode::Set) {
            const double chosen = assigned->asNumber();
            if (chosen != std::floor(chosen) || !objects::IdentOfValue(objects::Domain::CallConvention,
                                                                       static_cast<std::int64_t>(chosen)))
                throw RunError(core::rtBadArgument);
            model.Set(kConventionProperty, static_cast<std::int64_t>(chosen));
        }
        const auto name = objects::IdentOfValue(objects::Domain::CallConvention, model.GetInteger(kConventionProperty));
        return Value::text(std::string(name.value_or("")));
    }
    default: break;
    }
    throw RunError(core::rtUnknownMember);
}

} // namespace hanu::runtime::host
