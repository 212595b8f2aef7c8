// The members of table and query objects, of their fields (ㅎ필드, 0-based), of the data grid
// and the 데이터연결 / 데이터필드 of data-aware objects. Database errors of an operation go through
// event 53 of the table or query; moves fire 61, opening and closing 60/58 and 59/57,
// connecting a query 55/54.
#include "components/qt_text.h"
#include "database/csv_reader.h"
#include "database/database_error.h"
#include "database/database_texts.h"
#include "database/qt/data_set_model.h"
#include "database/qt/sql_connection.h"
#include "database/sql_identifier.h"
#include "objects/object_kind.h"
#include "platform/latin_case.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/data_bindings.h"
#include "runtime/host/program_runner.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTableView>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace hanu::runtime::host {
namespace {

namespace kind = objects::kind;
using core::MemberId;
using core::RunError;
using database::DataSet;
using database::FieldInfo;
using database::FieldType;
using database::FieldValue;
using M = MemberId;

// 자료형 (ㅈㄹ…).
constexpr double kKindText = 1;
// Numbers that 필드 objects report as their kind; KindOf maps each field type onto one of them.
constexpr double kKindTruth = 5;
constexpr double kKindNumber = 7;
constexpr double kKindBinary = 15;
constexpr double kKindAny = 32;
// Byte sizes that DataSizeOf reports for numeric fields and truth fields; text fields report their
// declared size instead.
constexpr int kWholeNumberBytes = 8;
constexpr int kTruthBytes = 2;

// 레코드지워 (ㄹㅈ…).
constexpr int kDeleteCurrent = 0;
// Ways for 레코드지워: 0 deletes only the current record, while 1 and 2 delete with an SQL DELETE on
// the table's connection.
constexpr int kDeleteFiltered = 1;
constexpr int kDeleteAll = 2;

// 레코드상태 (ㄷㅂ…).
constexpr double kStateClosed = 0;
// Values 상태 returns for a query: 1 when browsing, 4 when editing, 2 when connected with no open
// rows, and 0 otherwise.
constexpr double kStateOpen = 1;
constexpr double kStateConnected = 2;
constexpr double kStateEditing = 4;

// 검색해's way bits.
constexpr int kLocateIgnoreCase = 1;
// The two bits can be combined. For example, way 3 compares from the start of the text and ignores
// case.
constexpr int kLocatePrefix = 2;

// 파일저장해's forms.
constexpr int kSaveCsv = 0;
// Only 1 selects XML; 파일저장해 saves any other form number as CSV.
constexpr int kSaveXml = 1;

constexpr int kDataGridFixed = 1; // the row indicator column and the caption row

// Argument i of a member call. A call with too few arguments raises rtBadArgument instead of
// reading past the span.
const core::Value& Arg(std::span<const core::Value> args, std::size_t i) {
    if (i >= args.size())
        throw RunError(core::rtBadArgument);
    return args[i];
}

// The field's text from the data layer, converted to the program's CP949 text.
std::string TextOf(const FieldValue& value) { return components::ToCp949(database::qt::TextOfValue(value)); }

// Whole and real values convert directly, and text is parsed with strtod. "12abc" gives 12 and
// "abc" gives 0. Null and any other value give 0.
double NumberOf(const FieldValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*whole);
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    if (const auto* text = std::get_if<std::string>(&value))
        return std::strtod(text->c_str(), nullptr);
    return 0;
}

// Integer and Float fields share one kind. Any type without a case here reports kKindAny.
double KindOf(const FieldInfo& field) {
    switch (field.type) {
    case FieldType::Text: return kKindText;
    case FieldType::Boolean: return kKindTruth;
    case FieldType::Integer:
    case FieldType::Float: return kKindNumber;
    case FieldType::Blob: return kKindBinary;
    default: return kKindAny;
    }
}

// Text fields report their declared size. Integer and Float report 8, Boolean reports 2, and every
// other type reports 0.
int DataSizeOf(const FieldInfo& field) {
    switch (field.type) {
    case FieldType::Text: return field.size;
    case FieldType::Integer:
    case FieldType::Float: return kWholeNumberBytes;
    case FieldType::Boolean: return kTruthBytes;
    default: return 0;
    }
}

