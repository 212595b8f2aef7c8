/*
 * Compiles one script text into a CompiledText by recursive descent: statementBody dispatches on
 * the first token, expressions become typed Expr trees, and control flow becomes Jump and
 * JumpIfFalse instructions whose targets are patched once they are known. A word is resolved in a
 * fixed order: reserved words, windows, objects of the current window, constants, locals, globals,
 * built-ins. Member chains look up each member's type in the member registry to learn the class of
 * the next link. Any fault throws CompileFault, which run turns into a trailing Fail instruction
 * that every unpatched jump is pointed at.
 */
#include "runtime/core/compile/compiler.h"

#include "runtime/core/compile/lexer.h"
#include "runtime/core/compile/member_types.h"
#include "runtime/core/lib/builtin.h"
#include "runtime/core/value/number_text.h"
#include "platform/latin_case.h"
#include "script/errors.h"
#include "script/script_system.h"

#include <algorithm>
#include <cctype>

namespace hanu::runtime::core {

namespace {

using script::ScriptSystem;
using script::TTokenKind;
using TokKind = Token::Kind;

// Upper bound for StatementInfo::excerpt; excerptOf may stop a byte short rather than cut a
// double-byte character.
constexpr std::size_t kExcerptBytes = 40;
constexpr std::string_view kUserFunctionClass = "TQVFUNCTION";
constexpr int kMaxDepth = 100; // deeper nesting of brackets or blocks is a fault (12)
// How many numeric suffixes, 0 to 9, are tried when a '#' suffix is not known at compile time, to
// guess a class or member type.
constexpr int kGuessedSuffixes = 10;

// Thrown by fail to unwind the whole descent at once; run is its only catcher.
struct CompileFault {
    int code;
};

[[noreturn]] void fail(int code) { throw CompileFault{code}; }

ExprPtr makeExpr(ExprOp op, TTypeCode type) {
    auto e = std::make_unique<Expr>();
    e->op = op;
    e->type = type;
    return e;
}

ExprPtr constant(Value value, TTypeCode type) {
    ExprPtr e = makeExpr(ExprOp::Constant, type);
    e->constant = std::move(value);
    return e;
}

bool isTextType(TTypeCode t) { return t == script::kTypeText; }

// Cuts at most `limit` bytes without splitting a double-byte character.
std::string excerptOf(std::string_view text) {
    // A byte of 0x81 or more is taken with the byte after it. Example: 39 single bytes and then a
    // double-byte character give i = 39, step 2, and 41 > 40, so the excerpt is 39 bytes.
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t step = static_cast<unsigned char>(text[i]) >= 0x81 ? 2 : 1;
        // The second test stops at a lead byte that is the last byte of the text.
        if (i + step > kExcerptBytes || i + step > text.size())
            break;
        i += step;
    }
    return std::string(text.substr(0, i));
}

class Compiler {
public:
    // typed_ is set when the text holds a CR and selects how statement lines are counted.
    // Predeclared locals take the first slots in their order.
    Compiler(std::string_view text, const CompileScope& scope, ScriptSystem& system, GlobalTable& globals)
        : lex_(text), text_(text), scope_(scope), system_(system), globals_(globals),
          typed_(text.find('\r') != std::string_view::npos) {
        for (const script::DeclaredLocal& local : scope.predeclared)
            addLocal(local.name, local.type, false);
    }

    // Forward gotos are resolved only after the last statement, since a label may follow its goto.
    // On a fault the instructions emitted so far are kept, and a Fail is appended after them.
    CompiledText run() {
        try {
            while (lex_.peek().kind != TokKind::End)
                statement();
            resolveForwardJumps();
        } catch (const CompileFault& fault) {
            emitFailure(fault.code);
        }
        return std::move(out_);
    }

private:
    // A while loop knows its continue target, its own test, at once; a repeat loop collects its
    // continues until the position of its condition is known. Breaks always wait for the loop's
    // end.
    struct Loop {
        std::int32_t continueTarget = -1;     // known for 되풀이
        std::vector<std::int32_t> continues;  // pending for 반복
        std::vector<std::int32_t> breaks;
    };

    // --- Output -----------------------------------------------------------------------
    std::int32_t here() const { return static_cast<std::int32_t>(out_.code.size()); }

    // Each instruction is tagged with the current statement for reports. The returned reference
    // points into out_.code, so it must be finished with before the next emit can grow the vector.
    Instr& emit(InstrOp op) {
        out_.code.emplace_back();
        Instr& instr = out_.code.back();
        instr.op = op;
        instr.statement = currentStatement_;
        return instr;
    }

    void emitFailure(int code) {
        // The index the Fail instruction is about to take.
        const std::int32_t at = here();
        // A fault before any statement began still gets a statement record, taken from the lexer's
        // position.
        if (currentStatement_ < 0)
            beginStatement(lex_.position());
        Instr& instr = emit(InstrOp::Fail);
        instr.code = code;
        // Jumps still waiting for their target end at the fault.
        for (Loop& loop : loops_) {
            for (std::int32_t i : loop.breaks)
                out_.code[static_cast<std::size_t>(i)].target = at;
            for (std::int32_t i : loop.continues)
                out_.code[static_cast<std::size_t>(i)].target = at;
        }
        for (const auto& [index, label] : forwardJumps_)
            out_.code[static_cast<std::size_t>(index)].target = at;
        for (std::int32_t i : pendingEnds_)
            out_.code[static_cast<std::size_t>(i)].target = at;
    }

