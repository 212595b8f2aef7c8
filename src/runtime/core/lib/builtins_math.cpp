// Maths (entries 10-40), bits (158-160, 198-201), random numbers (162-164) and program end.
#include "runtime/core/lib/builtin.h"
#include "runtime/core/vm/run_error.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace hanu::runtime::core {

namespace {

constexpr double kDegreesHalfTurn = 180.0;
constexpr double kGradsHalfTurn = 200.0;
// Multiplier of the linear congruential step in randomNumber.
constexpr std::uint32_t kRandomMultiplier = 134775813u;
// 2^32, used to wrap values to 32 bits and to scale the seed into [0, 1).
constexpr double kTwoTo32 = 4294967296.0;

// Every maths result passes through here: an infinite or NaN result becomes run error rtOperation
// instead of reaching the program, so Exp(1000), which overflows to infinity, fails.
Value number(double x) {
    if (!std::isfinite(x))
        throw RunError(rtOperation);
    return Value::number(x);
}

// Wraps a one-argument library function so its result gets the same check.
template <double (*F)(double)> Value unary(BuiltinCall& call) { return number(F(NumberArgument(call, 0))); }

Value arcCos(BuiltinCall& c) {
    const double x = NumberArgument(c, 0);
    if (std::fabs(x) > 1.0)
        throw RunError(rtOperation);
    return number(std::acos(x));
}
Value arcSin(BuiltinCall& c) {
    const double x = NumberArgument(c, 0);
    if (std::fabs(x) > 1.0)
        throw RunError(rtOperation);
    return number(std::asin(x));
}
Value arcCosh(BuiltinCall& c) {
    const double x = NumberArgument(c, 0);
    if (x < 1.0)
        throw RunError(rtOperation);
    return number(std::acosh(x));
}
// The negated comparison also rejects NaN; ±1 are refused because their results are infinite.
Value arcTanh(BuiltinCall& c) {
    const double x = NumberArgument(c, 0);
    if (!(std::fabs(x) < 1.0))
        throw RunError(rtOperation);
    return number(std::atanh(x));
}
// Fails only when the sine is exactly zero, as for 0; the cosine is taken from the argument
// afresh.
Value cotan(BuiltinCall& c) {
    const double s = std::sin(NumberArgument(c, 0));
    if (s == 0.0)
        throw RunError(rtOperation);
    return number(std::cos(NumberArgument(c, 0)) / s);
}
Value hypotenuse(BuiltinCall& c) { return number(std::hypot(NumberArgument(c, 0), NumberArgument(c, 1))); }
Value degToRad(BuiltinCall& c) { return number(NumberArgument(c, 0) * std::numbers::pi / kDegreesHalfTurn); }
Value radToDeg(BuiltinCall& c) { return number(NumberArgument(c, 0) * kDegreesHalfTurn / std::numbers::pi); }
Value gradToRad(BuiltinCall& c) { return number(NumberArgument(c, 0) * std::numbers::pi / kGradsHalfTurn); }
Value radToGrad(BuiltinCall& c) { return number(NumberArgument(c, 0) * kGradsHalfTurn / std::numbers::pi); }
// Rejects zero, negatives and NaN before the log is taken.
double positiveLog(double x, double (*log)(double)) {
    if (!(x > 0.0))
        throw RunError(rtOperation);
    return log(x);
}
Value log10Of(BuiltinCall& c) { return number(positiveLog(NumberArgument(c, 0), std::log10)); }
Value log2Of(BuiltinCall& c) { return number(positiveLog(NumberArgument(c, 0), std::log2)); }
Value lnOf(BuiltinCall& c) { return number(positiveLog(NumberArgument(c, 0), std::log)); }
// Computed as ln(x)/ln(base); base 1 is refused because ln 1 is 0. Example: LogN(2, 8) gives 3.
Value logN(BuiltinCall& c) {
    const double base = NumberArgument(c, 0);
    if (!(base > 0.0) || base == 1.0)
        throw RunError(rtOperation);
    return number(positiveLog(NumberArgument(c, 1), std::log) / std::log(base));
}
// std::round sends halves away from zero: 2.5 gives 3, -2.5 gives -3.
Value roundHalfAway(BuiltinCall& c) { return number(std::round(NumberArgument(c, 0))); }
Value ceiling(BuiltinCall& c) { return number(std::ceil(NumberArgument(c, 0))); }
Value floorOf(BuiltinCall& c) { return number(std::floor(NumberArgument(c, 0))); }
Value absolute(BuiltinCall& c) { return number(std::fabs(NumberArgument(c, 0))); }
// Keeps the sign: -3.75 gives -0.75.
Value fraction(BuiltinCall& c) { return number(NumberArgument(c, 0) - std::trunc(NumberArgument(c, 0))); }
Value pi(BuiltinCall&) { return Value::number(std::numbers::pi); }
Value power(BuiltinCall& c) {
    const double x = NumberArgument(c, 0);
    const double y = NumberArgument(c, 1);
    // A negative base needs a whole exponent and zero needs a non-negative one: (-2)^3 gives -8,
    // while (-8)^0.5 and 0^-1 are run errors.
    if ((x < 0.0 && y != std::trunc(y)) || (x == 0.0 && y < 0.0))
        throw RunError(rtOperation);
    return number(std::pow(x, y));
}
Value squareRoot(BuiltinCall& c) {
    if (NumberArgument(c, 0) < 0.0)
        throw RunError(rtOperation);
    return number(std::sqrt(NumberArgument(c, 0)));
}

// 32-bit integers: truncated toward zero, then modulo 2^32.
std::uint32_t bits32(double x) {
    // Examples: -1 gives 0xFFFFFFFF, 4294967297 gives 1, 3.9 gives 3; infinity and NaN give 0.
    // fmod keeps the sign, so a negative value goes through the 64-bit cast before being cut to 32
    // bits.
    const double t = std::trunc(x);
    if (!std::isfinite(t))
        return 0;
    const double wrapped = std::fmod(t, kTwoTo32);
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(wrapped));
}
// Reads the 32 bits as a signed number: 0xFFFFFFFF comes back as -1.
Value signed32(std::uint32_t bits) { return Value::number(static_cast<std::int32_t>(bits)); }

