/*
 * Holds the process-wide lists and routes checking: the constructor creates one shared
 * TAnalysisCls bound to this system, Check sends each request either to it or to a fresh analyser,
 * and BuiltInFacts keeps a merged lookup table of reserved words, constants and built-ins in step
 * with the lists.
 */
#include "script/script_system.h"

#include "script/analysis.h"

#include <algorithm>
#include <iterator>

namespace hanu::script {

// shared_ is declared last, so every other member is constructed before the analyser receives
// *this.
ScriptSystem::ScriptSystem(ProjectView& project)
    : project_(project), shared_(std::make_unique<TAnalysisCls>(*this)) {}

// Defined here, where TAnalysisCls is complete, because the unique_ptr's deleter needs the full
// type.
ScriptSystem::~ScriptSystem() = default;

void ScriptSystem::RefreshWindowNames() { windowNames.assign(project_.windowNames()); }

const NameFacts* ScriptSystem::BuiltInFacts(std::string_view key) {
    const std::size_t sizes[3] = {reserved.size(), constants.size(), methods.size()};
    // The table is also rebuilt while it is empty, which covers the first call.
    if (!std::equal(std::begin(sizes), std::end(sizes), std::begin(builtInsFrom_)) || builtIns_.empty()) {
        builtIns_.clear();
        reserved.forEach([this](const std::string& word, TTokenKind id) { builtIns_.at(word).reserved = id; });
        constants.forEach([this](const std::string& name, const TConstItem& item) { builtIns_.at(name).constant = &item; });
        methods.ForEach([this](const std::string& name, TMethodItem& entry) { builtIns_.at(name).method = &entry; });
        // The sizes are recorded only after all three lists have filled the table.
        std::copy(std::begin(sizes), std::end(sizes), std::begin(builtInsFrom_));
    }
    return builtIns_.find(key);
}

bool ScriptSystem::Check(const CheckRequest& request) {
    RefreshWindowNames();
    switch (request.scope) {
    case CheckScope::InitCommands:
        // The initialisation commands declare the globals anew, so the old ones are dropped first;
        // a project file keeps them.
        globals.clear();
        return shared_->CheckText(request);
    case CheckScope::ProjectFile:
        return shared_->CheckText(request);
    case CheckScope::Text:
        break;
    }
    errors.ClearErrors();
    for (const Diagnostic& found : request.foundBefore)
        errors.Report(found);
    // Only faults make the check fail; other diagnostics found before are reported but passed
    // stays true.
    bool passed = std::none_of(request.foundBefore.begin(), request.foundBefore.end(),
                               [](const Diagnostic& found) { return found.isFault(); });
    if (request.checksText) {
        TAnalysisCls analyser(*this);
        for (const DeclaredLocal& local : request.locals)
            analyser.DeclareLocal(local.name, local.type, {}, local.value);
        // CheckText is called before the && so the text is checked even when an earlier fault
        // already failed the request.
        passed = analyser.CheckText(request) && passed;
    }
    errors.ConcludeCheck();
    return passed;
}

} // namespace hanu::script