// A value of the language as a field value: numbers whole where they are whole.
FieldValue FieldValueOf(const core::Value& value) {
    // Wrappers are stripped first, so a value held as any converts like its inner value.
    const core::Value& inner = value.unwrapped();
    switch (inner.kind()) {
    case core::Value::Kind::Number: {
        const double number = inner.asNumber();
        double whole = 0;
        // A number with no fraction and magnitude below 9e15 is stored whole. For example, 3.0
        // becomes int64 3, while 2.5 and 1e16 stay doubles.
        if (std::modf(number, &whole) == 0 && std::abs(whole) < 9.0e15)
            return static_cast<std::int64_t>(whole);
        return number;
    }
    // Truth becomes 1 or 0, and Empty becomes the default-constructed field value.
    case core::Value::Kind::Truth: return std::int64_t{inner.asTruth() ? 1 : 0};
    case core::Value::Kind::Empty: return {};
    default: return inner.asText();
    }
}

// Text is quoted only when it holds a comma, quote, CR or LF. Inner quotes are doubled, so a"b
// becomes "a""b".
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    // A character is appended first and then doubled when it is a quote, so the doubling stays in
    // order.
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

// Escapes the characters that would break a double-quoted attribute value; the apostrophe is left
// as is.
std::string XmlText(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// Writes in binary mode and truncates any existing file. A file that cannot be opened or written
// raises rtBadArgument.
void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out.good())
        throw RunError(core::rtBadArgument);
}

// Every record of a data set, CSV (a line of field names first) or XML.
std::string SaveRows(DataSet& rows, int form) {
    // Reads each record by row index through ValueOfRow, so the data set's current record does not
    // move.
    std::ostringstream out;
    const auto& fields = rows.Fields();
    const int count = rows.RecordCount();
    // In XML each record becomes one empty ROW element with one attribute per field. The attribute
    // is named by the field's name and holds its escaped text.
    if (form == kSaveXml) {
        out << "<?xml version=\"1.0\" encoding=\"euc-kr\"?>\r\n<DATAPACKET>\r\n<ROWDATA>\r\n";
        for (int row = 0; row < count; ++row) {
            out << "<ROW";
            for (std::size_t field = 0; field < fields.size(); ++field)
                out << " " << fields[field].name << "=\"" << XmlText(TextOf(rows.ValueOfRow(row, field))) << "\"";
            out << "/>\r\n";
        }
        out << "</ROWDATA>\r\n</DATAPACKET>\r\n";
        return out.str();
    }
    // In CSV the header line lists the field names, and each record follows on its own CRLF-ended
    // line.
    for (std::size_t field = 0; field < fields.size(); ++field)
        out << (field ? "," : "") << CsvField(fields[field].name);
    out << "\r\n";
    for (int row = 0; row < count; ++row) {
        for (std::size_t field = 0; field < fields.size(); ++field)
            out << (field ? "," : "") << CsvField(TextOf(rows.ValueOfRow(row, field)));
        out << "\r\n";
    }
    return out.str();
}

// With the case bit, both texts are upper-cased before comparing. For example, way 3 with "Seoul"
// and "se" compares "SEOUL" against "SE" and matches.
bool Matches(const std::string& text, const std::string& wanted, int way) {
    const bool ignoreCase = (way & kLocateIgnoreCase) != 0;
    const std::string a = ignoreCase ? platform::upperName(text) : text;
    const std::string b = ignoreCase ? platform::upperName(wanted) : wanted;
    // rfind from position 0 tests only whether a starts with b; without the prefix bit the whole
    // texts must be equal.
    return (way & kLocatePrefix) != 0 ? a.rfind(b, 0) == 0 : a == b;
}

} // namespace

