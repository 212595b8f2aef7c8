#include "runtime/host/colors.h"

#include <cmath>
#include <cstdint>

namespace hanu::runtime::host {
namespace {

constexpr std::uint32_t kSystemColorFlag = 0x80000000u;
constexpr std::uint32_t kByte = 0xFFu;

struct SystemColor {
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The desktop's palette roles standing in for the system colours.
constexpr SystemColor kSystemColors[] = {
    {1, QPalette::Active, QPalette::Window},           {4, QPalette::Active, QPalette::Window},
    {15, QPalette::Active, QPalette::Button},          {5, QPalette::Active, QPalette::Base},
    {7, QPalette::Active, QPalette::WindowText},       {8, QPalette::Active, QPalette::Text},
    {2, QPalette::Active, QPalette::Highlight},        {13, QPalette::Active, QPalette::Highlight},
    {9, QPalette::Active, QPalette::HighlightedText},  {14, QPalette::Active, QPalette::HighlightedText},
    {3, QPalette::Active, QPalette::Mid},              {16, QPalette::Active, QPalette::Mid},
    {6, QPalette::Active, QPalette::Shadow},           {21, QPalette::Active, QPalette::Shadow},
    {10, QPalette::Active, QPalette::Dark},            {11, QPalette::Active, QPalette::Dark},
    {12, QPalette::Active, QPalette::Dark},            {17, QPalette::Disabled, QPalette::Text},
    {18, QPalette::Active, QPalette::ButtonText},      {20, QPalette::Active, QPalette::Light},
    {22, QPalette::Active, QPalette::Midlight},        {23, QPalette::Active, QPalette::ToolTipText},
    {24, QPalette::Active, QPalette::ToolTipBase},
};

} // namespace

QColor ToColor(double value, const QPalette& palette) {
    const double whole = std::isfinite(value) ? std::trunc(value) : 0.0;
    const auto bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(whole, 4294967296.0)));
    if (bits & kSystemColorFlag) {
        const int index = static_cast<int>(bits & ~kSystemColorFlag);
        for (const SystemColor& system : kSystemColors) {
            if (system.index == index)
                return palette.color(system.group, system.role);
        }
        return palette.color(QPalette::Window);
    }
    return QColor(static_cast<int>(bits & kByte), static_cast<int>((bits >> 8) & kByte),
                  static_cast<int>((bits >> 16) & kByte));
}

double FromColor(const QColor& color) {
    return static_cast<double>(color.red() + 256 * color.green() + 65536 * color.blue());
}

} // namespace hanu::runtime::host
