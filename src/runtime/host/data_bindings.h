// The data of one loaded window: its table and query objects (through the data layer's
// WindowData) and the controls bound to them by 데이터연결 / 데이터필드 — edits, memos, list and
// combo boxes, check and radio buttons, the effect label and the picture box show the current
// record's field and write what the user changes back; a data grid shows every row. Database
// errors of what the program asks go through event 53 before their box.
#pragma once

#include "database/qt/window_data.h"
#include "runtime/core/value/value.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hanu::database::qt {
class DataSetModel;
}

namespace hanu::runtime::host {

class ProgramRunner;
struct HostObject;
using ObjectHandle = core::ObjectHandle;

// The events of table and query objects.
constexpr int kEventDatabaseError = 53;
constexpr int kEventAfterConnect = 54;
constexpr int kEventBeforeConnect = 55;
constexpr int kEventAfterClose = 57;
constexpr int kEventAfterOpen = 58;
constexpr int kEventBeforeClose = 59;
constexpr int kEventBeforeOpen = 60;
constexpr int kEventAfterMove = 61;

class DataBindings final : public QObject {
    Q_OBJECT
public:
    // Makes the window's data objects (their messages shown as the program's boxes).
    DataBindings(ProgramRunner& runner, objects::Component& window, std::string baseFolder);
    ~DataBindings() override;

    database::qt::WindowData& data() { return *data_; }
    // Connects the controls of the window's data-aware objects and shows their values.
    void bind(const std::vector<ObjectHandle>& objects);
    // The tables and queries stored open opened while the window loaded, when no event could
    // run: their opening events (60, then 58 when it opened) run once the window has loaded.
    void fireOpeningEvents();
    // Shows every object bound to the source again.
    void refresh(const objects::Component& source);
    // A bound object's source or field changed: it shows its new value.
    void show(ObjectHandle object);

    // Runs a database operation of a table, query or grid: a DatabaseError raised inside
    // goes through event 53 of the object (or of the grid's source) and its box; a handler
    // answering ㅇㄹ재시도 has the operation run again, at most kMostRetries times. Then the
    // bound views follow. Returns whether the operation finished.
    bool act(ObjectHandle object, const std::function<void()>& operation);
    // The data set of a table or query object, or of a grid's or bound object's source; null
    // when closed or unbound.
    database::DataSet* rowsOf(const HostObject& object);
    // The source component of a grid or bound object.
    objects::Component* sourceOf(const HostObject& object);
    // The model a data grid shows.
    database::qt::DataSetModel* gridModel(const HostObject& grid);

private:
    void showMessage(const std::string& text, const std::string& caption);
    // The login prompt of a connection that asks for one; a replay answers it with the user
    // name and the password separated by the first blank, or 취소.
    std::optional<database::Login> askLogin(const database::ConnectionTarget& target);
    // Event 53 and, when its handler answers ㅇㄹ실패 (or asks for a retry that cannot be
    // made), the "DBError" box. A retry that may be made is run by the operation under way.
    void report(ObjectHandle object, const std::string& text);
    // A query's 질의어: the text lists bound to it read and set its SQL text.
    void connectQueryText(ObjectHandle handle);
    void connectControl(ObjectHandle handle);
    void connectGrid(ObjectHandle handle);
    void showGrid(HostObject& grid);
    // The user changed a bound control: its value goes into the current record.
    void writeBack(ObjectHandle handle);
    ObjectHandle handleOfComponent(const objects::Component& component) const;

    ProgramRunner& runner_;
    std::unique_ptr<database::qt::WindowData> data_;
    std::vector<ObjectHandle> bound_;
    std::vector<ObjectHandle> queries_;
    // The operation under way (act): its table or query, whether its errors may still ask for
    // a retry, and whether one did.
    struct Acting {
        ObjectHandle object = core::kNoObject;
        bool mayRetry = false;
        bool retryAsked = false;
    };
    Acting acting_;
    int showing_ = 0; // values being shown: the controls' change signals are not the user's
};

} // namespace hanu::runtime::host
