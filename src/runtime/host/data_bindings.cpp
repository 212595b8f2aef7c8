/*
 * Ties a window's data-aware controls and grids to the tables and queries held by its WindowData,
 * and routes database errors to event 53. The constructor gives WindowData callbacks for messages
 * and logins, and its onChanged calls refresh, which re-shows every bound object whose source
 * matches. bind connects widget signals to writeBack and puts a DataSetModel on each grid. show
 * pushes the current field value into a widget, and the showing_ counter mutes the signals that
 * this causes. Data operations started from widgets run through act, which records the acting
 * object so errors raised meanwhile fire event 53 on it. The destructor detaches the callbacks and
 * grid models.
 */
#include "runtime/host/data_bindings.h"

#include "components/dialogs/login_dialog.h"
#include "components/field_display.h"
#include "components/qt_text.h"
#include "database/database_error.h"
#include "database/database_texts.h"
#include "database/qt/data_set_model.h"
#include "objects/object_kind.h"
#include "platform/codepage.h"
#include "platform/latin_case.h"
#include "runtime/host/program_runner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>
#include <iostream>

namespace hanu::runtime::host {
namespace {

namespace kind = objects::kind;
using components::FromCp949;
using components::ToCp949;
using database::DataSet;
using database::FieldType;
using database::FieldValue;

// What the handler of event 53 answers in _결과.
constexpr double kErrorFail = 0;  // ㅇㄹ실패: the box is shown
// kMostRetries below caps how often event 53 can ask for this.
constexpr double kErrorRetry = 2; // ㅇㄹ재시도: the operation runs again
// How often one operation is tried again before its error counts as ㅇㄹ실패.
constexpr int kMostRetries = 3;

// Gives an empty name when the object has no DataField property.
std::string FieldOf(const objects::Component& object) {
    return object.HasProperty("DataField") ? object.GetText("DataField") : std::string();
}

} // namespace

DataBindings::DataBindings(ProgramRunner& runner, objects::Component& window, std::string baseFolder)
    : runner_(runner) {
    database::qt::WindowDataOptions options;
    options.baseFolder = std::move(baseFolder);
    // These callbacks capture this; the destructor clears onChanged so WindowData cannot call back
    // into a destroyed object.
    options.showMessage = [this](const std::string& text, const std::string& caption) { showMessage(text, caption); };
    options.loginPrompt = [this](const database::ConnectionTarget& target) { return askLogin(target); };
    data_ = std::make_unique<database::qt::WindowData>(window, std::move(options));
    data_->onChanged = [this](const objects::Component& source) { refresh(source); };
}

DataBindings::~DataBindings() {
    data_->onChanged = nullptr;
    for (const ObjectHandle handle : queries_)
        if (HostObject* query = runner_.record(handle)) {
            // writeLines captures this, so both hooks are cleared before the bindings go.
            query->readLines = nullptr;
            query->writeLines = nullptr;
        }
    // The grids stop reading the rows before the data sets go.
    for (const ObjectHandle handle : bound_)
        if (HostObject* object = runner_.record(handle); object && object->kind == kind::DBGrid)
            if (auto* model = gridModel(*object))
                model->setDataSet(nullptr);
}

// While act is running, an error carrying the database error caption goes to event 53 on the
// acting object instead of a box. Otherwise it goes to stderr when the settings ask for that, else
// into a critical box with one 확인 button.
void DataBindings::showMessage(const std::string& text, const std::string& caption) {
    if (caption == database::texts::DatabaseErrorCaption() && acting_.object != core::kNoObject) {
        report(acting_.object, text);
        return;
    }
    if (runner_.settings_.errorsToStderr) {
        std::cerr << platform::codepage::cp949ToUtf8Lossy(caption + ": " + text) << "\n" << std::flush;
        return;
    }
    runner_.prompter().ask(QMessageBox::Critical, FromCp949(caption), FromCp949(text), {QStringLiteral("확인")}, 0, 0);
}

// When scripted, the answer to the choice "로그인 <database>" is split at its first space: "a b c"
// gives user "a" and password "b c". An answer without a space gives an empty password. No
// scripted answer means no login.
std::optional<database::Login> DataBindings::askLogin(const database::ConnectionTarget& target) {
    Prompter& prompter = runner_.prompter();
    if (!prompter.scripted())
        return components::AskLogin(QApplication::activeWindow(), target);
    QString answer;
    if (!prompter.takeChoice(QStringLiteral("로그인 ") + FromCp949(target.database), answer))
        return std::nullopt;
    answer = answer.trimmed();
    const qsizetype blank = answer.indexOf(QLatin1Char(' '));
    return database::Login{ToCp949(blank < 0 ? answer : answer.left(blank)),
                           blank < 0 ? std::string() : ToCp949(answer.mid(blank + 1))};
}

void DataBindings::report(ObjectHandle object, const std::string& text) {
    // The handler runs with acting_ emptied, and the saved state is restored afterwards.
    const Acting saved = std::exchange(acting_, Acting{});
    const auto written = runner_.fire(object, kEventDatabaseError,
                                      {{"_내용", core::Value::text(text)}, {"_결과", core::Value::number(kErrorFail)}});
    // The second written value is _결과. If the handler wrote nothing, the error counts as failed.
    // Values other than 0 and 2 show no box and do not retry.
    double action = written && written->size() > 1 ? (*written)[1].asNumber() : kErrorFail;
    // A retry that cannot be made any more counts as ㅇㄹ실패; ㅇㄹ취소 ends the operation
    // without a box.
    if (action == kErrorRetry && !saved.mayRetry)
        action = kErrorFail;
    if (action == kErrorFail)
        showMessage(text, database::texts::DatabaseErrorCaption());
    acting_ = saved;
    // Tells act's loop to run the operation once more.
    if (action == kErrorRetry)
        acting_.retryAsked = true;
}

// For a bound control, errors are reported on its table or query rather than on the control.
// Because mayRetry is true only for retries 0, 1 and 2, the operation runs at most four times. On
// the fourth run, a retry request becomes a failure in report. The result comes from the last run:
// false only if it threw. Errors the data layer reports without throwing still count as finished.
bool DataBindings::act(ObjectHandle object, const std::function<void()>& operation) {
    HostObject* record = runner_.record(object);
    ObjectHandle reported = object;
    if (record && record->kind != kind::Table && record->kind != kind::SQL)
        if (objects::Component* source = sourceOf(*record))
            reported = handleOfComponent(*source);
    const Acting saved = std::exchange(acting_, Acting{reported});
    // The data layer reports most errors itself (showMessage), some by throwing: either way
    // event 53 may ask for the operation again.
    bool finished = false;
    for (int retries = 0;; ++retries) {
        acting_.mayRetry = retries < kMostRetries;
        acting_.retryAsked = false;
        try {
            operation();
            finished = true;
        } catch (const database::DatabaseError& error) {
            finished = false;
            report(reported, error.what());
        }
        if (!acting_.retryAsked)
            break;
    }
    acting_ = saved;
    // After a table or query was acted on, WindowData is told it changed.
    if (HostObject* source = runner_.record(reported); source && source->model &&
                                                      (source->kind == kind::Table || source->kind == kind::SQL))
        data_->Changed(*source->model);
    return finished;
}

ObjectHandle DataBindings::handleOfComponent(const objects::Component& component) const {
    return runner_.handleOf(&component);
}

// A table or query is its own source; any other object asks WindowData which source its model is
// bound to.
objects::Component* DataBindings::sourceOf(const HostObject& object) {
    if (!object.model)
        return nullptr;
    if (object.kind == kind::Table || object.kind == kind::SQL)
        return object.model;
    return data_->SourceOf(*object.model);
}

DataSet* DataBindings::rowsOf(const HostObject& object) {
    objects::Component* source = sourceOf(object);
    return source ? data_->DataOf(*source) : nullptr;
}

// Gives null when the widget is not a QTableView, or when its model is not a DataSetModel, as
// happens before connectGrid.
database::qt::DataSetModel* DataBindings::gridModel(const HostObject& grid) {
    auto* view = qobject_cast<QTableView*>(grid.widget.data());
    return view ? qobject_cast<database::qt::DataSetModel*>(view->model()) : nullptr;
}

// SQL objects get their text hooks even without a widget. Only grids and data-aware kinds that
// have both a widget and a model enter bound_, and each is shown at once.
void DataBindings::bind(const std::vector<ObjectHandle>& objects) {
    for (const ObjectHandle handle : objects) {
        HostObject* object = runner_.record(handle);
        if (object && object->model && object->kind == kind::SQL)
            connectQueryText(handle);
        if (!object || !object->model || !object->widget)
            continue;
        if (object->kind == kind::DBGrid)
            connectGrid(handle);
        else if (objects::isDataAwareKind(static_cast<objects::ObjectKind>(object->kind)))
            connectControl(handle);
        else
            continue;
        bound_.push_back(handle);
        show(handle);
    }
}

// Before-open fires for every table or query stored as open. After-open fires only when WindowData
// then holds rows for it.
void DataBindings::fireOpeningEvents() {
    for (const auto& owned : data_->window().components()) {
        const objects::Component& source = *owned;
        const bool table = source.kind() == kind::Table;
        if (!table && source.kind() != kind::SQL)
            continue;
        const char* storedOpen = table ? "QVActive" : "QVAccept";
        if (!source.HasProperty(storedOpen) || !source.GetBoolean(storedOpen))
            continue;
        const ObjectHandle handle = handleOfComponent(source);
        runner_.fire(handle, kEventBeforeOpen);
        if (data_->DataOf(source))
            runner_.fire(handle, kEventAfterOpen);
    }
}

void DataBindings::refresh(const objects::Component& source) {
    for (const ObjectHandle handle : bound_) {
        HostObject* object = runner_.record(handle);
        if (object && object->live && sourceOf(*object) == &source)
            show(handle);
    }
}

void DataBindings::connectQueryText(ObjectHandle handle) {
    HostObject& object = *runner_.record(handle);
    database::QueryObject* query = data_->QueryOf(*object.model);
    if (!query)
        return;
    queries_.push_back(handle);
    // Empty text gives an empty list rather than one empty line.
    object.readLines = [query] {
        const QString text = components::ShownMemoText(query->QVSQL());
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    };
    // A new text of an open query is refused through event 53 and the "DBError" box.
    object.writeLines = [this, handle, query](const QStringList& lines) {
        act(handle, [&] { query->SetQVSQL(components::StoredMemoText(lines.join(QLatin1Char('\n')))); });
    };
}

void DataBindings::connectControl(ObjectHandle handle) {
    HostObject& object = *runner_.record(handle);
    QWidget* widget = object.widget;
    // Writes back only while showing_ is 0, so values that show() puts into the widget are not
    // written back into the data set.
    const auto changed = [this, handle] {
        if (showing_ == 0)
            writeBack(handle);
    };
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        connect(edit, &QLineEdit::textEdited, this, changed);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        connect(memo, &QPlainTextEdit::textChanged, this, changed);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        connect(button, &QAbstractButton::clicked, this, changed);
    else if (auto* list = qobject_cast<QListWidget*>(widget))
        connect(list, &QListWidget::currentRowChanged, this, changed);
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
        connect(combo, &QComboBox::currentTextChanged, this, changed);
}

void DataBindings::connectGrid(ObjectHandle handle) {
    HostObject& object = *runner_.record(handle);
    auto* view = qobject_cast<QTableView*>(object.widget.data());
    if (!view)
        return;
    // The view becomes the parent of the model. The view's previous model is deleted only if the
    // view owned it.
    auto* model = new database::qt::DataSetModel(view);
    const bool readOnly = object.model->HasProperty("ReadOnly") && object.model->GetBoolean("ReadOnly");
    model->setReadOnly(readOnly);
    model->setShowContent(object.model->HasProperty("ShowGlyphs") && object.model->GetBoolean("ShowGlyphs"),
                          object.model->HasProperty("ShowMemos") && object.model->GetBoolean("ShowMemos"));
    QAbstractItemModel* placeholder = view->model();
    view->setModel(model);
    if (placeholder && placeholder->parent() == view)
        placeholder->deleteLater();
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    if (readOnly)
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Choosing a cell makes its record current (posting the record left).
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, handle](const QModelIndex& current) {
                // Selection changes caused by showGrid are ignored through showing_.
                if (showing_ > 0 || !current.isValid())
                    return;
                HostObject* grid = runner_.record(handle);
                DataSet* rows = grid ? rowsOf(*grid) : nullptr;
                // Records are numbered from 1 and rows from 0, so row 4 is record 5. Choosing the
                // current record again does nothing.
                if (!rows || rows->RecordNumber() == current.row() + 1)
                    return;
                const ObjectHandle source = handleOfComponent(*sourceOf(*grid));
                // After-move fires on the source only when MoveTo finished without throwing.
                if (act(handle, [rows, &current] { rows->MoveTo(current.row() + 1); }))
                    runner_.fire(source, kEventAfterMove);
            });
}

