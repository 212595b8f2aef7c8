// TOption_frm: the options window. A black window without border, on top of the others and
// centred, covered by its picture; four fields that only the "…" buttons change (project
// folder, folder for built executables, background picture, icon of built programs), a
// preview of the icon, accept and cancel, and six buttons out of sight that carry the
// keyboard mnemonics Alt+P, E, B, I, A and X. Accepting writes the settings and has the
// project model read them again.
#pragma once

#include "project/option_values.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace hanu::project {
class TInOutObject;
}

namespace hanu::shell {

class QtPrompts;

class TOption_frm : public QDialog {
    Q_OBJECT
public:
    // Where the mnemonic buttons are put: out of sight, 1 × 1.
    static constexpr int kHiddenPosition = -1000;

    // `dialogs` shows the folder and picture dialogs and the error box; null: the platform's
    // dialogs over this window (which stays on top, so they must be its own).
    TOption_frm(project::TInOutObject& project, QWidget* owner, project::Prompts* dialogs = nullptr);
    ~TOption_frm() override;

    const project::TOptionValues& values() const { return *values_; }
    // The picture the preview shows (the icon file's, else the default program icon).
    QPixmap iconPreview() const;

    // The buttons' handlers; the mnemonic buttons call the same.
    void PrjSearchBtnClick();
    void ExeSearchBtnClick();
    void BackSearchBtnClick();
    void IconSearchBtnClick();
    void AcceptBtnClick();
    void CancelBtnClick();

private:
    QLineEdit* addField(const char* name, int row);
    QPushButton* addSearchButton(const char* name, int row, void (TOption_frm::*handler)());
    void addMnemonic(const char* name, const char* text, void (TOption_frm::*handler)());
    void showValues();
    void showIcon();

    std::unique_ptr<QtPrompts> ownDialogs_;
    std::unique_ptr<project::TOptionValues> values_;
    QLineEdit* prjEdit_ = nullptr;
    QLineEdit* exeEdit_ = nullptr;
    QLineEdit* backEdit_ = nullptr;
    QLineEdit* iconEdit_ = nullptr;
    QLabel* iconImg_ = nullptr;
};

} // namespace hanu::shell
