// Calls of built-in and user functions, property reads, member chains and casts.
#include "script/analysis.h"

#include "script/names.h"
#include "script/script_system.h"

namespace hanu::script {
namespace {

using script::TMethodItem;

// Returns a token whose kind is tkError and whose other fields keep their defaults; the functions
// in this file return it right after ReportError so that their callers stop parsing.
TToken errorToken() {
    TToken token;
    token.kind = tkError;
    return token;
}

// Tokens after which a call without brackets is complete.
bool completesCallWithoutBrackets(TTokenKind kind) {
    // These are the kinds that may follow a bare built-in name: arithmetic and comparison bytes,
    // comma, semicolon, the assignment token and the end token. Any other next token means the
    // call needs brackets or is malformed.
    switch (kind) {
    case '%': case ')': case '*': case '+': case ',': case '-': case '/': case ';':
    case '<': case '=': case '>': case tkAssign: case tkEnd:
    // Also accepted: an index bracket, the logical words of conditions and a point that
    // continues a member chain.
    case ']': case kwAnd: case kwOr: case '.':
        return true;
    default:
        return false;
    }
}

const std::string& userFunctionClass() {
    static const std::string name = "TQVFUNCTION";
    return name;
}

} // namespace

// The result keeps the name token's fields, takes entry.kind as its token kind and points item at
// the entry. Each argument is type-checked against entry.argTypes and stored into entry.args at
// its index before the callback runs. The NestingGuard bounds recursion through
// EvaluateExpression.
TToken TAnalysisCls::callBuiltIn(TToken nameToken, TMethodItem& entry, ScriptObject* owner) {
    NestingGuard guard(*this);
    if (guard.tooDeep())
        return errorToken();
    TToken result = std::move(nameToken);
    result.kind = static_cast<TTokenKind>(entry.kind);
    result.item = &entry;
    const int count = entry.argCount;
    // Three shapes are handled: a bracketed argument list, a bare name followed by a completing
    // token, and anything else, which is an error.
    const TTokenKind next = peekKind();
    bool reportMode = false;
    if (next == '(') {
        // A built-in without parameters that is written with brackets is rejected with
        // errSemicolonExpected.
        if (count == 0) {
            ReportError(errSemicolonExpected);
            return errorToken();
        }
        skipToken();
        bool closed = false;
        // With count 2, "(a)" closes after a, so fewer arguments than argCount pass and the
        // remaining slots keep their old values. "(a, b, c)" stops after b because i + 1 < count
        // fails, so closed stays false and errCloseBracketExpected is reported.
        for (int i = 0; i < count; ++i) {
            const TToken argument = EvaluateExpression();
            if (argument.kind == tkError)
                return argument;
            const auto at = static_cast<std::size_t>(i);
            if (!script::ArgumentMatches(entry.argTypes[at], static_cast<TTypeCode>(argument.kind))) {
                ReportError(errBadArgument);
                return errorToken();
            }
            entry.args[at] = argument.value;
            const TTokenKind after = peekKind();
            if (after == ')') {
                skipToken();
                closed = true;
                break;
            }
            if (after == ',' && i + 1 < count) {
                skipToken();
                continue;
            }
            break;
        }
        if (!closed) {
            ReportError(errCloseBracketExpected);
            return errorToken();
        }
    } else if (completesCallWithoutBrackets(next)) {
        if (count == 0) {
            // called as it stands
        } else if (count == 1 && entry.kind == script::tkProperty) {
            reportMode = true;
        } else {
            ReportError(errOpenBracketExpected);
            return errorToken();
        }
    } else {
        // Which error is reported depends on the entry. A built-in with parameters lacks its
        // bracket. A property without parameters lacks its assignment. Anything else lacks its
        // semicolon.
        if (count > 0)
            ReportError(errOpenBracketExpected);
        else if (entry.kind == script::tkProperty)
            ReportError(errAssignExpected);
        else
            ReportError(errSemicolonExpected);
        return errorToken();
    }
    // This is the same marker that readProperty stores in slot 1 before running a property
    // callback.
    if (reportMode)
        entry.args[1] = Value(script::cmReportType);
    // The callback runs only when callbackRuns allows it. Any std::exception it throws becomes
    // errOperation, not a propagated exception.
    if (callbackRuns(entry)) {
        invalidateTokens(); // a built-in that acts may change what names denote
        try {
            runCallback(entry, owner, result);
        } catch (const std::exception&) {
            ReportError(errOperation);
            return errorToken();
        }
    }
    // A procedure leaves a token of kind kTypeNone, so its call carries no value type.
    if (entry.kind == script::tkProcedure)
        result.kind = kTypeNone;
    return result;
}

// Reads a property without parsing any arguments. It stores cmReportType in slot 1 and runs the
// callback, with exceptions turned into errOperation. Unlike callBuiltIn, it has no nesting guard
// and does not call invalidateTokens.
TToken TAnalysisCls::readProperty(TMethodItem& entry, ScriptObject* owner, const TToken& nameToken) {
    TToken result = nameToken;
    result.kind = static_cast<TTokenKind>(entry.kind);
    result.item = &entry;
    entry.args[1] = Value(script::cmReportType);
    if (callbackRuns(entry)) {
        try {
            runCallback(entry, owner, result);
        } catch (const std::exception&) {
            ReportError(errOperation);
            return errorToken();
        }
    }
    return result;
}

// Turns one operand token into a ChainResult. Built-ins run with currentObject_ as their owner,
// casts and object kinds go through the chain resolvers, and all other tokens pass through
// unchanged with no owner or property.
TAnalysisCls::ChainResult TAnalysisCls::resolveOperand(TToken token) {
    const TTokenKind kind = token.kind;
    if (kind == tkFunction || kind == tkProcedure || kind == tkProperty) {
        TMethodItem* entry = token.method();
        ChainResult result;
        result.owner = currentObject_;
        // When a property is about to be assigned, it is read without argument parsing and marked
        // as a registry property, so that the caller can write to it.
        if (kind == tkProperty && peekKind() == tkAssign) {
            result.value = readProperty(*entry, currentObject_, token);
            result.property = entry;
            result.registryProperty = true;
            return result;
        }
        result.value = callBuiltIn(std::move(token), *entry, currentObject_);
        if (kind == tkProperty && result.value.kind != tkError) {
            result.property = entry;
            result.registryProperty = true;
        }
        // A call yielding an object kind followed by '.' continues as a member chain. The property
        // flags are cleared because the final value is no longer this property.
        if (isChainObjectType(static_cast<TTypeCode>(result.value.kind)) && peekKind() == '.') {
            result.property = nullptr;
            result.registryProperty = false;
            return resolveMemberChain(std::move(result.value));
        }
        return result;
    }
    if (kind == tkTypeName && peekKind() == '(')
        return resolveCast(std::move(token));
    if (kind == tkTypeName || isChainObjectType(static_cast<TTypeCode>(kind)))
        return resolveMemberChain(std::move(token));
    ChainResult result;
    result.value = std::move(token);
    return result;
}

// Name resolution is switched off around the read so that the scanner hands back a raw name as
// tkUndeclared. Any other kind yields an empty string, which the callers report as
// errUnknownMember.
std::string TAnalysisCls::memberName() {
    resolveNames_ = false;
    TToken token = NextToken();
    resolveNames_ = true;
    if (token.kind != tkUndeclared)
        return {};
    std::string name = std::move(token.name);
    if (scanner_.At('#'))
        composeSuffix(name);
    return name;
}

// First settles the class name cls of the start token. It then walks each '.' member, looking it
// up by the key "cls.member" through factsOf. Properties and calls that yield objects move owner
// and cls on to the next link.
TAnalysisCls::ChainResult TAnalysisCls::resolveMemberChain(TToken start) {
    ChainResult result;
    result.value = start;
    ProjectView& project = system_.project();

    ScriptObject* owner = start.object();
    // True for a window that is named directly, one with a name but no variable behind it.
    const bool windowStart = start.kind == tkWindow && start.variable() == nullptr && !start.name.empty();
    std::string cls;
    // The class comes from the owner object, from the member index of addressedWindow_ for a named
    // object, or from a type name's numeric value. A non-numeric type name leaves cls empty.
    // Otherwise it comes from the window type or from the token kind read as a type code.
    if (owner != nullptr) {
        cls = owner->className();
    } else if (start.kind == tkObject) {
        const TMemberIndex* members = project.memberIndex(addressedWindow_);
        const std::string* found = members ? members->classOfObject(start.name) : nullptr;
        if (found)
            cls = *found;
    } else if (start.kind == tkTypeName) {
        try {
            cls = declaredClassName(static_cast<TTypeCode>(start.value.toNumber()));
        } catch (const ValueError&) {
        }
    } else if (windowStart) {
        cls = declaredClassName(kTypeWindow);
    } else {
        cls = declaredClassName(static_cast<TTypeCode>(start.kind));
    }
    if (window_ != nullptr)
        addressedWindow_ = windowName_;
    result.owner = owner;

    // A start token that is not an object kind is returned as it stands. A '.' after it is an
    // error.
    if (!isChainObjectType(static_cast<TTypeCode>(start.kind))) {
        if (peekKind() == '.') {
            ReportError(errUnknownMember);
            result.value = errorToken();
        }
        return result;
    }

    bool firstMember = true;
    while (peekKind() == '.') {
        skipToken();
        std::string member = memberName();
        if (member.empty()) {
            ReportError(errUnknownMember);
            result.value = errorToken();
            return result;
        }
        std::string key = cls + "." + member;
        TMethodItem* entry = factsOf(key).method;
        // If the pair does not resolve, the scanner is moved back to the saved position. The
        // second '.' is then read again by the next pass of the loop.
        if (entry == nullptr && peekKind() == '.') {
            // Some members carry a point in their own name ("출력방식.점크기").
            const std::size_t before = scanner_.position();
            skipToken();
            const std::string more = memberName();
            TMethodItem* joined = more.empty() ? nullptr : factsOf(key + "." + more).method;
            if (joined != nullptr) {
                entry = joined;
                member += "." + more;
            } else {
                scanner_.SetPosition(before);
            }
        }
        TToken nameToken;
        nameToken.name = member;
        nameToken.value = Value(member);
        nameToken.position = static_cast<std::int32_t>(scanner_.position());

        // A window object found in the index switches addressedWindow_ and cls to that object.
        // When no live object exists, its token holds the member name in place of a handle.
        if (entry == nullptr && firstMember && windowStart) {
            // The first member after a window name may be an object of that window.
            const TMemberIndex* members = project.memberIndex(start.name);
            const std::string* objectClass = members ? members->classOfObject(member) : nullptr;
            if (objectClass != nullptr) {
                addressedWindow_ = start.name;
                cls = *objectClass;
                owner = project.findObject(start.name, member);
                TToken object;
                object.kind = tkObject;
                object.name = member;
                if (owner != nullptr) {
                    object.item = owner;
                    object.value = Value(owner->handle());
                } else {
                    object.value = Value(member);
                }
                result.value = std::move(object);
                result.owner = owner;
                firstMember = false;
                continue;
            }
        }
        firstMember = false;
        // Members of user-function objects are looked up as functions of that object's script name
        // in the member index of addressedWindow_.
        if (entry == nullptr && upperName(cls) == userFunctionClass()) {
            const TMemberIndex* members = project.memberIndex(addressedWindow_);
            const std::string objectName = owner ? owner->scriptName() : result.value.name;
            entry = members ? members->findFunction(objectName, member) : nullptr;
        }
        if (entry == nullptr) {
            ReportError(errUnknownMember);
            result.value = errorToken();
            return result;
        }

        // A property continues the chain only if '.' follows and both its declared type and the
        // value it actually read are object kinds. Otherwise it ends the chain as an assignable
        // registry property.
        if (entry->kind == script::tkProperty) {
            const bool continues = peekKind() == '.' && isChainObjectType(entry->propertyType());
            TToken value = readProperty(*entry, owner, nameToken);
            if (value.kind == tkError) {
                result.value = value;
                return result;
            }
            if (continues && isChainObjectType(static_cast<TTypeCode>(value.kind))) {
                owner = value.object();
                cls = owner ? owner->className() : propertyClassName(static_cast<TTypeCode>(value.kind));
                result.value = std::move(value);
                result.owner = owner;
                continue;
            }
            result.value = std::move(value);
            result.property = entry;
            result.registryProperty = true;
            result.owner = owner;
            return result;
        }

        // A method in the chain parses its own arguments through callBuiltIn. Its result is never
        // a registry property.
        TToken value = callBuiltIn(std::move(nameToken), *entry, owner);
        result.value = value;
        result.property = nullptr;
        result.registryProperty = false;
        if (value.kind == tkError)
            return result;
        if (isChainObjectType(static_cast<TTypeCode>(value.kind)) && peekKind() == '.') {
            owner = value.object();
            cls = owner ? owner->className() : propertyClassName(static_cast<TTypeCode>(value.kind));
            result.owner = owner;
            continue;
        }
        result.owner = owner;
        return result;
    }
    return result;
}

// Called with '(' as the next token. The operand in the brackets must have a kind from
// kTypeAnyObject through 2999, both before and after it is resolved, because a resolved chain can
// change its kind.
TAnalysisCls::ChainResult TAnalysisCls::resolveCast(TToken typeToken) {
    ChainResult result;
    skipToken(); // '('
    const TToken inner = PeekToken();
    const auto innerKind = static_cast<TTypeCode>(inner.kind);
    // An error token is skipped and turned into an error result without a further report here.
    if (inner.kind == tkError) {
        skipToken();
        result.value = errorToken();
        return result;
    }
    if (!(innerKind >= kTypeAnyObject && innerKind <= 2999)) {
        ReportError(errNoObjectName);
        result.value = errorToken();
        return result;
    }
    ChainResult object = resolveOperand(NextToken());
    if (object.value.kind == tkError)
        return object;
    const auto objectKind = static_cast<TTypeCode>(object.value.kind);
    if (!(objectKind >= kTypeAnyObject && objectKind <= 2999)) {
        ReportError(errNoObjectName);
        result.value = errorToken();
        return result;
    }
    if (peekKind() != ')') {
        ReportError(errCloseBracketExpected);
        result.value = errorToken();
        return result;
    }
    skipToken();
    // If the type name's value is not a number, the cast falls back to kTypeAnyObject.
    TTypeCode type = kTypeAnyObject;
    try {
        type = static_cast<TTypeCode>(typeToken.value.toNumber());
    } catch (const ValueError&) {
    }
    // The object takes the named type; its members are looked up under that type's class.
    TToken cast;
    // Only kind, value and name are set on the new token; item and position keep their defaults.
    cast.kind = static_cast<TTokenKind>(type);
    cast.value = object.value.value;
    cast.name = object.value.name;
    return resolveMemberChain(std::move(cast));
}

} // namespace hanu::script
