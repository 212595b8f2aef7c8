// Drawing: canvases (TCanvas) on the surfaces of windows, labels, picture boxes and bitmaps;
// their pens, brushes and fonts; bitmaps; a picture box's picture; the fonts of controls.
// Auxiliary objects reached through a property are bound: they act on their owner's
// surface (or control) while it lives. Assigning to such a property copies the content
// (picture, pen, brush, font); reading it gives a new bound object each time.
#include "runtime/host/program_runner.h"

#include "components/picture_box.h"
#include "components/qt_text.h"
#include "objects/object_kind.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/colors.h"
#include "runtime/host/copy_modes.h"
#include "runtime/host/layer_overlay.h"
#include "runtime/host/member_arguments.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QFontMetrics>
#include <QImageWriter>
#include <QMainWindow>
#include <cmath>
#include <numbers>

namespace hanu::runtime::host {
namespace {

namespace kind = objects::kind;
using components::FromCp949;
using core::RunError;
using M = core::MemberId;

constexpr int kPixelLimit = 1 << 14; // a side longer than this is refused (error 19)
constexpr int kAlignRight = 1;
constexpr int kAlignCentre = 2;
constexpr int kBrushNone = 1;
constexpr double kNoColor = -1;
constexpr int kDegreeSixteenths = 16;
constexpr double kFullTurn = 360.0;

int Side(const Value& value) {
    const int side = WholeArgument(value);
    if (side < 0 || side > kPixelLimit)
        throw RunError(core::rtBadArgument);
    return side;
}

// The rectangle of w × h pixels at (l, t) as the outline of a one-pixel pen covers it.
QRect Outline(int left, int top, int width, int height) { return QRect(left, top, width - 1, height - 1); }

QRect Rect(std::span<const Value> args, std::size_t first) {
    return QRect(WholeArgument(ArgumentAt(args, first)), WholeArgument(ArgumentAt(args, first + 1)), WholeArgument(ArgumentAt(args, first + 2)),
                 WholeArgument(ArgumentAt(args, first + 3)));
}

// The angle (in sixteenths of a degree, counter-clockwise from three o'clock) of the radial
// from the rectangle's centre through a point.
int RadialAngle(const QRect& box, double x, double y) {
    const double cx = box.left() + box.width() / 2.0;
    const double cy = box.top() + box.height() / 2.0;
    const double degrees = std::atan2(cy - y, x - cx) * 180.0 / std::numbers::pi;
    return static_cast<int>(std::lround(degrees * kDegreeSixteenths));
}

// The counter-clockwise span from one angle to another, in (0, 360] degrees.
int SpanAngle(int from, int to) {
    const int full = static_cast<int>(kFullTurn) * kDegreeSixteenths;
    int span = (to - from) % full;
    if (span <= 0)
        span += full;
    return span;
}

Qt::Alignment AlignmentOf(double value) {
    switch (static_cast<int>(value)) {
    case kAlignRight: return Qt::AlignRight | Qt::AlignTop;
    case kAlignCentre: return Qt::AlignHCenter | Qt::AlignTop;
    default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

QImage ImageOf(const QImage& source) {
    return source.isNull() ? QImage() : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A bitmap drawn with its transparent colour left out.
QImage WithTransparency(const Surface& bitmap) {
    if (!bitmap.transparent.isValid() || bitmap.transparent.alpha() == 0 || bitmap.image.isNull())
        return bitmap.image;
    QImage image = bitmap.image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = bitmap.transparent.rgb() & RGB_MASK;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & RGB_MASK) == key)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

} // namespace

std::shared_ptr<Surface> ProgramRunner::surfaceOf(ObjectHandle owner) {
    HostObject* object = record(owner);
    if (!object || !object->live)
        throw RunError(core::rtNoObject);
    QWidget* widget = object->widget;
    if (auto* window = qobject_cast<WindowView*>(widget))
        widget = window->client();
    if (!object->surface) {
        auto surface = std::make_shared<Surface>();
        if (object->kind == kind::MulImage) {
            if (auto* box = qobject_cast<components::TQVImageEx*>(widget))
                surface->image = ImageOf(box->picture());
            QPointer<components::TQVImageEx> box = qobject_cast<components::TQVImageEx*>(widget);
            Surface* raw = surface.get();
            surface->changed = [box, raw] {
                if (box)
                    box->setPicture(raw->image);
            };
        } else if (object->kind == kind::StringGrid) {
            // A text grid's canvas draws into the cell being painted (칸을 그릴때) and holds no
            // picture otherwise.
        } else if (widget && object->kind != kind::Form && object->kind != kind::Label) {
            // A control that paints itself shows its layer on a see-through child over it.
            QPointer<QWidget> overlay = new LayerOverlay(*widget, surface);
            surface->changed = [overlay] {
                if (overlay)
                    overlay->update();
            };
        } else if (widget) {
            QPointer<QWidget> view = widget;
            Surface* raw = surface.get();
            surface->changed = [view, raw] {
                if (view && !raw->quiet) {
                    raw->ownRefresh = true;
                    view->update();
                }
            };
        }
        if (widget)
            surface->font.font = widget->font();
        object->surface = surface;
        surfaces_.push_back(surface);
    }
    // A layer (and an empty picture) covers its owner.
    if (widget && object->kind != kind::StringGrid && (object->kind != kind::MulImage || object->surface->image.isNull()))
        object->surface->cover(widget->size());
    return object->surface;
}

ObjectHandle ProgramRunner::boundAuxiliary(const char* cls, ObjectHandle owner, std::shared_ptr<Surface> surface) {
    const ObjectHandle handle = newAuxiliary(script::typeCodeOfClassName(cls));
    HostObject& object = objects_[handle];
    object.cls = cls;
    object.owner = owner;
    object.surface = std::move(surface);
    return handle;
}

Value ProgramRunner::boundPicture(const char* cls, ObjectHandle owner, const std::shared_ptr<Surface>& surface,
                                  const Value* assigned) {
    if (!assigned)
        return Value::object(boundAuxiliary(cls, owner, surface));
    HostObject* from = record(assigned->asObject());
    if (!from || !from->live)
        throw RunError(core::rtNoObject);
    if (from->surface)
        from->surface->finish();
    surface->finish();
    surface->image = from->surface ? from->surface->image : QImage();
    surface->refresh();
    return {};
}

void ProgramRunner::finishDrawing() {
    std::erase_if(surfaces_, [](const std::weak_ptr<Surface>& weak) {
        const std::shared_ptr<Surface> surface = weak.lock();
        if (surface)
            surface->finish();
        return !surface;
    });
}

void ProgramRunner::paintSurface(ObjectHandle owner, QWidget& widget) {
    HostObject* object = record(owner);
    if (!object || !object->live || (object->kind != kind::Form && object->kind != kind::Label))
        return;
    std::shared_ptr<Surface> surface = object->surface;
    const bool ownRefresh = surface && std::exchange(surface->ownRefresh, false);
    if (object->kind == kind::Form && !ownRefresh) {
        constexpr int kPaint = 35;
        if (surface)
            surface->quiet = true;
        ++painting_;
        fire(owner, kPaint);
        --painting_;
        surface = object->surface;
        if (surface) {
            surface->finish();
            surface->quiet = false;
        }
    }
    if (!surface || surface->image.isNull())
        return;
    surface->finish();
    QPainter painter(&widget);
    painter.drawImage(0, 0, surface->image);
}

Value ProgramRunner::drawingMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                                   std::span<const Value> args, const Value* assigned) {
    const bool set = mode == MemberMode::Set;
    // The surface a canvas, pen, brush or bitmap acts on; an owner's own for 배경 and 그림.
    const auto surface = [&]() -> Surface& {
        if (!object.surface)
            object.surface = std::make_shared<Surface>();
        return *object.surface;
    };
    // The surface of another auxiliary object given as a value.
    const auto sourceOf = [&](const Value& value) -> Surface& {
        HostObject* source = record(value.asObject());
        if (!source || !source->live || (source->owner != core::kNoObject && !isLive(source->owner)))
            throw RunError(core::rtNoObject);
        if (!source->surface)
            source->surface = std::make_shared<Surface>();
        return *source->surface;
    };
    const auto number = [](double x) { return Value::number(x); };

    switch (member) {
    // Owners: a window's, a label's or a picture box's canvas.
    case M::Background:
        if (set)
            throw RunError(core::rtReadOnly);
        return Value::object(boundAuxiliary("TCanvas", handle, surfaceOf(handle)));
    case M::PicturePicture: {
        const std::shared_ptr<Surface> own = surfaceOf(handle);
        if (set) {
            own->finish();
            own->image = ImageOf(sourceOf(*assigned).image);
            own->refresh();
            return {};
        }
        return Value::object(boundAuxiliary("TBitmap", handle, own));
    }
    case M::PictureClear: {
        const std::shared_ptr<Surface> own = surfaceOf(handle);
        own->finish();
        own->image = QImage();
        own->emptySize = QSize();
        own->refresh();
        return {};
    }

    // Canvases.
    case M::CanvasMoveTo: surface().position = QPoint(WholeArgument(ArgumentAt(args, 0)), WholeArgument(ArgumentAt(args, 1))); return {};
    case M::CanvasLineTo: {
        const QPoint to(WholeArgument(ArgumentAt(args, 0)), WholeArgument(ArgumentAt(args, 1)));
        if (QPainter* p = surface().painter())
            p->drawLine(surface().position, to);
        surface().position = to;
        return {};
    }
    case M::CanvasRectangle:
    case M::CanvasEllipse: {
        const QRect box = Rect(args, 0);
        if (QPainter* p = surface().painter()) {
            const QRect outline = Outline(box.left(), box.top(), box.width(), box.height());
            member == M::CanvasRectangle ? p->drawRect(outline) : p->drawEllipse(outline);
        }
        return {};
    }
    case M::CanvasFillRect:
        if (QPainter* p = surface().painter())
            p->fillRect(Rect(args, 0), p->brush());
        return {};
    case M::CanvasFrameRect: {
        const QRect box = Rect(args, 0);
        if (QPainter* p = surface().painter()) {
            p->setPen(QPen(surface().brush.color, 1));
            p->setBrush(Qt::NoBrush);
            p->drawRect(Outline(box.left(), box.top(), box.width(), box.height()));
        }
        return {};
    }
    case M::CanvasArc:
    case M::CanvasChord: {
        const QRect box = Rect(args, 0);
        const int from = RadialAngle(box, ArgumentAt(args, 4).asNumber(), ArgumentAt(args, 5).asNumber());
        const int to = RadialAngle(box, ArgumentAt(args, 6).asNumber(), ArgumentAt(args, 7).asNumber());
        if (QPainter* p = surface().painter()) {
            const QRect outline = Outline(box.left(), box.top(), box.width(), box.height());
            member == M::CanvasArc ? p->drawArc(outline, from, SpanAngle(from, to))
                                   : p->drawChord(outline, from, SpanAngle(from, to));
        }
        return {};
    }
    case M::CanvasDraw: {
        const QImage picture = WithTransparency(sourceOf(ArgumentAt(args, 2)));
        if (QPainter* p = surface().painter()) {
            p->setCompositionMode(QPainter::CompositionMode_SourceOver);
            p->drawImage(WholeArgument(ArgumentAt(args, 0)), WholeArgument(ArgumentAt(args, 1)), picture);
        }
        return {};
    }
    case M::CanvasStretchDraw: {
        const QImage picture = WithTransparency(sourceOf(ArgumentAt(args, 4)));
        if (QPainter* p = surface().painter()) {
            p->setCompositionMode(QPainter::CompositionMode_SourceOver);
            p->drawImage(Rect(args, 0), picture);
        }
        return {};
    }
    case M::CanvasCopyRect: {
        Surface& source = sourceOf(ArgumentAt(args, 4));
        source.finish();
        const QRect to = Rect(args, 0);
        const QImage copied = source.image.copy(Rect(args, 5).translated(-source.origin)).scaled(to.size());
        CopyByMode(surface(), to, copied);
        return {};
    }
    case M::CanvasTextOut: {
        const QPoint at(WholeArgument(ArgumentAt(args, 0)), WholeArgument(ArgumentAt(args, 1)));
        const QString text = FromCp949(ArgumentAt(args, 2).asText());
        if (QPainter* p = surface().painter()) {
            const QFontMetrics metrics(surface().font.font);
            const QRect box(at, QSize(metrics.horizontalAdvance(text), metrics.height()));
            if (surface().brush.style != kBrushNone)
                p->fillRect(box, surface().brush.color);
            p->setPen(surface().font.color);
            p->drawText(at.x(), at.y() + metrics.ascent(), text);
            surface().position = QPoint(box.right() + 1, at.y());
        }
        return {};
    }
    case M::CanvasTextRect: {
        const QRect box = Rect(args, 0);
        const QString text = FromCp949(ArgumentAt(args, 4).asText());
        if (QPainter* p = surface().painter()) {
            p->save();
            p->setClipRect(box);
            if (surface().brush.style != kBrushNone)
                p->fillRect(box, surface().brush.color);
            p->setPen(surface().font.color);
            p->drawText(box, static_cast<int>(AlignmentOf(args.size() > 5 ? args[5].asNumber() : 0)), text);
            p->restore();
        }
        return {};
    }
    case M::CanvasTextWidth:
    case M::CanvasTextHeight: {
        const QFontMetrics metrics(surface().font.font);
        const QString text = FromCp949(ArgumentAt(args, 0).asText());
        return number(member == M::CanvasTextWidth ? metrics.horizontalAdvance(text) : metrics.height());
    }
    case M::CanvasPixel: {
        Surface& target = surface();
        target.finish();
        const int x = WholeArgument(ArgumentAt(args, 0)) - target.origin.x();
        const int y = WholeArgument(ArgumentAt(args, 1)) - target.origin.y();
        if (!target.image.valid(x, y))
            return number(kNoColor);
        if (args.size() > 2 && args[2].asNumber() >= 0) {
            target.image.setPixelColor(x, y, ToColor(args[2].asNumber()));
            target.modified = true;
            target.refresh();
        }
        return number(FromColor(target.image.pixelColor(x, y)));
    }
    case M::CanvasRepaint:
        surface().finish();
        if (HostObject* owner = record(object.owner); owner && owner->widget)
            owner->widget->repaint();
        else if (owner && owner->tray && object.surface == owner->tray->frontIfMade())
            owner->tray->clearFront(); // the drawing over the desktop goes
        return {};
    case M::CanvasWidth:
    case M::CanvasHeight:
        if (set)
            throw RunError(core::rtReadOnly);
        return number(member == M::CanvasWidth ? surface().image.width() : surface().image.height());
    case M::CanvasCopyMode:
        if (set)
            surface().copyMode = WholeArgument(*assigned);
        return set ? Value() : number(surface().copyMode);
    case M::CanvasHandle:
    case M::PenHandle:
    case M::BrushHandle:
    case M::BitmapHandle:
        if (set)
            throw RunError(core::rtReadOnly);
        return number(handle);
    case M::CanvasPen:
    case M::CanvasBrush:
    case M::CanvasFont: {
        Surface& target = surface();
        if (set) {
            const Surface& from = sourceOf(*assigned);
            target.finish();
            if (member == M::CanvasPen)
                target.pen = from.pen;
            else if (member == M::CanvasBrush)
                target.brush = from.brush;
            else
                target.font = from.font;
            return {};
        }
        const char* cls = member == M::CanvasPen ? "TPen" : member == M::CanvasBrush ? "TBrush" : "TFont";
        return Value::object(boundAuxiliary(cls, object.owner != core::kNoObject ? object.owner : handle,
                                            object.surface ? object.surface : (object.surface = std::make_shared<Surface>())));
    }

    // Pens and brushes.
    case M::PenColor:
        if (set)
            surface().pen.color = ToColor(assigned->asNumber());
        return set ? Value() : number(FromColor(surface().pen.color));
    case M::PenWidth:
        if (set)
            surface().pen.width = std::max(1, WholeArgument(*assigned));
        return set ? Value() : number(surface().pen.width);
    case M::PenStyle:
        if (set)
            surface().pen.style = WholeArgument(*assigned);
        return set ? Value() : number(surface().pen.style);
    case M::PenMode:
        if (set)
            surface().pen.mode = WholeArgument(*assigned);
        return set ? Value() : number(surface().pen.mode);
    case M::PenAssign: surface().pen = sourceOf(ArgumentAt(args, 0)).pen; return {};
    case M::BrushColor:
        if (set)
            surface().brush.color = ToColor(assigned->asNumber());
        return set ? Value() : number(FromColor(surface().brush.color));
    case M::BrushStyle:
        if (set)
            surface().brush.style = WholeArgument(*assigned);
        return set ? Value() : number(surface().brush.style);
    case M::BrushBitmap:
        if (set) {
            surface().brush.texture = sourceOf(*assigned).image;
            return {};
        }
        {
            // The brush's picture reads as a copy of its texture.
            auto copy = std::make_shared<Surface>();
            copy->image = surface().brush.texture;
            return Value::object(boundAuxiliary("TBitmap", object.owner, std::move(copy)));
        }
    case M::BrushAssign: surface().brush = sourceOf(ArgumentAt(args, 0)).brush; return {};

    // Bitmaps.
    case M::BitmapLoad: {
        const QString path = QString::fromStdString(machine_.system().hostPath(ArgumentAt(args, 0).asText()).string());
        QImageReader reader(path);
        const bool gif = reader.format() == "gif";
        QImage loaded = reader.read();
        if (loaded.isNull())
            throw RunError(core::rtFileAccess);
        surface().finish();
        surface().image = ImageOf(loaded);
        surface().animationFile.clear();
        if (QFile file(path); gif && file.open(QIODevice::ReadOnly))
            surface().animationFile = file.readAll();
        surface().modified = false;
        surface().refresh();
        return {};
    }
    case M::BitmapSave: {
        const QString path = QString::fromStdString(machine_.system().hostPath(ArgumentAt(args, 0).asText()).string());
        surface().finish();
        QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
        if (!QImageWriter::supportedImageFormats().contains(format))
            format = "bmp";
        if (surface().image.isNull() || !surface().image.save(path, format.constData()))
            throw RunError(core::rtFileAccess);
        surface().modified = false;
        return {};
    }
    case M::BitmapClear:
        surface().finish();
        surface().image = QImage();
        surface().animationFile.clear();
        surface().emptySize = QSize();
        surface().refresh();
        return {};
    case M::BitmapEmpty:
        if (set)
            throw RunError(core::rtReadOnly);
        return Value::truth(!surface().image.isNull());
    case M::BitmapWidth:
    case M::BitmapHeight: {
        Surface& target = surface();
        const QSize current = target.image.isNull() ? target.emptySize : target.image.size();
        if (!set)
            return number(member == M::BitmapWidth ? current.width() : current.height());
        const int side = Side(*assigned);
        const QSize size = member == M::BitmapWidth ? QSize(side, current.height()) : QSize(current.width(), side);
        target.finish();
        target.emptySize = size;
        QImage resized(size, QImage::Format_ARGB32_Premultiplied);
        resized.fill(Qt::white);
        if (!target.image.isNull()) {
            QPainter copy(&resized);
            copy.drawImage(0, 0, target.image);
        }
        target.image = size.isEmpty() ? QImage() : std::move(resized);
        target.modified = true;
        target.refresh();
        return {};
    }
    case M::BitmapTransparent:
        if (set)
            surface().transparent = ToColor(assigned->asNumber());
        return set ? Value() : number(surface().transparent.isValid() && surface().transparent.alpha() != 0
                                          ? FromColor(surface().transparent)
                                          : 0);
    case M::BitmapModified:
        if (set)
            surface().modified = assigned->asTruth();
        return set ? Value() : Value::truth(surface().modified);
    case M::BitmapCanvas:
        if (set)
            throw RunError(core::rtReadOnly);
        return Value::object(boundAuxiliary("TCanvas", object.owner != core::kNoObject ? object.owner : handle,
                                            object.surface ? object.surface
                                                           : (object.surface = std::make_shared<Surface>())));
    case M::BitmapAssign: {
        const Surface& source = sourceOf(ArgumentAt(args, 0));
        const QImage copied = source.image;
        const QByteArray animation = source.animationFile;
        surface().finish();
        surface().image = copied;
        surface().animationFile = animation;
        surface().refresh();
        return {};
    }
    default: throw std::logic_error("a drawing member without a handler");
    }
}

} // namespace hanu::runtime::host
