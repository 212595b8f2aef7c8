/*
 * Turns an effect number into an EffectPlan. Most effects first list, step by step, the grid cells
 * to draw, and PlanEffect maps each cell through EffectGrid to a source rectangle and a stretched
 * target rectangle. The pixel-line effects and Pour skip cells and build their copies directly
 * from pixel rows, pixel columns or row strips. StepBuilder gathers one step's cells, drops any
 * that fall outside nx × ny, and hands them over with take(), which also empties it for the next
 * step. Steps may draw a cell again, and later copies overwrite it. Numbers with no case, Direct
 * among them, get no steps.
 */
#include "components/effect_plan.h"

#include "components/rounding.h"

#include <algorithm>
#include <array>
#include <utility>

namespace hanu::components {
namespace {

using Step = std::vector<QPoint>;
using Steps = std::vector<Step>;

// The effects by number.
enum Effect : int {
    // Numbers follow declaration order from Direct = 0, so PixelRows, PixelColumns and PixelBoth
    // are 15, 16 and 17, Pour is 37 and ZigzagColumns is 41.
    Direct = 0, Left = 1, Right, Top, Bottom, LeftRight, MidLeftRight, TopBottom, MidTopBottom,
    LeftRightLines, TopBottomLines, ColumnsTwice, RowsTwice, OddRowsThenEven, OddColumnsThenEven,
    PixelRows, PixelColumns, PixelBoth, FromTopLeft, FromBottomLeft, FromTopRight, FromBottomRight,
    TopLeftAndBottomRight, TopRightAndBottomLeft, FromMiddleAntiDiagonal, FromMiddleDiagonal,
    NarrowingDiagonals, TwoBandsUpDown, TwoBandsLeftRight, OneBandUpDown, OneBandLeftRight,
    SplitBands, MiddleOutwards, RowsThenColumns, RandomLines, RandomCells, Checkered, Pour,
    Turning, Spiral, ZigzagRows, ZigzagColumns,
};

// The four effects that pause for the shorter time, and the one that does not pause.
constexpr std::array kFastEffects = {OddRowsThenEven, OddColumnsThenEven, MiddleOutwards, RowsThenColumns};
// The nine offsets of the turning effect, in order.
constexpr std::array<std::pair<int, int>, 9> kTurningOffsets = {
    {{2, 2}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 2}, {1, 1}}};
constexpr int kTurningSpan = 3;

// Collects the cells of one step, leaving out those outside the grid.
class StepBuilder {
public:
    StepBuilder(int nx, int ny) : nx_(nx), ny_(ny) {}
    void cell(int c, int r) {
        // This is the only bounds check, so callers may ask for column 0, row ny + 1 and the like
        // and rely on them being dropped here.
        if (c >= 1 && c <= nx_ && r >= 1 && r <= ny_)
            step_.emplace_back(c, r);
    }
    void column(int c) {
        for (int r = 1; r <= ny_; ++r)
            cell(c, r);
    }
    void row(int r) {
        for (int c = 1; c <= nx_; ++c)
            cell(c, r);
    }
    // Every cell with c + r = sum, or with c − r = difference.
    void antiDiagonal(int sum) {
        // Walks every column and derives the row from it. For nx = ny = 3 and sum 4 it offers
        // (1,3), (2,2) and (3,1); rows outside the grid fall away in cell().
        for (int c = 1; c <= nx_; ++c)
            cell(c, sum - c);
    }
    void diagonal(int difference) {
        for (int c = 1; c <= nx_; ++c)
            cell(c, c - difference);
    }
    // Returns the gathered cells and leaves the builder empty, so one builder serves every step in
    // turn.
    Step take() { return std::exchange(step_, {}); }

private:
    int nx_, ny_;
    Step step_;
};

// The diagonal (c − r constant) from a start cell down to the right, kept inside a part.
void diagonalFrom(StepBuilder& b, QPoint start, const QRect& part) {
    // Stops at the first cell outside the part; a start at (nx, 1) in the top-right part gives
    // just that corner.
    for (QPoint p = start; part.contains(p); p += QPoint(1, 1))
        b.cell(p.x(), p.y());
}

// Four sweeps close in on the middle cell (h, v). Anti-diagonals run through the top-left and
// bottom-right quarters, diagonals through the top-right and bottom-left ones, and step k joins
// the k-th step of each sweep. For nx = ny = 4 (h = v = 2) the sweeps have 3, 5, 4 and 4 steps,
// giving 5 steps in all. The quarters share column h and row v.
Steps narrowingDiagonals(int nx, int ny) {
    const int h = Half(nx);
    const int v = Half(ny);
    // Each sweep's steps; a sweep that has reached (h, v) keeps drawing its last step.
    std::array<Steps, 4> sweeps;
    StepBuilder b(nx, ny);
    // Sums run 2 … h + v, from the top-left corner to the middle.
    for (int sum = 2; sum <= h + v; ++sum) {
        for (int c = 1; c <= h; ++c)
            if (sum - c >= 1 && sum - c <= v)
                b.cell(c, sum - c);
        sweeps[0].push_back(b.take());
    }
    // Sums run from the bottom-right corner, nx + ny, back to h + v.
    for (int sum = nx + ny; sum >= h + v; --sum) {
        for (int c = h; c <= nx; ++c)
            if (sum - c >= v && sum - c <= ny)
                b.cell(c, sum - c);
        sweeps[1].push_back(b.take());
    }
    const QRect topRight(QPoint(h, 1), QPoint(nx, v));
    // Start cells go along the top row from column nx leftwards, then down column h.
    for (int c = nx; c >= h; --c) {
        diagonalFrom(b, {c, 1}, topRight);
        sweeps[2].push_back(b.take());
    }
    for (int r = 2; r <= v; ++r) {
        diagonalFrom(b, {h, r}, topRight);
        sweeps[2].push_back(b.take());
    }
    const QRect bottomLeft(QPoint(1, v), QPoint(h, ny));
    // Start cells go up the left column from row ny, then along row v, so the bottom-left corner
    // comes first.
    for (int r = ny; r >= v; --r) {
        diagonalFrom(b, {1, r}, bottomLeft);
        sweeps[3].push_back(b.take());
    }
    for (int c = 2; c <= h; ++c) {
        diagonalFrom(b, {c, v}, bottomLeft);
        sweeps[3].push_back(b.take());
    }
    std::size_t count = 0;
    for (const Steps& sweep : sweeps)
        count = std::max(count, sweep.size());
    Steps steps(count);
    for (std::size_t k = 0; k < count; ++k)
        for (const Steps& sweep : sweeps)
            if (!sweep.empty()) {
                // std::min holds a finished sweep on its last step. The empty() test comes first
                // because size() − 1 would wrap for a sweep with no steps, which happens when h +
                // v < 2.
                const Step& part = sweep[std::min(k, sweep.size() - 1)];
                steps[k].insert(steps[k].end(), part.begin(), part.end());
            }
    return steps;
}

// Each step draws one whole column or row, picked at random from those not yet drawn, for nx + ny
// steps in all. Columns and rows cross, so later steps redraw cells. erase keeps the remaining
// lines in order, so equal random numbers give equal plans.
Steps randomLines(int nx, int ny, const RandomBelow& random) {
    // Columns as (c, 0), rows as (0, r).
    std::vector<QPoint> left;
    for (int c = 1; c <= nx; ++c)
        left.emplace_back(c, 0);
    for (int r = 1; r <= ny; ++r)
        left.emplace_back(0, r);
    Steps steps;
    StepBuilder b(nx, ny);
    while (!left.empty()) {
        const auto chosen = left.begin() + random(static_cast<int>(left.size()));
        if (chosen->x() > 0)
            b.column(chosen->x());
        else
            b.row(chosen->y());
        left.erase(chosen);
        steps.push_back(b.take());
    }
    return steps;
}

// One cell per step and nx × ny steps, each cell drawn exactly once.
Steps randomCells(int nx, int ny, const RandomBelow& random) {
    std::vector<QPoint> left;
    for (int r = 1; r <= ny; ++r)
        for (int c = 1; c <= nx; ++c)
            left.emplace_back(c, r);
    Steps steps;
    while (!left.empty()) {
        const int chosen = random(static_cast<int>(left.size()));
        steps.push_back({left[chosen]});
        // The order of the cells left does not matter: the last one takes the chosen place.
        left[chosen] = left.back();
        left.pop_back();
    }
    return steps;
}

// Each case fills the builder and calls done() once per step. done() pushes even an empty step,
// which still takes its pause when played. Unlisted numbers end with no steps.
Steps cellSteps(int effect, int nx, int ny, const RandomBelow& random) {
    Steps steps;
    StepBuilder b(nx, ny);
    const auto done = [&] { steps.push_back(b.take()); };
    switch (effect) {
    case Left:
        // The comma operator runs b.column(c) and then done(), one column per step.
        for (int c = 1; c <= nx; ++c) b.column(c), done();
        break;
    case Right:
        for (int c = nx; c >= 1; --c) b.column(c), done();
        break;
    case Top:
        for (int r = 1; r <= ny; ++r) b.row(r), done();
        break;
    case Bottom:
        for (int r = ny; r >= 1; --r) b.row(r), done();
        break;
    case LeftRight:
        // Columns close in from both edges in pairs, and the middle pair may repeat: nx = 5 (Half
        // = 2) gives (1,5), (2,4), (3,3), and nx = 4 gives (1,4), (2,3), (3,2).
        for (int s = 0; s <= Half(nx); ++s) b.column(s + 1), b.column(nx - s), done();
        break;
    case MidLeftRight:
        // Grows outward from column Half(nx): nx = 5 gives (2,3), (3,2), (4,1) and then 5 alone,
        // because nx − nx would be column 0.
        for (int i = Half(nx); i <= nx; ++i) {
            b.column(i);
            if (i < nx)
                b.column(nx - i);
            done();
        }
        break;
    case TopBottom:
        for (int s = 0; s <= Half(ny); ++s) b.row(s + 1), b.row(ny - s), done();
        break;
    case MidTopBottom:
        // Row ny − j reaches 0 at the last step; cell() drops it, leaving only row ny.
        for (int j = Half(ny); j <= ny; ++j) b.row(ny - j), b.row(j), done();
        break;
    case LeftRightLines:
        // Column c takes the odd rows, and the mirrored column nx − c + 1 the even rows just below
        // them, so two combs cross from opposite sides. The r < ny test keeps r + 1 inside the
        // grid.
        for (int c = 1; c <= nx; ++c) {
            for (int r = 1; r <= ny; r += 2) {
                b.cell(c, r);
                if (r < ny)
                    b.cell(nx - c + 1, r + 1);
            }
            done();
        }
        break;
    case TopBottomLines:
        for (int r = 1; r <= ny; ++r) {
            for (int c = 1; c <= nx; c += 2) {
                b.cell(c, r);
                if (c < nx)
                    b.cell(c + 1, ny - r + 1);
            }
            done();
        }
        break;
    case ColumnsTwice:
        // The first pass draws the odd rows of each column, left to right; the second draws the
        // even rows. With ny = 1 the second pass gives nx empty steps.
        for (int p = 1; p <= 2; ++p)
            for (int c = 1; c <= nx; ++c) {
                for (int r = p; r <= ny; r += 2) b.cell(c, r);
                done();
            }
        break;
    case RowsTwice:
        for (int p = 1; p <= 2; ++p)
            for (int r = 1; r <= ny; ++r) {
                for (int c = p; c <= nx; c += 2) b.cell(c, r);
                done();
            }
        break;
    case OddRowsThenEven:
        // Odd rows of each column going right, then even rows coming back from column nx.
        for (int c = 1; c <= nx; ++c) {
            for (int r = 1; r <= ny; r += 2) b.cell(c, r);
            done();
        }
        for (int c = nx; c >= 1; --c) {
            for (int r = 2; r <= ny; r += 2) b.cell(c, r);
            done();
        }
        break;
    case OddColumnsThenEven:
        for (int r = 1; r <= ny; ++r) {
            for (int c = 1; c <= nx; c += 2) b.cell(c, r);
            done();
        }
        for (int r = ny; r >= 1; --r) {
            for (int c = 2; c <= nx; c += 2) b.cell(c, r);
            done();
        }
        break;
    case FromTopLeft:
        // Anti-diagonal sums 2 … nx + ny, nx + ny − 1 steps from the top-left corner.
        for (int k = 1; k <= nx + ny - 1; ++k) b.antiDiagonal(k + 1), done();
        break;
    case FromBottomLeft:
        // Differences c − r run from 1 − ny (the bottom-left corner) up to nx − 1. A grid one
        // column wide gets no steps here.
        if (nx > 1)
            for (int k = 1; k <= nx + ny - 1; ++k) b.diagonal(k - ny), done();
        break;
    case FromTopRight:
        // Differences run from nx − 1 (the top-right corner) down to 1 − ny.
        for (int k = 1; k <= nx + ny - 1; ++k) b.diagonal(nx - k), done();
        break;
    case FromBottomRight:
        for (int k = 1; k <= nx + ny - 1; ++k) b.antiDiagonal(nx + ny + 1 - k), done();
        break;
    case TopLeftAndBottomRight:
        // Both corners start at once; the fronts cross in the middle and carry on, so each
        // anti-diagonal is drawn twice.
        for (int k = 1; k <= nx + ny - 1; ++k) b.antiDiagonal(k + 1), b.antiDiagonal(nx + ny + 1 - k), done();
        break;
    case TopRightAndBottomLeft:
        if (nx > 1)
            for (int k = 1; k <= nx + ny - 1; ++k) b.diagonal(nx - k), b.diagonal(k - ny), done();
        break;
    // Starts on anti-diagonal a + 1 and widens by one sum each way per step, each side stopping at
    // 2 or nx + ny; the loop ends when both sides have stopped. For nx = 4, ny = 3 (a = 3) the
    // pairs are (4,4), (3,5), (2,6), (2,7).
    case FromMiddleAntiDiagonal: {
        const int a = std::min(nx, ny);
        for (int k = 1;; ++k) {
            const int low = std::max(2, a + 2 - k);
            const int high = std::min(nx + ny, a + k);
            b.antiDiagonal(low);
            b.antiDiagonal(high);
            done();
            if (low == 2 && high == nx + ny)
                break;
        }
        break;
    }
    case FromMiddleDiagonal: {
        // Works the same way on diagonals, starting at difference base − 1 and spreading towards 1
        // − ny and nx − 1. For nx = 4, ny = 3 (base = 1) the pairs are (0,0), (−1,1), (−2,2),
        // (−2,3).
        const int base = nx - std::min(nx, ny);
        for (int k = 1;; ++k) {
            const int low = std::max(1 - ny, base - k);
            const int high = std::min(nx - 1, base - 2 + k);
            b.diagonal(low);
            b.diagonal(high);
            done();
            if (low == 1 - ny && high == nx - 1)
                break;
        }
        break;
    }
    case NarrowingDiagonals: return narrowingDiagonals(nx, ny);
    case TwoBandsUpDown: {
        // Four bands, each Quarter(nx) wide, filled a row per step: the first and third top down,
        // the second and fourth bottom up. For nx = 8 (q = 2), columns 1–2 and 5–6 go down while
        // 3–4 and 7–8 go up.
        const int q = Quarter(nx);
        for (int r = 1; r <= ny; ++r) {
            for (int c = 1; c <= q; ++c)
                b.cell(c, r), b.cell(c + q, ny - r + 1), b.cell(c + 2 * q, r), b.cell(c + 3 * q, ny - r + 1);
            done();
        }
        break;
    }
    case TwoBandsLeftRight: {
        const int q = Quarter(ny);
        for (int c = 1; c <= nx; ++c) {
            for (int r = 1; r <= q; ++r)
                b.cell(c, r), b.cell(nx - c + 1, r + q), b.cell(c, r + 2 * q), b.cell(nx - c + 1, r + 3 * q);
            done();
        }
        break;
    }
    case OneBandUpDown: {
        // The left half fills top down while the right half, from column h + 1, fills bottom up.
        const int h = Half(nx);
        for (int r = 1; r <= ny; ++r) {
            for (int c = 1; c <= h; ++c) b.cell(c, r), b.cell(c + h, ny - r + 1);
            done();
        }
        break;
    }
    case OneBandLeftRight: {
        const int h = Half(ny);
        for (int c = 1; c <= nx; ++c) {
            for (int r = 1; r <= h; ++r) b.cell(c, r), b.cell(nx - c + 1, r + h);
            done();
        }
        break;
    }
    case SplitBands: {
        // The left half has two fronts moving down from rows 1 and v + 1; the right half has two
        // moving up from rows ny − v and ny. For ny = 4 (v = 2) the left rows per step are (1,3),
        // (2,4), (3,5), with row 5 dropped.
        const int h = Half(nx);
        const int v = Half(ny);
        for (int s = 1; s <= v + 1; ++s) {
            for (int c = 1; c <= h; ++c)
                b.cell(c, s), b.cell(c, s + v), b.cell(c + h, ny - s - v + 1), b.cell(c + h, ny - s + 1);
            done();
        }
        break;
    }
    case MiddleOutwards: {
        // First the middle rows t … 2t open out from columns h and h + 1 to the edges, then rows
        // spread above and below that band. For ny = 9 (t = 3) the second part draws rows (3,7),
        // (2,8), (1,9), drawing row 3 again.
        const int t = Third(ny);
        const int u = 2 * t;
        const int h = Half(nx);
        for (int s = 1; s <= h; ++s) {
            for (int r = t; r <= u; ++r) b.cell(h - s + 1, r), b.cell(h + s, r);
            done();
        }
        for (int s = 1; s <= t; ++s) {
            for (int c = 1; c <= nx; ++c) b.cell(c, t - s + 1), b.cell(c, u + s);
            done();
        }
        break;
    }
    case RowsThenColumns: {
        // Works the other way round: t rows close in from the top and bottom, then rows t … 2t + 1
        // close in from the left and right edges over h + 1 steps.
        const int t = Third(ny);
        const int u = 2 * t;
        const int h = Half(nx);
        for (int s = 1; s <= t; ++s) b.row(s), b.row(ny - s + 1), done();
        for (int s = 1; s <= h + 1; ++s) {
            for (int r = t; r <= u + 1; ++r) b.cell(s, r), b.cell(nx - s + 1, r);
            done();
        }
        break;
    }
    case RandomLines: return randomLines(nx, ny, random);
    case RandomCells: return randomCells(nx, ny, random);
    case Checkered:
        for (int p = 0; p <= 1; ++p)
            for (int r = 1; r <= ny; ++r) {
                // Pass 0 starts odd rows at column 1 and even rows at column 0 (dropped), so it
                // draws the cells with c + r even; pass 1 draws those with c + r odd. Each step is
                // one row.
                for (int c = r % 2 + p; c <= nx; c += 2) b.cell(c, r);
                done();
            }
        break;
    case Turning:
        // Each of the nine steps draws one position in every 3 × 3 block: the centre (2,2) first,
        // then clockwise from the top middle round to the top-left corner.
        for (const auto& [a, o] : kTurningOffsets) {
            for (int i = 0; a + kTurningSpan * i <= nx; ++i)
                for (int j = 0; o + kTurningSpan * j <= ny; ++j)
                    b.cell(a + kTurningSpan * i, o + kTurningSpan * j);
            done();
        }
        break;
    case Spiral:
        // One ring per step, outside in, while left < right. The ring count follows nx alone, so
        // nx = 5 gives the rings spanning columns 1 … 5 and 2 … 4, then stops.
        if (nx > 1)
            for (int left = 1, top = 1, right = nx, bottom = ny; left < right; ++left, ++top, --right, --bottom) {
                for (int c = left; c <= right; ++c) b.cell(c, top);
                for (int r = top; r <= bottom; ++r) b.cell(right, r);
                for (int c = right; c >= left; --c) b.cell(c, bottom);
                for (int r = bottom; r >= top; --r) b.cell(left, r);
                done();
            }
        break;
    case ZigzagRows:
        // Odd rows come first, then even rows. Within a step, odd rows list their cells left to
        // right and even rows right to left.
        for (int p = 1; p <= 2; ++p)
            for (int r = p; r <= ny; r += 2) {
                if (r % 2)
                    for (int c = 1; c <= nx; ++c) b.cell(c, r);
                else
                    for (int c = nx; c >= 1; --c) b.cell(c, r);
                done();
            }
        break;
    case ZigzagColumns:
        for (int p = 1; p <= 2; ++p)
            for (int c = p; c <= nx; c += 2) {
                if (c % 2)
                    for (int r = 1; r <= ny; ++r) b.cell(c, r);
                else
                    for (int r = ny; r >= 1; --r) b.cell(c, r);
                done();
            }
        break;
    default: break;
    }
    return steps;
}

// The pixel-line effects: source rows (or columns) one pixel thick, every d-th per pass.
void pixelRow(const EffectGrid& g, int y, std::vector<EffectCopy>& step) {
    // Source row y goes to target row y · db / sb, rounded; a source 100 high on a target 200 high
    // sends row 10 to row 20. A zero-height source maps every row to 0.
    const int targetY = g.sb ? RoundHalfEven(static_cast<double>(y) * g.db / g.sb) : 0;
    step.push_back({QRect(0, y, g.ws, 1), QRect(0, targetY, g.dr, 1)});
}
void pixelColumn(const EffectGrid& g, int x, std::vector<EffectCopy>& step) {
    // Columns use the same mapping, x · dr / sr.
    const int targetX = g.sr ? RoundHalfEven(static_cast<double>(x) * g.dr / g.sr) : 0;
    step.push_back({QRect(x, 0, 1, g.hs), QRect(targetX, 0, 1, g.db)});
}

} // namespace

