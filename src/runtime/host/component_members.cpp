// The members of our own drawn components in built programs: the gauge's colours, range,
// position and look, the effect label's effects and colours, and the picture box's effect —
// its number and cell size, the shaped window, playing it (`효과그려` returns when it has finished) and the
// effect dialog — and the media player's volume levels. While a replay runs, the effect dialog is
// not shown: the next queued answer gives "EFFECT, DOT SIZE", or 취소.
#include "runtime/host/program_runner.h"

#include "components/effect_label.h"
#include "components/gauge.h"
#include "components/shaped_window.h"
#include "components/qt_text.h"
#include "components/volume_control.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/colors.h"
#include "runtime/host/member_arguments.h"

#include <QRegularExpression>

#include <array>

namespace hanu::runtime::host {
namespace {

using components::EffectLabelLook;
using components::GaugeLook;
using core::RunError;
using M = core::MemberId;

// The gauge's shapes, by number: four bar directions, the pie and the needle.
constexpr int kLastGaugeDirection = static_cast<int>(GaugeLook::Direction::Needle);
// The effect label's 3-D styles by name, and their bits.
constexpr const char* kRaiseSunkNone = "ㅇㅊ무효";
constexpr const char* kRaiseSunkSunk = "ㅇㅊ음각";
constexpr const char* kRaiseSunkRaise = "ㅇㅊ양각";
constexpr unsigned kRaiseSunkBits = components::as3DSunk | components::as3DRaise;
// The label's text alignments by number: left, right, centre.
constexpr std::array<Qt::Alignment::Int, 3> kTextAlignments = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};

// Looks up the object's widget as the asked class and throws rtBadCast when the widget is missing
// or of another class, so a picture-box member used on the wrong control ends as a run error.
template <typename Widget>
Widget& Control(HostObject& object) {
    auto* widget = qobject_cast<Widget*>(object.widget.data());
    if (!widget)
        throw RunError(core::rtBadCast);
    return *widget;
}

// A property of a look: read, or written and given back to the control.
template <typename Look, typename Apply>
class LookAccess {
public:
    // The look is held as a copy. A write changes that copy and then hands the whole look to
    // apply, so the control only changes through apply. A null assigned means the member is being
    // read.
    LookAccess(Look look, const Value* assigned, Apply apply) : look_(std::move(look)), assigned_(assigned), apply_(apply) {}

