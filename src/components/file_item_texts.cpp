/*
 * Turns a QFileInfo into the view's attribute bits and formats the size, attribute and time
 * columns from plain values.
 */
#include "components/file_item_texts.h"

#include <QLocale>

#include <algorithm>

namespace hanu::components {
namespace {

// Sizes count thousands of bytes, not 1024, so 999,999 bytes shows as "999KB".
constexpr std::int64_t kBytesPerShownKilobyte = 1000;

struct Letter {
    unsigned bit;
    char letter;
};
// The order of this table fixes the order of the letters in AttributeText.
constexpr Letter kLetters[] = {{faReadOnly, 'R'}, {faHidden, 'H'}, {faSystem, 'S'}, {faArchive, 'A'}};

} // namespace

unsigned AttributesOf(const QFileInfo& info) {
    unsigned bits = 0;
    if (!(info.permissions() & QFileDevice::WriteOwner))
        bits |= faReadOnly;
    if (info.fileName().startsWith(QLatin1Char('.')))
        bits |= faHidden;
    // A regular file gets A, and an existing item that is no file, folder or link gets S. A folder
    // gets neither.
    if (info.isFile())
        bits |= faArchive;
    else if (!info.isDir() && !info.isSymLink() && info.exists())
        bits |= faSystem;
    return bits;
}

QString AttributeText(unsigned attributes) {
    QString text;
    for (const Letter& l : kLetters)
        if (attributes & l.bit)
            text += QLatin1Char(l.letter);
    return text;
}

QString SizeText(std::int64_t bytes, bool folder) {
    if (folder)
        return {};
    // Integer division rounds down, and anything under 1000 bytes, an empty file included, still
    // shows "1KB".
    const std::int64_t shown = std::max<std::int64_t>(1, bytes / kBytesPerShownKilobyte);
    return QStringLiteral("%1KB").arg(shown);
}

QString ModifiedText(const QDateTime& modified) {
    if (!modified.isValid() || modified.toSecsSinceEpoch() == 0)
        return {};
    return QLocale().toString(modified.toLocalTime(), QLocale::ShortFormat);
}

} // namespace hanu::components