// Halves round to even: Half(5) = 2 and Half(7) = 4.
int Half(int n) { return RoundHalfEven(n / 2.0); }
int Third(int n) { return RoundHalfEven(n / 3.0); }
int Quarter(int n) { return RoundHalfEven(n / 4.0); }

// A 100 × 50 source, a 200 × 100 target and d = 10 give ws = 101, hs = 51, cx = cy = 20, nx = 11
// and ny = 6. The last column of cells covers only source x = 100, just past the picture. A zero
// source size leaves cx or cy at 0 instead of dividing by it.
EffectGrid::EffectGrid(QSize source, QSize target, int cell)
    : d(std::max(1, cell)), sr(source.width()), sb(source.height()), dr(target.width()), db(target.height()),
      ws(sr + 1), hs(sb + 1), wd(dr + 1), hd(db + 1), cx(sr ? static_cast<double>(dr) * d / sr : 0),
      cy(sb ? static_cast<double>(db) * d / sb : 0), nx((ws + d - 1) / d), ny((hs + d - 1) / d) {}

QRect EffectGrid::sourceOfCell(int c, int r) const {
    // Cells are d × d source pixels from (0, 0); the last row and column are cut at hs and ws.
    return QRect(QPoint((c - 1) * d, (r - 1) * d), QPoint(std::min(c * d, ws) - 1, std::min(r * d, hs) - 1));
}

