/*
 * Executes compiled script texts. run() wraps invoke() with error, abandon and quit handling.
 * invoke() compiles a text through a cache keyed on its scope and text, fills a frame of locals
 * and hands it to execute(), which steps through instructions while an Evaluator computes
 * expressions against that frame's locals and the shared globals. User functions are found through
 * the host's function slots, built once per slot into a FunctionCode, and either run in a frame of
 * their own or forwarded to a native library export. frames_ holds the live frames for the depth
 * limit, steps_ counts backward jumps and calls for the step limit and watchdog, and trace_
 * collects report lines while a RunError unwinds frame by frame.
 */
#include "runtime/core/vm/machine.h"

#include "runtime/core/lib/day_number.h"
#include "runtime/core/native/native_call.h"
#include "runtime/core/value/number_text.h"
#include "runtime/core/vm/run_error.h"
#include "platform/codepage.h"
#include "platform/latin_case.h"
#include "script/errors.h"
#include "script/events.h"
#include "script/function_head.h"
#include "script/script_system.h"

#include <chrono>
#include <cmath>
#include <variant>

namespace hanu::runtime::core {

namespace {

// Rejects infinities and NaN from arithmetic, so an overflow such as 1e308 * 10 becomes an
// operation error instead of flowing on as inf.
double checked(double x) {
    if (!std::isfinite(x))
        throw RunError(rtOperation);
    return x;
}

// Builds the bracketed place line for reports; noteFrame strips its first and last character to
// make caller lines.
std::string placeLine(const TextPlace& place, int line) {
    return script::ReportLine(0, place.window, place.object, place.context, line);
}

} // namespace

// Only the listed type codes answer true; a true result makes a plain Declare ask the host for a
// new auxiliary object instead of taking InitialValue.
bool StartsAsFreshObject(TTypeCode type) {
    switch (type) {
    case 2302: case 2303: case 2304: case 2305: case script::kTypeBitmap: case 2309:
        return true;
    default:
        return false;
    }
}


// Separators go only between lines, so a single line comes back unchanged and an empty list yields
// an empty string.
std::string RunReport::joined() const {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += " / ";
        out += lines[i];
    }
    return out;
}

// One running text. code points into the compile cache or into a FunctionCode, locals are indexed
// by Local expression slots, object and window answer CurrentObject and DesignObject, and pc is
// the next instruction to run.
struct Machine::Frame {
    const CompiledText* code = nullptr;
    std::vector<Value> locals;
    ObjectHandle object = kNoObject;
    ObjectHandle window = kNoObject;
    // Borrowed from the TextRun or FunctionCode, both of which outlive the execute call that uses
    // the frame.
    const TextPlace* place = nullptr;
    std::size_t pc = 0;
};

// Built once per function slot in callUser and kept in functions_, so each head is parsed once;
// compiled marks that the body has been compiled, which happens only at the first call that is not
// forwarded to a library.
struct Machine::FunctionCode {
    std::string name; // as the head writes it: a declared library's export has this name
    CompiledText code;
    bool compiled = false;
    // When the function has a result, the result variable is predeclared first, so it takes local
    // slot 0 and the parameters follow from slot 1.
    CompileScope scope;
    TextPlace place;
    std::vector<TTypeCode> parameterTypes;
    TTypeCode resultType = script::kTypeNone;
    bool hasResult = false;
};

// Expression evaluation of one frame.
class Machine::Evaluator {
public:
    Evaluator(Machine& machine, Frame& frame) : m_(machine), f_(frame) {}

    Value eval(const Expr& e);
    // The same for expressions of number type, without making values.
    double number(const Expr& e);
    bool truth(const Expr& e);
    bool compare(const Expr& e);
    ObjectHandle object(const Expr& e);
    Value& variable(const Expr& e);
    ArrayValue& arrayOf(const Expr& variableExpr);
    std::int64_t elementIndex(const Expr& e, ArrayValue& array);
    std::vector<Value> arguments(const Expr& e, std::size_t from);
    // A built-in's arguments: the checker lets calls leave trailing arguments out, and
    // those take their type's initial value, so a handler always sees every argument.
    std::vector<Value> builtinArguments(const Expr& e);
    std::string memberKey(const Expr& e, ObjectHandle handle);
    void store(const Expr& destination, Value value);
    // A value as a variable of the type holds it: objects checked, any-values wrapped.
    Value convert(TTypeCode type, Value value);

private:
    // Holds references only, so an evaluator lives within one execute call and must not outlive
    // its frame.
    Machine& m_;
    Frame& f_;
};

// Any op other than Local is treated as a global slot, so callers pass only Local or Global
// expressions here, including an array's variable.
Value& Machine::Evaluator::variable(const Expr& e) {
    if (e.op == ExprOp::Local)
        return f_.locals[static_cast<std::size_t>(e.slot)];
    return m_.globals_[static_cast<std::size_t>(e.slot)];
}

