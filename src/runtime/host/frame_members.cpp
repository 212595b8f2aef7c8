// Frames and strips: a panel's inner bevel, bevel width and border, a button's glyph margin and
// spacing (kept and reported: the platform's button places its glyph itself), the splitter's
// minimum size, the dock's picture and transparency and its toolbars' look, a toolbar's close
// button, drag handle and full width, and the fill picture of the gauge and the effect label.
#include "runtime/host/program_runner.h"

#include "components/captioned_area.h"
#include "components/effect_label.h"
#include "components/gauge.h"
#include "objects/object_kind.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/member_arguments.h"
#include "runtime/host/splitter_drag.h"

namespace hanu::runtime::host {
namespace {

namespace kind = objects::kind;
using components::CaptionedArea;
using core::RunError;
using Member = core::MemberId;

// ㄳ무효 0, 음각 1, 양각 2 (ㄳ공간 3 draws no bevel).
constexpr int kBevelLowered = 1;
constexpr int kBevelRaised = 2;
constexpr int kBevelLast = 3;

CaptionedArea& AreaOf(HostObject& object) {
    auto* area = qobject_cast<CaptionedArea*>(object.widget.data());
    if (!area)
        throw RunError(core::rtBadCast);
    return *area;
}

CaptionedArea::Bevel BevelOf(int bevel) {
    return bevel == kBevelLowered  ? CaptionedArea::Bevel::Lowered
           : bevel == kBevelRaised ? CaptionedArea::Bevel::Raised
                                   : CaptionedArea::Bevel::None;
}

// 움직일때: the splitter was dragged.
constexpr int kEventMoved = 33;

} // namespace

// Pushes the values kept on the object onto its widget, for each kind. Kinds not listed here are
// left untouched. All three panel values are read together because setBevels takes them in one
// call.
void ProgramRunner::initFrame(HostObject& object) {
    switch (object.kind) {
    case kind::Panel:
        AreaOf(object).setBevels(BevelOf(static_cast<int>(keptValue(object, Member::PanelBevelInner).asNumber())),
                                 static_cast<int>(keptValue(object, Member::PanelBevelWidth).asNumber()),
                                 static_cast<int>(keptValue(object, Member::PanelBorderWidth).asNumber()));
        break;
    case kind::Dock: AreaOf(object).setTransparent(keptValue(object, Member::DockTransparent).asTruth()); break;
    case kind::Toolbar:
        // A toolbar without a drag handle gets the plain raised outline. With a handle, the widget
        // keeps the outline it already has.
        if (!keptValue(object, Member::ToolbarDragHandle).asTruth())
            AreaOf(object).setOutline(CaptionedArea::Outline::Raised);
        break;
    case kind::Splitter: {
        const ObjectHandle handle = handleOf(object.model);
        HostObject* self = &object;
        // The minimum size is read through a callback on every drag, so later writes to
        // SplitterMinSize take effect without rebuilding the drag. Moves fire the moved event on
        // the object's handle.
        new SplitterDrag(
            *object.widget, [this, self] { return static_cast<int>(keptValue(*self, Member::SplitterMinSize).asNumber()); },
            [this, handle] { fire(handle, kEventMoved); });
        break;
    }
    default: break;
    }
}

Value ProgramRunner::frameMember(HostObject& object, ObjectHandle handle, Member member, MemberMode mode,
                                 const Value* assigned) {
    const bool set = mode == MemberMode::Set;
    // A member kept on the object: read it, or keep what was written and apply it.
    const auto kept = [&](const std::function<void(const Value&)>& apply) {
        // The assigned value is passed only on a write, so a read returns the kept value and runs
        // no apply.
        return keptMember(object, member, set ? assigned : nullptr, apply);
    };
    // Each bevel member re-applies all three kept values, so changing one keeps the other two in
    // force.
    const auto applyBevels = [&](const Value&) {
        AreaOf(object).setBevels(BevelOf(static_cast<int>(keptValue(object, Member::PanelBevelInner).asNumber())),
                                 static_cast<int>(keptValue(object, Member::PanelBevelWidth).asNumber()),
                                 static_cast<int>(keptValue(object, Member::PanelBorderWidth).asNumber()));
    };
    // Checks the range only on writes. For example, writing 4 to PanelBevelInner exceeds
    // kBevelLast and throws rtBadArgument before anything is kept.
    const auto whole = [&](int low, int high) {
        if (set && (WholeArgument(*assigned) < low || WholeArgument(*assigned) > high))
            throw RunError(core::rtBadArgument);
    };
    switch (member) {
    case Member::PanelBevelInner: whole(0, kBevelLast); return kept(applyBevels);
    case Member::PanelBevelWidth: whole(1, static_cast<int>(kLargestWhole)); return kept(applyBevels);
    case Member::PanelBorderWidth: whole(0, static_cast<int>(kLargestWhole)); return kept(applyBevels);
    // An empty apply keeps and reports the value without touching the widget.
    case Member::ButtonMargin: whole(-1, static_cast<int>(kLargestWhole)); return kept({});
    case Member::ButtonSpacing: whole(-1, static_cast<int>(kLargestWhole)); return kept({});
    case Member::SplitterMinSize: whole(0, static_cast<int>(kLargestWhole)); return kept({});
    case Member::DockTransparent:
        return kept([&](const Value& value) { AreaOf(object).setTransparent(value.asTruth()); });
    case Member::DockFlatToolbars:
        // The toolbars of the dock draw no background of their own.
        return kept([&](const Value& value) {
            // Only the live toolbars whose parent widget is this dock at the time of the write are
            // changed. The toolbar branch of initFrame does not read this value.
            for (auto& [inner, other] : objects_) {
                if (other.live && other.kind == kind::Toolbar && other.widget && other.widget->parentWidget() == object.widget)
                    AreaOf(other).setTransparent(value.asTruth());
            }
        });
    case Member::ToolbarCloseButton: return kept({});
    case Member::ToolbarDragHandle:
        return kept([&](const Value& value) {
            // This maps to the same outlines as initFrame: ToolBar with a handle, Raised without
            // one.
            AreaOf(object).setOutline(value.asTruth() ? CaptionedArea::Outline::ToolBar : CaptionedArea::Outline::Raised);
        });
    case Member::ToolbarFullSize:
        return kept([&](const Value& value) {
            QWidget* dock = object.widget->parentWidget();
            // Writing true stretches the toolbar from x 0 to the dock's width, keeping its y and
            // height. Writing false, or having no parent, leaves the geometry as it is.
            if (value.asTruth() && dock)
                object.widget->setGeometry(0, object.widget->y(), dock->width(), object.widget->height());
        });
    case Member::DockPicture:
    case Member::ComponentPicture: {
        // The picture as a bound bitmap: loading into it or drawing on it changes the object.
        if (!object.picture) {
            // The picture surface is made on first access and reused after that, seeded with the
            // widget's current bitmap. Its changed callback writes the image back into the
            // widget's look. The QPointer makes the callback do nothing once the widget is gone.
            // The raw pointer is captured because the callback lives inside the surface; capturing
            // the shared pointer would make the surface own itself.
            object.picture = std::make_shared<Surface>();
            QPointer<QWidget> target = object.widget;
            Surface* raw = object.picture.get();
            if (auto* gauge = qobject_cast<components::TQVPrgBar*>(target.data())) {
                raw->image = gauge->look().barBitmap;
                raw->changed = [target, raw] {
                    if (auto* shown = qobject_cast<components::TQVPrgBar*>(target.data())) {
                        components::GaugeLook look = shown->look();
                        look.barBitmap = raw->image;
                        shown->setLook(look);
                    }
                };
            } else if (auto* label = qobject_cast<components::TQVMulLabel*>(target.data())) {
                raw->image = label->look().bitmap;
                raw->changed = [target, raw] {
                    if (auto* shown = qobject_cast<components::TQVMulLabel*>(target.data())) {
                        components::EffectLabelLook look = shown->look();
                        look.bitmap = raw->image;
                        shown->setLook(look);
                    }
                };
            } else {
                // Any other widget must be a CaptionedArea, otherwise rtBadCast is thrown. Its
                // picture is written back tiled.
                raw->image = AreaOf(object).picture();
                raw->changed = [target, raw] {
                    if (auto* shown = qobject_cast<CaptionedArea*>(target.data()))
                        shown->setPicture(raw->image, CaptionedArea::Placement::Tile);
                };
            }
        }
        if (!set)
            return Value::object(boundAuxiliary("TBitmap", handle, object.picture));
        HostObject* from = record(assigned->asObject());
        if (!from || !from->live)
            throw RunError(core::rtNoObject);
        // Both surfaces are finished before the image is copied. A source without a surface gives
        // a null image, which clears the picture.
        if (from->surface)
            from->surface->finish();
        object.picture->finish();
        object.picture->image = from->surface ? from->surface->image : QImage();
        object.picture->refresh();
        return {};
    }
    default: throw RunError(core::rtBadCast);
    }
}

} // namespace hanu::runtime::host
