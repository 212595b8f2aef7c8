// 폴더선택창보여 and 폴더선택창보여줘: the folder dialog, with the user's own new folders or
// without (a read-only view), titled and starting where the program asks; the chosen folder
// as the program sees paths, "" when cancelled. A replay answers with a path or "취소".
#include "runtime/host/program_runner.h"

#include "components/qt_text.h"
#include "platform/codepage.h"
#include "platform/latin_case.h"
#include "runtime/core/vm/run_error.h"

#include <QFileDialog>

namespace hanu::runtime::host {
namespace {

using components::FromCp949;
using components::ToCp949;

const QString kCancelAnswer = QStringLiteral("취소");

const Value& Arg(core::BuiltinCall& call, std::size_t i) {
    if (i >= call.args.size())
        throw core::RunError(core::rtBadArgument);
    return call.args[i];
}

} // namespace

std::string ProgramRunner::chooseFolder(bool offerNewFolder, const std::string& title, const std::string& start) {
    refuseDialogWhilePainting();
    if (prompter_.scripted()) {
        QString answer;
        if (!prompter_.takeAnswer(QStringLiteral("폴더선택창 ") + FromCp949(title), answer) ||
            answer.trimmed() == kCancelAnswer)
            return {};
        return ToCp949(answer.trimmed());
    }
    QFileDialog box(nullptr, title.empty() ? programTitle() : FromCp949(title),
                    start.empty() ? QString() : QString::fromStdString(machine_.system().hostPath(start).string()));
    box.setFileMode(QFileDialog::Directory);
    box.setOption(QFileDialog::ShowDirsOnly);
    box.setOption(QFileDialog::ReadOnly, !offerNewFolder);
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return {};
    return machine_.system().programPath(box.selectedFiles().front().toStdString());
}

void ProgramRunner::addFolderDialogBuiltins() {
    const auto add = [this](const char* name, core::HostBuiltin handler) {
        builtins_.emplace(platform::upperName(platform::codepage::utf8ToCp949(name)), std::move(handler));
    };
    add("폴더선택창보여", [this](core::BuiltinCall& call) {
        Value result = Value::text(chooseFolder(Arg(call, 0).asTruth(), {}, {}));
        rethrowPending();
        return result;
    });
    add("폴더선택창보여줘", [this](core::BuiltinCall& call) {
        Value result = Value::text(chooseFolder(Arg(call, 0).asTruth(), Arg(call, 1).asText(), Arg(call, 2).asText()));
        rethrowPending();
        return result;
    });
}

} // namespace hanu::runtime::host
