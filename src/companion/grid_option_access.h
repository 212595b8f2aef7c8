// How the grid option dialog of the companion library reaches a text grid of the caller:
// the caller's grid behind two functions, in plain C terms, so that the library needs none
// of the environment's code and either side can be rebuilt alone.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// The options of a text grid, a set of flags: bit n is option n, in the order in which
// window files store them.
enum HanuGridOption {
    HANU_GRID_FIXED_VERT_LINE = 0,
    HANU_GRID_FIXED_HORZ_LINE = 1,
    HANU_GRID_VERT_LINE = 2,
    HANU_GRID_HORZ_LINE = 3,
    HANU_GRID_RANGE_SELECT = 4,
    HANU_GRID_DRAW_FOCUS_SELECTED = 5,
    HANU_GRID_ROW_SIZING = 6,
    HANU_GRID_COL_SIZING = 7,
    HANU_GRID_ROW_MOVING = 8,
    HANU_GRID_COL_MOVING = 9,
    HANU_GRID_EDITING = 10,
    HANU_GRID_TABS = 11,
    HANU_GRID_ROW_SELECT = 12,
    HANU_GRID_ALWAYS_SHOW_EDITOR = 13,
    HANU_GRID_THUMB_TRACKING = 14,
    HANU_GRID_OPTION_COUNT = 15
};

// The text grid the dialog works on. `size` is sizeof(struct HanuGridOptionAccess) as the
// caller knows it; the library reads no field beyond it.
struct HanuGridOptionAccess {
    uint32_t size;
    void* grid;                                       // the caller's grid, not looked into
    uint64_t (*getOptions)(void* grid);               // the grid's options now
    void (*setOptions)(void* grid, uint64_t options); // gives the grid new options
};

#ifdef __cplusplus
}
#endif