    // Every statement and every brace or else piece increments pieces_, which is the line number
    // of normalised texts. The excerpt runs from `start` through the next ';' or to the end of the
    // text: for "a = 1; b = 2;" at 0 it is "a = 1;".
    void beginStatement(std::size_t start) {
        ++pieces_;
        StatementInfo info;
        info.line = typed_ ? TypedLineOf(text_, start) : pieces_;
        std::size_t end = text_.find(';', start);
        end = end == std::string_view::npos ? text_.size() : end + 1;
        info.excerpt = excerptOf(text_.substr(start, end - start));
        out_.statements.push_back(std::move(info));
        currentStatement_ = static_cast<std::int32_t>(out_.statements.size() - 1);
    }

    void piece() { ++pieces_; }

    // --- Names ------------------------------------------------------------------------
    int addLocal(const std::string& name, TTypeCode type, bool array) {
        // Names match case-insensitively, and a redeclared local returns its first slot with the
        // first type and array flag unchanged, unlike GlobalTable::add.
        const std::string key = platform::upperName(name);
        if (const auto found = locals_.find(key); found != locals_.end())
            return found->second;
        const int slot = static_cast<int>(out_.locals.size());
        out_.locals.push_back({name, type, array});
        locals_.emplace(key, slot);
        return slot;
    }

    bool variableIsArray(ExprOp op, int slot) const {
        return op == ExprOp::Local ? out_.locals[static_cast<std::size_t>(slot)].array : globals_.at(slot).array;
    }

    // Only a Word token whose text the reserved table maps to `keyword` qualifies.
    bool isWord(const Token& token, TTokenKind keyword) const {
        return token.kind == TokKind::Word && system_.reserved.find(token.text) == keyword;
    }

    // The closing symbol; the checker lets a text end where it is still missing, and so
    // does the compiler.
    void expectSymbol(char c, int code) {
        if (lex_.peek().kind == TokKind::End)
            return;
        if (!lex_.peek().is(c))
            fail(code);
        lex_.next();
    }

    // A statement's ';' is optional.
    void skipSemicolon() {
        if (lex_.peek().is(';'))
            lex_.next();
    }

    // --- Statements -------------------------------------------------------------------
    void statement() {
        // depth_ is shared with parseUnary, so nested blocks and nested operands count together
        // toward the limit of 100.
        if (++depth_ > kMaxDepth)
            fail(script::errSyntax);
        statementBody();
        --depth_;
    }

    void statementBody() {
        const Token& first = lex_.peek();
        if (first.kind == TokKind::Bad)
            fail(first.error);
        // An empty statement produces no statement record.
        if (first.is(';')) {
            lex_.next();
            return;
        }
        if (first.is('{')) {
            block();
            return;
        }
        // A stray '}' is skipped and counted only as a piece.
        if (first.is('}')) {
            piece();
            lex_.next();
            return;
        }
        // Begun before the keyword dispatch, so every instruction of the statement is tagged with
        // it.
        beginStatement(first.start);
        if (first.kind != TokKind::Word) {
            expressionStatement();
            return;
        }
        const std::string key = platform::upperName(first.text);
        switch (system_.reserved.findUpper(key)) {
        case script::kwIf:
            lex_.next();
            ifStatement();
            return;
        case script::kwWhile:
            lex_.next();
            whileStatement();
            return;
        case script::kwRepeat:
            lex_.next();
            repeatStatement();
            return;
        case script::kwText:
            lex_.next();
            declaration(script::kTypeText);
            return;
        case script::kwNumber:
            lex_.next();
            declaration(script::kTypeNumber);
            return;
        case script::kwAny:
            lex_.next();
            declaration(script::kTypeAny);
            return;
        case script::kwTruth:
            lex_.next();
            declaration(script::kTypeTruth);
            return;
        case script::kwLeave:
            lex_.next();
            emit(InstrOp::Leave);
            skipSemicolon();
            return;
        case script::kwStop:
            lex_.next();
            // Outside any loop, the stop keyword leaves like kwLeave.
            if (loops_.empty()) {
                emit(InstrOp::Leave);
            } else {
                loops_.back().breaks.push_back(here());
                emit(InstrOp::Jump);
            }
            skipSemicolon();
            return;
        case script::kwAgain:
            lex_.next();
            // Outside a loop, the again keyword compiles to nothing.
            if (!loops_.empty()) {
                Loop& loop = loops_.back();
                if (loop.continueTarget >= 0) {
                    emit(InstrOp::Jump).target = loop.continueTarget;
                } else {
                    loop.continues.push_back(here());
                    emit(InstrOp::Jump);
                }
            }
            skipSemicolon();
            return;
        case script::kwProjectName:
            lex_.next();
            projectName();
            return;
        // Zero means the word is not reserved; reserved words without a case here, such as true
        // and false, fall to the default and start an expression.
        case 0:
            break;
        default:
            expressionStatement();
            return;
        }
        // A plain word followed by ':' defines a label at the next instruction; a duplicate label
        // overwrites the map entry, so later gotos use the later definition while jumps already
        // emitted keep the earlier one.
        if (nameIsPlainWord(key)) {
            const Token word = lex_.next();
            if (lex_.peek().is(':')) {
                lex_.next();
                labels_[key] = here();
                return;
            }
            if (isWord(lex_.peek(), script::kwGoto)) {
                lex_.next();
                jumpTo(key);
                skipSemicolon();
                return;
            }
            // Neither label nor goto: rewind so the word starts an expression.
            lex_.seek(word.start);
        }
        // A type-name constant not followed by '(' declares variables of that type; followed by
        // '(' it is a cast, parsed as an expression. An object of the current window with that
        // name takes precedence.
        if (const script::TConstItem* item = system_.constants.findUpper(key);
            item != nullptr && item->type == script::kTypeTypeName && !objectNamed(key)) {
            const Token word = lex_.next();
            if (!lex_.peek().is('(')) {
                declaration(static_cast<TTypeCode>(constantValue(*item).asNumber()));
                return;
            }
            lex_.seek(word.start);
        }
        expressionStatement();
    }

