// Text lists (TStringList) beyond adding, counting and reading lines: loading and saving
// files (CP949, CR LF), moving and swapping lines, `이름=값` lines, comparing, copying and
// appending lists, and holding a bound control's refresh. Line numbers are 0-based; one out
// of range is error 7; a file that cannot be read or written is error 105.
#include "runtime/host/program_runner.h"

#include "components/qt_text.h"
#include "platform/atomic_file.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/member_arguments.h"
#include "runtime/host/widget_lines.h"
#include "storage/file_bytes.h"

#include <cmath>

namespace hanu::runtime::host {
namespace {

using components::FromCp949;
using core::RunError;
using M = core::MemberId;

// Truncates toward zero, so 2.9 gives 2 and -0.5 gives 0; NaN fails the first test; with 3 lines,
// 3 is out of range.
int LineNumber(const Value& value, qsizetype count) {
    const double x = std::trunc(value.asNumber());
    if (!(x >= 0) || x >= static_cast<double>(count))
        throw RunError(core::rtArrayRange);
    return static_cast<int>(x);
}

// The name part of a `이름=값` line ("" when it has no "=").
QString NameOf(const QString& line) {
    // Splits at the first '=', so "a=b=c" has name "a"; a line starting with '=' also has an empty
    // name.
    const qsizetype equals = line.indexOf('=');
    return equals < 0 ? QString() : line.left(equals);
}

// Splits at LF, CR LF and CR; a final line break ends the last line.
QStringList SplitLines(const std::string& bytes) {
    QString text = FromCp949(bytes);
    // CR LF is folded before lone CR, so a CR LF pair counts as one break.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    // Only one final break is dropped: "a\n\n" gives ["a", ""].
    if (text.endsWith('\n'))
        text.chop(1);
    // An empty file gives no lines, but a file holding only a break gives one empty line.
    return text.isEmpty() && bytes.empty() ? QStringList() : text.split('\n');
}

} // namespace

void ProgramRunner::setListLines(ObjectHandle list, std::vector<std::string> lines) {
    HostObject* object = record(list);
    if (!object || !object->live)
        throw RunError(core::rtNoObject);
    // A list with an owner writes into the owner's lines; both must be live.
    HostObject* target = object->owner != core::kNoObject ? record(object->owner) : object;
    if (!target || !target->live)
        throw RunError(core::rtNoObject);
    SetLines(*target, components::FromCp949Lines(lines));
}

Value ProgramRunner::textListCall(HostObject& target, core::MemberId member, std::span<const Value> args) {
    // The lines of a text list given as an argument.
    const auto linesOfArgument = [&](std::size_t i) {
        HostObject* source = record(ArgumentAt(args, i).asObject());
        if (!source || !source->live)
            throw RunError(core::rtNoObject);
        HostObject* owner = source->owner != core::kNoObject ? record(source->owner) : source;
        if (!owner || !owner->live)
            throw RunError(core::rtNoObject);
        return LinesOf(*owner);
    };
    // Lines are read once; each changing case writes the whole list back through SetLines.
    QStringList lines = LinesOf(target);
    switch (member) {
    case M::ListLoad: {
        std::string bytes;
        // The program's path is mapped to a host path; any nonzero read result is a file error.
        if (storage::ReadWholeFile(machine_.system().hostPath(ArgumentAt(args, 0).asText()).string(), bytes) != 0)
            throw RunError(core::rtFileAccess);
        SetLines(target, SplitLines(bytes));
        return {};
    }
    case M::ListSave: {
        std::string bytes;
        // Every line, the last included, ends with CR LF.
        for (const QString& line : lines)
            bytes += components::ToCp949(line) + "\r\n";
        try {
            // Any std::exception from the write becomes the file error.
            platform::WriteFileAtomically(machine_.system().hostPath(ArgumentAt(args, 0).asText()).string(), bytes);
        } catch (const std::exception&) {
            throw RunError(core::rtFileAccess);
        }
        return {};
    }
    case M::ListMove: {
        // Both numbers are checked before anything changes; the moved line ends at index `to`.
        const int from = LineNumber(ArgumentAt(args, 0), lines.size());
        const int to = LineNumber(ArgumentAt(args, 1), lines.size());
        lines.move(from, to);
        SetLines(target, lines);
        return {};
    }
    case M::ListExchange: {
        const int first = LineNumber(ArgumentAt(args, 0), lines.size());
        const int second = LineNumber(ArgumentAt(args, 1), lines.size());
        lines.swapItemsAt(first, second);
        SetLines(target, lines);
        return {};
    }
    case M::ListValue: {
        const QString name = FromCp949(ArgumentAt(args, 0).asText());
        for (const QString& line : lines) {
            // Names match without case; lines with no '=' are skipped, so an empty name cannot
            // match them; the value is everything after the first '='.
            if (NameOf(line).compare(name, Qt::CaseInsensitive) == 0 && line.contains('='))
                return Value::text(components::ToCp949(line.mid(line.indexOf('=') + 1)));
        }
        return Value::text("");
    }
    case M::ListName: return Value::text(components::ToCp949(NameOf(lines[LineNumber(ArgumentAt(args, 0), lines.size())])));
    case M::ListIndexOfName: {
        const QString name = FromCp949(ArgumentAt(args, 0).asText());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].contains('=') && NameOf(lines[i]).compare(name, Qt::CaseInsensitive) == 0)
                return Value::number(static_cast<double>(i));
        }
        return Value::number(-1);
    }
    // Lines are compared exactly, with case and order.
    case M::ListEquals: return Value::truth(linesOfArgument(0) == lines);
    case M::ListAssign: SetLines(target, linesOfArgument(0)); return {};
    // Both sides are read before writing, so appending a list to itself doubles it.
    case M::ListAppend: SetLines(target, lines + linesOfArgument(0)); return {};
    case M::ListBeginUpdate:
    case M::ListEndUpdate:
        // There is no nesting count: one end-update turns updates back on after any number of
        // begins; a list without a widget does nothing.
        if (target.widget)
            target.widget->setUpdatesEnabled(member == M::ListEndUpdate);
        return {};
    default: throw std::logic_error("a text-list member without a handler");
    }
}

} // namespace hanu::runtime::host
