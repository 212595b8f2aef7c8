// Making and running the built program from the environment. Make executable checks and
// builds the project with the environment's windows around it; Run builds first when the
// project changed since the last build, starts the program as a separate process in the
// execute folder, puts the environment's windows away and looks once a second whether the program
// has ended, then brings the environment back; Terminate ends the program.
#pragma once

#include "executable/executable_builder.h"
#include "platform/process.h"

#include <QObject>

#include <functional>

class QTimer;
class QWidget;

namespace hanu::project {
class TInOutObject;
}

namespace hanu::shell {

class EnvironmentWindows;
class TErrForm;

class ProgramRunner : public QObject {
    Q_OBJECT
public:
    static constexpr int kPollMilliseconds = 1000;

    // `surface` is the design surface (it owns the information window and is shown again
    // after a run, may be null); `mainWindow` comes back on top of it.
    ProgramRunner(QWidget* surface, QWidget& mainWindow);
    // A program still running is ended.
    ~ProgramRunner() override;

    // The project whose program is made and run, and the error window Run may hide. Until
    // they are attached, Make executable and Run do nothing.
    void Attach(project::TInOutObject& project, TErrForm& errorWindow);
    // How a build closes the project manager (so that its creation lists take effect first).
    void setHideProjectManager(std::function<void()> hide) { hideProjectManager_ = std::move(hide); }

    // Checks and builds the project; asks before building over a program that still runs.
    // True when the program was built. A debug build carries the command texts as typed.
    bool MakeExecutable(executable::CommandTexts texts = executable::CommandTexts::Normalised);
    // Builds when a build is due (stops when it fails), starts the program unless one is
    // running, puts the environment's windows away and watches the program.
    void Run();
    // Ends a running program and stops watching; the environment stays as it is.
    void Terminate();
    // Forgets the program without ending it (the project was closed); a watch in progress
    // then finds no program and brings the environment back.
    void Forget();

    // Whether the program last started still runs.
    bool running();
    // Whether Run builds before it starts the program: set whenever the project changes,
    // cleared by the build of Run.
    bool needsBuild() const { return needsBuild_; }
    void SetNeedsBuild() { needsBuild_ = true; }
    // Whether the environment's windows are out of the way while a program runs.
    bool environmentAway() const;

signals:
    // Run put the environment away and began to watch the program.
    void started();
    // The watch is over: the program ended (or never started) and the environment is back,
    // or Terminate ended the program.
    void ended();

private:
    void poll();
    void putEnvironmentAway();
    void bringEnvironmentBack();

    QWidget* surface_;
    QWidget& mainWindow_;
    project::TInOutObject* project_ = nullptr;
    TErrForm* errorWindow_ = nullptr;
    platform::ChildProcess program_;
    QTimer* timer_ = nullptr;
    EnvironmentWindows* windows_ = nullptr; // null without a surface
    bool needsBuild_ = true;
    std::function<void()> hideProjectManager_;
};

} // namespace hanu::shell
