/*
 * Resolves a data-aware object's QVDataSource script name to a table or query component of the
 * same owner, keeping the result.
 */
#include "objects/data_source.h"

#include "objects/text_table.h"

namespace hanu::objects {

Component* ResolveDataSource(Component& object) {
    if (object.dataSource() || !object.owner() || !isDataAwareKind(object.kind()) ||
        !object.HasProperty("QVDataSource"))
        return object.dataSource();
    const std::string& wanted = object.GetText("QVDataSource");
    // An empty name leaves the object unbound.
    if (wanted.empty())
        return nullptr;
    for (const auto& candidate : object.owner()->components()) {
        if (!equalsIgnoringAsciiCase(candidate->QVName(), wanted))
            continue;
        const ObjectKind k = candidate->kind();
        if (k == kind::Table || k == kind::SQL)
            object.SetDataSource(candidate.get());
        break;
    }
    return object.dataSource();
}

} // namespace hanu::objects