ArrayValue& Machine::Evaluator::arrayOf(const Expr& variableExpr) {
    // An array variable holds no array until its Declare instruction has run, so asArray yields
    // null before then.
    ArrayValue* array = variable(variableExpr).asArray();
    if (array == nullptr)
        throw RunError(rtArrayRange); // its declaration has not run
    return *array;
}

// args[0] is the array variable and the remaining args are the indices, each evaluated as a
// number; the array flattens them into one position, and a negative position is reported as an
// array range error.
std::int64_t Machine::Evaluator::elementIndex(const Expr& e, ArrayValue& array) {
    double indices[script::kMaxDimensions + 1];
    // At most kMaxDimensions + 1 indices are read; any further ones are ignored, so the fixed
    // buffer is never written past its end.
    const std::size_t count = std::min(e.args.size() - 1, std::size(indices));
    for (std::size_t i = 0; i < count; ++i)
        indices[i] = number(*e.args[i + 1]);
    const std::int64_t flat = array.flatten({indices, count});
    if (flat < 0)
        throw RunError(rtArrayRange);
    return flat;
}

// Evaluates left to right from the given index; callers pass 1 to skip the object or function
// expression held in args[0].
std::vector<Value> Machine::Evaluator::arguments(const Expr& e, std::size_t from) {
    std::vector<Value> args;
    args.reserve(e.args.size() - from);
    for (std::size_t i = from; i < e.args.size(); ++i)
        args.push_back(eval(*e.args[i]));
    return args;
}

std::vector<Value> Machine::Evaluator::builtinArguments(const Expr& e) {
    std::vector<Value> args = arguments(e, 0);
    const std::vector<TTypeCode>& types = e.builtin->argTypes;
    // Only the missing trailing slots are filled: with two arguments given and four argTypes,
    // slots 2 and 3 get the initial values of types[2] and types[3].
    for (std::size_t i = args.size(); i < types.size(); ++i)
        args.push_back(InitialValue(types[i]));
    return args;
}

// Resolves an expression to a handle the host still knows. Both the empty handle and one whose
// object is gone raise rtNoObject, so callers can use the result directly.
ObjectHandle Machine::Evaluator::object(const Expr& e) {
    const ObjectHandle handle = eval(e).asObject();
    if (handle == kNoObject || !m_.host_.isLive(handle))
        throw RunError(rtNoObject);
    return handle;
}

std::string Machine::Evaluator::memberKey(const Expr& e, ObjectHandle handle) {
    // A name beginning with '.' is relative to the object's class: the upper-cased class name is
    // put in front, so ".Move" on a class named "Box" becomes "BOX.Move".
    std::string key = !e.name.empty() && e.name.front() == '.' ? platform::upperName(m_.host_.classOf(handle)) + e.name
                                                               : e.name;
    // A suffix expression appends its value, text as it is or a number formatted, upper-cased, so
    // the member can be chosen at run time.
    if (e.suffix) {
        const Value suffix = eval(*e.suffix);
        key += platform::upperName(suffix.kind() == Value::Kind::Text ? suffix.asText()
                                                                       : FormatNumber(suffix.asNumber()));
    }
    return key;
}

// Logical operators are handled here without building values, and And and Or short-circuit: the
// right side is not evaluated once the left side decides.
bool Machine::Evaluator::truth(const Expr& e) {
    switch (e.op) {
    case ExprOp::Compare:
        return compare(e);
    case ExprOp::And:
        return truth(*e.args[0]) && truth(*e.args[1]);
    case ExprOp::Or:
        return truth(*e.args[0]) || truth(*e.args[1]);
    case ExprOp::Not:
        return !truth(*e.args[0]);
    case ExprOp::Truth:
        // Numeric operands go through number() so no Value is built; any other operand recurses
        // and reaches eval below.
        if (IsNumericKind(e.args[0]->type))
            return IsNonZero(number(*e.args[0]));
        return truth(*e.args[0]);
    default:
        break;
    }
    // Any other expression is evaluated and unwrapped from an any-value. A number is true when
    // non-zero, an empty value is false, and text or objects raise rtTruthExpected.
    const Value v = eval(e);
    const Value& inner = v.unwrapped();
    switch (inner.kind()) {
    case Value::Kind::Truth:
        return inner.asTruth();
    case Value::Kind::Number:
        return IsNonZero(inner.asNumber());
    case Value::Kind::Empty:
        return false;
    default:
        throw RunError(rtTruthExpected);
    }
}

