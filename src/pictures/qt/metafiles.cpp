/*
 * Turns metafile bytes into Qt images sized from the metafile itself. A WMF is played by libwmf's
 * gd device, which writes a PNG into a byte array through a sink callback, and Qt then decodes
 * that PNG. An EMF is converted to SVG text by emf2svg and painted by QSvgRenderer onto a
 * transparent image, sized by the EMF header's frame when the frame gives a usable size. Both
 * paths reject sizes above kMaxPicturePixels and report failure as a null image with one fixed
 * message.
 */
#include "pictures/qt/metafiles.h"

#include "pictures/picture.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cstdlib>
#include <memory>

extern "C" {
#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/gd.h>
}

namespace hanu::pictures::qt {

namespace {

constexpr QLatin1String kCannotBeShown("The metafile cannot be shown");

// Metafiles are drawn at the screen's usual resolution.
constexpr double kDotsPerInch = 96.0;

// Takes 64-bit sides so width × height cannot overflow before the comparison; a zero or negative
// side fails.
bool SizeFits(qint64 width, qint64 height) {
    return width > 0 && height > 0 && width * height <= kMaxPicturePixels;
}

// The one failure result both drawers return: a null image with the fixed message.
MetafileImage Failure() { return {QImage(), QString(kCannotBeShown)}; }

// The player of one metafile, destroyed with this object.
class WmfPlayer {
public:
    // If the library cannot be created, api_ stays null and Draw returns a null image.
    WmfPlayer() {
        wmfAPI_Options options{};
        options.function = wmf_gd_function;
        const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
        if (wmf_api_create(&api_, flags, &options) != wmf_E_None)
            api_ = nullptr;
    }
    // The memory source is closed only if Draw opened it, and always before the api is destroyed.
    ~WmfPlayer() {
        if (api_ == nullptr)
            return;
        if (opened_)
            wmf_mem_close(api_);
        wmf_api_destroy(api_);
    }
    WmfPlayer(const WmfPlayer&) = delete;
    WmfPlayer& operator=(const WmfPlayer&) = delete;

    // The steps must run in this order: open the bytes, scan for the bounding box, ask for the
    // display size at 96 dpi, then set up the gd device with that box and size, and only then
    // play. Any failing step returns a null image.
    QImage Draw(QByteArray bytes) {
        if (api_ == nullptr)
            return {};
        if (wmf_mem_open(api_, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()) != wmf_E_None)
            return {};
        opened_ = true;
        wmfD_Rect box{};
        if (wmf_scan(api_, 0, &box) != wmf_E_None)
            return {};
        unsigned int width = 0;
        unsigned int height = 0;
        if (wmf_display_size(api_, &width, &height, kDotsPerInch, kDotsPerInch) != wmf_E_None ||
            !SizeFits(width, height))
            return {};
        // The device writes a PNG through our sink; an image it kept for us instead would
        // outlive the player, since the library offers no way to free it.
        wmf_gd_t* device = WMF_GD_GetData(api_);
        // Without PNG support the device cannot write through the sink, so nothing could be
        // collected.
        if ((device->flags & WMF_GD_SUPPORTS_PNG) == 0)
            return {};
        device->type = wmf_gd_png;
        // Together with the sink below, these flags send the PNG output to Collect, which appends
        // it into png_.
        device->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
        device->sink.context = &png_;
        device->sink.function = &WmfPlayer::Collect;
        device->bbox = box;
        device->width = width;
        device->height = height;
        if (wmf_play(api_, 0, &box) != wmf_E_None)
            return {};
        QImage image;
        // png_ now holds everything the sink received; a partial or empty PNG fails here.
        if (!image.loadFromData(png_, "PNG"))
            return {};
        // Converted so the WMF path yields the same ARGB32 layout as the EMF path.
        return image.convertToFormat(QImage::Format_ARGB32);
    }

private:
    // The gd device's sink: it appends each chunk to the QByteArray passed as context and returns
    // the length it was given. A length of zero or less appends nothing.
    static int Collect(void* context, char* buffer, int length) {
        if (length > 0)
            static_cast<QByteArray*>(context)->append(buffer, length);
        return length;
    }

