// The picture box's image operations, pixel by pixel on the red, green and blue channels of a
// picture (alpha is kept as it is): brightness, inversion, bitwise logic with a colour or with
// another picture, bit shifts, adding, subtracting and multiplying pictures, erosion and
// dilation, mirroring, embossing, the afterimage of a motion and the mosaic. Each takes a
// picture and gives a new one (Format_ARGB32); a null picture gives a null picture.
#pragma once

#include <QImage>
#include <QRgb>

namespace hanu::components {

// The mirror directions (ㄱㅇ…): 상하 flips top and bottom, 좌우 left and right, 대각 mirrors
// the picture on its diagonal from the top-left corner (width and height swap).
enum class MirrorDirection { UpDown = 0, LeftRight = 1, Diagonal = 2 };
inline constexpr int kLastMirrorDirection = 2;

// The compass directions (ㅂㅎ…), in the order of their values.
enum class Compass { North = 0, South, East, West, NorthEast, SouthEast, SouthWest, NorthWest };
inline constexpr int kLastCompass = 7;

enum class PixelLogic { And, Or, Xor };
enum class PictureBlend { Add, Subtract, Multiply };

// Each channel plus `amount` (negative darkens), kept within 0 … 255.
QImage Brightened(const QImage& picture, int amount);
// Each channel c becomes 255 − c.
QImage Inverted(const QImage& picture);
// Each pixel's red, green and blue combined with the colour's.
QImage WithColorLogic(const QImage& picture, PixelLogic logic, QRgb color);
// Each channel's bits moved left (the bits above the eighth are lost) or right; a negative
// count moves the other way, eight or more clears the channel.
QImage BitsShifted(const QImage& picture, int count, bool left);
// Each pixel with the pixel of `other` at the same place, channel by channel: added or
// subtracted (kept within 0 … 255) or multiplied (a × b / 255, rounded). Pixels outside
// `other` stay as they are.
QImage Blended(const QImage& picture, const QImage& other, PictureBlend blend);
// Each pixel's red, green and blue combined with those of `other` at the same place; pixels
// outside `other` stay as they are.
QImage WithPictureLogic(const QImage& picture, const QImage& other, PixelLogic logic);
// Each channel the least (erosion) or the greatest (dilation) of the square of side
// 2 × radius + 1 around the pixel, within the picture. A radius below 1 changes nothing.
QImage Eroded(const QImage& picture, int radius);
QImage Dilated(const QImage& picture, int radius);
QImage Mirrored(const QImage& picture, MirrorDirection direction);
// Relief lit from the direction: each channel 128 + the pixel − its neighbour that way (the
// picture's edge repeats beyond it), kept within 0 … 255.
QImage Embossed(const QImage& picture, Compass direction);
// The afterimage of a motion towards the direction: each pixel the rounded mean of itself and
// the next length − 1 pixels that way that lie within the picture. A length below 2 changes
// nothing.
QImage MotionBlurred(const QImage& picture, Compass direction, int length);
// Square cells of the side from the top-left corner (the last row and column of cells may be
// cut short), each filled with the rounded mean of its pixels. A side below 2 changes nothing.
QImage Pixelated(const QImage& picture, int cell);

} // namespace hanu::components
