// The lines a text list acts on: a list box's, a combo box's or a memo's, a query's SQL text,
// or a free list's own (CP949). Any other object is the wrong kind (error 34).
#pragma once

#include "runtime/host/program_runner.h"

#include <QStringList>

namespace hanu::runtime::host {

QStringList LinesOf(const HostObject& object);
void SetLines(HostObject& object, const QStringList& lines);

} // namespace hanu::runtime::host