    // A word that may be a label: not a window, object, constant or variable.
    bool nameIsPlainWord(const std::string& key) {
        // In init commands window names are not treated as names here.
        if (!scope_.initCommands && system_.windowNames.containsUpper(key))
            return false;
        if (objectNamed(key) || system_.constants.findUpper(key) != nullptr)
            return false;
        if (locals_.count(key) != 0 || globals_.find(key) >= 0)
            return false;
        // A word already used as a label stays plain; otherwise a method of that name keeps it
        // from being a label.
        return labels_.count(key) != 0 || system_.methods.FindUpper(key) == nullptr;
    }

    bool objectNamed(const std::string& name) {
        // Without a current window no object can match.
        return !scope_.windowName.empty() && system_.project().findObject(scope_.windowName, name) != nullptr;
    }

    // A backward jump gets its target at once; a forward one is recorded with its label for
    // resolveForwardJumps.
    void jumpTo(const std::string& label) {
        const auto found = labels_.find(label);
        if (found != labels_.end()) {
            emit(InstrOp::Jump).target = found->second;
            return;
        }
        forwardJumps_.emplace_back(here(), label);
        emit(InstrOp::Jump);
    }

    void resolveForwardJumps() {
        for (const auto& [index, label] : forwardJumps_) {
            const auto found = labels_.find(label);
            if (found == labels_.end()) {
                // The list is emptied before the fault is raised, so emitFailure does not retarget
                // these jumps.
                forwardJumps_.clear();
                fail(script::errUnknownName);
            }
            out_.code[static_cast<std::size_t>(index)].target = found->second;
        }
        forwardJumps_.clear();
    }

    // Reaching the end of the text inside a block faults with errUnbalancedBraces instead of being
    // allowed.
    void block() {
        piece();
        lex_.next();
        while (!lex_.peek().is('}')) {
            if (lex_.peek().kind == TokKind::End)
                fail(script::errUnbalancedBraces);
            statement();
        }
        piece();
        lex_.next();
    }

    // A body: a block or one statement with its ';'. A text may end where a body is due
    // (the checker lets it): the body is empty.
    void body() {
        if (lex_.peek().kind == TokKind::End)
            return;
        statement();
    }

    // The condition of 만일, 되풀이 or 까지: the checker reads the first complete condition in
    // the brackets and passes over whatever follows it up to the closing bracket; so does
    // the compiler (what follows is never run).
    ExprPtr bracketedCondition() {
        // Tokens after the condition are skipped while tracking nested brackets until a ')' at
        // depth zero: "(a = 1 b)" compiles a = 1 and passes over b.
        expectSymbol('(', script::errOpenBracketExpected);
        ExprPtr condition = asTruth(parseCondition());
        int depth = 0;
        while (lex_.peek().kind != TokKind::End && !(depth == 0 && lex_.peek().is(')'))) {
            const Token skipped = lex_.next();
            depth += skipped.is('(') ? 1 : skipped.is(')') ? -1 : 0;
        }
        expectSymbol(')', script::errCloseBracketExpected);
        return condition;
    }

    // Example: "if (c) a=1; else a=2;" gives 0 JumpIfFalse to 3, 1 Store, 2 Jump to 4, 3 Store.
    // Open jumps sit in pendingEnds_ so that a fault inside a body points them at the Fail.
    void ifStatement() {
        ExprPtr condition = bracketedCondition();
        emit(InstrOp::JumpIfFalse).expr = std::move(condition);
        const std::size_t testIndex = out_.code.size() - 1;
        pendingEnds_.push_back(static_cast<std::int32_t>(testIndex));
        body();
        if (isWord(lex_.peek(), script::kwElse)) {
            piece();
            lex_.next();
            const std::int32_t skip = here();
            emit(InstrOp::Jump);
            pendingEnds_.push_back(skip);
            finishPending(static_cast<std::int32_t>(testIndex), here());
            body();
            finishPending(skip, here());
        } else {
            finishPending(static_cast<std::int32_t>(testIndex), here());
        }
    }

    // Patches a jump and takes it off the list that a fault would retarget.
    void finishPending(std::int32_t index, std::int32_t target) {
        out_.code[static_cast<std::size_t>(index)].target = target;
        std::erase(pendingEnds_, index);
    }

    // Example: "while (c) x;" gives 0 JumpIfFalse to 3, 1 x, 2 Jump to 0; breaks go to 3 and
    // continues go to 0, which tests again.
    void whileStatement() {
        const std::int32_t top = here();
        ExprPtr condition = bracketedCondition();
        Instr& test = emit(InstrOp::JumpIfFalse);
        test.loopCondition = true;
        test.expr = std::move(condition);
        // The test's index equals `top` because bracketedCondition emits no instruction.
        const std::int32_t testIndex = top;
        pendingEnds_.push_back(testIndex);
        loops_.push_back({top, {}, {}});
        body();
        emit(InstrOp::Jump).target = top;
        const std::int32_t end = here();
        finishPending(testIndex, end);
        for (std::int32_t i : loops_.back().breaks)
            out_.code[static_cast<std::size_t>(i)].target = end;
        loops_.pop_back();
    }

