// The members of the media player (ㅎ매체재생기) and the animation (ㅎ동화) in built programs.
// The media player's times are read and written in its 단위양식 and kept in milliseconds;
// playing, seeking and recording before a successful 열어 is error 35. A file that cannot be
// opened, a recording that cannot be saved or played is error 105; recording without a
// microphone and a disc tray without the system's `eject` are error 103 with the reason. The
// animation's 그림 is a bitmap holding the frame on show and the GIF file it plays: a bitmap
// read from a GIF gives the animation every frame, any other picture shows still.
#include "runtime/host/program_runner.h"

#include "components/animation_view.h"
#include "components/media_panel.h"
#include "components/qt_text.h"
#include "components/stored_pictures.h"
#include "objects/object_kind.h"
#include "runtime/core/lib/media_time.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/member_arguments.h"

#include <QProcess>
#include <QStandardPaths>

namespace hanu::runtime::host {
namespace {

namespace kind = objects::kind;
using components::AnimationView;
using components::MediaPanel;
using core::MediaTimeFormat;
using core::RunError;
using M = core::MemberId;

// 단계전진 and 단계후진 move this far unless the program sets 단계.
constexpr double kDefaultStepMs = 1000;
// ㅈㅇ자동선택 … ㅈㅇWAV.
constexpr int kLastDeviceType = 12;
// A media player plays one track.
constexpr int kTrackCount = 1;
// The device id reported while the panel has a file open; 0 is reported otherwise.
constexpr int kOpenDevice = 1;
// The disc tray: the system's `eject`, given this long.
constexpr const char* kEjectProgram = "eject";
// When eject has not finished after this many milliseconds, it is killed and then reaped before
// its exit status is checked, so a hung tray also ends as an error.
constexpr int kEjectLimitMs = 15000;

// Casts the object's widget to the expected control type and throws rtBadCast when it is some
// other kind.
template <typename Widget>
Widget& Control(HostObject& object) {
    auto* widget = qobject_cast<Widget*>(object.widget.data());
    if (!widget)
        throw RunError(core::rtBadCast);
    return *widget;
}

// Calls that need an open file go through here, so they throw rtMediaNotOpen rather than acting on
// a closed panel.
MediaPanel& OpenPanel(HostObject& object) {
    auto& panel = Control<MediaPanel>(object);
    if (!panel.isOpen())
        throw RunError(core::rtMediaNotOpen);
    return panel;
}

// Opens or closes the disc tray.
void RunEject(bool closeTray) {
    // The executable is looked up on the search path. When it is absent, the error is raised
    // before any process is started.
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(kEjectProgram));
    if (program.isEmpty())
        throw RunError(core::rtUnsupported, components::ToCp949(QStringLiteral("eject 명령이 없습니다")));
    QProcess eject;
    // "-t" asks eject to close the tray; no arguments opens it.
    eject.start(program, closeTray ? QStringList{QStringLiteral("-t")} : QStringList{});
    if (!eject.waitForFinished(kEjectLimitMs)) {
        eject.kill();
        eject.waitForFinished();
    }
    // A kill or a nonzero exit code both count as failure.
    if (eject.exitStatus() != QProcess::NormalExit || eject.exitCode() != 0)
        throw RunError(core::rtUnsupported, components::ToCp949(QStringLiteral("광디스크 드라이브를 열고 닫을 수 없습니다")));
}

} // namespace

