// The members of windows: their state (normal, minimised, maximised), frame and style, the
// active window and object, the objects in creation order, key preview, the main-window
// flag, the frame's buttons, a round window, and the caption colours and scaling the window
// keeps and reports (the window manager draws title bars; Qt does the scaling), and its icon.
#include "runtime/host/program_runner.h"

#include "objects/object_kind.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/member_arguments.h"

#include <QApplication>
#include <QIcon>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <algorithm>

namespace hanu::runtime::host {
namespace {

using core::RunError;
using Member = core::MemberId;

// ㅊㅅ보통, 최소, 최대.
constexpr int kStateNormal = 0;
constexpr int kStateMinimised = 1;
constexpr int kStateMaximised = 2;
// ㅊㅇ창틀무 0, 크기불가 1, 크기가능 2, 대화 3, 도구 4, 크기도구 5.
constexpr int kFrameNone = 0;
// Only the frame values used in tests below have names; value 1 is handled by the range check and
// by Fixed.
constexpr int kFrameSizeable = 2;
constexpr int kFrameDialog = 3;
constexpr int kFrameTool = 4;
constexpr int kFrameSizeableTool = 5;
// Upper bound for the frame range check; values 0 to 5 are accepted.
constexpr int kFrameLast = kFrameSizeableTool;
// ㅊㅇ부모: a window hosting MDI children; ㅊㅇ맨위: a window above the others.
constexpr int kStyleMdiParent = 2;
constexpr int kStyleStayOnTop = 3;
// Styles 0 and 1 pass the range check but only clear the stay-on-top hint and reapply the window
// style.
constexpr int kStyleLast = kStyleStayOnTop;
// The size an icon is read at.
constexpr int kIconSide = 32;
// What 둥근창만들어 returns.
constexpr double kRoundDone = 1;

// Frames 1, 3 and 4 get a fixed size; 0, 2 and 5 stay resizable, so a frameless window can still
// be resized by the program.
bool Fixed(int frame) { return frame != kFrameSizeable && frame != kFrameSizeableTool && frame != kFrameNone; }

// The frame's buttons a flag member stands for.
Qt::WindowType ButtonFlag(Member member) {
    // Only the three button members call this, so any member that is not SystemMenu or
    // MaximizeButton maps to the minimise button.
    switch (member) {
    case Member::SystemMenu: return Qt::WindowSystemMenuHint;
    case Member::MaximizeButton: return Qt::WindowMaximizeButtonHint;
    default: return Qt::WindowMinimizeButtonHint;
    }
}

} // namespace

Value ProgramRunner::windowMember(HostObject& object, ObjectHandle handle, Member member, MemberMode mode,
                                  std::span<const Value> args, const Value* assigned) {
    const bool set = mode == MemberMode::Set;
    // Every member here dereferences the window widget, so it is called only for objects that have
    // one.
    QWidget& window = *object.widget;
    // Window flags change by re-creating the frame: shown again where it was, without the
    // show and resize events of a first show.
    const auto reflag = [&](Qt::WindowFlags flags) {
        const bool shown = window.isVisible();
        const QPoint at = window.pos();
        ++loading_;
        window.setWindowFlags(flags);
        window.move(at);
        if (shown)
            window.show();
        --loading_;
    };
    switch (member) {
    case Member::WindowState: {
        // An MDI child's state is its frame's in the parent's area.
        QWidget& framed = qobject_cast<QMdiSubWindow*>(window.parentWidget()) ? *window.parentWidget() : window;
        if (!set) {
            // Minimised is tested first, so a window that is both minimised and maximised reads as
            // minimised.
            const Qt::WindowStates state = framed.windowState();
            return Value::number(state & Qt::WindowMinimized   ? kStateMinimised
                                 : state & Qt::WindowMaximized ? kStateMaximised
                                                               : kStateNormal);
        }
        const int state = WholeArgument(*assigned);
        if (state < kStateNormal || state > kStateMaximised)
            throw RunError(core::rtBadArgument);
        const Qt::WindowState wanted = state == kStateMinimised ? Qt::WindowMinimized
                                       : state == kStateMaximised ? Qt::WindowMaximized
                                                                  : Qt::WindowNoState;
        // Only the minimised and maximised bits are replaced; other state bits, such as full
        // screen, are kept.
        framed.setWindowState((framed.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)) | wanted);
        return {};
    }
    case Member::WindowFrame: {
        // The frame is read back from the kept value, not from the Qt flags, since several frames
        // can map to the same flags.
        if (!set)
            return keptValue(object, member);
        const int frame = WholeArgument(*assigned);
        if (frame < kFrameNone || frame > kFrameLast)
            throw RunError(core::rtBadArgument);
        // The value is kept before the flags change, so a later read reports it even if the window
        // manager ignores the hints.
        object.kept[member] = Value::number(frame);
        // The three frame hints are cleared first, so switching from a tool frame to a dialog
        // frame does not leave both set.
        Qt::WindowFlags flags = window.windowFlags() & ~(Qt::FramelessWindowHint | Qt::Tool | Qt::Dialog);
        flags |= Qt::Window;
        if (frame == kFrameNone)
            flags |= Qt::FramelessWindowHint;
        else if (frame == kFrameTool || frame == kFrameSizeableTool)
            flags |= Qt::Tool;
        else if (frame == kFrameDialog)
            flags |= Qt::Dialog;
        reflag(flags);
        // A fixed frame freezes the current size. Otherwise the limits are reset, so a window
        // switched from a fixed frame to a sizeable one can be resized again.
        if (Fixed(frame)) {
            window.setFixedSize(window.size());
        } else {
            window.setMinimumSize(0, 0);
            window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        return {};
    }
    case Member::WindowStyle: {
        if (!set)
            return keptValue(object, member);
        const int style = WholeArgument(*assigned);
        if (style < 0 || style > kStyleLast)
            throw RunError(core::rtBadArgument);
        object.kept[member] = Value::number(style);
        auto& view = static_cast<WindowView&>(window);
        // Turning on the MDI area reapplies the style of every loaded window, so windows already
        // loaded can move into the new parent.
        if (style == kStyleMdiParent) {
            view.mdiArea(true);
            for (const auto& loaded : windows_)
                applyWindowStyle(loaded->handle);
        }
        applyWindowStyle(handle);
        // MDI children keep their flags; for a top-level window, any style other than stay-on-top
        // clears that hint.
        if (!qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
            const Qt::WindowFlags flags = window.windowFlags();
            reflag(style == kStyleStayOnTop ? flags | Qt::WindowStaysOnTopHint : flags & ~Qt::WindowStaysOnTopHint);
        }
        return {};
    }
    case Member::ActiveWindow:
        if (set)
            throw RunError(core::rtReadOnly);
        return Value::truth(window.isActiveWindow());
    case Member::ActiveControl:
    case Member::FocusControl: {
        if (member == Member::ActiveControl && !set) {
            // Walks up from the focused widget to the first one with a handle other than the
            // window's own, so focus inside a compound control reports that control. No focus
            // gives no object.
            for (QWidget* focused = window.focusWidget(); focused && focused != &window; focused = focused->parentWidget()) {
                const ObjectHandle found = handleOfWidget(focused);
                if (found != core::kNoObject && found != handle)
                    return Value::object(found);
            }
            return Value::object(core::kNoObject);
        }
        // Assigning the active object and calling FocusControl both land here. The target must be
        // live, belong to this window and have a widget.
        const Value& target = set ? *assigned : ArgumentAt(args, 0);
        HostObject* focused = record(target.asObject());
        if (!focused || !focused->live)
            throw RunError(core::rtNoObject);
        if (focused->window != handle || !focused->widget)
            throw RunError(core::rtBadArgument);
        focused->widget->setFocus(Qt::OtherFocusReason);
        return {};
    }
    case Member::ObjectsAt:
    case Member::ObjectCount: {
        // The window's objects in creation order (handles grow as objects are made).
        std::vector<ObjectHandle> made;
        for (const auto& loaded : windows_) {
            if (loaded->handle != handle)
                continue;
            for (const auto& [name, objectHandle] : loaded->live) {
                if (isLive(objectHandle))
                    made.push_back(objectHandle);
            }
        }
        // Handles grow as objects are made, so sorting them gives creation order.
        std::sort(made.begin(), made.end());
        // The read-only check comes after the collection; it makes no difference to the result.
        if (set)
            throw RunError(core::rtReadOnly);
        if (member == Member::ObjectCount)
            return Value::number(static_cast<double>(made.size()));
        const int index = WholeArgument(ArgumentAt(args, 0));
        // The index is zero-based: with three objects, index 3 raises rtArrayRange.
        if (index < 0 || index >= static_cast<int>(made.size()))
            throw RunError(core::rtArrayRange);
        return Value::object(made[static_cast<std::size_t>(index)]);
    }
    case Member::KeyPreview:
        // The key router reads the window's stored setting.
        if (!set)
            return Value::truth(object.model && object.model->HasProperty("KeyPreview") &&
                                object.model->GetBoolean("KeyPreview"));
        // Without a model, reading gives false and assigning does nothing.
        if (object.model)
            object.model->Set("KeyPreview", assigned->asTruth());
        return {};
    case Member::MainWindow:
        // Without a window marked main, the first loaded is the main one.
        if (!set)
            return Value::truth(mainWindow_ == handle ||
                                (mainWindow_ == core::kNoObject && !windows_.empty() && windows_.front()->handle == handle));
        // Assigning false clears the main window only when this window holds it; otherwise another
        // window's claim stands.
        if (assigned->asTruth())
            mainWindow_ = handle;
        else if (mainWindow_ == handle)
            mainWindow_ = core::kNoObject;
        return {};
    case Member::SystemMenu:
    case Member::MaximizeButton:
    case Member::MinimizeButton: {
        const Qt::WindowType flag = ButtonFlag(member);
        if (!set)
            return Value::truth(window.windowFlags().testFlag(flag));
        // CustomizeWindowHint and WindowTitleHint are added so that the individual button hints
        // are honoured instead of the defaults.
        Qt::WindowFlags flags = window.windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        flags.setFlag(flag, assigned->asTruth());
        // The system menu also governs the close button, so clearing it removes both.
        if (member == Member::SystemMenu)
            flags.setFlag(Qt::WindowCloseButtonHint, assigned->asTruth());
        reflag(flags);
        return {};
    }
    case Member::RoundWindow: {
        // The mask is the ellipse inscribed in the box at x, y with width and height, in window
        // coordinates; the result is always kRoundDone.
        const QRect box(WholeArgument(ArgumentAt(args, 0)), WholeArgument(ArgumentAt(args, 1)),
                        WholeArgument(ArgumentAt(args, 2)), WholeArgument(ArgumentAt(args, 3)));
        window.setMask(QRegion(box, QRegion::Ellipse));
        return Value::number(kRoundDone);
    }
    case Member::WindowIcon: {
        // The icon as a picture: loading into it or copying another icon changes the window's.
        if (!object.icon) {
            object.icon = std::make_shared<Surface>();
            const QIcon current = window.windowIcon();
            if (!current.isNull())
                object.icon->image = current.pixmap(current.actualSize(QSize(kIconSide, kIconSide))).toImage();
            // The change callback does nothing once the window is destroyed, and ignores a null
            // image, so clearing the picture leaves the window's icon as it was.
            QPointer<QWidget> target = &window;
            Surface* raw = object.icon.get();
            object.icon->changed = [target, raw] {
                if (target && !raw->image.isNull())
                    target->setWindowIcon(QIcon(QPixmap::fromImage(raw->image)));
            };
        }
        return boundPicture("TIcon", handle, object.icon, set ? assigned : nullptr);
    }
    case Member::CaptionLeftActive:
    case Member::CaptionLeftInactive:
    case Member::CaptionRightActive:
    case Member::CaptionRightInactive:
    case Member::StandardColors:
    case Member::Scaled:
        // These are only kept and reported; nothing here changes how the window is drawn.
        return keptMember(object, member, set ? assigned : nullptr);
    // Any member not handled above raises rtBadCast.
    default: throw RunError(core::rtBadCast);
    }
}

} // namespace hanu::runtime::host
