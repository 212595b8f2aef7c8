/*
 * Binds the built-in _창읽어 to a WindowFileLoader. The loader is captured by reference, so it must
 * outlive the registered callback.
 */
#include "library/window_loading.h"

#include "platform/codepage.h"
#include "script/script_object.h"

namespace hanu::library {

TMethodCallback WindowLoadCallback(WindowFileLoader& loader) {
    return [&loader](script::ScriptObject*, TMethodArgs& args, TToken& result) {
        result.kind = script::kTypeNone;
        result.item = std::monostate{};
        // A non-string first argument, or a nullptr from the loader, leaves the kind none and the
        // item empty.
        script::ScriptObject* window = args[0].isString() ? loader.LoadWindowFile(*args[0].string()) : nullptr;
        if (window == nullptr)
            return;
        result.kind = script::kTypeWindow;
        result.item = window;
        result.value = Value(window->handle());
    };
}

bool InstallWindowLoader(TMethodList& methods, WindowFileLoader& loader) {
    // Being static, the name is converted to CP949 only once, on the first call.
    static const std::string name = codepage::utf8ToCp949("_창읽어");
    return methods.SetCallback(name, WindowLoadCallback(loader));
}

} // namespace hanu::library
