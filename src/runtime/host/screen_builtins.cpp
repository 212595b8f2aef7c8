// The screen, the pointer, the keyboard and the hints of a running program: the pointer's
// place (마우스좌표X/Y), the program-wide cursor (화면커서) and added cursors (커서추가),
// the installed fonts (화면글꼴들), a copy of the screen (화면저장해), held keys (자판상태), the
// balloon hints' settings (풍선말…) and the about box (정보창보여).
#include "runtime/host/program_runner.h"

#include "components/qt_text.h"
#include "platform/codepage.h"
#include "platform/latin_case.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/colors.h"

#include <QApplication>
#include <QCursor>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <algorithm>

namespace hanu::runtime::host {

namespace {

using core::RunError;

constexpr double kHintColor = -2147483624; // ㅅ안내배경
// Cursor number 0 means no override cursor is pushed; 화면커서 falls back to it for any number
// cursors_ has no cursor for.
constexpr int kStandardCursor = 0;         // ㅋㅅ표준
constexpr int kAboutIconSize = 48;

// Turns a script number into an int by clamping it to ±1e9 and then truncating toward zero, so an
// out-of-range double never reaches the cast. For example, 3e9 gives 1000000000 and -2.7 gives -2.
int Whole(double value) {
    constexpr double kLimit = 1e9;
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

} // namespace

// Copies a rectangle of the primary screen's desktop. When that grab comes back null, it builds a
// white image of the area's size from the visible views of the program's windows.
QImage ProgramRunner::screenArea(const QRect& area) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QPixmap shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
        if (!shot.isNull())
            return shot.toImage();
    }
    // Where the platform keeps the screen to itself, the program's own windows are copied.
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Each visible view is drawn at its offset from the area's corner: a view at (100,50) with the
    // area at (80,40) lands at (20,10). Parts outside the area are clipped, and uncovered pixels
    // stay white.
    for (const auto& window : windows_) {
        if (window->view && window->view->isVisible())
            painter.drawPixmap(window->view->geometry().topLeft() - area.topLeft(), window->view->grab());
    }
    return image;
}

