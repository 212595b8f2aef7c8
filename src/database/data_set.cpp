#include "database/data_set.h"

#include "database/database_error.h"
#include "platform/latin_case.h"

#include <algorithm>

namespace hanu::database {

std::vector<std::string> SplitFieldNames(const std::string& names) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (start <= names.size()) {
        std::size_t end = names.find(';', start);
        if (end == std::string::npos)
            end = names.size();
        const std::size_t first = names.find_first_not_of(' ', start);
        if (first != std::string::npos && first < end) {
            const std::size_t last = names.find_last_not_of(' ', end - 1);
            fields.push_back(names.substr(first, last - first + 1));
        }
        start = end + 1;
    }
    return fields;
}

void DataSet::Start() {
    current_ = RecordCount() > 0 ? 0 : -1;
    bof_ = true;
    eof_ = current_ < 0;
}

FieldValue DataSet::Value(std::size_t field) {
    if (field >= Fields().size())
        throw DatabaseError("field number " + std::to_string(field) + " out of range");
    if (current_ < 0)
        return {};
    return ValueAt(current_, field);
}

std::optional<std::size_t> DataSet::FieldIndex(const std::string& name) const {
    const auto& fields = Fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (platform::SameName(fields[i].name, name))
            return i;
    return std::nullopt;
}

void DataSet::First() {
    const int count = RecordCount();
    current_ = count > 0 ? 0 : -1;
    bof_ = true;
    eof_ = count == 0;
}

void DataSet::Last() {
    const int count = RecordCount();
    current_ = count - 1;
    bof_ = count == 0;
    eof_ = true;
}

void DataSet::Next() {
    const int count = RecordCount();
    if (count == 0 || current_ + 1 >= count) {
        eof_ = true;
        return;
    }
    ++current_;
    bof_ = false;
    eof_ = false;
}

void DataSet::Prior() {
    if (RecordCount() == 0)
        return;
    if (current_ <= 0) {
        bof_ = true;
        return;
    }
    --current_;
    bof_ = false;
    eof_ = false;
}

int DataSet::MoveTo(int recordNumber) {
    const int count = RecordCount();
    if (count == 0)
        return 0;
    current_ = std::clamp(recordNumber, 1, count) - 1;
    bof_ = current_ == 0;
    eof_ = false;
    return current_ + 1;
}

} // namespace hanu::database