// Fast path that returns doubles directly; any op it does not list falls back to eval and converts
// the result.
double Machine::Evaluator::number(const Expr& e) {
    switch (e.op) {
    case ExprOp::Constant:
        return e.constant.asNumber();
    case ExprOp::Local:
    case ExprOp::Global:
        return variable(e).asNumber();
    case ExprOp::Element: {
        ArrayValue& array = arrayOf(*e.args[0]);
        const std::int64_t index = elementIndex(e, array);
        // Arrays with a numeric element type are read through numberAt without making a Value;
        // other element types go through element and convert.
        return IsNumericKind(array.elementType()) ? array.numberAt(index) : array.element(index).asNumber();
    }
    case ExprOp::Negate:
        return -number(*e.args[0]);
    case ExprOp::Add:
        return checked(number(*e.args[0]) + number(*e.args[1]));
    case ExprOp::Subtract:
        return checked(number(*e.args[0]) - number(*e.args[1]));
    case ExprOp::Multiply:
        return checked(number(*e.args[0]) * number(*e.args[1]));
    case ExprOp::Divide:
    case ExprOp::Remainder: {
        const double a = number(*e.args[0]);
        const double b = number(*e.args[1]);
        // Both divide and remainder reject a zero divisor before computing, so 5 / 0 and the
        // remainder of 5 by 0 raise rtDivisionByZero instead of yielding inf or NaN.
        if (b == 0.0)
            throw RunError(rtDivisionByZero);
        return checked(e.op == ExprOp::Divide ? a / b : std::fmod(a, b));
    }
    default:
        return eval(e).asNumber();
    }
}

// Each mode reduces the comparison to an order of -1, 0 or 1, which one switch then tests against
// the relation, so all six relations share that test.
bool Machine::Evaluator::compare(const Expr& e) {
    int order = 0;
    switch (e.mode) {
    case CompareMode::Number:
        order = CompareNumbers(number(*e.args[0]), number(*e.args[1]));
        break;
    case CompareMode::Text: {
        const Value a = eval(*e.args[0]);
        const Value b = eval(*e.args[1]);
        // std::string::compare works byte by byte, so text ordering follows the byte values of the
        // stored text, not any collation.
        const int c = a.asText().compare(b.asText());
        order = c < 0 ? -1 : (c > 0 ? 1 : 0);
        break;
    }
    case CompareMode::Truth: {
        const bool a = truth(*e.args[0]);
        // Truth values compare as integers, so true is greater than false (order 1); the left side
        // is evaluated before the right.
        order = static_cast<int>(a) - static_cast<int>(truth(*e.args[1]));
        break;
    }
    case CompareMode::Object: {
        const ObjectHandle a = eval(*e.args[0]).asObject();
        const ObjectHandle b = eval(*e.args[1]).asObject();
        // Objects have no order: both sides are evaluated, then any relation other than Equal or
        // NotEqual raises rtBadComparison, and unequal handles give order 1.
        if (e.relation != Relation::Equal && e.relation != Relation::NotEqual)
            throw RunError(rtBadComparison);
        order = a == b ? 0 : 1;
        break;
    }
    }
    switch (e.relation) {
    case Relation::Equal:
        return order == 0;
    case Relation::Less:
        return order < 0;
    case Relation::Greater:
        return order > 0;
    case Relation::LessEqual:
        return order <= 0;
    case Relation::GreaterEqual:
        return order >= 0;
    case Relation::NotEqual:
        return order != 0;
    }
    return false;
}

