/*
 * Opens a named table through the host's connection and reads it again whenever one of its
 * settings changes; TableObject forwards stored published values to it. A table counts as open
 * exactly while it holds a data set, and both the connection string and the table name must have
 * text before Open runs. A detail table puts its master's current row values into each request, so
 * Refresh after the master moves picks up the new values. Database errors are caught in Open,
 * shown as a message, and leave the table closed.
 */
#include "database/table_object.h"

#include "database/database_error.h"
#include "database/database_texts.h"
#include "database/open_error.h"

#include <utility>

namespace hanu::database {

// Blanks are spaces, tabs, carriage returns and newlines; an empty string has no text either.
bool HasText(const std::string& text) { return text.find_first_not_of(" \t\r\n") != std::string::npos; }

TableAdapter::TableAdapter(DataObjectHost& host, std::string componentName)
    : host_(host), componentName_(std::move(componentName)) {}

void TableAdapter::SetConnectStr(const std::string& text) {
    // Closing first drops the rows and the connection made with the old string.
    SetActive(false);
    connectStr_ = text;
}

void TableAdapter::SetFilter(const std::string& filter) {
    filter_ = filter;
    // Filtering follows the text, so a filter of blanks turns filtering off while the text is
    // still kept.
    filtered_ = HasText(filter);
    Refresh();
}

void TableAdapter::SetIndexFieldNames(const std::string& names) {
    indexFieldNames_ = names;
    Refresh();
}

void TableAdapter::SetMasterFields(const std::string& names) {
    masterFields_ = names;
    Refresh();
}

void TableAdapter::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    Refresh();
}

void TableAdapter::SetMaster(TableAdapter* master) {
    // A table cannot be its own master; asking for that clears the link instead.
    master_ = master == this ? nullptr : master;
    Refresh();
}

void TableAdapter::SetActive(bool active) {
    // Closing drops the rows and then their connection, and does nothing more when already closed.
    if (!active) {
        data_.reset();
        connection_.reset();
        return;
    }
    // An open table is not read again here; Refresh does that.
    if (Active())
        return;
    if (!HasText(connectStr_)) {
        host_.ShowMessage(texts::NotConnectedYet(), texts::ErrorCaption());
        return;
    }
    if (!HasText(tableName_)) {
        host_.ShowMessage(texts::ChooseTableName(), texts::ErrorCaption());
        return;
    }
    Open();
}

void TableAdapter::Refresh() {
    if (!Active())
        return;
    data_.reset();
    Open();
}

std::vector<MasterLink> TableAdapter::MasterLinks() const {
    std::vector<MasterLink> links;
    if (!master_)
        return links;
    // The master's fields pair with the detail's sort fields in order; without one the detail
    // field has the master field's name.
    const std::vector<std::string> masterNames = SplitFieldNames(masterFields_);
    const std::vector<std::string> detailNames = SplitFieldNames(indexFieldNames_);
    DataSet* masterRows = master_->Data();
    // Example: two master fields and one sort field give two links, the first to the sort field
    // and the second to a field named like the master's second field.
    for (std::size_t i = 0; i < masterNames.size(); ++i) {
        MasterLink link;
        link.detailField = i < detailNames.size() ? detailNames[i] : masterNames[i];
        // With the master closed, a link carries only its field name and a default value.
        if (masterRows) {
            const auto field = masterRows->FieldIndex(masterNames[i]);
            if (!field)
                throw DatabaseError(texts::FieldNotFound(master_->componentName_, masterNames[i]));
            link.value = masterRows->Value(*field);
        }
        links.push_back(std::move(link));
    }
    return links;
}

void TableAdapter::Open() {
    try {
        // The connection is kept across Refresh, so reading again does not reconnect; it opens
        // without a login prompt.
        if (!connection_)
            connection_ = host_.Connect(connectStr_, false);
        TableRequest request;
        request.table = tableName_;
        // The filter text goes into the request only while filtering is on.
        request.filter = filtered_ ? filter_ : std::string();
        request.indexFieldNames = indexFieldNames_;
        request.master = MasterLinks();
        request.readOnly = readOnly_;
        request.ownerName = componentName_;
        data_ = connection_->OpenTable(request);
    } catch (const DatabaseError& error) {
        // A failed open leaves no rows, so Active reads false.
        data_.reset();
        const OpenErrorText shown =
            DescribeOpenError(error.what(), [this](const std::string& name) { return host_.ScriptNameOf(name); });
        host_.ShowMessage(shown.text, texts::DatabaseErrorCaption());
    }
}

void TableObject::SetQVFilter(const std::string& filter) {
    adapter_.SetFilter(filter);
    filter_ = adapter_.Filter();
}

void TableObject::SetQVIndexFiledNames(const std::string& names) {
    adapter_.SetIndexFieldNames(names);
    indexFieldNames_ = adapter_.IndexFieldNames();
}

void TableObject::SetQVMasterFields(const std::string& names) {
    adapter_.SetMasterFields(names);
    masterFields_ = adapter_.MasterFields();
}

void TableObject::SetQVMasterSource(const std::string& scriptName) {
    masterSource_ = scriptName;
    // An unknown name is stored but not linked; ResolveMaster tries again once every object
    // exists.
    if (TableAdapter* master = host_.FindTable(scriptName))
        adapter_.SetMaster(master);
}

void TableObject::ResolveMaster() {
    // Links only when no master is set yet, so an earlier link made by SetQVMasterSource stays.
    if (!adapter_.Master() && HasText(masterSource_))
        if (TableAdapter* master = host_.FindTable(masterSource_))
            adapter_.SetMaster(master);
}

void TableObject::SetQVReadOnly(bool readOnly) {
    adapter_.SetReadOnly(readOnly);
    readOnly_ = adapter_.ReadOnly();
}

void TableObject::SetQVTableName(const std::string& name) {
    adapter_.SetTableName(name);
    tableName_ = adapter_.TableName();
}

void TableObject::SetQVConnectPath(const std::string& text) {
    if (adapter_.Active())
        adapter_.SetActive(false);
    adapter_.SetConnectStr(text);
    connectPath_ = adapter_.ConnectStr();
}

void TableObject::SetQVActive(bool active) {
    // active_ keeps the request even when opening fails.
    active_ = active;
    adapter_.SetActive(active);
}

} // namespace hanu::database
