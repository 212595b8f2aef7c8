/*
 * Styles QScintilla text from the syntax module. Each style number is a TokenClass value, whose
 * colour and boldness come from LookOf and whose description comes from a fixed name table.
 * styleText widens the requested range to whole lines and classifies each line's bytes with
 * ClassifyLine. It writes styling runs in order from the first line's start, so the styles line up
 * byte for byte with the document.
 */
#include "editors/command_editor/script_lexer.h"

#include "editors/command_editor/syntax/highlight_export.h"

#include <Qsci/qsciscintilla.h>

#include <QFontDatabase>

#include <vector>

namespace hanu::editors {
namespace {

using syntax::TokenClass;

// Indexed by TokenClass value; the array length kTokenClassCount gives one name per class.
constexpr const char* kStyleNames[syntax::kTokenClassCount] = {
    "Default", "Reserved word", "Comment", "String", "Number", "Symbol", "Identifier",
};
constexpr int kFontPoints = 11;

// The look holds only 24-bit RGB, so the alpha byte is set to opaque; for example, 0x0000FF
// becomes opaque blue.
QColor ColourOf(std::uint32_t rgb) { return QColor(QRgb(0xFF000000u | rgb)); }

} // namespace

ScriptLexer::ScriptLexer(QObject* parent) : QsciLexerCustom(parent) {}

const char* ScriptLexer::language() const { return "Hanu"; }

QString ScriptLexer::description(int style) const {
    // Style numbers outside the table get an empty description.
    return style >= 0 && style < syntax::kTokenClassCount ? QString::fromLatin1(kStyleNames[style]) : QString();
}

QColor ScriptLexer::defaultColor(int style) const {
    return ColourOf(syntax::LookOf(static_cast<TokenClass>(style)).colour);
}

QColor ScriptLexer::defaultPaper(int) const { return Qt::white; }

QFont ScriptLexer::defaultFont(int style) const {
    // 돋움 when installed, else the system's fixed font.
    const QString dotum = QStringLiteral("돋움");
    QFont font = QFontDatabase::hasFamily(dotum) ? QFont(dotum) : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(kFontPoints);
    // Only known styles can be bold; any other style number gets a regular font.
    font.setBold(style >= 0 && style < syntax::kTokenClassCount && syntax::LookOf(static_cast<TokenClass>(style)).bold);
    return font;
}

void ScriptLexer::styleText(int start, int end) {
    QsciScintilla* memo = editor();
    // Nothing is styled without an attached editor or for an empty range.
    if (!memo || end <= start)
        return;
    // Whole lines: from the start of the first line asked for to the end of the last.
    const auto send = [memo](unsigned int message, unsigned long w = 0, long l = 0) {
        return memo->SendScintilla(message, w, l);
    };
    const long firstLine = send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
    // end is exclusive, so end - 1 is the last byte asked for; using end itself could pull in the
    // next line when end falls at a line start.
    const long lastLine = send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(end - 1));
    const long from = send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(firstLine));
    // setStyling calls advance from this position one after another, so they must begin exactly at
    // the first line's start.
    startStyling(static_cast<int>(from));
    std::vector<TokenClass> classes;
    for (long line = firstLine; line <= lastLine; ++line) {
        const long lineStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        const long lineEnd = send(QsciScintillaBase::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
        // nextStart includes the line break bytes. On the last line it equals lineEnd, so that
        // line's break is not styled here.
        const long nextStart = line < lastLine
                                   ? send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1))
                                   : lineEnd;
        const auto length = static_cast<std::size_t>(lineEnd - lineStart);
        // A direct pointer into the document's bytes, read before any styling call.
        const char* bytes = reinterpret_cast<const char*>(
            send(QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(lineStart),
                 static_cast<long>(length)));
        // The vector is reused across lines and resized to each line's byte count.
        classes.resize(length);
        if (length > 0)
            syntax::ClassifyLine(std::string_view(bytes, length), classes);
        // Runs of one class are styled together.
        std::size_t run = 0;
        // run marks where the current run began, and i == length flushes the last run. For
        // example, classes A A B give setStyling(2, A) and then setStyling(1, B); an empty line
        // writes no run.
        for (std::size_t i = 1; i <= length; ++i)
            if (i == length || classes[i] != classes[run]) {
                setStyling(static_cast<int>(i - run), static_cast<int>(classes[run]));
                run = i;
            }
        // The line break bytes are styled as Default.
        if (nextStart > lineEnd)
            setStyling(static_cast<int>(nextStart - lineEnd), static_cast<int>(TokenClass::Default));
    }
}

} // namespace hanu::editors