// A data set that differs from the model's is attached; the same one is reloaded. The current cell
// then follows the current record and keeps its column. An invalid current index (column -1)
// becomes column 0.
void DataBindings::showGrid(HostObject& grid) {
    auto* view = qobject_cast<QTableView*>(grid.widget.data());
    database::qt::DataSetModel* model = gridModel(grid);
    if (!view || !model)
        return;
    DataSet* rows = rowsOf(grid);
    if (model->dataSet() != rows)
        model->setDataSet(rows);
    else
        model->reload();
    if (rows && rows->RecordNumber() > 0) {
        const int column = std::max(0, view->currentIndex().column());
        const QModelIndex current = model->index(rows->RecordNumber() - 1, column);
        if (view->currentIndex() != current) {
            view->setCurrentIndex(current);
            view->scrollTo(current);
        }
    }
}

void DataBindings::show(ObjectHandle handle) {
    HostObject* object = runner_.record(handle);
    if (!object || !object->widget || !object->model)
        return;
    // Raised for the whole update, so signals fired while filling the widget do not reach
    // writeBack or the grid's selection handler. Every return path lowers it again.
    ++showing_;
    if (object->kind == kind::DBGrid) {
        showGrid(*object);
        --showing_;
        return;
    }
    // An object bound to no table or query keeps what it shows.
    if (!sourceOf(*object)) {
        --showing_;
        return;
    }
    DataSet* rows = rowsOf(*object);
    const auto field = rows ? rows->FieldIndex(FieldOf(*object->model)) : std::nullopt;
    const FieldValue value = field ? rows->Value(*field) : FieldValue{};
    QWidget* widget = object->widget;
    // A text field's size is the most an edit takes.
    if (qobject_cast<QLineEdit*>(widget) && field && rows->Fields()[*field].size > 0) {
        object->kept[core::MemberId::MaxLength] = core::Value::number(rows->Fields()[*field].size);
        runner_.applyByteLimit(*object);
    }
    // Only buttons get the text that counts as checked.
    const std::string checked = qobject_cast<QAbstractButton*>(widget)
                                    ? runner_.keptValue(*object, core::MemberId::ValueChecked).asText()
                                    : std::string();
    components::ShowFieldValue(*widget, value, checked);
    --showing_;
}

