// The text grid (ㅎ문자표) in built programs: its cells, sizes, current cell, scrolling, colours,
// tiles and options (the 표양식 object, bound to its grid or free), and the fixed colour of the
// data grid. Cells are named by column and row from 0, fixed cells included; a column or row
// outside the grid is error 7, a count or size the grid cannot take error 19. Changes the
// program makes fire none of the user's events.
#include "runtime/host/program_runner.h"

#include "components/property_readers.h"
#include "components/qt_text.h"
#include "components/stored_pictures.h"
#include "objects/object_kind.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/colors.h"
#include "runtime/host/event_router.h"
#include "runtime/host/grid_delegate.h"
#include "runtime/host/grid_header.h"
#include "runtime/host/member_arguments.h"
#include "runtime/host/surface.h"
#include "runtime/host/text_grid.h"
#include "script/type_codes.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace hanu::runtime::host {
namespace {

namespace kind = objects::kind;
using components::FromCp949;
using components::ToCp949;
using core::RunError;
using M = core::MemberId;

// Event numbers handed to fire; 40 and 23 are the events whose handlers can write a parameter
// back, found at the indices below in the list that fire returns.
constexpr int kEventColumnMoved = 9;
constexpr int kEventDrawCell = 17;
constexpr int kEventEditing = 23;
constexpr int kEventRowMoved = 37;
constexpr int kEventEdited = 39;
constexpr int kEventSelecting = 40;
constexpr int kEventTopLeftChanged = 44;
// Where the write-back parameters stand among the events' parameters.
constexpr std::size_t kSelectingAllowed = 2; // 40: 칸, 줄, _선택여부
constexpr std::size_t kEditingText = 2;      // 23: 칸, 줄, _내용

// Pairs a member of the options object with its bit in the grid's 32-bit options word.
struct OptionBit {
    M member;
    GridOption bit;
};
// OptionOf searches this table in order. A member that is not listed here is not treated as an
// option, so gridMember passes it on to its other handlers.
constexpr OptionBit kOptionBits[] = {
    {M::GridOptionFixedVertLine, kGridFixedVertLine},
    {M::GridOptionFixedHorzLine, kGridFixedHorzLine},
    {M::GridOptionVertLine, kGridVertLine},
    {M::GridOptionHorzLine, kGridHorzLine},
    {M::GridOptionRangeSelect, kGridRangeSelect},
    {M::GridOptionDrawFocusSelected, kGridDrawFocusSelected},
    {M::GridOptionRowSizing, kGridRowSizing},
    {M::GridOptionColSizing, kGridColSizing},
    {M::GridOptionRowMoving, kGridRowMoving},
    {M::GridOptionColMoving, kGridColMoving},
    {M::GridOptionEditing, kGridEditing},
    {M::GridOptionTabs, kGridTabs},
    {M::GridOptionRowSelect, kGridRowSelect},
    {M::GridOptionAlwaysShowEditor, kGridAlwaysShowEditor},
    {M::GridOptionThumbTracking, kGridThumbTracking},
};

// Returns a pointer into the static table, so the pointer never dangles; null means the member is
// not an option.
const OptionBit* OptionOf(M member) {
    for (const OptionBit& option : kOptionBits)
        if (option.member == member)
            return &option;
    return nullptr;
}

// True for empty text or text made only of spaces, tabs, CR and LF. For example, a draw-cell
// handler whose text is " \n" counts as absent, so the grid draws its cells itself.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Uses the stored integer, converted by ToColor, only when the property exists; otherwise it uses
// the palette colour passed in.
QColor StoredColor(const objects::Component& model, std::string_view property, const QColor& fallback) {
    return model.HasProperty(property) ? ToColor(static_cast<double>(model.GetInteger(property))) : fallback;
}

// Always returns a new surface, so none of the three tile pointers in GridState is null. When
// nothing is stored, the image is left as default-constructed.
std::shared_ptr<Surface> StoredTile(const objects::Component& model, std::string_view property) {
    auto tile = std::make_shared<Surface>();
    if (model.HasProperty(property))
        tile->image = components::StoredImageOf(model, property);
    return tile;
}

// Accepts 0 to count-1. With count 5, index 5 throws rtArrayRange, and with count 0 every index is
// rejected.
int IndexIn(const Value& value, int count) {
    const int index = WholeArgument(value);
    if (index < 0 || index >= count)
        throw RunError(core::rtArrayRange);
    return index;
}

// Zero is a valid size; only negative sizes throw rtBadArgument.
int SizeOf(const Value& value) {
    const int size = WholeArgument(value);
    if (size < 0)
        throw RunError(core::rtBadArgument);
    return size;
}

} // namespace

