// TObjectEdit_f: the object editor, "작업 도구". A tool window, always on top, docked at the
// right edge of the screen: the object list of the current window above two pages, the
// properties ("속성 편집") and the events ("명령어 편집") of the shown object, each a grid of
// caption and value. The value of the selected row is edited by an editor placed over its
// cell; an edit applies only on Enter, a click in a list or Up/Down, and is dropped when the
// row is left with the mouse.
#pragma once

#include "editors/object_editor/command_editor_link.h"
#include "editors/object_editor/data_lists.h"
#include "editors/object_editor/object_editor_hooks.h"
#include "editors/object_editor/rows/apply_edit.h"
#include "editors/object_editor/rows/row_editors.h"
#include "objects/component.h"
#include "objects/value_names.h"
#include "project/environment_bus.h"
#include "project/prompts.h"

#include <QWidget>

#include <array>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRubberBand;
class QTabBar;
class QTableView;

namespace hanu::editors {

class PropertyTableModel;

class TObjectEdit_f : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPropertyPage = 0;
    static constexpr int kEventPage = 1;

    TObjectEdit_f(project::EnvironmentBus& bus, project::Prompts& prompts, QWidget* parent = nullptr);
    ~TObjectEdit_f() override;

    void setHooks(ObjectEditorHooks hooks) { hooks_ = std::move(hooks); }
    // Null: no command editor (the event page's button then opens nothing).
    void setCommandEditor(CommandEditorLink* link) { commandEditor_ = link; }
    // The program that opens media files for the media player's file check (by default the
    // one beside the running program).
    void setMediaProbeProgram(const QString& program) { mediaProbeProgram_ = program; }
    // The one converter between values and their names.
    const objects::TQVGetType& QVGetType() const { return *names_; }

    // Shows `object` (may be null): with `rebuild` the rows are made anew, the editors hidden
    // and the first row selected; without it only the values are refreshed.
    void ShowObject(objects::Component* object, bool rebuild);
    // Message 2045: the object list anew, the object's entry selected, the grid rebuilt
    // (null: the current window).
    void ShowInEditor(objects::Component* object);
    // Rebuilds the object list for the current window.
    void FillObjectList();

    objects::Component* ShownObject() const { return shown_; }
    objects::ObjectKind ShownKind() const { return shownKind_; }
    // The in-place editor now shown, or null.
    QWidget* ActiveEditor() const { return activeEditor_; }
    // Whether the active editor is one of the drop-down lists.
    bool ActiveEditorIsList() const;
    int CurrentPage() const;
    void SetCurrentPage(int page);
    // The help key of the selected row.
    objects::HelpKey HelpKeyOfRow() const;

    // The parts a user sees, for the environment and the tests.
    QTableView* grid() const { return grid_; }
    QComboBox* objectList() const { return objList_; }
    QTabBar* tabs() const { return tabs_; }
    QWidget* splitBar() const { return split_; }
    PropertyTableModel* model() const { return model_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWidgets();
    void placeOnScreen();
    void layoutParts();
    bool ownedByCurrentWindow(const objects::Component* object) const;
    void HideEditors();
    void chooseEditor(int row);
    void placeEditor(QWidget* editor, int row);
    void positionActiveEditor();
    QString cellText(int row) const;
    int currentRow() const;
    void moveRow(int delta);
    void movePage(bool down);

    void applyLineEdit();
    void applyCombo(QComboBox* combo);
    void cycleCombo(QComboBox* combo);
    void carryOut(const ApplyResult& result);
    EditContext context() const;

    void runButton();
    void RunPropertyDialog(objects::PropertyId id);
    void OpenCommandEditor();
    void chooseColour(objects::PropertyId id);
    void chooseFont();
    void chooseMediaFile(objects::PropertyId id);
    // Opens a media player's new file once: its display size, or the box saying it cannot.
    void checkMediaFile(const std::string& path);
    void chooseAnimation();
    void chooseEffect();
    void editConnection();
    // The entries of a list row: the fixed ones, the window's objects, or the database's
    // tables and fields.
    std::vector<std::string> listEntries(NamedList list);
    std::string executeFolder() const;
    void editLines(objects::PropertyId id);
    void editHint();
    void editPicture(objects::PropertyId id);
    void editScrollBar(objects::PropertyId id);
    void editMenu();
    void afterDialog(objects::PropertyId id);

    void startSplitDrag(QPoint global);
    void moveSplitDrag(QPoint global);
    void finishSplitDrag(int position);
    void setSplit(int position);

    project::EnvironmentBus& bus_;
    project::Prompts& prompts_;
    ObjectEditorHooks hooks_;
    DataLists dataLists_;
    CommandEditorLink* commandEditor_ = nullptr;
    QString mediaProbeProgram_;
    std::unique_ptr<objects::TQVGetType> names_;

    objects::Component* shown_ = nullptr;
    objects::ObjectKind shownKind_ = objects::kind::NoObject;
    objects::PropertyId editedProperty_ = objects::property::NoProperty;
    objects::EventId editedEvent_ = objects::event::NoEvent;
    QWidget* activeEditor_ = nullptr;
    int lastRow_ = 0;
    int editedRow_ = -1;
    NamedList editedList_ = NamedList::Cursor;

    QWidget* objListPanel_ = nullptr;
    QComboBox* objList_ = nullptr;
    std::vector<objects::Component*> listObjects_;
    QWidget* tabControl_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QTableView* grid_ = nullptr;
    PropertyTableModel* model_ = nullptr;
    QWidget* split_ = nullptr;
    QRubberBand* splitBand_ = nullptr;
    bool splitDragging_ = false;
    int splitDragPosition_ = 0;
    QLineEdit* stringEdit_ = nullptr;
    QLineEdit* integerEdit_ = nullptr;
    QComboBox* yesNoCombo_ = nullptr;
    std::array<QComboBox*, kNamedListCount> lists_{};
    QPushButton* extraButton_ = nullptr;
    QComboBox* pendingPopup_ = nullptr;
};

} // namespace hanu::editors
