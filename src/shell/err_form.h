// TErrForm: the error window. An always-on-top list at the bottom of the screen that shows
// the lines of the checker's error list.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

class QListWidget;

namespace hanu::script {
class TErrorList;
}

namespace hanu::shell {

class TErrForm : public QWidget {
    Q_OBJECT
public:
    explicit TErrForm(QWidget* owner);
    ~TErrForm() override;

    // Placement at creation: left 0, top 0.8 × screen height, height 0.15 × screen height
    // (rounded), the screen's width.
    static QRect PlacementFor(const QRect& screen);

    // Shows the checker's error list: whenever the list asks for the window, the lines are
    // shown again and the window comes up.
    void Attach(script::TErrorList& errors);
    // Shows the list's lines now.
    void Refresh();
    // Whether the list holds exactly the success line "<<문법검사 합격>>".
    bool ShowsOnlySuccess() const;

    // Shows these lines (CP949) in `ErrorViewer`.
    void ShowLines(const std::vector<std::string>& lines);
    QListWidget& ErrorViewer() const { return *viewer_; }
    QStringList Lines() const;

signals:
    // A line was double-clicked: its row in the checker's error list.
    void faultChosen(int row);

private:
    QListWidget* viewer_ = nullptr;
    script::TErrorList* errors_ = nullptr;
};

} // namespace hanu::shell
