// The whole-project check before a build, on a project opened from files of any content:
// the init commands, then every command text and user function of every window, inactive
// windows read from their files for the check. It ends with an answer and a filled error
// list, never a crash; afterwards the check flag is down and every window is as active
// as it was before.
//
// Input: one mode byte, then the parts separated by "\n==\n": the init commands, the
// component streams of 창0 and 창1 and the text of the project's configuration file. The
// target writes the project file p.qvp (init commands, project name, the two window files)
// beside them. Mode bit 0: the window parts are written as the files as they are (else
// wrapped in the window container); the other bits are the containers' seed.
#include "fuzz_support.h"
#include "headless_session.h"

#include "executable/project_check.h"
#include "project/project_file_format.h"
#include "storage/file_qv.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using namespace hanu;

namespace {

constexpr std::size_t kWindowParts = 2;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const unsigned mode = data[0];
    const std::vector<std::string_view> parts =
        fuzz::SplitParts(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), 2 + kWindowParts);
    const fuzz::ScratchFolder& folder = fuzz::Scratch();
    folder.Clear();

    storage::TFileQV container;
    container.FixSeed(static_cast<std::uint16_t>(mode >> 1));
    container.SetDataHeader(std::string(storage::kWindowSignature));
    std::vector<std::string> lines{std::string(parts[0]), project::ProjectLineOfName("p")};
    for (std::size_t i = 0; i < kWindowParts; ++i) {
        const std::string file = "w" + std::to_string(i) + ".qvw";
        const std::string_view window = i + 1 < parts.size() ? parts[i + 1] : std::string_view();
        std::string bytes(window);
        if (!(mode & 1))
            container.Scramble(window, bytes);
        fuzz::WriteFile(folder.file(file), bytes);
        lines.push_back(project::WindowLineOfFile(file));
    }
    if (parts.size() > 1 + kWindowParts)
        fuzz::WriteFile(folder.file("p.cfg"), parts[1 + kWindowParts]);
    container.SetDataHeader(std::string(storage::kProjectSignature));
    fuzz::WriteFile(folder.file("p.qvp"), container.LinesToBytes(lines));

    fuzz::HeadlessSession headless(folder);
    project::ProjectSession& session = headless.session;
    project::TInOutObject& model = session.project;
    const bool opened = model.OpenProjectFile(folder.file("p.qvp"));
    session.bus.Pump();
    if (!opened)
        return 0;

    std::map<std::string, bool> loaded;
    for (const auto& [name, record] : model.WindowList())
        loaded[name] = record->loaded();
    (void)executable::CheckProject(model);
    session.bus.Pump();
    fuzz::Expect(!model.Checking, "the check flag is down");
    fuzz::Expect(!session.script.errors.empty(), "the check leaves a line in the error list");
    fuzz::Expect(model.FileQV().DataHeader() == storage::kProjectSignature, "the container is back on projects");
    for (const auto& [name, record] : model.WindowList())
        fuzz::Expect(loaded.count(name) == 1 && loaded[name] == record->loaded(), "every window is as active as before");
    model.CloseProject();
    session.bus.Pump();
    return 0;
}