// Converts the widget's state into the field's value. A check box on a text field stores
// ValueChecked or ValueUnchecked, falling back to the default texts when these are empty. On any
// other field type it stores 1 or 0.
void DataBindings::writeBack(ObjectHandle handle) {
    HostObject* object = runner_.record(handle);
    if (!object || !object->widget || !object->model)
        return;
    DataSet* rows = rowsOf(*object);
    const auto field = rows ? rows->FieldIndex(FieldOf(*object->model)) : std::nullopt;
    if (!field || rows->ReadOnly())
        return;
    QWidget* widget = object->widget;
    FieldValue value;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        value = ToCp949(edit->text());
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        value = components::StoredMemoText(memo->toPlainText());
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        const FieldType type = rows->Fields()[*field].type;
        if (type == FieldType::Text) {
            const std::string on = runner_.keptValue(*object, core::MemberId::ValueChecked).asText();
            const std::string off = runner_.keptValue(*object, core::MemberId::ValueUnchecked).asText();
            value = button->isChecked() ? (on.empty() ? components::kCheckedFieldText : on)
                                         : (off.empty() ? components::kUncheckedFieldText : off);
        } else {
            value = std::int64_t{button->isChecked() ? 1 : 0};
        }
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        // A list with no current item writes nothing.
        if (!list->currentItem())
            return;
        value = ToCp949(list->currentItem()->text());
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        value = ToCp949(combo->currentText());
    } else {
        return;
    }
    // SetValue can lead to refresh and show through onChanged; showing_ keeps that from feeding
    // back into writeBack.
    ++showing_;
    act(handle, [rows, &field, &value] { rows->SetValue(*field, value); });
    --showing_;
}

} // namespace hanu::runtime::host
