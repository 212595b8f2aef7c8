// The running program: its data, the windows it has loaded, and its start-up, which runs
// the _QVLoad_Wnd lines of the init text. (The init commands themselves, and the commands
// of the events, are not run by this version of the runtime.)
#pragma once

#include "runtime/program_data.h"
#include "runtime/window_view.h"

#include <QIcon>
#include <QObject>
#include <memory>
#include <string>
#include <vector>

namespace hanu::runtime {

class Program : public QObject {
    Q_OBJECT
public:
    Program(const ProgramData& data, QIcon icon);
    ~Program() override;

    // _QVLoad_Wnd: the loaded window of that name, else the window read from its block,
    // shown or hidden by its flag. Unknown name: the error box, and null.
    WindowView* LoadWindow(const std::string& name);
    // Runs the load lines of the init text in order.
    void Start();
    // Whether any window is shown.
    bool AnyWindowShown() const;
    const std::vector<std::unique_ptr<WindowView>>& windows() const { return windows_; }

signals:
    void windowShown(hanu::runtime::WindowView* window);

private:
    const ProgramData& data_;
    QIcon icon_;
    std::vector<std::unique_ptr<WindowView>> windows_;
};

} // namespace hanu::runtime