// Produces a Value for any expression; numeric and logical operators delegate to number() and
// truth(), so each operator is implemented once.
Value Machine::Evaluator::eval(const Expr& e) {
    switch (e.op) {
    case ExprOp::Constant:
        return e.constant;
    case ExprOp::Local:
    case ExprOp::Global: {
        const Value& v = variable(e);
        // A variable that has never been assigned reads as its type's initial value; a whole-array
        // read returns the stored value as it is.
        if (v.isEmpty() && e.type != script::kTypeWholeArray)
            return InitialValue(e.type);
        return v;
    }
    case ExprOp::Element: {
        ArrayValue& array = arrayOf(*e.args[0]);
        const std::int64_t index = elementIndex(e, array);
        Value v = array.element(index);
        // An unset element likewise reads as the initial value of the expression's type.
        return v.isEmpty() ? InitialValue(e.type) : v;
    }
    case ExprOp::Negate:
    case ExprOp::Add:
    case ExprOp::Subtract:
    case ExprOp::Multiply:
    case ExprOp::Divide:
    case ExprOp::Remainder:
        return Value::number(number(e));
    case ExprOp::Concat: {
        std::string text = eval(*e.args[0]).asText();
        text += eval(*e.args[1]).asText();
        return Value::text(std::move(text));
    }
    case ExprOp::Compare:
    case ExprOp::And:
    case ExprOp::Or:
    case ExprOp::Not:
    case ExprOp::Truth:
        return Value::truth(truth(e));
    case ExprOp::CallBuiltin:
    case ExprOp::GetBuiltin: {
        const std::vector<Value> args = builtinArguments(e);
        // nullptr as the third member marks a read; SetProperty passes the assigned value there
        // instead.
        BuiltinCall call{m_, args, nullptr};
        return m_.callBuiltin(*e.builtin, call);
    }
    case ExprOp::CallUser: {
        // args[0] gives the object that owns the function and the remaining args are its
        // arguments; callUser picks the slot by name.
        const ObjectHandle function = object(*e.args[0]);
        return m_.callUser(function, e.name, arguments(e, 1));
    }
    case ExprOp::GetProperty: {
        const ObjectHandle handle = object(*e.args[0]);
        const std::vector<Value> args = arguments(e, 1);
        return m_.host_.getProperty(handle, memberKey(e, handle), args);
    }
    case ExprOp::CallMember: {
        const ObjectHandle handle = object(*e.args[0]);
        const std::vector<Value> args = arguments(e, 1);
        return m_.host_.callMember(handle, memberKey(e, handle), args);
    }
    case ExprOp::DesignObject:
        // Looked up in the current frame's window; DesignObjectOf looks in the live object given
        // by args[0] instead.
        return Value::object(m_.host_.designObject(f_.window, e.name));
    case ExprOp::DesignObjectOf:
        return Value::object(m_.host_.designObject(object(*e.args[0]), e.name));
    case ExprOp::Window: {
        // The window must be loaded; an unloaded name raises rtNoObject instead of yielding an
        // empty handle.
        const ObjectHandle window = m_.host_.loadedWindow(e.name);
        if (window == kNoObject)
            throw RunError(rtNoObject);
        return Value::object(window);
    }
    case ExprOp::DynamicObject: {
        const Value suffix = eval(*e.args[0]);
        // The object's name is e.name followed by the upper-cased suffix, text as it is or a
        // number formatted, and it must name a live object in the current window.
        const std::string name = e.name + platform::upperName(suffix.kind() == Value::Kind::Text
                                                                  ? suffix.asText()
                                                                  : FormatNumber(suffix.asNumber()));
        const ObjectHandle handle = m_.host_.liveObject(f_.window, name);
        if (handle == kNoObject)
            throw RunError(rtNoObject);
        return Value::object(handle);
    }
    case ExprOp::Cast: {
        const ObjectHandle handle = object(*e.args[0]);
        // A cast to the any-object type accepts every live object; any other cast needs the host's
        // type code to match exactly.
        if (e.type != script::kTypeAnyObject && m_.host_.typeOf(handle) != e.type)
            throw RunError(rtBadCast);
        return Value::object(handle);
    }
    case ExprOp::CurrentObject:
        return Value::object(f_.object);
    }
    // An op that none of the cases lists yields an empty value.
    return {};
}

// Object-typed destinations other than the type-name type accept an object, even wrapped in an
// any-value, or the number equal to script::kTypeNoObject, which becomes the empty handle;
// anything else raises rtBadCast. Any-typed destinations get the value wrapped, and all others get
// it unchanged.
Value Machine::Evaluator::convert(TTypeCode type, Value value) {
    if (script::isObjectType(type) && type != script::kTypeTypeName) {
        const Value& inner = value.unwrapped();
        if (inner.kind() == Value::Kind::Object)
            return inner;
        if (inner.kind() == Value::Kind::Number && inner.asNumber() == script::kTypeNoObject)
            return Value::object(kNoObject);
        throw RunError(rtBadCast);
    }
    if (type == script::kTypeAny)
        return Value::any(std::move(value));
    return value;
}

// The value arrives already evaluated, so for element destinations the indices are evaluated after
// it, the reverse of the order in execute's element Store.
void Machine::Evaluator::store(const Expr& destination, Value value) {
    value = convert(destination.type, std::move(value));
    if (destination.op == ExprOp::Element) {
        ArrayValue& array = arrayOf(*destination.args[0]);
        array.setElement(elementIndex(destination, array), std::move(value));
        return;
    }
    variable(destination) = std::move(value);
}

// --- Machine ------------------------------------------------------------------------------

Machine::Machine(script::ScriptSystem& system, IObjectHost& host)
    : system_(system), host_(host), budget_(std::make_shared<ElementBudget>()) {
    system_.RefreshWindowNames();
}

Machine::~Machine() = default;

// The mark is set before throwing, so run() refuses further texts until clearQuit, and execute
// stops at its next instruction even if the request is caught somewhere.
void Machine::quit() {
    quit_ = true;
    throw QuitRequest{};
}

// A clock set by tests replaces the system time; otherwise Unix time in milliseconds is turned
// into seconds and then into a day number.
double Machine::now() {
    if (clock)
        return clock();
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    return DayNumberOfUnixTime(static_cast<double>(milliseconds) / kMillisecondsPerSecond);
}

void Machine::fillList(const Value& list, std::vector<std::string> lines) {
    // Only a live object handle is accepted; any other value kind, or an empty handle, raises
    // rtNoObject.
    const ObjectHandle handle = list.kind() == Value::Kind::Object ? list.asObject() : kNoObject;
    if (handle == kNoObject || !host_.isLive(handle))
        throw RunError(rtNoObject);
    host_.setListLines(handle, std::move(lines));
}

