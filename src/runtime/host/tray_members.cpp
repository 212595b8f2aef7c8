// The drawing board's members in built programs (tray_board.* is the board): the tray icon and
// its tooltip, showing it, which click opens the popup menu, keeping the windows only in the
// tray, the ten spare icons and the two canvases. The board is made on first use; the tray
// icon's activations fire the board's mouse events (버튼, X, Y at the pointer on the screen).
#include "runtime/host/program_runner.h"

#include "components/qt_text.h"
#include "components/stored_pictures.h"
#include "runtime/core/vm/run_error.h"

#include <string>

namespace hanu::runtime::host {
namespace {

using components::FromCp949;
using components::ToCp949;
using core::RunError;
using M = core::MemberId;
using Activation = TrayBoard::Activation;

// Event ids fired on the board for the tray icon's activations; a click fires a mouse down and a
// mouse up before one of these.
constexpr int kClick = 6;
constexpr int kDoubleClick = 14;
constexpr int kMouseDown = 30;
constexpr int kMouseUp = 32;
// ㅁㅂ좌 0, ㅁㅂ우 1, ㅁㅂ중앙 2.
constexpr double kLeftButton = 0;
constexpr double kRightButton = 1;
constexpr double kMiddleButton = 2;

// The modifier arguments are always false, so a handler reading Shift, Alt or Ctrl on a tray event
// always sees them released; X and Y are screen coordinates, not window ones.
EventArgs MouseArgs(double button, const QPoint& at) {
    return {{"버튼", Value::number(button)}, {"X", Value::number(at.x())}, {"Y", Value::number(at.y())},
            {"Shift", Value::truth(false)},  {"Alt", Value::truth(false)},  {"Ctrl", Value::truth(false)}};
}

} // namespace

// The board is created on the first member access of any kind, so merely reading a tray member
// builds the tray icon and reads the spare icons from the model.
Value ProgramRunner::trayMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                                const Value* assigned) {
    if (!object.tray) {
        std::array<QImage, TrayBoard::kSpareIcons> spares;
        for (int i = 0; i < TrayBoard::kSpareIcons; ++i) {
            // Without a model every spare stays a null image; each spare is read from the stored
            // property IconN.Data, with N from 0 to 9.
            if (object.model)
                spares[static_cast<std::size_t>(i)] =
                    components::StoredImageOf(*object.model, "Icon" + std::to_string(i) + ".Data");
        }
        // The handler captures the handle, not the object, and looks the record up again on each
        // activation, because the object may have been removed or its board retired by then.
        object.tray = std::make_shared<TrayBoard>(icon_, spares, [this, handle](Activation activation, const QPoint& at) {
            HostObject* board = record(handle);
            if (!board || !board->live || !board->tray)
                return;
            // The popup side is read at activation time, so changing the left-popup member takes
            // effect on the next click.
            const bool leftPopup = board->tray->leftPopup();
            switch (activation) {
            case Activation::Click:
            case Activation::Context:
            case Activation::Middle: {
                const double button = activation == Activation::Click     ? kLeftButton
                                      : activation == Activation::Context ? kRightButton
                                                                          : kMiddleButton;
                // Down then up, then the click event for a left click only; for example a right
                // click with leftPopup false fires down and up with button 1, then opens the popup
                // menu.
                fire(handle, kMouseDown, MouseArgs(button, at));
                fire(handle, kMouseUp, MouseArgs(button, at));
                if (activation == Activation::Click)
                    fire(handle, kClick);
                // The popup belongs to exactly one button: left when leftPopup is set, right
                // otherwise; a middle click never opens it.
                if ((activation == Activation::Click && leftPopup) || (activation == Activation::Context && !leftPopup))
                    popUpMenu(handle, at);
                break;
            }
            // A double click fires only the double-click event, with no mouse down, up or
            // arguments.
            case Activation::DoubleClick: fire(handle, kDoubleClick); break;
            }
        });
    }
    TrayBoard& board = *object.tray;
    const bool set = mode == MemberMode::Set;
    // Shared getter and setter for the truth members: reading returns the current value; setting
    // passes the assigned value's truth to apply and returns an empty value.
    const auto flag = [&](bool value, auto apply) -> Value {
        if (!set)
            return Value::truth(value);
        apply(assigned->asTruth());
        return {};
    };
    const auto icon = [&](const std::shared_ptr<Surface>& surface) {
        return boundPicture("TIcon", handle, surface, set ? assigned : nullptr);
    };
    // Both canvases are read-only members; assigning to one raises rtReadOnly before the canvas is
    // made.
    const auto canvas = [&](std::shared_ptr<Surface> surface) -> Value {
        if (set)
            throw RunError(core::rtReadOnly);
        return Value::object(boundAuxiliary("TCanvas", handle, std::move(surface)));
    };
    switch (member) {
    case M::TrayIcon: return icon(board.trayIcon());
    case M::TrayShown: return flag(board.shown(), [&](bool on) { board.setShown(on); });
    case M::TrayLeftPopup: return flag(board.leftPopup(), [&](bool on) { board.setLeftPopup(on); });
    case M::TrayOnly: return flag(board.trayOnly(), [&](bool on) { board.setTrayOnly(on); });
    // The tooltip is held as Unicode and crosses to the program as CP949 in both directions.
    case M::TrayHint:
        if (!set)
            return Value::text(ToCp949(board.tip()));
        board.setTip(FromCp949(assigned->asText()));
        return {};
    case M::TrayFront: return canvas(board.front());
    case M::TrayBack: return canvas(board.back());
    default: break;
    }
    // The spare icons' member ids are mapped by their distance from TraySpareIcon0: the id three
    // past it reads spare 3.
    const int spare = static_cast<int>(member) - static_cast<int>(M::TraySpareIcon0);
    // Any other member id is an internal inconsistency rather than a program error, so it raises
    // logic_error instead of a RunError.
    if (spare < 0 || spare >= TrayBoard::kSpareIcons)
        throw std::logic_error("a drawing board member without a handler");
    return icon(board.spareIcon(spare));
}

} // namespace hanu::runtime::host
