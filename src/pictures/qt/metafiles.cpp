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

namespace hanu::pictures {

namespace {

const QString kCannotBeShown = QStringLiteral("The metafile cannot be shown");

// Metafiles are drawn at the screen's usual resolution.
constexpr double kDotsPerInch = 96.0;
// gd keeps 7 bits of transparency above the colour: 0 opaque, 127 clear.
constexpr int kGdAlphaShift = 24;
constexpr int kGdAlphaMax = 127;
constexpr std::uint32_t kColourMask = 0x00FFFFFF;

bool SizeFits(qint64 width, qint64 height) {
    return width > 0 && height > 0 && width * height <= kMaxPicturePixels;
}

MetafileImage Failure() { return {QImage(), kCannotBeShown}; }

// The player of one metafile, destroyed with this object.
class WmfPlayer {
public:
    WmfPlayer() {
        wmfAPI_Options options{};
        options.function = wmf_gd_function;
        const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
        if (wmf_api_create(&api_, flags, &options) != wmf_E_None)
            api_ = nullptr;
    }
    ~WmfPlayer() {
        if (api_ == nullptr)
            return;
        if (opened_)
            wmf_mem_close(api_);
        wmf_api_destroy(api_);
    }
    WmfPlayer(const WmfPlayer&) = delete;
    WmfPlayer& operator=(const WmfPlayer&) = delete;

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
        wmf_gd_t* device = WMF_GD_GetData(api_);
        device->type = wmf_gd_image;
        device->bbox = box;
        device->width = width;
        device->height = height;
        if (wmf_play(api_, 0, &box) != wmf_E_None || device->gd_image == nullptr)
            return {};
        const int* pixels = wmf_gd_image_pixels(device->gd_image);
        if (pixels == nullptr)
            return {};
        QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const auto gd = static_cast<std::uint32_t>(pixels[static_cast<qint64>(y) * width + x]);
                const std::uint32_t clear = (gd >> kGdAlphaShift) & kGdAlphaMax;
                const std::uint32_t alpha = (kGdAlphaMax - clear) * 255 / kGdAlphaMax;
                line[x] = (alpha << kGdAlphaShift) | (gd & kColourMask);
            }
        }
        return image;
    }

private:
    wmfAPI* api_ = nullptr;
    bool opened_ = false;
};

struct FreeWithC {
    void operator()(char* text) const { std::free(text); }
};

} // namespace

MetafileImage DrawWindowsMetafile(const QByteArray& bytes) {
    WmfPlayer player;
    QImage image = player.Draw(bytes);
    return image.isNull() ? Failure() : MetafileImage{std::move(image), {}};
}

MetafileImage DrawEnhancedMetafile(const QByteArray& bytes) {
    QByteArray input = bytes;
    char noPrefix[] = "";
    generatorOptions options{};
    options.nameSpace = noPrefix;
    options.svgDelimiter = true;
    options.emfplus = true;
    char* svg = nullptr;
    std::size_t svgLength = 0;
    const int converted = emf2svg(input.data(), static_cast<std::size_t>(input.size()), &svg, &svgLength, &options);
    const std::unique_ptr<char, FreeWithC> owned(svg);
    if (!converted || svg == nullptr)
        return Failure();

    QSvgRenderer renderer(QByteArray(svg, static_cast<qsizetype>(svgLength)));
    const QSize size = renderer.defaultSize();
    if (!renderer.isValid() || !SizeFits(size.width(), size.height()))
        return Failure();
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return {std::move(image), {}};
}

} // namespace hanu::pictures
