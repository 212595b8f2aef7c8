// The common members of visual objects beyond geometry, visibility and captions: copying
// another object's content (할당해), the object at a point, the frame (입체감, 영역구분), our
// propagation of colour, font, frame and hint settings from the parent (부모…), cursors, the
// align layout, the focus chain (탭순서, 탭정지), the parent, the popup menu, the background
// brush and the text alignment. One implementation serves every class the member table names.
#include "runtime/host/program_runner.h"

#include "components/captioned_area.h"
#include "components/property_readers.h"
#include "components/qt_text.h"
#include "objects/object_kind.h"
#include "platform/codepage.h"
#include "platform/latin_case.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/align_layout.h"
#include "runtime/host/colors.h"
#include "runtime/host/member_arguments.h"
#include "script/type_codes.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <algorithm>
#include <array>
#include <string_view>

namespace hanu::runtime::host {
namespace {

namespace kind = objects::kind;
using components::FlagOf;
using components::IntegerOf;
using core::RunError;
using Member = core::MemberId;

// Looks the number up in the program's cursor table and either applies that cursor or clears the
// widget's own cursor.
void ApplyCursor(QWidget& widget, int number, const CursorTable& cursors) {
    if (const std::optional<QCursor> cursor = cursors.cursor(number))
        widget.setCursor(*cursor);
    else
        widget.unsetCursor(); // 0, and a number no cursor was added for, take the parent's cursor
}

// The text alignments ㄴㅇ좌측 0, 우측 1, 중앙 2.
Qt::Alignment HorizontalAlignment(int alignment) {
    // Any number other than 1 or 2, negatives included, reads as left.
    switch (alignment) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

void ApplyAlignment(QWidget& widget, int alignment) {
    const Qt::Alignment horizontal = HorizontalAlignment(alignment);
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        // A label keeps its vertical alignment; only the horizontal bits change.
        label->setAlignment(horizontal | (label->alignment() & Qt::AlignVertical_Mask));
    } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        // A single-line edit is centred vertically again on every write.
        edit->setAlignment(horizontal | Qt::AlignVCenter);
    } else if (auto* area = qobject_cast<components::CaptionedArea*>(&widget)) {
        area->setCaptionAlignment(horizontal | Qt::AlignVCenter);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(&widget)) {
        // A memo's alignment lives in its document's default text option, so the option is read,
        // changed and written back.
        QTextOption option = memo->document()->defaultTextOption();
        option.setAlignment(horizontal);
        memo->document()->setDefaultTextOption(option);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        // A check box or radio button with its caption to the right keeps the box at the left.
        button->setLayoutDirection(alignment == 1 ? Qt::RightToLeft : Qt::LeftToRight);
    }
}

void ApplyCtl3D(QWidget& widget, bool raised) {
    // Only frames that have a shape get a shadow: a true setting gives a sunken shadow, false a
    // plain one.
    if (auto* frame = qobject_cast<QFrame*>(&widget); frame && frame->frameShape() != QFrame::NoFrame)
        frame->setFrameShadow(raised ? QFrame::Sunken : QFrame::Plain);
}

// The widget a window's objects sit on.
QWidget& ClientOf(QWidget& widget) {
    // A window's objects sit on the window view's client widget, not on the view itself.
    if (auto* window = qobject_cast<WindowView*>(&widget))
        return *window->client();
    return widget;
}

// The members whose values make an object's content: what 할당해 copies from another object
// of the same class (a timer also copies whether it runs).
constexpr std::array<std::string_view, 7> kContentMembers = {"제목", "문자", "내용", "표시", "색상", "글꼴", "그림"};
// Copied for timers in place of the general content list.
constexpr std::array<std::string_view, 2> kTimerContentMembers = {"시간간격", "제어"};
// A media player's settings; the file last, so that a player that opens files as they are
// named opens the copied one.
constexpr std::array<std::string_view, 6> kMediaContentMembers = {"자동되감기", "장치양식", "단위양식",
                                                                  "자동열기",   "색상",     "파일명"};

} // namespace

