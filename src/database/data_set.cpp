/*
 * Keeps the cursor and edit state of a record set whose rows are reached through RecordCount,
 * ValueAt, WriteRow, DeleteRow and Requery. current_ is the zero-based current row, or -1 when
 * there is none. Edits collect in pending_ by field number until Post hands them to WriteRow, and
 * every move first posts a pending edit or insert through leaveRecord. The base WriteRow and
 * DeleteRow refuse with the read-only text, so a set that does not replace them cannot change.
 * Each change of position or state ends by calling onChanged.
 */
#include "database/data_set.h"

#include "database/database_error.h"
#include "platform/latin_case.h"

#include <algorithm>

namespace hanu::database {
namespace {

// The data layer's own texts for a change it refuses (the database words its own errors).
constexpr char kReadOnlyText[] = "Cannot modify a read-only dataset";
constexpr char kEmptySetText[] = "Cannot perform this operation on an empty dataset";

} // namespace

std::vector<std::string> SplitFieldNames(const std::string& names) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // The "<=" lets the name after the final ";" be read. Empty and blank names are skipped, so "
    // a ; ;b" gives a and b.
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
    // Unlike the moves below, this does not call onChanged.
    current_ = RecordCount() > 0 ? 0 : -1;
    bof_ = true;
    eof_ = current_ < 0;
}

FieldValue DataSet::Value(std::size_t field) {
    if (field >= Fields().size())
        throw DatabaseError("field number " + std::to_string(field) + " out of range");
    // An edited value wins over the stored one. During an insert nothing is stored yet, so unset
    // fields read empty.
    if (const auto edited = pending_.find(field); edited != pending_.end())
        return edited->second;
    if (current_ < 0 || state_ == EditState::Insert)
        return {};
    return ValueAt(current_, field);
}

FieldValue DataSet::ValueOfRow(int row, std::size_t field) {
    if (row == current_ && state_ == EditState::Edit)
        return Value(field);
    // Out-of-range rows and fields read empty here, where Value throws for a bad field.
    if (field >= Fields().size() || row < 0 || row >= RecordCount())
        return {};
    return ValueAt(row, field);
}

void DataSet::changed() {
    if (onChanged)
        onChanged();
}

void DataSet::leaveRecord() {
    // Because leaving a record writes it, a move can throw from WriteRow, and the cursor then
    // stays where it was.
    if (state_ != EditState::Browse)
        Post();
}

void DataSet::Edit() {
    if (ReadOnly())
        throw DatabaseError(kReadOnlyText);
    // Already editing or inserting means there is nothing to do, though ReadOnly is still checked
    // first.
    if (state_ != EditState::Browse)
        return;
    if (current_ < 0)
        throw DatabaseError(kEmptySetText);
    state_ = EditState::Edit;
    changed();
}

void DataSet::Append() {
    if (ReadOnly())
        throw DatabaseError(kReadOnlyText);
    leaveRecord();
    // current_ stays on the previous row, and WriteRow receives it together with the insert flag.
    state_ = EditState::Insert;
    pending_.clear();
    eof_ = false;
    changed();
}

void DataSet::SetValue(std::size_t field, FieldValue value) {
    if (field >= Fields().size())
        throw DatabaseError("field number " + std::to_string(field) + " out of range");
    // A first SetValue in browse state starts an edit, so it throws on a read-only or empty set.
    if (state_ == EditState::Browse)
        Edit();
    pending_[field] = std::move(value);
    changed();
}