// A host table entry under the same key takes the place of the core handler; without one the
// entry's own handler runs, and an entry with neither raises rtUnknownMember.
Value Machine::callBuiltin(const BuiltinEntry& entry, BuiltinCall& call) {
    if (hostBuiltins_ != nullptr) {
        const auto found = hostBuiltins_->find(entry.key);
        if (found != hostBuiltins_->end())
            return found->second(call);
    }
    if (entry.handler == nullptr)
        throw RunError(rtUnknownMember);
    return entry.handler(call);
}

Value Machine::global(std::string_view name) const {
    // The name is upper-cased before lookup; a slot that globals_ has not yet grown to cover also
    // reads as empty.
    const int slot = globalTable_.find(platform::upperName(name));
    if (slot < 0 || static_cast<std::size_t>(slot) >= globals_.size())
        return {};
    return globals_[static_cast<std::size_t>(slot)];
}

// The key joins the window name, a marker byte for init-command mode, each predeclared name with a
// separator byte, a NUL and then the text, so the same text compiles separately in different
// scopes. std::map keeps its nodes in place, so the reference handed to a frame stays valid while
// other texts are added.
const CompiledText& Machine::compiled(const TextRun& run) {
    std::string key = run.scope.windowName;
    key += run.scope.initCommands ? '\1' : '\2';
    for (const script::DeclaredLocal& local : run.scope.predeclared)
        key += local.name + '\3';
    key += '\0';
    key += run.text;
    auto found = cache_.find(key);
    if (found == cache_.end())
        found = cache_.emplace(key, Compile(run.text, run.scope, system_, globalTable_)).first;
    return found->second;
}

// Runs with empty object and window handles and the init-commands context as its place.
RunResult Machine::runInitCommands(std::string_view text) {
    TextRun run;
    run.text = text;
    run.place.context = script::InitCommandsContext();
    run.scope.initCommands = true;
    return this->run(run);
}

// run is re-entered when a text runs another text while frames are active. Only the outermost call
// resets the step count and turns abandon and quit requests into outcomes, while nested calls
// rethrow them so every frame unwinds. A RunError is reported and ended by the nearest run.
RunResult Machine::run(const TextRun& run) {
    const bool outermost = frames_.empty();
    if (outermost)
        steps_ = 0;
    // Once quit has been requested, no new text starts until clearQuit.
    if (quit_)
        return {RunOutcome::Quit, {}};
    try {
        return invoke(run);
    } catch (RunError& error) {
        RunReport report;
        report.code = error.code();
        // The trace is moved out and cleared so the next error starts fresh; the message goes in
        // front of the first line, the place line that the innermost frame noted.
        report.lines = std::move(trace_);
        trace_.clear();
        if (!report.lines.empty())
            report.lines[0].insert(0, error.message());
        if (onError)
            onError(report);
        return {RunOutcome::Failed, {}};
    } catch (const AbandonRequest&) {
        trace_.clear();
        if (!outermost)
            throw;
        return {RunOutcome::Abandoned, {}};
    } catch (const QuitRequest&) {
        trace_.clear();
        if (!outermost)
            throw;
        return {RunOutcome::Quit, {}};
    }
}

// The depth check comes before compiling, so a chain of nested texts stops at kMaxFrames frames.
RunResult Machine::invoke(const TextRun& run) {
    if (frames_.size() >= static_cast<std::size_t>(kMaxFrames))
        throw RunError(rtTooDeep);
    const CompiledText& code = compiled(run);
    Frame frame;
    frame.code = &code;
    frame.object = run.object;
    frame.window = run.window;
    frame.place = &run.place;
    frame.locals.resize(code.locals.size());
    // Predeclared parameters take the supplied arguments by position; locals past the supplied
    // arguments start at their type's initial value.
    for (std::size_t i = 0; i < code.locals.size(); ++i)
        frame.locals[i] = i < run.arguments.size() ? run.arguments[i] : InitialValue(code.locals[i].type);
    // Compilation may add globals, so globals_ grows to the table's size before the text runs; it
    // never shrinks.
    if (globals_.size() < globalTable_.size())
        globals_.resize(globalTable_.size());
    execute(frame);
    RunResult result;
    const std::size_t parameters = run.scope.predeclared.size();
    // The predeclared locals come first in the frame, so their final values are copied out for the
    // caller to write back.
    result.parameters.assign(frame.locals.begin(), frame.locals.begin() + static_cast<std::ptrdiff_t>(parameters));
    return result;
}

// Called on each backward jump and each user call. A non-zero limit abandons the run once the
// count passes it, so with a limit of 100 the 101st step throws. The watchdog is asked only when
// the count is a multiple of kWatchdogInterval, at 4096, 8192 and so on.
void Machine::countStep() {
    ++steps_;
    if (stepLimit_ != 0 && steps_ > stepLimit_)
        throw AbandonRequest{};
    if (steps_ % kWatchdogInterval == 0 && watchdog && !watchdog())
        throw AbandonRequest{};
}

