/*
 * Moves database field values into Qt widgets and converts memo text between its stored and shown
 * forms. Stored memo text is CP949 with CRLF line ends; shown text is a QString with LF.
 * ShowFieldValue picks the widget kind with qobject_cast and sets it from the value's text, with
 * ChecksBox deciding check states.
 */
#include "components/field_display.h"

#include "components/effect_label.h"
#include "components/picture_box.h"
#include "components/qt_text.h"
#include "database/qt/data_set_model.h"
#include "platform/latin_case.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace hanu::components {
namespace {

bool ChecksBox(const database::FieldValue& value, const std::string& checkedText) {
    // Numbers check the box when non-zero. Text checks it when it matches checkedText, or
    // kCheckedFieldText if that is empty, by SameName, or when it is exactly "1". Any other kind
    // of value leaves it unchecked.
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return *whole != 0;
    if (const auto* number = std::get_if<double>(&value))
        return *number != 0;
    if (const auto* text = std::get_if<std::string>(&value))
        return platform::SameName(*text, checkedText.empty() ? std::string(kCheckedFieldText) : checkedText) ||
               *text == "1";
    return false;
}

} // namespace

QString ShownMemoText(const std::string& stored) {
    QString text = FromCp949(stored);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

std::string StoredMemoText(const QString& shown) {
    QString text = shown;
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return ToCp949(text);
}

void ShowFieldValue(QWidget& view, const database::FieldValue& value, const std::string& checkedText) {
    const QString text = database::qt::TextOfValue(value);
    // Lines as a memo shows them.
    const auto lines = [&text] { return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); };
    if (auto* edit = qobject_cast<QLineEdit*>(&view)) {
        // Set only when it differs, so an unchanged value leaves the edit as it is.
        if (edit->text() != text)
            edit->setText(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(&view)) {
        if (memo->toPlainText() != lines())
            memo->setPlainText(lines());
    } else if (auto* button = qobject_cast<QAbstractButton*>(&view)) {
        button->setChecked(ChecksBox(value, checkedText));
    } else if (auto* list = qobject_cast<QListWidget*>(&view)) {
        const auto found = list->findItems(text, Qt::MatchExactly);
        // An exact match selects its row; no match gives -1, leaving no current row.
        list->setCurrentRow(found.isEmpty() ? -1 : list->row(found.front()));
    } else if (auto* combo = qobject_cast<QComboBox*>(&view)) {
        if (combo->currentText() != text)
            combo->setCurrentText(text);
    } else if (auto* label = qobject_cast<TQVMulLabel*>(&view)) {
        // Only the lines change; the label's other look settings are kept.
        EffectLabelLook look = label->look();
        look.items = lines().split(QLatin1Char('\n'));
        label->setLook(look);
    } else if (auto* picture = qobject_cast<TQVImageEx*>(&view)) {
        const auto* bytes = std::get_if<std::string>(&value);
        // Only text values carry image bytes. Other values, or bytes that do not decode, give a
        // null image.
        picture->setPicture(bytes ? QImage::fromData(QByteArray::fromStdString(*bytes)) : QImage());
    }
}

} // namespace hanu::components
