/*
 * Reads the declaration lines of a user-function object's slots with a private TAnalysisCls. A
 * Collector turns the analyser's diagnostics into HeadFault records. ReadName yields a head's
 * keyword and name, and ReadEntry yields its call entry with parameter names and types. FindSlot,
 * UserFunctions and FunctionCheck scan heads in slot order and take the first head whose name
 * matches after upperName. Every read clears the shared collector and moves its faults into the
 * result, so reads on one reader must not overlap.
 */
#include "script/function_head.h"

#include "objects/unique_names.h"
#include "platform/codepage.h"
#include "script/analysis.h"
#include "script/names.h"
#include "script/script_system.h"

#include <algorithm>
#include <optional>

namespace hanu::script {
namespace {

// Relies on the function keywords being consecutive token kinds from kwFunctionHead to
// kwTruthFunction; a keyword outside that range is not taken as a head.
bool IsFunctionKeyword(TTokenKind kind) { return kind >= kwFunctionHead && kind <= kwTruthFunction; }

bool IsTypeWord(TTokenKind kind) { return kind == kwText || kind == kwNumber || kind == kwAny || kind == kwTruth; }

TTypeCode TypeOfWord(const TToken& token) {
    switch (token.kind) {
    case kwText: return kTypeText;
    case kwNumber: return kTypeNumber;
    case kwAny: return kTypeAny;
    case kwTruth: return kTypeTruth;
    // Only tkTypeName reaches this branch from ReadEntry, and its token value holds the type code
    // as a number.
    default: return static_cast<TTypeCode>(token.value.toNumber()); // a ㅎ… type name
    }
}

// The first byte is cast to unsigned char so bytes above 127 are classified as unsigned values,
// not negative ones.
bool IsName(const TToken& token) {
    return token.kind != tkError && !token.name.empty() &&
           objects::isScriptNameStart(static_cast<unsigned char>(token.name.front()));
}

// An empty view counts as blank, since all_of is true on an empty range.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// The value a parameter holds while its function is checked.
Value ParameterValue(TTypeCode type) {
    // Each type gets a fixed sample value so the body check sees a typed value; number, kTypeAny
    // and any other type fall through to the integer 0.
    if (type == kTypeTruth)
        return Value(false);
    if (type == kTypeText)
        return Value(std::string(" "));
    return Value(std::int32_t{0});
}

} // namespace

// Keeps the faults of the head being read.
class FunctionHeadReader::Collector final : public DiagnosticSink {
public:
    // Only code and line are kept; FunctionCheck adds the place when it turns them back into
    // diagnostics.
    void Report(const Diagnostic& diagnostic) override { faults.push_back({diagnostic.code, diagnostic.line}); }
    std::vector<HeadFault> faults;
};

FunctionHeadReader::FunctionHeadReader(ScriptSystem& system)
    : collector_(std::make_unique<Collector>()), analyser_(std::make_unique<TAnalysisCls>(system)) {
    // From here on, every error the analyser reports during ReadName or ReadEntry lands in
    // collector_->faults.
    analyser_->ReportTo(*collector_);
}

// Defined here, where Collector and TAnalysisCls are complete, because unique_ptr needs the full
// types to delete them.
FunctionHeadReader::~FunctionHeadReader() = default;

HeadName FunctionHeadReader::ReadName(std::string_view head) {
    HeadName result;
    // Returns before touching the collector, so the result has no keyword, no name and no faults.
    if (IsBlank(head))
        return result;
    // Faults from an earlier read are dropped before Normalise loads the new head into the
    // analyser.
    collector_->faults.clear();
    analyser_->Normalise(head);
    TAnalysisCls& reader = *analyser_;
    const TToken keyword = reader.NextToken();
    if (IsFunctionKeyword(keyword.kind)) {
        result.keyword = keyword.kind;
        result.keywordText = keyword.name;
        // On a missing ':' or a bad name, result.name stays empty, which callers treat as a head
        // that names no function.
        if (reader.NextToken().kind != ':') {
            reader.ReportError(errColonExpected);
        } else if (const TToken name = reader.NextToken(); !IsName(name)) {
            reader.ReportError(errBadFunctionHead);
        } else {
            // The token after the name is only peeked; anything other than '(', ';' or the end is
            // reported, yet the name is still returned.
            const TTokenKind after = reader.PeekToken().kind;
            if (after != '(' && after != ';' && after != tkEnd)
                reader.ReportError(errSemicolonExpected);
            result.name = name.name;
        }
    } else {
        reader.ReportError(errBadFunctionHead);
    }
    // The moved-from vector is cleared again at the start of the next read.
    result.faults = std::move(collector_->faults);
    return result;
}

HeadEntry FunctionHeadReader::ReadEntry(std::string_view head) {
    HeadEntry result;
    TMethodItem& entry = result.entry;
    std::vector<std::string>& names = result.parameterNames;
    collector_->faults.clear();
    analyser_->Normalise(head);
    TAnalysisCls& reader = *analyser_;
    // This is the single exit: argCount is set from the names read so far, so a head broken
    // mid-list keeps the parameters read before the fault.
    const auto finish = [&]() -> HeadEntry {
        entry.argCount = static_cast<std::int32_t>(names.size());
        result.faults = std::move(collector_->faults);
        return std::move(result);
    };

    const TToken keyword = reader.NextToken();
    // The keyword is not validated here; only 함수 gives a procedure, and any other token gives a
    // function.
    entry.kind = keyword.kind == kwFunctionHead ? tkProcedure : tkFunction;
    entry.callback = DesignTimeResult(keyword.kind);
    if (reader.PeekToken().kind != ':') {
        reader.ReportError(errColonExpected);
        return finish();
    }
    reader.NextToken(); // ':'
    // The name is skipped unchecked; without a following '(' the head has no parameters and
    // argCount becomes 0.
    reader.NextToken(); // the name
    if (reader.PeekToken().kind != '(')
        return finish();
    reader.NextToken(); // '('
    // The fault is reported, but the loop still runs; a leading name then gets kTypeNone.
    const TTokenKind first = reader.PeekToken().kind;
    if (!IsTypeWord(first) && first != tkTypeName)
        reader.ReportError(errBadArgument);

    // type carries over within a group: in (number: a, b; text: c), a and b get kTypeNumber and c
    // gets kTypeText.
    TTypeCode type = kTypeNone;
    for (;;) {
        const TToken token = reader.NextToken();
        if (IsTypeWord(token.kind) || token.kind == tkTypeName) {
            type = TypeOfWord(token);
            if (reader.NextToken().kind != ':') {
                reader.ReportError(errColonExpected);
                break;
            }
        } else if (token.kind == tkUndeclared) {
            // Checked before argTypes[names.size()] is written, which keeps the index below
            // kMaxArguments.
            if (names.size() >= static_cast<std::size_t>(kMaxArguments)) {
                reader.ReportError(errBadArgument);
                break;
            }
            entry.argTypes[names.size()] = type;
            names.push_back(token.name);
            const TTokenKind next = reader.PeekToken().kind;
            if (next != ')' && next != ',' && next != ';') {
                reader.ReportError(errBadArgument);
                break;
            }
        } else if (token.kind == ',') {
            if (reader.PeekToken().kind != tkUndeclared) {
                reader.ReportError(errBadArgument);
                break;
            }
        } else if (token.kind == ';') {
            // After ';' a new group must start with a type word.
            if (!IsTypeWord(reader.PeekToken().kind)) {
                reader.ReportError(errBadArgument);
                break;
            }
        } else if (token.kind == ')') {
            break;
        } else if (token.kind == tkEnd) {
            reader.ReportError(errCloseBracketExpected);
            break;
        } else {
            reader.ReportError(errBadArgument);
            break;
        }
    }
    return finish();
}

// Heads up to the match are read through ReadName, so earlier heads contribute their faults too;
// heads after the match are not read.
int FunctionHeadReader::FindSlot(std::span<const std::string> heads, std::string_view name,
                                 std::vector<HeadFault>& faults) {
    const std::string wanted = upperName(name);
    for (std::size_t slot = 0; slot < heads.size(); ++slot) {
        HeadName head = ReadName(heads[slot]);
        faults.insert(faults.end(), head.faults.begin(), head.faults.end());
        if (!head.name.empty() && upperName(head.name) == wanted)
            return static_cast<int>(slot);
    }
    return -1;
}

// kwFunctionHead and any non-keyword give kTypeNone, the result type of a procedure.
TTypeCode ResultTypeOf(TTokenKind keyword) {
    switch (keyword) {
    case kwTextFunction: return kTypeText;
    case kwNumberFunction: return kTypeNumber;
    case kwTruthFunction: return kTypeTruth;
    default: return kTypeNone;
    }
}

TMethodCallback DesignTimeResult(TTokenKind keyword) {
    const TTypeCode type = ResultTypeOf(keyword);
    Value value;
    if (type == kTypeText)
        value = Value(std::string(" "));
    else if (type == kTypeNumber)
        value = Value(std::int32_t{1});
    else if (type == kTypeTruth)
        value = Value(false);
    // The value is built once and captured by copy, so every call writes the same result; for 실수함수
    // the token kind becomes kTypeNumber cast to a token kind, and the value becomes 1.
    return [type, value](ScriptObject*, TMethodArgs&, TToken& result) {
        result.kind = static_cast<TTokenKind>(type);
        result.value = value;
    };
}

// Blank or faulty heads are skipped, and a repeated name keeps only the first head's entry.
// ReadEntry then reads that head a second time for its parameters.
std::vector<UserFunction> UserFunctions(ScriptSystem& system, std::span<const std::string> heads) {
    FunctionHeadReader reader(system);
    std::vector<UserFunction> functions;
    for (const std::string& head : heads) {
        std::string name = reader.ReadName(head).name;
        if (name.empty())
            continue;
        const std::string key = upperName(name);
        const bool known = std::any_of(functions.begin(), functions.end(),
                                       [&](const UserFunction& function) { return upperName(function.name) == key; });
        if (!known)
            functions.push_back({std::move(name), reader.ReadEntry(head).entry});
    }
    return functions;
}

CheckRequest FunctionCheck(ScriptSystem& system, ScriptObject* object, CheckPlace place,
                           std::span<const std::string> heads, int slot, std::string_view body) {
    // Refreshes the window names before any head is read, so names are classified against the
    // current list.
    system.RefreshWindowNames();
    FunctionHeadReader reader(system);
    CheckRequest request;
    request.object = object;
    request.place = std::move(place);
    request.text = body;

    // slot is used as an index without a range check, so it must lie within heads.
    const HeadName own = reader.ReadName(heads[static_cast<std::size_t>(slot)]);
    std::vector<HeadFault> faults = own.faults;
    // The entry comes from the first slot with this name, not necessarily this slot: checking
    // index 2 when index 0 has the same name uses index 0's parameters.
    const int found = own.name.empty() ? -1 : reader.FindSlot(heads, own.name, faults);
    std::optional<HeadEntry> entry;
    if (found >= 0) {
        entry = reader.ReadEntry(heads[static_cast<std::size_t>(found)]);
        faults.insert(faults.end(), entry->faults.begin(), entry->faults.end());
    }
    for (const HeadFault& fault : faults)
        request.foundBefore.push_back(Diagnostic::Fault(fault.code, request.place, {}, fault.line));
    // Without an entry the body text is not checked; the request carries only the faults and the
    // missing-head line.
    if (!entry) {
        request.foundBefore.push_back(Diagnostic::NoFunctionHead());
        request.checksText = false;
        return request;
    }

    request.context = own.name;
    if (entry->entry.kind == tkFunction) {
        // The result variable is typed by this slot's keyword, not by the found slot's.
        const TTypeCode result = ResultTypeOf(own.keyword);
        request.locals.push_back({ResultVariableName(), result, initialValue(result)});
    }
    for (std::size_t i = 0; i < entry->parameterNames.size(); ++i) {
        // argTypes is indexed by position, matching the order of parameterNames.
        const TTypeCode type = entry->entry.argTypes[i];
        request.locals.push_back({entry->parameterNames[i], type, ParameterValue(type)});
    }
    return request;
}

const std::string& ResultVariableName() {
    // Converted once on first use; a function-local static is initialised thread-safely in C++11
    // and later.
    static const std::string name = platform::codepage::utf8ToCp949("결과");
    return name;
}

} // namespace hanu::script
