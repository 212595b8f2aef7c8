// The completion rules' view of the project model: window names, the objects of loaded
// windows with their script type names, a user-function object's slots; all in UTF-8.
#pragma once

#include "editors/command_editor/syntax/completion_rules.h"

namespace hanu::project {
class TInOutObject;
}

namespace hanu::editors {

class ProjectCompletion final : public syntax::CompletionProject {
public:
    explicit ProjectCompletion(project::TInOutObject& project) : project_(project) {}

    std::vector<std::string> WindowNames() const override;
    std::optional<std::vector<syntax::NamedObject>> ObjectsOf(std::string_view window) const override;
    std::vector<syntax::CompletionEntry> FunctionSlots(std::string_view window,
                                                       std::string_view object) const override;

private:
    project::TInOutObject& project_;
};

} // namespace hanu::editors
