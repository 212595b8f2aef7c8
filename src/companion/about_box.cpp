/*
 * Builds the about dialog: a large bold product name above a centred tagline, the Latin name and
 * the version, with a single OK button that accepts it.
 */
#include "companion/about_box.h"

#include "companion/product.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace hanu::companion {
namespace {

constexpr int kTitlePoint = 28;
constexpr int kTextPoint = 11;
constexpr int kMinimumWidth = 360;
constexpr int kMargin = 24;

} // namespace

// Every widget and layout is created with this dialog as its parent, so Qt deletes them together
// with the dialog.
AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("하누 정보"));
    setObjectName(QStringLiteral("AboutBox"));
    setMinimumWidth(kMinimumWidth);
    auto* layout = new QVBoxLayout(this);
    // The bottom margin and the spacing are half of the outer margin: 12 pixels against 24.
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin / 2);
    layout->setSpacing(kMargin / 2);

    auto* title = new QLabel(QString::fromUtf8(kProductName), this);
    title->setFont(QFont(kFontFamily, kTitlePoint, QFont::Bold));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    auto* text = new QLabel(this);
    text->setFont(QFont(kFontFamily, kTextPoint));
    text->setAlignment(Qt::AlignCenter);
    // Two lines are filled from the product constants: the tagline first, then the Latin name and
    // the version separated by a space.
    text->setText(QString::fromUtf8("%1\n%2 %3")
                      .arg(QString::fromUtf8(kProductTagline), QString::fromUtf8(kProductLatinName),
                           QString::fromUtf8(kProductVersion)));
    layout->addWidget(text);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

} // namespace hanu::companion