// Gets, sets or calls a member of a table, query, field, grid or bound object. The actor (the
// owner for a field object) receives the events and act's error reports, while the kept values and
// the field index stay on the object itself.
Value ProgramRunner::dataMember(HostObject& object, ObjectHandle handle, MemberId member, MemberMode mode,
                                std::span<const Value> args, const Value* assigned) {
    // A field object acts on its owner's data set.
    const ObjectHandle actor = object.cls == "TField" ? object.owner : handle;
    // A field object whose owner is gone, or a window with no data bindings, raises rtNoObject.
    HostObject* actorRecord = record(actor);
    if (!actorRecord)
        throw RunError(core::rtNoObject);
    DataBindings* data = dataOf(actorRecord->window);
    if (!data)
        throw RunError(core::rtNoObject);
    // Table and query objects are found through the actor's model. An actor without a model has
    // neither.
    database::TableObject* table = actorRecord->model ? data->data().TableOf(*actorRecord->model) : nullptr;
    database::QueryObject* query = actorRecord->model ? data->data().QueryOf(*actorRecord->model) : nullptr;
    // For a grid or bound object this is its source's data set. It is null while that set is
    // closed, and many members below treat null as closed.
    DataSet* rows = data->rowsOf(*actorRecord);
    const bool setting = mode == MemberMode::Set;
    // These two read the assigned value and are only called on paths that set a member.
    const auto text = [&] { return assigned->unwrapped().asText(); };
    const auto truth = [&] { return assigned->unwrapped().asTruth(); };
    // Every database operation runs through DataBindings::act with the actor. A DatabaseError then
    // reaches event 53 and its box, and act returns false when the operation did not finish.
    const auto act = [&](const std::function<void()>& operation) { return data->act(actor, operation); };
    // Operations that need open rows raise rtBadArgument when the data set is closed.
    const auto needRows = [&]() -> DataSet& {
        if (!rows)
            throw RunError(core::rtBadArgument);
        return *rows;
    };
    // A move on a closed data set does nothing. Event 61 fires only when the move finished.
    const auto moved = [&](const std::function<void()>& move) {
        if (rows && act(move))
            fire(actor, kEventAfterMove);
    };
    // Asking for the state the object already has fires nothing. Otherwise 60 or 59 fires before
    // the change.
    const auto setActive = [&](bool active) {
        const bool open = rows != nullptr;
        if (active == open)
            return;
        // The before-event fires even if the open or close then fails inside act.
        fire(actor, active ? kEventBeforeOpen : kEventBeforeClose);
        act([&] {
            if (table)
                table->SetQVActive(active);
            else if (query)
                query->SetQVAccept(active);
        });
        // The after-event (58 or 57) fires only when the state really changed. For example, a
        // failed open fires 60 but not 58.
        const bool nowOpen = data->rowsOf(*actorRecord) != nullptr;
        if (nowOpen != open)
            fire(actor, nowOpen ? kEventAfterOpen : kEventAfterClose);
    };
    // Makes a TField auxiliary object owned by the actor and records the field's 0-based index on
    // it. The ㅎ필드 members below read that index.
    const auto fieldObject = [&](std::size_t field) {
        const ObjectHandle made = boundAuxiliary("TField", actor, nullptr);
        objects_.at(made).dataField = static_cast<int>(field);
        return Value::object(made);
    };

    switch (member) {
    // ---- the connection and the open state
    case M::DataConnectPath:
        // Reading gives the table's connect path, or else the query's. Writing goes through act so
        // a bad path reports through event 53.
        if (!setting)
            return Value::text(table ? table->QVConnectPath() : query->QVConnectPath());
        act([&] { table ? table->SetQVConnectPath(text()) : query->SetQVConnectPath(text()); });
        return {};
    // For a table, 연결해 only sets the path. For a query it also connects, firing 55 before and 54
    // only if the adapter then reports connected.
    case M::DataConnect: {
        const std::string path = Arg(args, 0).unwrapped().asText();
        if (table) {
            act([&] { table->SetQVConnectPath(path); });
        } else {
            fire(actor, kEventBeforeConnect);
            act([&] {
                query->SetQVConnectPath(path);
                query->SetQVConnected(true);
            });
            if (query->adapter().Connected())
                fire(actor, kEventAfterConnect);
        }
        return {};
    }
    // Reading reports whether the data set is open. Writing opens or closes through setActive with
    // its events.
    case M::DataActive:
        if (!setting)
            return Value::truth(rows != nullptr);
        setActive(truth());
        return {};
    case M::DataOpen: setActive(true); return {};
    case M::DataClose: setActive(false); return {};
    // Setting true on an already connected query does nothing and fires no event. Setting false
    // disconnects through act and fires no event.
    case M::QueryConnected:
        if (!setting)
            return Value::truth(query->adapter().Connected());
        if (truth() && !query->adapter().Connected()) {
            fire(actor, kEventBeforeConnect);
            act([&] { query->SetQVConnected(true); });
            if (query->adapter().Connected())
                fire(actor, kEventAfterConnect);
        } else if (!truth()) {
            act([&] { query->SetQVConnected(false); });
        }
        return {};
    // The description is available only for an SqlConnection; any other connection, or none, gives
    // empty text.
    case M::QueryInfo: {
        auto* connection = dynamic_cast<database::qt::SqlConnection*>(query->adapter().DatabaseConnection());
        return Value::text(connection ? connection->Description() : std::string());
    }
    case M::QueryLoginPrompt:
        if (!setting)
            return Value::truth(query->QVLoginPrompt());
        query->SetQVLoginPrompt(truth());
        return {};
    // A missing connection or empty SQL raises a DatabaseError inside act, so both go through
    // event 53 like the connection's own errors.
    case M::QueryExecute: {
        long long affected = 0;
        act([&] {
            database::Connection* connection = query->adapter().DatabaseConnection();
            if (!connection)
                throw database::DatabaseError(database::texts::NotConnectedYet());
            if (!database::HasText(query->QVSQL()))
                throw database::DatabaseError(database::texts::EmptySql());
            affected = connection->Execute(query->QVSQL());
        });
        // The count is kept on the object for later reads. If the operation failed, affected is
        // still 0 and 0 is stored.
        object.kept[M::QueryAffected] = Value::number(static_cast<double>(affected));
        return Value::number(static_cast<double>(affected));
    }
    // Before the first 실행해, this reads 0.
    case M::QueryAffected: {
        const auto found = object.kept.find(M::QueryAffected);
        return found == object.kept.end() ? Value::number(0) : found->second;
    }
    // An open data set reports 1 while browsing and 4 in any other edit state. Without rows the
    // result depends only on the connection.
    case M::QueryState:
        if (rows)
            return Value::number(rows->State() == database::EditState::Browse ? kStateOpen : kStateEditing);
        return Value::number(query->adapter().Connected() ? kStateConnected : kStateClosed);
    // These settings are only stored on the object, and a stored value always wins over the
    // defaults below.
    case M::QueryFetchSize:
    case M::QueryCacheSize:
    case M::DataAllowObjects:
    case M::GridDefaultDrawing:
        if (setting) {
            object.kept[member] = *assigned;
            return {};
        }
        if (const auto found = object.kept.find(member); found != object.kept.end())
            return found->second;
        // Default drawing is true unless the model has a DefaultDrawing property set to false.
        // 객체허용 defaults to false, and the two sizes default to 0.
        if (member == M::GridDefaultDrawing)
            return Value::truth(!object.model || !object.model->HasProperty("DefaultDrawing") ||
                                object.model->GetBoolean("DefaultDrawing"));
        return member == M::DataAllowObjects ? Value::truth(false) : Value::number(0);

    // ---- the table's settings
    case M::TableName:
        // Every table setting is written through act, so a DatabaseError raised while applying it
        // reaches event 53.
        if (!setting)
            return Value::text(table->QVTableName());
        act([&] { table->SetQVTableName(text()); });
        return {};
    case M::TableFilter:
        if (!setting)
            return Value::text(table->QVFilter());
        act([&] { table->SetQVFilter(text()); });
        return {};
    case M::TableIndexFields:
        if (!setting)
            return Value::text(table->QVIndexFiledNames());
        act([&] { table->SetQVIndexFiledNames(text()); });
        return {};
    case M::TableMasterFields:
        if (!setting)
            return Value::text(table->QVMasterFields());
        act([&] { table->SetQVMasterFields(text()); });
        return {};
    case M::TableMasterSource:
        if (!setting)
            return Value::text(table->QVMasterSource());
        act([&] {
            table->SetQVMasterSource(text());
            // When no table of the new master name exists in the window, the adapter's master link
            // is cleared.
            if (!data->data().FindTable(text()))
                table->adapter().SetMaster(nullptr);
        });
        return {};

    // ---- moving
    case M::DataFirst: moved([&] { rows->First(); }); return {};
    // MoveTo and the record numbers here count from 1; the 0-based grid rows below add 1 before
    // moving.
    case M::DataLast: moved([&] { rows->Last(); }); return {};
    case M::DataNext: moved([&] { rows->Next(); }); return {};
    case M::DataPrior: moved([&] { rows->Prior(); }); return {};
    case M::DataMoveTo: {
        const int wanted = static_cast<int>(Arg(args, 0).unwrapped().asNumber());
        int reached = 0;
        moved([&] { reached = rows->MoveTo(wanted); });
        // Queries and grids return an empty value. Other objects return the record MoveTo reached,
        // or 0 when the set is closed or the move failed.
        return object.cls == "TQVSQL" || object.kind == kind::DBGrid ? Value() : Value::number(reached);
    }
    // A closed data set counts as being at both ends.
    case M::DataEof: return Value::truth(!rows || rows->Eof());
    case M::DataBof: return Value::truth(!rows || rows->Bof());
    case M::DataRecordCount: return Value::number(rows ? rows->RecordCount() : 0);
    // Setting the record number is a move, so it fires 61 like the other moves.
    case M::DataRecordNumber:
        if (setting) {
            moved([&] { rows->MoveTo(static_cast<int>(assigned->unwrapped().asNumber())); });
            return {};
        }
        return Value::number(rows ? rows->RecordNumber() : 0);
    case M::DataModified: return Value::truth(rows && rows->Modified());

    // ---- fields
    case M::DataFieldCount: return Value::number(rows ? static_cast<double>(rows->Fields().size()) : 0);
    // The index is 0-based and truncated after the range check. With 3 fields, 1.5 gives field 1
    // and 3 raises rtBadArgument.
    case M::DataField: {
        const double number = Arg(args, 0).unwrapped().asNumber();
        if (!rows || number < 0 || number >= static_cast<double>(rows->Fields().size()))
            throw RunError(core::rtBadArgument);
        return fieldObject(static_cast<std::size_t>(number));
    }
    // An unknown field name, or a closed data set, raises rtBadArgument.
    case M::DataFieldValue: {
        const auto field = rows ? rows->FieldIndex(Arg(args, 0).unwrapped().asText()) : std::nullopt;
        if (!field)
            throw RunError(core::rtBadArgument);
        // A table returns a field object. A query returns the current record's value wrapped as
        // any: a number for whole and real values, text for everything else.
        if (table)
            return fieldObject(*field);
        const FieldValue value = rows->Value(*field);
        if (std::holds_alternative<std::int64_t>(value) || std::holds_alternative<double>(value))
            return Value::any(Value::number(NumberOf(value)));
        return Value::any(Value::text(TextOf(value)));
    }
    // The field index is checked against the current fields on each call. A field object whose set
    // closed or shrank raises rtNoObject.
    case M::FieldBool:
    case M::FieldNumber:
    case M::FieldText:
    case M::FieldKind:
    case M::FieldDataSize:
    case M::FieldDefault:
    case M::FieldFormat:
    case M::FieldLabel:
    case M::FieldName:
    case M::FieldNumberOne:
    case M::FieldPosition:
    case M::FieldIsNull:
    case M::FieldSize: {
        if (!rows || object.dataField < 0 || object.dataField >= static_cast<int>(rows->Fields().size()))
            throw RunError(core::rtNoObject);
        const auto field = static_cast<std::size_t>(object.dataField);
        const FieldInfo& info = rows->Fields()[field];
        // Bool writes 1 or 0, Number goes through FieldValueOf so whole numbers are stored whole,
        // and Text writes the text. The write runs through act into the current record.
        if (setting) {
            FieldValue value;
            switch (member) {
            case M::FieldBool: value = std::int64_t{truth() ? 1 : 0}; break;
            case M::FieldNumber: value = FieldValueOf(Value::number(assigned->unwrapped().asNumber())); break;
            case M::FieldText: value = text(); break;
            default:
                // Display settings of a field are kept with the field object.
                object.kept[member] = *assigned;
                return {};
            }
            act([&] { rows->SetValue(field, value); });
            return {};
        }
        const FieldValue value = rows->Value(field);
        switch (member) {
        // True for any nonzero number, including text such as "1", or for text that SameName
        // matches with "True".
        case M::FieldBool: return Value::truth(NumberOf(value) != 0 || platform::SameName(TextOf(value), "True"));
        case M::FieldNumber: return Value::number(NumberOf(value));
        case M::FieldText: return Value::text(TextOf(value));
        case M::FieldKind: return Value::number(KindOf(info));
        case M::FieldDataSize: return Value::number(DataSizeOf(info));
        case M::FieldSize: return Value::number(info.size);
        case M::FieldName: return Value::text(info.name);
        // 번호 counts from 1 and 위치 from 0, so field index 2 reads 3 and 2.
        case M::FieldNumberOne: return Value::number(static_cast<double>(field + 1));
        case M::FieldPosition: return Value::number(static_cast<double>(field));
        // Only a value holding no alternative counts as null; empty text does not.
        case M::FieldIsNull: return Value::truth(std::holds_alternative<std::monostate>(value));
        default: {
            // The column caption is the field's name and the default the database's own until
            // the program sets them.
            const auto found = object.kept.find(member);
            if (found != object.kept.end())
                return found->second;
            if (member == M::FieldLabel)
                return Value::text(info.name);
            return Value::text(member == M::FieldDefault ? info.defaultExpression : std::string());
        }
        }
    }

    // ---- editing
    case M::DataEdit: act([&] { needRows().Edit(); }); return {};
    // 추가해 and 삽입해 both append. The three posting members all post, and the three cancelling
    // members all cancel.
    case M::DataAppend:
    case M::DataInsert: act([&] { needRows().Append(); }); return {};
    case M::DataPost:
    case M::DataPostQuery:
    case M::DataApplyUpdates: act([&] { needRows().Post(); }); return {};
    // Cancelling, and 새로읽어 below, do nothing on a closed data set, while the other editing members
    // raise through needRows.
    case M::DataCancel:
    case M::DataCancelUpdates:
    case M::DataRevert:
        if (rows)
            act([&] { rows->Cancel(); });
        return {};
    case M::DataDelete: act([&] { needRows().Delete(); }); return {};
    case M::DataRefresh:
        if (rows)
            act([&] { rows->Reread(); });
        return {};
    // Every field of the current record is set to the default-constructed value inside one act.
    case M::DataClearFields:
        act([&] {
            DataSet& set = needRows();
            for (std::size_t field = 0; field < set.Fields().size(); ++field)
                set.SetValue(field, FieldValue{});
        });
        return {};
    // Way 0 deletes the current record through the data set. Ways 1 and 2 run SQL on the table's
    // connection and reread the rows afterwards.
    case M::DataDeleteRecords: {
        const int way = static_cast<int>(Arg(args, 0).unwrapped().asNumber());
        act([&] {
            DataSet& set = needRows();
            if (way == kDeleteCurrent) {
                set.Delete();
                return;
            }
            database::Connection* connection = table->adapter().DatabaseConnection();
            // Any other way number, or a table without a connection, raises rtBadArgument inside
            // act.
            if (!connection || (way != kDeleteFiltered && way != kDeleteAll))
                throw RunError(core::rtBadArgument);
            std::string sql = "DELETE FROM " + database::QuoteIdentifier(table->QVTableName());
            // The filter is added only while the adapter is filtered. Without a filter, way 1
            // deletes every row just like way 2.
            if (way == kDeleteFiltered && table->adapter().Filtered())
                sql += " WHERE (" + table->QVFilter() + ")";
            connection->Execute(sql);
            set.Reread();
        });
        return {};
    }
    // Compares the field's text in each record from the first. An unknown field raises
    // rtBadArgument.
    case M::DataLocate: {
        const std::string fieldName = Arg(args, 0).unwrapped().asText();
        const std::string wanted = Arg(args, 1).unwrapped().asText();
        const int way = static_cast<int>(Arg(args, 2).unwrapped().asNumber());
        const auto field = rows ? rows->FieldIndex(fieldName) : std::nullopt;
        if (!field)
            throw RunError(core::rtBadArgument);
        const int count = rows->RecordCount();
        // The first match moves there and fires 61. With no match the current record stays where
        // it was and false is returned.
        for (int row = 0; row < count; ++row) {
            if (Matches(TextOf(rows->ValueOfRow(row, *field)), wanted, way)) {
                moved([&] { rows->MoveTo(row + 1); });
                return Value::truth(true);
            }
        }
        return Value::truth(false);
    }
    // The file is written outside act, so a write failure raises rtBadArgument rather than event
    // 53.
    case M::DataSaveFile: {
        const std::string path = Arg(args, 0).unwrapped().asText();
        const int form = static_cast<int>(Arg(args, 1).unwrapped().asNumber());
        WriteFile(path, SaveRows(needRows(), form == kSaveXml ? kSaveXml : kSaveCsv));
        return {};
    }
    // The path is converted from CP949 for QFile. An unreadable file raises rtBadArgument before
    // any record changes.
    case M::DataLoadFile: {
        QFile file(components::FromCp949(Arg(args, 0).unwrapped().asText()));
        if (!file.open(QIODevice::ReadOnly))
            throw RunError(core::rtBadArgument);
        const QByteArray bytes = file.readAll();
        // The whole file is parsed before act runs, so a retry reuses these lines.
        const std::vector<database::CsvRow> lines = database::ReadCsv(std::string_view(bytes.constData(), bytes.size()));
        act([&] {
            DataSet& set = needRows();
            // The first line names the fields.
            std::vector<std::optional<std::size_t>> columns;
            // The header maps each column to a field index, or to nullopt for a missing cell or an
            // unknown field name.
            for (std::size_t line = 0; line < lines.size(); ++line) {
                if (line == 0) {
                    for (const auto& name : lines[0])
                        columns.push_back(name ? set.FieldIndex(*name) : std::nullopt);
                    continue;
                }
                // Each later line appends a record, fills the columns that have both a known field
                // and a present cell, and posts it. The whole load is one act, so a retry runs it
                // again from the first line.
                set.Append();
                for (std::size_t i = 0; i < lines[line].size() && i < columns.size(); ++i)
                    if (columns[i] && lines[line][i])
                        set.SetValue(*columns[i], *lines[line][i]);
                set.Post();
            }
        });
        return {};
    }

    // ---- the data grid
    case M::GridCol:
    // Reading takes the view's current cell, and with no current cell (-1) it reads 0.
    case M::GridRow: {
        auto* view = qobject_cast<QTableView*>(object.widget.data());
        if (!view)
            throw RunError(core::rtNoObject);
        if (!setting) {
            const QModelIndex current = view->currentIndex();
            return Value::number(member == M::GridCol ? std::max(0, current.column()) : std::max(0, current.row()));
        }
        const int value = static_cast<int>(assigned->unwrapped().asNumber());
        // Setting the row moves the data set to row + 1 with event 61. Setting the column keeps
        // the current row (0 when none) and changes only when the index is valid.
        if (member == M::GridRow) {
            moved([&] { rows->MoveTo(value + 1); });
        } else if (view->model()) {
            const QModelIndex current = view->model()->index(std::max(0, view->currentIndex().row()), value);
            if (current.isValid())
                view->setCurrentIndex(current);
        }
        return {};
    }
    // Setting a count is ignored, and a grid without a view or model reads an empty value.
    case M::GridColCount:
    case M::GridRowCount: {
        auto* view = qobject_cast<QTableView*>(object.widget.data());
        if (setting || !view || !view->model())
            return {};
        return Value::number(member == M::GridColCount ? view->model()->columnCount() : view->model()->rowCount());
    }
    case M::GridFixedCols:
    case M::GridFixedRows: {
        auto* view = qobject_cast<QTableView*>(object.widget.data());
        if (!view)
            throw RunError(core::rtNoObject);
        // Fixed columns map to the vertical header (the row indicator) and fixed rows to the
        // horizontal header (the captions).
        QHeaderView* header = member == M::GridFixedCols ? view->verticalHeader() : view->horizontalHeader();
        if (!setting)
            return Value::number(header->isVisible() ? kDataGridFixed : 0);
        // Any positive value shows the header. Since reads give only 1 or 0, a value of 3 reads
        // back as 1.
        header->setVisible(assigned->unwrapped().asNumber() > 0);
        return {};
    }
    case M::GridLineWidth: {
        auto* view = qobject_cast<QTableView*>(object.widget.data());
        if (!view)
            throw RunError(core::rtNoObject);
        if (!setting) {
            const auto found = object.kept.find(member);
            if (found != object.kept.end())
                return found->second;
            // Reading gives the kept value first, then the model's GridLineWidth, and otherwise 1.
            return Value::number(object.model && object.model->HasProperty("GridLineWidth")
                                     ? static_cast<double>(object.model->GetInteger("GridLineWidth"))
                                     : 1);
        }
        object.kept[member] = Value::number(assigned->unwrapped().asNumber());
        // The number is kept for reads, but the view only shows or hides its grid lines, depending
        // on whether the value is positive.
        view->setShowGrid(assigned->unwrapped().asNumber() > 0);
        return {};
    }
    case M::GridRowHeight: {
        auto* view = qobject_cast<QTableView*>(object.widget.data());
        if (!view)
            throw RunError(core::rtNoObject);
        if (!setting)
            return Value::number(view->verticalHeader()->defaultSectionSize());
        // The height is clamped to at least 1, so 0 or a negative value gives 1.
        view->verticalHeader()->setDefaultSectionSize(std::max(1, static_cast<int>(assigned->unwrapped().asNumber())));
        return {};
    }
    // Values set by the program override the model's ShowGlyphs, ShowMemos and ReadOnly
    // properties.
    case M::GridShowPictures:
    case M::GridShowMemos:
    case M::GridReadOnly: {
        database::qt::DataSetModel* model = data->gridModel(object);
        auto* view = qobject_cast<QTableView*>(object.widget.data());
        if (!model || !view)
            throw RunError(core::rtNoObject);
        if (!setting) {
            const auto found = object.kept.find(member);
            if (found != object.kept.end())
                return found->second;
            const char* property = member == M::GridShowPictures ? "ShowGlyphs"
                                   : member == M::GridShowMemos  ? "ShowMemos"
                                                                 : "ReadOnly";
            return Value::truth(object.model && object.model->HasProperty(property) && object.model->GetBoolean(property));
        }
        object.kept[member] = Value::truth(truth());
        // Read-only also switches off every edit trigger, while editable restores double-click and
        // key edits.
        if (member == M::GridReadOnly) {
            model->setReadOnly(truth());
            view->setEditTriggers(truth() ? QAbstractItemView::NoEditTriggers
                                          : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                                QAbstractItemView::AnyKeyPressed);
        } else {
            // setShowContent takes both flags together, so setting one re-reads the other from the
            // kept values or the model.
            const auto flag = [&](MemberId which, const char* property) {
                const auto found = object.kept.find(which);
                if (found != object.kept.end())
                    return found->second.asTruth();
                return object.model && object.model->HasProperty(property) && object.model->GetBoolean(property);
            };
            model->setShowContent(flag(M::GridShowPictures, "ShowGlyphs"), flag(M::GridShowMemos, "ShowMemos"));
        }
        return {};
    }
    // A second argument sets the column's width first; the width after any change is returned.
    case M::GridColWidth: {
        auto* view = qobject_cast<QTableView*>(object.widget.data());
        if (!view)
            throw RunError(core::rtNoObject);
        const int column = static_cast<int>(Arg(args, 0).unwrapped().asNumber());
        if (args.size() > 1)
            view->setColumnWidth(column, static_cast<int>(args[1].unwrapped().asNumber()));
        return Value::number(view->columnWidth(column));
    }
    // A grid without a model ignores the caption.
    case M::GridCaption: {
        database::qt::DataSetModel* model = data->gridModel(object);
        if (model)
            model->setCaption(static_cast<int>(Arg(args, 0).unwrapped().asNumber()),
                              components::FromCp949(Arg(args, 1).unwrapped().asText()));
        return {};
    }
    case M::GridCellRead: {
        database::qt::DataSetModel* model = data->gridModel(object);
        const int column = static_cast<int>(Arg(args, 0).unwrapped().asNumber());
        const int row = static_cast<int>(Arg(args, 1).unwrapped().asNumber());
        // The column and row are checked against the grid model's size, and any out-of-range cell
        // raises rtArrayRange.
        if (!model || column < 0 || row < 0 || column >= model->columnCount() || row >= model->rowCount())
            throw RunError(core::rtArrayRange);
        return Value::text(components::ToCp949(model->cellText(row, column)));
    }
    case M::GridCellWrite: {
        database::qt::DataSetModel* model = data->gridModel(object);
        const int column = static_cast<int>(Arg(args, 0).unwrapped().asNumber());
        const int row = static_cast<int>(Arg(args, 1).unwrapped().asNumber());
        if (!model || column < 0 || row < 0 || column >= model->columnCount() || row >= model->rowCount())
            throw RunError(core::rtArrayRange);
        const std::string content = Arg(args, 2).unwrapped().asText();
        act([&] {
            DataSet& set = needRows();
            // Grid rows are 0-based, so row 0 is record 1. This direct move does not fire event
            // 61, and the column index is used as the field index.
            set.MoveTo(row + 1);
            set.SetValue(static_cast<std::size_t>(column), content);
        });
        return {};
    }
    case M::GridSaveFile: {
        database::qt::DataSetModel* model = data->gridModel(object);
        if (!model)
            throw RunError(core::rtNoObject);
        // The separator is the second argument, and a tab when it is missing or empty.
        std::string separator = args.size() > 1 ? args[1].unwrapped().asText() : std::string();
        if (separator.empty())
            separator = "\t";
        std::string content;
        // The first line holds the column captions, and each grid row follows as CP949 text ended
        // by CRLF.
        for (int column = 0; column < model->columnCount(); ++column)
            content += (column ? separator : std::string()) +
                       components::ToCp949(model->headerData(column, Qt::Horizontal).toString());
        content += "\r\n";
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column)
                content += (column ? separator : std::string()) + components::ToCp949(model->cellText(row, column));
            content += "\r\n";
        }
        WriteFile(Arg(args, 0).unwrapped().asText(), content);
        return {};
    }

    // The clipboard on the current cell: cut and paste change only a cell that can be edited.
    case M::GridCopy:
    case M::GridCut:
    case M::GridPaste: {
        database::qt::DataSetModel* model = data->gridModel(object);
        auto* view = qobject_cast<QTableView*>(object.widget.data());
        if (!model || !view)
            throw RunError(core::rtNoObject);
        const QModelIndex current = view->currentIndex();
        // No current cell, or a cell of another model, makes the call do nothing.
        if (!current.isValid() || current.model() != model)
            return {};
        QClipboard* clipboard = QGuiApplication::clipboard();
        // Copy and cut put the cell's text on the clipboard before any change is made.
        if (member != M::GridPaste)
            clipboard->setText(model->cellText(current.row(), current.column()));
        // Cut and paste go on only for an editable cell. Cut writes empty text, and paste writes
        // the clipboard's text.
        if (member == M::GridCopy || !(model->flags(current) & Qt::ItemIsEditable))
            return {};
        const std::string content = member == M::GridCut ? std::string() : components::ToCp949(clipboard->text());
        act([&] {
            DataSet& set = needRows();
            set.MoveTo(current.row() + 1);
            set.SetValue(static_cast<std::size_t>(current.column()), content);
        });
        return {};
    }

    // ---- the bindings
    case M::BindSource:
    // 데이터연결 and 데이터필드 are kept as the model's QVDataSource and DataField properties. An unset
    // property reads as empty text.
    case M::BindField: {
        const char* property = member == M::BindSource ? "QVDataSource" : "DataField";
        if (!object.model)
            throw RunError(core::rtNoObject);
        if (!setting)
            return Value::text(object.model->HasProperty(property) ? object.model->GetText(property) : std::string());
        object.model->Set(property, text());
        // The object shows the value of its new source or field right away.
        data->show(handle);
        return {};
    }
    default: break;
    }
    // Any member id not handled by a case above ends here.
    throw std::logic_error("a data member without a handler");
}

} // namespace hanu::runtime::host
