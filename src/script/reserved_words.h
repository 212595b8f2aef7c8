// The reserved words of the language (TReservList): word → keyword id. Built once at
// start-up from the table of the language; a duplicate word is an error.
#pragma once

#include "script/token.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace hanu::script {

struct TReservItem {
    std::string word; // CP949
    TTokenKind id;
};

class TReservList {
public:
    // Fills the list with the language's words.
    TReservList();
    // Adds one word; throws std::logic_error for a word already present.
    void add(std::string_view word, TTokenKind id);
    // The keyword id of a word, 0 when it is not reserved.
    TTokenKind find(std::string_view word) const;
    TTokenKind findUpper(const std::string& key) const;
    std::size_t size() const { return items_.size(); }
    // Calls visit(upper-cased word, id) for every word, in no particular order.
    template <typename Visit> void forEach(Visit visit) const {
        for (const auto& [key, id] : items_)
            visit(key, id);
    }

private:
    std::unordered_map<std::string, TTokenKind> items_; // upper-cased word → id
    mutable std::string key_;
};

} // namespace hanu::script
