// Declarations of TAnalysisCls:  문자: a, b[3], c[2][2] = ("가", "나", "다", "라");
#include "script/analysis.h"

#include "script/script_system.h"

#include <cmath>
#include <limits>
#include <vector>

namespace hanu::script {

// Reads ':' and then a comma-separated list of names. Each name may carry [size] dimensions, and
// an array may also carry an '=' initialiser. The first error is reported and ends the whole
// declaration.
void TAnalysisCls::checkDeclaration(TTypeCode type) {
    if (peekKind() != ':') {
        ReportError(errColonExpected);
        return;
    }
    skipToken();
    // Names go into the system's shared globals while globals are being declared, and into this
    // analyser's own locals otherwise.
    TVarList& table = isDeclaringGlobals() ? system_.globals : locals_;
    while (true) {
        // declaring_ is true only while the name token itself is read, so no later token sees it.
        declaring_ = true;
        const TToken name = NextToken();
        declaring_ = false;
        const TTokenKind kind = name.kind;
        if (kind == tkError || kind == tkRedefined)
            return; // already reported
        // Any kind other than tkUndeclared means the name already stands for something, and the
        // branches choose the message by what it is. For instance, a number-kind token without a
        // variable is a named constant.
        if (kind != tkUndeclared) {
            if (isEnumType(static_cast<TTypeCode>(kind)))
                ReportError(errRedefined);
            else if (kind == kTypeNumber && name.variable() == nullptr)
                ReportError(errConstantAsVariable);
            else if (isKeyword(kind) || isMethodKind(kind) || kind == tkLabel || kind == tkAssign)
                ReportError(errNameIsCommand);
            else
                ReportError(errBadName);
            return;
        }

        std::vector<std::int32_t> dims;
        // Each '[' adds one dimension, up to kMaxDimensions. For example, c[2][2] gives dims {2,
        // 2}.
        while (peekKind() == '[') {
            if (dims.size() == kMaxDimensions) {
                ReportError(errBadArray);
                return;
            }
            skipToken();
            const TToken size = EvaluateArithmetic();
            if (size.kind == tkError)
                return;
            if (size.kind != kTypeNumber) {
                ReportError(errBadArray);
                return;
            }
            double value = 0.0;
            try {
                // Sizes are truncated toward zero, so [2.7] gives 2 and [0.5] gives 0, which the
                // next test rejects.
                value = std::trunc(size.value.toNumber());
            } catch (const ValueError&) {
                ReportError(errOperation);
                return;
            }
            // The negated comparison also rejects NaN, which fails every ordered test.
            if (!(value > 0.0)) {
                ReportError(errArraySize);
                return;
            }
            if (value > std::numeric_limits<std::int32_t>::max()) {
                ReportError(errBadArray); // a size must fit in 32 bits
                return;
            }
            if (peekKind() != ']') {
                ReportError(errCloseIndexExpected);
                return;
            }
            skipToken();
            dims.push_back(static_cast<std::int32_t>(value));
        }

        invalidateTokens();
        // before is the table's size ahead of create, and it is handed to noteLocal together with
        // the new local.
        const std::size_t before = table.size();
        TVarItem& variable = table.create(name.name, type, dims);
        if (&table == &locals_)
            noteLocal(name.name, variable, before);
        // Only an array may take '='. For a scalar, the '=' reaches the separator test below and
        // is reported as errBadDeclaration.
        if (!dims.empty() && peekKind() == '=') {
            if (!checkInitialiser(variable))
                return;
        }
        const TTokenKind next = peekKind();
        if (next == ',') {
            skipToken();
            continue;
        }
        if (next != ';')
            ReportError(errBadDeclaration);
        return;
    }
}

// Reads '(' v, v, ... ')'. Every value must have exactly the variable's type, and exactly count
// values are needed, count being highIndex(). Too few values with ')' give errCommaExpected, and a
// comma where the list should end gives errCloseBracketExpected.
bool TAnalysisCls::checkInitialiser(TVarItem& variable) {
    skipToken(); // '='
    if (peekKind() != '(') {
        ReportError(errOpenBracketExpected);
        return false;
    }
    skipToken();
    const std::int64_t count = variable.highIndex();
    // When array() is null the values are still type-checked, but none are stored.
    TArray* array = variable.array();
    for (std::int64_t i = 0;; ++i) {
        const TToken value = NextToken();
        if (value.kind == tkError)
            return false;
        if (value.kind != static_cast<TTokenKind>(variable.type)) {
            ReportError(errTypeMismatch);
            return false;
        }
        if (array != nullptr) {
            try {
                // Number tokens are stored after toNumber. A ValueError from converting or storing
                // is reported as errOperation.
                array->setElement(i, value.kind == kTypeNumber ? Value(value.value.toNumber()) : value.value);
            } catch (const ValueError&) {
                ReportError(errOperation);
                return false;
            }
        }
        const TTokenKind separator = peekKind();
        if (i + 1 < count) {
            if (separator != ',') {
                ReportError(errCommaExpected);
                return false;
            }
            skipToken();
            continue;
        }
        if (separator == ')') {
            skipToken();
            return true;
        }
        ReportError(separator == ',' ? errCloseBracketExpected : errCommaExpected);
        return false;
    }
}

} // namespace hanu::script