    // The body runs first, and the until keyword must follow it or errUntilMissing is raised.
    // JumpIfFalse returns to `top`, so the loop repeats while the condition is false: "repeat x;
    // until (c);" gives 0 x, 1 JumpIfFalse to 0. Continues go to the test and breaks go after it.
    void repeatStatement() {
        const std::int32_t top = here();
        loops_.push_back({-1, {}, {}});
        body();
        if (!isWord(lex_.peek(), script::kwUntil))
            fail(script::errUntilMissing);
        lex_.next();
        const std::int32_t test = here();
        ExprPtr condition = bracketedCondition();
        Instr& jump = emit(InstrOp::JumpIfFalse);
        jump.loopCondition = true;
        jump.target = top;
        jump.expr = std::move(condition);
        skipSemicolon();
        const std::int32_t end = here();
        for (std::int32_t i : loops_.back().continues)
            out_.code[static_cast<std::size_t>(i)].target = test;
        for (std::int32_t i : loops_.back().breaks)
            out_.code[static_cast<std::size_t>(i)].target = end;
        loops_.pop_back();
    }

    void projectName() {
        // The ':' after the keyword is optional.
        if (lex_.peek().is(':'))
            lex_.next();
        ExprPtr title = parseCondition();
        emit(InstrOp::ProjectName).expr = std::move(title);
        skipSemicolon();
    }

    // After ':', names are read separated by commas, each with optional [size] dimensions. Init
    // commands declare globals, which replace an earlier global of that name; other texts declare
    // locals.
    void declaration(TTypeCode type) {
        expectSymbol(':', script::errColonExpected);
        while (true) {
            const Token name = lex_.next();
            if (name.kind != TokKind::Word)
                fail(name.kind == TokKind::Bad ? name.error : script::errBadName);
            std::vector<ExprPtr> sizes;
            while (lex_.peek().is('[')) {
                lex_.next();
                sizes.push_back(parseArithmetic());
                expectSymbol(']', script::errCloseIndexExpected);
            }
            const bool array = !sizes.empty();
            ExprPtr target;
            if (scope_.initCommands) {
                target = makeExpr(ExprOp::Global, type);
                target->slot = globals_.add(name.text, type, array);
            } else {
                target = makeExpr(ExprOp::Local, type);
                target->slot = addLocal(name.text, type, array);
            }
            Instr& instr = emit(InstrOp::Declare);
            instr.type = type;
            instr.destination = std::move(target);
            instr.sizes = std::move(sizes);
            // The initial values are unary operands: "a[3] = (1, 2+3)" faults with
            // errCloseBracketExpected at the '+', since only ',' or ')' may follow an operand.
            if (array && lex_.peek().is('=')) {
                lex_.next();
                expectSymbol('(', script::errOpenBracketExpected);
                std::vector<ExprPtr> values;
                while (true) {
                    values.push_back(parseUnary());
                    if (lex_.peek().is(',')) {
                        lex_.next();
                        continue;
                    }
                    expectSymbol(')', script::errCloseBracketExpected);
                    break;
                }
                out_.code.back().initialiser = std::move(values);
            }
            if (lex_.peek().is(',')) {
                lex_.next();
                continue;
            }
            skipSemicolon();
            return;
        }
    }

    // The left side is parsed as a whole condition first; only an assignment token then makes it a
    // target.
    void expressionStatement() {
        ExprPtr target = parseCondition();
        if (lex_.peek().kind == TokKind::Assign) {
            lex_.next();
            assignment(std::move(target));
            return;
        }
        if (lex_.peek().is(')'))
            fail(script::errSurplusBracket);
        Instr& instr = emit(InstrOp::Eval);
        instr.expr = std::move(target);
        skipSemicolon();
    }

    // The value is parsed before the target is checked. An unindexed array variable, typed as a
    // whole array, gets StoreWhole; property reads become SetProperty; any other target faults
    // with errAssignToLiteral.
    void assignment(ExprPtr target) {
        ExprPtr value = parseCondition();
        InstrOp op = InstrOp::Store;
        switch (target->op) {
        case ExprOp::Local:
        case ExprOp::Global:
            if (target->type == script::kTypeWholeArray)
                op = InstrOp::StoreWhole;
            break;
        case ExprOp::Element:
            break;
        case ExprOp::GetBuiltin:
        case ExprOp::GetProperty:
            op = InstrOp::SetProperty;
            break;
        default:
            fail(script::errAssignToLiteral);
        }
        Instr& instr = emit(op);
        instr.destination = std::move(target);
        instr.expr = std::move(value);
        skipSemicolon();
    }

    // --- Expressions ------------------------------------------------------------------
    ExprPtr asTruth(ExprPtr e) {
        // Truth expressions pass unchanged; anything else is wrapped in a Truth node for its
        // conversion at run time.
        if (e->type == script::kTypeTruth)
            return e;
        ExprPtr t = makeExpr(ExprOp::Truth, script::kTypeTruth);
        t->args.push_back(std::move(e));
        return t;
    }

    // And and or share one precedence and group from the left: "a and b or c" is Or(And(a, b), c).
    ExprPtr parseCondition() {
        ExprPtr left = parseItem();
        while (true) {
            const Token& next = lex_.peek();
            const bool isAnd = isWord(next, script::kwAnd);
            if (!isAnd && !isWord(next, script::kwOr))
                return left;
            lex_.next();
            ExprPtr right = parseItem();
            ExprPtr e = makeExpr(isAnd ? ExprOp::And : ExprOp::Or, script::kTypeTruth);
            e->args.push_back(asTruth(std::move(left)));
            e->args.push_back(asTruth(std::move(right)));
            left = std::move(e);
        }
    }

