// The print dialog object (인쇄창): its dialogs, its job and the job's drawing. While a replay
// runs no dialog shows: 보여 takes the next answer (취소, 확인, or a file ending in ".pdf"
// that the job then prints into), 인쇄환경보여 takes 확인 or 취소, and a job that would print
// into a PDF file without a name takes the file from the next answer. Drawing calls without
// a job are error 111.
#include "runtime/host/program_runner.h"

#include "components/qt_text.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/member_arguments.h"
#include "runtime/host/print_job.h"
#include "script/type_codes.h"

#include <QFileDialog>
#include <QFontDatabase>
#include <QPageSetupDialog>
#include <QPrintDialog>

namespace hanu::runtime::host {
namespace {

using components::FromCp949;
using components::ToCp949;
using core::RunError;
using M = core::MemberId;

// Replay answers are trimmed and compared to this word to cancel a dialog or a file choice.
const QString kCancelAnswer = QStringLiteral("취소");
const QString kPdfSuffix = QStringLiteral(".pdf");
// Only kLandscape sets landscape; any other number written sets portrait.
constexpr int kPortrait = 0;  // ㅇㅂ수직
constexpr int kLandscape = 1; // ㅇㅂ수평
constexpr int kAlignRight = 1;  // ㄴㅇ우측
constexpr int kAlignCentre = 2; // ㄴㅇ중앙

// Only 1 and 2 choose right or centre; 0 and any other number align left.
Qt::Alignment AlignmentOf(int alignment) {
    switch (alignment) {
    case kAlignRight: return Qt::AlignRight;
    case kAlignCentre: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// The box is x, y, width and height from the first four arguments.
QRect BoxOf(std::span<const Value> args) {
    return {WholeArgument(ArgumentAt(args, 0)), WholeArgument(ArgumentAt(args, 1)), WholeArgument(ArgumentAt(args, 2)),
            WholeArgument(ArgumentAt(args, 3))};
}

} // namespace

bool ProgramRunner::showPrintDialog(PrintJob& job, bool pageSetup) {
    // Refused while painting, whether or not a replay runs.
    refuseDialogWhilePainting();
    if (prompter_.scripted()) {
        QString answer;
        // With no answer left the dialog counts as cancelled.
        if (!prompter_.takeAnswer(pageSetup ? QStringLiteral("인쇄환경") : QStringLiteral("인쇄"), answer))
            return false;
        answer = answer.trimmed();
        if (answer == kCancelAnswer)
            return false;
        // Only the print dialog takes a PDF file; for 인쇄환경 any answer but 취소 simply accepts.
        if (!pageSetup && answer.endsWith(kPdfSuffix, Qt::CaseInsensitive))
            job.toPdf(answer);
        return true;
    }
    if (pageSetup) {
        // Qt's dialogs edit the job's printer itself, so the user's choices carry over to the next
        // begin.
        QPageSetupDialog dialog(&job.printer());
        return dialog.exec() == QDialog::Accepted;
    }
    QPrintDialog dialog(&job.printer());
    return dialog.exec() == QDialog::Accepted;
}

bool ProgramRunner::beginPrinting(PrintJob& job, const QString& title) {
    // A file is asked for only in PDF mode without a name; a blank or cancelling answer returns
    // false and the job never begins.
    if (job.needsFile()) {
        QString file;
        if (prompter_.scripted()) {
            if (!prompter_.takeAnswer(QStringLiteral("PDF"), file))
                return false;
        } else {
            refuseDialogWhilePainting();
            file = QFileDialog::getSaveFileName(nullptr, title, {}, QStringLiteral("PDF (*.pdf)"));
        }
        if (file.trimmed().isEmpty() || file.trimmed() == kCancelAnswer)
            return false;
        job.toPdf(file.trimmed());
    }
    return job.begin(title);
}

Value ProgramRunner::printMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                                 std::span<const Value> args, const Value* assigned) {
    // The state is made on the first member use, so reading a fact before any print still has a
    // printer.
    if (!object.print)
        object.print = std::make_shared<PrintState>();
    PrintState& state = *object.print;
    PrintJob& job = state.job;
    const bool set = mode == MemberMode::Set;
    // Members that draw or page through this lambda get rtNoPrintJob when no job runs.
    const auto running = [&]() -> PrintJob& {
        if (!job.running())
            throw RunError(core::rtNoPrintJob);
        return job;
    };
    switch (member) {
    case M::PrintShow: return Value::truth(showPrintDialog(job, false));
    case M::PrintSetup: return Value::truth(showPrintDialog(job, true));
    case M::PrintBegin:
        // The result is dropped: a refused or cancelled begin just leaves the job stopped, and
        // later drawing calls fail with rtNoPrintJob.
        beginPrinting(job, FromCp949(state.title));
        return {};
    case M::PrintNewPage: running().newPage(); return {};
    case M::PrintEnd: running().end(); return {};
    // Aborting without a job does nothing.
    case M::PrintAbort:
        if (job.running())
            job.abort();
        return {};
    case M::PrintText:
        running().drawText({WholeArgument(ArgumentAt(args, 0)), WholeArgument(ArgumentAt(args, 1))},
                           FromCp949(ArgumentAt(args, 2).asText()));
        return {};
    case M::PrintBoxText:
        // Alignment and leading are read when the text is drawn, so changing them between calls
        // affects only the later ones.
        running().drawBoxText(BoxOf(args), FromCp949(ArgumentAt(args, 4).asText()), AlignmentOf(state.alignment),
                              state.leading);
        return {};
    case M::PrintPicture: {
        PrintJob& printing = running();
        // The picture object is the fifth argument, after the box; one without a surface or with
        // an empty image prints nothing.
        HostObject* picture = record(ArgumentAt(args, 4).asObject());
        if (!picture || !picture->live)
            throw RunError(core::rtNoObject);
        if (picture->surface && !picture->surface->image.isNull()) {
            picture->surface->finish();
            printing.drawPicture(BoxOf(args), picture->surface->image);
        }
        return {};
    }
    case M::PrintCanvas:
        if (set)
            throw RunError(core::rtReadOnly);
        // Each read makes a new auxiliary canvas bound to this object and to the running job's
        // page.
        return Value::object(boundAuxiliary("TCanvas", handle, running().page()));
    case M::PrintFonts: {
        if (set)
            throw RunError(core::rtReadOnly);
        const ObjectHandle list = newAuxiliary(script::typeCodeOfClassName("TStringList"));
        for (const QString& family : QFontDatabase::families())
            objects_[list].lines.push_back(ToCp949(family));
        return Value::object(list);
    }
    case M::PrintPrinters: {
        if (set)
            throw RunError(core::rtReadOnly);
        const ObjectHandle list = newAuxiliary(script::typeCodeOfClassName("TStringList"));
        for (const QString& name : PrintJob::printers())
            objects_[list].lines.push_back(ToCp949(name));
        return Value::object(list);
    }
    // The page size can be read without a job; it follows the current printer and orientation.
    case M::PrintPageHeight: return Value::number(job.pageSize().height());
    case M::PrintPageWidth: return Value::number(job.pageSize().width());
    case M::PrintPageNumber: return Value::number(job.pageNumber());
    case M::PrintPrinting: return Value::truth(job.running());
    case M::PrintPrinterIndex:
        if (!set)
            return Value::number(job.printerIndex());
        // The printer cannot change during a job, and an index with no installed printer is
        // rtBadArgument.
        if (job.running() || !job.selectPrinter(WholeArgument(*assigned)))
            throw RunError(core::rtBadArgument);
        return {};
    case M::PrintTitle:
        if (!set)
            return Value::text(state.title);
        // The title is kept as given, in CP949, and names the job at the next 인쇄시작.
        state.title = assigned->asText();
        return {};
    case M::PrintOrientation:
        if (!set)
            return Value::number(job.printer().pageLayout().orientation() == QPageLayout::Landscape ? kLandscape
                                                                                                    : kPortrait);
        // Orientation cannot change while a job runs.
        if (job.running())
            throw RunError(core::rtBadArgument);
        job.printer().setPageOrientation(WholeArgument(*assigned) == kLandscape ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait);
        return {};
    case M::PrintAlignment:
        if (!set)
            return Value::number(state.alignment);
        state.alignment = WholeArgument(*assigned);
        return {};
    case M::PrintLineSpacing:
        if (!set)
            return Value::truth(state.leading);
        state.leading = assigned->asTruth();
        return {};
    default: throw std::logic_error("a print member without a handler");
    }
}

} // namespace hanu::runtime::host
