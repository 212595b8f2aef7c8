// Property value names: enumerated property values are shown and typed as the Korean
// constant names of the command language ("ㅈㄹ전체", "ㅋㅅ모래시계"). Each value type has a
// fixed table; a value without a name and a name not in the table fall back to the type's
// "else" entries. All names are CP949 and compare exactly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hanu::objects {

enum class ValueNameType : std::uint8_t {
    Align,             // 8 정렬양식
    Alignment,         // 9 내용정렬양식
    GridAlignment,     // 9 of the string grid (display only)
    BtnKind,           // 13 버튼종류
    BtnLayout,         // 14 그림위치
    FormBorderStyle,   // 16 창양식
    ComboStyle,        // 24 콤보양식
    Cursor,            // 25 커서
    FontDevice,        // 31 양식
    DeviceType,        // 32 장치양식
    Color,             // 37 and the other colour properties
    MulBtnStyle,       // 74 버튼양식
    RaiseSunk,         // 84 입체 (bits 0 and 1 of a set)
    ScrollBars,        // 90 스크롤양식
    SizeMode,          // 110 크기양식
    ImageEffect,       // 118 그림출력방식 (display only; see EffectText)
    ScrollKind,        // 128 스크롤종류
    Bevel,             // 134, 135 내부경사, 외부경사
    PrintScale,        // 141 인쇄양식
    ProgKind,          // 142 눈금계종류
    ViewStyle,         // 160 보기형식
    AutoActivate,      // 6 실행양식
    Boolean,           // every yes/no property
};

inline constexpr std::int64_t kSystemColorBase = 0x80000000LL;

// Converters between stored values and their names. Stateless; the object editor keeps one.
class TQVGetType {
public:
    // The name of a value. No value: the type's "else" name; std::nullopt where the type
    // produces no name for that value (button kind 3: the cell keeps what it held) and
    // for the display-only image effect (use EffectText). A colour without a name gives
    // the empty text.
    std::optional<std::string> NameOf(ValueNameType type, std::int64_t value) const;
    // The value of a name; a name not in the table gives the type's "else" value. The
    // 3-D text type changes only bits 0 and 1 of `current`. A colour name not in the
    // table is read as a decimal integer (0 when it is none). Display-only types give 0.
    std::int64_t ValueOf(ValueNameType type, std::string_view name, std::int64_t current = 0) const;
    // Whether the type converts names back to values.
    static bool HasValueOf(ValueNameType type);

    // The picture effect e with block width w: the effect's name followed by w in decimal;
    // "ㄱㄹ바로" for effect 0 and effects above 41 (then without the width).
    std::string EffectText(int effect, int blockWidth) const;
    // The picture effect's name alone; "ㄱㄹ바로" for effect 0 and effects above 41.
    std::string EffectName(int effect) const;

    // Font style bits (1 bold, 2 italic, 4 underline, 8 strike-out) ↔ the four-field text.
    std::string FontStyleText(int styleBits) const;
    int FontStyleOfText(std::string_view text) const;
};

} // namespace hanu::objects