// A widget that is not a QTableWidget, or an object without a model, is left without object.grid,
// so gridMember later throws rtBadCast for it.
void ProgramRunner::initGrid(ObjectHandle handle, HostObject& object) {
    auto* table = qobject_cast<QTableWidget*>(object.widget.data());
    if (!table || !object.model)
        return;
    const objects::Component& model = *object.model;
    auto state = std::make_shared<GridState>();
    object.grid = state;
    // The stored count includes the fixed cells and the table holds only the others, so the
    // difference is the fixed count. For example, ColCount 6 over a 5-column table gives 1 fixed
    // column; the clamp keeps it between 0 and the stored count.
    const int columns = std::max(0, components::IntegerOf(model, "ColCount", table->columnCount()));
    const int rows = std::max(0, components::IntegerOf(model, "RowCount", table->rowCount()));
    state->fixedCols = std::clamp(columns - table->columnCount(), 0, columns);
    state->fixedRows = std::clamp(rows - table->rowCount(), 0, rows);
    // Fixed cells are not table columns or rows, so their sizes live in the state and start at the
    // header's default section size.
    state->fixedColWidths.assign(static_cast<std::size_t>(state->fixedCols), table->horizontalHeader()->defaultSectionSize());
    state->fixedRowHeights.assign(static_cast<std::size_t>(state->fixedRows), table->verticalHeader()->defaultSectionSize());
    const QColor base = table->palette().color(QPalette::Base);
    state->fixedColor = StoredColor(model, "FixedColor", table->palette().color(QPalette::Button));
    state->evenColor = StoredColor(model, "EvenRowColor", base);
    state->oddColor = StoredColor(model, "OddRowColor", base);
    state->fixedTile = StoredTile(model, "FixedPattern.Data");
    state->evenTile = StoredTile(model, "EvenRowPattern.Data");
    state->oddTile = StoredTile(model, "OddRowPattern.Data");
    state->defaultDrawing = components::FlagOf(model, "DefaultDrawing", true);
    state->lineWidth = components::IntegerOf(model, "GridLineWidth", 1);
    state->options =
        static_cast<std::uint32_t>(components::IntegerOf(model, "Options", static_cast<int>(kGridDefaultOptions)));
    // A tile the program loads a picture into shows at once.
    QPointer<QTableWidget> view = table;
    for (const auto& tile : {state->fixedTile, state->evenTile, state->oddTile}) {
        tile->changed = [view, weak = std::weak_ptr<GridState>(state)] {
            if (const auto grid = weak.lock(); view && grid)
                TextGrid(*view, *grid).applyLook();
        };
    }
    // Scrolling moves by whole columns and rows rather than by pixels.
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);

    GridDelegate::Hooks hooks;
    // Cells are handed to the program only while the record exists, is live, and has non-blank
    // draw-cell handler text.
    hooks.drawsCells = [this, handle] {
        const HostObject* grid = record(handle);
        return grid && grid->live && !Blank(eventTextOf(*grid, kEventDrawCell));
    };
    // Lends the cell's image to the object's drawing surface, with its origin at the cell's
    // top-left in grid coordinates, so the handler draws straight into the cell. The first finish
    // completes drawing still pending on the old image. Afterwards the image is moved back and the
    // surface reset, so later drawing no longer lands in this cell.
    hooks.drawCell = [this, handle](QImage& cell, const QRect& inGrid, int x, int y) {
        const std::shared_ptr<Surface> canvas = surfaceOf(handle);
        canvas->finish();
        canvas->image = std::move(cell);
        canvas->origin = inGrid.topLeft();
        canvas->quiet = true;
        // While this count is above zero, refuseDialogWhilePainting throws rtDialogInPaint, so the
        // handler cannot open a box in the middle of painting.
        ++painting_;
        fire(handle, kEventDrawCell, {{"칸", Value::number(x)}, {"줄", Value::number(y)}});
        --painting_;
        canvas->finish();
        cell = std::move(canvas->image);
        canvas->image = QImage();
        canvas->origin = QPoint();
        canvas->quiet = false;
    };
    // When the handler writes back at least three parameters, the third, _내용, replaces the typed
    // text. With no write-back, or fewer parameters, nullopt leaves the text as typed.
    hooks.editing = [this, handle](int x, int y, const QString& text) -> std::optional<QString> {
        const auto written = fire(handle, kEventEditing,
                                  {{"칸", Value::number(x)}, {"줄", Value::number(y)}, {"_내용", Value::text(ToCp949(text))}});
        if (!written || written->size() <= kEditingText)
            return std::nullopt;
        return FromCp949((*written)[kEditingText].asText());
    };
    hooks.edited = [this, handle](int x, int y, const QString& text) {
        fire(handle, kEventEdited, {{"칸", Value::number(x)}, {"줄", Value::number(y)}, {"내용", Value::text(ToCp949(text))}});
    };
    // The headers stand for the fixed cells and are painted as cells too.
    const GridHeader::Hooks headerHooks{hooks.drawsCells, hooks.drawCell};
    // The current header is passed by reference before the replacement is installed, so the new
    // header can take over its settings. The connections further down fetch the headers again and
    // so attach to these replacements.
    table->setHorizontalHeader(new GridHeader(*table->horizontalHeader(), *table, state, headerHooks));
    table->setVerticalHeader(new GridHeader(*table->verticalHeader(), *table, state, headerHooks));
    table->setItemDelegate(new GridDelegate(*table, state, std::move(hooks)));

    // QuietGrid marks the state quiet for its scope, so the handlers below ignore setup. The
    // current cell starts at the first non-fixed column and row, which grid numbering puts at
    // fixedCols and fixedRows, and only when the table has cells.
    TextGrid grid(*table, *state);
    {
        const QuietGrid quiet(*state);
        grid.refreshHeaders();
        grid.applyLook();
        if (table->rowCount() > 0 && table->columnCount() > 0)
            grid.setCurrent(state->fixedCols, state->fixedRows);
    }
    // Recording the starting top-left lets the scroll handler fire only on a real change.
    state->shownLeft = grid.leftColumn();
    state->shownTop = grid.topRow();

    // The user moves the current cell: 영역을 선택할때 may refuse it; otherwise 클릭했을때.
    connect(table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, handle, view, state](const QModelIndex& current, const QModelIndex& previous) {
                // Skips changes made under QuietGrid, a destroyed table, and an invalid current
                // index.
                if (!view || state->quiet > 0 || !current.isValid())
                    return;
                const TextGrid moved(*view, *state);
                // Table positions are converted to grid numbers, which count the fixed cells.
                const auto written = fire(handle, kEventSelecting,
                                          {{"칸", Value::number(moved.gridColumn(current.column()))},
                                           {"줄", Value::number(moved.gridRow(current.row()))},
                                           {"_선택여부", Value::truth(true)}});
                // Only an explicit false written to _선택여부 refuses the move; a missing write-back
                // lets it proceed.
                if (written && written->size() > kSelectingAllowed && !(*written)[kSelectingAllowed].asTruth()) {
                    // Restores the previous cell quietly, so the restore itself fires no event.
                    const auto refuse = [view, state, previous] {
                        if (!view)
                            return;
                        const QuietGrid quiet(*state);
                        view->selectionModel()->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect);
                    };
                    refuse();
                    // A press goes on to select the cell it hit: the refusal stands once it is done.
                    QTimer::singleShot(0, view, refuse);
                    return;
                }
                router_->cellMoved(handle);
            });
    // Sections the user drags to another place move their cells: the grid keeps its columns
    // and rows in the order shown.
    const auto sectionMoved = [this, handle, view, state](Qt::Orientation orientation, int from, int to) {
        if (!view || state->quiet > 0)
            return;
        const bool columns = orientation == Qt::Horizontal;
        QHeaderView* header = columns ? view->horizontalHeader() : view->verticalHeader();
        const int fixed = columns ? state->fixedCols : state->fixedRows;
        {
            const QuietGrid quiet(*state);
            {
                // Keeps the reversing moveSection from emitting sectionMoved again to any
                // listener.
                const QSignalBlocker blocker(header);
                header->moveSection(to, from);
            }
            TextGrid grid(*view, *state);
            columns ? grid.moveColumn(fixed + from, fixed + to) : grid.moveRow(fixed + from, fixed + to);
        }
        fire(handle, columns ? kEventColumnMoved : kEventRowMoved,
             {{"이전위치", Value::number(fixed + from)}, {"현재위치", Value::number(fixed + to)}});
    };
    connect(table->horizontalHeader(), &QHeaderView::sectionMoved, this,
            [sectionMoved](int, int from, int to) { sectionMoved(Qt::Horizontal, from, to); });
    connect(table->verticalHeader(), &QHeaderView::sectionMoved, this,
            [sectionMoved](int, int from, int to) { sectionMoved(Qt::Vertical, from, to); });
    // 처음줄이나 처음칸이 변했을때: the scroll bars show another first column or row.
    const auto scrolled = [this, handle, view, state] {
        if (!view)
            return;
        const TextGrid shown(*view, *state);
        if (shown.leftColumn() == state->shownLeft && shown.topRow() == state->shownTop)
            return;
        state->shownLeft = shown.leftColumn();
        state->shownTop = shown.topRow();
        fire(handle, kEventTopLeftChanged);
    };
    connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
}

