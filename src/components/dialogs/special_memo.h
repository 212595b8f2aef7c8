// "문서": the text dialog. A rich edit box on a list of lines, with a file to load (plain or
// rich text, after the text-file test and its question), a clear button and OK / Cancel.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <string_view>

class QMenu;
class QPushButton;
class QTextEdit;

namespace hanu::components {

// Whether a file's first bytes look like text: each of the first kTextTestLength bytes is
// 0, 10, 13 or 20 and above (a tab or another control character fails).
inline constexpr std::size_t kTextTestLength = 4096;
bool LooksLikeTextFile(std::string_view head);

class TSpecial_Memo : public QDialog {
    Q_OBJECT
public:
    TSpecial_Memo(QWidget* parent, const QStringList& lines);

    // The box's lines: none for an empty box, no empty line for a final line break.
    QStringList lines() const;
    // Whether the box shows a rich-text document.
    bool richText() const { return rich_; }
    QTextEdit* textBox() const { return textBox_; }
    QMenu* popup() const { return popup_; }

    // Loads a file into the box as the open button does after the open dialog.
    void loadFile(const QString& path);

    // Asks for the file to open; empty when cancelled. The open dialog by default.
    std::function<QString()> chooseFile;

    QPushButton* openButton() const { return openButton_; }
    QPushButton* clearButton() const { return clearButton_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setBoxLines(const QStringList& lines);

    bool rich_ = false;
    bool placed_ = false;
    QTextEdit* textBox_ = nullptr; // Text_Box
    QMenu* popup_ = nullptr;       // Text_Popup
    QPushButton* openButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace hanu::components
