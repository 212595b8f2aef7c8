/*
 * Registers a file extension with the freedesktop desktop by writing files under an XDG data
 * folder. Register checks the fields and may return early on a warning or an error. It then
 * derives one MIME type, icon name and entry id from the extension and the program name. With
 * those it installs the icon if one is found, writes a shared-mime-info package and a hidden
 * .desktop entry, and sets the entry as the type's default in mimeapps.list. The settings are
 * CP949 text and are converted to UTF-8 before they are written. RefreshDesktopDatabases is a
 * separate, optional step that runs the desktop's index tools over those folders.
 */
#include "platform/shell_association.h"

#include "platform/atomic_file.h"
#include "platform/codepage.h"
#include "platform/ini/ini_file.h"
#include "platform/process.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace hanu::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMimePrefix = "application/x-";
constexpr std::string_view kAutoFileSuffix = "_auto_file";
constexpr std::string_view kDefaultApplications = "Default Applications";
constexpr std::size_t kPngSizeOffset = 16; // width in the IHDR chunk, big-endian
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string XmlEscape(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// A desktop entry's string value: no line breaks, backslashes doubled.
std::string DesktopValue(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// One argument of an Exec line, quoted when it holds reserved characters, so a program path
// with blanks stays one argument.
std::string ExecArgument(std::string_view argument) {
    constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string escaped;
    bool quote = argument.empty();
    for (const char c : argument) {
        if (kReserved.find(c) != std::string_view::npos)
            quote = true;
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            escaped += '\\';
        if (c == '%')
            escaped += '%';
        escaped += c;
    }
    return quote ? "\"" + escaped + "\"" : escaped;
}

// The settings hold CP949 text, but MIME packages and desktop entries must be UTF-8; characters
// that cannot be converted are lost.
std::string Utf8(const std::string& cp949) { return codepage::cp949ToUtf8Lossy(cp949); }

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The icon file IconPath names: an image file itself, or icon <index> of a program, kept as
// icons/<program>-<index>.png beside it. Nothing when there is none.
std::optional<fs::path> IconSource(const std::string& iconPath) {
    // The text after the last comma is the icon index. For example, "tools/app,2" is looked for as
    // "tools/icons/app-2.png"; with no comma, index 0 is used.
    std::string file = iconPath;
    std::string index = "0";
    if (const auto comma = iconPath.rfind(','); comma != std::string::npos) {
        file = iconPath.substr(0, comma);
        index = iconPath.substr(comma + 1);
    }
    std::error_code ec;
    const fs::path path(file);
    const std::string extension = Lower(path.extension().string());
    // A .png or .svg path that is a regular file is used as is; errors from the check go to `ec`
    // and count as "not a file".
    if ((extension == ".png" || extension == ".svg") && fs::is_regular_file(path, ec))
        return path;
    const fs::path beside = path.parent_path() / "icons" / (path.stem().string() + "-" + index + ".png");
    if (fs::is_regular_file(beside, ec))
        return beside;
    return std::nullopt;
}

// Installs the icon into the icon theme's folder for its size; returns the icon's name.
std::optional<std::string> InstallIcon(const fs::path& source, const std::string& iconName, const fs::path& dataHome) {
    const std::string bytes = ReadAll(source);
    std::string sizeFolder = "scalable";
    std::string extension = ".svg";
    // For a PNG, the size folder comes from the IHDR width and height. For example, 48 by 48 goes
    // to hicolor/48x48. A PNG shorter than 24 bytes cannot hold both values and is refused.
    if (bytes.starts_with(kPngSignature)) {
        if (bytes.size() < kPngSizeOffset + 8)
            return std::nullopt;
        unsigned width = 0, height = 0;
        for (int i = 0; i < 4; ++i) {
            width = (width << 8) | static_cast<unsigned char>(bytes[kPngSizeOffset + i]);
            height = (height << 8) | static_cast<unsigned char>(bytes[kPngSizeOffset + 4 + i]);
        }
        sizeFolder = std::to_string(width) + "x" + std::to_string(height);
        extension = ".png";
    } else if (Lower(source.extension().string()) != ".svg") {
        return std::nullopt;
    }
    const fs::path folder = dataHome / "icons" / "hicolor" / sizeFolder / "mimetypes";
    fs::create_directories(folder);
    WriteFileAtomically((folder / (iconName + extension)).string(), bytes);
    return iconName;
}

} // namespace

std::string TRegisterApp::MimeTypeOf(const std::string& extension) {
    return std::string(kMimePrefix) + Lower(extension);
}

bool TRegisterApp::Register() {
    // Both results are cleared first, so a successful call leaves no stale warning or error.
    Warning = kNoWarning;
    LastError = kNoError;
    std::string extension;
    // Every dot is removed and raises kWarnPointsInExtension, a leading one too. For example,
    // ".txt" becomes "txt" with that warning.
    for (const char c : Extension) {
        if (c != '.') {
            extension += c;
            continue;
        }
        Warning = kWarnPointsInExtension;
        if (ExitOnWarning)
            return false;
    }
    // Each missing optional field overwrites Warning, so the last one missing is the one reported
    // unless ExitOnWarning stops at the first.
    for (const auto& [empty, warning] : {std::pair{Description.empty(), kWarnNoDescription},
                                         std::pair{RegistryKeyName.empty(), kWarnNoRegistryKeyName},
                                         std::pair{IconPath.empty(), kWarnNoIconPath}}) {
        if (!empty)
            continue;
        Warning = warning;
        if (ExitOnWarning)
            return false;
    }
    if (extension.empty()) {
        LastError = kErrorNoExtension;
        return false;
    }
    if (ShellCommand.empty()) {
        LastError = kErrorNoShellCommand;
        return false;
    }
    // Extension and RegistryKeyName are written back, so the caller sees the normalised values.
    // For example, "txt" gives ".txt" and "txt_auto_file".
    Extension = "." + extension;
    if (RegistryKeyName.empty())
        RegistryKeyName = extension + std::string(kAutoFileSuffix);

    const fs::path dataHome(dataHome_);
    const std::string mimeType = MimeTypeOf(extension);
    const std::string iconName = "application-x-" + Lower(extension);
    // The entry id pairs the program's stem with the extension. For example, "/opt/app/Editor" and
    // "TXT" give "Editor-txt", which names the .xml file and the .desktop file alike.
    const std::string program = fs::path(ShellCommand).stem().string();
    const std::string entryId = program + "-" + Lower(extension);

    // A missing or unusable icon only leaves the Icon lines out; registration still goes on.
    std::optional<std::string> icon;
    if (!IconPath.empty())
        if (const auto source = IconSource(IconPath))
            icon = InstallIcon(*source, iconName, dataHome);

    const fs::path packages = dataHome / "mime" / "packages";
    fs::create_directories(packages);
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                      "  <mime-type type=\"" + XmlEscape(mimeType) + "\">\n";
    if (!Description.empty())
        xml += "    <comment>" + XmlEscape(Utf8(Description)) + "</comment>\n";
    if (icon)
        xml += "    <icon name=\"" + XmlEscape(*icon) + "\"/>\n";
    xml += "    <glob pattern=\"*." + XmlEscape(Lower(extension)) + "\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
    WriteFileAtomically((packages / (entryId + ".xml")).string(), xml);

    const fs::path applications = dataHome / "applications";
    fs::create_directories(applications);
    std::string entry = "[Desktop Entry]\n"
                        "Type=Application\n"
                        "Name=" + DesktopValue(Utf8(RegistryKeyName)) + "\n";
    if (!Description.empty())
        entry += "Comment=" + DesktopValue(Utf8(Description)) + "\n";
    // The argument is quoted first and then escaped as a desktop string value, which doubles its
    // backslashes again. %f passes the opened file's path.
    entry += "Exec=" + DesktopValue(ExecArgument(Utf8(ShellCommand))) + " %f\n"
             "MimeType=" + mimeType + ";\n"
             "NoDisplay=true\n";
    if (icon)
        entry += "Icon=" + *icon + "\n";
    WriteFileAtomically((applications / (entryId + ".desktop")).string(), entry);

    // mimeapps.list is edited as an INI file, so other types' defaults in it are kept.
    IniFile defaults((applications / "mimeapps.list").string(), "\n");
    defaults.WriteString(std::string(kDefaultApplications), mimeType, entryId + ".desktop");
    defaults.UpdateFile();
    return true;
}

std::string XdgDataHome() {
    // An empty XDG_DATA_HOME counts as unset, as the XDG spec says; without HOME, the share folder
    // is placed under the current folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return data;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share";
}

void RefreshDesktopDatabases(const std::string& dataHome) {
    const std::pair<const char*, std::string> tools[] = {
        {"update-mime-database", dataHome + "/mime"},
        {"update-desktop-database", dataHome + "/applications"},
    };
    for (const auto& [tool, folder] : tools) {
        // A tool that is not installed is skipped. Each tool that is found is waited for, and its
        // exit code is ignored.
        if (!FindProgram(tool))
            continue;
        try {
            ChildProcess::Start(tool, {folder}).Wait();
        } catch (const std::system_error&) {
            // The desktop takes the files in at its next start.
        }
    }
}

} // namespace hanu::platform
