#include "runtime/host/colors.h"

#include "components/property_readers.h"

#include <cmath>
#include <cstdint>

namespace hanu::runtime::host {
namespace {

constexpr double kTwoTo32 = 4294967296.0;
constexpr int kChannel = 256;

} // namespace

QColor ToColor(double value) {
    const double whole = std::isfinite(value) ? std::fmod(std::trunc(value), kTwoTo32) : 0.0;
    return components::ColorOfValue(static_cast<std::int64_t>(whole));
}

double FromColor(const QColor& color) {
    return static_cast<double>(color.red() + kChannel * color.green() + kChannel * kChannel * color.blue());
}

} // namespace hanu::runtime::host
