/*
 * Checks the pure Arrange function, which takes an arrangement kind and a list of rectangles and
 * returns the rearranged rectangles in the same order as the input. A table of cases, each with
 * its input and expected output, runs inside one test. A scoped trace makes a failure name its
 * case. A second test covers an empty selection. Equality and printing for Rect are defined here
 * so that gtest's EXPECT_EQ can compare vectors of them and show them.
 */
#include "objects/editing/arrangement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace hanu::objects {

// Compares all four fields. It is declared in Rect's namespace so that argument-dependent lookup
// finds it when gtest compares std::vector<Rect>.
bool operator==(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}
// gtest calls this to show a Rect in failure messages, for example "(10, 20, 100 x 20)" for the
// first rectangle of kThree.
void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << ")";
}

namespace editing {
namespace {

// Three objects of different sizes, in selection order.
const std::vector<Rect> kThree = {{10, 20, 100, 20}, {50, 5, 60, 30}, {30, 70, 80, 25}};

// One table row: name labels the trace, and expected lists the output rectangles in input order,
// not sorted order.
struct Case {
    const char* name;
    Arrangement arrangement;
    std::vector<Rect> input;
    std::vector<Rect> expected;
};

// Uncommented rows follow the same rule, e.g. top takes the smallest top of kThree (5), left the
// smallest left (10), widest 100, narrowest 60, highest 30, lowest 20; the spacing rows order
// objects by position, keep the first fixed and put each next one at the previous far edge plus
// the chosen gap, so lefts 10, 40, 100 with width 20 become 10, 70, 130 for gap 40.
const Case kCases[] = {
    {"top", Arrangement::AlignTop, kThree, {{10, 5, 100, 20}, {50, 5, 60, 30}, {30, 5, 80, 25}}},
    // Largest bottom 95: tops 75, 65, 70.
    {"bottom", Arrangement::AlignBottom, kThree, {{10, 75, 100, 20}, {50, 65, 60, 30}, {30, 70, 80, 25}}},
    {"left", Arrangement::AlignLeft, kThree, {{10, 20, 100, 20}, {10, 5, 60, 30}, {10, 70, 80, 25}}},
    // Largest right 60: lefts 10, 40, 30.
    {"right", Arrangement::AlignRight, {{10, 0, 50, 9}, {40, 0, 20, 9}, {0, 0, 30, 9}},
     {{10, 0, 50, 9}, {40, 0, 20, 9}, {30, 0, 30, 9}}},
    // (5 + 95) / 2 = 50: tops 40, 35, 38 (25 / 2 truncates to 12).
    {"middles", Arrangement::AlignMiddles, kThree, {{10, 40, 100, 20}, {50, 35, 60, 30}, {30, 38, 80, 25}}},
    // (10 + 110) / 2 = 60: lefts 10, 30, 20.
    {"centres", Arrangement::AlignCentres, kThree, {{10, 20, 100, 20}, {30, 5, 60, 30}, {20, 70, 80, 25}}},
    {"widest", Arrangement::WidthLargest, kThree, {{10, 20, 100, 20}, {50, 5, 100, 30}, {30, 70, 100, 25}}},
    {"narrowest", Arrangement::WidthSmallest, kThree, {{10, 20, 60, 20}, {50, 5, 60, 30}, {30, 70, 60, 25}}},
    {"highest", Arrangement::HeightLargest, kThree, {{10, 20, 100, 30}, {50, 5, 60, 30}, {30, 70, 80, 30}}},
    {"lowest", Arrangement::HeightSmallest, kThree, {{10, 20, 100, 20}, {50, 5, 60, 20}, {30, 70, 80, 20}}},
    // Tops 10, 40, 100 with height 20: gaps 10 and 40.
    {"down largest gap", Arrangement::SpaceDownLargest,
     {{0, 40, 50, 20}, {0, 10, 50, 20}, {0, 100, 50, 20}},
     {{0, 70, 50, 20}, {0, 10, 50, 20}, {0, 130, 50, 20}}},
    {"down smallest gap", Arrangement::SpaceDownSmallest,
     {{0, 40, 50, 20}, {0, 10, 50, 20}, {0, 100, 50, 20}},
     {{0, 40, 50, 20}, {0, 10, 50, 20}, {0, 70, 50, 20}}},
    {"across largest gap", Arrangement::SpaceAcrossLargest,
     {{10, 0, 20, 9}, {40, 0, 20, 9}, {100, 0, 20, 9}},
     {{10, 0, 20, 9}, {70, 0, 20, 9}, {130, 0, 20, 9}}},
    {"across smallest gap", Arrangement::SpaceAcrossSmallest,
     {{10, 0, 20, 9}, {40, 0, 20, 9}, {100, 0, 20, 9}},
     {{10, 0, 20, 9}, {40, 0, 20, 9}, {70, 0, 20, 9}}},
    // Two objects on one row stay together; the row below follows the taller of them
    // (gaps 70 and 60: 40 + 70).
    {"row kept together", Arrangement::SpaceDownLargest,
     {{0, 10, 50, 20}, {60, 10, 50, 30}, {0, 100, 50, 20}},
     {{0, 10, 50, 20}, {60, 10, 50, 30}, {0, 110, 50, 20}}},
    // Overlapping objects have no gap: nothing moves.
    {"no gap", Arrangement::SpaceDownSmallest,
     {{0, 10, 50, 20}, {0, 20, 50, 20}, {0, 25, 50, 20}},
     {{0, 10, 50, 20}, {0, 20, 50, 20}, {0, 25, 50, 20}}},
};

// SCOPED_TRACE attaches the case name to any failing EXPECT_EQ in this iteration.
TEST(EditingArrangement, EveryOperationOverThreeObjects) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Arrange(c.arrangement, c.input), c.expected);
    }
}

// An empty input yields an empty result, even for an alignment that needs a reference edge.
TEST(EditingArrangement, NothingSelectedGivesNothing) {
    EXPECT_TRUE(Arrange(Arrangement::AlignTop, {}).empty());
}

} // namespace
} // namespace editing
} // namespace hanu::objects
