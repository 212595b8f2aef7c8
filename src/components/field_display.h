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

// What a check box writes into a text field when it has no texts of its own (ValueChecked,
// ValueUnchecked); a text field checks the box when it holds its checked text in any case, or
// "1", and a number field when it is not 0.
inline constexpr char kCheckedFieldText[] = "True";
inline constexpr char kUncheckedFieldText[] = "False";

void ShowFieldValue(QWidget& view, const database::FieldValue& value, const std::string& checkedText);

} // namespace hanu::components
