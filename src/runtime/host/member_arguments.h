// Reading the arguments of members: a whole number a control can take (error 19 otherwise)
// and an argument by position (error 19 when it is missing).
#pragma once

#include "runtime/core/value/value.h"
#include "runtime/core/vm/run_error.h"

#include <cmath>
#include <span>

namespace hanu::runtime::host {

inline constexpr double kLargestWhole = 1e9;

inline int WholeArgument(const core::Value& value) {
    const double x = std::trunc(value.asNumber());
    if (!std::isfinite(x) || std::fabs(x) > kLargestWhole)
        throw core::RunError(core::rtBadArgument);
    return static_cast<int>(x);
}

inline const core::Value& ArgumentAt(std::span<const core::Value> args, std::size_t i) {
    if (i >= args.size())
        throw core::RunError(core::rtBadArgument);
    return args[i];
}

} // namespace hanu::runtime::host