    // With no assigned value this returns get(look_). Otherwise it runs set, then applies the
    // entire look and returns an empty Value. Every write therefore reapplies all fields, not only
    // the changed one.
    template <typename Get, typename Set>
    Value field(Get get, Set set) {
        if (!assigned_)
            return get(look_);
        set(look_, *assigned_);
        apply_(look_);
        return {};
    }
    // Colours cross between the language's number and QColor through FromColor and ToColor, in
    // both directions.
    Value color(QColor Look::*member) {
        return field([member](const Look& l) { return Value::number(FromColor(l.*member)); },
                     [member](Look& l, const Value& v) { l.*member = ToColor(v.asNumber()); });
    }
    Value flag(bool Look::*member) {
        return field([member](const Look& l) { return Value::truth(l.*member); },
                     [member](Look& l, const Value& v) { l.*member = v.asTruth(); });
    }
    // A written value goes through WholeArgument before it is stored in the int field.
    Value whole(int Look::*member) {
        return field([member](const Look& l) { return Value::number(l.*member); },
                     [member](Look& l, const Value& v) { l.*member = WholeArgument(v); });
    }
    // Reading tests the bit in artStyle. Writing true ORs the bit in and writing false masks it
    // out, and other bits are left alone. For example, setting asOutlined on a look that has
    // as3DSunk keeps as3DSunk.
    Value styleBit(unsigned bit) {
        return field([bit](const Look& l) { return Value::truth((l.artStyle & bit) != 0); },
                     [bit](Look& l, const Value& v) { l.artStyle = v.asTruth() ? l.artStyle | bit : l.artStyle & ~bit; });
    }

private:
    Look look_;
    const Value* assigned_;
    Apply apply_;
};

Value gaugeMember(components::TQVPrgBar& gauge, M member, const Value* assigned) {
    // Each call builds a fresh LookAccess from gauge.look(). The apply lambda holds the gauge by
    // reference and lives only for this call.
    LookAccess access(gauge.look(), assigned, [&gauge](const GaugeLook& look) { gauge.setLook(look); });
    switch (member) {
    case M::GaugeBackColor: return access.color(&GaugeLook::backgroundColor);
    case M::GaugeBarColor1: return access.color(&GaugeLook::barColor1);
    case M::GaugeBarColor2: return access.color(&GaugeLook::barColor2);
    case M::GaugeBarColor3: return access.color(&GaugeLook::barColor3);
    case M::GaugeBorder: return access.flag(&GaugeLook::showBorder);
    case M::GaugeSect: return access.flag(&GaugeLook::sect);
    case M::GaugeShowText: return access.flag(&GaugeLook::showPosText);
    case M::GaugeMax: return access.whole(&GaugeLook::max);
    case M::GaugeMin: return access.whole(&GaugeLook::min);
    case M::GaugeKind:
        // The shape is read and written as its enum number. A write outside 0..kLastGaugeDirection
        // throws inside set, before apply runs, so the gauge keeps its old look.
        return access.field([](const GaugeLook& l) { return Value::number(static_cast<int>(l.direction)); },
                            [](GaugeLook& l, const Value& v) {
                                const int direction = WholeArgument(v);
                                if (direction < 0 || direction > kLastGaugeDirection)
                                    throw RunError(core::rtBadArgument);
                                l.direction = static_cast<GaugeLook::Direction>(direction);
                            });
    case M::GaugePosition:
        // The position does not live in the look: it goes straight through position and
        // setPosition.
        if (!assigned)
            return Value::number(gauge.position());
        gauge.setPosition(WholeArgument(*assigned));
        return {};
    // componentMember sends any member here once the widget is a gauge, so a member not listed
    // above throws std::logic_error rather than a RunError.
    default: throw std::logic_error("a gauge member without a handler");
    }
}

Value labelMember(components::TQVMulLabel& label, M member, const Value* assigned) {
    LookAccess access(label.look(), assigned, [&label](const EffectLabelLook& look) { label.setLook(look); });
    switch (member) {
    case M::LabelOutlined: return access.styleBit(components::asOutlined);
    case M::LabelBitmapFit: return access.styleBit(components::asBitmapFit);
    case M::LabelOutlineColor: return access.color(&EffectLabelLook::outlineColor);
    case M::LabelShadowColor: return access.color(&EffectLabelLook::shadowColor);
    case M::LabelColor: return access.color(&EffectLabelLook::color);
    case M::LabelShadowLength: return access.whole(&EffectLabelLook::shadowLength);
    case M::LabelTransparent: return access.flag(&EffectLabelLook::transparent);
    case M::LabelRaiseSunk:
        // Reading tests as3DSunk first, so a look with both bits set reads as the sunk name. The
        // name goes back as CP949 text.
        return access.field(
            [](const EffectLabelLook& l) {
                const char* name = l.artStyle & components::as3DSunk    ? kRaiseSunkSunk
                                   : l.artStyle & components::as3DRaise ? kRaiseSunkRaise
                                                                        : kRaiseSunkNone;
                return Value::text(components::ToCp949(QString::fromUtf8(name)));
            },
            [](EffectLabelLook& l, const Value& v) {
                const QString name = components::FromCp949(v.asText());
                // Both 3-D bits are cleared before the name is matched. Any name other than the
                // sunk or raised one, kRaiseSunkNone included, leaves both bits clear.
                l.artStyle &= ~kRaiseSunkBits;
                if (name == QString::fromUtf8(kRaiseSunkSunk))
                    l.artStyle |= components::as3DSunk;
                else if (name == QString::fromUtf8(kRaiseSunkRaise))
                    l.artStyle |= components::as3DRaise;
            });
    case M::LabelTextAlign:
        return access.field(
            [](const EffectLabelLook& l) {
                // Reading looks for an exact match in kTextAlignments, and an alignment not in the
                // table reads as 0. A write of 0..2 picks the entry (2 gives AlignHCenter);
                // anything else throws rtBadArgument.
                for (std::size_t i = 0; i < kTextAlignments.size(); ++i)
                    if (l.textAlign == Qt::Alignment(kTextAlignments[i]))
                        return Value::number(static_cast<double>(i));
                return Value::number(0);
            },
            [](EffectLabelLook& l, const Value& v) {
                const int align = WholeArgument(v);
                if (align < 0 || align >= static_cast<int>(kTextAlignments.size()))
                    throw RunError(core::rtBadArgument);
                l.textAlign = Qt::Alignment(kTextAlignments[static_cast<std::size_t>(align)]);
            });
    default: throw std::logic_error("an effect label member without a handler");
    }
}

// A volume level: each read and write opens the mixer, uses it and closes it.
Value volumeMember(M member, const Value* assigned) {
    // The mixer is opened for this one read or write and closed when the unique_ptr goes out of
    // scope at return.
    const std::unique_ptr<components::Mixer> mixer = components::OpenSystemMixer();
    // volume is declared after mixer and so is destroyed before it, while the mixer it refers to
    // is still open.
    components::TQVVolum volume(*mixer);
    using Get = unsigned (components::TQVVolum::*)() const;
    using Set = void (components::TQVVolum::*)(unsigned);
    // Picks the getter and setter for the member. The default branch serves VolumeCd and any
    // member not named above.
    const auto [get, set] = [member]() -> std::pair<Get, Set> {
        switch (member) {
        case M::VolumeMaster: return {&components::TQVVolum::MasterVol, &components::TQVVolum::SetMasterVol};
        case M::VolumeRecording: return {&components::TQVVolum::RecVol, &components::TQVVolum::SetRecVol};
        case M::VolumeWave: return {&components::TQVVolum::WavVol, &components::TQVVolum::SetWavVol};
        default: return {&components::TQVVolum::CDVol, &components::TQVVolum::SetCDVol};
        }
    }();
    if (!assigned)
        return Value::number((volume.*get)());
    (volume.*set)(static_cast<unsigned>(std::max(0, WholeArgument(*assigned))));
    return {};
}

} // namespace

