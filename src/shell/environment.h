// The environment as a whole: what start-up creates, in its order, and how it ends.
#pragma once

#include "project/environment_bus.h"
#include "shell/project_host.h"
#include "shell/qt_prompts.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

namespace hanu::designer {
class TMainDev_f;
}
namespace hanu::editors {
class CommandEditorLink;
class TObjectEdit_f;
class TCommand_Editor;
}
namespace hanu::project {
class ProjectSession;
class TInOutObject;
}
namespace hanu::script {
class ScriptSystem;
}

namespace hanu::shell {

class TPallet_f;
class TErrForm;
class CompanionLibrary;

class Environment {
public:
    // The splash stays at least this long, counted from the start.
    static constexpr std::chrono::milliseconds kMinimumSplash{2000};

    // `environmentFolder` is EnvDir: the folder of the environment's program (rerez.ini,
    // the companion library, Lib/ and the help live there). `dataHome` is the XDG data
    // folder for the file associations (empty: the user's own).
    explicit Environment(QString environmentFolder, std::string dataHome = {});
    ~Environment();
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    // Start-up up to the message loop: the companion library and its splash, the windows
    // in their order, the command line (first argument only), then the splash closes.
    // False when the companion library or one of its exports is missing (the box has been
    // shown and no window exists).
    bool Start(const QStringList& arguments);

    // The message loop until the design surface closes.
    int Exec();

    project::EnvironmentBus& bus() { return bus_; }
    QtPrompts& prompts() { return prompts_; }
    designer::TMainDev_f& surface() { return *surface_; }
    TPallet_f& pallet() { return *pallet_; }
    editors::TObjectEdit_f& objectEditor() { return *objectEditor_; }
    editors::TCommand_Editor& commandEditor() { return *commandEditor_; }
    TErrForm& errForm() { return *errForm_; }
    project::TInOutObject& project();
    script::ScriptSystem& script();
    const QString& environmentFolder() const { return environmentFolder_; }
    // The command editor the object editor's event page and the main window's commands
    // open; null: none (they open nothing).
    void AttachCommandEditor(editors::CommandEditorLink* editor);
    // Whether the design surface has closed (the environment has ended).
    bool ended() const { return ended_; }

private:
    void createWindows();
    void handleCommandLine(const QStringList& arguments);
    void wireSurface();
    void wireObjectEditor();
    void wireCommandEditor();

    QString environmentFolder_;
    project::EnvironmentBus bus_;
    QtPrompts prompts_;
    std::string dataHome_;
    ProjectDesignerHost host_;
    std::unique_ptr<designer::TMainDev_f> surface_;
    // The project model with its checker, on the bus and the surface above.
    std::unique_ptr<project::ProjectSession> session_;
    editors::TObjectEdit_f* objectEditor_ = nullptr; // deleted by the environment
    editors::TCommand_Editor* commandEditor_ = nullptr; // deleted by the environment
    TPallet_f* pallet_ = nullptr;  // owned by the surface
    TErrForm* errForm_ = nullptr;  // owned by the surface
    bool ended_ = false;
    bool looping_ = false; // in Exec's message loop

};

} // namespace hanu::shell
