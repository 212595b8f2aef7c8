// Declared library functions: finding the library ("X.dll" as libX.so beside the program or on
// the system path) and calling with each argument and result type.
#include "runtime/core/native/native_call.h"
#include "runtime/core/native/native_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>
#include <vector>

namespace hanu::runtime::native {
namespace {

// Looks an export up and returns its address. When the Lookup holds anything other than an
// address, it records a non-fatal test failure and returns nullptr, so callers must check the
// result.
void* found(NativeLibraries& libraries, const std::string& library, const std::string& function) {
    Lookup lookup = libraries.Find(library, function);
    EXPECT_TRUE(std::holds_alternative<void*>(lookup)) << library << " " << function;
    return std::holds_alternative<void*>(lookup) ? std::get<void*>(lookup) : nullptr;
}

TEST(NativeLibraries, ADllNameIsFoundAsASharedLibraryBesideTheProgramOrOnTheSystemPath) {
    // The given folder is searched, and hanutest.dll there is found as a shared library.
    NativeLibraries beside(HANU_NATIVE_FIXTURE_DIR);
    EXPECT_NE(found(beside, "hanutest.dll", "hanu_add"), nullptr);
    // When the library is found but the export is not, the result is FunctionMissing, not
    // LibraryMissing.
    EXPECT_TRUE(std::holds_alternative<FunctionMissing>(beside.Find("hanutest.dll", "no_such_function")));

    // A folder that does not exist still leaves the system loader free to find libm by its own
    // name.
    NativeLibraries elsewhere("/nonexistent-folder");
    EXPECT_TRUE(std::holds_alternative<LibraryMissing>(elsewhere.Find("hanu-absent.dll", "hanu_add")));
    // The system's loader finds its own libraries.
    void* cosine = found(elsewhere, "libm.so.6", "cos");
    ASSERT_NE(cosine, nullptr);
    // cos(0) is exactly 1.0, so the exact equality check holds.
    const NativeValue zero[] = {NativeValue::OfNumber(0)};
    EXPECT_EQ(CallNative(cosine, zero, NativeType::Number).number, 1.0);

    // A released library is loaded again when it is needed again.
    beside.Release("hanutest.dll");
    EXPECT_NE(found(beside, "hanutest.dll", "hanu_add"), nullptr);
}

TEST(NativeCall, EachArgumentAndResultTypeCrossesTheCall) {
    NativeLibraries libraries(HANU_NATIVE_FIXTURE_DIR);
    // Looks each function up in the one NativeLibraries and calls it. A failed lookup yields a
    // default NativeValue, so the expectation fails without calling through a null address.
    const auto call = [&](const char* function, std::vector<NativeValue> arguments, NativeType result) {
        void* address = found(libraries, "hanutest.dll", function);
        return address ? CallNative(address, arguments, result) : NativeValue{};
    };
    EXPECT_EQ(call("hanu_add", {NativeValue::OfNumber(1.5), NativeValue::OfNumber(2.25)}, NativeType::Number).number, 3.75);
    EXPECT_TRUE(call("hanu_is_positive", {NativeValue::OfNumber(3)}, NativeType::Truth).truth) << "any non-zero int is true";
    // 3 and -3 check both truth results of the same export.
    EXPECT_FALSE(call("hanu_is_positive", {NativeValue::OfNumber(-3)}, NativeType::Truth).truth);
    EXPECT_TRUE(call("hanu_all", {NativeValue::OfTruth(true), NativeValue::OfTruth(true), NativeValue::OfTruth(true)},
                     NativeType::Truth)
                    .truth);
    EXPECT_FALSE(call("hanu_all", {NativeValue::OfTruth(true), NativeValue::OfTruth(false), NativeValue::OfTruth(true)},
                      NativeType::Truth)
                     .truth);
    // The text goes in as raw bytes and must come back inside the result unchanged.
    EXPECT_EQ(call("hanu_greet", {NativeValue::OfText("\xC7\xD1"), NativeValue::OfNumber(3)}, NativeType::Text).text,
              "\xC7\xD1 x3")
        << "CP949 bytes pass unchanged";
    // A Void call's result carries the Void type. hanu_remembered then returns the text given to
    // hanu_remember, so the loaded library keeps its state between calls.
    EXPECT_EQ(call("hanu_remember", {NativeValue::OfText("kept")}, NativeType::Void).type, NativeType::Void);
    EXPECT_EQ(call("hanu_remembered", {}, NativeType::Text).text, "kept");
    EXPECT_EQ(call("hanu_nothing", {}, NativeType::Text).text, "") << "a null text reads as empty";
    EXPECT_EQ(call("hanu_mixed",
                   {NativeValue::OfNumber(1), NativeValue::OfTruth(true), NativeValue::OfText("abc"), NativeValue::OfNumber(2)},
                   NativeType::Number)
                  .number,
              6.0);
}

} // namespace
} // namespace hanu::runtime::native
