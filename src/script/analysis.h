// TAnalysisCls, the checker of the command language. It scans a command text exactly as
// the user typed it, classifies every name against the symbol tables, evaluates every
// expression to a type code and a representative value, walks the statements once in
// text order, and reports every problem through the error list with its line.
//
// An instance checks one text at a time. Every event or function check uses a fresh
// instance; the shared instance of ScriptSystem checks the initialisation commands and
// runs the command part of project files. ScriptSystem::Check is the way in.
#pragma once

#include "script/check_request.h"
#include "script/method_list.h"
#include "script/errors.h"
#include "script/label_list.h"
#include "script/token.h"
#include "script/var_list.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::script {

class ScriptSystem;
class ScriptObject;

// Deeper nesting of brackets, blocks, calls or conditions than this is reported as
// error 12 instead of exhausting the stack.
constexpr int kMaxNesting = 100;

class TAnalysisCls {
public:
    explicit TAnalysisCls(ScriptSystem& system);
    TAnalysisCls(const TAnalysisCls&) = delete;
    TAnalysisCls& operator=(const TAnalysisCls&) = delete;

    // --- Texts --------------------------------------------------------------------
    // Returns the normalised text and installs it as the working text.
    std::string Normalise(std::string_view text);
    // Runs the statement loop over the request's text with its object, place, context
    // and scope (its locals are declared by the caller). True when nothing was reported.
    bool CheckText(const CheckRequest& request);
    // Checks one statement at the scan position.
    void CheckStatement();

    // --- Scanner ------------------------------------------------------------------
    TToken NextToken();
    TToken PeekToken();
    void SkipBlanksAndComments();
    bool IsKnownName(std::string_view name) const;
    int LineOfStatement();

    // --- Expressions --------------------------------------------------------------
    TToken EvaluateExpression();
    TToken EvaluateArithmetic();
    TToken EvaluateSubText(std::string_view text);
    // From a '(' at the scan position, the text up to the matching ')'; false after an
    // error (6 for unbalanced [ ], 39 when the text ends first).
    bool CollectBracketText(std::string& out);

    // --- Symbols ------------------------------------------------------------------
    // Declares a local variable with a value (event and function parameters).
    TVarItem& DeclareLocal(std::string_view name, TTypeCode type, std::span<const std::int32_t> dims, Value value);
    TVarList& locals() { return locals_; }
    TLabelList& labels() { return labels_; }

    // --- Errors -------------------------------------------------------------------
    // Moves the scan position to the next ';' or CR, computes the line and reports the
    // fault with the place and context of the current text.
    void ReportError(int code);
    // Where faults go; the error list of the script system unless changed.
    void ReportTo(DiagnosticSink& sink) { sink_ = &sink; }
    // True when an error was reported since the current text was installed.
    bool errorInText() const { return errorInText_; }

    // --- State --------------------------------------------------------------------
    const std::string& context() const { return context_; }
    std::size_t position() const { return pos_; }

private:
    friend class NestingGuard;

    // The scanner state saved while a sub-text is evaluated.
    struct TQVProcess {
        ScriptObject* currentObject;
        int peekDepth;
        std::string addressedWindow;
        ScriptObject* window;
        std::size_t position;
        std::string working;
    };

    // The result of a member chain (or of an operand that may start one).
    struct ChainResult {
        TToken value;                             // kind 999 after an error
        script::TMethodItem* property = nullptr; // set when the chain ends in a property
        ScriptObject* owner = nullptr;            // the object the last member belongs to
        bool registryProperty = false;
    };

    void install(std::string_view text);
    TQVProcess saveState();
    void restoreState(TQVProcess& saved);

    // Scanner pieces (scanner.cpp).
    void scanString(TToken& token);
    void scanWord(TToken& token);
    void resolveName(TToken& token);
    bool resolveObjectName(TToken& token);
    void readArrayElement(TToken& token, TVarItem& variable);
    void composeSuffix(std::string& name);
    void skipErrorRest();
    bool peekIs(TTokenKind kind);
    TTokenKind peekKind();
    void accept(const TToken& token);

    // Expression pieces (expressions.cpp, conditions.cpp, calls.cpp).
    bool lookAheadIsCondition();
    TToken parseCondition();
    TToken parseConditionItem();
    TToken parseComparison();
    ChainResult resolveOperand(TToken token);
    TToken callBuiltIn(TToken nameToken, script::TMethodItem& entry, ScriptObject* owner);
    TToken readProperty(script::TMethodItem& entry, ScriptObject* owner, const TToken& nameToken);
    ChainResult resolveMemberChain(TToken start);
    ChainResult resolveCast(TToken typeToken);
    std::string memberName();

    // Statement pieces (statements.cpp, declarations.cpp).
    void checkBody();
    void checkIf();
    void checkWhile();
    void checkRepeat();
    void checkDeclaration(TTypeCode type);
    bool checkInitialiser(TVarItem& variable);
    void checkLabel(const TToken& first);
    void checkAssignment(TToken target);
    void checkObjectStatement(TToken first);
    void checkPropertyAssignment(const ChainResult& chain);
    void checkProjectName();
    void checkSemicolon();
    bool collectCondition(std::string& text);
    bool isDeclaringGlobals() const;

    ScriptSystem& system_;
    DiagnosticSink* sink_;
    TVarList locals_;
    TLabelList labels_;

    // Scanner state.
    std::string typed_;   // the text as typed (line counting only)
    std::string working_; // the working text
    std::size_t pos_ = 0;
    std::size_t statementStart_ = 0;
    int peekDepth_ = 0;
    bool resolveNames_ = true;
    bool declaring_ = false;
    std::string context_;
    CheckPlace place_;
    bool initContext_ = false;
    ScriptObject* currentObject_ = nullptr;
    ScriptObject* window_ = nullptr;   // the window that contains the current object
    std::string windowName_;
    std::string addressedWindow_;      // the window addressed by the current member chain
    int nesting_ = 0;
    bool errorInText_ = false;

    // Line counting: CR bytes of typed_ before lineCachePos_.
    std::size_t lineCachePos_ = 0;
    int lineCacheCount_ = 0;

    std::string key_; // scratch buffer for lookups

    // Tokens already scanned by a look-ahead of the current statement, by position, so
    // that reading them again costs no second classification. Only tokens whose scan
    // reported nothing and evaluated nothing are kept; any change to the tables, the
    // variables or the working text empties the cache.
    struct CachedToken {
        std::size_t start;
        TToken token;
    };
    std::vector<CachedToken> tokenCache_;
    int suppressedErrors_ = 0; // errors a look-ahead did not report
    bool impureScan_ = false;  // the current scan evaluated an index or a suffix
    void invalidateTokens() { tokenCache_.clear(); }
    const TToken* cachedToken(std::size_t start) const;
};

// Counts one level of nesting for as long as it lives; reports error 12 once the limit
// is passed.
class NestingGuard {
public:
    explicit NestingGuard(TAnalysisCls& analyser);
    ~NestingGuard() { --analyser_.nesting_; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    bool tooDeep() const { return tooDeep_; }

private:
    TAnalysisCls& analyser_;
    bool tooDeep_ = false;
};

} // namespace hanu::script
