// "Effect property": chooses the drawing effect and dot size of a picture box, with a preview
// that plays the chosen effect on a sample picture.
#pragma once

#include "components/effect_player.h"

#include <QDialog>
#include <QImage>

class QComboBox;
class QPushButton;
class QSpinBox;

namespace hanu::components {

class EffectPreview;

class TFxSelectDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLeastDotSize = 1;
    static constexpr int kMostDotSize = 500;

    TFxSelectDialog(QWidget* parent, int effect, int dotSize);

    int effect() const { return effect_; }
    int dotSize() const { return dotSize_; }
    // Plays the current effect on the sample picture; ignored while a preview plays.
    void drawPreview();
    bool isPreviewPlaying() const;
    const QImage& preview() const;

    QComboBox* effectList() const { return drawCombo_; }
    QSpinBox* dotSizeSpin() const { return pointSpin_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    int effect_;
    int dotSize_;
    // The picture the preview draws (`Image1`).
    QImage sample_;
    EffectPreview* paintBox_;
    QComboBox* drawCombo_;
    QSpinBox* pointSpin_;
    QPushButton* drawButton_;
};

// The sample picture the preview draws.
QImage EffectSamplePicture();

// Opens "Effect property" with `effect` and `dotSize`; true and both replaced on OK.
bool EditEffect(QWidget* parent, int& effect, int& dotSize);

} // namespace hanu::components