void Machine::noteFrame(const Frame& frame) {
    // pc is clamped to the last instruction, so a frame whose pc has reached the end still names a
    // statement.
    const std::size_t pc = frame.pc < frame.code->code.size() ? frame.pc : frame.code->code.size() - 1;
    const Instr& instr = frame.code->code[pc];
    const StatementInfo& info = frame.code->statements[static_cast<std::size_t>(instr.statement)];
    std::string line = placeLine(*frame.place, info.line);
    // The innermost frame is noted first, since the exception leaves frames from the inside out;
    // it gives the place line and the command excerpt, and each outer frame then adds one caller
    // line.
    if (trace_.empty()) {
        trace_.push_back(std::move(line));
        trace_.push_back(platform::codepage::utf8ToCp949("명령: ") + info.excerpt);
        return;
    }
    // "<<…>>" becomes "(<…>에서 부름)" for the callers.
    trace_.push_back("(" + line.substr(1, line.size() - 2) + platform::codepage::utf8ToCp949("에서 부름)"));
}

void Machine::execute(Frame& frame) {
    // The guard's destructor pops the frame, so it leaves frames_ on every exit, exceptions
    // included.
    frames_.push_back(&frame);
    struct Pop {
        std::vector<Frame*>& frames;
        ~Pop() { frames.pop_back(); }
    } pop{frames_};
    Evaluator ev(*this, frame);
    const std::vector<Instr>& code = frame.code->code;
    try {
        while (frame.pc < code.size()) {
            // Checked before each instruction, so a quit request stops this text at its next step
            // even if the QuitRequest was caught somewhere.
            if (quit_)
                throw QuitRequest{};
            const Instr& instr = code[frame.pc];
            std::size_t next = frame.pc + 1;
            switch (instr.op) {
            case InstrOp::Eval:
                ev.eval(*instr.expr);
                break;
            case InstrOp::Store:
                if (instr.destination->op == ExprOp::Element) {
                    // Target indices first, then the value.
                    ArrayValue& array = ev.arrayOf(*instr.destination->args[0]);
                    const std::int64_t index = ev.elementIndex(*instr.destination, array);
                    // A number-typed element is stored through setNumber without building a Value;
                    // other types are converted to the element type first.
                    if (instr.destination->type == script::kTypeNumber)
                        array.setNumber(index, ev.number(*instr.expr));
                    else
                        array.setElement(index, ev.convert(instr.destination->type, ev.eval(*instr.expr)));
                } else if (instr.destination->type == script::kTypeNumber) {
                    // Number-typed variables take the double directly, without convert.
                    ev.variable(*instr.destination) = Value::number(ev.number(*instr.expr));
                } else {
                    ev.store(*instr.destination, ev.eval(*instr.expr));
                }
                break;
            case InstrOp::StoreWhole: {
                // Whole-array assignment needs the same element type and the same highIndex on
                // both sides, or it raises rtTypeMismatch.
                ArrayValue& target = ev.arrayOf(*instr.destination);
                const Value source = ev.eval(*instr.expr);
                const ArrayValue* from = source.asArray();
                if (from == nullptr || from->elementType() != target.elementType() ||
                    from->highIndex() != target.highIndex())
                    throw RunError(rtTypeMismatch);
                // Assigning an array to itself is skipped, so assignFrom never copies from its own
                // target.
                if (from != &target)
                    target.assignFrom(*from);
                break;
            }
            case InstrOp::SetProperty: {
                const Expr& d = *instr.destination;
                // A built-in property is set by calling the built-in with the value as its third
                // member; in both branches the arguments are evaluated before the value.
                if (d.op == ExprOp::GetBuiltin) {
                    const std::vector<Value> args = ev.builtinArguments(d);
                    const Value value = ev.eval(*instr.expr);
                    BuiltinCall call{*this, args, &value};
                    callBuiltin(*d.builtin, call);
                } else {
                    const ObjectHandle handle = ev.object(*d.args[0]);
                    const std::vector<Value> args = ev.arguments(d, 1);
                    const Value value = ev.eval(*instr.expr);
                    host_.setProperty(handle, ev.memberKey(d, handle), args, value);
                }
                break;
            }
            case InstrOp::Declare: {
                const TTypeCode type = instr.type;
                // Without sizes the variable is a single value: some types get a new auxiliary
                // object from the host, the rest get their initial value.
                if (instr.sizes.empty()) {
                    Value initial = StartsAsFreshObject(type) ? Value::object(host_.newAuxiliary(type)) : InitialValue(type);
                    ev.variable(*instr.destination) = std::move(initial);
                    break;
                }
                std::vector<std::int64_t> sizes;
                for (const ExprPtr& size : instr.sizes) {
                    // Each size is truncated toward zero and must be at least 1, so 2.9 becomes 2
                    // while 0.5 becomes 0 and raises rtArraySize; NaN also fails the comparison.
                    const double n = std::trunc(ev.eval(*size).asNumber());
                    if (!(n >= 1.0))
                        throw RunError(rtArraySize);
                    // Sizes above kMaxArrayElements are clamped to one past the maximum, so the
                    // cast to int64 stays in range while the size still exceeds the maximum.
                    sizes.push_back(n > static_cast<double>(kMaxArrayElements) ? kMaxArrayElements + 1
                                                                                : static_cast<std::int64_t>(n));
                }
                // The old elements go back to the budget before the new ones are taken.
                ev.variable(*instr.destination) = Value();
                std::shared_ptr<ArrayValue> array = ArrayValue::Create(type, sizes, budget_);
                // A null array from Create is reported as rtArrayRange.
                if (!array)
                    throw RunError(rtArrayRange);
                // Initialiser values fill elements in flat order from position 0 and are stored
                // unconverted.
                for (std::size_t i = 0; i < instr.initialiser.size(); ++i)
                    array->setElement(static_cast<std::int64_t>(i), ev.eval(*instr.initialiser[i]));
                ev.variable(*instr.destination) = Value::array(std::move(array));
                break;
            }
            case InstrOp::Jump:
                // Only jumps to the same or an earlier instruction count as steps, so loops are
                // bounded by the step limit and the watchdog while forward jumps cost nothing.
                if (static_cast<std::size_t>(instr.target) <= frame.pc)
                    countStep();
                next = static_cast<std::size_t>(instr.target);
                break;
            case InstrOp::JumpIfFalse:
                if (!ev.truth(*instr.expr)) {
                    if (static_cast<std::size_t>(instr.target) <= frame.pc)
                        countStep();
                    next = static_cast<std::size_t>(instr.target);
                }
                break;
            case InstrOp::Leave:
                // Moving past the last instruction ends the loop; the locals stay for the caller
                // to read.
                next = code.size();
                break;
            case InstrOp::ProjectName:
                programTitle_ = ev.eval(*instr.expr).asText();
                break;
            case InstrOp::Fail:
                throw RunError(instr.code);
            }
            frame.pc = next;
        }
    } catch (const RunError&) {
        noteFrame(frame);
        throw;
    } catch (const std::exception&) {
        // A fault of our own inside a built-in is reported as an operation error.
        noteFrame(frame);
        // The standard exception is replaced by rtOperation, which the outer frames then note as
        // an ordinary RunError.
        throw RunError(rtOperation);
    }
}