Value ProgramRunner::componentMember(HostObject& object, core::MemberId member, MemberMode mode,
                                     const Value* assigned) {
    // Only MemberMode::Set passes the assigned value on; every other mode is treated as a read.
    const Value* written = mode == MemberMode::Set ? assigned : nullptr;
    switch (member) {
    case M::PictureEffect: {
        auto& box = Control<components::TQVGraphicEx>(object);
        if (!written)
            return Value::number(box.effect());
        box.setEffect(WholeArgument(*written));
        return {};
    }
    case M::PictureBoxWidth: {
        auto& box = Control<components::TQVGraphicEx>(object);
        if (!written)
            return Value::number(box.boxWidth());
        box.setBoxWidth(WholeArgument(*written));
        return {};
    }
    // The shaped window is a TQVCoolForm, not the TQVGraphicEx used by the other picture members,
    // so a plain picture box throws rtBadCast here.
    case M::PictureShaped: {
        auto& box = Control<components::TQVCoolForm>(object);
        if (!written)
            return Value::truth(box.transFrmed());
        box.setTransFrmed(written->asTruth());
        return {};
    }
    case M::PictureDrawEffect:
        // This member ignores the mode and any assigned value; it always plays the effect.
        Control<components::TQVGraphicEx>(object).PlayEffect();
        return {};
    case M::PictureEffectDialog: {
        auto& box = Control<components::TQVGraphicEx>(object);
        // Outside a replay the real dialog is shown, and the result comes from whatever the dialog
        // itself does to the box.
        if (!prompter_.scripted()) {
            box.ShowEffectDialog();
            return {};
        }
        QString answer;
        // If no queued answer is taken, the member returns with the box unchanged.
        if (!prompter_.takeChoice(QStringLiteral("효과창"), answer))
            return {};
        // Commas and whitespace both split the answer, so "3, 8" and "3 8" each give the parts "3"
        // and "8".
        const QStringList parts = answer.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
        bool effectOk = false, dotOk = false;
        // A missing part reads as an empty string, which fails toInt. An answer of just "3"
        // therefore throws rtBadArgument, as does any non-number.
        const int effect = parts.value(0).toInt(&effectOk);
        const int dotSize = parts.value(1).toInt(&dotOk);
        if (!effectOk || !dotOk)
            throw RunError(core::rtBadArgument);
        box.setEffect(effect);
        // The dot size from a replay is raised to at least kLeastBoxWidth. The PictureBoxWidth
        // member above passes its value on without that floor.
        box.setBoxWidth(std::max(dotSize, components::TQVGraphicEx::kLeastBoxWidth));
        return {};
    }
    case M::VolumeMaster:
    case M::VolumeRecording:
    case M::VolumeWave:
    case M::VolumeCd: return volumeMember(member, written);
    default: break;
    }
    // Members not handled above are routed by the widget's class: a gauge first, then an effect
    // label. Any other widget throws rtBadCast.
    if (auto* gauge = qobject_cast<components::TQVPrgBar*>(object.widget.data()))
        return gaugeMember(*gauge, member, written);
    if (auto* label = qobject_cast<components::TQVMulLabel*>(object.widget.data()))
        return labelMember(*label, member, written);
    throw RunError(core::rtBadCast);
}

} // namespace hanu::runtime::host