// Option members are handled first, because they belong to the options object rather than to a
// grid. The data grid's fixed colour comes next; every remaining member needs a text grid.
Value ProgramRunner::gridMember(HostObject& object, ObjectHandle handle, core::MemberId member, MemberMode mode,
                                std::span<const Value> args, const Value* assigned) {
    const Value* written = mode == MemberMode::Set ? assigned : nullptr;

    // The options object: its grid's options while bound, its own when free.
    if (const OptionBit* option = OptionOf(member)) {
        HostObject* owner = object.owner != core::kNoObject ? record(object.owner) : nullptr;
        std::uint32_t* options = nullptr;
        std::uint32_t own = kGridDefaultOptions;
        if (owner && owner->grid) {
            options = &owner->grid->options;
        } else {
            const auto kept = object.kept.try_emplace(M::TextGridOptions, Value::number(kGridDefaultOptions)).first;
            own = static_cast<std::uint32_t>(kept->second.asNumber());
            options = &own;
        }
        if (!written)
            return Value::truth((*options & option->bit) != 0);
        *options = written->asTruth() ? (*options | option->bit) : (*options & ~option->bit);
        // A bound object shows the change at once. A free object must store its local copy back,
        // since own is not the kept value itself.
        if (owner && owner->grid) {
            if (auto* table = qobject_cast<QTableWidget*>(owner->widget.data()))
                TextGrid(*table, *owner->grid).applyLook();
        } else {
            object.kept[M::TextGridOptions] = Value::number(own);
        }
        return {};
    }

    // The data grid's fixed cells are its headers.
    if (object.kind == kind::DBGrid && member == M::GridFixedColor) {
        auto* view = qobject_cast<QTableView*>(object.widget.data());
        if (!view)
            throw RunError(core::rtBadCast);
        if (!written) {
            const auto found = object.kept.find(member);
            if (found != object.kept.end())
                return found->second;
            return Value::number(object.model && object.model->HasProperty("FixedColor")
                                     ? static_cast<double>(object.model->GetInteger("FixedColor"))
                                     : FromColor(view->palette().color(QPalette::Button)));
        }
        object.kept[member] = Value::number(written->asNumber());
        for (QHeaderView* header : {view->horizontalHeader(), view->verticalHeader()}) {
            QPalette palette = header->palette();
            palette.setColor(QPalette::Button, ToColor(written->asNumber()));
            palette.setColor(QPalette::Window, ToColor(written->asNumber()));
            header->setPalette(palette);
        }
        return {};
    }

    auto* table = qobject_cast<QTableWidget*>(object.widget.data());
    if (!table || !object.grid)
        throw RunError(core::rtBadCast);
    GridState& state = *object.grid;
    // Held until the member returns, so changes the program makes here are skipped by the handlers
    // set up in initGrid.
    const QuietGrid quiet(state);
    TextGrid grid(*table, state);
    // Indexes are checked against counts that include the fixed cells.
    const auto column = [&](std::size_t i) { return IndexIn(ArgumentAt(args, i), grid.columnCount()); };
    const auto row = [&](std::size_t i) { return IndexIn(ArgumentAt(args, i), grid.rowCount()); };
    const auto number = [](double x) { return Value::number(x); };
    // A property the grid keeps: read, or written and shown.
    const auto keep = [&](auto& field, auto read, auto write) -> Value {
        if (!written)
            return read(field);
        field = write(*written);
        grid.applyLook();
        return {};
    };
    const auto colour = [&](QColor& field) {
        return keep(field, [](const QColor& c) { return Value::number(FromColor(c)); },
                    [](const Value& v) { return ToColor(v.asNumber()); });
    };
    // A read returns an auxiliary bitmap object tied to this grid's tile surface. A write copies
    // the image of another live object's surface; a source without a surface leaves the tile with
    // a default-constructed image.
    const auto tile = [&](std::shared_ptr<Surface>& field) -> Value {
        if (!written)
            return Value::object(boundAuxiliary("TBitmap", handle, field));
        const HostObject* source = record(written->asObject());
        if (!source || !source->live)
            throw RunError(core::rtNoObject);
        field->finish();
        field->image = source->surface ? source->surface->image : QImage();
        grid.applyLook();
        return {};
    };
    // Assigning to these properties throws rtReadOnly.
    const auto readOnly = [&](double value) {
        if (written)
            throw RunError(core::rtReadOnly);
        return Value::number(value);
    };

    switch (member) {
    case M::TextGridCellRead: {
        const int x = column(0);
        return Value::text(ToCp949(grid.cell(x, row(1))));
    }
    case M::TextGridCellWrite: {
        const int x = column(0);
        const int y = row(1);
        grid.setCell(x, y, FromCp949(ArgumentAt(args, 2).asText()));
        return {};
    }
    case M::TextGridCellLeft: return number(grid.columnLeft(column(0)));
    case M::TextGridCellTop: return number(grid.rowTop(row(0)));
    case M::TextGridColAt:
    case M::TextGridRowAt: {
        // Both coordinates are always resolved, and a miss on either returns -1. For example, a
        // point right of the last column gives -1 even for RowAt.
        const int x = grid.columnAt(WholeArgument(ArgumentAt(args, 0)));
        const int y = grid.rowAt(WholeArgument(ArgumentAt(args, 1)));
        if (x < 0 || y < 0)
            return number(-1);
        return number(member == M::TextGridColAt ? x : y);
    }
    case M::TextGridDeleteCol:
    case M::TextGridDeleteRow: {
        const bool columns = member == M::TextGridDeleteCol;
        // The index is checked first, so a bad index reports rtArrayRange even when only one
        // column or row is left.
        const int index = columns ? column(0) : row(0);
        // A grid keeps one column and one row.
        if ((columns ? grid.columnCount() : grid.rowCount()) <= 1)
            throw RunError(core::rtBadArgument);
        columns ? grid.deleteColumn(index) : grid.deleteRow(index);
        return {};
    }
    case M::TextGridMoveCol: {
        const int from = column(0);
        grid.moveColumn(from, column(1));
        return {};
    }
    case M::TextGridMoveRow: {
        const int from = row(0);
        grid.moveRow(from, row(1));
        return {};
    }
    case M::TextGridCol:
    case M::TextGridRow: {
        const bool columns = member == M::TextGridCol;
        if (!written)
            return number(columns ? grid.currentColumn() : grid.currentRow());
        // The current cell is never a fixed one.
        const int index = WholeArgument(*written);
        const int fixed = columns ? state.fixedCols : state.fixedRows;
        // Allowed values run from the fixed count up to count-1. With 2 fixed columns out of 6,
        // only 2 to 5 are accepted; the other coordinate is kept.
        if (index < fixed || index >= (columns ? grid.columnCount() : grid.rowCount()))
            throw RunError(core::rtArrayRange);
        columns ? grid.setCurrent(index, grid.currentRow()) : grid.setCurrent(grid.currentColumn(), index);
        return {};
    }
    case M::TextGridColCount:
    case M::TextGridRowCount: {
        const bool columns = member == M::TextGridColCount;
        if (!written)
            return number(columns ? grid.columnCount() : grid.rowCount());
        const int count = WholeArgument(*written);
        // Zero and negative counts throw; any larger count is passed on.
        if (count < 1)
            throw RunError(core::rtBadArgument);
        columns ? grid.setColumnCount(count) : grid.setRowCount(count);
        return {};
    }
    case M::TextGridFixedCols:
    case M::TextGridFixedRows: {
        const bool columns = member == M::TextGridFixedCols;
        if (!written)
            return number(columns ? state.fixedCols : state.fixedRows);
        const int count = WholeArgument(*written);
        // At least one non-fixed column or row must remain. With 5 columns, 0 to 4 fixed columns
        // are accepted.
        if (count < 0 || count >= (columns ? grid.columnCount() : grid.rowCount()))
            throw RunError(core::rtBadArgument);
        columns ? grid.setFixedCols(count) : grid.setFixedRows(count);
        return {};
    }
    case M::TextGridColWidth:
    case M::TextGridRowHeightOf: {
        const bool columns = member == M::TextGridColWidth;
        const int index = columns ? column(0) : row(0);
        // With a second argument of zero or more, the call also sets the size. Either way it
        // returns the size as it now stands.
        if (args.size() > 1 && args[1].asNumber() >= 0)
            columns ? grid.setColumnWidth(index, SizeOf(args[1])) : grid.setRowHeight(index, SizeOf(args[1]));
        return number(columns ? grid.columnWidth(index) : grid.rowHeight(index));
    }
    case M::TextGridDefaultColWidth:
        if (!written)
            return number(table->horizontalHeader()->defaultSectionSize());
        grid.setDefaultColumnWidth(SizeOf(*written));
        return {};
    case M::TextGridRowHeight:
        if (!written)
            return number(table->verticalHeader()->defaultSectionSize());
        grid.setDefaultRowHeight(SizeOf(*written));
        return {};
    case M::TextGridDefaultDrawing:
        return keep(state.defaultDrawing, [](bool on) { return Value::truth(on); },
                    [](const Value& v) { return v.asTruth(); });
    case M::GridFixedColor: return colour(state.fixedColor);
    case M::TextGridEvenColor: return colour(state.evenColor);
    case M::TextGridOddColor: return colour(state.oddColor);
    case M::TextGridFixedTile: return tile(state.fixedTile);
    case M::TextGridEvenTile: return tile(state.evenTile);
    case M::TextGridOddTile: return tile(state.oddTile);
    case M::TextGridLineWidth:
        return keep(state.lineWidth, [](int width) { return Value::number(width); },
                    [](const Value& v) { return SizeOf(v); });
    // These four values are computed by TextGrid and can only be read.
    case M::TextGridWidth: return readOnly(grid.totalWidth());
    case M::TextGridHeight: return readOnly(grid.totalHeight());
    case M::TextGridVisibleCols: return readOnly(grid.visibleColumnCount());
    case M::TextGridVisibleRows: return readOnly(grid.visibleRowCount());
    case M::TextGridLeftCol:
    case M::TextGridTopRow: {
        const bool columns = member == M::TextGridLeftCol;
        if (!written)
            return number(columns ? grid.leftColumn() : grid.topRow());
        const int index = WholeArgument(*written);
        const int fixed = columns ? state.fixedCols : state.fixedRows;
        // Uses the same range as the current cell: a fixed column or row cannot be the first one
        // shown.
        if (index < fixed || index >= (columns ? grid.columnCount() : grid.rowCount()))
            throw RunError(core::rtArrayRange);
        columns ? grid.setLeftColumn(index) : grid.setTopRow(index);
        return {};
    }
    case M::TextGridOptions: {
        if (!written) {
            // Each read makes a new options object bound to this grid, so every such object reads
            // and writes the grid's live options word.
            const ObjectHandle options = newAuxiliary(script::kTypeGridOptions);
            // Its members are listed under the property class (표양식), not the declared one.
            objects_[options].cls = script::propertyClassName(script::kTypeGridOptions);
            objects_[options].owner = handle;
            return Value::object(options);
        }
        // The options of another grid or of a free options object are copied.
        HostObject* source = record(written->asObject());
        if (!source || !source->live)
            throw RunError(core::rtNoObject);
        HostObject* sourceGrid = source->owner != core::kNoObject ? record(source->owner) : nullptr;
        // Copies from a source bound to a grid, or from a free source's own word; a free source
        // that has never been set gives the defaults.
        if (sourceGrid && sourceGrid->grid)
            state.options = sourceGrid->grid->options;
        else if (const auto kept = source->kept.find(M::TextGridOptions); kept != source->kept.end())
            state.options = static_cast<std::uint32_t>(kept->second.asNumber());
        else
            state.options = kGridDefaultOptions;
        grid.applyLook();
        return {};
    }
    default: break;
    }
    // A member routed to this function without a case ends in std::logic_error rather than a
    // RunError for the script.
    throw std::logic_error("a grid member without a handler");
}

} // namespace hanu::runtime::host
