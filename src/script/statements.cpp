// The statement checker of TAnalysisCls: the statement loop, one statement, bodies,
// 만일/아니면, 되풀이, 반복…까지, labels and 가라, assignments, member-chain statements
// and _프로젝트명.
#include "script/analysis.h"

#include "script/script_system.h"

namespace hanu::script {
namespace {
// Texts declare about one local in this many bytes, or fewer.
constexpr std::size_t kTextBytesPerLocal = 128;
} // namespace

// initContext_ is set in CheckText, true only for the initialisation-command scope.
bool TAnalysisCls::isDeclaringGlobals() const { return initContext_; }

bool TAnalysisCls::CheckText(const CheckRequest& request) {
    context_ = request.context;
    place_ = request.place;
    initContext_ = request.scope == CheckScope::InitCommands;
    currentObject_ = request.object;
    // A request without an object has no window and an empty window name.
    window_ = currentObject_ ? system_.project().windowOf(*currentObject_) : nullptr;
    windowName_ = window_ ? window_->scriptName() : std::string();
    addressedWindow_ = windowName_;
    errorInText_ = false;
    nesting_ = 0;
    install(request.text);
    // A long text declares many locals: room for them is made once.
    locals_.reserve(locals_.size() + request.text.size() / kTextBytesPerLocal);

    // Counts only braces met where a top-level statement starts; those consumed inside a body are
    // not seen here. In "{ a := 1; }" the '{' raises it to 1 and the '}' lowers it to 0.
    int braces = 0;
    while (true) {
        SkipBlanksAndComments();
        const TTokenKind first = peekKind();
        if (first == tkEnd)
            break;
        if (first == '{')
            ++braces;
        else if (first == '}')
            --braces;
        // When a statement consumes nothing, such as one cut short by the nesting limit, the loop
        // moves one byte on to avoid repeating forever.
        const std::size_t before = scanner_.position();
        CheckStatement();
        if (scanner_.position() <= before)
            scanner_.SetPosition(before + 1); // every statement moves on by at least one byte
    }
    // The brace mismatch is reported only when no other error was found in the text.
    if (braces != 0 && !errorInText_)
        ReportError(errUnbalancedBraces);
    return !errorInText_;
}

void TAnalysisCls::CheckStatement() {
    // NestingGuard bounds the recursion through bodies; past the limit nothing is read and the
    // caller's progress step moves on.
    NestingGuard guard(*this);
    if (guard.tooDeep())
        return;
    scanner_.SkipBlanksAndComments();
    // The mark is set after the skip, so the line of the statement is that of its first token.
    scanner_.MarkStatementStart();
    // Tokens behind the statement are not read again.
    const std::size_t start = scanner_.statementStart();
    std::erase_if(tokenCache_, [start](const CachedToken& entry) { return entry.start < start; });
    TToken first = NextToken();
    const TTokenKind kind = first.kind;

    switch (kind) {
    // These consume one token only; a ';' left by an earlier statement ends here as an empty
    // statement.
    case ';': case '{': case '}': case tkEnd: case tkError:
        return;
    case kwIf:
        checkIf();
        return;
    case kwWhile:
        checkWhile();
        return;
    case kwRepeat:
        checkRepeat();
        return;
    case kwText:
        checkDeclaration(kTypeText);
        return;
    case kwNumber:
        checkDeclaration(kTypeNumber);
        return;
    case kwAny:
        checkDeclaration(kTypeAny);
        return;
    case kwTruth:
        checkDeclaration(kTypeTruth);
        return;
    case kwLeave: case kwStop: case kwAgain:
        return; // accepted; they transfer nothing while checking
    case tkUndeclared:
        // An unknown name followed by ':' defines a label; anything else after it is an unknown
        // name.
        if (peekKind() == ':')
            checkLabel(first);
        else
            ReportError(errUnknownName);
        return;
    case tkLabel:
        if (peekKind() == kwGoto)
            skipToken();
        else
            ReportError(errGotoExpected);
        return;
    case tkFunction:
    case tkProcedure: {
        // A call must be followed by ';', which is left for the loop; a surplus ')' gets its own
        // error.
        const TToken result = resolveOperand(std::move(first)).value;
        if (result.kind == tkError)
            return;
        const TTokenKind next = peekKind();
        if (next == ')')
            ReportError(errSurplusBracket);
        else if (next != ';')
            ReportError(errSemicolonExpected);
        return;
    }
    case tkProperty: {
        ChainResult chain;
        chain.property = first.method();
        chain.registryProperty = true;
        chain.owner = currentObject_;
        chain.value = std::move(first);
        checkPropertyAssignment(chain);
        return;
    }
    case tkProjectName:
        checkProjectName();
        return;
    case tkTypeName:
        // A type name followed by '(' is read as an object statement; otherwise it declares, with
        // the type code carried in the token's value, and a value that is not a number gives
        // errSyntax.
        if (peekKind() == '(') {
            checkObjectStatement(std::move(first));
        } else {
            try {
                checkDeclaration(static_cast<TTypeCode>(first.value.toNumber()));
            } catch (const ValueError&) {
                ReportError(errSyntax);
            }
        }
        return;
    default:
        break;
    }
    if (kind >= kTypeNumber && kind <= kLastEnumType) {
        checkAssignment(std::move(first));
        return;
    }
    if (kind >= static_cast<TTokenKind>(kTypeAnyObject) && kind <= 2999) {
        checkObjectStatement(std::move(first));
        return;
    }
    // Any other symbol or word cannot start a statement: 아니면 or 까지 outside their
    // statement, a one-byte symbol, a keyword out of place.
    ReportError(errSyntax);
}

// The ';' is not consumed; the loop reads it next as an empty statement.
void TAnalysisCls::checkSemicolon() {
    if (peekKind() != ';')
        ReportError(errSemicolonExpected);
}

bool TAnalysisCls::collectCondition(std::string& text) {
    // The '(' is checked here so that its absence is reported as errOpenBracketExpected.
    if (peekKind() != '(') {
        ReportError(errOpenBracketExpected);
        return false;
    }
    return CollectBracketText(text);
}

void TAnalysisCls::checkBody() {
    NestingGuard guard(*this);
    if (guard.tooDeep())
        return;
    if (peekKind() != '{') {
        // The ';' after a single statement is consumed so that a following 아니면 is seen by checkIf:
        // in "만일 (c) x := 1; 아니면 …" it is peeked right after this call.
        CheckStatement();
        if (peekKind() == ';')
            skipToken();
        return;
    }
    skipToken();
    // Bare braces nested inside the body are matched here, not as statements.
    int level = 1;
    while (true) {
        const TTokenKind next = peekKind();
        if (next == tkEnd) {
            ReportError(errUnbalancedBraces);
            return;
        }
        if (next == '}') {
            skipToken();
            if (--level == 0)
                return;
            continue;
        }
        if (next == '{') {
            skipToken();
            ++level;
            continue;
        }
        const std::size_t before = scanner_.position();
        CheckStatement();
        // The same progress step as in CheckText.
        if (scanner_.position() <= before)
            scanner_.SetPosition(before + 1);
    }
}

void TAnalysisCls::checkIf() {
    std::string condition;
    if (!collectCondition(condition))
        return;
    const TToken result = EvaluateSubText(condition);
    if (result.kind == tkError)
        return;
    // A number is accepted as a condition here, as well as a truth value.
    if (result.kind != kTypeTruth && result.kind != kTypeNumber) {
        ReportError(errTruthExpected);
        return;
    }
    checkBody();
    // 아니면 is optional; without it nothing after the body is consumed.
    if (peekKind() == kwElse) {
        skipToken();
        checkBody();
    }
}

void TAnalysisCls::checkWhile() {
    std::string condition;
    if (!collectCondition(condition))
        return;
    // Any result type that evaluates without error is accepted.
    if (EvaluateSubText(condition).kind == tkError)
        return;
    checkBody();
}

void TAnalysisCls::checkRepeat() {
    checkBody();
    if (peekKind() != kwUntil) {
        ReportError(errUntilMissing);
        return;
    }
    skipToken();
    std::string condition;
    if (!collectCondition(condition))
        return;
    // The ';' is checked before the condition is evaluated, and it is not consumed.
    if (peekKind() != ';') {
        ReportError(errSemicolonExpected);
        return;
    }
    const TToken result = EvaluateSubText(condition);
    // Only a truth value is accepted here, not a number.
    if (result.kind != tkError && result.kind != kTypeTruth)
        ReportError(errTruthExpected);
}

void TAnalysisCls::checkLabel(const TToken& first) {
    skipToken(); // ':'
    if (IsKnownName(first.name)) {
        ReportError(errRedefined);
        return;
    }
    // Defining a label changes what the name denotes, so tokens classified earlier are dropped.
    invalidateTokens();
    // The label's position is the offset just after its ':'.
    labels_.add(first.name, static_cast<std::int32_t>(scanner_.position()));
}

namespace {
// The value a variable takes: number literals travel as text and are stored as numbers.
Value storedValue(const TToken& token) {
    // A literal such as "3.5" arrives as text with kind kTypeNumber and is stored as the number
    // 3.5.
    if (token.kind == kTypeNumber && token.value.isString())
        return Value(token.value.toNumber());
    return token.value;
}
} // namespace

void TAnalysisCls::checkAssignment(TToken target) {
    if (peekKind() != tkAssign) {
        ReportError(errAssignExpected);
        return;
    }
    // Only a token that names a variable can be assigned to; a literal has none.
    TVarItem* variable = target.variable();
    if (variable == nullptr) {
        ReportError(errAssignToLiteral);
        return;
    }
    skipToken();
    const TToken value = EvaluateExpression();
    if (value.kind == tkError) {
        ReportError(errOperation);
        return;
    }
    invalidateTokens(); // the variable's value changes
    try {
        if (value.kind == target.kind) {
            // A whole array needs the same element type and high index on both sides, and the copy
            // keeps later writes to one array from reaching the other.
            if (target.kind == kTypeWholeArray) {
                const auto* source = value.value.array();
                TArray* destination = variable->array();
                if (source == nullptr || destination == nullptr || (*source)->elementType() != destination->elementType() ||
                    (*source)->highIndex() != destination->highIndex()) {
                    ReportError(errTypeMismatch);
                    return;
                }
                variable->value = Value(std::make_shared<TArray>(**source));
            } else if (variable->isArray()) {
                if (TArray* array = variable->array()) {
                    // Copy on write: other values may share the array.
                    auto copy = std::make_shared<TArray>(*array);
                    // target.index is the flattened index of the element.
                    copy->setElement(target.index, storedValue(value));
                    variable->value = Value(std::move(copy));
                }
            } else {
                variable->value = storedValue(value);
            }
        } else if (isObjectType(static_cast<TTypeCode>(target.kind))) {
            variable->value = value.value;
        } else {
            ReportError(errAssignmentType);
            return;
        }
    } catch (const ValueError&) {
        ReportError(errOperation);
        return;
    }
    checkSemicolon();
}

void TAnalysisCls::checkObjectStatement(TToken first) {
    // Taken before first is moved into resolveOperand.
    const bool isVariable = first.variable() != nullptr;
    TVarItem* variable = first.variable();
    ChainResult chain = resolveOperand(std::move(first));
    if (chain.value.kind == tkError)
        return;
    const TTokenKind next = peekKind();
    // The ';' is left for the loop, which reads it as an empty statement.
    if (next == ';')
        return; // a call statement
    if (next != tkAssign) {
        ReportError(errSemicolonExpected);
        return;
    }
    if (chain.registryProperty && chain.property != nullptr) {
        checkPropertyAssignment(chain);
        return;
    }
    // The chain still ends at the same variable, so it went no further than the variable itself.
    if (isVariable && chain.value.variable() == variable) {
        // The chain names no registry entry but an object variable: the right side is
        // evaluated as an arithmetic expression and stored into it.
        skipToken();
        const TToken value = EvaluateArithmetic();
        if (value.kind == tkError) {
            ReportError(errOperation);
            return;
        }
        invalidateTokens();
        variable->value = value.value;
        checkSemicolon();
        return;
    }
    ReportError(errAssignToLiteral);
}

void TAnalysisCls::checkPropertyAssignment(const ChainResult& chain) {
    if (peekKind() != tkAssign) {
        ReportError(errAssignExpected);
        return;
    }
    skipToken();
    const TToken value = EvaluateExpression();
    if (value.kind == tkError)
        return;
    script::TMethodItem& entry = *chain.property;
    // The value's kind must equal the property's type exactly; no conversion is tried.
    if (static_cast<TTypeCode>(value.kind) != entry.propertyType()) {
        ReportError(errAssignmentType);
        return;
    }
    // The value and the set marker are placed in the entry's argument slots before the callback
    // reads them.
    entry.args[0] = value.value;
    entry.args[1] = Value(script::cmSetValue);
    if (callbackRuns(entry)) {
        TToken result = chain.value;
        try {
            runCallback(entry, chain.owner, result);
        } catch (const std::exception&) {
            // Any exception from the callback is reported as one operation error and checking goes
            // on.
            ReportError(errOperation);
        }
    }
    // No ';' check after a registry property: a following ';' is an empty statement.
}

void TAnalysisCls::checkProjectName() {
    // The statement has the form _프로젝트명 : "name"; the name must be a string literal, not a
    // variable.
    if (peekKind() != ':') {
        ReportError(errProjectName);
        return;
    }
    skipToken();
    const TToken name = NextToken();
    if (name.kind != tkString || name.variable() != nullptr) {
        // A tkError token has already been reported.
        if (name.kind != tkError)
            ReportError(errProjectName);
        return;
    }
    // Checking this statement sets the project's name.
    system_.project().setProjectName(name.value.toText());
}

} // namespace hanu::script
