/*
 * Shows a TErrorList's lines in a list window that the error list itself drives through two
 * handlers. The show handler refreshes, shows and raises the window, while the cleared handler
 * only refreshes. Double-clicking a line emits its row, and the destructor removes both handlers
 * so the list never calls a destroyed window.
 */
#include "shell/err_form.h"

#include "components/qt_text.h"
#include "script/errors.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace hanu::shell {
namespace {

constexpr double kTopShare = 0.8;
constexpr double kHeightShare = 0.15;
constexpr int kListFontPixels = 12;

} // namespace

QRect TErrForm::PlacementFor(const QRect& screen) {
    // On a screen 1080 pixels high, top is 864 and height is 162, so the window covers rows 864 to
    // 1025 below the screen's own top.
    const int top = static_cast<int>(std::lround(kTopShare * screen.height()));
    const int height = static_cast<int>(std::lround(kHeightShare * screen.height()));
    return {screen.left(), screen.top() + top, screen.width(), height};
}

TErrForm::TErrForm(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("ErrForm"));
    setWindowTitle(QStringLiteral("오류정보"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    viewer_ = new QListWidget(this);
    viewer_->setObjectName(QStringLiteral("ErrorViewer"));
    connect(viewer_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit faultChosen(viewer_->row(item)); });
    QFont font(QString::fromLatin1(components::kUiFontFamily));
    font.setPixelSize(kListFontPixels);
    viewer_->setFont(font);
    layout->addWidget(viewer_);
    // The placement comes from the primary screen at construction only.
    setGeometry(PlacementFor(QGuiApplication::primaryScreen()->geometry()));
}

TErrForm::~TErrForm() {
    if (errors_) {
        errors_->setShowHandler({});
        errors_->setClearedHandler({});
    }
}

void TErrForm::Attach(script::TErrorList& errors) {
    errors_ = &errors;
    errors.setShowHandler([this] {
        Refresh();
        show();
        raise();
    });
    // The list is the window's: emptied, the window shows it empty at once.
    errors.setClearedHandler([this] { Refresh(); });
    Refresh();
}

void TErrForm::Refresh() {
    if (errors_)
        ShowLines(errors_->lines());
}

bool TErrForm::ShowsOnlySuccess() const {
    // Always false while no list is attached.
    return errors_ && errors_->showsOnlySuccess();
}

void TErrForm::ShowLines(const std::vector<std::string>& lines) {
    viewer_->clear();
    for (const auto& line : lines)
        viewer_->addItem(components::FromCp949(line));
    // Scrolls to the bottom so the last line is visible; an empty list leaves the view as it is.
    if (!lines.empty())
        viewer_->scrollToBottom();
}

QStringList TErrForm::Lines() const {
    QStringList lines;
    for (int i = 0; i < viewer_->count(); ++i)
        lines << viewer_->item(i)->text();
    return lines;
}

} // namespace hanu::shell
