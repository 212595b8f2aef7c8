/*
 * Resolves a cursor number to a QCursor. The fixed table of built-in Qt shapes is searched first,
 * then the pictures registered through add. A picture added under a number the table already holds
 * is never returned.
 */
#include "runtime/host/cursor_table.h"

namespace hanu::runtime::host {

namespace {

struct CursorShape {
    int number;
    Qt::CursorShape shape;
};

// Only negative numbers appear here, and some share a shape: -17 and -18 both give BusyCursor.
constexpr CursorShape kCursorShapes[] = {
    {-1, Qt::BlankCursor},     {-2, Qt::ArrowCursor},    {-3, Qt::CrossCursor},        {-4, Qt::IBeamCursor},
    {-5, Qt::SizeAllCursor},   {-6, Qt::SizeBDiagCursor}, {-7, Qt::SizeVerCursor},     {-8, Qt::SizeFDiagCursor},
    {-9, Qt::SizeHorCursor},   {-10, Qt::UpArrowCursor}, {-11, Qt::WaitCursor},        {-12, Qt::DragMoveCursor},
    {-13, Qt::ForbiddenCursor}, {-14, Qt::SplitHCursor}, {-15, Qt::SplitVCursor},      {-16, Qt::DragCopyCursor},
    {-17, Qt::BusyCursor},     {-18, Qt::BusyCursor},    {-19, Qt::WhatsThisCursor},   {-20, Qt::PointingHandCursor},
    {-21, Qt::PointingHandCursor},
};

} // namespace

// Scans the table linearly. A number found in neither the table nor added_ gives nullopt.
std::optional<QCursor> CursorTable::cursor(int number) const {
    for (const CursorShape& shape : kCursorShapes) {
        if (shape.number == number)
            return QCursor(shape.shape);
    }
    if (const auto added = added_.find(number); added != added_.end())
        return added->second;
    return std::nullopt;
}

} // namespace hanu::runtime::host
