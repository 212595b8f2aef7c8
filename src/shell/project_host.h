// The designer's view of the project model: the current window and object and the
// project-level effects of the environment messages.
#pragma once

#include "designer/designer_host.h"
#include "project/io_object.h"

namespace hanu::shell {

// The design surface is created before the project model (it is the application's main
// window); until the model is attached there is no window to act on and nothing to save.
class ProjectDesignerHost final : public designer::DesignerHost {
public:
    void Attach(project::TInOutObject* project) { project_ = project; }

    objects::Component* CurrentWindowForm() const override { return project_ ? project_->CurrentWindowForm() : nullptr; }
    void SetCurrentWindow(const std::string& name) override {
        if (project_)
            project_->SetCurrentWindow(name);
    }
    objects::Component* CurrentObject() const override { return project_ ? project_->CurrentObject() : nullptr; }
    void SetCurrentObject(objects::Component* object) override {
        if (project_)
            project_->SetCurrentObject(object);
    }
    void MarkModified() override {
        if (project_)
            project_->MarkModified();
    }
    int AskSaveProject() override { return project_ ? project_->AskSaveProject() : project::kAnswerNothingToSave; }
    void CloseProject() override {
        if (project_)
            project_->CloseProject();
    }
    std::string ProjectName() const override { return project_ ? project_->ProjectName() : std::string(); }
    void SetProjectName(const std::string& name) override {
        if (project_)
            project_->SetProjectName(name);
    }

private:
    project::TInOutObject* project_ = nullptr;
};

} // namespace hanu::shell
