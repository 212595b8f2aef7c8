/*
 * Builds and runs the options dialog. The constructor lays out a borderless black window over the
 * picture from OptionPicture, adds read-only fields, search buttons, an icon preview, accept and
 * cancel buttons and hidden mnemonic buttons, then hands the project and the prompt provider to a
 * TOptionValues object that holds the settings. Each search handler asks values_ to make a choice
 * and then rewrites the fields from values_, so the fields only mirror it. The icon preview is
 * drawn at start and again only after a new icon is chosen. Accept closes the dialog only when
 * values_->Accept() answers true.
 */
#include "shell/option_form.h"

#include "components/qt_text.h"
#include "executable/icon.h"
#include "project/io_object.h"
#include "shell/option_picture.h"
#include "shell/qt_prompts.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace hanu::shell {
namespace {

using namespace option_layout;

const char* const kCaption = "작업 도구";
const char* const kFieldLabels[kFieldCount] = {"작업 폴더", "실행파일 폴더", "배경 그림", "아이콘 파일"};
const char* const kAcceptText = "확인";
const char* const kCancelText = "취소";
const char* const kSearchText = "…";
constexpr int kGlyphSide = 16;
constexpr int kFieldFontPixels = 12;

// Renders the default program icon into ICO-form bytes and has Qt decode them back, so the preview
// can show that icon when no icon file is usable; a failed decode leaves a null pixmap.
QPixmap DefaultIconPicture() {
    const std::string bytes = executable::DefaultProgramIcon().SaveToIconFileForm();
    QPixmap picture;
    picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()), "ICO");
    return picture;
}

// The icon file's picture; a null picture when the file is missing or not a picture.
QPixmap IconFilePicture(const std::string& path) {
    if (path.empty())
        return {};
    QImageReader reader(QString::fromStdString(path));
    // The format is judged from the bytes, not the extension, so a picture with a wrong extension
    // still loads; an unreadable file yields a null image and so a null pixmap.
    reader.setDecideFormatFromContent(true);
    return QPixmap::fromImage(reader.read());
}

} // namespace

TOption_frm::TOption_frm(project::TInOutObject& project, QWidget* owner, project::Prompts* dialogs)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Option_frm"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setFixedSize(kWidth, kHeight);
    QFont font(QString::fromLatin1(components::kUiFontFamily));
    font.setPixelSize(kFieldFontPixels);
    setFont(font);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Qt::black);
    setPalette(ground);
    setAutoFillBackground(true);
    // values_ is given *dialogs, so the provider must outlive it; ownDialogs_ is declared before
    // values_, so a self-made provider is destroyed after values_.
    if (!dialogs) {
        ownDialogs_ = std::make_unique<QtPrompts>(this);
        dialogs = ownDialogs_.get();
    }

    QString labels[kFieldCount];
    for (int row = 0; row < kFieldCount; ++row)
        labels[row] = QString::fromUtf8(kFieldLabels[row]);
    // The picture label is created first, so the fields and buttons made afterwards are later
    // siblings and are drawn above it.
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Back_img"));
    picture->setGeometry(0, 0, kWidth, kHeight);
    picture->setPixmap(OptionPicture(windowTitle(), labels));

    // Rows 0 to 3 must follow the order of kFieldLabels, because the picture draws each label
    // beside EditRect of the same row.
    prjEdit_ = addField("PrjEdit", 0);
    exeEdit_ = addField("ExeEdit", 1);
    backEdit_ = addField("BackEdit", 2);
    iconEdit_ = addField("IconEdit", 3);
    addSearchButton("PrjSearchBtn", 0, &TOption_frm::PrjSearchBtnClick);
    addSearchButton("ExeSearchBtn", 1, &TOption_frm::ExeSearchBtnClick);
    addSearchButton("BackSearchBtn", 2, &TOption_frm::BackSearchBtnClick);
    addSearchButton("IconSearchBtn", 3, &TOption_frm::IconSearchBtnClick);

    iconImg_ = new QLabel(this);
    iconImg_->setObjectName(QStringLiteral("Icon_img"));
    iconImg_->setGeometry(IconRect());
    iconImg_->setAlignment(Qt::AlignCenter);

    auto addButton = [this](const char* name, const char* text, const QPixmap& glyph, const QRect& place,
                            void (TOption_frm::*handler)()) {
        auto* button = new QPushButton(QIcon(glyph), QString::fromUtf8(text), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(place);
        // With autoDefault off, a focused button does not become the dialog's default, so Enter
        // does not press it merely because it has focus.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
    };
    addButton("AcceptBtn", kAcceptText, AcceptGlyph(kGlyphSide), AcceptRect(), &TOption_frm::AcceptBtnClick);
    addButton("CancelBtn", kCancelText, CancelGlyph(kGlyphSide), CancelRect(), &TOption_frm::CancelBtnClick);

    // Each hidden button shares its handler with a visible button; the "&" letter in its text
    // gives the dialog an Alt shortcut even though the button is off screen.
    addMnemonic("prjtmpBtn", "&P", &TOption_frm::PrjSearchBtnClick);
    addMnemonic("ExetmpBtn", "&E", &TOption_frm::ExeSearchBtnClick);
    addMnemonic("BacktmpBtn", "&B", &TOption_frm::BackSearchBtnClick);
    addMnemonic("IconTmpBtn", "&I", &TOption_frm::IconSearchBtnClick);
    addMnemonic("AcctmpBtn", "&A", &TOption_frm::AcceptBtnClick);
    addMnemonic("CanceltmpBtn", "&X", &TOption_frm::CancelBtnClick);

    // values_ is made only after every widget exists, because showValues and showIcon, called
    // next, write into the fields and the preview.
    values_ = std::make_unique<project::TOptionValues>(project, *dialogs);
    showValues();
    showIcon();

    // Centres the dialog on the owner's screen, or on the primary screen when there is no owner: a
    // 1920×1080 screen at the origin has centre (959,539), the 430×250 rect has centre (214,124),
    // so the top-left goes to (745,415).
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    move(screen->geometry().center() - rect().center());
}