// Sets up a new control from its stored model, with defaults for properties the model lacks. For
// the panel, AutoRewind defaults to on, the file name to empty, the device type to 0, the time
// format to milliseconds and the step to 1000 ms. For the animation, Transparent and Loop default
// to on, Stretch, AutoSize and Animated to off. A stored animation file is tried first and the
// still frame is the fallback. The frame is set before playback starts.
void ProgramRunner::initMedia(HostObject& object) {
    // Reports false when there is no model, so the panel branch works without one; the animation
    // branch returns early instead.
    const auto stored = [&object](const char* property) { return object.model && object.model->HasProperty(property); };
    if (auto* panel = qobject_cast<MediaPanel*>(object.widget.data())) {
        panel->setAutoRewind(!stored("AutoRewind") || object.model->GetBoolean("AutoRewind"));
        object.kept[M::MediaFileName] = Value::text(stored("Filename") ? object.model->GetText("Filename") : std::string());
        object.kept[M::MediaDeviceType] =
            Value::number(stored("DeviceType") ? static_cast<double>(object.model->GetInteger("DeviceType")) : 0);
        // AutoOpen starts off whatever the model holds, so assigning the file name during loading
        // never opens it.
        object.kept[M::MediaAutoOpen] = Value::truth(false);
        object.kept[M::MediaTimeFormat] = Value::number(static_cast<int>(MediaTimeFormat::Milliseconds));
        object.kept[M::MediaStep] = Value::number(kDefaultStepMs);
        return;
    }
    auto* view = qobject_cast<AnimationView*>(object.widget.data());
    if (!view || !object.model)
        return;
    const auto flag = [&](const char* property, bool fallback) {
        return stored(property) ? object.model->GetBoolean(property) : fallback;
    };
    view->setTransparentBackground(flag("Transparent", true));
    view->setStretched(flag("Stretch", false));
    view->setAutoSized(flag("AutoSize", false));
    view->setLoop(flag("Loop", true));
    const std::string file = components::StoredAnimationFileOf(*object.model);
    if (file.empty() || !view->setAnimation(QByteArray::fromStdString(file)))
        view->setStill(components::AnimationFrameOf(*object.model));
    if (stored("FrameIndex"))
        view->setFrame(static_cast<int>(object.model->GetInteger("FrameIndex")));
    view->setPlaying(flag("Animated", false));
}

