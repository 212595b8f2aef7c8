// The picture box: a control that draws its picture stretched over itself, through one of the
// drawing effects the first time it is painted after the picture changed.
#pragma once

#include "components/effect_player.h"

#include <QImage>
#include <QWidget>

#include <cstdint>

namespace hanu::components {

// Draws a source picture over the whole control, with the stored effect when one is pending.
class TQVGraphicEx : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultBoxWidth = 8;
    static constexpr int kLeastBoxWidth = 2;

    explicit TQVGraphicEx(QWidget* parent = nullptr);

    int effect() const { return effect_; }
    void setEffect(int effect) { effect_ = static_cast<std::uint8_t>(effect); }
    int boxWidth() const { return boxWidth_; }
    // A value whose low byte is 2 or more is kept as that byte; any other value keeps 2.
    void setBoxWidth(int width);
    // The designer outlines the control with a dashed line.
    virtual void setDesigning(bool designing);

    bool effectPending() const { return pending_; }
    void setEffectPending(bool pending) { pending_ = pending; }
    bool isPlaying() const { return player_.isPlaying(); }
    // Draws what is left of an effect under way at once.
    void finishEffect() { player_.finishNow(); }
    EffectPlayer& player() { return player_; }
    // Plays the stored effect now and returns when it has finished, the application running
    // meanwhile (a control without a picture or without area returns at once).
    void PlayEffect();

    // Opens the effect dialog with the control's effect and cell size; on OK keeps the chosen
    // effect and dot size (below 2 it becomes 2). True on OK.
    bool ShowEffectDialog();

signals:
    // An effect started on a paint has finished.
    void effectFinished();

protected:
    void setSource(const QImage& source) { source_ = source; }
    const QImage& source() const { return source_; }
    void paintEvent(QPaintEvent* event) override;

private:
    void startEffect();

    std::uint8_t effect_ = 0;
    std::uint8_t boxWidth_ = kDefaultBoxWidth;
    bool designing_ = false;
    bool pending_ = true;
    QImage source_;
    // What the control shows while an effect plays.
    QImage canvas_;
    EffectPlayer player_;
};

// The picture box with its own picture.
class TQVImageEx : public TQVGraphicEx {
    Q_OBJECT
public:
    static constexpr int kDefaultWidth = 120;
    static constexpr int kDefaultHeight = 110;

    explicit TQVImageEx(QWidget* parent = nullptr);

    const QImage& picture() const { return source(); }
    // A new picture makes the effect pending and repaints; the same picture again changes nothing.
    void setPicture(const QImage& picture);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);

signals:
    void pictureChanged();

private:
    void fitPicture();

    bool autoSize_ = false;
};

} // namespace hanu::components
