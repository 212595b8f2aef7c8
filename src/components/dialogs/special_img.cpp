/*
 * Runs the picture dialog in one of two modes fixed at construction. Bitmap mode keeps a QImage in
 * view_ and, for a .BMP file, that file's bytes in bitmapFile_; icon mode keeps an icon file's raw
 * bytes in iconFile_ and draws them small over the view. Opening and clearing update that state,
 * set changed_ and redraw through showBitmap or showIcon. accept() then turns a loaded picture
 * that has no kept file bytes into bitmap bytes before closing, and callers read the result
 * accessors after OK.
 */
#include "components/dialogs/special_img.h"

#include "components/dialogs/dialog_placement.h"
#include "pictures/qt/picture_files.h"
#include "pictures/qt/stored_image.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace hanu::components {
namespace {

constexpr int kViewWidth = 240;
constexpr int kViewHeight = 200;
// The icon box is placed at ((240-33)/2, (200-33)/2) = (103, 83) in the view, so the 32-pixel icon
// sits in its middle.
constexpr int kIconBoxSize = 33;
constexpr int kClearedIconSize = 32;
const QString kIconFilter = QStringLiteral("Icons (*.ico)");
const QString kIconExtension = QStringLiteral(".ICO");
const QString kBitmapExtension = QStringLiteral(".BMP");
const QString kNotAnIcon = QStringLiteral("Icon image is not valid");

// Returns the first selected file, or an empty string when the dialog is cancelled or nothing was
// chosen; openPicture treats empty as a cancel.
QString ChooseWithDialog(QWidget* parent, const QStringList& filters) {
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives empty bytes rather than an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What an icon, a metafile or any picture with transparency becomes as a bitmap: its own
// size, filled black, the picture drawn at (0, 0).
QImage OnBlack(const QImage& picture) {
    // Format_RGB32 has no alpha, so any transparent area of the picture ends up black.
    QImage bitmap(picture.size(), QImage::Format_RGB32);
    bitmap.fill(Qt::black);
    QPainter painter(&bitmap);
    painter.drawImage(0, 0, picture);
    return bitmap;
}

} // namespace

TSpecial_Img::TSpecial_Img(QWidget* parent, Mode mode) : QDialog(parent), mode_(mode) {
    setObjectName(QStringLiteral("Special_Img"));
    setWindowTitle(QStringLiteral("그림"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Set in the shared constructor so both public constructors get the real open dialog; it can
    // be replaced after construction.
    chooseFile = [this](const QStringList& filters) { return ChooseWithDialog(this, filters); };

    frame_ = new QGroupBox(QStringLiteral("삽입할 그림"), this);
    img_ = new QLabel(frame_);
    img_->setObjectName(QStringLiteral("Img"));
    img_->setFixedSize(kViewWidth, kViewHeight);
    img_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* frameLayout = new QVBoxLayout(frame_);
    frameLayout->addWidget(img_);
    // The icon box is a child of the view label rather than of a layout, so it is placed by hand
    // over the view and hidden in bitmap mode.
    imageBox_ = new QLabel(img_);
    imageBox_->setObjectName(QStringLiteral("Image_box"));
    imageBox_->setFixedSize(kIconBoxSize, kIconBoxSize);
    imageBox_->setAlignment(Qt::AlignCenter);
    imageBox_->setAttribute(Qt::WA_TranslucentBackground);
    imageBox_->move((kViewWidth - kIconBoxSize) / 2, (kViewHeight - kIconBoxSize) / 2);
    imageBox_->setVisible(mode_ == Mode::Icon);

    openButton_ = new QPushButton(QStringLiteral("그림 열기(&O)"), this);
    openButton_->setObjectName(QStringLiteral("BmpOpenBtn"));
    clearButton_ = new QPushButton(QStringLiteral("그림 지우기(&C)"), this);
    clearButton_->setObjectName(QStringLiteral("BmpClearBtn"));
    okButton_ = new QPushButton(QStringLiteral("확인(&A)"), this);
    okButton_->setObjectName(QStringLiteral("BitBtn1"));
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("취소(&X)"), this);
    cancelButton_->setObjectName(QStringLiteral("BitBtn2"));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(openButton_);
    buttons->addWidget(clearButton_);
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(frame_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(openButton_, &QPushButton::clicked, this, &TSpecial_Img::openPicture);
    connect(clearButton_, &QPushButton::clicked, this, &TSpecial_Img::clearPicture);
    connect(okButton_, &QPushButton::clicked, this, &TSpecial_Img::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &TSpecial_Img::reject);
}

// Delegating to the mode constructor first makes the widgets exist before showBitmap uses img_.
TSpecial_Img::TSpecial_Img(QWidget* parent, const QImage& bitmap) : TSpecial_Img(parent, Mode::Bitmap) {
    view_ = bitmap;
    showBitmap();
}

TSpecial_Img::TSpecial_Img(QWidget* parent, std::string iconFile) : TSpecial_Img(parent, Mode::Icon) {
    iconFile_ = std::move(iconFile);
    showIcon();
}

bool TSpecial_Img::viewStretched() const { return img_->hasScaledContents(); }

void TSpecial_Img::showBitmap() {
    // A null image clears the label. Otherwise the pixmap is stretched to fill the view only when
    // the bitmap is wider than 240 pixels: a 300-wide bitmap is scaled, while a 200-wide one shows
    // at its own size from the top left.
    img_->setPixmap(view_.isNull() ? QPixmap() : QPixmap::fromImage(view_));
    if (view_.isNull())
        img_->clear();
    img_->setScaledContents(!view_.isNull() && view_.width() > img_->width());
}

void TSpecial_Img::showIcon() {
    // When the stored bytes give no image, the application's icon is painted onto a transparent
    // 32-pixel square instead.
    QImage icon = pictures::qt::ImageOfGraphicFile(iconFile_);
    if (icon.isNull()) {
        // No icon: the application's own icon on a small bitmap.
        icon = QImage(kClearedIconSize, kClearedIconSize, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        QApplication::windowIcon().paint(&painter, icon.rect());
    }
    // Either image is scaled into 32 by 32 keeping its shape, so a 48 by 24 icon shows as 32 by
    // 16.
    imageBox_->setPixmap(
        QPixmap::fromImage(icon.scaled(kClearedIconSize, kClearedIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TSpecial_Img::showError(const QString& text) {
    QMessageBox::critical(this, QApplication::applicationDisplayName(), text);
}

void TSpecial_Img::openPicture() {
    if (mode_ == Mode::Icon) {
        // The chosen file's bytes are kept only if they decode as an image. On failure the
        // loader's error message is shown, or a fixed text when it has none, and the state stays
        // as it was.
        const QString path = chooseFile({kIconFilter});
        if (path.isEmpty())
            return;
        const QByteArray bytes = ReadAll(path);
        if (pictures::qt::ImageOfGraphicFile(bytes.toStdString()).isNull()) {
            const QString error = pictures::qt::LoadPictureFile(path).error;
            showError(error.isEmpty() ? kNotAnIcon : error);
            return;
        }
        // The icon is kept as the file's bytes, not as the decoded image.
        iconFile_ = bytes.toStdString();
        changed_ = true;
        showIcon();
        return;
    }
    // A cancelled chooser or a load error leaves view_ and changed_ as they were; showBitmap still
    // runs and redraws the current state.
    const QString path = chooseFile(pictures::qt::PictureNameFilters());
    if (!path.isEmpty()) {
        pictures::qt::PictureFile loaded = pictures::qt::LoadPictureFile(path);
        if (!loaded.error.isEmpty()) {
            showError(loaded.error);
        } else {
            // E.g. "photo.bmp" gives ".BMP" and its raw bytes are kept; "photo.pcx" gives ".PCX"
            // and leaves bitmapFile_ empty, so accept() converts the image.
            extension_ = QStringLiteral(".") + QFileInfo(path).suffix().toUpper();
            view_ = std::move(loaded.image);
            // A bitmap file is kept as it is, with its own depth and colour table.
            bitmapFile_ = extension_ == kBitmapExtension && !view_.isNull() ? ReadAll(path).toStdString() : std::string();
            changed_ = true;
        }
    }
    showBitmap();
}

// Clearing counts as a change even when nothing was shown, so OK then reports a change with an
// empty result.
void TSpecial_Img::clearPicture() {
    if (mode_ == Mode::Icon) {
        iconFile_.clear();
        showIcon();
    } else {
        view_ = QImage();
        bitmapFile_.clear();
        showBitmap();
    }
    changed_ = true;
}

void TSpecial_Img::accept() {
    // Only a changed, non-null bitmap without kept file bytes is converted. An unchanged dialog
    // and a cleared view pass through as they are, and a .BMP file keeps its own bytes.
    if (changed_ && mode_ == Mode::Bitmap && !view_.isNull() && bitmapFile_.empty()) {
        // Icons, metafiles and pictures with transparency become plain bitmaps.
        view_ = OnBlack(view_);
        bitmapFile_ = pictures::qt::BitmapFileOfImage(view_);
    }
    QDialog::accept();
}

void TSpecial_Img::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (placed_)
        return;
    // Placing happens only on the first show.
    placed_ = true;
    CentreOnScreen(*this);
    PointAtButton(*okButton_);
}

} // namespace hanu::components
