// Calling a library function with the C calling convention through libffi, with the argument
// and result types a declaration gives: numbers as double, truths as int 0/1, texts as
// NUL-terminated byte strings valid during the call (a text result is copied at once).
#pragma once

#include <span>
#include <string>

namespace hanu::runtime::native {

enum class NativeType { Number, Truth, Text, Void };

struct NativeValue {
    NativeType type = NativeType::Void;
    double number = 0;
    bool truth = false;
    std::string text;

    static NativeValue OfNumber(double n) { return {NativeType::Number, n, false, {}}; }
    static NativeValue OfTruth(bool t) { return {NativeType::Truth, 0, t, {}}; }
    static NativeValue OfText(std::string s) { return {NativeType::Text, 0, false, std::move(s)}; }
};

// Calls `function` with `arguments`; the result has type `result` (a null text result reads
// as an empty text). Throws std::runtime_error when libffi cannot prepare the call.
NativeValue CallNative(void* function, std::span<const NativeValue> arguments, NativeType result);

} // namespace hanu::runtime::native
