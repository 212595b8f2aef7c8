/*
 * Builds a libffi call description from each argument's declared type, keeps every argument's
 * value in a slot that lives until the call returns, makes the call, and wraps the returned bits
 * as a NativeValue of the asked type.
 */
#include "runtime/core/native/native_call.h"

#include <ffi.h>

#include <stdexcept>
#include <vector>

namespace hanu::runtime::native {
namespace {

ffi_type* ffiTypeOf(NativeType type) {
    switch (type) {
    case NativeType::Number: return &ffi_type_double;
    case NativeType::Truth: return &ffi_type_sint;
    case NativeType::Text: return &ffi_type_pointer;
    case NativeType::Void: break;
    }
    return &ffi_type_void;
}

// The storage of one argument while the call runs; libffi reads each through a pointer.
struct ArgumentSlot {
    double number = 0;
    int truth = 0;
    const char* text = nullptr;

    void* address(NativeType type) {
        switch (type) {
        case NativeType::Number: return &number;
        case NativeType::Truth: return &truth;
        case NativeType::Text: return &text;
        case NativeType::Void: break;
        }
        return nullptr;
    }
};

} // namespace

NativeValue CallNative(void* function, std::span<const NativeValue> arguments, NativeType result) {
    std::vector<ffi_type*> types;
    // The slots are sized once, before values takes their addresses; growing the vector afterwards
    // would move them and leave libffi reading stale pointers.
    std::vector<ArgumentSlot> slots(arguments.size());
    std::vector<void*> values;
    types.reserve(arguments.size());
    values.reserve(arguments.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const NativeValue& argument = arguments[i];
        if (argument.type == NativeType::Void)
            throw std::invalid_argument("a library function takes no argument without a type");
        // All three fields are filled; address picks the one that matches the type.
        slots[i].number = argument.number;
        slots[i].truth = argument.truth ? 1 : 0;
        // The pointer borrows the argument's own string, which stays alive for the call because
        // arguments is held by the caller.
        slots[i].text = argument.text.c_str();
        types.push_back(ffiTypeOf(argument.type));
        values.push_back(slots[i].address(argument.type));
    }
    ffi_cif cif;
    // The cif keeps a pointer to types' data, so types must live until ffi_call returns.
    if (ffi_prep_cif(&cif, FFI_DEFAULT_ABI, static_cast<unsigned>(types.size()), ffiTypeOf(result), types.data()) !=
        FFI_OK)
        throw std::runtime_error("libffi cannot prepare the call");

    // libffi widens integral results to a whole register.
    union {
        double number;
        ffi_arg integer;
        const char* text;
    } returned{};
    // For a Void result libffi writes nothing, and the zeroed union is left as it was.
    ffi_call(&cif, FFI_FN(function), &returned, values.data());

    switch (result) {
    case NativeType::Number: return NativeValue::OfNumber(returned.number);
    // Only the low bits carry the C int, so the value is narrowed before the zero test.
    case NativeType::Truth: return NativeValue::OfTruth(static_cast<int>(returned.integer) != 0);
    case NativeType::Text: return NativeValue::OfText(returned.text ? std::string(returned.text) : std::string());
    case NativeType::Void: break;
    }
    // A Void result gives a default NativeValue, whose type is Void.
    return {};
}

} // namespace hanu::runtime::native
