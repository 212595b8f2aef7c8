// The object editor's lists that come from the database: the tables of a table object's
// connection (read through a fresh connection without a login prompt and kept until the
// connection string changes), and the fields a table or a bound object can name.
#pragma once

#include "objects/component.h"
#include "objects/identifiers.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hanu::editors {

class DataLists {
public:
    // The entries of a data row (테이블명, 데이터필드, 정렬필드명) for the object; nothing for other
    // rows. A database error leaves the list empty and its text in `error`. Relative paths
    // resolve against `baseFolder`.
    std::optional<std::vector<std::string>> Entries(const objects::Component& object, objects::PropertyId id,
                                                    const std::string& baseFolder, std::string& error);
    // The tables of the object's connection string, cached.
    std::vector<std::string> Tables(const objects::Component& object, const std::string& baseFolder);
    // The fields of a table object's table, or of the source a data-aware object is bound to.
    std::vector<std::string> Fields(const objects::Component& object, const std::string& baseFolder);
    // Forgets the tables of an object (its connection string changed, or it is gone).
    void Forget(const objects::Component* object) { tables_.erase(object); }

private:
    struct Cached {
        std::string connection;
        std::vector<std::string> tables;
    };
    std::map<const objects::Component*, Cached> tables_;
};

} // namespace hanu::editors
