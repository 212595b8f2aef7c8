// "그림": the picture dialog. It works on a bitmap (shown in the view, stretched when wider
// than it) or on an icon (shown small in the middle), loads a picture file or clears it,
// and on OK hands back what to store — only when something was loaded or cleared.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include <functional>
#include <string>

class QGroupBox;
class QLabel;
class QPushButton;

namespace hanu::components {

class TSpecial_Img : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Bitmap, Icon };

    // Bitmap mode on `bitmap` (null: none).
    TSpecial_Img(QWidget* parent, const QImage& bitmap);
    // Icon mode on an icon file's bytes (empty: none).
    TSpecial_Img(QWidget* parent, std::string iconFile);

    Mode mode() const { return mode_; }
    bool changed() const { return changed_; }
    // The upper-cased extension of the last file opened (".PCX"); empty before one.
    const QString& lastExtension() const { return extension_; }
    // The bitmap the view shows (null when cleared).
    const QImage& viewBitmap() const { return view_; }
    bool viewStretched() const;

    // After OK in bitmap mode: the bitmap to store (null for none) — icons on black, and,
    // for a bitmap file opened as it is, that file's own bytes (empty otherwise).
    const QImage& resultBitmap() const { return view_; }
    const std::string& resultBitmapFile() const { return bitmapFile_; }
    // After OK in icon mode: the icon file to store (empty for none).
    const std::string& resultIconFile() const { return iconFile_; }

    // Asks for the file to open (the filters as the open dialog lists them); an empty answer
    // is a cancelled dialog. The open dialog by default; tests answer themselves.
    std::function<QString(const QStringList& filters)> chooseFile;

    QPushButton* openButton() const { return openButton_; }
    QPushButton* clearButton() const { return clearButton_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TSpecial_Img(QWidget* parent, Mode mode);
    void openPicture();
    void clearPicture();
    void showBitmap();
    void showIcon();
    void showError(const QString& text);

    Mode mode_;
    QImage view_;
    std::string bitmapFile_;
    std::string iconFile_;
    bool changed_ = false;
    bool placed_ = false;
    QString extension_;
    QGroupBox* frame_ = nullptr;
    QLabel* img_ = nullptr;      // Img
    QLabel* imageBox_ = nullptr; // Image_box
    QPushButton* openButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace hanu::components
