// The replay driver: a script drives the program the way a user would, through real input
// events sent to the widgets of its windows. One command a line (UTF-8; blank lines and
// lines starting with # are skipped); objects are named as the language names them
// (창0.인사버튼, a window alone as 창0):
//
//   click W.O                  left press and release in the object's centre
//   clickat W.O X Y            the same at a point of the object
//   drag W.O X1 Y1 X2 Y2       press at the first point, move, release at the second
//   dblclick W.O               a double click in the centre
//   menu W.ITEM                the menu item of that name, as chosen from its menu
//   type W.O TEXT              focus, select all, then type the rest of the line
//   commit W.O TEXT            text committed by an input method
//   key W.O KEY                one key in Qt's key-sequence spelling (Enter, Tab, Ctrl+C …)
//   choose W.O N               entry N (0-based) of a list or combo box, as a click would
//   choose W.O ROW COL         a cell of a grid, as a click would (a text grid counts its
//                              fixed rows and columns)
//   answer TEXT                the answer to the next dialog: a button caption (예, 아니오,
//                              확인, 취소, 이 사건 멈춤 …) or the text of an input box
//   expect W.O.MEMBER VALUE    the member read as the language reads it must equal VALUE
//   wait MS                    let the program run for MS milliseconds
//   close W                    as the window's close button
//
// The replay starts when start-up is done and the event queue is idle; before each line the
// program runs until its queue is idle again. After the last line the program ends with 0
// unless it ended before. A line that cannot run is printed with its number on standard
// error and the program ends with 3; an expectation not met prints the line and both values
// and ends it with 4. While a replay runs, dialogs take only the script's answers.
#pragma once

#include <QObject>
#include <QString>
#include <string>
#include <vector>

class QTableView;
class QWidget;

namespace hanu::runtime::host {

class ProgramRunner;

inline constexpr int kReplayCannotRun = 3;
inline constexpr int kReplayMismatch = 4;

class ReplayDriver final : public QObject {
    Q_OBJECT
public:
    explicit ReplayDriver(ProgramRunner& runner);

    // Reads the script; false (printed) when it cannot be read.
    bool load(const std::string& path);
    // Starts once the event queue is idle.
    void begin();

private:
    struct Line {
        int number = 0;
        QString text;
    };
    // The outcome of one line: empty when it ran; otherwise why it could not.
    struct Failure {
        int code = 0;
        QString why;
    };

    void step();
    Failure run(const QString& line, int& waitMs);
    void fail(const Line& line, const Failure& failure);

    QWidget* target(const QString& path, Failure& failure);
    void mouseClick(QWidget& widget, QPoint at, bool doubleClick);
    // choose on a grid: the cell of ROW COL clicked.
    Failure chooseCell(QTableView& table, const QString& rest);
    void drag(QWidget& widget, QPoint from, QPoint to);
    void typeText(QWidget& widget, const QString& text);

    ProgramRunner& runner_;
    std::vector<Line> lines_;
    std::size_t next_ = 0;
    bool done_ = false;
};

} // namespace hanu::runtime::host
