// The compiler: a command text becomes flat code once, on its first run. It reads the text
// with the checker's lexical rules (script/lexeme.h), resolves names in the checker's order
// (reserved words, windows outside the initialisation commands, objects of the current
// window, named constants, locals, globals, labels, built-ins) against the checker's own
// tables, and never tracks values. A structural fault a built text should not have
// becomes a Fail instruction at that statement: the text runs up to it and then reports
// the checker's code there.
#pragma once

#include "runtime/core/compile/code.h"
#include "script/check_request.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace hanu::script {
class ScriptSystem;
}

namespace hanu::runtime::core {

// The program's global variables: declared by the initialisation commands, shared by
// every text. Slots never move.
class GlobalTable {
public:
    struct Global {
        std::string name;
        TTypeCode type = 0;
        bool array = false;
    };
    int find(const std::string& upperName) const;
    int add(std::string name, TTypeCode type, bool array);
    const Global& at(int slot) const { return items_[static_cast<std::size_t>(slot)]; }
    std::size_t size() const { return items_.size(); }

private:
    std::vector<Global> items_;
    std::unordered_map<std::string, int> index_;
};

struct CompileScope {
    std::string windowName;    // design name of the text's window; empty for none
    bool initCommands = false; // declarations make globals; window names are not names
    std::vector<script::DeclaredLocal> predeclared; // event parameters, or 결과 and the parameters
};

CompiledText Compile(std::string_view text, const CompileScope& scope, script::ScriptSystem& system,
                     GlobalTable& globals);

// The line of a statement starting at `offset`: with CR bytes in the text, 1 + the CR
// bytes before it; otherwise its piece ordinal, counted by the compiler.
int TypedLineOf(std::string_view text, std::size_t offset);

} // namespace hanu::runtime::core
