// 파일복사, 파일지워, 파일옮겨 and 파일명바꿔: the files the source names are copied, moved to
// the trash, moved or renamed one at a time, with a progress window while they go — titled
// by the program, with the file's name (ㅍㅁ진행창) or without (ㅍㅁ단순창), or none at all
// (ㅍㅁ창숨김). The progress window lets events run between files (a yield point) and its
// cancel button stops the work after the current file.
#include "runtime/host/program_runner.h"

#include "components/qt_text.h"
#include "platform/codepage.h"
#include "platform/latin_case.h"
#include "runtime/core/lib/file_transfer.h"
#include "runtime/core/vm/run_error.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace hanu::runtime::host {
namespace {

using components::FromCp949;
using core::TransferKind;

// ㅍㅁ진행창, ㅍㅁ창숨김, ㅍㅁ단순창.
constexpr int kShowNames = 0;
constexpr int kShowNothing = 1;

const Value& Arg(core::BuiltinCall& call, std::size_t i) {
    if (i >= call.args.size())
        throw core::RunError(core::rtBadArgument);
    return call.args[i];
}

} // namespace

double ProgramRunner::transferFiles(TransferKind kind, const std::string& source, const std::string& target, int show,
                                    const std::string& title) {
    core::SystemLayer& system = machine_.system();
    const std::vector<core::TransferStep> steps = core::PlanTransfer(system, source, target, kind);
    if (steps.empty())
        return core::kTransferFailed;
    std::unique_ptr<QProgressDialog> progress;
    if (show != kShowNothing) {
        refuseDialogWhilePainting();
        progress = std::make_unique<QProgressDialog>();
        progress->setWindowTitle(title.empty() ? programTitle() : FromCp949(title));
        progress->setCancelButtonText(QStringLiteral("취소"));
        progress->setRange(0, static_cast<int>(steps.size()));
        progress->setMinimumDuration(0);
        progress->setAutoClose(false);
        progress->show();
    }
    double result = core::kTransferDone;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (progress) {
            if (show == kShowNames)
                progress->setLabelText(FromCp949(steps[i].name));
            progress->setValue(static_cast<int>(i));
            QCoreApplication::processEvents();
            rethrowPending();
            if (progress->wasCanceled())
                return core::kTransferCancelled;
        }
        if (!core::RunTransferStep(system, steps[i], kind))
            result = core::kTransferFailed;
    }
    return result;
}

void ProgramRunner::addFileTransferBuiltins() {
    const auto add = [this](const char* name, TransferKind kind) {
        const bool hasTarget = kind != TransferKind::Trash;
        builtins_.emplace(platform::upperName(platform::codepage::utf8ToCp949(name)),
                          [this, kind, hasTarget](core::BuiltinCall& call) {
                              const std::size_t options = hasTarget ? 2 : 1;
                              return Value::number(transferFiles(kind, Arg(call, 0).asText(),
                                                                 hasTarget ? Arg(call, 1).asText() : std::string(),
                                                                 static_cast<int>(Arg(call, options).asNumber()),
                                                                 Arg(call, options + 1).asText()));
                          });
    };
    add("파일복사", TransferKind::Copy);
    add("파일지워", TransferKind::Trash);
    add("파일옮겨", TransferKind::Move);
    add("파일명바꿔", TransferKind::Rename);
}

} // namespace hanu::runtime::host
