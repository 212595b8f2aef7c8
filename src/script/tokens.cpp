// The tokens of TAnalysisCls: the text installed in its scanner, tokens read and peeked
// (with the cache of tokens a look-ahead has classified), name classification, error
// reporting.
#include "script/analysis.h"

#include "script/byte_classes.h"
#include "script/events.h"
#include "script/names.h"
#include "script/normaliser.h"
#include "script/script_system.h"

#include <algorithm>

namespace hanu::script {

// The cache is reserved to its full size and peekToken only appends while it is below that size,
// so the vector never reallocates and the references peekToken hands out into it stay valid.
TAnalysisCls::TAnalysisCls(ScriptSystem& system) : system_(system), sink_(&system.errors) {
    tokenCache_.reserve(kTokenCacheSize);
}

// Each guard raises the analyser's nesting count and records the deepest level reached. Past
// kMaxNesting it marks itself too deep and reports a syntax error; during a look-ahead that error
// is only counted.
NestingGuard::NestingGuard(TAnalysisCls& analyser) : analyser_(analyser) {
    analyser_.deepestNesting_ = std::max(analyser_.deepestNesting_, ++analyser_.nesting_);
    if (analyser_.nesting_ > kMaxNesting) {
        tooDeep_ = true;
        analyser_.ReportError(errSyntax);
    }
}

// Returns the token a look-ahead classified at this start offset, or null. Nothing is served while
// names are not resolved or a declaration is being read, because both change how words are
// classified. An offset beyond cacheFurthest_ cannot be in the cache. The search is circular: with
// 4 entries and cacheHint_ 3 it checks 3, 0, 1, 2.
const TToken* TAnalysisCls::cachedToken(std::size_t start) const {
    if (!resolveNames_ || declaring_ || tokenCache_.empty() || start > cacheFurthest_)
        return nullptr;
    // Tokens are mostly read in the order they were peeked: the search starts after the
    // last one found.
    const std::size_t count = tokenCache_.size();
    for (std::size_t n = 0, i = cacheHint_; n < count; ++n, ++i) {
        if (i >= count)
            i = 0;
        if (tokenCache_[i].start == start) {
            // The next search begins just past this hit, where the following peeked token most
            // likely sits.
            cacheHint_ = i + 1;
            return &tokenCache_[i].token;
        }
    }
    return nullptr;
}

// The cached tokens and name facts of the old text are dropped. The memo is then reseeded with
// every current local, so localsNoted_ equals the local count and resolveName can skip local
// searches for names the memo has no local for.
void TAnalysisCls::install(std::string_view text) {
    invalidateTokens();
    nameFacts_.clear();
    locals_.forEach([this](TVarItem& variable) { factsOf(variable.name).local = &variable; });
    localsNoted_ = locals_.size();
    scanner_.Install(text);
    // A newly installed text is read outside any look-ahead.
    peekDepth_ = 0;
}

std::string TAnalysisCls::Normalise(std::string_view text) {
    std::string normalised = NormaliseText(text);
    install(normalised);
    return normalised;
}

// Cached tokens hold offsets into the outer text, so they are dropped. The returned record keeps
// the current object, peek depth, addressed window and window, along with what the scanner returns
// for the sub-text, for restoreState to put back.
TAnalysisCls::TQVProcess TAnalysisCls::enterSubText(std::string text) {
    invalidateTokens();
    return TQVProcess{currentObject_, peekDepth_, addressedWindow_, window_, scanner_.EnterSubText(std::move(text))};
}

// Expects the record made by enterSubText. The addressed window is moved out of it, so the record
// is not meant to be restored twice. Cached tokens of the sub-text are dropped for the same offset
// reason.
void TAnalysisCls::restoreState(TQVProcess& saved) {
    invalidateTokens();
    currentObject_ = saved.currentObject;
    peekDepth_ = saved.peekDepth;
    addressedWindow_ = std::move(saved.addressedWindow);
    window_ = saved.window;
    scanner_.Resume(saved.text);
}

// During a look-ahead a callback would act once when peeked and again when read. It is therefore
// skipped, and the scan is marked impure so its token is not cached.
bool TAnalysisCls::callbackRuns(const script::TMethodItem& entry) {
    if (!entry.callback)
        return false;
    if (peekDepth_ > 0) {
        impureScan_ = true;
        return false;
    }
    return true;
}

void TAnalysisCls::runCallback(script::TMethodItem& entry, ScriptObject* owner, TToken& result) {
    // The counter also tells resolveObjectName that its memoised object lookups may be stale.
    ++callbacks_; // what it did to the project is not known
    entry.callback(owner, entry.args, result);
}

// --- Errors ------------------------------------------------------------------------------

void TAnalysisCls::ReportError(int code) {
    // This is called before the look-ahead check, so it runs on real reads and peeks alike;
    // peekToken moves the scanner back to the token start afterwards.
    skipErrorRest();
    if (peekDepth_ > 0) {
        ++suppressedErrors_;
        return; // a look-ahead reports nothing; the real read will
    }
    // Only a real read marks the text as faulty and sends the fault, with its place, context and
    // statement line, to the sink.
    errorInText_ = true;
    sink_->Report(Diagnostic::Fault(code, place_, context_, scanner_.LineOfStatement()));
}

// --- Tokens ----------------------------------------------------------------------------

TToken TAnalysisCls::PeekToken() { return peekToken(); }

// Scans the next token with peekDepth_ raised, then puts the scanner back at the token's start.
// The result refers either into the cache or into peeked_. The enclosing scan's impure flag and
// deepest nesting are saved and merged back afterwards, so impurity in a nested peek also taints
// the outer one.
const TToken& TAnalysisCls::peekToken() {
    scanner_.SkipBlanksAndComments();
    const std::size_t start = scanner_.position();
    if (const TToken* cached = cachedToken(start))
        return *cached;
    const int errorsBefore = suppressedErrors_;
    const bool outerImpure = impureScan_;
    const int outerDeepest = deepestNesting_;
    impureScan_ = false;
    // Depth is measured from the current level, so only this scan's own nesting decides whether it
    // is pure.
    deepestNesting_ = nesting_;
    ++peekDepth_;
    TToken token = NextToken();
    --peekDepth_;
    // A scan that came near the nesting limit might pass it when read again from deeper.
    const bool pure = !impureScan_ && suppressedErrors_ == errorsBefore &&
                      deepestNesting_ <= kMaxNesting - kNestingMargin;
    impureScan_ = outerImpure || impureScan_;
    deepestNesting_ = std::max(outerDeepest, deepestNesting_);
    // Rewinding means a peek consumes nothing.
    scanner_.SetPosition(start);
    // A token is kept only when its scan was pure, names were resolved outside a declaration, and
    // the cache has room. Once the cache is full, later peeks rescan every time.
    if (pure && resolveNames_ && !declaring_ && tokenCache_.size() < kTokenCacheSize) {
        tokenCache_.push_back({start, std::move(token)});
        cacheFurthest_ = std::max(cacheFurthest_, start);
        return tokenCache_.back().token;
    }
    // peeked_ is overwritten by the next uncached peek, so the returned reference must be used
    // before then.
    peeked_ = std::move(token);
    return peeked_;
}

// Moves past a peeked token by jumping to its recorded end offset. NextToken returns the end token
// before recording any position, so for that token the scanner jumps to the end of the text
// instead.
void TAnalysisCls::accept(const TToken& token) {
    if (token.kind != tkEnd)
        scanner_.SetPosition(static_cast<std::size_t>(token.position));
    else
        scanner_.SetPosition(scanner_.text().size());
}

bool TAnalysisCls::peekIs(TTokenKind kind) { return peekKind() == kind; }

// A PeekSymbol result of 0 means the next item is not a one-byte symbol or ':='.
TTokenKind TAnalysisCls::peekKind() {
    // A cheap look at the next token's kind for the one-byte symbols and ':='; names and
    // literals are scanned in full.
    if (const TTokenKind symbol = scanner_.PeekSymbol())
        return symbol;
    return peekToken().kind;
}

// Consumes a one-byte symbol or the two bytes of ':=' without building a token. When the next item
// is not such a symbol (0), or is the end, the position is left unchanged.
TTokenKind TAnalysisCls::passSymbol() {
    const TTokenKind symbol = scanner_.PeekSymbol();
    if (symbol != 0 && symbol != tkEnd)
        scanner_.SetPosition(scanner_.position() + (symbol == tkAssign ? 2 : 1));
    return symbol;
}

void TAnalysisCls::skipToken() {
    // A symbol and a token a look-ahead has kept are passed without a second scan.
    if (const TTokenKind symbol = passSymbol(); symbol != 0 && symbol != tkEnd)
        return;
    // A cached end token is not used here, because no end position was recorded for it.
    if (const TToken* cached = cachedToken(scanner_.position()); cached && cached->kind != tkEnd) {
        scanner_.SetPosition(static_cast<std::size_t>(cached->position));
        return;
    }
    NextToken();
}

// Reads and consumes the next token. A token a look-ahead has cached is reused by jumping to its
// recorded end; otherwise the scanner lexes the next item and its kind decides how the token is
// filled.
TToken TAnalysisCls::NextToken() {
    scanner_.SkipBlanksAndComments();
    if (const TToken* cached = cachedToken(scanner_.position())) {
        if (cached->kind != tkEnd) {
            scanner_.SetPosition(static_cast<std::size_t>(cached->position));
            return *cached;
        }
    }
    TToken token;
    const TScanner::Lexeme lexeme = scanner_.Scan();
    switch (lexeme.kind) {
    case TScanner::LexemeKind::End:
        token.kind = tkEnd;
        return token;
    case TScanner::LexemeKind::Symbol:
        token.kind = lexeme.symbol;
        // The value is the symbol as one-character text; for example '(' gives "(".
        token.value = Value(std::string(1, static_cast<char>(lexeme.symbol)));
        break;
    case TScanner::LexemeKind::Assign:
        token.kind = tkAssign;
        token.value = Value(std::string(":="));
        break;
    case TScanner::LexemeKind::String:
        token.kind = tkString;
        token.value = Value(scanner_.StringValue(lexeme));
        break;
    case TScanner::LexemeKind::Number:
        token.kind = tkNumber;
        // Numbers keep their spelling as text; conversion to a number is left to Value::toNumber.
        token.value = Value(std::string(scanner_.Spelling(lexeme)));
        break;
    case TScanner::LexemeKind::Fault:
        token.kind = tkError;
        // During a peek this only counts the fault, which makes the scan impure and keeps the
        // token out of the cache.
        ReportError(lexeme.fault);
        break;
    case TScanner::LexemeKind::Word:
        token.name.assign(scanner_.Spelling(lexeme));
        if (resolveNames_) {
            resolveName(token);
        } else {
            token.kind = tkUndeclared;
            token.value = Value(token.name);
        }
        break;
    }
    // The recorded position is the token's end offset, which accept, skipToken and the cache use
    // to move past it.
    token.position = static_cast<std::int32_t>(scanner_.position());
    return token;
}

// --- Names -------------------------------------------------------------------------------

NameFacts& TAnalysisCls::factsOf(std::string_view name) {
    // When any table size or the window-name revision changes, the generation advances. Each memo
    // entry then recomputes its window and built-in facts lazily, on its next use. The local,
    // localsWithout and object fields are not reset by this.
    const TableStamp now{system_.reserved.size(), system_.constants.size(), system_.methods.size(),
                         system_.windowNames.revision()};
    if (!(now == factsStamp_)) {
        factsStamp_ = now;
        ++factsGeneration_;
    }
    upperNameInto(name, key_);
    NameFacts& facts = nameFacts_.at(key_);
    if (facts.generation == factsGeneration_)
        return facts;
    facts.generation = factsGeneration_;
    // An empty window table skips the search.
    facts.window = system_.windowNames.size() != 0 && system_.windowNames.containsUpper(facts.key);
    const NameFacts* builtIn = system_.BuiltInFacts(facts.key);
    facts.reserved = builtIn ? builtIn->reserved : 0;
    facts.constant = builtIn ? builtIn->constant : nullptr;
    facts.method = builtIn ? builtIn->method : nullptr;
    return facts;
}

void TAnalysisCls::resolveName(TToken& token) {
    const std::string& name = token.name;
    // The first step that matches wins. A reserved word therefore hides a window or variable of
    // the same name, a constant hides variables, and variables hide labels and methods.
    NameFacts& facts = factsOf(name);
    // 1. reserved words
    if (facts.reserved != 0) {
        token.kind = facts.reserved;
        token.value = Value(name);
        return;
    }
    // 2. windows of the project (not in the initialisation commands)
    if (!initContext_ && facts.window) {
        token.kind = tkWindow;
        if (ScriptObject* window = system_.project().findWindow(name)) {
            token.item = window;
            token.value = Value(window->handle());
        } else {
            token.value = Value(name);
        }
        return;
    }
    // 3. objects of the window (with the # suffix)
    if (resolveObjectName(token, facts))
        return;
    // 4. named constants
    if (const TConstItem* constant = facts.constant) {
        token.kind = static_cast<TTokenKind>(constant->type);
        token.value = constant->value;
        return;
    }
    // 5. local, then global variables
    // While every local is noted in the memo, a name it knows no local of has none.
    TVarItem* variable = facts.local;
    // Example: with 3 locals all noted, no search is made. After a fourth local is added without
    // being noted, a name with no memoised local searches once; on a miss it stores localsWithout
    // = 4, and later lookups skip the search until the local count changes.
    if (variable == nullptr && localsNoted_ != locals_.size() && facts.localsWithout != locals_.size()) {
        variable = locals_.findUpper(facts.key);
        if (variable != nullptr)
            facts.local = variable;
        else
            facts.localsWithout = locals_.size();
    }
    if (variable == nullptr)
        variable = system_.globals.findUpper(facts.key);
    if (variable != nullptr) {
        // Inside a declaration, finding an existing variable is a redefinition; the error is
        // reported and the token carries the existing variable.
        if (declaring_) {
            token.kind = tkRedefined;
            token.item = variable;
            token.value = Value(name);
            ReportError(errRedefined);
            return;
        }
        token.item = variable;
        if (variable->isArray()) {
            readArrayElement(token, *variable);
        } else {
            token.kind = static_cast<TTokenKind>(variable->type);
            token.value = variable->value;
        }
        return;
    }
    // 6. labels of this text
    if (const std::int32_t label = labels_.findUpper(facts.key); label >= 0) {
        token.kind = tkLabel;
        token.value = Value(label);
        return;
    }
    // 7. built-in methods
    if (script::TMethodItem* entry = facts.method) {
        token.kind = static_cast<TTokenKind>(entry->kind);
        token.value = Value(name);
        token.item = entry;
        return;
    }
    // 8. nothing
    token.kind = tkUndeclared;
    token.value = Value(name);
}

// The scan is marked impure because the appended part can come from a value that changes, which
// keeps the token out of the cache. For example, "name#12" gives "name12", and "name#n" with n
// holding 5 gives "name5". An error, the end or an array appends nothing, and a failed text
// conversion leaves the name unchanged.
void TAnalysisCls::composeSuffix(std::string& name) {
    // At a '#': digits that follow are appended; otherwise the next token is scanned and
    // the text form of its value appended.
    impureScan_ = true;
    scanner_.Advance(1);
    if (const std::string_view digits = scanner_.TakeDigits(); !digits.empty()) {
        name += digits;
        return;
    }
    const TToken next = NextToken();
    if (next.kind == tkError || next.kind == tkEnd || next.value.isArray())
        return;
    try {
        name += next.value.toText();
    } catch (const ValueError&) {
    }
}

// With a window and no '#', the object lookup is memoised per name and redone after any callback.
// Otherwise the name is composed with its suffix and looked up in the window, or, when there is no
// window, in the member index of addressedWindow_. In that case the token gets no item and its
// value is the composed name.
bool TAnalysisCls::resolveObjectName(TToken& token, NameFacts& facts) {
    const bool suffixed = scanner_.At('#');
    if (!suffixed && window_ != nullptr) {
        // Without a suffix the name is the object's own: what the window holds under it
        // stays known until a built-in acts.
        if (facts.objectCallbacks != callbacks_) {
            facts.object = system_.project().findObject(windowName_, token.name);
            facts.objectCallbacks = callbacks_;
        }
        if (facts.object == nullptr)
            return false;
        token.kind = tkObject;
        token.item = facts.object;
        token.value = Value(facts.object->handle());
        return true;
    }
    std::string composed = token.name;
    const std::size_t before = scanner_.position();
    if (suffixed)
        composeSuffix(composed);
    if (window_ != nullptr) {
        if (ScriptObject* object = system_.project().findObject(windowName_, composed)) {
            token.kind = tkObject;
            token.item = object;
            token.value = Value(object->handle());
            token.name = std::move(composed);
            return true;
        }
    } else if (!addressedWindow_.empty()) {
        const TMemberIndex* members = system_.project().memberIndex(addressedWindow_);
        if (members != nullptr && members->classOfObject(composed) != nullptr) {
            token.kind = tkObject;
            token.value = Value(composed);
            token.name = std::move(composed);
            return true;
        }
    }
    scanner_.SetPosition(before); // not an object: the '#' is left for the caller
    return false;
}

void TAnalysisCls::readArrayElement(TToken& token, TVarItem& variable) {
    TArray* array = variable.array();
    // Without a '[' the whole array is the token.
    if (peekKind() != '[') {
        token.kind = kTypeWholeArray;
        token.value = variable.value;
        return;
    }
    token.kind = static_cast<TTokenKind>(variable.type);
    const std::size_t dimensions = variable.dimensionCount();
    // Each dimension needs its own bracketed arithmetic index that yields a number. Each index is
    // read under a NestingGuard, which bounds the recursion through EvaluateArithmetic.
    for (std::size_t d = 0; d < dimensions; ++d) {
        if (peekKind() != '[') {
            token.kind = tkError;
            ReportError(errOpenIndexExpected);
            return;
        }
        // Consumes the '['.
        skipToken();
        NestingGuard guard(*this);
        if (guard.tooDeep()) {
            token.kind = tkError;
            return;
        }
        const TToken index = EvaluateArithmetic();
        if (index.kind == tkError) {
            token.kind = tkError;
            return;
        }
        if (index.kind != kTypeNumber) {
            token.kind = tkError;
            ReportError(errBadArray);
            return;
        }
        if (peekKind() != ']') {
            token.kind = tkError;
            ReportError(errCloseIndexExpected);
            return;
        }
        skipToken();
    }
    // Index values are not tracked: every index counts as 0, so an element carries the
    // value of the first element and its flattened index is 0.
    token.index = 0;
    token.value = array ? array->element(0) : Value();
}

// Asks the tables directly rather than the memo. Windows, objects and named constants are not
// consulted, and reserved.find returns 0 for a word that is not reserved.
bool TAnalysisCls::IsKnownName(std::string_view name) const {
    return system_.globals.find(name) != nullptr || system_.reserved.find(name) != 0 ||
           system_.methods.Find(name) != nullptr || locals_.find(name) != nullptr || labels_.find(name) >= 0;
}

TVarItem& TAnalysisCls::DeclareLocal(std::string_view name, TTypeCode type, std::span<const std::int32_t> dims,
                                     Value value) {
    // Cached tokens are dropped because a new local changes how names are classified.
    invalidateTokens();
    const std::size_t before = locals_.size();
    TVarItem& variable = locals_.createWithValue(name, type, dims, std::move(value));
    noteLocal(name, variable, before);
    return variable;
}

// If createWithValue added no entry, nothing is noted. localsNoted_ only advances while it is in
// step with the count: with 3 noted and 3 before, it becomes 4; with 2 noted and 3 before, it
// stays 2, so resolveName keeps searching locals.
void TAnalysisCls::noteLocal(std::string_view name, TVarItem& variable, std::size_t localsBefore) {
    if (locals_.size() == localsBefore)
        return; // not a new local
    factsOf(name).local = &variable;
    if (localsNoted_ == localsBefore)
        ++localsNoted_;
}

} // namespace hanu::script
