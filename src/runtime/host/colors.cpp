/*
 * Converts between the language's colour numbers and QColor, and picks the palette role that holds
 * an object kind's background.
 */
#include "runtime/host/colors.h"

#include "components/property_readers.h"
#include "objects/object_kind.h"

#include <cmath>
#include <cstdint>

namespace hanu::runtime::host {
namespace {

constexpr double kTwoTo32 = 4294967296.0;
constexpr int kChannel = 256;

} // namespace

QColor ToColor(double value) {
    // The value is truncated and reduced modulo 2^32, keeping its sign: -1 stays -1 and 2^32+5
    // becomes 5, while NaN and infinities become 0.
    const double whole = std::isfinite(value) ? std::fmod(std::trunc(value), kTwoTo32) : 0.0;
    return components::ColorOfValue(static_cast<std::int64_t>(whole));
}

double FromColor(const QColor& color) {
    return static_cast<double>(color.red() + kChannel * color.green() + kChannel * kChannel * color.blue());
}

QPalette::ColorRole BackgroundRoleOf(int objectKind) {
    namespace kind = objects::kind;
    switch (objectKind) {
    case kind::Edit: case kind::Memo: case kind::ListBox: case kind::ComboBox: return QPalette::Base;
    case kind::BitBtn: return QPalette::Button;
    default: return QPalette::Window;
    }
}

} // namespace hanu::runtime::host