    // Not applies to one item and may repeat, as in "not not x".
    ExprPtr parseItem() {
        if (isWord(lex_.peek(), script::kwNot)) {
            lex_.next();
            ExprPtr e = makeExpr(ExprOp::Not, script::kTypeTruth);
            e->args.push_back(asTruth(parseItem()));
            return e;
        }
        return parseComparison();
    }

    // The second character of "<=", "<>" or ">=" is read as the raw byte right after the first
    // symbol, so "< =" with a space is Less followed by a separate '='.
    bool relation(Relation& out) {
        const Token& t = lex_.peek();
        if (t.kind != TokKind::Symbol || (t.symbol != '=' && t.symbol != '<' && t.symbol != '>'))
            return false;
        const Token first = lex_.next();
        const char second = lex_.byteAt(first.end);
        if (first.symbol == '<' && second == '=') {
            lex_.seek(first.end + 1);
            out = Relation::LessEqual;
        } else if (first.symbol == '<' && second == '>') {
            lex_.seek(first.end + 1);
            out = Relation::NotEqual;
        } else if (first.symbol == '>' && second == '=') {
            lex_.seek(first.end + 1);
            out = Relation::GreaterEqual;
        } else {
            out = first.symbol == '=' ? Relation::Equal : first.symbol == '<' ? Relation::Less : Relation::Greater;
        }
        return true;
    }

    // Only one relation per comparison: after "a < b" a further "< c" is left for the caller. The
    // mode follows the left operand's type alone; any other type, such as none or a whole array,
    // faults with errBadComparison.
    ExprPtr parseComparison() {
        ExprPtr left = parseArithmetic();
        Relation rel{};
        if (!relation(rel))
            return left;
        ExprPtr right = parseArithmetic();
        ExprPtr e = makeExpr(ExprOp::Compare, script::kTypeTruth);
        e->relation = rel;
        const TTypeCode t = left->type;
        if (IsNumericKind(t))
            e->mode = CompareMode::Number;
        else if (t == script::kTypeText)
            e->mode = CompareMode::Text;
        else if (t == script::kTypeTruth)
            e->mode = CompareMode::Truth;
        else if (script::isObjectType(t))
            e->mode = CompareMode::Object;
        else
            fail(script::errBadComparison);
        e->args.push_back(std::move(left));
        e->args.push_back(std::move(right));
        return e;
    }

    ExprPtr binary(ExprOp op, ExprPtr left, ExprPtr right, TTypeCode type) {
        ExprPtr e = makeExpr(op, type);
        e->args.push_back(std::move(left));
        e->args.push_back(std::move(right));
        return e;
    }

    // A '+' after a text operand concatenates; any other '+' or '-' is numeric, whatever the right
    // operand is. Example: "'a' + 1 + 2" is Concat(Concat('a', 1), 2), typed as text.
    ExprPtr parseArithmetic() {
        ExprPtr left = parseTerm();
        // No arithmetic continues a truth value: what follows one belongs to no operand.
        while (left->type != script::kTypeTruth && (lex_.peek().is('+') || lex_.peek().is('-'))) {
            const bool plus = lex_.next().symbol == '+';
            ExprPtr right = parseTerm();
            if (plus && isTextType(left->type))
                left = binary(ExprOp::Concat, std::move(left), std::move(right), script::kTypeText);
            else
                left = binary(plus ? ExprOp::Add : ExprOp::Subtract, std::move(left), std::move(right),
                              script::kTypeNumber);
        }
        return left;
    }

    ExprPtr parseTerm() {
        ExprPtr left = parseUnary();
        // A text or truth operand takes no '*', '/' or '%', which are left unparsed after it.
        while (left->type != script::kTypeTruth && left->type != script::kTypeText &&
               (lex_.peek().is('*') || lex_.peek().is('/') || lex_.peek().is('%'))) {
            const char op = lex_.next().symbol;
            ExprPtr right = parseUnary();
            left = binary(op == '*' ? ExprOp::Multiply : op == '/' ? ExprOp::Divide : ExprOp::Remainder,
                          std::move(left), std::move(right), script::kTypeNumber);
        }
        return left;
    }

    ExprPtr parseUnary() {
        if (++depth_ > kMaxDepth)
            fail(script::errSyntax);
        ExprPtr result;
        // Unary minus yields a Negate node typed as a number; a unary plus leaves no node.
        if (lex_.peek().is('-')) {
            lex_.next();
            result = makeExpr(ExprOp::Negate, script::kTypeNumber);
            result->args.push_back(parseUnary());
        } else if (lex_.peek().is('+')) {
            lex_.next();
            result = parseUnary();
        } else {
            result = parsePrimary();
        }
        --depth_;
        return result;
    }

    ExprPtr parsePrimary() {
        // A text that ends where an operand is due (the checker lets it) yields nothing.
        if (lex_.peek().kind == TokKind::End)
            return constant(Value(), script::kTypeNone);
        const Token token = lex_.next();
        switch (token.kind) {
        case TokKind::Number: {
            const auto number = ParseNumberText(token.text);
            if (!number)
                fail(script::errBadPoint);
            return constant(Value::number(*number), script::kTypeNumber);
        }
        case TokKind::String:
            return constant(Value::text(token.text), script::kTypeText);
        case TokKind::Word:
            return nameOperand(token);
        case TokKind::Bad:
            fail(token.error);
        case TokKind::Symbol:
            // A bracketed expression returns its inner node without a wrapper.
            if (token.symbol == '(') {
                ExprPtr inner = parseCondition();
                expectSymbol(')', script::errCloseBracketExpected);
                return inner;
            }
            fail(script::errUnknownName);
        default:
            fail(script::errUnknownName);
        }
    }

