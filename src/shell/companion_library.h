// The companion library `sub`, loaded by name at the moments the environment needs it:
// the environment's own folder first, then the usual search path. A missing library or
// export shows the classic message box.
#pragma once

#include "companion/grid_option_access.h"

#include <QLibrary>
#include <QString>

#include <memory>

namespace hanu::objects {
class Component;
}

namespace hanu::shell {

class CompanionLibrary {
public:
    using ViewLogoFn = void (*)(void*);
    using CloseLogoFn = void (*)();
    using ViewAboutFn = void (*)(void*);
    using ViewGridOptionFn = void (*)(void*, const HanuGridOptionAccess*);

    // "'sub.dll'파일을 찾을 수 없습니다."
    static QString MissingText();
    // Shows the box for a missing library or export: no owner, caption "error", error icon.
    static void ShowMissing();

    // The folder searched first (the environment's own). Empty: only the search path.
    explicit CompanionLibrary(QString environmentFolder);
    ~CompanionLibrary();
    CompanionLibrary(const CompanionLibrary&) = delete;
    CompanionLibrary& operator=(const CompanionLibrary&) = delete;

    bool Load();
    void Unload();
    bool loaded() const { return library_ && library_->isLoaded(); }
    // The export's address, or null.
    QFunctionPointer Find(const char* name);

    // The about box: load, call ViewAbout with the application, process pending events,
    // unload. False (after the missing-library box) when the library or export is missing.
    static bool ViewAbout(const QString& environmentFolder);
    // The option dialog of a text grid (TQVStringGrid): load, call ViewGridOption with the
    // application and the grid, process pending events, unload. The dialog changes the
    // grid's Options directly. False (after the missing-library box) when the library or
    // export is missing. Throws std::invalid_argument for a component that is no text grid.
    static bool ViewGridOption(const QString& environmentFolder, objects::Component& grid);

private:
    QString folder_;
    std::unique_ptr<QLibrary> library_;
};

} // namespace hanu::shell
