/*
 * Opens a designed window's data objects through WindowData and binds their rows to the window's
 * views. Grids get a DataSetModel over the rows; other data-aware views show one field value.
 * Reload rebuilds everything from scratch. Before old data is freed in Reload, Clear and the
 * destructor, grids are detached so that no model points into it.
 */
#include "designer/design_data.h"

#include "components/field_display.h"
#include "database/qt/data_set_model.h"
#include "objects/object_kind.h"

#include <QAbstractItemView>
#include <QStandardItemModel>
#include <QTableView>

namespace hanu::designer {
namespace {

namespace kind = objects::kind;

} // namespace

// Only tables, queries and grids change what the grids show.
bool ChangesDesignData(objects::ObjectKind k) { return k == kind::Table || k == kind::SQL || k == kind::DBGrid; }

DesignData::~DesignData() { detachGrids(); }

void DesignData::Clear() {
    detachGrids();
    data_.reset();
    window_ = nullptr;
}

void DesignData::detachGrids() {
    // There is nothing to detach before the first Reload.
    if (!window_ || !viewOf_)
        return;
    for (const auto& owned : window_->components()) {
        if (owned->kind() != kind::DBGrid)
            continue;
        auto* view = qobject_cast<QTableView*>(viewOf_(owned.get()));
        if (!view)
            continue;
        // The model is emptied before the rows it reads are freed.
        if (auto* model = view->findChild<database::qt::DataSetModel*>())
            model->setDataSet(nullptr);
        // The grid shows its placeholder cells again.
        if (auto* placeholder = view->findChild<QStandardItemModel*>(); placeholder && view->model() != placeholder)
            view->setModel(placeholder);
    }
}

void DesignData::Reload(objects::Component& window, const std::string& baseFolder,
                        const std::function<QWidget*(const objects::Component*)>& viewOf) {
    // Grids let go of the old rows before data_ is reset.
    detachGrids();
    data_.reset();
    window_ = &window;
    viewOf_ = viewOf;
    database::qt::WindowDataOptions options;
    options.baseFolder = baseFolder;
    data_ = std::make_unique<database::qt::WindowData>(window, std::move(options));
    for (const auto& owned : window.components()) {
        if (owned->kind() != kind::DBGrid) {
            // Non-grid data-aware views show their field as soon as the data is open.
            if (QWidget* view = viewOf(owned.get()); view && objects::isDataAwareKind(owned->kind()))
                ShowField(*owned, *view);
            continue;
        }
        auto* view = qobject_cast<QTableView*>(viewOf(owned.get()));
        const objects::Component* source = data_->SourceOf(*owned);
        database::DataSet* rows = source ? data_->DataOf(*source) : nullptr;
        // A grid whose source is missing or closed keeps its current model.
        if (!view || !rows)
            continue;
        auto* model = view->findChild<database::qt::DataSetModel*>();
        // The model is a child of the view, so it is made once and reused on later reloads.
        if (!model)
            model = new database::qt::DataSetModel(view);
        model->setDataSet(rows);
        view->setModel(model);
    }
}

void DesignData::ShowField(const objects::Component& object, QWidget& view) {
    const objects::Component* source = data_ ? data_->SourceOf(object) : nullptr;
    database::DataSet* rows = source ? data_->DataOf(*source) : nullptr;
    // An object without a DataField, or one naming a field the rows lack, keeps its designed look.
    if (!rows || !object.HasProperty("DataField"))
        return;
    const auto field = rows->FieldIndex(object.GetText("DataField"));
    if (!field)
        return;
    // Objects without ValueChecked pass an empty text.
    const std::string checked = object.HasProperty("ValueChecked") ? object.GetText("ValueChecked") : std::string();
    components::ShowFieldValue(view, rows->Value(*field), checked);
}

} // namespace hanu::designer
