// The product's name and version as the companion library shows them.
#pragma once

namespace hanu::companion {

inline constexpr const char* kProductName = "하누";
inline constexpr const char* kProductLatinName = "Hanu";
inline constexpr const char* kProductTagline = "한글로 짓는 비주얼 프로그래밍 환경";
inline constexpr const char* kProductVersion = "0.1";
inline constexpr const char* kFontFamily = "NanumGothic";

} // namespace hanu::companion
