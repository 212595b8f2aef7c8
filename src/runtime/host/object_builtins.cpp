// The built-ins that work on objects and their events at run time: 객체형 (an object's type
// code), 제거해 (an object or window destroyed), 아이콘빼 (an icon object from a file),
// 사건연결해 (a new command text for an event, checked by the checker before it is kept) and
// 사건실행해 (an event fired by the program, with parameters given as text).
#include "runtime/host/program_runner.h"

#include "objects/event_text.h"
#include "objects/identifiers.h"
#include "objects/kind_lists.h"
#include "platform/codepage.h"
#include "platform/latin_case.h"
#include "runtime/core/value/number_text.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/program_model.h"
#include "script/events.h"
#include "script/type_codes.h"

#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QMimeDatabase>
#include <QSettings>

namespace hanu::runtime::host {

namespace {

using core::RunError;

// Parameter text is split into pairs at each semicolon, and each pair at its first equals sign;
// e.g. "X=3; Y = 4" gives the pairs "X=3" and " Y = 4", which trim to X/3 and Y/4.
constexpr char kPairSeparator = ';';
constexpr char kNameSeparator = '=';
constexpr std::string_view kTrueWord = "\xC2\xFC"; // 참

// Returns the handle in argument i, or kNoObject when the argument is missing or, once unwrapped,
// is not an object; callers then treat it as no object at all.
ObjectHandle ObjectArgument(const core::BuiltinCall& call, std::size_t i) {
    if (i >= call.args.size())
        return core::kNoObject;
    const Value& value = call.args[i].unwrapped();
    return value.kind() == Value::Kind::Object ? value.asObject() : core::kNoObject;
}

// Drops leading and trailing spaces and tabs only, not line breaks, and an all-blank text gives an
// empty one; e.g. "  X\t": the first non-blank is at 2, the last is at 2, so the length is 1 and
// the result is "X".
std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// "이름=값;…" as event parameters, each value read as its parameter's type.
EventArgs ParameterValues(int eventId, std::string_view text) {
    EventArgs args;
    const std::vector<script::DeclaredLocal>& parameters = script::EventParameters(eventId);
    while (!text.empty()) {
        const std::size_t end = text.find(kPairSeparator);
        const std::string_view pair = text.substr(0, end);
        // The last pair has no separator, so the rest becomes empty and the loop ends; a trailing
        // ';' also leaves the rest empty, and an empty pair between two ';' has no '=' and is
        // skipped.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t equals = pair.find(kNameSeparator);
        // A pair without '=' is ignored silently rather than refused.
        if (equals == std::string_view::npos)
            continue;
        // Both sides are compared through upperName, so "x=1" matches a parameter declared X; a
        // name that matches no parameter adds nothing.
        const std::string name = platform::upperName(Trimmed(pair.substr(0, equals)));
        const std::string value = Trimmed(pair.substr(equals + 1));
        // Every matching parameter adds an entry, so a name given twice in the text adds two
        // entries, in the text's order.
        for (const script::DeclaredLocal& parameter : parameters) {
            if (platform::upperName(parameter.name) != name)
                continue;
            Value given = Value::text(value);
            // A numeric parameter needs a value ParseNumberText accepts; "X=abc" for one fails the
            // whole call with rtBadArgument before any event fires, while text parameters keep the
            // raw trimmed text.
            if (script::isNumericType(parameter.type)) {
                const std::optional<double> number = core::ParseNumberText(value);
                if (!number)
                    throw RunError(core::rtBadArgument);
                given = Value::number(*number);
            } else if (parameter.type == script::kTypeTruth) {
                // A truth parameter is true only for this word or "1"; any other value, an empty
                // one included, gives false.
                given = Value::truth(value == kTrueWord || value == "1");
            }
            // The entry takes the declared parameter name, converted from CP949 to UTF-8, not the
            // spelling used in the text.
            args.emplace_back(platform::codepage::cp949ToUtf8Lossy(parameter.name), std::move(given));
        }
    }
    return args;
}

// Desktop-entry and theme icons are rendered at 32 by 32; images read from files keep their own
// size.
constexpr int kIconSide = 32;
const QString kDesktopEntrySuffix = QStringLiteral("desktop");

// Image n of an icon or image file, the icon a desktop entry names, else the desktop theme's
// icon for the file's type; a null image when there is none.
QImage IconImageOf(const QString& path, int index) {
    const QFileInfo file(path);
    // Missing paths and directories give a null image, which 아이콘빼 turns into 0.
    if (!file.isFile())
        return {};
    if (file.suffix().compare(kDesktopEntrySuffix, Qt::CaseInsensitive) == 0) {
        // The entry is read as an INI file and its Icon key under [Desktop Entry] is used, loaded
        // directly when absolute and looked up in the icon theme otherwise; the index is not used
        // here.
        const QSettings entry(path, QSettings::IniFormat);
        const QString icon = entry.value(QStringLiteral("Desktop Entry/Icon")).toString();
        const QIcon named = QFileInfo(icon).isAbsolute() ? QIcon(icon) : QIcon::fromTheme(icon);
        return named.pixmap(kIconSide, kIconSide).toImage();
    }
    QImageReader reader(path);
    if (reader.canRead()) {
        // The index picks an image inside a multi-image file; 0 or a negative index reads the
        // first without jumping, and an index the file lacks gives a null image.
        if (index > 0 && !reader.jumpToImage(index))
            return {};
        return reader.read();
    }
    // A file Qt cannot read as an image falls back to its MIME type's icon, then to the type's
    // generic icon; the image is null when the theme has neither.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    return icon.pixmap(kIconSide, kIconSide).toImage();
}

} // namespace

void ProgramRunner::removeObject(ObjectHandle handle) {
    HostObject* object = record(handle);
    // An unknown handle or one already removed is rtNoObject, so removing an object twice is an
    // error.
    if (!object || !object->live)
        throw RunError(core::rtNoObject);
    // A window is released through freeWindow and skips the handling below.
    if (object->type == script::kTypeWindow) {
        freeWindow(handle);
        return;
    }
    if (object->owner != core::kNoObject)
        throw RunError(core::rtBadArgument); // a bound auxiliary object lives with its owner
    // Marked dead first, so isLive refuses it at once even though its widget lives on until
    // deleteLater runs.
    object->live = false;
    QWidget* widget = object->widget;
    // An object without a widget keeps its record but stops acting: its action is hidden, its
    // timer stopped, its tray icon retired.
    if (!widget) {
        if (object->action)
            object->action->setVisible(false);
        if (object->timer)
            object->timer->stop();
        if (object->tray)
            object->tray->retire();
        return;
    }
    // The objects inside it go with it; it is hidden now and deleted once the texts on the
    // stack have returned.
    for (auto& [inner, other] : objects_) {
        // Records whose widget lies inside the removed one are marked dead too, so their handles
        // are refused from now on.
        if (other.widget && widget->isAncestorOf(other.widget))
            other.live = false;
    }
    widget->hide();
    widget->deleteLater();
}

int ProgramRunner::eventOfName(const HostObject& object, const std::string& name) const {
    // A negative kind has no event table, so any event name is refused.
    if (object.kind < 0)
        throw RunError(core::rtBadArgument);
    const auto kind = static_cast<objects::ObjectKind>(object.kind);
    const std::string upper = platform::upperName(Trimmed(name));
    for (int id = 0; id < objects::kEventCount; ++id) {
        const auto event = static_cast<objects::EventId>(id);
        // A name matches the event's own name exactly after trimming, or its property name
        // case-insensitively; the first id the object's kind stores wins, and no match is
        // rtBadArgument.
        const bool named = objects::EventName(event) == Trimmed(name) ||
                           platform::upperName(objects::EventPropertyName(event)) == upper;
        if (named && objects::KindStoresEvent(kind, event))
            return id;
    }
    throw RunError(core::rtBadArgument);
}

std::optional<script::Diagnostic> ProgramRunner::checkerFault(const HostObject& object, int eventId,
                                                               const std::string& text) {
    // The globals are checked once per runner, before the first event text is checked, so that
    // later checks know the globals' types.
    if (!globalsChecked_) {
        // The checker learns the globals' types from the init commands.
        system_.Check(script::InitCommandsCheck(SplitInitText(data_.contents().initText).commands));
        globalsChecked_ = true;
    }
    // at() throws if the object's window handle has no record.
    const HostObject& window = objects_.at(object.window);
    const std::string windowName = window.model ? window.model->QVName() : window.name;
    // The design name from the model is preferred over the live name, so a renamed object is still
    // found in the checker's project.
    const std::string objectName = object.model ? object.model->QVName() : object.name;
    // An object made while the program runs is unknown to the checker: its texts are checked
    // in its window's context.
    script::ScriptObject* checked = &object == &window ? nullptr : project_.findObject(windowName, objectName);
    // A window's own texts, and objects the project does not know, are checked against the window.
    if (!checked)
        checked = project_.findWindow(windowName);
    // A passing check gives no fault; otherwise the first diagnostic that is a fault is returned,
    // and a failed check with no fault among its diagnostics lets the text through.
    if (system_.Check(script::EventCheck(checked, {windowName, objectName}, eventId, text)))
        return std::nullopt;
    for (const script::Diagnostic& diagnostic : system_.errors.diagnostics()) {
        if (diagnostic.isFault())
            return diagnostic;
    }
    return std::nullopt;
}

void ProgramRunner::checkUnbuiltText(const HostObject& object, int eventId, const std::string& text) {
    if (const auto fault = checkerFault(object, eventId, text))
        throw RunError(fault->code);
}

void ProgramRunner::addObjectBuiltins() {
    const auto add = [this](const char* name, core::HostBuiltin handler) {
        // Names are stored as upper-cased CP949, and emplace leaves an entry that already has the
        // same name untouched.
        builtins_.emplace(platform::upperName(platform::codepage::utf8ToCp949(name)), std::move(handler));
    };
    add("객체형", [this](core::BuiltinCall& call) {
        const ObjectHandle handle = ObjectArgument(call, 0);
        // A missing, non-object or dead argument gives kTypeNoObject instead of an error.
        if (handle == core::kNoObject || !isLive(handle))
            return Value::number(script::kTypeNoObject);
        const core::TTypeCode type = typeOf(handle);
        // A type code of 0 is reported as kTypeAnyObject.
        return Value::number(type == 0 ? script::kTypeAnyObject : type);
    });
    add("제거해", [this](core::BuiltinCall& call) {
        removeObject(ObjectArgument(call, 0));
        rethrowPending();
        return Value();
    });
    add("아이콘빼", [this](core::BuiltinCall& call) {
        // The index is optional, defaults to 0 and is truncated by the cast; e.g. 1.7 reads image
        // 1.
        const double index = call.args.size() > 1 ? call.args[1].asNumber() : 0;
        const QImage image = IconImageOf(
            QString::fromStdString(machine_.system().hostPath(core::TextArgument(call, 0)).string()), static_cast<int>(index));
        // When there is no image, the result is the number 0 rather than an object.
        if (image.isNull())
            return Value::number(0);
        const ObjectHandle icon = newAuxiliary(script::typeCodeOfClassName("TIcon"));
        objects_[icon].surface = std::make_shared<Surface>();
        // The image is kept on a new surface of a fresh TIcon auxiliary object, in premultiplied
        // ARGB.
        objects_[icon].surface->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return Value::number(icon);
    });
    add("사건연결해", [this](core::BuiltinCall& call) {
        const ObjectHandle handle = ObjectArgument(call, 0);
        HostObject* object = record(handle);
        if (!object || !object->live)
            throw RunError(core::rtNoObject);
        const int eventId = eventOfName(*object, core::TextArgument(call, 1));
        // An object without a model has no event texts to change and is refused, after the event
        // name has been checked.
        if (!object->model)
            throw RunError(core::rtBadArgument);
        const std::string& text = core::TextArgument(call, 2);
        // A blank text is stored without the checker; a text with a fault throws before anything
        // is stored, so the old text stays.
        if (!Trimmed(text).empty())
            checkUnbuiltText(*object, eventId, text);
        objects::SetEventText(*object->model, static_cast<objects::EventId>(eventId), text);
        return Value();
    });
    add("사건실행해", [this](core::BuiltinCall& call) {
        const ObjectHandle handle = ObjectArgument(call, 0);
        HostObject* object = record(handle);
        if (!object || !object->live)
            throw RunError(core::rtNoObject);
        const int eventId = eventOfName(*object, core::TextArgument(call, 1));
        // ParameterValues runs before fire, so a bad numeric parameter stops the event from firing
        // at all.
        fire(handle, eventId, ParameterValues(eventId, core::TextArgument(call, 2)), true);
        rethrowPending();
        return Value();
    });
}

} // namespace hanu::runtime::host
