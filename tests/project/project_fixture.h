// A project session in a temporary folder with scripted prompts, and helpers to fill it.
#pragma once

#include "objects/component.h"
#include "objects/creation.h"
#include "project/project_session.h"
#include "support/cp949.h"
#include "support/paths.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace hanu::project::testing {

// Counts the prompts of one kind that were shown with an exact text.
inline int CountShown(const ScriptedPrompts& prompts, const std::string& text) {
    int count = 0;
    for (const auto& shown : prompts.shown())
        count += shown.text == text ? 1 : 0;
    return count;
}

inline bool AnyErrorBox(const ScriptedPrompts& prompts) {
    for (const auto& shown : prompts.shown()) {
        if (shown.icon == PromptIcon::Error)
            return true;
    }
    return false;
}

class ProjectTest : public ::testing::Test {
protected:
    ProjectTest() { Restart(); }

    EnvironmentInfo Environment() const {
        EnvironmentInfo environment;
        environment.envDir = dir.path() + "/env/";
        environment.useSettings = false;
        return environment;
    }

    // A fresh environment (the files on disk stay).
    void Restart(FileOperations& files = DiskFiles()) {
        session.reset();
        prompts = std::make_unique<ScriptedPrompts>(PromptAnswer::Cancel);
        session = std::make_unique<ProjectSession>(Environment(), *prompts, files);
    }

    TInOutObject& model() { return session->project; }
    std::string folder() const { return dir.path() + "/prj"; }
    std::string file(const std::string& utf8Name) const { return folder() + "/" + utf8Name; }

    // A new project with its windows saved as NAME.qvw in folder() and the project saved
    // as project.qvp.
    void NewProjectSaved() {
        model().NewProject();
        SaveAllAs("project.qvp");
    }

    // Saves the project under a new name, answering the window dialogs with each
    // window's name.
    bool SaveAllAs(const std::string& projectFile) {
        prompts->QueueFile(file(projectFile));
        for (const auto& [name, record] : model().WindowList()) {
            if (record->FileName.empty())
                prompts->QueueFile(file(test::utf8(name) + ".qvw"));
        }
        const bool saved = model().SaveProjectAs();
        session->bus.Pump();
        return saved;
    }

    bool Reopen(const std::string& projectFile = "project.qvp") {
        Restart();
        const bool opened = model().OpenProjectFile(file(projectFile));
        session->bus.Pump();
        return opened;
    }

    objects::Component& Window(const char* utf8Name) {
        objects::Component* form = model().FindWindow(test::cp949(utf8Name));
        if (!form)
            throw std::runtime_error(std::string("no loaded window ") + utf8Name);
        return *form;
    }

    objects::Component& AddObject(objects::Component& window, objects::ObjectKind kind, int left, int top) {
        return objects::CreateObject(kind, window, objects::Rect{left, top, 40, 20});
    }

    test::TempDir dir;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<ProjectSession> session;
};

} // namespace hanu::project::testing
