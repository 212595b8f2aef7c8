// Drawing the two metafile formats into images: WMF through libwmf, EMF turned into SVG by
// libemf2svg and drawn by Qt's SVG renderer. Each picture has the metafile's own size.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace hanu::pictures::qt {

struct MetafileImage {
    QImage image;  // null on failure
    QString error; // why there is no image
};

MetafileImage DrawWindowsMetafile(const QByteArray& bytes);
MetafileImage DrawEnhancedMetafile(const QByteArray& bytes);

} // namespace hanu::pictures::qt
