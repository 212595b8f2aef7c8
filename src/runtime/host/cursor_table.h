// The cursors a program can name: the built-in shapes under the numbers ㅋㅅ… (below 0) and
// the pictures it added with 커서추가 (above 0). 0 names no cursor: the parent's shows.
#pragma once

#include <QCursor>
#include <map>
#include <optional>

namespace hanu::runtime::host {

class CursorTable {
public:
    // The cursor of a number; nothing for 0 and for numbers no cursor was added for.
    std::optional<QCursor> cursor(int number) const;
    void add(int number, const QCursor& cursor) { added_[number] = cursor; }

private:
    std::map<int, QCursor> added_;
};

} // namespace hanu::runtime::host
