// The object palette of the main window: the logo, the page arrows and three pages of
// buttons, of which at most one is down. The button down selects the kind of object that
// the next click on a designed window places.
#pragma once

#include "objects/object_kind.h"

#include <QHash>
#include <QWidget>

class QLabel;
class QStackedWidget;
class QToolButton;

namespace hanu::shell {

class PaletteBar : public QWidget {
    Q_OBJECT
public:
    explicit PaletteBar(QWidget* parent);

    objects::ObjectKind SelectedKind() const { return selectedKind_; }
    // Every button up; no kind selected.
    void Release();
    int page() const { return page_; }
    // Releases every button and shows the buttons of `page`; its name becomes the hint of
    // the arrows and the logo.
    void SetPage(int page);
    QToolButton* button(int tag) const { return buttons_.value(tag); }

signals:
    // The page shown changed; `name` is its name.
    void pageChanged(const QString& name);

private:
    QWidget* buildPage(int page);
    void clicked(int tag, bool checked);

    QHash<int, QToolButton*> buttons_;
    QStackedWidget* pages_ = nullptr;
    QLabel* logo_ = nullptr;
    QToolButton* upButton_ = nullptr;
    QToolButton* downButton_ = nullptr;
    int page_ = 0;
    objects::ObjectKind selectedKind_ = objects::kind::NoObject;
};

} // namespace hanu::shell
