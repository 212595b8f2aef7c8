// The file, colour and font dialog objects: their settings (read from the window file, then
// the program's), and `보여`, which shows Qt's dialog and keeps what the user chose. While a
// replay runs the dialog is not shown: the next queued answer is taken instead — a path for a
// file dialog, a colour number for the colour dialog, a font text ("FAMILY, SIZE" and any of
// 굵게, 기울임, 밑줄, 취소선) for the font dialog, or 취소 to cancel any of them.
#include "runtime/host/program_runner.h"

#include "components/file_filter.h"
#include "components/property_readers.h"
#include "components/qt_text.h"
#include "objects/object_kind.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/colors.h"
#include "script/type_codes.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <cmath>

namespace hanu::runtime::host {
namespace {

namespace kind = objects::kind;
using components::FromCp949;
using components::ToCp949;
using core::RunError;
using M = core::MemberId;

constexpr int kSaveDialog = 1;
constexpr std::int64_t kOptionReadOnly = 1 << 0;
constexpr std::int64_t kOptionMultiSelect = 1 << 6;
constexpr int kStyleBold = 1;
constexpr int kStyleItalic = 2;
constexpr int kStyleUnderline = 4;
constexpr int kStyleStrikeOut = 8;

// A font text of the replay: "FAMILY, SIZE" and style words, separated by commas.
FontState FontFromAnswer(const QString& answer, FontState font) {
    const QStringList parts = answer.split(',');
    if (!parts.isEmpty() && !parts[0].trimmed().isEmpty())
        font.font.setFamily(parts[0].trimmed());
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString part = parts[i].trimmed();
        bool number = false;
        const double size = part.toDouble(&number);
        if (number && size > 0)
            font.font.setPointSizeF(size);
        else if (part == QStringLiteral("굵게"))
            font.font.setBold(true);
        else if (part == QStringLiteral("기울임"))
            font.font.setItalic(true);
        else if (part == QStringLiteral("밑줄"))
            font.font.setUnderline(true);
        else if (part == QStringLiteral("취소선"))
            font.font.setStrikeOut(true);
    }
    return font;
}

} // namespace

void ProgramRunner::initDialog(HostObject& item) {
    if (item.kind != kind::OSDialog && item.kind != kind::ColorDialog && item.kind != kind::FontDialog)
        return;
    auto dialog = std::make_shared<DialogState>();
    const objects::Component& model = *item.model;
    dialog->fileName = ToCp949(components::TextOf(model, "FileName"));
    dialog->filter = ToCp949(components::TextOf(model, "Filter"));
    dialog->folder = ToCp949(components::TextOf(model, "InitialDir"));
    dialog->title = ToCp949(components::TextOf(model, "Title"));
    dialog->defaultExt = ToCp949(components::TextOf(model, "DefaultExt"));
    dialog->filterIndex = static_cast<double>(components::IntegerOf(model, "FilterIndex", 1));
    const std::int64_t options = components::IntegerOf(model, "Options");
    dialog->readOnly = (options & kOptionReadOnly) != 0;
    dialog->multiSelect = (options & kOptionMultiSelect) != 0;
    dialog->color = static_cast<double>(components::IntegerOf(model, "QVColor"));
    dialog->device = static_cast<double>(components::IntegerOf(model, "Device"));
    item.dialog = dialog;
    if (item.kind == kind::FontDialog) {
        auto surface = std::make_shared<Surface>();
        const QString family = components::TextOf(model, "QVFont.Name");
        if (!family.isEmpty())
            surface->font.font.setFamily(family);
        const auto height = components::IntegerOf(model, "QVFont.Height");
        if (height != 0)
            surface->font.font.setPixelSize(static_cast<int>(std::abs(height)));
        surface->font.color = ToColor(static_cast<double>(components::IntegerOf(model, "QVFont.Color")));
        const auto style = components::IntegerOf(model, "QVFont.Style");
        surface->font.font.setBold(style & kStyleBold);
        surface->font.font.setItalic(style & kStyleItalic);
        surface->font.font.setUnderline(style & kStyleUnderline);
        surface->font.font.setStrikeOut(style & kStyleStrikeOut);
        item.surface = std::move(surface);
    }
}

