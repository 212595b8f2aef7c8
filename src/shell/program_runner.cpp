/*
 * Builds and runs the project's program as a child process and watches it with a one-second timer.
 * Run builds first while needsBuild_ is set, then starts the built program in the project's
 * ExePath folder, puts the environment away and starts the timer. Once poll sees that the process
 * has ended, it stops the timer and brings the environment back. Attach must come first, or
 * MakeExecutable and Run do nothing. Terminate and Forget reset program_ to an empty ChildProcess,
 * after which running() reports false.
 */
#include "shell/program_runner.h"

#include "components/qt_text.h"
#include "executable/executable_builder.h"
#include "executable/make_executable.h"
#include "project/io_object.h"
#include "shell/environment_windows.h"
#include "shell/err_form.h"
#include "shell/mkexe_info.h"

#include <QTimer>
#include <QWidget>

#include <memory>
#include <system_error>

namespace hanu::shell {

// The timer and the runner both get Qt parents, so they are deleted along with the main window;
// windows_ exists only when there is a surface, otherwise putting away falls back to minimising
// the main window.
ProgramRunner::ProgramRunner(QWidget* surface, QWidget& mainWindow)
    : QObject(&mainWindow), surface_(surface), mainWindow_(mainWindow) {
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("QVProcessTm"));
    timer_->setInterval(kPollMilliseconds);
    connect(timer_, &QTimer::timeout, this, &ProgramRunner::poll);
    if (surface_)
        windows_ = new EnvironmentWindows(*surface_, mainWindow_);
}

ProgramRunner::~ProgramRunner() {
    if (running())
        program_.Terminate();
}

void ProgramRunner::Attach(project::TInOutObject& project, TErrForm& errorWindow) {
    project_ = &project;
    errorWindow_ = &errorWindow;
}

// A program counts as running only if it was started and polling still finds no exit code.
bool ProgramRunner::running() { return program_.started() && !program_.PollExitCode().has_value(); }

bool ProgramRunner::MakeExecutable(executable::CommandTexts texts) {
    if (!project_)
        return false;
    executable::MakeExecutableHooks hooks;
    hooks.hideProjectManager = hideProjectManager_;
    // The builder sees kStillRunning while the last program runs, else 0; its terminate hook goes
    // through Terminate, which also emits ended if a watch was active.
    hooks.lastProgramExitCode = [this] { return running() ? executable::kStillRunning : 0; };
    hooks.terminateLastProgram = [this](int) { Terminate(); };
    std::unique_ptr<TMkExeTm_F> information;
    // The information window lives in a local unique_ptr that the builder's shown/hidden reports
    // create and reset; it is destroyed when MakeExecutable returns at the latest.
    hooks.informationWindow = [this, &information](bool shown, const std::string& name) {
        if (shown) {
            information = std::make_unique<TMkExeTm_F>(components::FromCp949(name), surface_);
            information->ShowAndPaint();
        } else {
            information.reset();
        }
    };
    hooks.activateApplication = [this] {
        if (surface_)
            surface_->activateWindow();
    };
    return executable::MakeExecutable(*project_, hooks, texts);
}

void ProgramRunner::Run() {
    if (!project_)
        return;
    // Taken before the build, because the build may end the running program; if one was running
    // when Run began, no new one is started even after the build ended it.
    const bool wasRunning = running();
    if (needsBuild_) {
        if (!MakeExecutable())
            return;
        // Cleared only after a successful build, so after a failed build the next Run tries to
        // build again.
        needsBuild_ = false;
    }
    if (!running() && !wasRunning) {
        if (errorWindow_->ShowsOnlySuccess())
            errorWindow_->hide();
        try {
            // A failed start throws; the catch leaves an empty process, so the first poll a second
            // later finds nothing running, brings the environment back and emits ended.
            program_ = platform::ChildProcess::Start(executable::BuiltProgramPath(*project_), {}, project_->ExePath);
        } catch (const std::system_error&) {
            // Not started: the first look finds no running program and brings the environment back.
            program_ = platform::ChildProcess();
        }
    }
    // A Run while a watch is active restarts the timer without a second started signal.
    const bool watching = timer_->isActive();
    putEnvironmentAway();
    timer_->start();
    if (!watching)
        emit started();
}

void ProgramRunner::poll() {
    // An ended program (whatever its exit code) or none: the environment comes back.
    if (running())
        return;
    timer_->stop();
    bringEnvironmentBack();
    emit ended();
}

void ProgramRunner::Terminate() {
    // Only an active watch ends with ended; the environment is not brought back here.
    const bool watching = timer_->isActive();
    timer_->stop();
    if (running())
        program_.Terminate();
    program_ = platform::ChildProcess();
    if (watching)
        emit ended();
}

// The timer keeps running, so the next poll finds no program and brings the environment back.
void ProgramRunner::Forget() { program_ = platform::ChildProcess(); }

bool ProgramRunner::environmentAway() const { return windows_ && windows_->away(); }

void ProgramRunner::putEnvironmentAway() {
    if (windows_)
        windows_->PutAway();
    else
        mainWindow_.showMinimized();
}

// When EnvironmentWindows does not report that it brought the environment back, or there is none,
// the main window is shown normally and raised.
void ProgramRunner::bringEnvironmentBack() {
    if (windows_ && windows_->BringBack())
        return;
    mainWindow_.showNormal();
    mainWindow_.raise();
}

} // namespace hanu::shell
