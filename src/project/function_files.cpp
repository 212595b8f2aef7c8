/*
 * Reads and writes function files for one user-function object, directly or through file dialogs.
 * Export streams the object and compresses the stream to the path. Import expands the file and
 * loads it into the object while keeping its bounds. If reading fails, import puts back every
 * property it snapshotted. After a successful import the script name is checked against the
 * window's other objects and made unique if it is taken.
 */
#include "project/function_files.h"

#include "objects/unique_names.h"
#include "objects/window_stream.h"
#include "platform/codepage.h"
#include "project/project_texts.h"
#include "storage/lzhn.h"

#include <array>

namespace hanu::project {
namespace {

constexpr const char* kInformationCaption = "Information";
constexpr std::array<const char*, 4> kBounds = {"Left", "Top", "Width", "Height"};

// Converted to CP949 once on first use and shown after the quoted script name.
const std::string& RenamedNotice() {
    static const std::string notice = platform::codepage::utf8ToCp949("은 이름이 같은 객체가 존재하여 변경되었습니다");
    return notice;
}

// Checks the window itself, unless the function is the window, and every object the window lists.
// The function is skipped, so its own name never counts as taken.
bool NameTakenByOther(const objects::Component& function, const std::string& name) {
    const objects::Component& window = function.window();
    if (&window != &function && window.QVName() == name)
        return true;
    for (const auto& object : window.components()) {
        if (object.get() != &function && object->QVName() == name)
            return true;
    }
    return false;
}

void ClearFunctionTexts(objects::Component& function) {
    // Empties slots 0 to 9; for slot 3 these are "Fun3Head" and "Fun3". No old text survives
    // unless the stream sets it.
    for (int slot = 0; slot < 10; ++slot) {
        function.Set("Fun" + std::to_string(slot) + "Head", std::string());
        function.Set("Fun" + std::to_string(slot), std::string());
    }
}

} // namespace

const std::string& FunctionFileFilter() { return text(Text::FunctionFilter); }

bool ExportFunctionFile(const objects::Component& function, const std::string& path, Prompts& prompts) {
    try {
        storage::TLzhn().CompressStreamToFile(objects::FunctionToStream(function), path);
        return true;
    } catch (const std::exception& e) {
        prompts.ErrorBox(e.what());
        return false;
    }
}

bool ImportFunctionFile(objects::Component& function, const std::string& path, Prompts& prompts) {
    // Snapshots every property by index before anything changes. Without class information the
    // count is 0, so nothing is saved or restored.
    const std::size_t count = function.classInfo() ? function.classInfo()->properties.size() : 0;
    std::vector<objects::PropertyValue> before;
    before.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        before.push_back(function.ValueAt(i));
    try {
        std::string stream;
        storage::TLzhn().ExpandFileToStream(path, stream);
        // Bounds are read before the texts are cleared and written back after the stream, so the
        // file cannot move or resize the object.
        std::array<std::int64_t, kBounds.size()> bounds{};
        for (std::size_t i = 0; i < kBounds.size(); ++i)
            bounds[i] = function.GetInteger(kBounds[i]);
        ClearFunctionTexts(function);
        objects::FunctionFromStream(stream, function);
        for (std::size_t i = 0; i < kBounds.size(); ++i)
            function.Set(kBounds[i], bounds[i]);
        function.Set("Caption", std::string());
    } catch (const std::exception&) {
        // A failure while expanding, streaming or setting puts back all snapshotted values.
        for (std::size_t i = 0; i < count; ++i)
            function.SetValueAt(i, before[i]);
        prompts.ErrorBox(text(Text::FunctionReadFailed));
        return false;
    }
    // The name checked is the one loaded from the file. A clash is reported with a single OK
    // button before the free name is set.
    const std::string name = function.QVName();
    if (NameTakenByOther(function, name)) {
        prompts.Ask("'" + name + "'" + RenamedNotice(), kInformationCaption, PromptButtons::Ok,
                    PromptIcon::Information);
        function.SetQVName(objects::UniqueScriptName(function, name));
    }
    return true;
}

bool SaveFunctionFile(const objects::Component& function, Prompts& prompts) {
    FileDialogRequest request;
    request.save = true;
    request.filter = FunctionFileFilter();
    request.defaultExtension = std::string(kFunctionFileExtension);
    const auto chosen = prompts.ChooseFile(request);
    // A cancelled dialog gives an empty result, and export is not tried.
    return chosen && ExportFunctionFile(function, *chosen, prompts);
}

bool LoadFunctionFile(objects::Component& function, Prompts& prompts) {
    FileDialogRequest request;
    request.filter = FunctionFileFilter();
    request.defaultExtension = std::string(kFunctionFileExtension);
    const auto chosen = prompts.ChooseFile(request);
    return chosen && ImportFunctionFile(function, *chosen, prompts);
}

} // namespace hanu::project