    // A string value becomes text only when the constant is typed as text; otherwise it is read as
    // a number, and its text form is used when that conversion throws.
    Value constantValue(const script::TConstItem& item) {
        const script::Value& v = item.value;
        if (const std::string* s = v.string(); s != nullptr && item.type == script::kTypeText)
            return Value::text(*s);
        try {
            return Value::number(v.toNumber());
        } catch (const script::ValueError&) {
            return Value::text(v.toText());
        }
    }

    // Without '(' there are no arguments, so "f" and "f()" compile alike. A trailing comma, as in
    // "f(a,)", faults with errUnknownName when ')' is read as an operand.
    std::vector<ExprPtr> arguments() {
        std::vector<ExprPtr> args;
        if (!lex_.peek().is('('))
            return args;
        lex_.next();
        if (lex_.peek().kind == TokKind::End)
            return args; // the text ends inside the list, as the checker lets it
        if (lex_.peek().is(')')) {
            lex_.next();
            return args;
        }
        while (true) {
            args.push_back(parseCondition());
            if (lex_.peek().is(',')) {
                lex_.next();
                continue;
            }
            expectSymbol(')', script::errCloseBracketExpected);
            return args;
        }
    }

    ExprPtr nameOperand(const Token& word) {
        // The numbered comments below give the fixed order in which a word is resolved; the first
        // match wins.
        const std::string key = platform::upperName(word.text);
        // 1. reserved words
        if (const TTokenKind id = system_.reserved.findUpper(key)) {
            if (id == script::kwTrue || id == script::kwFalse)
                return constant(Value::truth(id == script::kwTrue), script::kTypeTruth);
            // Reserved words other than true and false cannot be operands.
            fail(script::errUnknownName);
        }
        // 2. windows
        if (!scope_.initCommands && system_.windowNames.containsUpper(key)) {
            ExprPtr window = makeExpr(ExprOp::Window, script::kTypeWindow);
            window->name = key;
            // The window's own spelling is passed on so that the first member may name one of its
            // designed objects.
            return chain(std::move(window), script::declaredClassName(script::kTypeWindow), word.text);
        }
        // 3. objects of the current window
        if (lex_.byteAt(word.end) == '#')
            return dynamicObject(word);
        if (!scope_.windowName.empty()) {
            if (script::ScriptObject* object = system_.project().findObject(scope_.windowName, word.text)) {
                const std::string cls = object->className();
                ExprPtr e = makeExpr(ExprOp::DesignObject, script::typeCodeOfClassName(cls));
                e->name = key;
                // The object's class gives the node's type, and its name is kept for user
                // functions called on it.
                return chain(std::move(e), cls, {}, word.text);
            }
        }
        // 4. named constants
        if (const script::TConstItem* item = system_.constants.findUpper(key)) {
            const Value value = constantValue(*item);
            if (item->type == script::kTypeTypeName && lex_.peek().is('('))
                return cast(static_cast<TTypeCode>(value.asNumber()));
            return constant(value, item->type);
        }
        // 5. locals, then globals
        if (const auto local = locals_.find(key); local != locals_.end())
            return variable(ExprOp::Local, local->second);
        if (const int global = globals_.find(key); global >= 0)
            return variable(ExprOp::Global, global);
        // 7. built-ins
        if (const BuiltinEntry* entry = Builtins().find(key)) {
            // A property becomes GetBuiltin, and a procedure is typed as none. Arguments are read
            // only when '(' follows, and a result of a chainable object type continues into a
            // member chain.
            const bool property = entry->kind == script::tkProperty;
            ExprPtr call = makeExpr(property ? ExprOp::GetBuiltin : ExprOp::CallBuiltin,
                                    entry->kind == script::tkProcedure ? script::kTypeNone : entry->resultType);
            call->builtin = entry;
            call->name = key;
            call->args = arguments();
            if (script::isChainObjectType(call->type))
                return chain(std::move(call), script::propertyClassName(call->type));
            return call;
        }
        fail(script::errUnknownName);
    }

    ExprPtr cast(TTypeCode type) {
        expectSymbol('(', script::errOpenBracketExpected);
        ExprPtr inner = parseCondition();
        expectSymbol(')', script::errCloseBracketExpected);
        ExprPtr e = makeExpr(ExprOp::Cast, type);
        // The target type code is stored in the constant as well as in the node's type.
        e->constant = Value::number(type);
        e->args.push_back(std::move(inner));
        return chain(std::move(e), script::declaredClassName(type));
    }

    ExprPtr variable(ExprOp op, int slot) {
        const TTypeCode type = op == ExprOp::Local ? out_.locals[static_cast<std::size_t>(slot)].type
                                                   : globals_.at(slot).type;
        ExprPtr v = makeExpr(op, type);
        v->slot = slot;
        // An array named without '[' stands for the whole array and never chains; each bracket
        // pair adds one index to an Element node typed as the element.
        if (variableIsArray(op, slot)) {
            if (!lex_.peek().is('[')) {
                v->type = script::kTypeWholeArray;
                return v;
            }
            ExprPtr element = makeExpr(ExprOp::Element, type);
            element->args.push_back(std::move(v));
            while (lex_.peek().is('[')) {
                lex_.next();
                element->args.push_back(parseArithmetic());
                expectSymbol(']', script::errCloseIndexExpected);
            }
            v = std::move(element);
        }
        // Only a variable of a chainable object type, followed by '.', starts a chain.
        if (script::isChainObjectType(type) && lex_.peek().is('.'))
            return chain(std::move(v), script::declaredClassName(type));
        return v;
    }

