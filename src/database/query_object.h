// The query object's data source (QueryAdapter: a connection and a query on it) and its
// published values in stream order (QueryObject). Texts are CP949.
#pragma once

#include "database/data_object_host.h"

#include <memory>
#include <string>

namespace hanu::database {

class QueryAdapter {
public:
    explicit QueryAdapter(DataObjectHost& host) : host_(host) {}

    const std::string& Sql() const { return sql_; }
    // Only a different text counts; with a connection string, changing the text of an open
    // query throws DatabaseError(texts::SqlOfOpenQuery()).
    void SetSql(const std::string& text);
    const std::string& ConnectStr() const { return connectStr_; }
    // Closes an open query and the connection, then keeps the string.
    void SetConnectStr(const std::string& text);
    bool LoginPrompt() const { return loginPrompt_; }
    void SetLoginPrompt(bool ask) { loginPrompt_ = ask; }

    bool Connected() const { return connection_ != nullptr; }
    // Connecting without a connection string shows texts::ConnectionPathFirst() and changes
    // nothing; a database error is shown with caption "DBError".
    void SetConnected(bool connected);
    bool Active() const { return active_; }
    // Opening while not connected shows texts::NotConnectedYet() and changes nothing; with an
    // empty query text the query stays closed and texts::EmptySql() is shown.
    void SetActive(bool active);
    // The open rows; null while closed.
    DataSet* Data() const { return data_.get(); }
    // The connection; null while not connected.
    Connection* DatabaseConnection() const { return connection_.get(); }

private:
    DataObjectHost& host_;
    std::string sql_;
    std::string connectStr_;
    bool loginPrompt_ = true;
    bool active_ = false;
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<DataSet> data_;
};

// TQVSQL's published values, set in stream order when a window is loaded.
class QueryObject {
public:
    explicit QueryObject(DataObjectHost& host) : adapter_(host) { adapter_.SetLoginPrompt(false); }

    QueryAdapter& adapter() { return adapter_; }

    void SetQVLoginPrompt(bool ask);
    void SetQVConnected(bool connected);
    void SetQVConnectPath(const std::string& text);
    void SetQVAccept(bool accept);
    // Throws DatabaseError(texts::SqlOfOpenQuery()) for a new text of an open query.
    void SetQVSQL(const std::string& text);

    bool QVLoginPrompt() const { return loginPrompt_; }
    bool QVConnected() const { return connected_; }
    const std::string& QVConnectPath() const { return connectPath_; }
    bool QVAccept() const { return accept_; }
    const std::string& QVSQL() const { return sql_; }

private:
    QueryAdapter adapter_;
    bool loginPrompt_ = false;
    bool connected_ = false;
    std::string connectPath_;
    bool accept_ = false;
    std::string sql_;
};

} // namespace hanu::database
