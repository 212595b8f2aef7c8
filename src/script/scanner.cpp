// The scanner of TAnalysisCls: texts and scanner state, tokens, name classification,
// error reporting and line numbers.
#include "script/analysis.h"

#include "script/byte_classes.h"
#include "script/events.h"
#include "script/names.h"
#include "script/normaliser.h"
#include "script/script_system.h"

#include <cstring>

namespace hanu::script {

TAnalysisCls::TAnalysisCls(ScriptSystem& system) : system_(system), sink_(&system.errors) {}

NestingGuard::NestingGuard(TAnalysisCls& analyser) : analyser_(analyser) {
    if (++analyser_.nesting_ > kMaxNesting) {
        tooDeep_ = true;
        analyser_.ReportError(errSyntax);
    }
}

namespace {
constexpr std::size_t kTokenCacheSize = 64;
}

const TToken* TAnalysisCls::cachedToken(std::size_t start) const {
    if (!resolveNames_ || declaring_)
        return nullptr;
    for (const CachedToken& entry : tokenCache_)
        if (entry.start == start)
            return &entry.token;
    return nullptr;
}

void TAnalysisCls::install(std::string_view text) {
    invalidateTokens();
    typed_.assign(text);
    working_.assign(text);
    pos_ = 0;
    statementStart_ = 0;
    peekDepth_ = 0;
    lineCachePos_ = 0;
    lineCacheCount_ = 0;
}

std::string TAnalysisCls::Normalise(std::string_view text) {
    std::string normalised = NormaliseText(text);
    install(normalised);
    return normalised;
}

TAnalysisCls::TQVProcess TAnalysisCls::saveState() {
    invalidateTokens();
    return TQVProcess{currentObject_, peekDepth_, addressedWindow_, window_, pos_, std::move(working_)};
}

void TAnalysisCls::restoreState(TQVProcess& saved) {
    invalidateTokens();
    currentObject_ = saved.currentObject;
    peekDepth_ = saved.peekDepth;
    addressedWindow_ = std::move(saved.addressedWindow);
    window_ = saved.window;
    pos_ = saved.position;
    working_ = std::move(saved.working);
}

// --- Blanks, comments, lines, errors -------------------------------------------------

void TAnalysisCls::SkipBlanksAndComments() {
    const std::size_t size = working_.size();
    while (pos_ < size) {
        const auto byte = static_cast<unsigned char>(working_[pos_]);
        if (bytes::isBlank(byte)) {
            ++pos_;
        } else if (byte == '/' && pos_ + 1 < size && working_[pos_ + 1] == '/') {
            const void* cr = std::memchr(working_.data() + pos_, '\r', size - pos_);
            pos_ = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - working_.data()) : size;
        } else {
            break;
        }
    }
}

int TAnalysisCls::LineOfStatement() {
    // 1 + the CR bytes of the typed text from offset 0 up to and including the start.
    const std::size_t end = std::min(statementStart_ + 1, typed_.size());
    if (end < lineCachePos_) {
        lineCachePos_ = 0;
        lineCacheCount_ = 0;
    }
    for (std::size_t i = lineCachePos_; i < end; ++i)
        if (typed_[i] == '\r')
            ++lineCacheCount_;
    lineCachePos_ = end;
    return 1 + lineCacheCount_;
}

void TAnalysisCls::skipErrorRest() {
    const std::size_t size = working_.size();
    while (pos_ < size && working_[pos_] != ';' && working_[pos_] != '\r')
        ++pos_;
}

void TAnalysisCls::ReportError(int code) {
    skipErrorRest();
    if (peekDepth_ > 0) {
        ++suppressedErrors_;
        return; // a look-ahead reports nothing; the real read will
    }
    errorInText_ = true;
    sink_->Report(Diagnostic::Fault(code, place_, context_, LineOfStatement()));
}

// --- Tokens ----------------------------------------------------------------------------

TToken TAnalysisCls::PeekToken() {
    SkipBlanksAndComments();
    const std::size_t start = pos_;
    if (const TToken* cached = cachedToken(start))
        return *cached;
    const int errorsBefore = suppressedErrors_;
    const bool outerImpure = impureScan_;
    impureScan_ = false;
    ++peekDepth_;
    TToken token = NextToken();
    --peekDepth_;
    const bool pure = !impureScan_ && suppressedErrors_ == errorsBefore;
    impureScan_ = outerImpure || impureScan_;
    pos_ = start;
    if (pure && resolveNames_ && !declaring_ && tokenCache_.size() < kTokenCacheSize)
        tokenCache_.push_back({start, token});
    return token;
}

