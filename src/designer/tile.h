// TTile: an image control that covers itself with a repeated picture.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace hanu::designer {

class TTile : public QWidget {
    Q_OBJECT
public:
    explicit TTile(QWidget* parent = nullptr);

    const QPixmap& Tile() const { return tile_; }
    void SetTile(const QPixmap& tile) { tile_ = tile; }
    bool Center() const { return center_; }
    void SetCenter(bool center) { center_ = center; }

    // Draws the tile row by row (top to bottom, left to right) onto the control's picture
    // until its width and height are covered; centred patterns start half a tile out.
    void MakeTiles();
    const QPixmap& Picture() const { return picture_; }

    // The backdrop's own tile: a quiet teal weave.
    static QPixmap DefaultTile();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap tile_;
    QPixmap picture_;
    bool center_ = false;
};

} // namespace hanu::designer
