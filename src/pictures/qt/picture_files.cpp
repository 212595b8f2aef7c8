/*
 * Loads a picture file by looking up its lower-cased extension in one table of formats, reading
 * the whole file, and dispatching on the entry's reader. The readers are Qt's image readers by
 * format name, the PCX and CDR decoders converted through ToQImage, or the metafile drawers.
 * Results come back as an image or an error text; PCX failures arrive as EPcxException and are
 * turned into text. The same table, in its order, builds the file dialog's filters.
 */
#include "pictures/qt/picture_files.h"

#include "pictures/cdr_preview.h"
#include "pictures/pcx_reader.h"
#include "pictures/qt/metafiles.h"
#include "pictures/qt/picture_image.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <array>
#include <string_view>

namespace hanu::pictures::qt {

namespace {

// Which decoding path LoadPictureFile takes for a table row.
enum class Reader { Qt, Tiff, Pcx, Cdr, WindowsMetafile, EnhancedMetafile };

struct Format {
    const char* label;    // the filter's name
    const char* suffixes; // space-separated, lower case
    Reader reader;
    const char* qtFormat; // Qt's name of the format, for Qt's readers
};

// In the order the file dialog lists them.
constexpr std::array kFormats{
    Format{"GIF-Format", "gif", Reader::Qt, "gif"},
    Format{"JPEG Image File", "jpg", Reader::Qt, "jpeg"},
    Format{"JPEG Image File", "jpeg", Reader::Qt, "jpeg"},
    Format{"Bitmaps", "bmp", Reader::Qt, "bmp"},
    Format{"Icons", "ico", Reader::Qt, "ico"},
    Format{"Enhanced Metafiles", "emf", Reader::EnhancedMetafile, ""},
    Format{"Metafiles", "wmf", Reader::WindowsMetafile, ""},
    Format{"TIFF", "tif tiff", Reader::Tiff, "tiff"},
    Format{"PCX", "pcx", Reader::Pcx, ""},
    Format{"CDR", "cdr", Reader::Cdr, ""},
};

// Reported when a .tif/.tiff file lacks either byte-order mark.
constexpr QLatin1String kNotTif("Not a TIF file");
constexpr std::string_view kLittleEndianMark = "II";
constexpr std::string_view kBigEndianMark = "MM";

// Example: "tif tiff" gives {"tif", "tiff"}.
QStringList SuffixesOf(const Format& format) {
    return QString::fromLatin1(format.suffixes).split(QLatin1Char(' '));
}

// The first row in table order wins. Suffixes in the table are lower case, so matching is
// case-insensitive: "JPG" finds the "jpg" row.
const Format* FormatOfSuffix(const QString& suffix) {
    for (const Format& format : kFormats)
        if (SuffixesOf(format).contains(suffix.toLower()))
            return &format;
    return nullptr;
}

// Example: {"tif", "tiff"} gives "*.tif *.tiff".
QString Patterns(const QStringList& suffixes) {
    QStringList patterns;
    for (const QString& suffix : suffixes)
        patterns << QStringLiteral("*.") + suffix;
    return patterns.join(QLatin1Char(' '));
}

// The reader is told the format from the table rather than left to guess it from the contents. A
// null image returns the reader's own error text.
PictureFile WithQt(QByteArray bytes, const char* qtFormat) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, qtFormat);
    QImage image = reader.read();
    if (image.isNull())
        return {{}, reader.errorString()};
    return {std::move(image), {}};
}

PictureFile FromMetafile(MetafileImage drawn) { return {std::move(drawn.image), std::move(drawn.error)}; }

// The view borrows the array's memory, so it is valid only while `bytes` lives, which covers each
// use inside LoadPictureFile.
std::string_view View(const QByteArray& bytes) { return {bytes.constData(), static_cast<std::size_t>(bytes.size())}; }

} // namespace

PictureFile LoadPictureFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    const Format* format = FormatOfSuffix(suffix);
    // Example: "photo.png" matches no row, so the error reads "Unknown picture file extension
    // (.png)".
    if (format == nullptr)
        return {{}, QStringLiteral("Unknown picture file extension (.%1)").arg(suffix)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString())};
    // The file is read whole; each reader below works on these bytes in memory.
    const QByteArray bytes = file.readAll();
    file.close();

    switch (format->reader) {
    case Reader::Qt:
        return WithQt(bytes, format->qtFormat);
    case Reader::Tiff: {
        // Qt reads more kinds of TIFF than a reader of our own would; it is told only what
        // is no TIFF at all.
        const std::string_view mark = View(bytes).substr(0, 2);
        if (mark != kLittleEndianMark && mark != kBigEndianMark)
            return {{}, QString(kNotTif)};
        return WithQt(bytes, format->qtFormat);
    }
    case Reader::Pcx:
        try {
            return {ToQImage(DecodePcx(View(bytes))), {}};
        } catch (const EPcxException& failure) {
            return {{}, QString::fromLatin1(failure.what())};
        }
    case Reader::Cdr:
        // No error text on this path: an unreadable preview gives a null image with an empty
        // error.
        return {ToQImage(DecodeCdrPreview(View(bytes))), {}};
    case Reader::WindowsMetafile:
        return FromMetafile(DrawWindowsMetafile(bytes));
    case Reader::EnhancedMetafile:
        return FromMetafile(DrawEnhancedMetafile(bytes));
    }
    // Reached only for a value outside the enum; it gives a null image and no error.
    return {};
}

QStringList PictureNameFilters() {
    QStringList all;
    QStringList filters;
    for (const Format& format : kFormats) {
        const QStringList suffixes = SuffixesOf(format);
        all << suffixes;
        filters << QStringLiteral("%1 (%2)").arg(QLatin1String(format.label), Patterns(suffixes));
    }
    // The combined filter goes first and lists every suffix in table order, e.g. "All (*.gif *.jpg
    // *.jpeg …)".
    filters.prepend(QStringLiteral("All (%1)").arg(Patterns(all)));
    return filters;
}

} // namespace hanu::pictures::qt