Value Machine::callUser(ObjectHandle function, const std::string& name, std::vector<Value> args) {
    // Each call counts as a step, so recursion is bounded by the step limit as well as by
    // kMaxFrames.
    countStep();
    const std::vector<FunctionSlot>* slots = host_.functionSlots(function);
    if (slots == nullptr)
        throw RunError(rtUnknownMember);
    std::vector<std::string> heads;
    for (const FunctionSlot& slot : *slots)
        heads.push_back(slot.head);
    script::FunctionHeadReader reader(system_);
    std::vector<script::HeadFault> faults;
    const int slot = reader.FindSlot(heads, name, faults);
    if (slot < 0)
        throw RunError(rtUnknownMember);
    // Entries are keyed by the address of the host's slot list and the slot index, so each slot of
    // a list is prepared once.
    auto& entry = functions_[{slots, slot}];
    if (!entry) {
        entry = std::make_unique<FunctionCode>();
        const script::HeadName headName = reader.ReadName(heads[static_cast<std::size_t>(slot)]);
        const script::HeadEntry head = reader.ReadEntry(heads[static_cast<std::size_t>(slot)]);
        entry->name = headName.name;
        entry->resultType = script::ResultTypeOf(headName.keyword);
        CompileScope& scope = entry->scope;
        const ObjectHandle window = host_.windowOf(function);
        scope.windowName = window == kNoObject ? std::string() : host_.nameOf(window);
        entry->hasResult = entry->resultType != script::kTypeNone;
        // The result variable is predeclared before the parameters, so it occupies local 0.
        if (entry->hasResult)
            scope.predeclared.push_back({script::ResultVariableName(), entry->resultType, {}});
        for (std::size_t i = 0; i < head.parameterNames.size(); ++i) {
            const TTypeCode type = static_cast<TTypeCode>(head.entry.argTypes[i]);
            scope.predeclared.push_back({head.parameterNames[i], type, {}});
            entry->parameterTypes.push_back(type);
        }
        // Reports name the function's window, the function object and the name read from the head.
        entry->place = {scope.windowName, host_.nameOf(function), headName.name};
    }
    // A declared library's function runs its export; the body is not run.
    const std::string library = host_.functionLibrary(function);
    // The library case returns before the body is compiled, so a library function's body is never
    // compiled.
    if (!library.empty())
        return callLibrary(library, *entry, args);
    if (!entry->compiled) {
        entry->code = Compile((*slots)[static_cast<std::size_t>(slot)].body, entry->scope, system_, globalTable_);
        entry->compiled = true;
    }
    if (frames_.size() >= static_cast<std::size_t>(kMaxFrames))
        throw RunError(rtTooDeep);
    Frame frame;
    frame.code = &entry->code;
    frame.object = function;
    frame.window = host_.windowOf(function);
    frame.place = &entry->place;
    frame.locals.resize(entry->code.locals.size());
    std::size_t slotIndex = 0;
    if (entry->hasResult) {
        frame.locals[0] = InitialValue(entry->code.locals[0].type);
        slotIndex = 1;
    }
    for (std::size_t i = 0; i < entry->parameterTypes.size(); ++i) {
        // Missing trailing arguments take their type's initial value; any-typed parameters are
        // wrapped as any-values.
        Value v = i < args.size() ? std::move(args[i]) : InitialValue(entry->parameterTypes[i]);
        frame.locals[slotIndex + i] = entry->parameterTypes[i] == script::kTypeAny ? Value::any(std::move(v)) : std::move(v);
    }
    // Locals declared in the body start at their type's initial value.
    for (std::size_t i = slotIndex + entry->parameterTypes.size(); i < frame.locals.size(); ++i)
        frame.locals[i] = InitialValue(entry->code.locals[i].type);
    execute(frame);
    // The result is whatever the body left in local 0; a function without a result returns an
    // empty value.
    return entry->hasResult ? frame.locals[0] : Value();
}