    ExprPtr dynamicObject(const Token& word) {
        std::string known; // the suffix when it is known now
        ExprPtr suffix = composedSuffix(word.end, known);
        // The class: of the object the name composes now, else of the first designed object
        // the prefix composes with a small number; else known only at run time.
        std::string cls;
        if (!scope_.windowName.empty()) {
            script::ProjectView& project = system_.project();
            // A known suffix is tried only as itself; an unknown one, as in "btn#i", tries "btn0"
            // to "btn9", and the first designed object found gives the class. When the class stays
            // empty, the chain looks members up by name alone.
            script::ScriptObject* object =
                known.empty() ? nullptr : project.findObject(scope_.windowName, word.text + known);
            for (int n = 0; object == nullptr && known.empty() && n < kGuessedSuffixes; ++n)
                object = project.findObject(scope_.windowName, word.text + std::to_string(n));
            if (object != nullptr)
                cls = object->className();
        }
        ExprPtr e = makeExpr(ExprOp::DynamicObject, cls.empty() ? script::kTypeAnyObject
                                                                : script::typeCodeOfClassName(cls));
        e->name = platform::upperName(word.text);
        e->args.push_back(std::move(suffix));
        return chain(std::move(e), cls);
    }

    // A member's name; a '#' after it composes the rest at run time into `suffix`, and
    // `known` is the suffix when it is known now.
    std::string memberWord(ExprPtr& suffix, std::string& known) {
        const Token member = lex_.next();
        if (member.kind != TokKind::Word)
            fail(script::errUnknownMember);
        // The '#' must follow the member name with no space between them.
        if (lex_.byteAt(member.end) == '#')
            suffix = composedSuffix(member.end, known);
        return member.text;
    }

    // After a '#' at `hash`: digits as they stand, or one operand whose value is appended.
    ExprPtr composedSuffix(std::size_t hash, std::string& known) {
        std::size_t pos = hash + 1;
        known.clear();
        // Digits directly after '#' are taken as text as they stand: "a#12" gives the constant
        // "12". Otherwise one operand is read without operators, so "a#i+1" composes with i and
        // then adds 1 to the object.
        if (std::isdigit(static_cast<unsigned char>(lex_.byteAt(pos)))) {
            while (std::isdigit(static_cast<unsigned char>(lex_.byteAt(pos))))
                known += lex_.byteAt(pos++);
            lex_.seek(pos);
            return constant(Value::text(known), script::kTypeText);
        }
        lex_.seek(pos);
        ExprPtr suffix = parsePrimary();
        // A constant operand's value is the known suffix: text as it is, a number through
        // FormatNumber.
        if (suffix->op == ExprOp::Constant)
            known = suffix->constant.kind() == Value::Kind::Text ? suffix->constant.asText()
                                                                 : FormatNumber(suffix->constant.asNumber());
        return suffix;
    }

    // The type of a composed member: of the name it composes now, else of the first member
    // the prefix composes with a small number.
    const MemberType* composedMemberType(const std::string& cls, const std::string& member, const std::string& known) {
        // Example: class "Form", member "Icon" and known suffix "3" look up "FORM.ICON3".
        const std::string prefix = platform::upperName(cls) + "." + platform::upperName(member);
        if (!known.empty())
            return FindMemberType(prefix + platform::upperName(known));
        for (int n = 0; n < kGuessedSuffixes; ++n)
            if (const MemberType* type = FindMemberType(prefix + std::to_string(n)))
                return type;
        return nullptr;
    }

