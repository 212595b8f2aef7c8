// hanuc window dump FILE | load TEXT OUT [--raw] [--seed N]: window files and their text form.
#include "cli/cli.h"
#include "cli/commands.h"
#include "platform/stream/component_stream.h"
#include "platform/stream/component_text.h"
#include "storage/file_qv.h"
#include "storage/storage_error.h"

#include <iostream>

namespace hanu::cli {
namespace {

// Both actions share one container setup, a TFileQV whose data header is the window signature, so
// Dump unscrambles and Load saves the same format.
storage::TFileQV WindowContainer() {
    storage::TFileQV container;
    container.SetDataHeader(std::string(storage::kWindowSignature));
    return container;
}

// The component stream of a window file, or of a bare stream.
std::string StreamOfFile(const std::string& path) {
    // A bare component stream is recognised by its leading signature and returned unchanged; any
    // other file must unscramble as a window container, or the command fails.
    std::string bytes = readFile(path);
    if (bytes.starts_with(platform::stream::kSignature))
        return bytes;
    std::string payload;
    if (!WindowContainer().Unscramble(bytes, payload))
        throw Failure(path + " is neither a window file (\"Q&VQVW\") nor a component stream (\"TPF0\")");
    return payload;
}

int Dump(const Arguments& arguments) {
    arguments.expectPositional(2);
    // Dump takes only the action and the file; the options that only Load uses are refused rather
    // than silently ignored.
    if (arguments.flag("raw") || arguments.option("seed"))
        throw Failure("--raw and --seed are for load only");
    const std::string& path = arguments.at(1, "FILE");
    try {
        std::cout << platform::stream::WriteComponentText(platform::stream::ReadComponentStream(StreamOfFile(path)));
    } catch (const platform::stream::StreamError& e) {
        throw Failure(path + ": damaged component stream: " + e.what());
    }
    return kExitSuccess;
}

int Load(const Arguments& arguments) {
    arguments.expectPositional(3);
    const std::string& in = arguments.at(1, "TEXT");
    const std::string& out = arguments.at(2, "OUT");
    const std::string bytes = readTextFormStream(in);
    // With --raw the text's stream is written as it is, with no container around it, so a seed
    // would have nothing to apply to and is refused.
    if (arguments.flag("raw")) {
        if (arguments.option("seed"))
            throw Failure("--seed is for window files, not for --raw");
        writeFile(out, bytes);
        return kExitSuccess;
    }
    storage::TFileQV container = WindowContainer();
    // A given seed is fixed on the container before saving; without --seed, FixSeed is not called.
    if (const auto seed = seedOption(arguments))
        container.FixSeed(*seed);
    container.SaveStreamToFile(bytes, out);
    return kExitSuccess;
}

} // namespace

int runWindow(const Words& words) {
    // The seed option and the raw flag are declared once for both actions; each action then
    // rejects the ones that do not belong to it.
    const Arguments arguments(words, {"seed"}, {"raw"});
    const std::string& action = arguments.at(0, "dump or load");
    if (action == "dump")
        return Dump(arguments);
    if (action == "load")
        return Load(arguments);
    throw Failure("unknown action " + action + " (dump or load)");
}

} // namespace hanu::cli
