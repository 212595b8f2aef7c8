// The memo of built programs: a plain-text editor whose text can carry character formats (its
// selection's attributes), and whose paste keeps the formats of rich text unless the memo is
// plain (평문), taking the memo's own font for pasted text when asked (같은글꼴).
#pragma once

#include <QPlainTextEdit>

namespace hanu::runtime {

class RichMemo final : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit RichMemo(QWidget* parent = nullptr);

    bool pastesPlainText() const { return plainText_; }
    void setPastesPlainText(bool plain) { plainText_ = plain; }
    bool pastesInOwnFont() const { return sameFont_; }
    void setPastesInOwnFont(bool same) { sameFont_ = same; }

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool plainText_ = false;
    bool sameFont_ = false;
};

} // namespace hanu::runtime
