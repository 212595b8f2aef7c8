// Opening a project file of any content, with a window file of any content beside it: the
// line container, the split into init commands and command part, the checker running the
// command part, and the window loader underneath. Whatever the files hold, opening ends
// in an open project or a refused file, never in a crash.
//
// Input: one mode byte, then the project part and the window part separated by the first
// "\n==\n". Mode bit 0: the project part is written as the project file as it is (else as
// the lines of a line container); bit 1: a line loading the window file is appended; bit 2:
// the window part is written as it is (else wrapped in the window container); the other
// bits are the containers' seed.
#include "fuzz_support.h"
#include "headless_session.h"

#include "storage/file_qv.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace hanu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const unsigned mode = data[0];
    const auto parts = fuzz::SplitParts(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), 2);
    const std::string_view projectPart = parts[0];
    const std::string_view windowPart = parts.size() > 1 ? parts[1] : std::string_view();

    const fuzz::ScratchFolder& folder = fuzz::Scratch();
    folder.Clear();
    const std::string projectPath = folder.file("p.qvp");
    storage::TFileQV container;
    container.FixSeed(static_cast<std::uint16_t>(mode >> 3));
    if (mode & 1) {
        fuzz::WriteFile(projectPath, projectPart);
    } else {
        container.SetDataHeader(std::string(storage::kProjectSignature));
        std::vector<std::string> lines = fuzz::SplitLines(projectPart);
        if (mode & 2)
            lines.emplace_back("_\xC3\xA2\xC0\xD0\xBE\xEE(\"w.qvw\");"); // _창읽어("w.qvw");
        fuzz::WriteFile(projectPath, container.LinesToBytes(lines));
    }
    if (mode & 4) {
        fuzz::WriteFile(folder.file("w.qvw"), windowPart);
    } else {
        container.SetDataHeader(std::string(storage::kWindowSignature));
        std::string wrapped;
        container.Scramble(windowPart, wrapped);
        fuzz::WriteFile(folder.file("w.qvw"), wrapped);
    }

    fuzz::HeadlessSession headless(folder);
    project::ProjectSession& session = headless.session;
    project::TInOutObject& model = session.project;
    const bool opened = model.OpenProjectFile(projectPath);
    session.bus.Pump();
    fuzz::Expect(opened == model.ProjectOpen(), "the answer tells whether a project is open");
    fuzz::Expect(model.FileQV().DataHeader() == storage::kProjectSignature, "the container is back on projects");
    if (opened)
        model.CloseProject();
    session.bus.Pump();
    return 0;
}