void TAnalysisCls::accept(const TToken& token) {
    if (token.kind != tkEnd)
        pos_ = static_cast<std::size_t>(token.position);
    else
        pos_ = working_.size();
}

bool TAnalysisCls::peekIs(TTokenKind kind) { return peekKind() == kind; }

TTokenKind TAnalysisCls::peekKind() {
    // A cheap look at the next token's kind for the one-byte symbols and ':='; names and
    // literals are scanned in full.
    SkipBlanksAndComments();
    if (pos_ >= working_.size())
        return tkEnd;
    const auto byte = static_cast<unsigned char>(working_[pos_]);
    if (bytes::isSymbol(byte) && byte != '"') {
        if (byte == ':' && pos_ + 1 < working_.size() && working_[pos_ + 1] == '=')
            return tkAssign;
        if (!(byte == '.' && pos_ + 1 < working_.size() && bytes::isDigit(static_cast<unsigned char>(working_[pos_ + 1]))))
            return byte;
    }
    return PeekToken().kind;
}

TToken TAnalysisCls::NextToken() {
    SkipBlanksAndComments();
    if (const TToken* cached = cachedToken(pos_)) {
        if (cached->kind != tkEnd) {
            pos_ = static_cast<std::size_t>(cached->position);
            return *cached;
        }
    }
    TToken token;
    const std::size_t size = working_.size();
    if (pos_ >= size) {
        token.kind = tkEnd;
        return token;
    }
    const auto byte = static_cast<unsigned char>(working_[pos_]);
    if (bytes::isSymbol(byte)) {
        if (byte == '"') {
            scanString(token);
        } else if (byte == '.' && pos_ + 1 < size && bytes::isDigit(static_cast<unsigned char>(working_[pos_ + 1]))) {
            scanWord(token);
        } else if (byte == ':' && pos_ + 1 < size && working_[pos_ + 1] == '=') {
            token.kind = tkAssign;
            token.value = Value(std::string(":="));
            pos_ += 2;
        } else {
            token.kind = byte;
            token.value = Value(std::string(1, static_cast<char>(byte)));
            ++pos_;
        }
    } else {
        scanWord(token);
    }
    token.position = static_cast<std::int32_t>(pos_);
    return token;
}

void TAnalysisCls::scanString(TToken& token) {
    // A literal ends at the next '"' that is not doubled; "" inside stands for one '"'.
    std::string value;
    std::size_t i = pos_ + 1;
    const std::size_t size = working_.size();
    while (true) {
        const void* quote = std::memchr(working_.data() + i, '"', size - i);
        if (quote == nullptr) {
            pos_ = size;
            token.kind = tkError;
            ReportError(errQuoteExpected);
            return;
        }
        const auto at = static_cast<std::size_t>(static_cast<const char*>(quote) - working_.data());
        value.append(working_, i, at - i);
        if (at + 1 < size && working_[at + 1] == '"') {
            value += '"';
            i = at + 2;
            continue;
        }
        pos_ = at + 1;
        break;
    }
    token.kind = tkString;
    token.value = Value(std::move(value));
}

void TAnalysisCls::scanWord(TToken& token) {
    const std::size_t size = working_.size();
    const std::size_t start = pos_;
    bool numeric = true;
    bool pointSeen = false;
    std::size_t i = pos_;
    int error = 0;
    while (true) {
        const auto byte = static_cast<unsigned char>(working_[i]);
        if (byte == '.') {
            if (!numeric)
                break; // the word ends before the point
            if (pointSeen) {
                error = errBadPoint;
                break;
            }
            pointSeen = true;
        } else {
            if (!bytes::isDigit(byte))
                numeric = false;
            if (!numeric && !bytes::isNamePart(byte)) {
                error = errBadName;
                break;
            }
        }
        ++i;
        if (i >= size || bytes::isWordEnd(static_cast<unsigned char>(working_[i])))
            break;
    }
    if (error != 0) {
        token.kind = tkError;
        pos_ = i;
        ReportError(error);
        return;
    }
    pos_ = i;
    std::string_view word(working_.data() + start, i - start);
    if (numeric) {
        token.kind = tkNumber;
        token.value = Value(std::string(word));
        return;
    }
    if (!bytes::isNameStart(static_cast<unsigned char>(word.front()))) {
        token.kind = tkError;
        ReportError(errNameStart);
        return;
    }
    token.name.assign(word);
    if (!resolveNames_) {
        token.kind = tkUndeclared;
        token.value = Value(token.name);
        return;
    }
    resolveName(token);
}

