// What a data-aware object shows of its field in the current record: an edit or a combo box
// the value's text, a memo its lines (stored joined with CR LF), a check or radio button
// whether the value checks it, a list box the entry equal to the text, an effect label its
// lines, a picture box the picture the value holds. The designer shows it while designing
// and built programs whenever the record changes.
#pragma once

#include "database/data_set.h"

#include <QString>
#include <QWidget>
#include <string>

namespace hanu::components {

// A memo's text as stored (CR LF between lines) and as shown (LF).
QString ShownMemoText(const std::string& stored);
std::string StoredMemoText(const QString& shown);

// Whether a field's value checks a check box: a number other than 0, or a text equal to the
// box's checked text ("True" when it has none) in any case, or "1".
bool ChecksBox(const database::FieldValue& value, const std::string& checkedText);

void ShowFieldValue(QWidget& view, const database::FieldValue& value, const std::string& checkedText);

} // namespace hanu::components
