/*
 * Applies per-pixel and neighbourhood operations to a copy of a picture converted to
 * Format_ARGB32, whose rows can then be read as arrays of QRgb. Point operations go through
 * EachPixel or EachChannel, and two-picture operations go through WithOther. Each of them writes
 * only red, green and blue back, so the source's alpha survives. Erosion and dilation run Extremes
 * once along rows and once along columns, while embossing, motion blur and the mosaic walk the
 * pixels themselves. Extremes, embossing and motion blur read the converted picture and write into
 * a separate copy.
 */
#include "components/picture_operations.h"

#include <algorithm>
#include <array>
#include <utility>

namespace hanu::components {
namespace {

constexpr int kChannelMax = 255;
constexpr int kChannelBits = 8;
constexpr int kReliefLevel = 128;
constexpr int kChannels = 3;

// The step of each compass direction, in its order: north, south, east, west, north-east,
// south-east, south-west, north-west (y grows downwards).
constexpr std::array<std::pair<int, int>, kLastCompass + 1> kSteps = {
    {{0, -1}, {0, 1}, {1, 0}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};

// Keeps sums and differences within one channel's 0 … 255, such as 200 + 100 = 300 or 50 − 80 =
// −30.
int Clamped(int value) { return std::clamp(value, 0, kChannelMax); }

// Every operation works on this conversion, which is what makes the QRgb casts in Line valid.
QImage Working(const QImage& picture) { return picture.convertToFormat(QImage::Format_ARGB32); }

// With 32-bit pixels a scan line holds exactly width QRgb values, so x indexes a pixel directly.
QRgb* Line(QImage& image, int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }
const QRgb* Line(const QImage& image, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); }

std::array<int, kChannels> Channels(QRgb pixel) { return {qRed(pixel), qGreen(pixel), qBlue(pixel)}; }

QRgb WithChannels(QRgb pixel, const std::array<int, kChannels>& c) { return qRgba(c[0], c[1], c[2], qAlpha(pixel)); }

// Every pixel through `change` (its red, green and blue; alpha is kept).
template <typename Change>
QImage EachPixel(const QImage& picture, Change change) {
    QImage image = Working(picture);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = Line(image, y);
        // The change's alpha is masked off and the pixel's own alpha is put back. So lambdas built
        // with qRgb (alpha 255), or bitwise logic with a colour's alpha, leave transparency
        // unchanged.
        for (int x = 0; x < image.width(); ++x)
            line[x] = (change(line[x]) & RGB_MASK) | (line[x] & ~RGB_MASK);
    }
    return image;
}

// Every channel of every pixel through `change`.
template <typename Change>
QImage EachChannel(const QImage& picture, Change change) {
    // `change` takes and returns one channel value, and its result reaches qRgb unclamped. So
    // callers keep it within 0 … 255 themselves: Clamped, the 255 − c of inversion, the mask of a
    // left shift.
    return EachPixel(picture, [&change](QRgb p) { return qRgb(change(qRed(p)), change(qGreen(p)), change(qBlue(p))); });
}

// Every pixel with the pixel of `other` at the same place through `combine` (pixel, other → rgb).
template <typename Combine>
QImage WithOther(const QImage& picture, const QImage& other, Combine combine) {
    // A null picture stays null, while a null `other` gives the converted picture unchanged.
    if (picture.isNull())
        return {};
    QImage image = Working(picture);
    if (other.isNull())
        return image;
    const QImage second = Working(other);
    // Only the overlap of the two pictures is combined. E.g. a 100 × 80 picture with a 60 × 120
    // other changes columns 0 … 59 of rows 0 … 79.
    const int width = std::min(image.width(), second.width());
    for (int y = 0; y < std::min(image.height(), second.height()); ++y) {
        QRgb* line = Line(image, y);
        const QRgb* with = Line(second, y);
        for (int x = 0; x < width; ++x)
            line[x] = (combine(line[x], with[x]) & RGB_MASK) | (line[x] & ~RGB_MASK);
    }
    return image;
}

// Works on whole QRgb values, alpha byte included, and the callers mask that byte away afterwards.
// Values outside the enum return `a` unchanged.
QRgb Logic(QRgb a, QRgb b, PixelLogic logic) {
    switch (logic) {
    case PixelLogic::And: return a & b;
    case PixelLogic::Or: return a | b;
    case PixelLogic::Xor: return a ^ b;
    }
    return a;
}

int Blend(int a, int b, PictureBlend blend) {
    switch (blend) {
    case PictureBlend::Add: return Clamped(a + b);
    case PictureBlend::Subtract: return Clamped(a - b);
    // Multiply scales back to 0 … 255 with rounding: 200 and 100 give (20000 + 127) / 255 = 78.
    case PictureBlend::Multiply: return (a * b + kChannelMax / 2) / kChannelMax;
    }
    return a;
}

// One pass of a square window along rows (dx 1) or columns (dy 1): each channel the least or
// greatest within `radius` pixels either side.
QImage Extremes(const QImage& image, int radius, bool rows, bool greatest) {
    // Results go to `out` while the window reads `image`, so a pixel already set never widens the
    // next one's window.
    QImage out = image;
    const int along = rows ? image.width() : image.height();
    const int across = rows ? image.height() : image.width();
    // `a` picks the row (or column), and `i` the place along it.
    const auto at = [&](int a, int i) { return rows ? Line(image, a)[i] : Line(image, i)[a]; };
    for (int a = 0; a < across; ++a) {
        for (int i = 0; i < along; ++i) {
            std::array<int, kChannels> best = Channels(at(a, i));
            // The window is cut at both ends of the line. E.g. erosion with radius 1 turns the row
            // 10, 50, 20 into 10, 10, 20.
            for (int j = std::max(0, i - radius); j <= std::min(along - 1, i + radius); ++j) {
                const std::array<int, kChannels> c = Channels(at(a, j));
                for (int k = 0; k < kChannels; ++k)
                    best[k] = greatest ? std::max(best[k], c[k]) : std::min(best[k], c[k]);
            }
            QRgb& target = rows ? Line(out, a)[i] : Line(out, i)[a];
            target = WithChannels(target, best);
        }
    }
    return out;
}

// How far a neighbourhood operation reaches, kept within the picture's larger side; 0 when it
// is below `least` and changes nothing.
int Reach(const QImage& image, int wanted, int least) {
    // E.g. a radius of 1000 on a 30 × 20 picture becomes 30, enough to span the picture, so the
    // window loops stay bounded.
    return wanted < least ? 0 : std::min(wanted, std::max(image.width(), image.height()));
}

QImage Morphology(const QImage& picture, int radius, bool greatest) {
    const QImage image = Working(picture);
    const int reach = Reach(image, radius, 1);
    if (image.isNull() || reach == 0)
        return image;
    // The least or greatest over a square window equals a row pass followed by a column pass. This
    // cuts the reads per pixel from (2r + 1)² to 2(2r + 1).
    return Extremes(Extremes(image, reach, true, greatest), reach, false, greatest);
}

// The enum values run 0 … 7 in the same order as kSteps, so a value indexes the table directly.
std::pair<int, int> StepOf(Compass direction) { return kSteps[static_cast<std::size_t>(direction)]; }

} // namespace

