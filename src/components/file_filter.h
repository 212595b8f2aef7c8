// The classic file-dialog filter as Qt's name filters, for the environment's dialogs and the
// file dialogs of built programs alike.
#pragma once

#include <QString>
#include <QStringList>

namespace hanu::components {

// "desc|pattern|desc|pattern…" (patterns separated by ';') → Qt's name filters
// ("desc (pattern pattern)"). An odd last part is taken as a description without pattern.
QStringList TranslateFilter(const QString& filter);

} // namespace hanu::components