// Reads, writes or calls one member. Animation views go to animationMember. written is non-null
// only for a Set, and args are read only by the recording calls.
Value ProgramRunner::mediaMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                                 std::span<const Value> args, const Value* assigned) {
    const Value* written = mode == MemberMode::Set ? assigned : nullptr;
    if (auto* view = qobject_cast<AnimationView*>(object.widget.data()))
        return animationMember(object, *view, handle, member, written);
    auto& panel = Control<MediaPanel>(object);
    // The format is re-read on every conversion, so changing the time format changes how later
    // times are read and written, while the stored times stay in milliseconds.
    const auto format = [&object] { return static_cast<MediaTimeFormat>(static_cast<int>(object.kept[M::MediaTimeFormat].asNumber())); };
    const auto time = [&format](qint64 ms) { return Value::number(core::MediaTimeFromMs(ms, format())); };
    const auto toMs = [&format](const Value& value) { return core::MediaTimeToMs(value.asNumber(), format()); };
    // A kept setting: read, or written (and checked first).
    const auto kept = [&](M id, auto check) -> Value {
        if (!written)
            return object.kept[id];
        check(*written);
        object.kept[id] = *written;
        return {};
    };
    const auto hostFile = [this](const Value& value) {
        return QString::fromStdString(machine_.system().hostPath(value.asText()).string());
    };
    // An empty file name fails with rtFileAccess without the panel being asked to open anything.
    const auto open = [&] {
        const std::string name = object.kept[M::MediaFileName].asText();
        if (name.empty() || !panel.open(hostFile(object.kept[M::MediaFileName])))
            throw RunError(core::rtFileAccess);
    };
    // The step is kept in milliseconds. With the default 1000 and the position at 5000,
    // StepForward seeks to 6000 and StepBack to 4000.
    const auto seekBy = [&](qint64 delta) {
        const qint64 step = static_cast<qint64>(object.kept[M::MediaStep].asNumber());
        OpenPanel(object).seek(panel.position() + delta * step);
    };
    switch (member) {
    // When AutoOpen is on, assigning a name opens it immediately, and a failed open throws after
    // the new name has already been stored.
    case M::MediaFileName:
        if (!written)
            return object.kept[M::MediaFileName];
        object.kept[M::MediaFileName] = Value::text(written->asText());
        if (object.kept[M::MediaAutoOpen].asTruth())
            open();
        return {};
    case M::MediaAutoOpen:
        if (!written)
            return object.kept[member];
        object.kept[member] = Value::truth(written->asTruth());
        return {};
    case M::MediaAutoRewind:
        if (!written)
            return Value::truth(panel.autoRewind());
        panel.setAutoRewind(written->asTruth());
        return {};
    case M::MediaDeviceType:
        // Device types are whole numbers from 0 to kLastDeviceType.
        return kept(member, [](const Value& v) {
            if (const int type = WholeArgument(v); type < 0 || type > kLastDeviceType)
                throw RunError(core::rtBadArgument);
        });
    case M::MediaTimeFormat:
        return kept(member, [](const Value& v) {
            if (!core::IsMediaTimeFormat(WholeArgument(v)))
                throw RunError(core::rtBadArgument);
        });
    case M::MediaStep:
        // The step is read in the current time format but stored as milliseconds.
        if (!written)
            return time(static_cast<qint64>(object.kept[M::MediaStep].asNumber()));
        object.kept[M::MediaStep] = Value::number(static_cast<double>(toMs(*written)));
        return {};
    case M::MediaOpen: open(); return {};
    case M::MediaClose: panel.close(); return {};
    case M::MediaPlay: OpenPanel(object).play(); return {};
    case M::MediaStop: OpenPanel(object).stop(); return {};
    case M::MediaPause: OpenPanel(object).pause(); return {};
    case M::MediaResume: OpenPanel(object).resume(); return {};
    case M::MediaRewind:
    // Rewind and Previous both seek to the start. With a single track, Next seeks to the end of
    // the file.
    case M::MediaPrevious: OpenPanel(object).seek(0); return {};
    case M::MediaNext: OpenPanel(object).seek(panel.length()); return {};
    case M::MediaStepForward: seekBy(1); return {};
    case M::MediaStepBack: seekBy(-1); return {};
    case M::MediaPosition:
        if (!written)
            return time(panel.position());
        OpenPanel(object).seek(toMs(*written));
        return {};
    case M::MediaLength:
    case M::MediaTrackLength:
        if (written)
            throw RunError(core::rtReadOnly);
        return time(panel.length());
    // With one track, the track position is always reported as 0.
    case M::MediaTrackPosition: return time(0);
    case M::MediaStart:
    case M::MediaEnd: {
        const bool start = member == M::MediaStart;
        if (!written)
            return time(start ? panel.rangeStart() : panel.rangeEnd());
        // The range limits are passed to the panel in milliseconds after conversion from the
        // current format.
        start ? panel.setRangeStart(toMs(*written)) : panel.setRangeEnd(toMs(*written));
        return {};
    }
    case M::MediaMode: return Value::number(static_cast<int>(panel.mode()));
    case M::MediaDeviceId: return Value::number(panel.isOpen() ? kOpenDevice : 0);
    case M::MediaTracks: return Value::number(kTrackCount);
    case M::MediaVideoWidth: return Value::number(panel.videoSize().width());
    case M::MediaVideoHeight: return Value::number(panel.videoSize().height());
    case M::MediaRecord:
    case M::MediaRecordInsert: {
        MediaPanel& player = OpenPanel(object);
        // Record takes a duration. RecordInsert takes a start and an end and records their
        // difference: in milliseconds, 2000 and 5000 record 3000 ms. An end before the start is a
        // bad argument.
        qint64 ms = toMs(ArgumentAt(args, 0));
        if (member == M::MediaRecordInsert) {
            const qint64 end = toMs(ArgumentAt(args, 1));
            if (end < ms)
                throw RunError(core::rtBadArgument);
            ms = end - ms;
        }
        // When record fails, it fills why, and that text becomes the error's message in CP949.
        if (QString why; !player.record(ms, why))
            throw RunError(core::rtUnsupported, components::ToCp949(why));
        return {};
    }
    case M::MediaRecordPause: OpenPanel(object).pauseRecording(); return {};
    case M::MediaRecordEnd: OpenPanel(object).stopRecording(); return {};
    // The recording's path is taken before the panel reopens on it, and the recording replaces the
    // file that was open. An empty path or a failed open is rtFileAccess.
    case M::MediaRecordPlay: {
        const QString recording = OpenPanel(object).recording();
        if (recording.isEmpty() || !panel.open(recording))
            throw RunError(core::rtFileAccess);
        panel.play();
        return {};
    }
    case M::MediaRecordSave:
        // The target path is resolved through the same host path mapping as the file name.
        if (!OpenPanel(object).saveRecording(hostFile(ArgumentAt(args, 0))))
            throw RunError(core::rtFileAccess);
        return {};
    case M::MediaEject:
    // Eject and CloseTray share RunEject and differ only in whether the tray is closed.
    case M::MediaCloseTray: RunEject(member == M::MediaCloseTray); return {};
    // Any member the media player does not have is rejected as a bad cast.
    default: throw RunError(core::rtBadCast);
    }
}

