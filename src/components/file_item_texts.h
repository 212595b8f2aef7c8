// What the file list view shows for one item beside its name: its size, its attribute letters
// and its modification time.
//
// This system runs on Linux, whose files have none of the classic attribute bits; the view maps
// them onto what Linux has:
//   R (read-only)  the owner may not write the item;
//   H (hidden)     the name starts with a dot;
//   S (system)     a special file: a device, a socket or a pipe (drawn in italics);
//   A (archive)    a regular file (Linux keeps no "changed since the last backup" bit, so every
//                  file counts as one to back up; folders never carry it).
#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QString>

#include <cstdint>

namespace hanu::components {

// The attribute bits, as the view keeps them.
enum FileAttribute : unsigned {
    faReadOnly = 1u << 0,
    faHidden = 1u << 1,
    faSystem = 1u << 2,
    faArchive = 1u << 3,
};

// The attribute bits of an item on the disk.
unsigned AttributesOf(const QFileInfo& info);
// "R", "H", "S", "A" for the bits that are set, in this order ("RA" for an archived read-only
// file).
QString AttributeText(unsigned attributes);
// The size column: the size in thousands of bytes, at least 1, as "%dKB" ("1KB" for 500 bytes,
// "2KB" for 2,500); empty for a folder.
QString SizeText(std::int64_t bytes, bool folder);
// The modification column: the local time in the locale's short date-time form; empty when the
// time is unknown or zero.
QString ModifiedText(const QDateTime& modified);

} // namespace hanu::components
