// Compiled code: a text becomes a flat list of instructions with explicit jumps; each
// instruction holds the expression trees it evaluates. Every expression carries its
// static type code, which decided at compile time how + and comparisons act and under
// which registry key a member is reached.
#pragma once

#include "runtime/core/value/value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hanu::runtime::core {

struct BuiltinEntry;

enum class ExprOp : std::uint8_t {
    Constant,
    Local,         // slot
    Global,        // slot
    Element,       // variable (args[0] is Local/Global), args[1..] the indices
    Negate,
    Add,
    Subtract,
    Multiply,
    Divide,
    Remainder,
    Concat,
    Compare,       // compare: relation and mode
    And,
    Or,
    Not,
    Truth,         // a number used as a condition
    CallBuiltin,   // builtin, args
    GetBuiltin,    // a global property read
    CallUser,      // args[0] the function object, name, args[1..]
    GetProperty,   // args[0] the object, key, args[1..]
    CallMember,    // args[0] the object, key, args[1..]
    DesignObject,  // name: an object of the current window's design table
    DesignObjectOf, // args[0] the window, name: an object of that window's design table
    Window,        // name: a loaded window
    DynamicObject, // name prefix + canonical text of args[0] (or digits in text)
    Cast,          // type code in number, args[0] the object
    CurrentObject, // the object whose text runs
};

enum class Relation : std::uint8_t { Equal, Less, Greater, LessEqual, GreaterEqual, NotEqual };
enum class CompareMode : std::uint8_t { Number, Text, Truth, Object };

struct Expr {
    ExprOp op = ExprOp::Constant;
    TTypeCode type = 0;
    Relation relation = Relation::Equal;
    CompareMode mode = CompareMode::Number;
    std::int32_t slot = 0;
    Value constant;
    std::string name; // member key, object name or composed prefix (upper-cased)
    const BuiltinEntry* builtin = nullptr;
    std::vector<std::unique_ptr<Expr>> args;
    // A member named with '#' ("아이콘#i"): the suffix's canonical text ends the key at run time.
    std::unique_ptr<Expr> suffix;
};
using ExprPtr = std::unique_ptr<Expr>;

enum class InstrOp : std::uint8_t {
    Eval,          // expr evaluated, the result dropped
    Store,         // target (Local/Global/Element) := expr
    StoreWhole,    // whole array target := expr (whole array)
    SetProperty,   // target GetProperty/GetBuiltin node: its object and args, then expr, then the setter
    Declare,       // variable slot (target Local/Global), sizes in args, initialiser in list
    Jump,
    JumpIfFalse,   // condition expr; loopCondition: texts and objects raise 29
    Leave,
    ProjectName,   // expr: the program title
    Fail,          // a structural fault found by the compiler: raises `code` when reached
};

struct Instr {
    InstrOp op = InstrOp::Eval;
    bool loopCondition = false;
    std::int32_t target = 0;    // jump target
    std::int32_t statement = 0; // index into CompiledText::statements
    std::int32_t code = 0;      // Fail
    TTypeCode type = 0;         // Declare: the declared type
    ExprPtr destination;
    ExprPtr expr;
    std::vector<ExprPtr> sizes;       // Declare
    std::vector<ExprPtr> initialiser; // Declare
};

// Where a statement stands, for reports: its line (§ line rule: typed texts count CR bytes,
// normalised texts count pieces) and its first 40 bytes.
struct StatementInfo {
    std::int32_t line = 0;
    std::string excerpt;
};

struct LocalInfo {
    std::string name;
    TTypeCode type = 0;
    bool array = false;
};

struct CompiledText {
    std::vector<Instr> code;
    std::vector<StatementInfo> statements;
    std::vector<LocalInfo> locals; // predeclared ones first
};

} // namespace hanu::runtime::core
