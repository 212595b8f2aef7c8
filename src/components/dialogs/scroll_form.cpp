/*
 * Builds the scroll-bar dialog as a grid of four number rows and two true/false lists, filled from
 * a ScrollBarValues, and reads the rows back into a fresh ScrollBarValues through values(). The
 * constructor only shows the values; a caller reads values() after the dialog was accepted. Text
 * that does not parse as a decimal integer falls back to a per-row default instead of failing. The
 * first show centres the dialog and points at OK, once.
 */
#include "components/dialogs/scroll_form.h"

#include "components/dialogs/dialog_placement.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hanu::components {
namespace {

// The flag lists hold these two entries in this order, and values() compares the shown text
// against kTrue, so the index FlagRow sets and this text must stay in step.
const QString kTrue = QStringLiteral("참");
const QString kFalse = QStringLiteral("거짓");

// The defaults OK takes for rows that hold no number.
constexpr int kIncrementDefault = 8;
constexpr int kOtherDefault = 0;

// Puts a caption and an edit on one grid row; the caption's buddy lets its & mnemonic move focus
// to the edit, and both widgets are reparented to the grid's owner when added.
QLineEdit* NumberRow(QGridLayout& grid, int row, const QString& label, int value) {
    auto* edit = new QLineEdit(QString::number(value));
    auto* caption = new QLabel(label);
    caption->setBuddy(edit);
    grid.addWidget(caption, row, 0);
    grid.addWidget(edit, row, 1);
    return edit;
}

QComboBox* FlagRow(QGridLayout& grid, int row, const QString& label, bool value) {
    auto* list = new QComboBox;
    list->addItems({kTrue, kFalse});
    // Index 0 is kTrue and index 1 kFalse, so true selects the first entry.
    list->setCurrentIndex(value ? 0 : 1);
    auto* caption = new QLabel(label);
    caption->setBuddy(list);
    grid.addWidget(caption, row, 0);
    grid.addWidget(list, row, 1);
    return list;
}

} // namespace

int DecimalOr(const QString& text, int fallback) {
    bool ok = false;
    // Base 10 only, after trimming: "  12 " gives 12, while "0x10", "abc", an empty row or a
    // number beyond int range fail and give `fallback`.
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : fallback;
}

TScroll_Form::TScroll_Form(QWidget* parent, const ScrollBarValues& values) : QDialog(parent) {
    setObjectName(QStringLiteral("Scroll_Form"));
    setWindowTitle(QStringLiteral("스크롤"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* frame = new QGroupBox(this);
    auto* grid = new QGridLayout(frame);
    increment_ = NumberRow(*grid, 0, QStringLiteral("증감치      (&I)"), values.increment);
    margin_ = NumberRow(*grid, 1, QStringLiteral("가장자리  (&M)"), values.margin);
    position_ = NumberRow(*grid, 2, QStringLiteral("위치        (&P)"), values.position);
    range_ = NumberRow(*grid, 3, QStringLiteral("범위        (&R)"), values.range);
    tracking_ = FlagRow(*grid, 4, QStringLiteral("스크롤구분(&T)"), values.tracking);
    visible_ = FlagRow(*grid, 5, QStringLiteral("모습        (&V)"), values.visible);

    okButton_ = new QPushButton(QStringLiteral("확 인(&A)"), this);
    okButton_->setObjectName(QStringLiteral("BitBtn1"));
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("취 소(&X)"), this);
    cancelButton_->setObjectName(QStringLiteral("BitBtn2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    // SetFixedSize pins the dialog to the layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

ScrollBarValues TScroll_Form::values() const {
    ScrollBarValues values;
    // Increment falls back to 8 and the other three rows to 0; e.g. an increment row holding "x"
    // and an empty margin row give increment 8 and margin 0.
    values.increment = DecimalOr(increment_->text(), kIncrementDefault);
    values.margin = DecimalOr(margin_->text(), kOtherDefault);
    values.position = DecimalOr(position_->text(), kOtherDefault);
    values.range = DecimalOr(range_->text(), kOtherDefault);
    // A flag is true only when its list shows kTrue; any other entry reads as false.
    values.tracking = tracking_->currentText() == kTrue;
    values.visible = visible_->currentText() == kTrue;
    return values;
}

void TScroll_Form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // showEvent runs on every show, and placed_ limits the centring and the pointer move to the
    // first one, so a re-shown dialog is not moved again.
    if (placed_)
        return;
    placed_ = true;
    CentreOnScreen(*this);
    PointAtButton(*okButton_);
}

} // namespace hanu::components
