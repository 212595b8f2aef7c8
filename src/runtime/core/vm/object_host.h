// IObjectHost: the only way the machine reaches objects. The host owns the handle table
// (windows, designed objects, menu items, auxiliary objects) and carries out property
// reads and writes and member calls by registry key ("TQVBITBTN.제목": the class, a point
// and the member, upper-cased). The Qt host of built programs implements it; tests
// implement a small one of their own.
#pragma once

#include "runtime/core/value/value.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::runtime::core {

// The slots of a user-function object: each a head (declaration line) and a body.
struct FunctionSlot {
    std::string head;
    std::string body;
};

class IObjectHost {
public:
    virtual ~IObjectHost() = default;

    // Object `upperName` of the window instance's design table; kNoObject when the window has
    // no such designed object or it was removed.
    virtual ObjectHandle designObject(ObjectHandle window, std::string_view upperName) = 0;
    // The loaded window registered under the name (its first instance); kNoObject when none.
    virtual ObjectHandle loadedWindow(std::string_view upperName) = 0;
    // An object of the window's live table (designed and created objects) by composed name.
    virtual ObjectHandle liveObject(ObjectHandle window, std::string_view upperName) = 0;
    virtual bool isLive(ObjectHandle object) = 0;
    // The object's type code (2011 for kinds without one) and registry class name.
    virtual TTypeCode typeOf(ObjectHandle object) = 0;
    virtual std::string classOf(ObjectHandle object) = 0;
    // The object's script name (CP949), as report lines name it.
    virtual std::string nameOf(ObjectHandle object) = 0;
    // The window that holds the object (the window itself for a window).
    virtual ObjectHandle windowOf(ObjectHandle object) = 0;
    // A new free-standing auxiliary object of the type (a declared 문자열, 비트맵 …).
    virtual ObjectHandle newAuxiliary(TTypeCode type) = 0;

    // Members; a key the object's class does not implement raises RunError 38.
    virtual Value getProperty(ObjectHandle object, const std::string& key, std::span<const Value> args) = 0;
    virtual void setProperty(ObjectHandle object, const std::string& key, std::span<const Value> args,
                             const Value& value) = 0;
    virtual Value callMember(ObjectHandle object, const std::string& key, std::span<const Value> args) = 0;

    // Replaces the lines of a text list (free, or bound to a control's lines).
    virtual void setListLines(ObjectHandle list, std::vector<std::string> lines) = 0;

    // The slots of a user-function object; nullptr when the object holds none.
    virtual const std::vector<FunctionSlot>* functionSlots(ObjectHandle object) = 0;
    // The library a user-function object declares its functions in (its 연결파일, CP949);
    // empty when its functions are written in the language.
    virtual std::string functionLibrary(ObjectHandle) { return {}; }
};

} // namespace hanu::runtime::core
