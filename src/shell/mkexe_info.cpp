/*
 * Builds a fixed-size tool window that stays on top and shows a drawn picture beside the project
 * name in large bold type. ShowAndPaint centres the window on the primary screen and makes it
 * paint at once.
 */
#include "shell/mkexe_info.h"

#include "components/qt_text.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace hanu::shell {
namespace {

constexpr int kPictureSide = 64;
constexpr int kNamePixels = 24;
constexpr int kWidth = 360;
constexpr int kHeight = 110;

// Draws a teal rounded square with a white tick on a transparent 64-pixel square.
QPixmap buildPicture() {
    QPixmap picture(kPictureSide, kPictureSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0, 128, 128));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(4, 4, 56, 56), 10, 10);
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(18, 34), QPointF(28, 44));
    painter.drawLine(QPointF(28, 44), QPointF(46, 20));
    return picture;
}

} // namespace

TMkExeTm_F::TMkExeTm_F(const QString& projectName, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("MkExeTm_F"));
    setWindowTitle(QStringLiteral("Information"));
    auto* layout = new QHBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setPixmap(buildPicture());
    layout->addWidget(picture);
    name_ = new QLabel(projectName, this);
    QFont font(QString::fromLatin1(components::kUiFontFamily));
    font.setPixelSize(kNamePixels);
    font.setBold(true);
    name_->setFont(font);
    // A stretch factor of 1 gives the name all the width the picture does not use.
    layout->addWidget(name_, 1);
    setFixedSize(kWidth, kHeight);
}

QString TMkExeTm_F::projectName() const { return name_->text(); }

void TMkExeTm_F::ShowAndPaint() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // A 360 × 110 window on a 1920 × 1080 screen lands at (779, 484), because QRect::center gives
    // (959, 539).
    move(screen.center() - QPoint(width() / 2, height() / 2));
    show();
    raise();
    // repaint paints at once, and processEvents lets the window system show the window before the
    // caller starts its blocking work.
    repaint();
    QApplication::processEvents();
}

} // namespace hanu::shell
