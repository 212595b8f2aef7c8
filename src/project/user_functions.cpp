#include "project/user_functions.h"

#include "objects/object_kind.h"
#include "objects/unique_names.h"
#include "platform/codepage.h"
#include "library/catalogue_callbacks.h"
#include "platform/library_exports.h"
#include "project/io_object.h"
#include "project/project_texts.h"
#include "script/analysis.h"
#include "script/errors.h"
#include "script/script_system.h"

#include <algorithm>
#include <filesystem>

namespace hanu::project {
namespace {

using script::TToken;
using script::TTokenKind;

std::string SlotProperty(const char* format, int slot) {
    std::string name = format;
    name.replace(name.find('#'), 1, std::to_string(slot));
    return name;
}

bool IsFunctionKeyword(TTokenKind kind) { return kind >= script::kwFunctionHead && kind <= script::kwTruthFunction; }

bool IsTypeWord(TTokenKind kind) {
    return kind == script::kwText || kind == script::kwNumber || kind == script::kwAny || kind == script::kwTruth;
}

script::TTypeCode TypeOfWord(const TToken& token) {
    switch (token.kind) {
    case script::kwText: return script::kTypeText;
    case script::kwNumber: return script::kTypeNumber;
    case script::kwAny: return script::kTypeAny;
    case script::kwTruth: return script::kTypeTruth;
    default: return static_cast<script::TTypeCode>(token.value.toNumber()); // a ㅎ… type name
    }
}

bool IsName(const TToken& token) {
    return token.kind != script::tkError && !token.name.empty() &&
           objects::isScriptNameStart(static_cast<unsigned char>(token.name.front()));
}

// A scratch checker over one head.
class HeadReader {
public:
    HeadReader(script::ScriptSystem& system, std::string_view head) : analyser_(system) { analyser_.Normalise(head); }
    TToken Next() { return analyser_.NextToken(); }
    TToken Peek() { return analyser_.PeekToken(); }
    void Report(int code) { analyser_.ReportError(code); }

private:
    script::TAnalysisCls analyser_;
};

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

script::TMethodCallback ReportType(script::TTypeCode type) {
    return [type](script::ScriptObject*, script::TMethodArgs&, TToken& result) {
        result.kind = static_cast<TTokenKind>(type);
        result.value = library::representativeValue(type);
    };
}

// The value a parameter is declared with while its function is checked.
script::Value ParameterValue(script::TTypeCode type) {
    if (type == script::kTypeTruth)
        return script::Value(false);
    if (type == script::kTypeText)
        return script::Value(std::string(" "));
    return script::Value(std::int32_t{0});
}

void CheckLibrary(TInOutObject& project, const objects::Component& function, const std::string& functionName) {
    const std::string libraryName = function.GetText("DLLName");
    const std::string folder = project.Paths().ExecuteFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    script::TErrorList& errors = project.Script()->errors;
    const std::string onDisk = codepage::cp949ToUtf8Lossy(libraryName);
    const auto path = platform::FindLibrary(onDisk, folder);
    const auto exports = path ? platform::ReadLibraryExports(*path) : std::nullopt;
    if (!exports) {
        errors.AddLine(script::DllNotFoundLine() + "(" + libraryName + ")");
        return;
    }
    const std::string utf8Name = codepage::cp949ToUtf8Lossy(functionName);
    const bool found = std::any_of(exports->begin(), exports->end(), [&](const std::string& name) {
        return name == functionName || name == utf8Name;
    });
    if (!found)
        errors.AddLine(script::DllFunctionMissingLine() + "(" + libraryName + ", " + functionName + ")");
}

} // namespace

std::string FunctionHead(const objects::Component& function, int slot) {
    return function.GetText(SlotProperty("Fun#Head", slot));
}

std::string FunctionBody(const objects::Component& function, int slot) {
    return function.GetText(SlotProperty("Fun#", slot));
}

std::string FunctionName(script::ScriptSystem& system, const objects::Component& function, int slot) {
    const std::string head = FunctionHead(function, slot);
    if (IsBlank(head))
        return {};
    HeadReader reader(system, head);
    if (!IsFunctionKeyword(reader.Next().kind)) {
        reader.Report(script::errBadFunctionHead);
        return {};
    }
    if (reader.Next().kind != ':') {
        reader.Report(script::errColonExpected);
        return {};
    }
    const TToken name = reader.Next();
    if (!IsName(name)) {
        reader.Report(script::errBadFunctionHead);
        return {};
    }
    const TTokenKind after = reader.Peek().kind;
    if (after != '(' && after != ';' && after != script::tkEnd)
        reader.Report(script::errSemicolonExpected);
    return name.name;
}

int HeadKeywordCode(script::ScriptSystem& system, const objects::Component& function, int slot) {
    const std::string head = FunctionHead(function, slot);
    if (IsBlank(head))
        return 0;
    HeadReader reader(system, head);
    const TTokenKind kind = reader.Peek().kind;
    return IsFunctionKeyword(kind) ? static_cast<int>(kind) : 0;
}

std::string HeadKeyword(script::ScriptSystem& system, const objects::Component& function, int slot) {
    const std::string head = FunctionHead(function, slot);
    if (IsBlank(head))
        return {};
    HeadReader reader(system, head);
    const TToken token = reader.Peek();
    return IsFunctionKeyword(token.kind) ? token.name : std::string();
}

script::TTypeCode ResultTypeOf(int keywordCode) {
    switch (keywordCode) {
    case script::kwTextFunction: return script::kTypeText;
    case script::kwNumberFunction: return script::kTypeNumber;
    case script::kwTruthFunction: return script::kTypeTruth;
    default: return script::kTypeNone;
    }
}

std::optional<script::TMethodItem> BuildEntry(script::ScriptSystem& system, const objects::Component& function,
                                               std::string_view key, std::vector<std::string>* parameterNames) {
    const std::size_t point = key.find('.');
    if (point == std::string_view::npos)
        return std::nullopt;
    const std::string_view owner = key.substr(0, point);
    const std::string_view wanted = key.substr(point + 1);
    if (objects::KindOfClassName(owner) != objects::kind::Function && !SameName(owner, function.QVName()))
        return std::nullopt;
    int slot = 0;
    for (; slot < kFunctionSlots; ++slot) {
        const std::string name = FunctionName(system, function, slot);
        if (!name.empty() && SameName(name, wanted))
            break;
    }
    if (slot == kFunctionSlots)
        return std::nullopt;

    script::TMethodItem entry;
    HeadReader reader(system, FunctionHead(function, slot));
    const TToken keyword = reader.Next();
    entry.kind = keyword.kind == script::kwFunctionHead ? script::tkProcedure : script::tkFunction;
    entry.callback = ReportType(ResultTypeOf(static_cast<int>(keyword.kind)));
    std::vector<std::string> names;
    auto finish = [&]() -> std::optional<script::TMethodItem> {
        entry.argCount = static_cast<std::int32_t>(names.size());
        if (parameterNames)
            *parameterNames = names;
        return entry;
    };
    if (reader.Peek().kind != ':') {
        reader.Report(script::errColonExpected);
        return finish();
    }
    reader.Next(); // ':'
    reader.Next(); // the name
    if (reader.Peek().kind != '(')
        return finish();
    reader.Next(); // '('
    const TTokenKind first = reader.Peek().kind;
    if (!IsTypeWord(first) && first != script::tkTypeName)
        reader.Report(script::errBadArgument);

    script::TTypeCode type = script::kTypeNone;
    for (;;) {
        const TToken token = reader.Next();
        if (IsTypeWord(token.kind) || token.kind == script::tkTypeName) {
            type = TypeOfWord(token);
            if (reader.Next().kind != ':') {
                reader.Report(script::errColonExpected);
                break;
            }
        } else if (token.kind == script::tkUndeclared) {
            if (names.size() >= static_cast<std::size_t>(script::kMaxArguments)) {
                reader.Report(script::errBadArgument);
                break;
            }
            entry.argTypes[names.size()] = type;
            names.push_back(token.name);
            const TTokenKind next = reader.Peek().kind;
            if (next != ')' && next != ',' && next != ';') {
                reader.Report(script::errBadArgument);
                break;
            }
        } else if (token.kind == ',') {
            if (reader.Peek().kind != script::tkUndeclared) {
                reader.Report(script::errBadArgument);
                break;
            }
        } else if (token.kind == ';') {
            if (!IsTypeWord(reader.Peek().kind)) {
                reader.Report(script::errBadArgument);
                break;
            }
        } else if (token.kind == ')') {
            break;
        } else if (token.kind == script::tkEnd) {
            reader.Report(script::errCloseBracketExpected);
            break;
        } else {
            reader.Report(script::errBadArgument);
            break;
        }
    }
    return finish();
}

script::TMethodCallback DesignTimeResult(int keywordCode) {
    switch (keywordCode) {
    case script::kwTextFunction:
        return [](script::ScriptObject*, script::TMethodArgs&, TToken& result) {
            result.kind = script::kTypeText;
            result.value = script::Value(std::string(" "));
        };
    case script::kwNumberFunction:
        return [](script::ScriptObject*, script::TMethodArgs&, TToken& result) {
            result.kind = script::kTypeNumber;
            result.value = script::Value(std::int32_t{1});
        };
    case script::kwTruthFunction:
        return [](script::ScriptObject*, script::TMethodArgs&, TToken& result) {
            result.kind = script::kTypeTruth;
            result.value = script::Value(false);
        };
    default:
        return [](script::ScriptObject*, script::TMethodArgs&, TToken& result) {
            result.kind = script::kTypeNone;
            result.value = script::Value();
        };
    }
}

void CheckFunction(TInOutObject& project, objects::Component& function, int slot) {
    script::ScriptSystem& system = *project.Script();
    try {
        system.errors.ClearErrors();
        const std::string name = FunctionName(system, function, slot);
        std::vector<std::string> parameters;
        const auto entry = name.empty() ? std::nullopt
                                        : BuildEntry(system, function, std::string(kFunctionClassName) + "." + name,
                                                     &parameters);
        if (!entry) {
            system.errors.AddLine(script::NoFunctionHeadLine());
        } else {
            script::TAnalysisCls analyser(system);
            if (entry->kind == script::tkFunction) {
                const script::TTypeCode result = ResultTypeOf(HeadKeywordCode(system, function, slot));
                analyser.DeclareLocal(text(Text::ResultVariable), result, {}, script::initialValue(result));
            }
            for (std::size_t i = 0; i < parameters.size(); ++i)
                analyser.DeclareLocal(parameters[i], entry->argTypes[i], {}, ParameterValue(entry->argTypes[i]));
            if (!function.GetText("DLLName").empty())
                CheckLibrary(project, function, name);
            analyser.CheckText(&project.ScriptObjectOf(function), name, FunctionBody(function, slot));
        }
        if (system.errors.empty())
            system.errors.AddLine(script::SuccessLine());
    } catch (const std::exception&) {
        project.Ask().Ask(text(Text::DebugCheckFailed), std::string(kErrorBoxCaption), PromptButtons::Ok,
                          PromptIcon::Error);
    }
}

} // namespace hanu::project
