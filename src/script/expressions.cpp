// Expressions of TAnalysisCls: choosing between arithmetic and condition, the arithmetic
// evaluator with its operator stack, sub-texts and bracketed texts.
#include "script/analysis.h"

#include "script/byte_classes.h"
#include "script/script_system.h"

#include <cmath>
#include <vector>

namespace hanu::script {
namespace {

// Marks a bracket on the operator stack. Every reduce folds only the nodes above the nearest one.
constexpr TTokenKind kBracket = '(';

bool isOperator(TTokenKind kind) { return kind == '+' || kind == '-' || kind == '*' || kind == '/' || kind == '%'; }
// Operand nodes are told apart from operator and bracket nodes by this one comparison.
bool isOperand(TTokenKind kind) { return kind >= kTypeNone; }

// Tokens that end an arithmetic expression without being consumed.
bool endsArithmetic(TTokenKind kind) {
    // Before any of these tokens the scan is rewound, so the caller reads the token next.
    switch (kind) {
    case ',': case ';': case '<': case '=': case '>': case ']': case '{': case '}':
    case kwAnd: case kwOr: case tkAssign:
        return true;
    default:
        return false;
    }
}

// Kinds that a value result may have when it is used in arithmetic.
enum class OperandClass { Number, Text, Complete, Object, Window, NoResult, Error };

// Sorts a resolved token for arithmetic. Numbers and texts combine with operators. Truth values,
// whole arrays and any-values can only stand alone. A window without a variable is pushed as an
// operand. Other chain objects are Object.
OperandClass classify(const TToken& token) {
    const TTokenKind kind = token.kind;
    if (kind == tkError)
        return OperandClass::Error;
    if (isNumericType(static_cast<TTypeCode>(kind)))
        return OperandClass::Number;
    if (kind == kTypeText)
        return OperandClass::Text;
    if (kind == kTypeTruth || kind == kTypeWholeArray || kind == kTypeAny)
        return OperandClass::Complete;
    if (kind == tkWindow && token.variable() == nullptr)
        return OperandClass::Window;
    if (isChainObjectType(static_cast<TTypeCode>(kind)))
        return OperandClass::Object;
    return OperandClass::NoResult;
}

// Two operands of the same numeric kind keep that kind, and any mix of kinds becomes kTypeNumber.
TTokenKind combinedNumberKind(TTokenKind left, TTokenKind right) { return left == right ? left : kTypeNumber; }

} // namespace

// Lends the evaluator an empty operator stack of the analyser's for as long as it lives;
// the stacks of the nesting levels are kept, so their storage is allocated once.
class TAnalysisCls::OpStackLease {
public:
    // opStacksInUse_ counts the leases alive. A new vector is allocated only when nesting goes
    // deeper than it has before on this analyser.
    explicit OpStackLease(TAnalysisCls& analyser) : analyser_(analyser) {
        auto& stacks = analyser_.opStacks_;
        if (analyser_.opStacksInUse_ == stacks.size())
            stacks.push_back(std::make_unique<std::vector<TOpStack>>());
        // unique_ptr keeps each vector at a fixed address when opStacks_ grows, so an outer
        // lease's stack_ stays valid.
        stack_ = stacks[analyser_.opStacksInUse_++].get();
    }
    // clear keeps the capacity for reuse. Leases end in reverse order of creation because each
    // lives in a scope.
    ~OpStackLease() {
        stack_->clear();
        --analyser_.opStacksInUse_;
    }
    OpStackLease(const OpStackLease&) = delete;
    OpStackLease& operator=(const OpStackLease&) = delete;
    std::vector<TOpStack>& stack() { return *stack_; }

private:
    TAnalysisCls& analyser_;
    std::vector<TOpStack>* stack_;
};

// --- Choosing the form -----------------------------------------------------------------

bool TAnalysisCls::lookAheadIsCondition() {
    // Reads ahead only to classify and always rewinds to start, so the choice consumes no input.
    const std::size_t start = scanner_.position();
    // The kind of the next token, the scan moved past it unless the text ends or the token
    // is faulty; a symbol is passed without making a token of it.
    const auto pass = [this]() -> TTokenKind {
        if (const TTokenKind symbol = passSymbol())
            return symbol;
        const TToken& token = peekToken(); // good until the next token is read
        if (token.kind != tkEnd && token.kind != tkError)
            accept(token);
        return token.kind;
    };
    // depth counts the brackets opened since start. A ')' at depth 0 belongs to an enclosing
    // construct and ends the look.
    int depth = 0;
    bool condition = false;
    bool done = false;
    while (!done) {
        const TTokenKind kind = pass();
        if (kind == tkEnd || kind == tkError)
            break;
        switch (kind) {
        case '(':
            ++depth;
            break;
        case ')':
            if (depth == 0)
                done = true;
            else
                --depth;
            break;
        case ';':
            done = true;
            break;
        // The first comparison, kwAnd, kwOr or kwNot at any depth decides. For example, "(a+1) >
        // b" reaches '>' after its bracket closes and is a condition, while "a + 1;" stops at ';'
        // as arithmetic.
        case '<': case '=': case '>': case kwAnd: case kwOr: case kwNot:
            condition = true;
            done = true;
            break;
        // A call's bracketed arguments are skipped whole, so comparisons inside them do not make
        // the outer text a condition. An unclosed bracket ends the look.
        case tkFunction:
        case tkProcedure:
            if (peekKind() == '(') {
                std::string skipped;
                ++peekDepth_;
                const bool complete = CollectBracketText(skipped);
                --peekDepth_;
                if (!complete)
                    done = true;
            }
            break;
        default:
            // After a type name, object or window, one more token is passed without being
            // examined. That token can only end the look by being the text's end or faulty.
            if (kind == tkTypeName || kind == tkObject || kind == tkWindow) {
                const TTokenKind after = pass();
                if (after == tkEnd || after == tkError)
                    done = true;
            }
            break;
        }
    }
    scanner_.SetPosition(start);
    return condition;
}

// Past the nesting limit this returns a tkError token without parsing anything.
TToken TAnalysisCls::EvaluateExpression() {
    NestingGuard guard(*this);
    if (guard.tooDeep()) {
        TToken error;
        error.kind = tkError;
        return error;
    }
    if (lookAheadIsCondition())
        return parseCondition();
    return EvaluateArithmetic();
}

// --- Arithmetic ----------------------------------------------------------------------

TToken TAnalysisCls::EvaluateArithmetic() {
    // Evaluates arithmetic on a stack. Products are applied as soon as their right operand is
    // read, while '+' and '-' wait for reduce. The value is computed where it can be; '/' and '%'
    // keep the left value.
    TToken result;
    result.kind = tkError;
    NestingGuard guard(*this);
    if (guard.tooDeep())
        return result;

    OpStackLease lease(*this);
    std::vector<TOpStack>& stack = lease.stack();
    // The stack starts with a bracket node for the whole expression, so reduce always finds a
    // bottom and depth counts only explicit brackets.
    stack.push_back({kBracket, {}, {}});
    int depth = 0;
    // objectOperand is true right after a window operand. A following '+', '-', '*' or '/' then
    // fails with errObjectArithmetic, while '%' is let through.
    bool objectOperand = false;
    // first stays true until an operand, bracket or sign has been taken. A bad start is reported
    // as errUnknownName.
    bool first = true;

    // A code of 0 means the error has already been reported, or the caller will report it.
    const auto fail = [&](int code) {
        if (code != 0)
            ReportError(code);
        TToken error;
        error.kind = tkError;
        return error;
    };
    // Unlike onlyBrackets this ignores depth, so an operand directly inside any number of bare
    // brackets is accepted.
    const auto onlyBracketsBelow = [&] {
        for (const TOpStack& node : stack)
            if (node.kind != kBracket)
                return false;
        return true;
    };
    const auto onlyBrackets = [&] {
        for (const TOpStack& node : stack)
            if (node.kind != kBracket)
                return false;
        return depth == 0;
    };

    // Folds the nodes above the nearest bracket into one operand; 0 or an error code.
    const auto reduce = [&](TOpStack& out) -> int {
        // Folds left to right using '+' and '-' only. A sign met where an operator is due becomes
        // pending; otherwise a '-' toggles negate. For example, 5, -, -, 3 sets pending '-' and
        // negates 3, giving 5 - (-3) = 8.
        std::size_t bottom = stack.size();
        while (bottom > 0 && stack[bottom - 1].kind != kBracket)
            --bottom;
        bool haveValue = false;
        bool expectOperator = false;
        TTokenKind pending = '+';
        bool negate = false;
        for (std::size_t i = bottom; i < stack.size(); ++i) {
            TOpStack& node = stack[i];
            if (isOperator(node.kind)) {
                if (expectOperator) {
                    pending = node.kind;
                    expectOperator = false;
                } else if (node.kind == '-') {
                    negate = !negate;
                } else if (node.kind != '+') {
                    return errSyntax;
                }
                continue;
            }
            Value value = std::move(node.value);
            if (negate) {
                if (!isNumericType(static_cast<TTypeCode>(node.kind)))
                    return node.kind == kTypeText ? errTextOperation : errObjectArithmetic;
                value = Value(-value.toNumber());
                negate = false;
            }
            if (!haveValue) {
                out = {node.kind, std::move(value), node.item};
                haveValue = true;
            } else {
                const bool leftNumber = isNumericType(static_cast<TTypeCode>(out.kind));
                const bool rightNumber = isNumericType(static_cast<TTypeCode>(node.kind));
                // '+' on two texts concatenates them. A '-' between two texts falls through to the
                // errTypeMismatch branch.
                if (pending == '+' && out.kind == kTypeText && node.kind == kTypeText) {
                    out.value = Value(out.value.toText() + value.toText());
                } else if (leftNumber && rightNumber) {
                    const double left = out.value.toNumber();
                    const double right = value.toNumber();
                    out.value = Value(pending == '-' ? left - right : left + right);
                    out.kind = combinedNumberKind(out.kind, node.kind);
                } else if (out.kind == kTypeText || node.kind == kTypeText || leftNumber || rightNumber) {
                    return errTypeMismatch;
                } else {
                    return errObjectArithmetic;
                }
                // A combined result no longer refers to a single item.
                out.item = std::monostate{};
            }
            expectOperator = true;
        }
        // An empty group, or one ending in an operator such as "(1 +)", is errSyntax.
        if (!haveValue || !expectOperator)
            return errSyntax;
        // Only the nodes above the bracket are removed. The caller pops the bracket itself.
        stack.resize(bottom);
        return 0;
    };

    // Pushes an operand, applying a '-' on top of the stack at once.
    const auto push = [&](TOpStack node) -> int {
        // Two operands in a row, such as "1 2", give errOperation. A text may follow only a
        // bracket or '+'. A '-' under a number is folded into the value and turned into '+', so 3
        // - 2 stacks as 3, +, -2 and reduce adds them to 1.
        const TTokenKind top = stack.back().kind;
        if (isOperand(top))
            return errOperation; // two values without an operator between them
        if (node.kind == kTypeText && top != kBracket && top != '+')
            return errTextOperation;
        if (top == '-' && isNumericType(static_cast<TTypeCode>(node.kind))) {
            node.value = Value(-node.value.toNumber());
            stack.back().kind = '+';
        }
        stack.push_back(std::move(node));
        return 0;
    };

    // Applies a '*', '/' or '%' on the stack to the operand under it.
    const auto applyProduct = [&](TTokenKind op, const TOpStack& operand) -> int {
        // left is the operand on top of the stack, and the result replaces it in place.
        TOpStack& left = stack.back();
        if (!isNumericType(static_cast<TTypeCode>(operand.kind)))
            return operand.kind == kTypeText ? errTypeMismatch : errTypeMismatch;
        if (op == '*')
            left.value = Value(left.value.toNumber() * operand.value.toNumber());
        // '/' and '%' are never computed while checking: the stacked value stays.
        left.kind = combinedNumberKind(left.kind, operand.kind);
        left.item = std::monostate{};
        return 0;
    };

    try {
        while (true) {
            // before is taken after the blanks and comments, so rewinding to it re-reads only the
            // ending token.
            scanner_.SkipBlanksAndComments();
            const std::size_t before = scanner_.position();
            TToken token = NextToken();
            TTokenKind kind = token.kind;

            if (kind == tkError)
                return fail(0);
            if (kind == tkEnd)
                return fail(0); // the caller reports its own error
            if (first && (endsArithmetic(kind) || kind == ')'))
                return fail(errUnknownName); // a bad first operand
            // With no open bracket, a ')' closes an enclosing construct, such as a call's argument
            // list, and is left for it.
            if (kind == ')' && depth == 0) {
                scanner_.SetPosition(before); // belongs to an enclosing construct
                break;
            }
            if (endsArithmetic(kind)) {
                scanner_.SetPosition(before);
                break;
            }
            if (kind == kwElse)
                return fail(errSemicolonExpected);

            if (kind == '(') {
                if (isOperand(stack.back().kind))
                    return fail(errOperation);
                stack.push_back({kBracket, {}, {}});
                ++depth;
                first = false;
                continue;
            }
            // The closing bracket folds its group into one value. If '*', '/' or '%' waited under
            // the bracket, as in "2 * (3 + 4)", it is applied now to give 14. Otherwise the value
            // is pushed like any operand.
            if (kind == ')') {
                TOpStack inner{};
                if (const int code = reduce(inner))
                    return fail(code);
                stack.pop_back(); // the bracket
                --depth;
                const TTokenKind below = stack.back().kind;
                if (below == '*' || below == '/' || below == '%') {
                    stack.pop_back();
                    if (const int code = applyProduct(below, inner))
                        return fail(code);
                } else if (const int code = push(std::move(inner))) {
                    return fail(code);
                }
                continue;
            }
            // Signs are stacked unchecked; push and reduce decide later whether each one is unary
            // or binary.
            if (kind == '+' || kind == '-') {
                if (objectOperand)
                    return fail(errObjectArithmetic);
                stack.push_back({kind, {}, {}});
                first = false;
                continue;
            }
            // Products bind at once: the right operand is read here and applied to the operand on
            // top. For example, 2 + 3 * 4 stacks as 2, +, 12 before reduce gives 14.
            if (kind == '*' || kind == '/' || kind == '%') {
                if (objectOperand && kind != '%')
                    return fail(errObjectArithmetic);
                const TTokenKind top = stack.back().kind;
                if (!isOperand(top))
                    return fail(first ? errUnknownName : errSyntax);
                if (top == kTypeText)
                    return fail(errTypeMismatch);
                TToken operand = NextToken();
                const TTokenKind nextKind = operand.kind;
                if (nextKind == tkError)
                    return fail(0);
                // A bracket after the operator defers the product: the operator node waits under
                // the new bracket until its ')'.
                if (nextKind == '(') {
                    stack.push_back({kind, {}, {}});
                    stack.push_back({kBracket, {}, {}});
                    ++depth;
                    continue;
                }
                // Calls, type names and chain objects are resolved to their result first. A result
                // of kTypeNone or tkProcedure is errNoResult.
                if (isMethodKind(nextKind) || nextKind == tkTypeName ||
                    isChainObjectType(static_cast<TTypeCode>(nextKind))) {
                    operand = resolveOperand(std::move(operand)).value;
                    if (operand.kind == tkError)
                        return fail(0);
                    if (operand.kind == kTypeNone || operand.kind == tkProcedure)
                        return fail(errNoResult);
                } else if (nextKind == kwTrue || nextKind == kwFalse) {
                    return fail(errTypeMismatch);
                } else if (nextKind == tkUndeclared) {
                    return fail(errUnknownName);
                }
                const OperandClass operandClass = classify(operand);
                if (operandClass == OperandClass::Text)
                    return fail(isMethodKind(nextKind) ? errTypeMismatch : errTextOperation);
                if (operandClass != OperandClass::Number)
                    return fail(operandClass == OperandClass::NoResult && !isMethodKind(nextKind) ? errSyntax
                                                                                                 : errTypeMismatch);
                if (const int code = applyProduct(kind, {operand.kind, std::move(operand.value), {}}))
                    return fail(code);
                continue;
            }

            // An operand.
            if (first) {
                // The first token can only be true or false, a call, a type name, a chain object,
                // or a literal whose kind lies from kTypeNumber to kLastEnumType.
                const bool allowed = kind == kwTrue || kind == kwFalse || isMethodKind(kind) ||
                                     kind == tkTypeName || (kind >= kTypeNumber && kind <= kLastEnumType) ||
                                     isChainObjectType(static_cast<TTypeCode>(kind));
                if (!allowed)
                    return fail(errUnknownName);
            }
            if (kind == kwTrue || kind == kwFalse) {
                token.kind = kTypeTruth;
                token.value = Value(kind == kwTrue);
            } else if (isMethodKind(kind) || kind == tkTypeName || isChainObjectType(static_cast<TTypeCode>(kind))) {
                // The name is kept so the resolved token still carries it when resolveOperand
                // returns none.
                const std::string name = token.name;
                token = resolveOperand(std::move(token)).value;
                if (token.kind == tkError)
                    return fail(0);
                if (token.name.empty())
                    token.name = name;
            } else if (kind == tkUndeclared) {
                return fail(errUnknownName);
            } else if (!(kind >= kTypeNumber && kind <= kLastEnumType)) {
                return fail(errSyntax);
            }

            switch (classify(token)) {
            case OperandClass::Error:
                return fail(0);
            case OperandClass::NoResult:
                return fail(errNoResult);
            case OperandClass::Complete:
            case OperandClass::Object:
                // A truth value, a whole array, an any-value or an object other than a
                // window is the whole expression.
                if (onlyBrackets() && first)
                    return token;
                // For example, "참" alone returns at once as the whole value, "(참)" is stacked here
                // as its own group, and "1 + 참" fails.
                if (stack.back().kind == kBracket && onlyBracketsBelow()) {
                    // Inside brackets of its own: "(참)" is the value itself.
                    stack.push_back({token.kind, std::move(token.value), token.item});
                    first = false;
                    continue;
                }
                return fail(token.kind == kTypeAny ? errTypeMismatch
                            : classify(token) == OperandClass::Object ? errObjectArithmetic
                                                                       : errSyntax);
            // A window is pushed like a number, but objectOperand now blocks most following
            // operators.
            case OperandClass::Window:
                if (const int code = push({token.kind, std::move(token.value), token.item}))
                    return fail(code);
                objectOperand = true;
                break;
            case OperandClass::Number:
            case OperandClass::Text:
                if (const int code = push({token.kind, std::move(token.value), token.item}))
                    return fail(code);
                objectOperand = false;
                break;
            }
            first = false;
        }

        // The final reduce folds the group above the nearest bracket. When brackets are still
        // open, that is only the innermost open group.
        TOpStack top{};
        if (const int code = reduce(top))
            return fail(code);
        result.kind = top.kind;
        result.value = std::move(top.value);
        result.item = top.item;
        if (depth > 0)
            ReportError(errCloseBracketExpected); // the partial result stands
        return result;
    } catch (const ValueError&) {
        // A ValueError from any conversion in the loop becomes errOperation.
        return fail(errOperation);
    }
}

// --- Sub-texts and bracketed texts -----------------------------------------------------

TToken TAnalysisCls::EvaluateSubText(std::string_view text) {
    // A blank text is no value: kTypeNone is returned without any report.
    if (bytes::isBlankText(text)) {
        TToken none;
        none.kind = kTypeNone;
        return none;
    }
    std::string subText;
    subText.reserve(text.size() + 1);
    subText.append(text);
    // The appended ',' is one of the tokens that end arithmetic, so evaluation stops at the
    // sub-text's end.
    subText += ',';
    // enterSubText returns the outer scan state, and restoreState puts it back whether or not
    // evaluation failed.
    TQVProcess saved = enterSubText(std::move(subText));
    TToken result = EvaluateExpression();
    restoreState(saved);
    // After an error inside the sub-text the statement around it is abandoned: the
    // outer scan moves on to the next ';' or line end as after any other error.
    if (result.kind == tkError)
        skipErrorRest();
    return result;
}

bool TAnalysisCls::CollectBracketText(std::string& out) {
    // The scanner returns 0 when the bracket closed and a positive code when there is an error to
    // report here. Any other value means the bracket is incomplete and nothing is reported.
    const int fault = scanner_.CollectBracketText(out);
    if (fault > 0)
        ReportError(fault);
    return fault == 0;
}

} // namespace hanu::script