    // A member chain from `start`, whose members are registered under `cls` (empty: the
    // class of the object at run time). `windowName` is set when the start is a window
    // name; `objectName` when it is a designed object (for its user functions).
    ExprPtr chain(ExprPtr start, std::string cls, std::string windowName = {}, std::string objectName = {}) {
        bool first = true;
        // User functions are looked up in the window named at the start of the chain, else in the
        // current window.
        std::string addressedWindow = windowName.empty() ? scope_.windowName : windowName;
        while (lex_.peek().is('.')) {
            lex_.next();
            ExprPtr suffix;
            std::string known;
            std::string member = memberWord(suffix, known);
            std::string memberKey = platform::upperName(member);
            // Members are registered under "CLASS.MEMBER" in upper case.
            std::string key = platform::upperName(cls) + "." + memberKey;
            if (suffix) {
                const MemberType* type = composedMemberType(cls, member, known);
                ExprPtr e = makeExpr(type != nullptr && type->kind == script::tkProperty ? ExprOp::GetProperty
                                                                                        : ExprOp::CallMember,
                                     type == nullptr || type->kind == script::tkProcedure ? script::kTypeNone
                                                                                          : type->type);
                // With an unknown class the key is ".MEMBER", resolved against the object's class
                // at run time.
                e->name = cls.empty() ? "." + memberKey : key;
                e->suffix = std::move(suffix);
                e->args.push_back(std::move(start));
                for (ExprPtr& arg : arguments())
                    e->args.push_back(std::move(arg));
                start = std::move(e);
                first = false;
                if (!script::isChainObjectType(start->type))
                    return start;
                cls = script::propertyClassName(start->type);
                continue;
            }
            const MemberType* type = cls.empty() ? FindMemberTypeByName(memberKey) : FindMemberType(key);
            // A member unknown alone may be the first half of a dotted member: "FONT" then "SIZE"
            // tries "CLS.FONT.SIZE", and on failure the lexer is rewound to before the second '.'.
            if (type == nullptr && lex_.peek().is('.')) {
                const std::size_t before = lex_.position();
                lex_.next();
                const Token more = lex_.next();
                const MemberType* joined =
                    more.kind == TokKind::Word ? FindMemberType(key + "." + platform::upperName(more.text)) : nullptr;
                if (joined != nullptr) {
                    type = joined;
                    key += "." + platform::upperName(more.text);
                } else {
                    lex_.seek(before);
                }
            }
            // Only the first member after a window name can name a designed object of that window;
            // it then becomes a DesignObjectOf node and the chain continues in the object's class.
            if (type == nullptr && first && !windowName.empty()) {
                script::ScriptObject* object = system_.project().findObject(windowName, member);
                if (object != nullptr) {
                    cls = object->className();
                    ExprPtr e = makeExpr(ExprOp::DesignObjectOf, script::typeCodeOfClassName(cls));
                    e->name = memberKey;
                    e->args.push_back(std::move(start));
                    start = std::move(e);
                    objectName = member;
                    first = false;
                    continue;
                }
            }
            first = false;
            // An unknown member of the user-function class is taken as a user function of the
            // addressed window.
            if (type == nullptr && platform::upperName(cls) == kUserFunctionClass) {
                start = userCall(std::move(start), addressedWindow, objectName, member);
                if (!script::isChainObjectType(start->type))
                    return start;
                cls = script::propertyClassName(start->type);
                continue;
            }
            if (type == nullptr)
                fail(script::errUnknownMember);
            if (cls.empty())
                key = "." + memberKey;
            const bool property = type->kind == script::tkProperty;
            ExprPtr e = makeExpr(property ? ExprOp::GetProperty : ExprOp::CallMember,
                                 type->kind == script::tkProcedure ? script::kTypeNone : type->type);
            e->name = key;
            e->args.push_back(std::move(start));
            for (ExprPtr& arg : arguments())
                e->args.push_back(std::move(arg));
            start = std::move(e);
            // Cleared so that later links are not taken as user functions of the designed object.
            objectName.clear();
            if (!script::isChainObjectType(start->type))
                return start;
            cls = script::propertyClassName(start->type);
        }
        return start;
    }

    ExprPtr userCall(ExprPtr object, const std::string& window, const std::string& objectName,
                     const std::string& function) {
        const script::TMemberIndex* members = system_.project().memberIndex(window);
        script::TMethodItem* entry = members ? members->findFunction(objectName, function) : nullptr;
        if (entry == nullptr)
            fail(script::errUnknownMember);
        TTypeCode result = script::kTypeNone;
        // For a function, the callback is invoked at compile time with a null object and empty
        // arguments only to learn its result type from the token kind it sets; a procedure stays
        // typed as none.
        if (entry->kind != script::tkProcedure && entry->callback) {
            script::TToken token;
            script::TMethodArgs args;
            entry->callback(nullptr, args, token);
            result = static_cast<TTypeCode>(token.kind);
        }
        ExprPtr e = makeExpr(ExprOp::CallUser, result);
        e->name = platform::upperName(function);
        e->args.push_back(std::move(object));
        for (ExprPtr& arg : arguments())
            e->args.push_back(std::move(arg));
        return e;
    }

    Lexer lex_;
    std::string_view text_;
    const CompileScope& scope_;
    ScriptSystem& system_;
    GlobalTable& globals_;
    bool typed_;
    CompiledText out_;
    // Upper-cased local name to slot.
    std::unordered_map<std::string, int> locals_;
    // Upper-cased label to the index of the instruction it marks.
    std::unordered_map<std::string, std::int32_t> labels_;
    // Gotos whose labels were not yet seen: instruction index and label.
    std::vector<std::pair<std::int32_t, std::string>> forwardJumps_;
    // Indexes of if and while jumps whose targets are still open.
    std::vector<std::int32_t> pendingEnds_;
    std::vector<Loop> loops_;
    // -1 until the first statement is begun.
    std::int32_t currentStatement_ = -1;
    int pieces_ = 0;
    int depth_ = 0;
};

} // namespace

// Expects an upper-cased name; -1 when absent.
int GlobalTable::find(const std::string& upperName) const {
    const auto found = index_.find(upperName);
    return found == index_.end() ? -1 : found->second;
}

int GlobalTable::add(std::string name, TTypeCode type, bool array) {
    std::string key = platform::upperName(name);
    // A redeclaration replaces the name, type and array flag in place and keeps its slot.
    if (const int existing = find(key); existing >= 0) {
        items_[static_cast<std::size_t>(existing)] = {std::move(name), type, array};
        return existing;
    }
    const int slot = static_cast<int>(items_.size());
    items_.push_back({std::move(name), type, array});
    index_.emplace(std::move(key), slot);
    return slot;
}

// One Compiler per call; only `globals` carries declarations beyond it.
CompiledText Compile(std::string_view text, const CompileScope& scope, script::ScriptSystem& system,
                     GlobalTable& globals) {
    return Compiler(text, scope, system, globals).run();
}

int TypedLineOf(std::string_view text, std::size_t offset) {
    const std::size_t end = std::min(offset + 1, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\r'));
}

} // namespace hanu::runtime::core
