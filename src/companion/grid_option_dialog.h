// The option dialog of a text grid: one tick box per option, in four groups.
#pragma once

#include "companion/grid_option_access.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;

namespace hanu::companion {

class GridOptionDialog : public QDialog {
    Q_OBJECT
public:
    // Shows `options` (bit n is option n).
    GridOptionDialog(std::uint64_t options, QWidget* parent);

    // The ticked options, as bits of the options the dialog shows.
    std::uint64_t Options() const;
    // The bits of every option the dialog shows.
    static constexpr std::uint64_t kShownMask = (std::uint64_t{1} << HANU_GRID_OPTION_COUNT) - 1;

private:
    std::array<QCheckBox*, HANU_GRID_OPTION_COUNT> boxes_{};
};

} // namespace hanu::companion