// Members of the animation view. The boolean ones read or set the view directly, the frame is a
// whole number, and the picture is a shared bitmap surface.
Value ProgramRunner::animationMember(HostObject& object, components::AnimationView& view, ObjectHandle handle,
                                     core::MemberId member, const Value* written) {
    // For a read it returns the current state; for a write it passes the new truth value to set
    // and returns nothing.
    const auto flag = [written](bool current, auto set) -> Value {
        if (!written)
            return Value::truth(current);
        set(written->asTruth());
        return {};
    };
    switch (member) {
    case M::AnimationPicture: {
        // The surface is created on the first access to the picture and reused afterwards. The
        // callback is owned by the surface it points to, so raw is valid whenever the callback
        // runs, and the QPointer makes it do nothing once the view is destroyed.
        if (!object.surface) {
            // The picture as a bitmap: drawing on it or reading a file into it changes the animation.
            object.surface = std::make_shared<Surface>();
            QPointer<AnimationView> target = &view;
            Surface* raw = object.surface.get();
            object.surface->changed = [target, raw] {
                // Drawing on the bitmap or reading a file into it plays its animation file when
                // one is set and accepted, and otherwise shows the bitmap's image as a still.
                if (target && (raw->animationFile.isEmpty() || !target->setAnimation(raw->animationFile)))
                    target->setStill(raw->image);
            };
        }
        // A read first refreshes the surface from the frame on show and the playing file, then
        // returns a TBitmap bound to this object that shares the surface.
        if (!written) {
            object.surface->finish();
            object.surface->image = view.currentFrame().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            object.surface->animationFile = view.animationFile();
            return Value::object(boundAuxiliary("TBitmap", handle, object.surface));
        }
        // Assigning copies the image and animation file from the source's surface. A source that
        // has never had a surface gives an empty picture, and a missing or dead source is
        // rtNoObject.
        HostObject* from = record(written->asObject());
        if (!from || !from->live)
            throw RunError(core::rtNoObject);
        if (from->surface)
            from->surface->finish();
        object.surface->finish();
        object.surface->image = from->surface ? from->surface->image : QImage();
        object.surface->animationFile = from->surface ? from->surface->animationFile : QByteArray();
        object.surface->refresh();
        return {};
    }
    case M::AnimationStretch: return flag(view.stretched(), [&view](bool v) { view.setStretched(v); });
    case M::AnimationPlaying: return flag(view.playing(), [&view](bool v) { view.setPlaying(v); });
    case M::AnimationLoop: return flag(view.loop(), [&view](bool v) { view.setLoop(v); });
    case M::AnimationAutoSize: return flag(view.autoSized(), [&view](bool v) { view.setAutoSized(v); });
    case M::AnimationTransparent: return flag(view.transparentBackground(), [&view](bool v) { view.setTransparentBackground(v); });
    case M::AnimationFrame:
        if (!written)
            return Value::number(view.frame());
        view.setFrame(WholeArgument(*written));
        return {};
    default: throw RunError(core::rtBadCast);
    }
}

} // namespace hanu::runtime::host
