/*
 * Converts between the stored colour form and QColor, and runs Qt's own non-native colour and font
 * dialogs. ChooseColour first loads kCustomColours into QColorDialog's custom slots and then runs
 * the dialog modally. ChooseFontAndColour embeds a QFontDialog without buttons in a plain dialog,
 * next to a colour swatch and a button that calls ChooseColour. Both return nothing when the
 * dialog is cancelled.
 */
#include "editors/object_editor/choice_dialogs.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace hanu::editors {
namespace {

constexpr int kSwatchSize = 24;
constexpr int kByte = 0xFF;

void paintSwatch(QLabel& swatch, const QColor& colour) {
    QPixmap pixmap(kSwatchSize, kSwatchSize);
    pixmap.fill(colour);
    swatch.setPixmap(pixmap);
}

} // namespace

std::int64_t StoredColourOf(const QColor& colour) {
    // Red goes in the lowest byte and alpha is dropped; for example, QColor(0x12, 0x34, 0x56)
    // gives 0x563412.
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

QColor QColourOfStored(std::int64_t stored) {
    // Only the three low bytes are read and higher bits are ignored; for example, 0x563412 gives
    // red 0x12, green 0x34 and blue 0x56.
    return QColor(static_cast<int>(stored & kByte), static_cast<int>((stored >> 8) & kByte),
                  static_cast<int>((stored >> 16) & kByte));
}

std::optional<QColor> ChooseColour(QWidget* parent, const QColor& initial) {
    // QColorDialog's custom colours are shared by the whole process, so these are set again on
    // every call and replace any others.
    for (int i = 0; i < static_cast<int>(std::size(kCustomColours)); ++i)
        QColorDialog::setCustomColor(i, QColourOfStored(kCustomColours[i]));
    QColorDialog dialog(initial, parent);
    dialog.setObjectName(QStringLiteral("Color_Dlg"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

std::optional<FontChoice> ChooseFontAndColour(QWidget* parent, const FontChoice& initial) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("Font_Dlg"));
    dialog.setWindowTitle(QStringLiteral("글꼴"));
    auto* fonts = new QFontDialog(initial.font, &dialog);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // Qt::Widget turns the QFontDialog into a child widget inside the layout instead of a separate
    // window, and NoButtons leaves OK and Cancel to the outer button box.
    fonts->setWindowFlags(Qt::Widget);
    QColor colour = initial.colour;
    auto* swatch = new QLabel(&dialog);
    swatch->setObjectName(QStringLiteral("FontColour"));
    paintSwatch(*swatch, colour);
    auto* colourButton = new QPushButton(QStringLiteral("색상..."), &dialog);
    colourButton->setObjectName(QStringLiteral("FontColourButton"));
    // Capturing by reference is sound because exec blocks until the dialog closes; a cancelled
    // colour choice leaves both the colour and the swatch unchanged.
    QObject::connect(colourButton, &QPushButton::clicked, &dialog, [&] {
        if (const auto chosen = ChooseColour(&dialog, colour)) {
            colour = *chosen;
            paintSwatch(*swatch, colour);
        }
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(new QLabel(QStringLiteral("색상"), &dialog));
    colourRow->addWidget(swatch);
    colourRow->addWidget(colourButton);
    colourRow->addStretch();
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(fonts);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // currentFont is read from the embedded dialog after exec; the colour is the last one chosen,
    // or the initial one if none was.
    return FontChoice{fonts->currentFont(), colour};
}

} // namespace hanu::editors
