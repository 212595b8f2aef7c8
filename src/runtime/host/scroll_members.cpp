// Scrolling: the scroll bar object (its direction, range, position and steps), a window's own
// two scroll bars (TControlScrollBar: step, margin, position, range, tracking, visibility) with
// its automatic scrolling; and the members that arrange the children of an MDI parent window.
#include "runtime/host/program_runner.h"

#include "objects/object_kind.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/member_arguments.h"

#include <QMdiArea>
#include <QScrollArea>
#include <QScrollBar>

namespace hanu::runtime::host {
namespace {

using core::RunError;
using Member = core::MemberId;

// ㅅㅋ수평 0, ㅅㅋ수직 1: the directions of scroll bars.
constexpr int kHorizontal = 0;
constexpr int kVertical = 1;

// Maps Qt's orientation to the script's direction numbers; anything not vertical counts as
// horizontal.
int DirectionOf(Qt::Orientation orientation) { return orientation == Qt::Vertical ? kVertical : kHorizontal; }

// The scroll bar object's widget must be a QScrollBar; a null or different widget raises
// rtBadCast.
QScrollBar& BarOf(HostObject& object) {
    auto* bar = qobject_cast<QScrollBar*>(object.widget.data());
    if (!bar)
        throw RunError(core::rtBadCast);
    return *bar;
}

QScrollBar* WindowBar(WindowView& view, Qt::Orientation orientation) {
    return orientation == Qt::Horizontal ? view.scrollArea()->horizontalScrollBar()
                                         : view.scrollArea()->verticalScrollBar();
}

// The scroll bar object's own members.
Value ScrollBarMember(HostObject& object, Member member, const Value* assigned) {
    QScrollBar& bar = BarOf(object);
    switch (member) {
    case Member::ScrollKind: {
        if (!assigned)
            return Value::number(DirectionOf(bar.orientation()));
        const int direction = WholeArgument(*assigned);
        // Only 0 and 1 are directions. Any other number raises rtBadArgument and leaves the bar as
        // it was.
        if (direction != kHorizontal && direction != kVertical)
            throw RunError(core::rtBadArgument);
        bar.setOrientation(direction == kVertical ? Qt::Vertical : Qt::Horizontal);
        return {};
    }
    case Member::ScrollMin:
        // QScrollBar keeps minimum ≤ maximum and keeps the value inside the range. Setting the
        // minimum above the maximum raises the maximum to match, and the position moves into the
        // new range.
        if (assigned)
            bar.setMinimum(WholeArgument(*assigned));
        return assigned ? Value() : Value::number(bar.minimum());
    case Member::ScrollMax:
        if (assigned)
            bar.setMaximum(WholeArgument(*assigned));
        return assigned ? Value() : Value::number(bar.maximum());
    case Member::ScrollPosition:
        if (assigned)
            bar.setValue(WholeArgument(*assigned));
        return assigned ? Value() : Value::number(bar.value());
    case Member::ScrollSmallChange:
        // Steps are at least 1, so assigning 0 or -3 stores 1.
        if (assigned)
            bar.setSingleStep(std::max(1, WholeArgument(*assigned)));
        return assigned ? Value() : Value::number(bar.singleStep());
    case Member::ScrollLargeChange:
        if (assigned)
            bar.setPageStep(std::max(1, WholeArgument(*assigned)));
        return assigned ? Value() : Value::number(bar.pageStep());
    default: throw RunError(core::rtBadCast);
    }
}

} // namespace

// Recomputes a window's scrollable size and applies its two stored bar settings to the scroll
// area's bars; each settings write below calls it again. A handle that is not a live window does
// nothing.
void ProgramRunner::updateScrolling(ObjectHandle handle) {
    HostObject* window = record(handle);
    auto* view = window && window->live ? qobject_cast<WindowView*>(window->widget.data()) : nullptr;
    if (!view)
        return;
    // What the objects need: the far edges of those not aligned to the client area (aligned
    // ones follow its size, so they never make it scroll).
    QSize extent;
    if (view->autoScroll) {
        for (QWidget* child : view->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const ObjectHandle object = handleOfWidget(child);
            if (object == core::kNoObject || object == handle || child->isHidden() || objects_.at(object).common.align != 0)
                continue;
            // QRect's right() and bottom() are inclusive, hence the +1. A child at x=10 with width
            // 50 has right() 59 and needs a width of 60.
            extent = extent.expandedTo(QSize(child->geometry().right() + 1, child->geometry().bottom() + 1));
        }
    }
    QSize wanted;
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        const objects::ScrollBarValues& values = view->scrollBar(orientation);
        const int needed = orientation == Qt::Horizontal ? extent.width() : extent.height();
        // A positive range wins outright. Otherwise the length is the children's extent plus the
        // margin, or 0 when no child reaches out. For example, range 0, children reaching 300 and
        // margin 8 give 308.
        const int length = values.range > 0 ? values.range : needed > 0 ? needed + values.margin : 0;
        (orientation == Qt::Horizontal ? wanted.rwidth() : wanted.rheight()) = length;
        QScrollBar* bar = WindowBar(*view, orientation);
        // The increment is stored unclamped, so a 0 or negative increment reaches the bar as 1.
        bar->setSingleStep(std::max(1, values.increment));
        bar->setTracking(values.tracking);
        // Visible bars use Qt's as-needed policy; invisible ones are always off.
        const Qt::ScrollBarPolicy policy = values.visible ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
        if (orientation == Qt::Horizontal)
            view->scrollArea()->setHorizontalScrollBarPolicy(policy);
        else
            view->scrollArea()->setVerticalScrollBarPolicy(policy);
    }
    view->setScrollExtent(wanted);
    // Stored positions are pushed to the bars only on the first update, after the extent is set.
    // Later updates leave the user's scrolling alone.
    if (!view->scrollPositionsApplied) {
        view->scrollPositionsApplied = true;
        for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical})
            WindowBar(*view, orientation)->setValue(view->scrollBar(orientation).position);
    }
}

