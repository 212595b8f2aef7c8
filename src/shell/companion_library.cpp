/*
 * Loads the companion library through QLibrary, first from the environment's folder and then by
 * bare name, and calls its exports. Both public calls go through CallOnce, which loads, resolves,
 * calls, processes pending events and unloads, so neither leaves the library loaded.
 * ViewGridOption hands the library a struct of callbacks through which it reads and writes the
 * grid's Options property.
 */
#include "shell/companion_library.h"

#include "objects/component.h"
#include "objects/object_kind.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

#include <cstdint>
#include <stdexcept>

namespace hanu::shell {
namespace {

constexpr const char* kLibraryName = "sub";
constexpr const char* kGridOptionsProperty = "Options";

// One later use of the library: load it, find the export, call it, process pending events,
// unload it. The missing-library box when the library or the export is missing.
template <typename Function, typename... Arguments>
bool CallOnce(const QString& environmentFolder, const char* exportName, Arguments... arguments) {
    CompanionLibrary library(environmentFolder);
    // The export's address is cast to the caller's function type; a failed load skips the lookup
    // and leads to the missing box.
    const auto function = library.Load() ? reinterpret_cast<Function>(library.Find(exportName)) : nullptr;
    if (!function) {
        // A loaded library whose export is missing is unloaded before the box shows.
        library.Unload();
        CompanionLibrary::ShowMissing();
        return false;
    }
    function(arguments...);
    // Pending events are processed while the library is still loaded, before the unload.
    QApplication::processEvents();
    library.Unload();
    return true;
}

} // namespace

QString CompanionLibrary::MissingText() { return QStringLiteral("'sub.dll'파일을 찾을 수 없습니다."); }

void CompanionLibrary::ShowMissing() {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("error"), MissingText(), QMessageBox::Ok, nullptr);
    box.exec();
}

CompanionLibrary::CompanionLibrary(QString environmentFolder) : folder_(std::move(environmentFolder)) {}

CompanionLibrary::~CompanionLibrary() { Unload(); }

bool CompanionLibrary::Load() {
    if (loaded())
        return true;
    if (!folder_.isEmpty()) {
        library_ = std::make_unique<QLibrary>(QDir(folder_).filePath(QString::fromLatin1(kLibraryName)));
        if (library_->load())
            return true;
    }
    // Falls back to the bare name, which QLibrary looks up on the usual search path with the
    // platform's suffix.
    library_ = std::make_unique<QLibrary>(QString::fromLatin1(kLibraryName));
    if (library_->load())
        return true;
    library_.reset();
    return false;
}

void CompanionLibrary::Unload() {
    if (library_ && library_->isLoaded())
        library_->unload();
    library_.reset();
}

QFunctionPointer CompanionLibrary::Find(const char* name) { return loaded() ? library_->resolve(name) : nullptr; }

bool CompanionLibrary::ViewAbout(const QString& environmentFolder) {
    return CallOnce<ViewAboutFn>(environmentFolder, "ViewAbout", static_cast<void*>(qApp));
}

bool CompanionLibrary::ViewGridOption(const QString& environmentFolder, objects::Component& grid) {
    if (grid.kind() != objects::kind::StringGrid)
        throw std::invalid_argument("ViewGridOption: " + grid.className() + " is no text grid");
    HanuGridOptionAccess access{};
    access.size = sizeof(access);
    access.grid = &grid;
    // Each callback turns the void pointer back into the Component and reads or writes its Options
    // property.
    access.getOptions = [](void* component) {
        return static_cast<std::uint64_t>(static_cast<objects::Component*>(component)->GetInteger(kGridOptionsProperty));
    };
    access.setOptions = [](void* component, std::uint64_t options) {
        // The options cross as unsigned 64-bit and are stored back as signed, keeping their bits.
        static_cast<objects::Component*>(component)->Set(kGridOptionsProperty, static_cast<std::int64_t>(options));
    };
    return CallOnce<ViewGridOptionFn>(environmentFolder, "ViewGridOption", static_cast<void*>(qApp),
                                      static_cast<const HanuGridOptionAccess*>(&access));
}

} // namespace hanu::shell
