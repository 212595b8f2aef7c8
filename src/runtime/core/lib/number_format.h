// Number format patterns (수를교정문): `0` a digit always shown, `#` a digit shown when
// significant, `.` the decimal point, `,` between digit places: thousands separators,
// `E+00` / `E-00` exponent form (E+ always shows the exponent's sign, E- only a minus),
// text in double or single quotes copied as is, any other byte copied. Up to three
// sections `positive;negative;zero`: a negative number takes the second section without a
// minus sign of its own (the first with one when there is no second); zero takes the third
// when there is one. Rounding is half away from zero. An empty pattern gives the canonical text.
#pragma once

#include <string>
#include <string_view>

namespace hanu::runtime::core {

std::string FormatWithPattern(std::string_view pattern, double x);

} // namespace hanu::runtime::core
