// Text at the data layer's edge: the database holds Unicode, the program CP949.
#pragma once

#include "platform/codepage.h"

#include <QString>
#include <string>
#include <string_view>

namespace hanu::database::qt {

// CP949 from the program → Unicode for the database; damaged bytes become U+FFFD.
inline QString ToUnicode(std::string_view cp949) {
    return QString::fromStdString(platform::codepage::cp949ToUtf8Lossy(cp949));
}

// Unicode from the database → CP949; a character CP949 cannot hold becomes "?".
inline std::string ToCp949(const QString& text) {
    return platform::codepage::utf8ToCp949Lossy(text.toStdString());
}

} // namespace hanu::database::qt
