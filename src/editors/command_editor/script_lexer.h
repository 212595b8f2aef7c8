// The command editor's highlighting: a QScintilla lexer over the Qt-free tokenizer. Lines
// are styled on their own, so only the lines the editor asks for are restyled.
#pragma once

#include <Qsci/qscilexercustom.h>

namespace hanu::editors {

class ScriptLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    explicit ScriptLexer(QObject* parent = nullptr);

    const char* language() const override;
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    QColor defaultPaper(int style) const override;
    QFont defaultFont(int style) const override;
    bool caseSensitive() const override { return false; }
    void styleText(int start, int end) override;
};

} // namespace hanu::editors
