/*
 * Builds the effect-choosing dialog: a combo of effect names, a dot-size spin box and a preview
 * that plays the chosen effect on a generated sample picture. EffectPreview owns the canvas and
 * the EffectPlayer that draws into it, repainting on each step. The dialog keeps effect_ and
 * dotSize_ in step with the controls through its connections. EditEffect runs it modally and
 * copies both back only on OK.
 */
#include "components/dialogs/fx_select_dialog.h"

#include "components/dialogs/dialog_placement.h"
#include "components/qt_text.h"
#include "objects/value_names.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace hanu::components {

namespace {

constexpr QSize kPreviewSize(250, 210);
const QColor kPreviewFill(0xC0, 0xC0, 0xC0); // silver
// The sample picture: a sky, a sun and the system's name.
constexpr QSize kSampleSize(160, 120);
constexpr int kSampleSunRadius = 22;
constexpr int kSampleTextPixels = 28;

} // namespace

// The preview box: shows its canvas, which the player draws into.
class EffectPreview final : public QWidget {
public:
    explicit EffectPreview(QWidget* parent) : QWidget(parent), canvas_(kPreviewSize, QImage::Format_RGB32) {
        setFixedSize(kPreviewSize);
        canvas_.fill(kPreviewFill);
        // Each step the player takes repaints the box, so the drawing is seen as it progresses.
        connect(&player_, &EffectPlayer::stepped, this, qOverload<>(&QWidget::update));
    }
    void play(int effect, const QImage& sample, int d) {
        // The canvas is cleared first so the previous effect's result does not show under the new
        // one; the player gets a pointer to canvas_ and draws into it.
        canvas_.fill(kPreviewFill);
        player_.start(effect, sample, &canvas_, d);
        update();
    }
    bool playing() const { return player_.isPlaying(); }
    const QImage& canvas() const { return canvas_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, canvas_);
    }

private:
    QImage canvas_;
    // Declared after canvas_, so the player is destroyed before the canvas it draws into.
    EffectPlayer player_;
};

QImage EffectSamplePicture() {
    QImage sample(kSampleSize, QImage::Format_RGB32);
    QPainter painter(&sample);
    QLinearGradient sky(0, 0, 0, kSampleSize.height());
    sky.setColorAt(0, QColor(0x20, 0x60, 0xC0));
    sky.setColorAt(1, QColor(0xF0, 0xC0, 0x60));
    painter.fillRect(sample.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xE0, 0x40));
    // The sun is centred at (80, 60) in the 160 by 120 sample; the name is bottom-centred 4 pixels
    // above the edge.
    painter.drawEllipse(QPoint(kSampleSize.width() / 2, kSampleSize.height() / 2), kSampleSunRadius,
                        kSampleSunRadius);
    QFont font(QString::fromLatin1(kUiFontFamily));
    font.setPixelSize(kSampleTextPixels);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(sample.rect().adjusted(0, 0, 0, -4), Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("하누"));
    return sample;
}

TFxSelectDialog::TFxSelectDialog(QWidget* parent, int effect, int dotSize)
    : QDialog(parent), effect_(effect), dotSize_(dotSize), sample_(EffectSamplePicture()) {
    setObjectName(QStringLiteral("FxSelectDialog"));
    setWindowTitle(QStringLiteral("Effect property"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    paintBox_ = new EffectPreview(this);
    paintBox_->setObjectName(QStringLiteral("PaintBox1"));

    drawCombo_ = new QComboBox(this);
    drawCombo_->setObjectName(QStringLiteral("DrawCombo"));
    const objects::TQVGetType names;
    // One item per effect number, so a combo index is the effect number itself.
    for (int e = 0; e < kEffectCount; ++e)
        drawCombo_->addItem(FromCp949(names.EffectName(e)));
    pointSpin_ = new QSpinBox(this);
    pointSpin_->setObjectName(QStringLiteral("PointSpin"));
    pointSpin_->setRange(kLeastDotSize, kMostDotSize);
    // This runs before the valueChanged connection, so dotSize_ keeps the passed value until the
    // spin box changes.
    pointSpin_->setValue(dotSize);
    drawButton_ = new QPushButton(QStringLiteral("그려보기(&D)"), this);
    drawButton_->setObjectName(QStringLiteral("DrawBtn"));
    auto* ok = new QPushButton(QStringLiteral("확 인(&A)"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("취 소(&C)"), this);
    cancel->setObjectName(QStringLiteral("BitBtn2"));

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("효과    :"), this), 0, 0);
    fields->addWidget(drawCombo_, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("점크기 :"), this), 1, 0);
    fields->addWidget(pointSpin_, 1, 1);
    auto* side = new QVBoxLayout;
    side->addLayout(fields);
    side->addWidget(drawButton_);
    side->addStretch();
    side->addWidget(ok);
    side->addWidget(cancel);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(paintBox_);
    layout->addLayout(side);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // activated fires only for the user's choice, not for setCurrentIndex in showEvent, so showing
    // the dialog plays the preview only once.
    connect(drawCombo_, &QComboBox::activated, this, [this](int index) {
        effect_ = index;
        drawPreview();
    });
    connect(drawButton_, &QPushButton::clicked, this, [this] {
        effect_ = drawCombo_->currentIndex();
        drawPreview();
    });
    connect(pointSpin_, &QSpinBox::valueChanged, this, [this](int value) { dotSize_ = value; });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFxSelectDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(*this);
    // An effect outside 0 to kEffectCount - 1 shows the first item; effect_ itself is left as
    // passed.
    drawCombo_->setCurrentIndex(effect_ >= 0 && effect_ < kEffectCount ? effect_ : 0);
    // The dot size is enabled for every effect but 0.
    pointSpin_->setEnabled(effect_ != 0);
    drawPreview();
}

void TFxSelectDialog::drawPreview() {
    // A preview already playing is not restarted; the lambdas still update effect_, so the next
    // draw uses it.
    if (paintBox_->playing())
        return;
    pointSpin_->setEnabled(effect_ != 0);
    paintBox_->play(effect_, sample_, dotSize_);
}

bool TFxSelectDialog::isPreviewPlaying() const { return paintBox_->playing(); }

const QImage& TFxSelectDialog::preview() const { return paintBox_->canvas(); }

bool EditEffect(QWidget* parent, int& effect, int& dotSize) {
    TFxSelectDialog dialog(parent, effect, dotSize);
    // Cancel or close leaves effect and dotSize unchanged.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    effect = dialog.effect();
    dotSize = dialog.dotSize();
    return true;
}

} // namespace hanu::components