QImage Brightened(const QImage& picture, int amount) {
    return EachChannel(picture, [amount](int c) { return Clamped(c + amount); });
}

QImage Inverted(const QImage& picture) {
    return EachChannel(picture, [](int c) { return kChannelMax - c; });
}

QImage WithColorLogic(const QImage& picture, PixelLogic logic, QRgb color) {
    return EachPixel(picture, [logic, color](QRgb p) { return Logic(p, color, logic); });
}

QImage BitsShifted(const QImage& picture, int count, bool left) {
    // A negative count flips the direction, so (−2, left) acts as (2, right).
    if (count < 0) {
        count = -count;
        left = !left;
    }
    // Capping at 8 keeps the shift defined for any count. E.g. a left shift by 3 turns 200 into
    // 1600 & 255 = 64 and a right shift by 3 turns it into 25; a count of 8 or more gives 0 either
    // way.
    const int bits = std::min(count, kChannelBits);
    return EachChannel(picture, [bits, left](int c) { return left ? (c << bits) & kChannelMax : c >> bits; });
}

QImage Blended(const QImage& picture, const QImage& other, PictureBlend blend) {
    return WithOther(picture, other, [blend](QRgb a, QRgb b) {
        return qRgb(Blend(qRed(a), qRed(b), blend), Blend(qGreen(a), qGreen(b), blend), Blend(qBlue(a), qBlue(b), blend));
    });
}

QImage WithPictureLogic(const QImage& picture, const QImage& other, PixelLogic logic) {
    return WithOther(picture, other, [logic](QRgb a, QRgb b) { return Logic(a, b, logic); });
}

QImage Eroded(const QImage& picture, int radius) { return Morphology(picture, radius, false); }

QImage Dilated(const QImage& picture, int radius) { return Morphology(picture, radius, true); }

