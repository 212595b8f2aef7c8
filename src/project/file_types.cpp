#include "project/file_types.h"

#include "platform/codepage.h"
#include "platform/shell_association.h"

#include <system_error>

namespace hanu::project {
namespace {

struct FileType {
    const char* extension;
    const char* description; // UTF-8; also the type's identifier
    const char* iconIndex;   // of the environment's own icons
};

constexpr FileType kFileTypes[] = {
    {".qvp", "하누 작업파일", ",2"},
    {".qvw", "하누 창파일", ",1"},
    {".cuf", "하누 사용자함수파일", ",3"},
};

} // namespace

void RegisterFileTypes(const std::string& environmentPath, const std::string& dataHome) {
    for (const FileType& type : kFileTypes) {
        platform::TRegisterApp app(dataHome);
        app.Extension = type.extension;
        app.RegistryKeyName = platform::codepage::utf8ToCp949(type.description);
        app.Description = app.RegistryKeyName;
        app.IconPath = environmentPath + type.iconIndex;
        app.ShellCommand = environmentPath;
        try {
            app.Register();
        } catch (const std::system_error&) {
            // Like a registry write that fails: not reported, tried once per settings file.
        }
    }
    platform::RefreshDesktopDatabases(dataHome);
}

} // namespace hanu::project
