// The memo's rich text and printing, and a window printed:
// - 기본속성 is the memo's own font and text colour, 선택속성 the format of the selection (of
//   the text typed next when nothing is selected); both are text attribute objects
//   (TTextAttrib) served by the font members;
// - 평문 makes pasting take plain text only, 같은글꼴 gives pasted rich text the memo's font;
// - 인쇄해(제목) prints the text as a job named 제목, within 인쇄영역(좌변, 윗변, 우변, 아래변) in
//   printer pixels when one was set, on as many pages as it takes;
// - a window's 인쇄해 prints its client area, scaled by 인쇄양식: ㅇㅇ무효 one printer pixel a
//   screen pixel, ㅇㅇ화면동일 the size it has on the screen, ㅇㅇ화면비례 as large as the page allows.
#include "runtime/host/program_runner.h"

#include "components/qt_text.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/member_arguments.h"
#include "runtime/host/print_job.h"
#include "runtime/rich_memo.h"
#include "runtime/window_view.h"

namespace hanu::runtime::host {
namespace {

using components::FromCp949;
using core::RunError;
using M = core::MemberId;

enum PrintScale { kScaleNone = 0, kScaleSameSize = 1, kScaleFitPage = 2 };

RichMemo& MemoOf(const HostObject& object) {
    auto* memo = qobject_cast<RichMemo*>(object.widget.data());
    if (!memo)
        throw RunError(core::rtBadCast);
    return *memo;
}

// The size the window's picture takes on the page.
QSize PrintedSize(const QImage& picture, int scale, const PrintJob& job, const QWidget& window) {
    switch (scale) {
    case kScaleSameSize: {
        const double factor = job.resolution() / static_cast<double>(window.logicalDpiX());
        return (QSizeF(picture.size()) * factor).toSize();
    }
    case kScaleFitPage: return picture.size().scaled(job.pageSize(), Qt::KeepAspectRatio);
    default: return picture.size();
    }
}

} // namespace

Value ProgramRunner::richTextMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                                    std::span<const Value> args, const Value* assigned) {
    const bool set = mode == MemberMode::Set;
    switch (member) {
    case M::MemoDefAttributes:
    case M::MemoSelAttributes: {
        MemoOf(object);
        const ObjectHandle attributes = boundAuxiliary("TTextAttrib", handle, nullptr);
        objects_[attributes].selectionFormat = member == M::MemoSelAttributes;
        if (!set)
            return Value::object(attributes);
        // Assigning attributes copies them, as 할당해 of the attributes does.
        return fontMember(objects_[attributes], attributes, M::FontAssign, MemberMode::Call, {assigned, 1}, nullptr);
    }
    case M::MemoPlainText:
        if (set)
            MemoOf(object).setPastesPlainText(assigned->asTruth());
        return set ? Value() : Value::truth(MemoOf(object).pastesPlainText());
    case M::MemoSameFont:
        if (set)
            MemoOf(object).setPastesInOwnFont(assigned->asTruth());
        return set ? Value() : Value::truth(MemoOf(object).pastesInOwnFont());
    case M::MemoPrintArea: {
        MemoOf(object);
        const auto whole = [&](std::size_t i) { return WholeArgument(ArgumentAt(args, i)); };
        object.printArea = QRect(QPoint(whole(0), whole(1)), QPoint(whole(2) - 1, whole(3) - 1)).normalized();
        return {};
    }
    case M::MemoPrint: {
        RichMemo& memo = MemoOf(object);
        PrintJob job;
        if (!beginPrinting(job, FromCp949(ArgumentAt(args, 0).asText())))
            return {};
        const QRect page(QPoint(0, 0), job.pageSize());
        const QRect area = object.printArea.isEmpty() ? page : object.printArea & page;
        if (!area.isEmpty())
            job.drawDocument(area, *memo.document(), memo.palette().color(memo.foregroundRole()));
        job.end();
        return {};
    }
    case M::WindowPrintScale: return keptMember(object, member, set ? assigned : nullptr);
    case M::WindowPrint: {
        auto* view = qobject_cast<WindowView*>(object.widget.data());
        if (!view)
            throw RunError(core::rtBadCast);
        const QImage picture = view->client()->grab().toImage();
        PrintJob job;
        if (!beginPrinting(job, view->windowTitle()))
            return {};
        const int scale = static_cast<int>(keptValue(object, M::WindowPrintScale).asNumber());
        job.drawPicture(QRect(QPoint(0, 0), PrintedSize(picture, scale, job, *view)), picture);
        job.end();
        return {};
    }
    default: throw std::logic_error("a rich-text member without a handler");
    }
}

} // namespace hanu::runtime::host
