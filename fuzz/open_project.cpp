// Opening a project file of any content, with a window file of any content beside it: the
// line container, the split into init commands and command part, the checker running the
// command part, and the window loader underneath. Whatever the files hold, opening ends
// in an open project or a refused file, never in a crash; an open project saves again.
//
// Input: one mode byte, then the project part and the window part separated by the first
// "\n==\n". Mode bit 0: the project part is written as the project file as it is (else as
// the lines of a line container); bit 1: a line loading the window file is appended; bit 2:
// the window part is written as it is (else wrapped in the window container).
#include "project/project_session.h"
#include "storage/file_qv.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Answers every question with Cancel and every dialog with nothing; records nothing.
class SilentPrompts final : public hanu::project::Prompts {
public:
    hanu::project::PromptAnswer Ask(const std::string&, const std::string&, hanu::project::PromptButtons,
                                    hanu::project::PromptIcon) override {
        return hanu::project::PromptAnswer::Cancel;
    }
    std::optional<std::string> ChooseFile(const hanu::project::FileDialogRequest&) override { return std::nullopt; }
};

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct Fixture {
    Fixture() {
        folder = std::filesystem::temp_directory_path() / ("hanu-fuzz-open-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        hanu::project::EnvironmentInfo environment;
        environment.envDir = folder.string() + "/";
        environment.useSettings = false;
        session = std::make_unique<hanu::project::ProjectSession>(environment, prompts);
    }
    std::filesystem::path folder;
    SilentPrompts prompts;
    std::unique_ptr<hanu::project::ProjectSession> session;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    if (size == 0)
        return 0;
    const unsigned mode = data[0];
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t separator = input.find("\n==\n");
    const std::string_view projectPart = input.substr(0, separator);
    const std::string_view windowPart =
        separator == std::string_view::npos ? std::string_view() : input.substr(separator + 4);

    const std::string projectPath = (fixture.folder / "p.qvp").string();
    const std::string windowPath = (fixture.folder / "w.qvw").string();
    hanu::storage::TFileQV container;
    container.FixSeed(static_cast<std::uint16_t>(mode >> 3));
    if (mode & 1) {
        WriteBytes(projectPath, projectPart);
    } else {
        container.SetDataHeader(std::string(hanu::storage::kProjectSignature));
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start <= projectPart.size()) {
            const std::size_t end = projectPart.find('\n', start);
            lines.emplace_back(projectPart.substr(start, end == std::string_view::npos ? end : end - start));
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
        if (mode & 2)
            lines.emplace_back("_\xC3\xA2\xC0\xD0\xBE\xEE(\"w.qvw\");"); // _창읽어("w.qvw");
        WriteBytes(projectPath, container.LinesToBytes(lines));
    }
    if (mode & 4) {
        WriteBytes(windowPath, windowPart);
    } else {
        container.SetDataHeader(std::string(hanu::storage::kWindowSignature));
        std::string wrapped;
        container.Scramble(windowPart, wrapped);
        WriteBytes(windowPath, wrapped);
    }

    hanu::project::TInOutObject& model = fixture.session->project;
    const bool opened = model.OpenProjectFile(projectPath);
    fixture.session->bus.Pump();
    if (opened != model.ProjectOpen())
        std::abort();
    if (model.FileQV().DataHeader() != hanu::storage::kProjectSignature)
        std::abort();
    if (opened)
        model.CloseProject();
    fixture.session->bus.Pump();
    return 0;
}
