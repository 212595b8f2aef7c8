// The data sets the environment and built programs read through: a connection to one
// database, and the rows of a table or a query walked record by record. The Qt SQL layer
// implements it; nothing here knows a driver. Texts are CP949.
#pragma once

#include "database/connection_string.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace hanu::database {

enum class FieldType { Text, Integer, Float, Boolean, Date, Time, DateTime, Blob, Other };

struct FieldInfo {
    std::string name;
    FieldType type = FieldType::Other;
    int size = 0;          // a text field's largest length in characters; 0 when unlimited or unknown
    bool required = false; // NOT NULL
    bool autoValue = false;
    std::string defaultExpression; // the column's default as the database words it; "" when none or unknown
};

// Null, a whole number, a number, or text (CP949; a blob's bytes as they are).
using FieldValue = std::variant<std::monostate, std::int64_t, double, std::string>;

// A detail table's link to its master's current record: the detail field equals the value.
struct MasterLink {
    std::string detailField;
    FieldValue value;
};

struct TableRequest {
    std::string table;
    std::string filter;          // an SQL condition; blank: every row
    std::string indexFieldNames; // the sort order, "a;b"
    std::vector<MasterLink> master;
    bool readOnly = false;
    std::string ownerName;       // the component that opens it, named by a missing-field error
};

// The field names of a sort order or a master link, "a;b" (blanks around each name dropped).
std::vector<std::string> SplitFieldNames(const std::string& names);

// What the current record is doing: shown as read, being edited, or a new record not yet
// written.
enum class EditState { Browse, Edit, Insert };

// A current-record data set over the rows of one result. The walk keeps the rules built
// programs see: after opening the first record is current and Bof() is true; Eof() is true
// when the set is empty or after Next() on the last record (which stays current); a move back
// clears it. Edits are kept on the current record until Post() writes them; a move posts
// first, as leaving a record does.
class DataSet {
public:
    virtual ~DataSet() = default;

    virtual const std::vector<FieldInfo>& Fields() const = 0;
    virtual int RecordCount() = 0;
    virtual bool ReadOnly() const = 0;
    // The value of a field of the current record; null when the set is empty. Throws
    // DatabaseError for a field number out of range.
    FieldValue Value(std::size_t field);
    // The value of a field of any row (0-based) without moving: what a grid shows. The record
    // being edited shows its edits.
    FieldValue ValueOfRow(int row, std::size_t field);
    // The field numbered by its name ignoring Latin case; nothing when there is none.
    std::optional<std::size_t> FieldIndex(const std::string& name) const;

    // 1-based; 0 when the set is empty.
    int RecordNumber() const { return current_ + 1; }
    bool Bof() const { return bof_; }
    bool Eof() const { return eof_; }
    void First();
    void Last();
    void Next();
    void Prior();
    // Moves to a 1-based record number (clamped to the set); returns the new number.
    int MoveTo(int recordNumber);

    EditState State() const { return state_; }
    // Whether the record being edited has changes not yet written.
    bool Modified() const { return !pending_.empty(); }
    // The current record is edited; throws DatabaseError for a read-only set or an empty one.
    void Edit();
    // A new empty record, written by Post(); throws DatabaseError for a read-only set.
    void Append();
    // Changes a field of the current record (editing it first when it is only shown).
    void SetValue(std::size_t field, FieldValue value);
    // Writes the edited or new record; the written record stays current. Throws DatabaseError
    // with the database's text, keeping the edits.
    void Post();
    // Drops the edits of the current record.
    void Cancel();
    // Deletes the current record; the next one (or the new last one) becomes current.
    void Delete();
    // Reads the rows again, keeping the record number where it can.
    void Reread();

    // Called after every move, edit and write, so that the views bound to the set follow.
    std::function<void()> onChanged;

protected:
    // The subclass calls this once its rows can be read.
    void Start();
    virtual FieldValue ValueAt(int row, std::size_t field) = 0;
    // Writes the changed fields of a row (`insert`: a new row, `row` unused) and reads the rows
    // again; returns the row the written record now is, or -1 when it cannot be told. Throws
    // DatabaseError.
    virtual int WriteRow(int row, const std::map<std::size_t, FieldValue>& values, bool insert);
    // Deletes a row and reads the rows again. Throws DatabaseError.
    virtual void DeleteRow(int row);
    // Reads the rows again after a change made elsewhere.
    virtual void Requery() {}

private:
    void leaveRecord();
    void changed();

    int current_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    EditState state_ = EditState::Browse;
    std::map<std::size_t, FieldValue> pending_;
};

// What the login prompt gave; nothing when it was cancelled.
struct Login {
    std::string user;
    std::string password;
};
using LoginPrompt = std::function<std::optional<Login>(const ConnectionTarget& target)>;

// An open connection to one database.
class Connection {
public:
    virtual ~Connection() = default;

    virtual DatabaseKind Kind() const = 0;
    // The user's tables, in the database's order.
    virtual std::vector<std::string> TableNames() = 0;
    // Throws DatabaseError when the table does not exist.
    virtual std::vector<FieldInfo> FieldsOf(const std::string& table) = 0;
    // Throws DatabaseError; a sort or master field the table lacks gives
    // texts::FieldNotFound(request.ownerName, field).
    virtual std::unique_ptr<DataSet> OpenTable(const TableRequest& request) = 0;
    virtual std::unique_ptr<DataSet> OpenQuery(const std::string& sql) = 0;
    // Runs a statement without a result; returns the affected rows.
    virtual long long Execute(const std::string& sql) = 0;
};

} // namespace hanu::database
