/*
 * Splits the filter at '|' into description and pattern pairs and builds one Qt name filter from
 * each pair.
 */
#include "components/file_filter.h"

namespace hanu::components {

QStringList TranslateFilter(const QString& filter) {
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        // A trailing empty description adds nothing, so "Text|*.txt|" gives only "Text (*.txt)".
        if (description.isEmpty() && i + 1 >= parts.size())
            break;
        QString patterns = i + 1 < parts.size() ? parts[i + 1] : QString();
        // "*.h;*.cpp" becomes "*.h *.cpp", and simplified squeezes any doubled spaces.
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        result << (patterns.isEmpty() ? description : QStringLiteral("%1 (%2)").arg(description, patterns.simplified()));
    }
    return result;
}

} // namespace hanu::components
