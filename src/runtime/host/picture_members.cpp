// The picture box's operations on its picture in built programs (components/picture_operations.*
// does the pixels): each replaces the picture, which then shows through the box's effect as any
// new picture does; an empty picture stays empty. 인쇄해(폭, 높이) prints the picture as a
// one-page job at that size in printer pixels (a PDF file where no printer is installed; while
// a replay runs its file is the next answer, as for the print dialog object).
#include "runtime/host/program_runner.h"

#include "components/picture_box.h"
#include "components/picture_operations.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/colors.h"
#include "runtime/host/member_arguments.h"
#include "runtime/host/print_job.h"

namespace hanu::runtime::host {
namespace {

namespace ops = components;
using core::RunError;
using M = core::MemberId;

ops::Compass CompassOf(const Value& value) {
    const int direction = WholeArgument(value);
    if (direction < 0 || direction > ops::kLastCompass)
        throw RunError(core::rtBadArgument);
    return static_cast<ops::Compass>(direction);
}

ops::MirrorDirection MirrorOf(const Value& value) {
    const int direction = WholeArgument(value);
    if (direction < 0 || direction > ops::kLastMirrorDirection)
        throw RunError(core::rtBadArgument);
    return static_cast<ops::MirrorDirection>(direction);
}

QRgb ColorArgument(const Value& value) { return ToColor(value.asNumber()).rgb(); }

} // namespace

Value ProgramRunner::pictureMember(HostObject& object, ObjectHandle handle, core::MemberId member,
                                   std::span<const Value> args) {
    auto* box = qobject_cast<components::TQVImageEx*>(object.widget.data());
    if (!box)
        throw RunError(core::rtBadCast);
    const std::shared_ptr<Surface> own = surfaceOf(handle);
    own->finish();
    // An empty box's canvas is a see-through layer, not a picture.
    const QImage picture = box->picture().isNull() ? QImage() : own->image;
    // The picture of a bitmap given as the argument.
    const auto other = [&]() -> QImage {
        HostObject* source = record(ArgumentAt(args, 0).asObject());
        if (!source || !source->live || (source->owner != core::kNoObject && !isLive(source->owner)))
            throw RunError(core::rtNoObject);
        if (!source->surface)
            return {};
        source->surface->finish();
        return source->surface->image;
    };
    const auto whole = [&](std::size_t i) { return WholeArgument(ArgumentAt(args, i)); };
    if (member == M::PicturePrint) {
        const QRect box(0, 0, whole(0), whole(1));
        if (picture.isNull() || box.isEmpty())
            return {};
        PrintJob job;
        if (!beginPrinting(job, programTitle()))
            return {};
        job.drawPicture(box, picture);
        job.end();
        return {};
    }
    QImage changed;
    switch (member) {
    case M::PictureBrightness: changed = ops::Brightened(picture, whole(0)); break;
    case M::PictureInvert: changed = ops::Inverted(picture); break;
    case M::PixelAnd: changed = ops::WithColorLogic(picture, ops::PixelLogic::And, ColorArgument(ArgumentAt(args, 0))); break;
    case M::PixelOr: changed = ops::WithColorLogic(picture, ops::PixelLogic::Or, ColorArgument(ArgumentAt(args, 0))); break;
    case M::PixelXor: changed = ops::WithColorLogic(picture, ops::PixelLogic::Xor, ColorArgument(ArgumentAt(args, 0))); break;
    case M::PixelShiftLeft: changed = ops::BitsShifted(picture, whole(0), true); break;
    case M::PixelShiftRight: changed = ops::BitsShifted(picture, whole(0), false); break;
    case M::PictureAdd: changed = ops::Blended(picture, other(), ops::PictureBlend::Add); break;
    case M::PictureSubtract: changed = ops::Blended(picture, other(), ops::PictureBlend::Subtract); break;
    case M::PictureMultiply: changed = ops::Blended(picture, other(), ops::PictureBlend::Multiply); break;
    case M::PictureAnd: changed = ops::WithPictureLogic(picture, other(), ops::PixelLogic::And); break;
    case M::PictureOr: changed = ops::WithPictureLogic(picture, other(), ops::PixelLogic::Or); break;
    case M::PictureXor: changed = ops::WithPictureLogic(picture, other(), ops::PixelLogic::Xor); break;
    case M::PictureErode: changed = ops::Eroded(picture, whole(0)); break;
    case M::PictureDilate: changed = ops::Dilated(picture, whole(0)); break;
    case M::PictureMirror: changed = ops::Mirrored(picture, MirrorOf(ArgumentAt(args, 0))); break;
    case M::PictureEmboss: changed = ops::Embossed(picture, CompassOf(ArgumentAt(args, 0))); break;
    case M::PictureAfterimage: changed = ops::MotionBlurred(picture, CompassOf(ArgumentAt(args, 0)), whole(1)); break;
    case M::PictureMosaic: changed = ops::Pixelated(picture, whole(0)); break;
    default: throw std::logic_error("a picture operation without a handler");
    }
    if (picture.isNull())
        return {};
    own->image = changed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    own->modified = true;
    own->refresh();
    return {};
}

} // namespace hanu::runtime::host
