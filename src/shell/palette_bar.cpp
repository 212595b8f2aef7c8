/*
 * Builds the palette bar: a clickable logo, up and down arrows and a QStackedWidget holding one
 * grid of checkable tool buttons per palette page, taken from PaletteEntries. Every button is
 * stored in buttons_ under its palette tag, so Release, clicked and button() reach buttons on all
 * pages at once. Each click goes through clicked(), which keeps at most one button down and
 * records the chosen object kind in selectedKind_. Changing the page or clicking the logo releases
 * every button and clears the kind.
 */
#include "shell/palette_bar.h"

#include "designer/palette_glyphs.h"
#include "components/qt_text.h"
#include "shell/pallet_tables.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QToolButton>

#include <functional>

namespace hanu::shell {
namespace {

namespace kind = objects::kind;

constexpr int kColumns = 12;
constexpr int kButtonSide = 28;
constexpr int kArrowWidth = 16;
constexpr int kLogoSide = 48;
// The page after or before another.
constexpr int nextPage(int page) { return (page + 1) % kPaletteCount; }
// Adding kPaletteCount before subtracting keeps the left side of % non-negative, so page 0 steps
// back to kPaletteCount − 1 rather than to −1.
constexpr int previousPage(int page) { return (page + kPaletteCount - 1) % kPaletteCount; }

QPixmap logoPicture() {
    QPixmap picture(kLogoSide, kLogoSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, kLogoSide, kLogoSide);
    gradient.setColorAt(0, QColor(0, 150, 150));
    gradient.setColorAt(1, QColor(0, 90, 110));
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(2, 2, kLogoSide - 4, kLogoSide - 4), 8, 8);
    QFont font(QString::fromLatin1(components::kUiFontFamily));
    font.setPixelSize(17);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, kLogoSide, kLogoSide), Qt::AlignCenter, QStringLiteral("하누"));
    return picture;
}

// The logo: a click releases every palette button.
class Logo : public QLabel {
public:
    Logo(std::function<void()> onClick, QWidget* parent) : QLabel(parent), onClick_(std::move(onClick)) {}

protected:
    // Only a left-button press calls the callback; the event is not handed on to QLabel.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && onClick_)
            onClick_();
    }

private:
    std::function<void()> onClick_;
};

} // namespace

PaletteBar::PaletteBar(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(3);
    // The logo holds a callback to this bar's Release, so a click on it lifts every button on
    // every page.
    logo_ = new Logo([this] { Release(); }, this);
    logo_->setObjectName(QStringLiteral("logoani"));
    logo_->setPixmap(logoPicture());
    row->addWidget(logo_);

    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    upButton_ = new QToolButton(this);
    upButton_->setObjectName(QStringLiteral("UpBtn"));
    upButton_->setArrowType(Qt::UpArrow);
    downButton_ = new QToolButton(this);
    downButton_->setObjectName(QStringLiteral("DownBtn"));
    downButton_->setArrowType(Qt::DownArrow);
    for (QToolButton* arrow : {upButton_, downButton_}) {
        arrow->setAutoRaise(true);
        arrow->setFixedSize(kArrowWidth, kButtonSide - 4);
        arrows->addWidget(arrow);
    }
    // The arrows go through SetPage, so turning the page also releases every button.
    connect(upButton_, &QToolButton::clicked, this, [this] { SetPage(previousPage(page_)); });
    connect(downButton_, &QToolButton::clicked, this, [this] { SetPage(nextPage(page_)); });
    row->addLayout(arrows);

    pages_ = new QStackedWidget(this);
    // Pages are added in order, so a stacked-widget index equals the page number SetPage receives.
    for (int page = 0; page < kPaletteCount; ++page)
        pages_->addWidget(buildPage(page));
    row->addWidget(pages_, 1);
}

QWidget* PaletteBar::buildPage(int page) {
    auto* grid = new QWidget(pages_);
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    int index = 0;
    // Buttons fill the grid row by row, kColumns to a row: the thirteenth entry (index 12) lands
    // at row 1, column 0.
    for (const PaletteEntry& entry : PaletteEntries(page)) {
        const objects::ObjectKind k = objects::KindOfPaletteTag(entry.tag);
        auto* b = new QToolButton(grid);
        b->setObjectName(QString::fromLatin1(entry.name));
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setFixedSize(kButtonSide, kButtonSide);
        b->setIcon(QIcon(designer::PaletteGlyph(k)));
        b->setIconSize(QSize(designer::kGlyphSize, designer::kGlyphSize));
        b->setToolTip(components::FromCp949(objects::KindTypeName(k)));
        // The tag is captured and buttons_ maps it back to the button; a tag that appeared twice
        // would replace the earlier button in the map.
        const int tag = entry.tag;
        connect(b, &QToolButton::clicked, this, [this, tag](bool checked) { clicked(tag, checked); });
        buttons_.insert(tag, b);
        layout->addWidget(b, index / kColumns, index % kColumns);
        ++index;
    }
    // The stretch in row 2 and in the column after the last keeps the buttons packed at the
    // top-left instead of spread over the page.
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(kColumns, 1);
    return grid;
}

void PaletteBar::Release() {
    for (QToolButton* b : std::as_const(buttons_))
        b->setChecked(false);
    selectedKind_ = kind::NoObject;
}

// A standard or database button goes down alone; a multimedia button toggles.
void PaletteBar::clicked(int tag, bool checked) {
    // A tag counts as multimedia when it lies between the first and last tags of the multimedia
    // page, so that page's tags must run in one ascending block.
    const bool multimedia = PaletteEntries(kPaletteMultimedia).front().tag <= tag &&
                            tag <= PaletteEntries(kPaletteMultimedia).back().tag;
    QToolButton* pressed = buttons_.value(tag);
    // Clicking a multimedia button that was down: Qt has already raised it, so only the selected
    // kind is cleared.
    if (multimedia && !checked) {
        selectedKind_ = kind::NoObject;
        return;
    }
    // Every other click raises all buttons and forces the pressed one down, so clicking a standard
    // button that was already down keeps it down.
    Release();
    pressed->setChecked(true);
    // The no-object tag stays down but selects nothing; a tag with no known kind leaves
    // selectedKind_ at the NoObject that Release just set.
    if (tag == objects::kNoPaletteTag)
        selectedKind_ = kind::NoObject;
    else if (const objects::ObjectKind k = objects::KindOfPaletteTag(tag); k != kind::NoObject)
        selectedKind_ = k;
}

void PaletteBar::SetPage(int page) {
    Release();
    page_ = page;
    pages_->setCurrentIndex(page);
    // Page names are read as UTF-8, while the button hints above convert the kind names from
    // CP949.
    const QString name = QString::fromUtf8(PaletteName(page));
    upButton_->setToolTip(name);
    downButton_->setToolTip(name);
    logo_->setToolTip(name);
    // Emitted on every call, even when the page shown does not change.
    emit pageChanged(name);
}

} // namespace hanu::shell