// The shift count is taken modulo 32, so a count of 33 shifts by 1; shl(1, 31) gives -2147483648.
Value shiftLeft(BuiltinCall& c) { return signed32(bits32(NumberArgument(c, 0)) << (bits32(NumberArgument(c, 1)) % 32)); }
// Shifts the unsigned bits, so zeros come in from the left: shr(-1, 28) gives 15.
Value shiftRight(BuiltinCall& c) { return signed32(bits32(NumberArgument(c, 0)) >> (bits32(NumberArgument(c, 1)) % 32)); }
// Parity of the wrapped value: -3 becomes 0xFFFFFFFD and is odd.
Value isOdd(BuiltinCall& c) { return Value::truth((bits32(NumberArgument(c, 0)) & 1u) != 0); }
Value bitAnd(BuiltinCall& c) { return signed32(bits32(NumberArgument(c, 0)) & bits32(NumberArgument(c, 1))); }
Value bitOr(BuiltinCall& c) { return signed32(bits32(NumberArgument(c, 0)) | bits32(NumberArgument(c, 1))); }
Value bitXor(BuiltinCall& c) { return signed32(bits32(NumberArgument(c, 0)) ^ bits32(NumberArgument(c, 1))); }
Value bitNot(BuiltinCall& c) { return signed32(~bits32(NumberArgument(c, 0))); }

constexpr double kChannelMax = 255;
constexpr double kChannel = 256;

// r + 256·g + 65536·b, each part clamped to 0…255 (a colour 0x00BBGGRR).
Value rgb(BuiltinCall& c) {
    // NaN counts as 0; other values are clamped, then truncated, so 300 gives 255 and 1.9 gives 1.
    const auto part = [&c](std::size_t i) {
        const double x = NumberArgument(c, i);
        return std::isnan(x) ? 0.0 : std::trunc(std::clamp(x, 0.0, kChannelMax));
    };
    // Example: 255, 128, 0 give 255 + 32768 = 33023.
    return Value::number(part(0) + kChannel * part(1) + kChannel * kChannel * part(2));
}

