// Text at the edge between the core (CP949 byte strings) and the widgets (QString).
#pragma once

#include "platform/codepage.h"

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::components {

// CP949 from the core → a widget's text; damaged bytes show as replacement characters.
inline QString FromCp949(std::string_view cp949) {
    return QString::fromStdString(platform::codepage::cp949ToUtf8Lossy(cp949));
}

// Lines of CP949 text → a widget's lines, each as FromCp949 shows it.
inline QStringList FromCp949Lines(const std::vector<std::string>& lines) {
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines)
        shown << FromCp949(line);
    return shown;
}

// A widget's text → CP949 for the core; characters CP949 cannot hold throw
// platform::codepage::ConversionError.
inline std::string ToCp949(const QString& text) { return platform::codepage::utf8ToCp949(text.toStdString()); }

// The font the environment's own windows, and the objects whose classic fonts stand for it,
// use for Korean text.
inline constexpr const char* kUiFontFamily = "NanumGothic";

} // namespace hanu::components