namespace {

// The C type a declared parameter or result crosses the call as; objects and any-values
// cannot cross (error 19).
native::NativeType NativeTypeOf(TTypeCode type) {
    switch (type) {
    case script::kTypeNumber: return native::NativeType::Number;
    case script::kTypeTruth: return native::NativeType::Truth;
    case script::kTypeText: return native::NativeType::Text;
    case script::kTypeNone: return native::NativeType::Void;
    default: throw RunError(rtBadArgument);
    }
}

} // namespace

// Changing the folder drops the loaded libraries, so the next call loads them again from the new
// folder.
void Machine::setProgramFolder(std::string folder) {
    programFolder_ = std::move(folder);
    libraries_.reset();
}

void Machine::releaseLibrary(const std::string& library) {
    // Nothing is loaded before the first library call, so there is then nothing to release; the
    // CP949 name is converted to UTF-8 as the loader expects.
    if (libraries_)
        libraries_->Release(platform::codepage::cp949ToUtf8Lossy(library));
}

// Each declared parameter is converted to its native form in order, missing ones at their initial
// value; then the export named in the head is looked up and called, and the native result is
// turned back into a Value by the declared result type.
Value Machine::callLibrary(const std::string& library, const FunctionCode& entry, const std::vector<Value>& args) {
    std::vector<native::NativeValue> arguments;
    for (std::size_t i = 0; i < entry.parameterTypes.size(); ++i) {
        const Value value = i < args.size() ? args[i].unwrapped() : InitialValue(entry.parameterTypes[i]);
        switch (NativeTypeOf(entry.parameterTypes[i])) {
        case native::NativeType::Number: arguments.push_back(native::NativeValue::OfNumber(value.asNumber())); break;
        case native::NativeType::Truth: arguments.push_back(native::NativeValue::OfTruth(value.asTruth())); break;
        case native::NativeType::Text: arguments.push_back(native::NativeValue::OfText(value.asText())); break;
        // Void never comes from a declared parameter type here, and it is refused as a bad
        // argument.
        case native::NativeType::Void: throw RunError(rtBadArgument);
        }
    }
    const native::NativeType resultType = NativeTypeOf(entry.resultType);
    // Made only at the first library call, with the program folder set at that time.
    if (!libraries_)
        libraries_ = std::make_unique<native::NativeLibraries>(programFolder_);
    const native::Lookup lookup = libraries_->Find(platform::codepage::cp949ToUtf8Lossy(library), entry.name);
    // A missing library and a missing export both raise rtLibrary, with the library name, and for
    // an export also the function name, appended to the message.
    if (std::holds_alternative<native::LibraryMissing>(lookup))
        throw RunError(rtLibrary, script::DllNotFoundLine() + "(" + library + ")");
    if (std::holds_alternative<native::FunctionMissing>(lookup))
        throw RunError(rtLibrary, script::DllFunctionMissingLine() + "(" + library + ", " + entry.name + ")");
    native::NativeValue result;
    try {
        result = native::CallNative(std::get<void*>(lookup), arguments, resultType);
    } catch (const std::runtime_error&) {
        throw RunError(rtBadArgument); // libffi could not prepare a call of this shape
    }
    switch (resultType) {
    case native::NativeType::Number: return Value::number(result.number);
    case native::NativeType::Truth: return Value::truth(result.truth);
    case native::NativeType::Text: return Value::text(std::move(result.text));
    case native::NativeType::Void: break;
    }
    // A void result gives an empty value.
    return {};
}

} // namespace hanu::runtime::core