void DataSet::Post() {
    if (state_ == EditState::Browse)
        return;
    // An edit with no changed fields writes nothing.
    if (pending_.empty() && state_ == EditState::Edit) {
        state_ = EditState::Browse;
        changed();
        return;
    }
    const bool inserted = state_ == EditState::Insert;
    const int row = WriteRow(current_, pending_, inserted);
    // pending_ is cleared only after WriteRow returns, so a throwing write keeps the edit state
    // and its values.
    pending_.clear();
    state_ = EditState::Browse;
    const int count = RecordCount();
    // WriteRow's row is used when it is valid. Otherwise an insert lands on the last row and an
    // edit stays put, clamped: after an insert into 5 rows that returns -1, current_ becomes 4.
    current_ = row >= 0 && row < count ? row : (inserted ? count - 1 : std::min(current_, count - 1));
    bof_ = current_ <= 0;
    eof_ = count == 0;
    changed();
}

void DataSet::Cancel() {
    if (state_ == EditState::Browse && pending_.empty())
        return;
    state_ = EditState::Browse;
    pending_.clear();
    // Recomputed because Append cleared eof_.
    eof_ = RecordCount() == 0;
    changed();
}

void DataSet::Delete() {
    if (ReadOnly())
        throw DatabaseError(kReadOnlyText);
    if (state_ == EditState::Insert) {
        // Deleting an unposted insert just drops it.
        Cancel();
        return;
    }
    if (current_ < 0)
        throw DatabaseError(kEmptySetText);
    state_ = EditState::Browse;
    pending_.clear();
    DeleteRow(current_);
    const int count = RecordCount();
    // The following row moves into the deleted row's place, so the cursor keeps its number unless
    // it was on the last row. Deleting the only row leaves -1.
    current_ = std::min(current_, count - 1);
    bof_ = current_ <= 0;
    eof_ = count == 0;
    changed();
}

void DataSet::Reread() {
    state_ = EditState::Browse;
    pending_.clear();
    Requery();
    const int count = RecordCount();
    // Keeps the old position within the new count: current_ 7 with 3 rows gives 2, and with 0 rows
    // gives -1.
    current_ = std::min(std::max(current_, count > 0 ? 0 : -1), count - 1);
    bof_ = current_ <= 0;
    eof_ = count == 0;
    changed();
}

int DataSet::WriteRow(int, const std::map<std::size_t, FieldValue>&, bool) { throw DatabaseError(kReadOnlyText); }

void DataSet::DeleteRow(int) { throw DatabaseError(kReadOnlyText); }

std::optional<std::size_t> DataSet::FieldIndex(const std::string& name) const {
    const auto& fields = Fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (platform::SameName(fields[i].name, name))
            return i;
    return std::nullopt;
}

void DataSet::First() {
    leaveRecord();
    const int count = RecordCount();
    current_ = count > 0 ? 0 : -1;
    bof_ = true;
    eof_ = count == 0;
    changed();
}

void DataSet::Last() {
    leaveRecord();
    const int count = RecordCount();
    current_ = count - 1;
    // On an empty set, current_ becomes -1 with both bof_ and eof_ set.
    bof_ = count == 0;
    eof_ = true;
    changed();
}

void DataSet::Next() {
    leaveRecord();
    const int count = RecordCount();
    // Past the last row only eof_ is set; the cursor stays and onChanged is not called.
    if (count == 0 || current_ + 1 >= count) {
        eof_ = true;
        return;
    }
    ++current_;
    bof_ = false;
    eof_ = false;
    changed();
}

void DataSet::Prior() {
    leaveRecord();
    if (RecordCount() == 0)
        return;
    // At the first row only bof_ is set, without onChanged.
    if (current_ <= 0) {
        bof_ = true;
        return;
    }
    --current_;
    bof_ = false;
    eof_ = false;
    changed();
}

int DataSet::MoveTo(int recordNumber) {
    leaveRecord();
    const int count = RecordCount();
    if (count == 0)
        return 0;
    // recordNumber is one-based and clamped to 1 … count: with 5 rows, 0 goes to row 1 and 9 goes
    // to row 5, and the number landed on is returned. An empty set returns 0 without moving.
    current_ = std::clamp(recordNumber, 1, count) - 1;
    bof_ = current_ == 0;
    eof_ = false;
    changed();
    return current_ + 1;
}

} // namespace hanu::database
