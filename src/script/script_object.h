// A designed object or window as the checker sees it. The project model's objects
// implement this; the checker never needs more than the two names and the handle.
#pragma once

#include <cstdint>
#include <string>

namespace hanu::script {

class ScriptObject {
public:
    virtual ~ScriptObject() = default;
    // The script name (QVName), CP949.
    virtual std::string scriptName() const = 0;
    // The class name under which the object's members are registered ("TQVBitBtn").
    virtual std::string className() const = 0;
    // The integer that identifies the object in values.
    virtual std::int32_t handle() const = 0;
};

} // namespace hanu::script
