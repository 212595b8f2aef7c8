// Conditions of TAnalysisCls: comparisons joined by 그리고 and 또는, with 부정.
//   condition  = item { (그리고 | 또는) item }
//   item       = { 부정 } ( "(" condition ")" | side [ comparison side ] )
//   comparison = "<" | "=" | ">" | "<" "=" | ">" "=" | "<" ">"
#include "script/analysis.h"

#include "script/script_system.h"

#include <cmath>

namespace hanu::script {
namespace {

// Returns a token of kind tkError; callers return it right after reporting an error.
TToken errorToken() {
    TToken token;
    token.kind = tkError;
    return token;
}

TToken truthToken(bool value) {
    TToken token;
    token.kind = kTypeTruth;
    token.value = Value(value);
    return token;
}

// These tokens may follow a complete condition. parseCondition stops before them and leaves them
// for its caller.
bool endsCondition(TTokenKind kind) { return kind == ')' || kind == ',' || kind == ';' || kind == ']' || kind == tkEnd; }
bool isComparisonByte(TTokenKind kind) { return kind == '<' || kind == '=' || kind == '>'; }

// Numbers compare as fixed-point values with four decimals.
long long fixedPoint(double value) { return std::llround(value * 10000.0); }

// Numbers are rounded to four decimals first, so 0.1 + 0.2 and 0.3 both become 3000 and compare
// equal. Non-finite values, or magnitudes of 1e14 and above, are compared as plain doubles. Texts
// compare by byte order. Other kinds are only equal or unequal: unequal gives sign 1, so '<' is
// false and '>' true.
bool compareValues(const Value& left, const Value& right, TTokenKind kind, int relation) {
    // relation: -1 less, 0 equal, 1 greater (sign of left − right)
    int sign = 0;
    if (isNumericType(static_cast<TTypeCode>(kind))) {
        const double l = left.toNumber();
        const double r = right.toNumber();
        if (std::isfinite(l) && std::isfinite(r) && std::fabs(l) < 1e14 && std::fabs(r) < 1e14) {
            const long long a = fixedPoint(l);
            const long long b = fixedPoint(r);
            sign = a < b ? -1 : (a > b ? 1 : 0);
        } else {
            sign = l < r ? -1 : (l > r ? 1 : 0);
        }
    } else if (kind == kTypeText) {
        const std::string l = left.toText();
        const std::string r = right.toText();
        sign = l < r ? -1 : (l > r ? 1 : 0);
    } else if (kind == kTypeTruth) {
        sign = static_cast<int>(left.toBool()) - static_cast<int>(right.toBool());
    } else {
        sign = left == right ? 0 : 1;
    }
    // The relation codes are the ones parseComparison assigns to the six operators.
    switch (relation) {
    case 0: return sign == 0;   // =
    case 1: return sign < 0;    // <
    case 2: return sign > 0;    // >
    case 3: return sign <= 0;   // <=
    case 4: return sign >= 0;   // >=
    default: return sign != 0;  // <>
    }
}

} // namespace

// Joins items strictly left to right, with no precedence between 그리고 and 또는, so "a 또는 b 그리고 c"
// means (a 또는 b) 그리고 c. Both sides are always parsed. A ValueError leaves the joined value false.
TToken TAnalysisCls::parseCondition() {
    NestingGuard guard(*this);
    if (guard.tooDeep())
        return errorToken();
    TToken result = parseConditionItem();
    if (result.kind == tkError)
        return result;
    while (true) {
        const TTokenKind next = peekKind();
        if (next == kwAnd || next == kwOr) {
            skipToken();
            if (result.kind != kTypeTruth) {
                ReportError(errTruthExpected);
                return errorToken();
            }
            const TToken right = parseConditionItem();
            if (right.kind == tkError)
                return right;
            if (right.kind != kTypeTruth) {
                ReportError(errTruthExpected);
                return errorToken();
            }
            bool value = false;
            try {
                value = next == kwAnd ? (result.value.toBool() && right.value.toBool())
                                      : (result.value.toBool() || right.value.toBool());
            } catch (const ValueError&) {
            }
            result = truthToken(value);
            continue;
        }
        // Anything else after an item, such as a stray word, is reported as errComparisonExpected.
        if (endsCondition(next))
            return result;
        ReportError(errComparisonExpected);
        return errorToken();
    }
}

// Counts the leading 부정 words. Each one must be followed by a token that can begin a truth value,
// or errMisplacedNot is reported.
TToken TAnalysisCls::parseConditionItem() {
    int nots = 0;
    while (peekKind() == kwNot) {
        skipToken();
        ++nots;
        const TTokenKind next = peekKind();
        const bool allowed = next == '(' || next == kwTrue || next == kwFalse || next == tkFunction ||
                             next == kwNot || next == tkTypeName || next == tkObject || next == tkWindow ||
                             (isObjectType(static_cast<TTypeCode>(next)));
        if (!allowed) {
            ReportError(errMisplacedNot);
            return errorToken();
        }
    }

    TToken item;
    const TTokenKind next = peekKind();
    if (next == ')') {
        ReportError(errOpenBracketExpected);
        return errorToken();
    }
    bool bracketedCondition = false;
    // A '(' may open either a nested condition or an arithmetic side such as "(a + b) > c".
    // lookAheadIsCondition decides, and a false answer rewinds the scanner so that
    // EvaluateArithmetic reads the bracket.
    if (next == '(') {
        const std::size_t start = scanner_.position();
        skipToken();
        bracketedCondition = lookAheadIsCondition();
        if (!bracketedCondition)
            scanner_.SetPosition(start); // an arithmetic side that starts with a bracket
    }
    if (bracketedCondition) {
        item = parseCondition();
        if (item.kind == tkError)
            return item;
        if (peekKind() != ')') {
            ReportError(errMisplacedBracket);
            return errorToken();
        }
        skipToken();
    } else {
        item = parseComparison();
        if (item.kind == tkError)
            return item;
    }

    // Any 부정 requires a truth value. An even count cancels out, so two of them leave the value
    // unchanged.
    if (nots > 0) {
        if (item.kind != kTypeTruth) {
            ReportError(errTruthExpected);
            return errorToken();
        }
        if (nots % 2 == 1) {
            bool value = false;
            try {
                value = !item.value.toBool();
            } catch (const ValueError&) {
            }
            item = truthToken(value);
        }
    }
    return item;
}

// Without an operator, the arithmetic value is returned as it stands, whatever its kind.
// parseCondition rejects it only if 그리고 or 또는 follows or a 부정 preceded it.
TToken TAnalysisCls::parseComparison() {
    const auto missingSide = [](TTokenKind kind) {
        return isComparisonByte(kind) || kind == kwAnd || kind == kwOr || endsCondition(kind);
    };
    if (missingSide(peekKind())) {
        ReportError(errBadComparison);
        return errorToken();
    }
    TToken left = EvaluateArithmetic();
    if (left.kind == tkError)
        return left;
    const TTokenKind first = peekKind();
    if (!isComparisonByte(first))
        return left;
    skipToken();
    // Two bytes combine: "<=" gives 3, ">=" gives 4 and "<>" gives 5. A pair such as "=<", "<<" or
    // "><" is errBadComparison.
    int relation = first == '=' ? 0 : (first == '<' ? 1 : 2);
    const TTokenKind second = peekKind();
    if (isComparisonByte(second)) {
        if (first == '<' && second == '=') {
            relation = 3;
        } else if (first == '>' && second == '=') {
            relation = 4;
        } else if (first == '<' && second == '>') {
            relation = 5;
        } else {
            ReportError(errBadComparison);
            return errorToken();
        }
        skipToken();
    }
    if (missingSide(peekKind())) {
        ReportError(errBadComparison);
        return errorToken();
    }
    const TToken right = EvaluateArithmetic();
    if (right.kind == tkError)
        return right;
    // The two sides must have the same kind; no conversion is attempted.
    if (left.kind != right.kind) {
        ReportError(errTypeMismatch);
        return errorToken();
    }
    bool value = false;
    // A ValueError during the comparison leaves the result false.
    try {
        value = compareValues(left.value, right.value, left.kind, relation);
    } catch (const ValueError&) {
    }
    return truthToken(value);
}

} // namespace hanu::script