Value randomize(BuiltinCall& c) {
    // Folds the high and low 32 bits of the steady clock's tick count into the seed, so both
    // halves of the count affect it.
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    c.services.randomSeed() = static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32);
    return {};
}
Value randomNumber(BuiltinCall& c) {
    std::uint32_t& seed = c.services.randomSeed();
    // Each call advances the seed first, wrapping modulo 2^32 through unsigned arithmetic,
    // whatever the argument.
    seed = seed * kRandomMultiplier + 1u;
    const double n = std::trunc(NumberArgument(c, 0));
    // A whole bound n of at least 1 gives an integer in 0..n-1 from the high 32 bits of seed·n:
    // seed 2^31 with n 10 gives 5. The bound is capped at 2^32-1, so the product fits in 64 bits.
    if (n >= 1.0) {
        const auto range = static_cast<std::uint64_t>(std::min(n, kTwoTo32 - 1.0));
        return Value::number(static_cast<double>((static_cast<std::uint64_t>(seed) * range) >> 32));
    }
    // A bound below 1, including 0, negatives and NaN, gives a fraction in [0, 1).
    return Value::number(seed / kTwoTo32);
}
// Assignment stores the value wrapped to 32 bits; reading returns the seed unsigned, 0 to
// 4294967295, not through signed32.
Value randomSeed(BuiltinCall& c) {
    if (c.assigned != nullptr) {
        c.services.randomSeed() = bits32(c.assigned->asNumber());
        return {};
    }
    return Value::number(c.services.randomSeed());
}

// Passes the request to services.quit and returns no value.
Value endProgram(BuiltinCall& c) {
    c.services.quit();
    return {};
}

constexpr BuiltinRow kMath[] = {
    {"ArcCos", arcCos},
    {"ArcSin", arcSin},
    {"ArcTan", unary<std::atan>},
    {"ArcCosh", arcCosh},
    {"ArcSinh", unary<std::asinh>},
    {"ArcTanh", arcTanh},
    {"Tan", unary<std::tan>},
    {"Sin", unary<std::sin>},
    {"Cos", unary<std::cos>},
    {"Tanh", unary<std::tanh>},
    {"Sinh", unary<std::sinh>},
    {"Cosh", unary<std::cosh>},
    {"Cotan", cotan},
    {"빗변", hypotenuse},
    {"DegToRad", degToRad},
    {"RadToDeg", radToDeg},
    {"GradToRad", gradToRad},
    {"RadToGrad", radToGrad},
    {"Log10", log10Of},
    {"Log2", log2Of},
    {"LogN", logN},
    {"반올림", roundHalfAway},
    {"대반올림", ceiling},
    {"소반올림", floorOf},
    {"절대값", absolute},
    {"Exp", unary<std::exp>},
    {"소수추출", fraction},
    {"Ln", lnOf},
    {"Pi", pi},
    {"제곱", power},
    {"제곱근", squareRoot},
};

// RGB and the random-number built-ins are registered in this table too.
constexpr BuiltinRow kBits[] = {
    {"shl", shiftLeft},   {"shr", shiftRight}, {"홀수여부", isOdd}, {"bAND", bitAnd},
    {"bOR", bitOr},       {"bXOR", bitXor},    {"bNOT", bitNot},    {"난수초기화", randomize},
    {"난수", randomNumber}, {"난수씨앗", randomSeed}, {"RGB", rgb},
};

constexpr BuiltinRow kProgram[] = {
    {"끝내", endProgram},
};

} // namespace

std::span<const BuiltinRow> MathBuiltins() { return kMath; }
std::span<const BuiltinRow> BitBuiltins() { return kBits; }
std::span<const BuiltinRow> ProgramBuiltins() { return kProgram; }

} // namespace hanu::runtime::core
