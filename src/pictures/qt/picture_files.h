// Reading a picture file of any format the picture dialog offers, chosen by the file's
// extension: GIF (its first frame), JPEG, BMP, ICO and TIFF through Qt's image readers, PCX
// and the preview of a CDR drawing through our own readers, WMF and EMF drawn at their own
// size.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace hanu::pictures::qt {

struct PictureFile {
    // The picture; null when the file gave none (a CDR drawing without a readable preview
    // gives a null image and no error: the picture is left empty without a word).
    QImage image;
    // The text to show the user when the file could not be read; empty otherwise.
    QString error;
};

PictureFile LoadPictureFile(const QString& path);

// The file dialog's filters: every readable format at once first, then one per format.
QStringList PictureNameFilters();

} // namespace hanu::pictures::qt
