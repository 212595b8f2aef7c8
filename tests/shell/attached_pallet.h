// A main window attached to a project model of its own, with the designed windows'
// selection and an error window, for the commands that act on them; the surface is a plain
// widget.
#pragma once

#include "designer/selection/surface_selection.h"
#include "project/project_session.h"
#include "project/prompts.h"
#include "shell/err_form.h"
#include "shell/pallet_form.h"
#include "shell/project_host.h"
#include "support/paths.h"
#include "support/qt_screen.h"

#include <QWidget>

namespace hanu::test {

inline project::EnvironmentInfo SessionEnvironment(const TempDir& dir) {
    project::EnvironmentInfo info;
    info.envDir = dir.path() + "/";
    info.dataHome = dir.path() + "/data";
    info.executablePath = info.envDir + "hanu";
    return info;
}

struct AttachedPallet {
    explicit AttachedPallet(const QString& environmentFolder)
        : session(SessionEnvironment(modelFolder), prompts), selection(session.bus, host), errors(nullptr),
          pallet(session.bus, environmentFolder, &surface) {
        host.Attach(&session.project);
        pallet.Attach(session.project, selection, errors);
    }

    QApplication& application = EnsureScreenApplication();
    TempDir modelFolder;
    project::ScriptedPrompts prompts;
    project::ProjectSession session;
    shell::ProjectDesignerHost host;
    designer::SurfaceSelection selection;
    shell::TErrForm errors;
    QWidget surface;
    shell::TPallet_f pallet;
};

} // namespace hanu::test
