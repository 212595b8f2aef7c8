/*
 * Translates Qt key numbers to the language's virtual-key codes and back, and a single character
 * to its numeric code and back. Digits, letters and function keys are computed from their ranges.
 * Every other key goes through one table that is searched linearly in both directions, so when two
 * keys share a code, the reverse lookup returns the key listed first. Characters pass through
 * CP949: one byte gives its value, and two bytes give lead × 256 + trail.
 */
#include "runtime/host/key_codes.h"

#include "components/qt_text.h"

#include <array>
#include <utility>

namespace hanu::runtime::host {
namespace {

constexpr int kQuestionMark = '?';
// The base for packing a lead and a trail byte into one code and for splitting them apart again.
constexpr int kByte = 256;

// Keys whose codes are not their Latin letter or digit.
constexpr std::array<std::pair<int, int>, 43> kKeys{{
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9}, {Qt::Key_Backtab, 9}, {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16}, {Qt::Key_Control, 17}, {Qt::Key_Alt, 18}, {Qt::Key_Pause, 19}, {Qt::Key_CapsLock, 20},
    {Qt::Key_Hangul, 21}, {Qt::Key_Hangul_Hanja, 25}, {Qt::Key_Escape, 27}, {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, 35}, {Qt::Key_Home, 36}, {Qt::Key_Left, 37},
    {Qt::Key_Up, 38}, {Qt::Key_Right, 39}, {Qt::Key_Down, 40}, {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46},
    {Qt::Key_Meta, 91}, {Qt::Key_Menu, 93}, {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145}, {Qt::Key_Semicolon, 186}, {Qt::Key_Equal, 187}, {Qt::Key_Comma, 188},
    {Qt::Key_Minus, 189}, {Qt::Key_Period, 190}, {Qt::Key_Slash, 191}, {Qt::Key_QuoteLeft, 192},
    {Qt::Key_BracketLeft, 219}, {Qt::Key_Backslash, 220}, {Qt::Key_BracketRight, 221}, {Qt::Key_Apostrophe, 222},
    {Qt::Key_F1, 112}, {Qt::Key_F24, 135},
}};

} // namespace

// Qt numbers Key_0…Key_9 and Key_A…Key_Z with their ASCII codes, so those pass through unchanged.
// Function keys are offset from 112, so Key_F5 gives 112 + 4 = 116.
int VirtualKeyOf(int qtKey) {
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    // Keys the ranges above do not cover are looked up in the table, and anything missing from it
    // yields 0.
    for (const auto& [key, code] : kKeys) {
        if (key == qtKey)
            return code;
    }
    return 0;
}

// This is the inverse of VirtualKeyOf. A code shared by two table entries maps back to the first
// one, so 9 gives Key_Tab rather than Key_Backtab, and 13 gives Key_Return.
int QtKeyOf(int virtualKey) {
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        return virtualKey;
    if (virtualKey >= 112 && virtualKey <= 135)
        return Qt::Key_F1 + (virtualKey - 112);
    for (const auto& [key, code] : kKeys) {
        if (code == virtualKey)
            return key;
    }
    return Qt::Key_unknown;
}

// A string CP949 encodes as one byte returns that byte, so "A" gives 65. Two bytes, for example
// 0xB0 then 0xA1, give 176 × 256 + 161 = 45217. An empty string, or anything longer than two
// bytes, falls through to '?'.
int CharacterCode(const QString& character) {
    const std::string bytes = components::ToCp949(character);
    if (bytes.size() == 1)
        return static_cast<unsigned char>(bytes[0]);
    if (bytes.size() == 2)
        return static_cast<unsigned char>(bytes[0]) * kByte + static_cast<unsigned char>(bytes[1]);
    return kQuestionMark;
}

// Codes of 256 and above are split into a lead byte (code / 256) and a trail byte (the low 8
// bits), so 45217 gives the bytes 176 and 161. Smaller codes give a single byte.
QString CharacterOf(int code) {
    std::string bytes;
    if (code >= kByte)
        bytes += static_cast<char>((code / kByte) & 0xFF);
    bytes += static_cast<char>(code & 0xFF);
    return components::FromCp949(bytes);
}

} // namespace hanu::runtime::host
