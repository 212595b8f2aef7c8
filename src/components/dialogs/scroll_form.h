// "스크롤": the scroll-bar dialog — six rows for one scroll bar of a window.
#pragma once

#include "components/dialogs/property_dialogs.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace hanu::components {

// A number typed in a row: a decimal integer, blanks around it allowed; `fallback` for
// anything else.
int DecimalOr(const QString& text, int fallback);

class TScroll_Form : public QDialog {
    Q_OBJECT
public:
    TScroll_Form(QWidget* parent, const ScrollBarValues& values);

    // The rows read as OK writes them back.
    ScrollBarValues values() const;

    QLineEdit* incrementEdit() const { return increment_; }
    QLineEdit* marginEdit() const { return margin_; }
    QLineEdit* positionEdit() const { return position_; }
    QLineEdit* rangeEdit() const { return range_; }
    QComboBox* trackingList() const { return tracking_; }
    QComboBox* visibleList() const { return visible_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool placed_ = false;
    QLineEdit* increment_ = nullptr;
    QLineEdit* margin_ = nullptr;
    QLineEdit* position_ = nullptr;
    QLineEdit* range_ = nullptr;
    QComboBox* tracking_ = nullptr;
    QComboBox* visible_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace hanu::components
