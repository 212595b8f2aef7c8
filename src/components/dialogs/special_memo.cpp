/*
 * Runs the text dialog: a plain-text box filled with the given lines joined by LF, a context menu
 * of edit actions, and buttons to load a file, clear the box, accept or cancel. loadFile tests the
 * file's first bytes and asks before reading one that fails the test. It then converts rich text
 * to plain text or re-encodes plain text as CP949, decodes that into Qt text and replaces the box.
 * lines() splits the box back into lines for the caller after OK. The file chooser is a
 * replaceable function.
 */
#include "components/dialogs/special_memo.h"

#include "components/dialogs/dialog_placement.h"
#include "components/qt_text.h"
#include "platform/codepage.h"
#include "platform/rich_text.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QVBoxLayout>

namespace hanu::components {
namespace {

constexpr int kBoxFontPointSize = 10;
constexpr int kBoxWidth = 420;
constexpr int kBoxHeight = 260;
// Bytes below 20 other than 0, LF and CR fail the text test; the byte is compared unsigned, so
// bytes 128 and above, as CP949 uses, pass.
constexpr unsigned char kLowestTextByte = 20;

const QString kNotTextCaption = QStringLiteral("읽지마세요!");
const QString kNotTextFirst = QStringLiteral("파일은 텍스트파일이 아닙니다. ");
const QString kNotTextSecond = QStringLiteral(" 오류의 위험이 있지만, 강제로 읽으시겠습니까?");
const QString kReadFailed = QStringLiteral("문서파일이 아닌듯합니다. 파일읽기 실패입니다.");

// The lines of a text: CR LF, LF and CR end a line; a final break makes no empty line.
QStringList SplitLines(const QString& text) {
    // Empty text gives no lines rather than one empty line.
    if (text.isEmpty())
        return {};
    static const QRegularExpression kBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(kBreak);
    // E.g. "a\r\nb\n" splits into "a", "b", "", and the last part is dropped, leaving two lines.
    // "\n" alone splits into "", "" and leaves one empty line.
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

bool LooksLikeTextFile(std::string_view head) {
    // Only the first 4096 bytes are tested; a shorter head is tested whole, and an empty head
    // passes.
    head = head.substr(0, kTextTestLength);
    return std::all_of(head.begin(), head.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == 0 || byte == '\n' || byte == '\r' || byte >= kLowestTextByte;
    });
}

TSpecial_Memo::TSpecial_Memo(QWidget* parent, const QStringList& lines) : QDialog(parent) {
    setObjectName(QStringLiteral("Special_Memo"));
    setWindowTitle(QStringLiteral("문서"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    // The default chooser is the standard open dialog; the empty path a cancel returns makes the
    // open button do nothing.
    chooseFile = [this] { return QFileDialog::getOpenFileName(this); };

    auto* frame = new QGroupBox(QStringLiteral("문서 내용"), this);
    textBox_ = new QTextEdit(frame);
    textBox_->setObjectName(QStringLiteral("Text_Box"));
    textBox_->setLineWrapMode(QTextEdit::NoWrap);
    // Pasted rich text goes in as plain text, so the box holds only what lines() can split.
    textBox_->setAcceptRichText(false);
    QFont boxFont = textBox_->font();
    boxFont.setPointSize(kBoxFontPointSize);
    textBox_->setFont(boxFont);
    textBox_->setFixedSize(kBoxWidth, kBoxHeight);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(textBox_);

    popup_ = new QMenu(textBox_);
    popup_->setObjectName(QStringLiteral("Text_Popup"));
    popup_->addAction(QStringLiteral("되살리기       Ctrl+Z"), textBox_, &QTextEdit::undo);
    popup_->addSeparator();
    popup_->addAction(QStringLiteral("복사             Ctrl+C"), textBox_, &QTextEdit::copy);
    popup_->addAction(QStringLiteral("자르기          Ctrl+X"), textBox_, &QTextEdit::cut);
    popup_->addAction(QStringLiteral("붙여넣기       Ctrl+V"), textBox_, &QTextEdit::paste);
    // Delete removes only the selection and does nothing without one.
    popup_->addAction(QStringLiteral("삭제하기       Del"), textBox_,
                      [this] { textBox_->textCursor().removeSelectedText(); });
    // CustomContextMenu replaces the edit's own menu with popup_, shown at the click point mapped
    // to screen coordinates.
    textBox_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(textBox_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popup_->popup(textBox_->mapToGlobal(at)); });

    openButton_ = Button(QStringLiteral("문서 열기(&O)"), "TextOpenBtn", this);
    clearButton_ = Button(QStringLiteral("문서 지우기(&C)"), "TextClearBtn", this);
    okButton_ = Button(QStringLiteral("확인(&A)"), "OK_Btn", this);
    okButton_->setDefault(true);
    cancelButton_ = Button(QStringLiteral("취소(&X)"), "Cancel_Btn", this);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(openButton_);
    buttons->addWidget(clearButton_);
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(openButton_, &QPushButton::clicked, this, [this] {
        const QString path = chooseFile();
        if (!path.isEmpty())
            loadFile(path);
    });
    connect(clearButton_, &QPushButton::clicked, textBox_, &QTextEdit::clear);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    // The given lines are joined with LF; lines() later splits on CR LF, LF or CR.
    setBoxLines(lines);
}

QStringList TSpecial_Memo::lines() const { return SplitLines(textBox_->toPlainText()); }

void TSpecial_Memo::setBoxLines(const QStringList& lines) { textBox_->setPlainText(lines.join(QLatin1Char('\n'))); }

void TSpecial_Memo::loadFile(const QString& path) {
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    // peek reads the head without moving the file position, so readAll below still reads from the
    // start.
    const QByteArray head = opened ? file.peek(static_cast<qint64>(kTextTestLength)) : QByteArray();
    // A file that cannot be opened gets the same question as one that fails the text test; any
    // answer but Yes returns with the box untouched.
    if (!opened || !LooksLikeTextFile(std::string_view(head.constData(), static_cast<std::size_t>(head.size())))) {
        const QString question = QLatin1Char('"') + path + QLatin1Char('"') + kNotTextFirst + kNotTextSecond;
        QMessageBox box(QMessageBox::Warning, kNotTextCaption, question, QMessageBox::Yes | QMessageBox::No, this);
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes)
            return;
    }
    // If the file could not be opened and the user still answered Yes, cp949 stays empty and the
    // read-failed message follows.
    const QByteArray bytes = opened ? file.readAll() : QByteArray();
    const std::string_view content(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    std::optional<std::string> cp949;
    const bool rich = platform::LooksLikeRichText(content);
    // A conversion that throws a std::exception is treated like an empty result and ends in the
    // same error message.
    try {
        if (!opened)
            cp949.reset();
        else if (rich)
            cp949 = platform::PlainTextOfRichText(content);
        else
            cp949 = platform::codepage::textFileToCp949(content);
    } catch (const std::exception&) {
        cp949.reset();
    }
    if (!cp949) {
        QMessageBox::critical(this, QApplication::applicationDisplayName(), kReadFailed);
        return;
    }
    // rich_ and the box change only after a successful read, so a failed load keeps the previous
    // text and flag.
    rich_ = rich;
    setBoxLines(SplitLines(FromCp949(*cp949)));
}

void TSpecial_Memo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (placed_)
        return;
    // Placing happens only on the first show.
    placed_ = true;
    CentreOnScreen(*this);
    PointAtButton(*okButton_);
}

} // namespace hanu::components
