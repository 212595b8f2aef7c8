/*
 * Keeps a query's connection and open rows in QueryAdapter and lets QueryObject apply stored
 * published values to it. Every path that drops the connection releases the rows first and clears
 * the active flag. Errors from the host's Connect and OpenQuery are caught and shown through the
 * host; only SetSql throws. QueryObject keeps its own copy of each value, read back from the
 * adapter after forwarding, so a QV getter returns what the adapter kept.
 */
#include "database/query_object.h"

#include "database/database_error.h"
#include "database/database_texts.h"
#include "database/table_object.h"

namespace hanu::database {

void QueryAdapter::SetSql(const std::string& text) {
    // Setting the same text returns before the open-query check, so reapplying the current text
    // never throws, even with the query open.
    if (text == sql_)
        return;
    // Without a connection string the text may change even while active_ is set.
    if (HasText(connectStr_) && active_)
        throw DatabaseError(texts::SqlOfOpenQuery());
    sql_ = text;
}

void QueryAdapter::SetConnectStr(const std::string& text) {
    // The rows are released before the connection they were read through.
    data_.reset();
    active_ = false;
    connection_.reset();
    connectStr_ = text;
}

void QueryAdapter::SetConnected(bool connected) {
    if (connected && !HasText(connectStr_)) {
        host_.ShowMessage(texts::ConnectionPathFirst(), texts::ErrorCaption());
        return;
    }
    // A repeated request returns here, so asking to connect while connected does not reconnect.
    if (connected == Connected())
        return;
    if (!connected) {
        data_.reset();
        active_ = false;
        connection_.reset();
        return;
    }
    try {
        // When Connect throws, connection_ stays null, because only the not-connected case gets
        // this far.
        connection_ = host_.Connect(connectStr_, loginPrompt_);
    } catch (const DatabaseError& error) {
        host_.ShowMessage(error.what(), texts::DatabaseErrorCaption());
    }
}

void QueryAdapter::SetActive(bool active) {
    if (active && !Connected()) {
        host_.ShowMessage(texts::NotConnectedYet(), texts::ErrorCaption());
        return;
    }
    // active_ takes the request before the SQL check, which clears it again when the text is
    // blank.
    active_ = active;
    if (!HasText(sql_)) {
        data_.reset();
        active_ = false;
        host_.ShowMessage(texts::EmptySql(), texts::ErrorCaption());
        return;
    }
    // Earlier rows always go; a close request ends here.
    data_.reset();
    if (!active)
        return;
    try {
        data_ = connection_->OpenQuery(sql_);
    } catch (const DatabaseError& error) {
        active_ = false;
        host_.ShowMessage(error.what(), texts::DatabaseErrorCaption());
    }
}

void QueryObject::SetQVLoginPrompt(bool ask) {
    loginPrompt_ = ask;
    adapter_.SetLoginPrompt(ask);
}

// connected_ keeps the request even when there is no connection string, so SetQVConnectPath can
// replay it later.
void QueryObject::SetQVConnected(bool connected) {
    connected_ = connected;
    connectPath_ = adapter_.ConnectStr();
    if (HasText(connectPath_))
        adapter_.SetConnected(connected);
    else
        adapter_.SetConnected(false);
}

void QueryObject::SetQVConnectPath(const std::string& text) {
    // Read before SetConnectStr, which drops the connection.
    const bool remembered = connected_;
    adapter_.SetConnectStr(text);
    connectPath_ = adapter_.ConnectStr();
    // Connecting again as before goes through the QVConnected setter alone, so a connection
    // that fails is tried, and reported, once.
    SetQVConnected(remembered);
}

void QueryObject::SetQVAccept(bool accept) {
    // Opening is tried only once QVSQL has a text; accept_ is kept either way, so SetQVSQL can
    // apply it when the text arrives.
    if (!sql_.empty())
        adapter_.SetActive(accept);
    accept_ = accept;
}

void QueryObject::SetQVSQL(const std::string& text) {
    adapter_.SetSql(text);
    sql_ = adapter_.Sql();
    // The copy changed: the settings are applied again.
    adapter_.SetSql(sql_);
    adapter_.SetConnected(connected_);
    // Without a connection the accept flag is cleared, so QVAccept reads false.
    if (adapter_.Connected())
        adapter_.SetActive(accept_);
    else
        accept_ = false;
}

} // namespace hanu::database
