// Fonts (TFont): a control's font (`버튼1.글꼴`, bound to the control), a canvas's font (bound
// to the canvas's surface) or a free one (declared, or a dialog's). A memo's text attributes
// (TTextAttrib) are fonts too: its default ones its own font, its selection's the format of
// the selected text. Assigning a font to a property copies it. The classic Korean families
// are served by the installed Korean fonts.
#include "runtime/host/program_runner.h"

#include "components/effect_label.h"
#include "components/qt_text.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/colors.h"

#include <QFontInfo>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <cmath>

namespace hanu::runtime::host {
namespace {

using components::FromCp949;
using components::ToCp949;
using core::RunError;
using M = core::MemberId;

constexpr double kPointsPerInch = 72.0;
constexpr int kPitchVariable = 1;
constexpr int kPitchFixed = 2;

// The text colour role of a control's font.
QPalette::ColorRole TextRole(const QWidget& widget) {
    return widget.foregroundRole();
}

// The font and colour of a memo's selection: those of its first character, or of the text
// typed next when nothing is selected; what the format leaves unset is the memo's own.
FontState SelectionFont(const QPlainTextEdit& memo) {
    QTextCursor cursor = memo.textCursor();
    if (cursor.hasSelection()) {
        cursor.setPosition(cursor.selectionStart());
        cursor.movePosition(QTextCursor::NextCharacter);
    }
    const QTextCharFormat format = cursor.charFormat();
    const QColor color = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                           : memo.palette().color(TextRole(memo));
    return {format.font().resolve(memo.font()), color};
}

double Dpi(const QWidget* widget) { return widget ? widget->logicalDpiY() : 96.0; }

} // namespace

Value ProgramRunner::fontMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                                std::span<const Value> args, const Value* assigned) {
    const bool set = mode == MemberMode::Set;
    // A control's own font as a bound font object, or a copy of another font into it.
    if (member == M::Font) {
        QWidget* widget = object.widget;
        if (!widget)
            throw RunError(core::rtBadCast);
        if (!set)
            return Value::object(boundAuxiliary("TFont", handle, nullptr));
        HostObject* source = record(assigned->asObject());
        if (!source || !source->live)
            throw RunError(core::rtNoObject);
        FontState copied;
        if (source->surface) {
            copied = source->surface->font;
        } else if (HostObject* owner = record(source->owner); owner && owner->widget) {
            copied.font = owner->widget->font();
            copied.color = owner->widget->palette().color(TextRole(*owner->widget));
        } else {
            throw RunError(core::rtNoObject);
        }
        widget->setFont(copied.font);
        QPalette palette = widget->palette();
        palette.setColor(TextRole(*widget), copied.color);
        widget->setPalette(palette);
        object.common.parentFont = false;
        return {};
    }

    // The font this object acts on: a surface's, or its owner control's.
    QWidget* control = nullptr;
    if (!object.surface) {
        HostObject* owner = record(object.owner);
        control = owner ? owner->widget.data() : nullptr;
        if (!control)
            object.surface = std::make_shared<Surface>(); // a free font
    }
    // A memo's selection attributes act on the format of its selection instead.
    QPlainTextEdit* selectionOf = object.selectionFormat ? qobject_cast<QPlainTextEdit*>(control) : nullptr;
    FontState state = selectionOf ? SelectionFont(*selectionOf)
                      : control   ? FontState{control->font(), control->palette().color(TextRole(*control))}
                                  : object.surface->font;
    const auto store = [&] {
        if (selectionOf) {
            QTextCharFormat format;
            format.setFont(state.font);
            format.setForeground(state.color);
            QTextCursor cursor = selectionOf->textCursor();
            if (cursor.hasSelection())
                cursor.mergeCharFormat(format);
            else
                selectionOf->mergeCurrentCharFormat(format);
        } else if (control) {
            if (HostObject* owner = record(object.owner))
                owner->common.parentFont = false;
            control->setFont(state.font);
            QPalette palette = control->palette();
            palette.setColor(TextRole(*control), state.color);
            control->setPalette(palette);
            // The effect label draws its lines in a colour of its own look.
            if (auto* label = qobject_cast<components::TQVMulLabel*>(control)) {
                components::EffectLabelLook look = label->look();
                look.fontColor = state.color;
                label->setLook(look);
            }
        } else {
            object.surface->finish();
            object.surface->font = state;
        }
    };
    const double dpi = Dpi(control);
    switch (member) {
    case M::FontName:
        if (!set)
            return Value::text(ToCp949(state.font.family()));
        state.font.setFamily(FromCp949(assigned->asText()));
        break;
    case M::FontSize:
        if (!set) {
            const double points = state.font.pointSizeF() > 0 ? state.font.pointSizeF()
                                                                : state.font.pixelSize() * kPointsPerInch / dpi;
            return Value::number(std::round(points));
        }
        if (assigned->asNumber() > 0)
            state.font.setPointSizeF(assigned->asNumber());
        break;
    case M::FontHeight:
        if (!set) {
            const double pixels = state.font.pixelSize() > 0 ? state.font.pixelSize()
                                                             : state.font.pointSizeF() * dpi / kPointsPerInch;
            return Value::number(-std::round(pixels));
        }
        if (std::fabs(assigned->asNumber()) >= 1)
            state.font.setPixelSize(static_cast<int>(std::fabs(std::trunc(assigned->asNumber()))));
        break;
    case M::FontColor:
        if (!set)
            return Value::number(FromColor(state.color));
        state.color = ToColor(assigned->asNumber());
        break;
    case M::FontPitch:
        if (!set)
            return Value::number(state.font.fixedPitch() ? kPitchFixed
                                                         : state.font.styleHint() == QFont::AnyStyle ? 0
                                                                                                     : kPitchVariable);
        state.font.setFixedPitch(static_cast<int>(assigned->asNumber()) == kPitchFixed);
        state.font.setStyleHint(static_cast<int>(assigned->asNumber()) == kPitchFixed ? QFont::Monospace
                                : static_cast<int>(assigned->asNumber()) == kPitchVariable ? QFont::SansSerif
                                                                                          : QFont::AnyStyle);
        break;
    case M::FontStyle:
        state.font.setBold(args.size() > 0 && args[0].asTruth());
        state.font.setItalic(args.size() > 1 && args[1].asTruth());
        state.font.setUnderline(args.size() > 2 && args[2].asTruth());
        state.font.setStrikeOut(args.size() > 3 && args[3].asTruth());
        break;
    case M::FontHandle:
        if (set)
            throw RunError(core::rtReadOnly);
        return Value::number(handle);
    case M::FontAssign: {
        if (args.empty())
            throw RunError(core::rtBadArgument);
        HostObject* source = record(args[0].asObject());
        if (!source || !source->live)
            throw RunError(core::rtNoObject);
        if (source->surface) {
            state = source->surface->font;
        } else if (HostObject* owner = record(source->owner); owner && owner->widget) {
            state = {owner->widget->font(), owner->widget->palette().color(TextRole(*owner->widget))};
        }
        break;
    }
    default: throw std::logic_error("a font member without a handler");
    }
    store();
    return {};
}

} // namespace hanu::runtime::host