TOption_frm::~TOption_frm() = default;

QLineEdit* TOption_frm::addField(const char* name, int row) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(EditRect(row));
    edit->setReadOnly(true);
    // Disabled as well as read-only, so the text never changes by typing, only through the search
    // buttons, which rewrite it from values_.
    edit->setEnabled(false);
    // Disabled, yet its text must stay easy to read on the black picture.
    QPalette colours = edit->palette();
    colours.setColor(QPalette::Disabled, QPalette::Text, QColor(20, 30, 30));
    colours.setColor(QPalette::Disabled, QPalette::Base, QColor(214, 226, 226));
    edit->setPalette(colours);
    return edit;
}

QPushButton* TOption_frm::addSearchButton(const char* name, int row, void (TOption_frm::*handler)()) {
    auto* button = new QPushButton(QString::fromUtf8(kSearchText), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(SearchRect(row));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

void TOption_frm::addMnemonic(const char* name, const char* text, void (TOption_frm::*handler)()) {
    auto* button = new QPushButton(QString::fromLatin1(text), this);
    button->setObjectName(QString::fromLatin1(name));
    // Placed off screen at kHiddenPosition and kept out of focus, the button is never seen or
    // tabbed to, but its mnemonic still fires clicked.
    button->setGeometry(kHiddenPosition, kHiddenPosition, 1, 1);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, handler);
}

void TOption_frm::showValues() {
    prjEdit_->setText(QString::fromStdString(values_->PrjPath()));
    exeEdit_->setText(QString::fromStdString(values_->ExePath()));
    backEdit_->setText(QString::fromStdString(values_->BackFile()));
    iconEdit_->setText(QString::fromStdString(values_->IconFile()));
}

QPixmap TOption_frm::iconPreview() const { return iconImg_->pixmap(); }

void TOption_frm::showIcon() {
    // Two fallbacks end in the default program icon: an icon file that does not exist, and one
    // that exists but does not decode.
    QPixmap picture = values_->IconFileExists() ? IconFilePicture(values_->IconFile()) : QPixmap();
    if (picture.isNull())
        picture = DefaultIconPicture();
    // Only a picture that is not already kIconSide square is scaled; KeepAspectRatio turns a 64×32
    // picture into 32×16, which the label's centre alignment places in the middle.
    if (picture.size() != QSize(kIconSide, kIconSide))
        picture = picture.scaled(kIconSide, kIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    iconImg_->setPixmap(picture);
}

void TOption_frm::PrjSearchBtnClick() {
    // The folder choices report nothing back, so the fields are always refreshed; the background
    // and icon handlers refresh only when a choice was made.
    values_->ChooseProjectFolder();
    showValues();
}

void TOption_frm::ExeSearchBtnClick() {
    values_->ChooseExecutableFolder();
    showValues();
}

void TOption_frm::BackSearchBtnClick() {
    if (values_->ChooseBackground())
        showValues();
}

void TOption_frm::IconSearchBtnClick() {
    if (!values_->ChooseIcon())
        return;
    // The icon row also drives the preview, so after the fields are rewritten the preview is
    // redrawn from the new icon file.
    showValues();
    showIcon();
}

void TOption_frm::AcceptBtnClick() {
    // A false answer leaves the dialog open, so the settings can still be changed or the dialog
    // cancelled.
    if (values_->Accept())
        accept();
}

void TOption_frm::CancelBtnClick() { reject(); }

} // namespace hanu::shell