void TAnalysisCls::resolveName(TToken& token) {
    const std::string& name = token.name;
    std::string& key = key_;
    upperNameInto(name, key);
    // 1. reserved words
    if (const TTokenKind id = system_.reserved.findUpper(key)) {
        token.kind = id;
        token.value = Value(name);
        return;
    }
    // 2. windows of the project (not in the initialisation commands)
    if (!initContext_ && system_.windowNames.size() != 0 && system_.windowNames.containsUpper(key)) {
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
    if (resolveObjectName(token))
        return;
    upperNameInto(name, key); // the suffix may have scanned further names
    // 4. named constants
    if (const TConstItem* constant = system_.constants.findUpper(key)) {
        token.kind = static_cast<TTokenKind>(constant->type);
        token.value = constant->value;
        return;
    }
    // 5. local, then global variables
    TVarItem* variable = locals_.findUpper(key);
    if (variable == nullptr)
        variable = system_.globals.findUpper(key);
    if (variable != nullptr) {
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
    if (const std::int32_t label = labels_.findUpper(key); label >= 0) {
        token.kind = tkLabel;
        token.value = Value(label);
        return;
    }
    // 7. built-in methods
    if (script::TMethodItem* entry = system_.methods.FindUpper(key)) {
        token.kind = static_cast<TTokenKind>(entry->kind);
        token.value = Value(name);
        token.item = entry;
        return;
    }
    // 8. nothing
    token.kind = tkUndeclared;
    token.value = Value(name);
}

void TAnalysisCls::composeSuffix(std::string& name) {
    // At a '#': digits that follow are appended; otherwise the next token is scanned and
    // the text form of its value appended.
    impureScan_ = true;
    ++pos_;
    const std::size_t size = working_.size();
    if (pos_ < size && bytes::isDigit(static_cast<unsigned char>(working_[pos_]))) {
        while (pos_ < size && bytes::isDigit(static_cast<unsigned char>(working_[pos_])))
            name += working_[pos_++];
        return;
    }
    const TToken next = NextToken();
    if (next.kind == tkError || next.kind == tkEnd || next.value.isArray())
        return;
    try {
        name += next.kind == tkNumber ? next.value.toText() : next.value.toText();
    } catch (const ValueError&) {
    }
}

bool TAnalysisCls::resolveObjectName(TToken& token) {
    const bool suffixed = pos_ < working_.size() && working_[pos_] == '#';
    std::string composed = token.name;
    const std::size_t before = pos_;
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
    pos_ = before; // not an object: the '#' is left for the caller
    return false;
}

void TAnalysisCls::readArrayElement(TToken& token, TVarItem& variable) {
    TArray* array = variable.array();
    if (peekKind() != '[') {
        token.kind = kTypeWholeArray;
        token.value = variable.value;
        return;
    }
    token.kind = static_cast<TTokenKind>(variable.type);
    impureScan_ = true;
    const std::size_t dimensions = variable.dimensionCount();
    for (std::size_t d = 0; d < dimensions; ++d) {
        if (peekKind() != '[') {
            token.kind = tkError;
            ReportError(errOpenIndexExpected);
            return;
        }
        NextToken();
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
        NextToken();
    }
    // Index values are not tracked: every index counts as 0, so an element carries the
    // value of the first element and its flattened index is 0.
    token.index = 0;
    token.value = array ? array->element(0) : Value();
}

bool TAnalysisCls::IsKnownName(std::string_view name) const {
    return system_.globals.find(name) != nullptr || system_.reserved.find(name) != 0 ||
           system_.methods.Find(name) != nullptr || locals_.find(name) != nullptr || labels_.find(name) >= 0;
}

TVarItem& TAnalysisCls::DeclareLocal(std::string_view name, TTypeCode type, std::span<const std::int32_t> dims,
                                     Value value) {
    invalidateTokens();
    return locals_.createWithValue(name, type, dims, std::move(value));
}

} // namespace hanu::script