void ProgramRunner::addScreenBuiltins() {
    const auto add = [this](const char* name, core::HostBuiltin handler) {
        builtins_.emplace(platform::upperName(platform::codepage::utf8ToCp949(name)), std::move(handler));
    };
    // One factory serves both coordinates, and writing one axis keeps the pointer's current other
    // axis. With the pointer at (300,200), setting 마우스좌표X to 50 asks for (50,200).
    const auto pointer = [](bool vertical) {
        return [vertical](core::BuiltinCall& call) {
            QPoint at = QCursor::pos();
            if (!call.assigned)
                return Value::number(vertical ? at.y() : at.x());
            (vertical ? at.ry() : at.rx()) = Whole(call.assigned->asNumber());
            QCursor::setPos(at); // ignored where the platform forbids moving the pointer
            return Value();
        };
    };
    add("마우스좌표X", pointer(false));
    add("마우스좌표Y", pointer(true));
    add("화면커서", [this](core::BuiltinCall& call) {
        if (!call.assigned)
            return Value::number(screenCursor_);
        const int number = Whole(call.assigned->asNumber());
        const std::optional<QCursor> cursor = cursors_.cursor(number);
        // A non-standard screenCursor_ means this builtin pushed one override cursor earlier.
        // Popping it before pushing the next one keeps the override stack from growing with each
        // assignment. An unknown number ends with the standard cursor and nothing pushed.
        if (screenCursor_ != kStandardCursor)
            QGuiApplication::restoreOverrideCursor();
        screenCursor_ = cursor ? number : kStandardCursor;
        if (cursor)
            QGuiApplication::setOverrideCursor(*cursor);
        return Value();
    });
    add("커서추가", [this](core::BuiltinCall& call) {
        const int number = Whole(core::NumberArgument(call, 0));
        const auto picture = static_cast<ObjectHandle>(Whole(core::NumberArgument(call, 1)));
        const HostObject* object = record(picture);
        if (number <= 0 || !object || !object->live || !object->surface || object->surface->image.isNull())
            throw RunError(core::rtBadArgument);
        // Closing the open painter first means that drawing done so far is in the image before it
        // is copied into the cursor.
        object->surface->finish();
        cursors_.add(number, QCursor(QPixmap::fromImage(object->surface->image)));
        return Value();
    });
    add("화면글꼴들", [this](core::BuiltinCall& call) {
        // The font list is read-only. Each read builds a new TStringList auxiliary holding every
        // installed family name in CP949.
        if (call.assigned)
            throw RunError(core::rtReadOnly);
        const ObjectHandle list = newAuxiliary(script::typeCodeOfClassName("TStringList"));
        for (const QString& family : QFontDatabase::families())
            objects_[list].lines.push_back(components::ToCp949(family));
        return Value::object(list);
    });
    add("화면저장해", [this](core::BuiltinCall& call) {
        // Argument 4 names the picture that receives the copy. It is checked before the rectangle
        // is read, so a missing picture fails with rtNoObject even when the rectangle is empty.
        const ObjectHandle picture = call.args.size() > 4 ? call.args[4].asObject() : core::kNoObject;
        HostObject* object = record(picture);
        if (!object || !object->live)
            throw RunError(core::rtNoObject);
        const QRect area(Whole(core::NumberArgument(call, 0)), Whole(core::NumberArgument(call, 1)),
                         Whole(core::NumberArgument(call, 2)), Whole(core::NumberArgument(call, 3)));
        // A zero or negative width or height leaves the picture untouched.
        if (area.width() <= 0 || area.height() <= 0)
            return Value();
        if (!object->surface)
            object->surface = std::make_shared<Surface>();
        // Any painter still open on the old image is closed before the image is replaced. The copy
        // is converted to premultiplied ARGB, the format Surface::cover grows layers in, and the
        // owner is then refreshed.
        object->surface->finish();
        object->surface->image = screenArea(area).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        object->surface->modified = true;
        object->surface->refresh();
        return Value();
    });
    add("자판상태", [this](core::BuiltinCall& call) {
        return Value::truth(keys_->held(Whole(core::NumberArgument(call, 0))));
    });
    add("풍선말숨겨", [this](core::BuiltinCall&) {
        hints_->hide();
        return Value();
    });
    add("풍선말색상", [this](core::BuiltinCall& call) {
        if (!call.assigned)
            return Value::number(hintColor_);
        // The raw number is stored, so reading gives back exactly what was assigned; only the hint
        // manager gets the converted colour.
        hintColor_ = call.assigned->asNumber();
        hints_->setColor(ToColor(hintColor_));
        return Value();
    });
    // Builds a read/write builtin from a HintManager getter and setter. Assigned times below 0 are
    // stored as 0, so -5 becomes 0.
    const auto time = [this](int (HintManager::*get)() const, void (HintManager::*set)(int)) {
        return [this, get, set](core::BuiltinCall& call) {
            if (!call.assigned)
                return Value::number(((*hints_).*get)());
            ((*hints_).*set)(std::max(0, Whole(call.assigned->asNumber())));
            return Value();
        };
    };
    add("풍선말시간", time(&HintManager::hoverTime, &HintManager::setHoverTime));
    add("풍선말최소시간", time(&HintManager::reshowTime, &HintManager::setReshowTime));
    add("풍선말숨김시간", time(&HintManager::stayTime, &HintManager::setStayTime));
    add("정보창보여", [this](core::BuiltinCall& call) {
        refuseDialogWhilePainting();
        // Missing title or text arguments become empty. The icon defaults to the program's icon at
        // 48×48 and is replaced by argument 2's picture only when that handle names a live object
        // with a non-empty image.
        const std::string title = call.args.size() > 0 ? call.args[0].asText() : std::string();
        const std::string text = call.args.size() > 1 ? call.args[1].asText() : std::string();
        QPixmap picture = icon_.pixmap(QSize(kAboutIconSize, kAboutIconSize));
        const auto iconHandle = static_cast<ObjectHandle>(Whole(core::NumberArgument(call, 2)));
        if (const HostObject* object = iconHandle != core::kNoObject ? record(iconHandle) : nullptr;
            object && object->live && object->surface && !object->surface->image.isNull())
            picture = QPixmap::fromImage(object->surface->image);
        prompter_.ask(QMessageBox::Information, components::FromCp949(title), components::FromCp949(text),
                      {QStringLiteral("확인")}, 0, 0, picture);
        // rethrowPending runs after the modal box has closed, so a pending run error is raised
        // from this call; otherwise the call gives true.
        rethrowPending();
        return Value::truth(true);
    });
}

} // namespace hanu::runtime::host