QImage Mirrored(const QImage& picture, MirrorDirection direction) {
    if (picture.isNull())
        return {};
    const QImage image = Working(picture);
    switch (direction) {
    // Qt's mirrored takes (horizontal, vertical): up-down flips vertically and left-right flips
    // horizontally.
    case MirrorDirection::UpDown: return image.mirrored(false, true);
    case MirrorDirection::LeftRight: return image.mirrored(true, false);
    case MirrorDirection::Diagonal: break;
    }
    // The diagonal case transposes: the result is height × width, and pixel (x, y) goes to (y, x).
    QImage out(image.height(), image.width(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = Line(image, y);
        for (int x = 0; x < image.width(); ++x)
            Line(out, x)[y] = line[x];
    }
    return out;
}

QImage Embossed(const QImage& picture, Compass direction) {
    if (picture.isNull())
        return {};
    const QImage image = Working(picture);
    QImage out = image;
    const auto [dx, dy] = StepOf(direction);
    for (int y = 0; y < image.height(); ++y) {
        // Clamping the neighbour to the edge makes a border pixel that looks outward compare with
        // itself, giving a flat 128.
        const int ny = std::clamp(y + dy, 0, image.height() - 1);
        for (int x = 0; x < image.width(); ++x) {
            const int nx = std::clamp(x + dx, 0, image.width() - 1);
            const std::array<int, kChannels> here = Channels(Line(image, y)[x]);
            const std::array<int, kChannels> there = Channels(Line(image, ny)[nx]);
            // E.g. a channel of 200 with a neighbour of 150 gives 128 + 50 = 178, and equal
            // channels give 128.
            std::array<int, kChannels> relief{};
            for (int k = 0; k < kChannels; ++k)
                relief[k] = Clamped(kReliefLevel + here[k] - there[k]);
            Line(out, y)[x] = WithChannels(Line(out, y)[x], relief);
        }
    }
    return out;
}

QImage MotionBlurred(const QImage& picture, Compass direction, int length) {
    const QImage image = Working(picture);
    // A length of 1 would average a pixel with itself only, so anything below 2 becomes 0 and
    // returns early.
    length = Reach(image, length, 2);
    if (image.isNull() || length == 0)
        return image;
    QImage out = image;
    const auto [dx, dy] = StepOf(direction);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            std::array<int, kChannels> sum{};
            int count = 0;
            // Step k = 0 is the pixel itself and always lies inside, so count is at least 1 before
            // the division below.
            for (int k = 0; k < length; ++k) {
                const int sx = x + k * dx;
                const int sy = y + k * dy;
                // The first step outside the picture ends the trail. E.g. length 3 towards the
                // east on the last-but-one column samples two pixels and divides by 2.
                if (sx < 0 || sy < 0 || sx >= image.width() || sy >= image.height())
                    break;
                const std::array<int, kChannels> c = Channels(Line(image, sy)[sx]);
                for (int i = 0; i < kChannels; ++i)
                    sum[i] += c[i];
                ++count;
            }
            // Adding count / 2 rounds the mean to the nearest value, halves upward: a sum of 301
            // over 2 gives 151.
            for (int& s : sum)
                s = (s + count / 2) / count;
            Line(out, y)[x] = WithChannels(Line(out, y)[x], sum);
        }
    }
    return out;
}

QImage Pixelated(const QImage& picture, int cell) {
    if (picture.isNull())
        return {};
    QImage image = Working(picture);
    if (cell < 2)
        return image;
    // Cells are disjoint and each is read before it is written, so its mean can be stored in
    // place. E.g. a 5-pixel-wide picture with cell 2 has the columns 0 … 1, 2 … 3 and 4.
    for (int top = 0; top < image.height(); top += cell) {
        const int bottom = std::min(top + cell, image.height());
        for (int left = 0; left < image.width(); left += cell) {
            const int right = std::min(left + cell, image.width());
            // The cell side has no upper cap, so the channel totals are kept in 64 bits.
            std::array<long long, kChannels> sum{};
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x) {
                    const std::array<int, kChannels> c = Channels(Line(image, y)[x]);
                    for (int k = 0; k < kChannels; ++k)
                        sum[k] += c[k];
                }
            // Both extents are at least 1 here, so count is never zero.
            const long long count = static_cast<long long>(bottom - top) * (right - left);
            std::array<int, kChannels> mean{};
            for (int k = 0; k < kChannels; ++k)
                mean[k] = static_cast<int>((sum[k] + count / 2) / count);
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x)
                    Line(image, y)[x] = WithChannels(Line(image, y)[x], mean);
        }
    }
    return image;
}

} // namespace hanu::components
