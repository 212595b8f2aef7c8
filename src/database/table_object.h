// The table object's data source (TableAdapter) and its published values in stream order
// (TableObject), whose setters forward each value to the adapter and keep what it accepted.
// Texts are CP949.
#pragma once

#include "database/data_object_host.h"

#include <memory>
#include <string>

namespace hanu::database {

class TableAdapter {
public:
    TableAdapter(DataObjectHost& host, std::string componentName);

    const std::string& ConnectStr() const { return connectStr_; }
    // Closes an open table first.
    void SetConnectStr(const std::string& text);
    const std::string& TableName() const { return tableName_; }
    void SetTableName(const std::string& name) { tableName_ = name; }
    const std::string& Filter() const { return filter_; }
    // Filtering is on exactly when the filter has more than blanks; an open table re-reads.
    void SetFilter(const std::string& filter);
    bool Filtered() const { return filtered_; }
    const std::string& IndexFieldNames() const { return indexFieldNames_; }
    void SetIndexFieldNames(const std::string& names);
    const std::string& MasterFields() const { return masterFields_; }
    void SetMasterFields(const std::string& names);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    TableAdapter* Master() const { return master_; }
    void SetMaster(TableAdapter* master);

    bool Active() const { return data_ != nullptr; }
    // Opening checks the connection string and the table name first (their messages, caption
    // "error"); a database error is shown with caption "DBError", a missing field's under the
    // component's script name, and the table stays closed.
    void SetActive(bool active);
    // The open rows; null while closed.
    DataSet* Data() const { return data_.get(); }
    // Reads an open table again (a detail table after its master moved).
    void Refresh();
    // The open table's connection; null while closed.
    Connection* DatabaseConnection() const { return data_ ? connection_.get() : nullptr; }

private:
    void Open();
    std::vector<MasterLink> MasterLinks() const;

    DataObjectHost& host_;
    std::string componentName_;
    std::string connectStr_;
    std::string tableName_;
    std::string filter_;
    bool filtered_ = false;
    std::string indexFieldNames_;
    std::string masterFields_;
    bool readOnly_ = false;
    TableAdapter* master_ = nullptr;
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<DataSet> data_;
};

// TQVTable's published values, set in stream order when a window is loaded.
class TableObject {
public:
    TableObject(DataObjectHost& host, std::string componentName) : adapter_(host, std::move(componentName)), host_(host) {}

    TableAdapter& adapter() { return adapter_; }

    void SetQVFilter(const std::string& filter);
    void SetQVIndexFiledNames(const std::string& names);
    void SetQVMasterFields(const std::string& names);
    void SetQVMasterSource(const std::string& scriptName);
    void SetQVReadOnly(bool readOnly);
    void SetQVTableName(const std::string& name);
    void SetQVConnectPath(const std::string& text);
    void SetQVActive(bool active);
    // Links the master named by QVMasterSource once the whole window is loaded, whatever the
    // order of its objects.
    void ResolveMaster();

    const std::string& QVFilter() const { return filter_; }
    const std::string& QVIndexFiledNames() const { return indexFieldNames_; }
    const std::string& QVMasterFields() const { return masterFields_; }
    const std::string& QVMasterSource() const { return masterSource_; }
    bool QVReadOnly() const { return readOnly_; }
    const std::string& QVTableName() const { return tableName_; }
    const std::string& QVConnectPath() const { return connectPath_; }
    bool QVActive() const { return active_; }

private:
    TableAdapter adapter_;
    DataObjectHost& host_;
    std::string filter_;
    std::string indexFieldNames_;
    std::string masterFields_;
    std::string masterSource_;
    bool readOnly_ = false;
    std::string tableName_;
    std::string connectPath_;
    bool active_ = false;
};

// Whether a text has more than blanks.
bool HasText(const std::string& text);

} // namespace hanu::database