Value ProgramRunner::scrollMember(HostObject& object, ObjectHandle handle, Member member, MemberMode mode,
                                  std::span<const Value> args, const Value* assigned) {
    const bool set = mode == MemberMode::Set;
    // Reads pass no assigned value, so the scroll bar object changes only on a Set.
    if (object.kind == objects::kind::ScrollBar)
        return ScrollBarMember(object, member, set ? assigned : nullptr);
    if (object.kind == objects::kind::Form) {
        // Precondition: a form's widget is a WindowView.
        auto& view = static_cast<WindowView&>(*object.widget);
        switch (member) {
        case Member::WindowHorzScrollBar:
        case Member::WindowVertScrollBar: {
            const Qt::Orientation orientation =
                member == Member::WindowHorzScrollBar ? Qt::Horizontal : Qt::Vertical;
            // Each read or write fetches the window's TControlScrollBar auxiliary and sets its
            // orientation before use. Later member calls on it therefore act on that bar of this
            // window.
            const ObjectHandle bar = boundAuxiliary("TControlScrollBar", handle, nullptr);
            objects_[bar].orientation = orientation;
            if (!set)
                return Value::object(bar);
            // Writing copies the settings of another window scroll bar.
            const Value from[] = {*assigned};
            // Assigning a bar is the same as BarAssign with the assigned bar as its only argument.
            return scrollMember(objects_[bar], bar, Member::BarAssign, MemberMode::Call, from, nullptr);
        }
        case Member::WindowAutoScroll:
            if (!set)
                return Value::truth(view.autoScroll);
            view.autoScroll = assigned->asTruth();
            updateScrolling(handle);
            return {};
        case Member::WindowArrangeIcons: arrangeIcons(handle); return {};
        case Member::WindowCascade:
            // Cascading does nothing when mdiArea(false) gives no area.
            if (QMdiArea* area = view.mdiArea(false))
                area->cascadeSubWindows();
            return {};
        default: throw RunError(core::rtBadCast);
        }
    }
    // A window's scroll bar acts on its window while the window lives.
    HostObject* owner = record(object.owner);
    auto* view = owner && owner->live ? qobject_cast<WindowView*>(owner->widget.data()) : nullptr;
    if (!view)
        throw RunError(core::rtNoObject);
    // Settings live in the window's values, while the position is read from the live bar, so a
    // read sees the user's scrolling.
    objects::ScrollBarValues& values = view->scrollBar(object.orientation);
    QScrollBar* bar = WindowBar(*view, object.orientation);
    // Writes store the number unchanged and recompute scrolling at once; reads return the stored
    // field.
    const auto number = [&](int& field) -> Value {
        if (!set)
            return Value::number(field);
        field = WholeArgument(*assigned);
        updateScrolling(object.owner);
        return {};
    };
    const auto flag = [&](bool& field) -> Value {
        if (!set)
            return Value::truth(field);
        field = assigned->asTruth();
        updateScrolling(object.owner);
        return {};
    };
    switch (member) {
    case Member::BarIncrement: return number(values.increment);
    case Member::BarMargin: return number(values.margin);
    case Member::BarRange: return number(values.range);
    case Member::BarTracking: return flag(values.tracking);
    case Member::BarVisible: return flag(values.visible);
    case Member::BarKind:
        // The direction is fixed by which window member gave the bar, so it is read-only.
        if (set)
            throw RunError(core::rtReadOnly);
        return Value::number(DirectionOf(object.orientation));
    case Member::BarPosition:
        if (!set)
            return Value::number(bar->value());
        // The position is also stored, so a window's first updateScrolling can apply it; the bar
        // clamps it to its current range.
        values.position = WholeArgument(*assigned);
        bar->setValue(values.position);
        return {};
    case Member::BarAssign: {
        HostObject* from = record(ArgumentAt(args, 0).asObject());
        if (!from || !from->live)
            throw RunError(core::rtNoObject);
        HostObject* fromOwner = record(from->owner);
        auto* fromView = fromOwner && fromOwner->live ? qobject_cast<WindowView*>(fromOwner->widget.data()) : nullptr;
        // The source must be a live object of the same class belonging to a live window; otherwise
        // rtNoObject or rtBadCast is raised.
        if (from->cls != object.cls || !fromView)
            throw RunError(core::rtBadCast);
        values = fromView->scrollBar(from->orientation);
        // The copy takes the source bar's live position, not its stored one.
        values.position = WindowBar(*fromView, from->orientation)->value();
        // updateScrolling runs first, so the position is set against the range that the copied
        // settings produce.
        updateScrolling(object.owner);
        bar->setValue(values.position);
        return {};
    }
    default: throw RunError(core::rtBadCast);
    }
}

} // namespace hanu::runtime::host
