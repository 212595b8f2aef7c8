// TAnalysisCls, the checker of the command language. It reads a command text exactly as
// the user typed it through its scanner (scanner.h), classifies every name against the
// symbol tables, evaluates every
// expression to a type code and a representative value, walks the statements once in
// text order, and reports every problem through the error list with its line.
//
// An instance checks one text at a time. Every event or function check uses a fresh
// instance; the shared instance of ScriptSystem checks the initialisation commands and
// runs the command part of project files. ScriptSystem::Check is the way in.
#pragma once

#include "script/check_request.h"
#include "script/const_list.h"
#include "script/method_list.h"
#include "script/name_facts.h"
#include "script/errors.h"
#include "script/label_list.h"
#include "script/scanner.h"
#include "script/token.h"
#include "script/var_list.h"

#include <cstdint>
#include <memory>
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

    // --- Tokens -------------------------------------------------------------------
    // The next token, classified; the scan position moves past it.
    TToken NextToken();
    // Moves past the next token, as NextToken does, without making a copy of it.
    void skipToken();
    // When the next token is a one-byte symbol or ':=', moves past it and returns its kind
    // (tkEnd at the end of the text, without moving); otherwise returns 0.
    TTokenKind passSymbol();
    // The next token without moving the scan position.
    TToken PeekToken();
    void SkipBlanksAndComments() { scanner_.SkipBlanksAndComments(); }
    bool IsKnownName(std::string_view name) const;
    int LineOfStatement() { return scanner_.LineOfStatement(); }

    // --- Expressions --------------------------------------------------------------
    TToken EvaluateExpression();
    TToken EvaluateArithmetic();
    TToken EvaluateSubText(std::string_view text);
    // From a '(' at the scan position, the text up to the matching ')'; false after an
    // error (6 for unbalanced [ ], 39 when the text ends first) or without a '('.
    bool CollectBracketText(std::string& out);

    // --- Symbols ------------------------------------------------------------------
    // Declares a local variable with a value (event and function parameters).
    TVarItem& DeclareLocal(std::string_view name, TTypeCode type, std::span<const std::int32_t> dims, Value value);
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
    std::size_t position() const { return scanner_.position(); }

private:
    friend class NestingGuard;

    // The state saved while a sub-text is evaluated.
    struct TQVProcess {
        ScriptObject* currentObject;
        int peekDepth;
        std::string addressedWindow;
        ScriptObject* window;
        TScanner::Displaced text;
    };

    // The sizes (and the window names' revision) the facts were found with.
    struct TableStamp {
        std::size_t reserved = 0, constants = 0, methods = 0, windowNames = 0;
        bool operator==(const TableStamp&) const = default;
    };

    // One node of the arithmetic evaluator's operator stack: an operator byte, a bracket,
    // or an operand whose kind is its type code.
    struct TOpStack {
        TTokenKind kind;
        Value value;
        TItem item;
    };
    // Operator stacks kept for reuse, one per nesting level of the evaluator.
    class OpStackLease;

    // The result of a member chain (or of an operand that may start one).
    struct ChainResult {
        TToken value;                             // kind 999 after an error
        script::TMethodItem* property = nullptr; // set when the chain ends in a property
        ScriptObject* owner = nullptr;            // the object the last member belongs to
        bool registryProperty = false;
    };

    void install(std::string_view text);
    // Reads `text` in place of the current text until restoreState.
    TQVProcess enterSubText(std::string text);
    void restoreState(TQVProcess& saved);

    // Token pieces (tokens.cpp).
    NameFacts& factsOf(std::string_view name);
    // Notes a local just created (when the list grew from `localsBefore`) in the memo.
    void noteLocal(std::string_view name, TVarItem& variable, std::size_t localsBefore);
    const TToken& peekToken();
    void resolveName(TToken& token);
    bool resolveObjectName(TToken& token, NameFacts& facts);
    void readArrayElement(TToken& token, TVarItem& variable);
    void composeSuffix(std::string& name);
    void skipErrorRest() { scanner_.SkipToStatementEnd(); }
    // True when a registry entry's callback is to run now. A look-ahead runs none, and the
    // token it is reading is then not kept for the real read.
    bool callbackRuns(const script::TMethodItem& entry);
    void runCallback(script::TMethodItem& entry, ScriptObject* owner, TToken& result);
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

    TScanner scanner_;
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
    int deepestNesting_ = 0; // the deepest nesting since the current look-ahead began
    static constexpr int kNestingMargin = 20;
    bool errorInText_ = false;
    std::uint64_t callbacks_ = 0;      // registry callbacks run so far

    // What the tables that stay put while a text is checked say about each spelling met:
    // the reserved words, the window names, the named constants and the registry always;
    // the locals and the objects of the checked window as long as they are known not to
    // have changed. Emptied with each text.
    NameFactsTable nameFacts_;
    std::size_t localsNoted_ = 0; // locals noted in the memo: all of them while it equals locals_.size()
    std::string key_;             // scratch buffer for upper-casing
    TableStamp factsStamp_;
    std::uint64_t factsGeneration_ = 0;
    std::vector<std::unique_ptr<std::vector<TOpStack>>> opStacks_;
    std::size_t opStacksInUse_ = 0;
    TToken peeked_; // the last token peeked that the cache does not hold

    // Tokens already scanned by a look-ahead of the current statement, by position, so
    // that reading them again costs no second classification (an array element's index
    // included). Only tokens whose scan reported nothing, composed no suffix and skipped
    // no callback are kept, so the real read would give the same token; any change to the
    // tables, the variables or the working text empties the cache.
    struct CachedToken {
        std::size_t start;
        TToken token;
    };
    static constexpr std::size_t kTokenCacheSize = 64;
    std::vector<CachedToken> tokenCache_; // never grows past its reserve
    mutable std::size_t cacheHint_ = 0;   // where the next search of the cache starts
    // No entry starts after this: a token further on, which a forward read mostly meets, is
    // known to be missing without a search.
    std::size_t cacheFurthest_ = 0;
    int suppressedErrors_ = 0; // errors a look-ahead did not report
    bool impureScan_ = false;  // the current scan composed a suffix or skipped a callback
    void invalidateTokens() {
        tokenCache_.clear();
        cacheFurthest_ = 0;
    }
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