// A linear scan over every record; only a live record with this model counts, so a removed
// object's handle is never returned.
ObjectHandle ProgramRunner::handleOf(const objects::Component* component) const {
    if (!component)
        return core::kNoObject;
    for (const auto& [handle, object] : objects_) {
        if (object.model == component && object.live)
            return handle;
    }
    return core::kNoObject;
}

// Matches the object's widget or, for a window, its client widget, so a hit on a window's client
// area resolves to the window.
ObjectHandle ProgramRunner::handleOfWidget(const QWidget* widget) const {
    for (const auto& [handle, object] : objects_) {
        if (!object.live || !object.widget)
            continue;
        if (object.widget == widget)
            return handle;
        if (auto* window = qobject_cast<WindowView*>(object.widget.data()); window && window->client() == widget)
            return handle;
    }
    return core::kNoObject;
}

// Reads the common settings from the design model into the record, then applies the ones that
// show: cursor, hint, tab focus and alignment. An object without a model or a widget is left
// untouched.
void ProgramRunner::initCommon(ObjectHandle handle, HostObject& object) {
    if (!object.model || !object.widget)
        return;
    const objects::Component& model = *object.model;
    CommonState& common = object.common;
    common.parentColor = FlagOf(model, "ParentColor");
    common.parentFont = FlagOf(model, "ParentFont");
    common.parentCtl3D = FlagOf(model, "ParentCtl3D");
    common.parentShowHint = FlagOf(model, "ParentShowHint");
    // Some kinds keep the 3D flag under Ctl3DLabel; the default is true.
    common.ctl3D = FlagOf(model, model.HasProperty("Ctl3DLabel") ? "Ctl3DLabel" : "Ctl3D", true);
    common.showHint = FlagOf(model, "ShowHint");
    common.cursor = IntegerOf(model, "Cursor");
    // The drag cursor and the tab order have their own defaults; a tab order of -1 keeps the
    // object out of the chain that TabOrder builds.
    common.dragCursor = IntegerOf(model, "DragCursor", CommonState::kDragCursor);
    common.align = IntegerOf(model, "Align");
    common.alignment = IntegerOf(model, "Alignment");
    common.tabOrder = IntegerOf(model, "TabOrder", -1);
    common.hint = model.HasProperty("Hint") ? model.GetText("Hint") : std::string();
    QWidget& widget = *object.widget;
    if (common.cursor != 0)
        ApplyCursor(widget, common.cursor, cursors_);
    // Only the text before the first '|' becomes the tooltip: "Save|Saves the file" shows "Save".
    if (common.showHint && !common.hint.empty())
        widget.setToolTip(components::FromCp949(common.hint).section('|', 0, 0));
    // An object without a tab stop is still focused by a click.
    if (model.HasProperty("TabStop") && !model.GetBoolean("TabStop") && (widget.focusPolicy() & Qt::TabFocus))
        widget.setFocusPolicy(Qt::ClickFocus);
    // The handle is passed as the layout order, so aligned objects with lower handles are laid out
    // first.
    if (common.align != AlignLayout::None && widget.parentWidget())
        AlignLayout::Of(*widget.parentWidget()).setAlign(widget, common.align, handle);
}

// Pushes the parent's settings down to every live child sitting on its client, then recurses into
// each child so the change reaches deeper levels. Each child's own parent flags decide what it
// takes.
void ProgramRunner::propagateToChildren(ObjectHandle parent) {
    HostObject* from = record(parent);
    if (!from || !from->widget)
        return;
    QWidget& parentView = ClientOf(*from->widget);
    for (auto& [handle, child] : objects_) {
        // Children are matched by their Qt parent widget; the parent's own record is skipped.
        if (!child.live || !child.widget || child.widget == from->widget || child.widget->parentWidget() != &parentView)
            continue;
        QWidget& view = *child.widget;
        if (child.common.parentColor) {
            QPalette palette = view.palette();
            // The child's background role takes the colour of the parent's background role, so an
            // edit on a window gets the window colour as its base.
            palette.setColor(BackgroundRoleOf(child.kind), parentView.palette().color(BackgroundRoleOf(from->kind)));
            view.setPalette(palette);
        }
        // An empty font resolves no attributes, so the widget takes the parent's font again.
        if (child.common.parentFont)
            view.setFont(QFont());
        if (child.common.parentCtl3D) {
            child.common.ctl3D = from->common.ctl3D;
            ApplyCtl3D(view, child.common.ctl3D);
        }
        if (child.common.parentShowHint) {
            child.common.showHint = from->common.showHint;
            view.setToolTip(child.common.showHint ? components::FromCp949(child.common.hint).section('|', 0, 0) : QString());
        }
        // The recursion runs whether or not anything changed for this child, and its depth follows
        // the widget nesting.
        propagateToChildren(handle);
    }
}

