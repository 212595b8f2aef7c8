// What changes the machine (entries 116 and 185) goes through the system layer; what this
// platform cannot do safely (161, 196, 197, 207) is refused with error 103.
#include "runtime/core/lib/builtin.h"
#include "runtime/core/system/system_layer.h"
#include "runtime/core/vm/run_error.h"

namespace hanu::runtime::core {

namespace {

// The values of ㅅㅈ로그오프, ㅅㅈ종료 and ㅅㅈ재시작.
constexpr int kLogOff = 0;
constexpr int kPowerOff = 1;
constexpr int kReboot = 2;

Value setClock(BuiltinCall& c) { return Value::truth(c.services.system().setClock(NumberArgument(c, 0))); }

Value shutDown(BuiltinCall& c) {
    switch (static_cast<int>(NumberArgument(c, 0))) {
    case kLogOff:
        return Value::truth(c.services.system().requestPower(PowerAction::LogOff));
    case kPowerOff:
        return Value::truth(c.services.system().requestPower(PowerAction::PowerOff));
    case kReboot:
        return Value::truth(c.services.system().requestPower(PowerAction::Reboot));
    default:
        return Value::truth(false);
    }
}

Value refused(BuiltinCall&) { throw RunError(rtUnsupported); }

constexpr BuiltinRow kSystem[] = {
    {"시간고쳐", setClock}, {"시스템종료해", shutDown}, {"포맷해", refused},
    {"OutPort", refused},   {"InPort", refused},        {"Pointer", refused},
};

} // namespace

std::span<const BuiltinRow> SystemBuiltins() { return kSystem; }

} // namespace hanu::runtime::core