Value ProgramRunner::dialogMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                                  std::span<const Value> args, const Value* assigned) {
    if (!object.dialog)
        throw RunError(core::rtBadCast);
    DialogState& dialog = *object.dialog;
    const bool set = mode == MemberMode::Set;
    // A text setting read or written.
    const auto text = [&](std::string& field) -> Value {
        if (set) {
            field = assigned->asText();
            return {};
        }
        return Value::text(field);
    };
    const auto truth = [&](bool& field) -> Value {
        if (set) {
            field = assigned->asTruth();
            return {};
        }
        return Value::truth(field);
    };
    const auto number = [&](double& field) -> Value {
        if (set) {
            field = assigned->asNumber();
            return {};
        }
        return Value::number(field);
    };
    switch (member) {
    case M::DialogShow: {
        refuseDialogWhilePainting();
        bool accepted = false;
        if (object.kind == kind::OSDialog)
            accepted = showFileDialog(dialog, !args.empty() && static_cast<int>(args[0].asNumber()) == kSaveDialog);
        else if (object.kind == kind::ColorDialog)
            accepted = showColorDialog(dialog);
        else
            accepted = showFontDialog(*object.surface);
        rethrowPending();
        return Value::truth(accepted);
    }
    case M::DialogFileName: return text(dialog.fileName);
    case M::DialogFilter: return text(dialog.filter);
    case M::DialogFilterIndex: return number(dialog.filterIndex);
    case M::DialogDefaultExt: return text(dialog.defaultExt);
    case M::DialogFolder: return text(dialog.folder);
    case M::DialogTitle: return text(dialog.title);
    case M::DialogReadOnly: return truth(dialog.readOnly);
    case M::DialogMultiSelect: return truth(dialog.multiSelect);
    case M::DialogColor: return number(dialog.color);
    case M::DialogDevice: return number(dialog.device);
    case M::DialogFiles: {
        if (set)
            throw RunError(core::rtReadOnly);
        const ObjectHandle list = newAuxiliary(script::typeCodeOfClassName("TStringList"));
        objects_[list].lines = dialog.files;
        return Value::object(list);
    }
    case M::DialogFont: {
        if (set) {
            HostObject* source = record(assigned->asObject());
            if (!source || !source->live)
                throw RunError(core::rtNoObject);
            if (source->surface)
                object.surface->font = source->surface->font;
            else if (HostObject* owner = record(source->owner); owner && owner->widget)
                object.surface->font = {owner->widget->font(), owner->widget->palette().color(owner->widget->foregroundRole())};
            return {};
        }
        return Value::object(boundAuxiliary("TFont", handle, object.surface));
    }
    default: throw std::logic_error("a dialog member without a handler");
    }
}

bool ProgramRunner::showFileDialog(DialogState& dialog, bool save) {
    QStringList chosen;
    QString answer;
    if (prompter_.scripted()) {
        if (!prompter_.takeChoice(QStringLiteral("파일관리창 ") + FromCp949(dialog.title), answer))
            return false;
        dialog.fileName = ToCp949(answer.trimmed());
        dialog.files = {dialog.fileName};
        return true;
    }
    const QString folder = QString::fromStdString(machine_.system().hostPath(dialog.folder).string());
    QFileDialog box(nullptr, FromCp949(dialog.title), dialog.folder.empty() ? QString() : folder,
                    components::TranslateFilter(FromCp949(dialog.filter)).join(QStringLiteral(";;")));
    box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    box.setFileMode(save ? QFileDialog::AnyFile
                         : dialog.multiSelect ? QFileDialog::ExistingFiles
                                              : QFileDialog::ExistingFile);
    box.setDefaultSuffix(FromCp949(dialog.defaultExt).remove(0, dialog.defaultExt.starts_with('.') ? 1 : 0));
    const QStringList filters = box.nameFilters();
    const auto index = static_cast<qsizetype>(dialog.filterIndex) - 1;
    if (index >= 0 && index < filters.size())
        box.selectNameFilter(filters[index]);
    if (!dialog.fileName.empty())
        box.selectFile(FromCp949(dialog.fileName));
    if (box.exec() != QDialog::Accepted)
        return false;
    chosen = box.selectedFiles();
    if (chosen.isEmpty())
        return false;
    dialog.files.clear();
    for (const QString& file : chosen)
        dialog.files.push_back(machine_.system().programPath(file.toStdString()));
    dialog.fileName = dialog.files.front();
    dialog.filterIndex = static_cast<double>(filters.indexOf(box.selectedNameFilter()) + 1);
    return true;
}

bool ProgramRunner::showColorDialog(DialogState& dialog) {
    if (prompter_.scripted()) {
        QString answer;
        if (!prompter_.takeChoice(QStringLiteral("색상창"), answer))
            return false;
        bool number = false;
        const double color = answer.trimmed().toDouble(&number);
        if (!number)
            throw RunError(core::rtBadArgument);
        dialog.color = color;
        return true;
    }
    const QColor chosen = QColorDialog::getColor(ToColor(dialog.color));
    if (!chosen.isValid())
        return false;
    dialog.color = FromColor(chosen);
    return true;
}

bool ProgramRunner::showFontDialog(Surface& font) {
    if (prompter_.scripted()) {
        QString answer;
        if (!prompter_.takeChoice(QStringLiteral("글꼴창"), answer))
            return false;
        font.font = FontFromAnswer(answer, font.font);
        return true;
    }
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, font.font.font);
    if (accepted)
        font.font.font = chosen;
    return accepted;
}

} // namespace hanu::runtime::host
