/*
 * Shows a text grid's option bits as tick boxes in titled groups and reads them back as bits. The
 * constructor walks a fixed group table, ticks each box whose bit is set in the given options, and
 * remembers each box under its option number. Options later collects the ticked boxes into a fresh
 * bit set. Bits outside the shown options are never reported, so a caller that must keep them
 * merges the result using kShownMask.
 */
#include "companion/grid_option_dialog.h"

#include "companion/product.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace hanu::companion {
namespace {

constexpr int kTextPoint = 10;
constexpr int kMargin = 14;
constexpr int kGroupColumns = 2;

struct OptionEntry {
    HanuGridOption option;
    const char* label; // the name under which the command language knows the option
};

struct OptionGroup {
    const char* title;
    // Each group holds at most four entries; count says how many of the four are filled. The
    // selection group, for example, uses 3 and leaves its last slot empty.
    std::array<OptionEntry, 4> entries;
    int count;
};

// The groups list options out of bit order, so the box array is indexed by option number, never by
// position in this table.
constexpr OptionGroup kGroups[] = {
    {"선",
     {{{HANU_GRID_FIXED_VERT_LINE, "고정수직선"},
       {HANU_GRID_FIXED_HORZ_LINE, "고정수평선"},
       {HANU_GRID_VERT_LINE, "수직선"},
       {HANU_GRID_HORZ_LINE, "수평선"}}},
     4},
    {"선택",
     {{{HANU_GRID_RANGE_SELECT, "범위선택"}, {HANU_GRID_DRAW_FOCUS_SELECTED, "선택구분"}, {HANU_GRID_ROW_SELECT, "종칸선택"}}},
     3},
    {"크기와 이동",
     {{{HANU_GRID_ROW_SIZING, "칸높이변경"},
       {HANU_GRID_COL_SIZING, "칸폭변경"},
       {HANU_GRID_ROW_MOVING, "횡칸이동"},
       {HANU_GRID_COL_MOVING, "종칸이동"}}},
     4},
    {"편집과 스크롤",
     {{{HANU_GRID_EDITING, "편집"},
       {HANU_GRID_ALWAYS_SHOW_EDITOR, "항상편집"},
       {HANU_GRID_TABS, "탭키사용"},
       {HANU_GRID_THUMB_TRACKING, "스크롤갱신"}}},
     4},
};

// Option n maps to bit n: option 12 gives 1 << 12 = 4096.
constexpr std::uint64_t bitOf(int option) { return std::uint64_t{1} << option; }

} // namespace

GridOptionDialog::GridOptionDialog(std::uint64_t options, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("GridOptionDialog"));
    setWindowTitle(QString::fromUtf8("표양식"));
    setFont(QFont(QString::fromUtf8(kFontFamily), kTextPoint));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    auto* groups = new QGridLayout;
    int place = 0;
    for (const OptionGroup& group : kGroups) {
        auto* box = new QGroupBox(QString::fromUtf8(group.title), this);
        auto* column = new QVBoxLayout(box);
        for (int i = 0; i < group.count; ++i) {
            const OptionEntry& entry = group.entries[static_cast<std::size_t>(i)];
            auto* tick = new QCheckBox(QString::fromUtf8(entry.label), box);
            tick->setObjectName(QStringLiteral("Option%1").arg(entry.option));
            tick->setChecked(options & bitOf(entry.option));
            column->addWidget(tick);
            boxes_[static_cast<std::size_t>(entry.option)] = tick;
        }
        column->addStretch();
        // Groups fill a two-column grid row by row: places 0 and 1 go on row 0, places 2 and 3 on
        // row 1.
        groups->addWidget(box, place / kGroupColumns, place % kGroupColumns);
        ++place;
    }
    layout->addLayout(groups);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QString::fromUtf8("확인"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("취소"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

std::uint64_t GridOptionDialog::Options() const {
    std::uint64_t options = 0;
    for (std::size_t option = 0; option < boxes_.size(); ++option) {
        // The null check covers any option that no group lists; such a bit is read as unset.
        if (boxes_[option] && boxes_[option]->isChecked())
            options |= bitOf(static_cast<int>(option));
    }
    return options;
}

} // namespace hanu::companion