// Shows the menu of the object's popup item at a global point; nothing happens when the object or
// the item is gone or the item has no menu.
void ProgramRunner::popUpMenu(ObjectHandle handle, const QPoint& globalAt) {
    HostObject* object = record(handle);
    if (!object || !object->live || !isLive(object->common.popup))
        return;
    HostObject* item = record(object->common.popup);
    if (!item || !item->action || !item->action->menu())
        return;
    item->action->menu()->popup(globalAt);
}

// Reads, writes and calls of the common members on one record. `assigned` is read only in Set
// mode. Members that need a widget go through view(), which raises error 34 for an object without
// one, such as a timer.
Value ProgramRunner::commonMember(HostObject& object, ObjectHandle handle, Member member, MemberMode mode,
                                  std::span<const Value> args, const Value* assigned) {
    const bool set = mode == MemberMode::Set;
    CommonState& common = object.common;
    // On a read returns the kept boolean; on a write stores the truth of the assigned value.
    const auto flag = [&](bool& kept) -> Value {
        if (!set)
            return Value::truth(kept);
        kept = assigned->asTruth();
        return {};
    };
    // What every widget member needs; a timer has none.
    const auto view = [&]() -> QWidget& {
        if (!object.widget)
            throw RunError(core::rtBadCast);
        return *object.widget;
    };
    switch (member) {
    case Member::Assign: {
        // Copying needs a live source of the same class, with class names compared upper-cased.
        HostObject* from = record(ArgumentAt(args, 0).asObject());
        if (!from || !from->live)
            throw RunError(core::rtNoObject);
        if (platform::upperName(from->cls) != platform::upperName(object.cls))
            throw RunError(core::rtBadCast);
        const ObjectHandle source = ArgumentAt(args, 0).asObject();
        // Each member name is converted to CP949 for the member table; members the class lacks or
        // refuses are skipped silently, and values go through the normal get and set dispatch, so
        // every setter's side effects apply.
        const auto copy = [&](std::string_view utf8) {
            const std::string name = platform::codepage::utf8ToCp949(utf8);
            const auto handler = core::Members().find(object.cls, name);
            if (!handler || handler->family == core::MemberFamily::Refused)
                return;
            const Value value = dispatchMember(source, "." + name, MemberMode::Get, {}, nullptr);
            dispatchMember(handle, "." + name, MemberMode::Set, {}, &value);
        };
        // Timers take their own list, media players theirs, and every other class the general
        // list.
        if (object.timer) {
            for (std::string_view name : kTimerContentMembers)
                copy(name);
        } else if (object.kind == objects::kind::MediaPlayer) {
            for (std::string_view name : kMediaContentMembers)
                copy(name);
        } else {
            for (std::string_view name : kContentMembers)
                copy(name);
        }
        return {};
    }
    case Member::ObjectAt: {
        QWidget& client = ClientOf(view());
        const QPoint at(WholeArgument(ArgumentAt(args, 0)), WholeArgument(ArgumentAt(args, 1)));
        // Climbs from the deepest child at the point until it reaches a widget that belongs to an
        // object; a point on no child gives no object.
        for (QWidget* found = client.childAt(at); found && found != &client; found = found->parentWidget()) {
            const ObjectHandle hit = handleOfWidget(found);
            if (hit != core::kNoObject)
                return Value::object(hit);
        }
        return Value::object(core::kNoObject);
    }
    case Member::Ctl3D:
        if (!set)
            return Value::truth(common.ctl3D);
        common.ctl3D = assigned->asTruth();
        // Writing detaches the object from the parent's setting, applies the shadow to itself,
        // then pushes the setting to its children.
        common.parentCtl3D = false;
        ApplyCtl3D(view(), common.ctl3D);
        applyShadow(object);
        propagateToChildren(handle);
        return {};
    case Member::Framed: {
        QWidget& widget = view();
        if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
            if (!set)
                return Value::truth(edit->hasFrame());
            edit->setFrame(assigned->asTruth());
            return {};
        }
        if (auto* frame = qobject_cast<QFrame*>(&widget)) {
            if (!set)
                return Value::truth(frame->frameShape() != QFrame::NoFrame);
            frame->setFrameShape(assigned->asTruth() ? QFrame::StyledPanel : QFrame::NoFrame);
            ApplyCtl3D(widget, common.ctl3D);
            return {};
        }
        // A control drawing its own border (the gauge) keeps the setting.
        auto [kept, added] = object.kept.try_emplace(member, Value::truth(true));
        // The kept entry is created true on first use, so a border that was never set reads as
        // shown.
        if (!set)
            return kept->second;
        kept->second = Value::truth(assigned->asTruth());
        return {};
    }
    case Member::ParentColor:
    case Member::ParentFont:
    case Member::ParentCtl3D:
    case Member::ParentShowHint: {
        bool& kept = member == Member::ParentColor  ? common.parentColor
                     : member == Member::ParentFont ? common.parentFont
                     : member == Member::ParentCtl3D ? common.parentCtl3D
                                                     : common.parentShowHint;
        // On a write, kept now holds the new value.
        flag(kept);
        if (set && kept) {
            // Following the parent from now on: take its setting at once.
            if (const ObjectHandle parent = handleOfWidget(view().parentWidget()); parent != core::kNoObject)
                propagateToChildren(parent);
        }
        return set ? Value() : Value::truth(kept);
    }
    case Member::Cursor:
        if (!set)
            return Value::number(common.cursor);
        // A cursor number of 0, or one the table lacks, clears the widget's own cursor.
        common.cursor = WholeArgument(*assigned);
        ApplyCursor(view(), common.cursor, cursors_);
        return {};
    case Member::DragCursor:
        if (!set)
            return Value::number(common.dragCursor);
        // Only stored; the widget is not changed here.
        common.dragCursor = WholeArgument(*assigned);
        return {};
    case Member::Align: {
        if (!set)
            return Value::number(common.align);
        const int align = WholeArgument(*assigned);
        // Valid numbers run from 0 to 5 (None to Client); any other raises error 19.
        if (align < AlignLayout::None || align > AlignLayout::Client)
            throw RunError(core::rtBadArgument);
        common.align = align;
        // A window keeps the number but is never docked.
        if (object.kind != kind::Form && view().parentWidget())
            AlignLayout::Of(*view().parentWidget()).setAlign(view(), align, handle);
        return {};
    }
    case Member::TabOrder: {
        // The focusable siblings in their tab order; writing moves this one to the place asked.
        QWidget& widget = view();
        // Gathers the live, non-window siblings that share this object's window and widget parent
        // and are in the chain (tab order 0 or more), sorted by stored order and then by handle.
        std::vector<std::pair<int, ObjectHandle>> siblings;
        for (const auto& [other, sibling] : objects_) {
            if (sibling.live && sibling.widget && sibling.window == object.window &&
                sibling.widget->parentWidget() == widget.parentWidget() && sibling.kind != kind::Form &&
                sibling.common.tabOrder >= 0)
                siblings.emplace_back(sibling.common.tabOrder, other);
        }
        std::sort(siblings.begin(), siblings.end());
        std::vector<ObjectHandle> order;
        for (const auto& sibling : siblings)
            order.push_back(sibling.second);
        const auto place = std::find(order.begin(), order.end(), handle);
        // A read gives the object's position among those siblings, or its stored number (such as
        // -1) when it is not in the chain.
        if (!set)
            return Value::number(place == order.end() ? common.tabOrder : static_cast<double>(place - order.begin()));
        if (place != order.end())
            order.erase(place);
        // The place is clamped: with three other siblings, writing 10 puts the object last at 3,
        // and writing -2 puts it first.
        const int wanted = std::clamp(WholeArgument(*assigned), 0, static_cast<int>(order.size()));
        order.insert(order.begin() + wanted, handle);
        // Every sibling is renumbered 0 to n-1, so gaps and duplicates in the stored orders are
        // gone after a write.
        for (std::size_t i = 0; i < order.size(); ++i) {
            HostObject& sibling = objects_.at(order[i]);
            sibling.common.tabOrder = static_cast<int>(i);
            // Chaining each pair in turn builds the Qt focus order from first to last.
            if (i > 0)
                QWidget::setTabOrder(objects_.at(order[i - 1]).widget, sibling.widget);
        }
        return {};
    }
    case Member::TabStop: {
        QWidget& widget = view();
        if (!set)
            return Value::truth((widget.focusPolicy() & Qt::TabFocus) != 0);
        // Turning the stop off keeps click focus, as initCommon does.
        widget.setFocusPolicy(assigned->asTruth() ? Qt::StrongFocus : Qt::ClickFocus);
        return {};
    }
    case Member::Parent: {
        // Read-only: a write raises error 112.
        if (set)
            throw RunError(core::rtReadOnly);
        if (object.kind == kind::Form || !object.model || !object.model->parent())
            return Value::object(core::kNoObject);
        const objects::Component* parent = object.model->parent();
        // A child designed directly on a window answers the window instance, not a handle of the
        // form model.
        return Value::object(parent->kind() == kind::Form ? object.window : handleOf(parent));
    }
    case Member::PopupMenu: {
        if (!set)
            return Value::object(isLive(common.popup) ? common.popup : core::kNoObject);
        const ObjectHandle item = assigned->asObject();
        // Only a menu object or no object may be assigned; the handle is stored, and reads check
        // that it is still live.
        if (item != core::kNoObject && typeOf(item) != script::kTypeMenu)
            throw RunError(core::rtBadCast);
        common.popup = item;
        return {};
    }
    case Member::WidgetBrush: {
        // The background brush: its colour is the object's 색상, its pattern fills the background.
        QWidget& widget = view();
        // The brush surface is made on first use from the current background colour; its change
        // callback repaints the client's background role.
        if (!object.brush) {
            object.brush = std::make_shared<Surface>();
            object.brush->brush.color = ClientOf(widget).palette().color(BackgroundRoleOf(object.kind));
            QPointer<QWidget> target = &ClientOf(widget);
            Surface* raw = object.brush.get();
            const QPalette::ColorRole role = BackgroundRoleOf(object.kind);
            // The callback holds a guarded pointer to the widget and a raw pointer to the surface
            // this record owns, and does nothing once the widget is destroyed.
            object.brush->brushChanged = [target, raw, role] {
                if (!target)
                    return;
                QPalette palette = target->palette();
                QBrush brush(raw->brush.color, BrushStyleOf(raw->brush.style));
                if (!raw->brush.texture.isNull())
                    brush.setTextureImage(raw->brush.texture);
                palette.setBrush(role, brush);
                target->setPalette(palette);
                target->setAutoFillBackground(true);
            };
        }
        if (set) {
            HostObject* from = record(assigned->asObject());
            if (!from || !from->live)
                throw RunError(core::rtNoObject);
            // A write copies the brush state from the other object's surface, or a default brush
            // when it has none, then applies it.
            object.brush->brush = from->surface ? from->surface->brush : BrushState();
            object.brush->brushChanged();
            return {};
        }
        // A read returns a TBrush auxiliary bound to this record's surface.
        return Value::object(boundAuxiliary("TBrush", handle, object.brush));
    }
    case Member::Alignment:
        if (!set)
            return Value::number(common.alignment);
        // Any number is stored; ApplyAlignment treats unknown numbers as left.
        common.alignment = WholeArgument(*assigned);
        ApplyAlignment(view(), common.alignment);
        return {};
    case Member::ShowHint:
        if (!set)
            return Value::truth(common.showHint);
        common.showHint = assigned->asTruth();
        // As with 입체감, a write detaches the object from the parent's setting and propagates it
        // again.
        common.parentShowHint = false;
        view().setToolTip(common.showHint ? components::FromCp949(common.hint).section('|', 0, 0) : QString());
        propagateToChildren(handle);
        return {};
    // Reached only when a member routed here has no case above.
    default: throw std::logic_error("a common member without a handler");
    }
}

} // namespace hanu::runtime::host
