// The 42 drawing effects as plans: the grid of cells a picture is cut into, the cells (or the
// pixel lines and strips) each step of an effect draws, in order, and the pause after each
// step. The plans draw nothing themselves; the effect player carries them out.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

namespace hanu::components {

inline constexpr int kEffectCount = 42;
// The pause after a step, from the step's start, and that of the four fast effects.
inline constexpr int kEffectStepMs = 10;
inline constexpr int kFastEffectStepMs = 5;

// The cells of a picture for cell size `d`. The clip rectangles are those of the classic
// canvases: (0, 0, width, height), the right and bottom edges excluded, so a source of W
// pixels spans W + 1 and gives ⌈(W + 1) / d⌉ columns.
struct EffectGrid {
    EffectGrid(QSize source, QSize target, int d);

    int d;
    int sr, sb; // the source's right and bottom edges
    int dr, db; // the target's
    int ws, hs; // source extent
    int wd, hd; // target extent
    double cx, cy; // the target size of one cell
    int nx, ny;

    bool contains(int c, int r) const { return c >= 1 && c <= nx && r >= 1 && r <= ny; }
    // The source pixels of cell (c, r), 1-based, and where they are drawn, stretched.
    QRect sourceOfCell(int c, int r) const;
    QRect targetOfCell(int c, int r) const;
};

// n/2, n/3 and n/4 rounded to the nearest integer, halves to even.
int Half(int n);
int Third(int n);
int Quarter(int n);

// A random whole number in 0 … bound − 1.
using RandomBelow = std::function<int(int bound)>;

// The cells each step of a cell effect draws, as (column, row) from 1, in order. Effects 0,
// 15, 16, 17 and 37 (which draw no cells) and numbers outside 0 … 41 have no steps. Cells
// outside the grid draw nothing and are left out.
std::vector<std::vector<QPoint>> EffectCellSteps(int effect, int nx, int ny, const RandomBelow& random);

// One stretched copy: source pixels to target pixels.
struct EffectCopy {
    QRect source;
    QRect target;
};

struct EffectPlan {
    std::vector<std::vector<EffectCopy>> steps;
    int stepMs = kEffectStepMs; // the least time from a step's start to the next one's
};

// The whole plan of `effect` for a picture of `source` pixels drawn over `target` pixels with
// cell size `d` (at least 1). The final copy of the whole picture is not part of the plan.
EffectPlan PlanEffect(int effect, QSize source, QSize target, int d, const RandomBelow& random);

} // namespace hanu::components