    wmfAPI* api_ = nullptr;
    QByteArray png_;
    // Set once wmf_mem_open succeeds, so the destructor knows whether to close the memory source.
    bool opened_ = false;
};

// The header's frame, in hundredths of a millimetre, gives an enhanced metafile its size.
constexpr qsizetype kEmfFrameAt = 24;
// The frame is four little-endian 32-bit values, read below as left, top, right and bottom, so 16
// bytes are needed from offset 24.
constexpr qsizetype kEmfFrameEnd = kEmfFrameAt + 16;
constexpr double kHundredthsOfMillimetrePerInch = 2540.0;

// Builds the value from the highest byte down, so the byte at `at` ends lowest: bytes 10 00 00 00
// give 16. Callers check the length first.
qint32 Little32(const QByteArray& bytes, qsizetype at) {
    quint32 value = 0;
    for (qsizetype i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<quint8>(bytes[at + i]);
    return static_cast<qint32>(value);
}

// The metafile's own size in pixels, or an empty size when its frame tells none.
QSize EmfFrameSize(const QByteArray& bytes) {
    if (bytes.size() < kEmfFrameEnd)
        return {};
    // Example: a frame from 0 to 2540 hundredths of a millimetre is one inch, so 2540 × 96 / 2540
    // gives 96 pixels.
    const auto pixels = [](qint64 from, qint64 to) {
        return qRound64(static_cast<double>(to - from) * kDotsPerInch / kHundredthsOfMillimetrePerInch);
    };
    const qint64 width = pixels(Little32(bytes, kEmfFrameAt), Little32(bytes, kEmfFrameAt + 8));
    const qint64 height = pixels(Little32(bytes, kEmfFrameAt + 4), Little32(bytes, kEmfFrameAt + 12));
    // A reversed or zero-width frame gives a side of zero or less, so the caller falls back to the
    // renderer's size.
    if (!SizeFits(width, height))
        return {};
    return {static_cast<int>(width), static_cast<int>(height)};
}

// emf2svg's output buffer is released with free.
struct FreeWithC {
    void operator()(char* text) const { std::free(text); }
};

} // namespace

MetafileImage DrawWindowsMetafile(const QByteArray& bytes) {
    // The player lives only for this call; its destructor closes and destroys the library state
    // after the image has been taken.
    WmfPlayer player;
    QImage image = player.Draw(bytes);
    return image.isNull() ? Failure() : MetafileImage{std::move(image), {}};
}

MetafileImage DrawEnhancedMetafile(const QByteArray& bytes) {
    // emf2svg is given the non-const data of a copy, so the caller's array is never handed to it.
    QByteArray input = bytes;
    char noPrefix[] = "";
    generatorOptions options{};
    options.nameSpace = noPrefix;
    options.svgDelimiter = true;
    options.emfplus = true;
    char* svg = nullptr;
    std::size_t svgLength = 0;
    const int converted = emf2svg(input.data(), static_cast<std::size_t>(input.size()), &svg, &svgLength, &options);
    // Ownership is taken before the check, so the buffer is freed on the failure path and on the
    // success path alike.
    const std::unique_ptr<char, FreeWithC> owned(svg);
    if (!converted || svg == nullptr)
        return Failure();

    QSvgRenderer renderer(QByteArray(svg, static_cast<qsizetype>(svgLength)));
    // The header's frame sets the size. Only when it gives none does the SVG's default size stand
    // in.
    QSize size = EmfFrameSize(bytes);
    if (size.isEmpty())
        size = renderer.defaultSize();
    if (!renderer.isValid() || !SizeFits(size.width(), size.height()))
        return Failure();
    QImage image(size, QImage::Format_ARGB32);
    // Filled transparent so areas the SVG leaves unpainted stay see-through.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    // Painting is ended before the image is moved out.
    painter.end();
    return {std::move(image), {}};
}

} // namespace hanu::pictures::qt
