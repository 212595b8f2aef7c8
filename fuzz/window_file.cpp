// Opening a window file of any content directly into an open project (the environment's
// open-window command). The file is refused with a message, or its window joins the
// project under its name; such a window saves, reads back to the same window, and a second
// opening of the same file is refused because the name is taken.
//
// Input: one mode byte, then the window part. Mode bit 0: the window part is written as the
// file as it is (else wrapped in the window container); the other bits are the seed.
#include "fuzz_support.h"
#include "headless_session.h"

#include "objects/window_stream.h"
#include "storage/file_qv.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

using namespace hanu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const unsigned mode = data[0];
    const std::string_view windowPart(reinterpret_cast<const char*>(data + 1), size - 1);
    const fuzz::ScratchFolder& folder = fuzz::Scratch();
    folder.Clear();
    const std::string path = folder.file("w.qvw");
    if (mode & 1) {
        fuzz::WriteFile(path, windowPart);
    } else {
        storage::TFileQV container;
        container.SetDataHeader(std::string(storage::kWindowSignature));
        container.FixSeed(static_cast<std::uint16_t>(mode >> 1));
        std::string wrapped;
        container.Scramble(windowPart, wrapped);
        fuzz::WriteFile(path, wrapped);
    }

    fuzz::HeadlessSession headless(folder);
    project::ScriptedPrompts& prompts = headless.prompts;
    project::ProjectSession& session = headless.session;
    project::TInOutObject& model = session.project;
    model.NewProject(); // one window, 창0
    session.bus.Pump();
    const std::size_t windowsBefore = model.WindowList().size();

    const std::string name = model.OpenWindowFile(path);
    session.bus.Pump();
    fuzz::Expect(model.FileQV().DataHeader() == storage::kProjectSignature, "the container is back on projects");
    if (name.empty()) {
        fuzz::Expect(model.WindowList().size() == windowsBefore, "a refused file adds no window");
        fuzz::Expect(!prompts.shown().empty(), "a refused file shows why");
        return 0;
    }
    fuzz::Expect(model.WindowList().size() == windowsBefore + 1, "an opened file adds its window");
    project::TIOForm* record = model.FindRecord(name);
    fuzz::Expect(record != nullptr && record->loaded(), "the opened window is loaded under its name");
    fuzz::Expect(record->FileName == std::filesystem::absolute(path).string(), "the record names the file");

    // The window saves and reads back as the same window.
    const std::string copyPath = folder.file("copy.qvw");
    fuzz::Expect(model.SaveWindowToFile(*record, copyPath), "an opened window saves");
    const std::string saved = objects::WindowToStream(*record->Form);
    const auto readBack = model.LoadWindowFile(copyPath);
    session.bus.Pump();
    fuzz::Expect(objects::WindowToStream(*readBack) == saved, "a saved window reads back");

    // The same file again: the name is taken.
    fuzz::Expect(model.OpenWindowFile(path).empty(), "a window whose name is taken is refused");
    session.bus.Pump();
    fuzz::Expect(model.WindowList().size() == windowsBefore + 1, "a refused window adds nothing");
    fuzz::Expect(model.CloseWindow(*record, true), "the opened window closes");
    session.bus.Pump();
    return 0;
}
