// The members of the file list view (ㅎ파일탐색) and the folder tree (ㅎ폴더탐색) in built
// programs. Folders are read and written as the program writes paths (CP949, '\' or '/', a
// drive letter for the home folder); a folder that does not exist leaves the view as it was.
// 선택파일 is a text list bound to the view (widget_lines.cpp); 폴더삭제 of a folder that is not
// empty or not there, and 폴더추가 that cannot create one, are error 19.
#include "runtime/host/program_runner.h"

#include "components/file_view.h"
#include "components/folder_tree.h"
#include "components/qt_text.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/colors.h"
#include "runtime/host/member_arguments.h"
#include "runtime/host/widget_lines.h"
#include "script/type_codes.h"

namespace hanu::runtime::host {
namespace {

using components::TDirTree;
using components::TQVFlieView;
using core::RunError;
using M = core::MemberId;

// Style numbers from 0 through this one are accepted when 보기양식 is written.
constexpr int kLastViewStyle = static_cast<int>(TQVFlieView::ViewStyle::Details);

// The object's widget cast to the wanted class; null when the widget is of another class or
// already gone.
template <typename Widget>
Widget* As(HostObject& object) {
    return qobject_cast<Widget*>(object.widget.data());
}

} // namespace

// Members shared by both browsers are handled first, choosing the file view or the tree at each
// step; file-view members follow, then tree members. A member the widget's class lacks raises
// error 34.
Value ProgramRunner::browserMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                                   std::span<const Value> args, const Value* assigned) {
    // Null for gets and calls, so every branch below reads a non-null `written` as a write.
    const Value* written = mode == MemberMode::Set ? assigned : nullptr;
    auto* files = As<TQVFlieView>(object);
    auto* tree = As<TDirTree>(object);
    if (!files && !tree)
        throw RunError(core::rtBadCast);
    const auto hostFolder = [this](const Value& value) {
        const std::string text = value.asText();
        // An empty text and one starting with "?" name no folder.
        if (text.empty() || text.front() == '?')
            return QString();
        // Converted from the program's path form to the host's through the machine's system.
        return QString::fromStdString(machine_.system().hostPath(text).string());
    };
    const auto programFolder = [this](const QString& path) {
        // The reverse conversion, from a host path to the program's form; an empty path stays
        // empty.
        return Value::text(path.isEmpty() ? std::string() : machine_.system().programPath(path.toStdString()));
    };
    switch (member) {
    case M::BrowserReadOnly:
        if (!written)
            return Value::truth(files ? files->readOnly() : tree->readOnly());
        files ? files->setReadOnly(written->asTruth()) : tree->setReadOnly(written->asTruth());
        return {};
    case M::BrowserDrag:
        // For the tree this reads whether drops are accepted, not whether drags are.
        if (!written)
            return Value::truth(files ? files->dragEnabled() : tree->acceptDrops());
        files ? files->setDragEnabled(written->asTruth()) : tree->setDropsAccepted(written->asTruth());
        return {};
    case M::BrowserFolder:
        if (!written)
            return programFolder(files ? files->path() : tree->selectedPath());
        // A folder text that names nothing leaves the view unchanged.
        if (const QString folder = hostFolder(*written); !folder.isEmpty())
            files ? files->setPath(folder) : static_cast<void>(tree->SelectPath(folder));
        return {};
    case M::BrowserParent:
        // The file view goes up one folder; the tree's parent call takes an optional truth
        // argument, false when it is absent.
        if (files)
            files->GoUp();
        else
            tree->SelectParent(!args.empty() && ArgumentAt(args, 0).asTruth());
        return {};
    default: break;
    }
    if (files) {
        switch (member) {
        case M::FileViewSelected: {
            if (written) {
                // The assigned list may be a bound auxiliary; then its owner's lines are read, as
                // long as that owner still has a record.
                HostObject* from = record(written->asObject());
                if (!from || !from->live)
                    throw RunError(core::rtNoObject);
                HostObject& source = from->owner != core::kNoObject && record(from->owner) ? *record(from->owner) : *from;
                QStringList paths;
                // Each line is taken from the widget's text into CP949 before it is turned into a
                // host path.
                for (const QString& line : LinesOf(source))
                    paths << QString::fromStdString(machine_.system().hostPath(components::ToCp949(line)).string());
                files->setSelectedFiles(paths);
                return {};
            }
            // Each read makes a fresh auxiliary text list owned by this view, so what it holds
            // comes through that binding.
            const ObjectHandle list = newAuxiliary(script::typeCodeOfClassName("TStringList"));
            objects_[list].owner = handle;
            return Value::object(list);
        }
        case M::FileViewStyle:
            if (!written)
                return Value::number(static_cast<int>(files->viewStyle()));
            // An out-of-range style number raises error 19 before the widget is touched.
            if (const int style = WholeArgument(*written); style < 0 || style > kLastViewStyle)
                throw RunError(core::rtBadArgument);
            else
                files->setViewStyle(static_cast<TQVFlieView::ViewStyle>(style));
            return {};
        case M::FileViewReadOnlyColor:
            if (!written)
                return Value::number(FromColor(files->readOnlyColor()));
            // Colour numbers go through ToColor, so values that are not finite become colour 0.
            files->setReadOnlyColor(ToColor(written->asNumber()));
            return {};
        case M::FileViewHiddenColor:
            if (!written)
                return Value::number(FromColor(files->hiddenColor()));
            files->setHiddenColor(ToColor(written->asNumber()));
            return {};
        case M::FileViewMultiSelect:
            if (!written)
                return Value::truth(files->multiSelect());
            files->setMultiSelect(written->asTruth());
            return {};
        default: throw RunError(core::rtBadCast);
        }
    }
    switch (member) {
    case M::TreeReload: tree->Reload(); return {};
    case M::TreeExpand: tree->ExpandSelected(); return {};
    case M::TreeAddFolder:
        // The argument is read as CP949 text; a false return from the tree becomes error 19.
        if (!tree->AddFolder(components::FromCp949(ArgumentAt(args, 0).asText())))
            throw RunError(core::rtBadArgument);
        return {};
    case M::TreeRemoveFolder:
        if (!tree->RemoveFolder(components::FromCp949(ArgumentAt(args, 0).asText())))
            throw RunError(core::rtBadArgument);
        return {};
    // The drive and the dropped folder come back in the program's path form, empty when the tree
    // has none.
    case M::TreeDrive: return programFolder(tree->selectedDrive());
    case M::TreeDropped: return programFolder(tree->droppedFolder());
    default: throw RunError(core::rtBadCast);
    }
}

} // namespace hanu::runtime::host
