// The six parts of a window's scroll bar as the object editor shows them and the scroll-bar
// dialog edits them (the window stores them as "HorzScrollBar.…" / "VertScrollBar.…").
#pragma once

namespace hanu::objects {

struct ScrollBarValues {
    int increment = 8;
    int margin = 0;
    int position = 0;
    int range = 0;
    bool tracking = false;
    bool visible = true;
};

} // namespace hanu::objects