QRect EffectGrid::targetOfCell(int c, int r) const {
    // Edges are rounded multiples of cx and cy, so neighbouring cells meet without gap or overlap.
    // In the grid above, cell column 11 spans x 200 … min(220, 201) − 1 = 200.
    const QPoint topLeft(RoundHalfEven((c - 1) * cx), RoundHalfEven((r - 1) * cy));
    const QPoint end(std::min(RoundHalfEven(c * cx), wd), std::min(RoundHalfEven(r * cy), hd));
    return QRect(topLeft, end - QPoint(1, 1));
}

std::vector<std::vector<QPoint>> EffectCellSteps(int effect, int nx, int ny, const RandomBelow& random) {
    return cellSteps(effect, nx, ny, random);
}

EffectPlan PlanEffect(int effect, QSize source, QSize target, int d, const RandomBelow& random) {
    const EffectGrid g(source, target, d);
    EffectPlan plan;
    // The pause is kFastEffectStepMs for the four fast effects and 0 for RandomCells, which the
    // player draws in batches; every other effect keeps kEffectStepMs.
    if (std::find(kFastEffects.begin(), kFastEffects.end(), effect) != kFastEffects.end())
        plan.stepMs = kFastEffectStepMs;
    if (effect == RandomCells)
        plan.stepMs = 0;
    switch (effect) {
    case PixelRows:
    case PixelColumns:
    case PixelBoth:
        // There are d passes. Pass p draws every d-th line starting at p − 1, so together the
        // passes cover each line once. PixelBoth runs v up to the larger of hs and ws, and lines
        // past the picture are clipped away when drawn.
        for (int p = 1; p <= g.d; ++p) {
            std::vector<EffectCopy> step;
            if (effect == PixelBoth) {
                for (int v = p - 1; v <= g.hs || v <= g.ws; v += g.d) {
                    pixelColumn(g, v, step);
                    pixelRow(g, v, step);
                }
            } else {
                const int extent = effect == PixelRows ? g.hs : g.ws;
                for (int v = p - 1; v < extent; v += g.d)
                    effect == PixelRows ? pixelRow(g, v, step) : pixelColumn(g, v, step);
            }
            plan.steps.push_back(std::move(step));
        }
        return plan;
    case Pour:
        // Source bands of d rows pour from the bottom band up, each stretched to the full width.
        // For ny = 3 the steps copy band 3 onto target bands 1, 2, 3, then band 2 onto 1, 2, then
        // band 1 onto 1, so each target band ends holding its own source band.
        for (int n = g.ny; n >= 1; --n) {
            const QRect strip(QPoint(0, (n - 1) * g.d), QPoint(g.ws - 1, std::min(n * g.d, g.hs) - 1));
            std::vector<EffectCopy> step;
            for (int m = 1; m <= n; ++m) {
                const QRect cell = g.targetOfCell(1, m);
                step.push_back({strip, QRect(QPoint(0, cell.top()), QPoint(g.wd - 1, cell.bottom()))});
            }
            plan.steps.push_back(std::move(step));
        }
        return plan;
    default: break;
    }
    // For every other effect, each listed cell becomes one copy of its source cell onto its target
    // cell.
    for (const auto& cells : cellSteps(effect, g.nx, g.ny, random)) {
        std::vector<EffectCopy> step;
        step.reserve(cells.size());
        for (const QPoint cell : cells)
            step.push_back({g.sourceOfCell(cell.x(), cell.y()), g.targetOfCell(cell.x(), cell.y())});
        plan.steps.push_back(std::move(step));
    }
    return plan;
}

} // namespace hanu::components
