// The designer's host while the environment has no project model: no window is ever
// current, so the designer has nothing to act on, and nothing needs saving.
#pragma once

#include "designer/designer_host.h"

namespace hanu::shell {

class NoProjectHost final : public designer::DesignerHost {
public:
    objects::Component* CurrentWindowForm() const override { return nullptr; }
    void SetCurrentWindow(const std::string&) override {}
    objects::Component* CurrentObject() const override { return nullptr; }
    void SetCurrentObject(objects::Component*) override {}
    void MarkModified() override {}
    int AskSaveProject() override { return kNothingToSave; }
    void CloseProject() override {}
    std::string ProjectName() const override { return {}; }
    void SetProjectName(const std::string&) override {}

private:
    // The answer "No": there is nothing to save.
    static constexpr int kNothingToSave = 7;
};

} // namespace hanu::shell
