// hanuc lzh compress|expand IN OUT: the compressed files of the environment.
#include "cli/cli.h"
#include "cli/commands.h"
#include "platform/codepage.h"
#include "storage/lzhn.h"
#include "storage/storage_error.h"

namespace hanu::cli {

// The action is checked before the word count, so a mistyped action is named even when IN or OUT
// is missing. Both directions handle the whole input at once: compress reads IN into memory,
// expand fills a string and then writes it to OUT.
int runLzh(const Words& words) {
    const Arguments arguments(words, {});
    const std::string& action = arguments.at(0, "compress or expand");
    if (action != "compress" && action != "expand")
        throw Failure("unknown action " + action + " (compress or expand)");
    arguments.expectPositional(3);
    const std::string& in = arguments.at(1, "IN");
    const std::string& out = arguments.at(2, "OUT");
    const storage::TLzhn lzhn;
    if (action == "compress") {
        lzhn.CompressStreamToFile(readFile(in), out);
    } else {
        std::string expanded;
        lzhn.ExpandFileToStream(in, expanded);
        writeFile(out, expanded);
    }
    return kExitSuccess;
}

} // namespace hanu::cli
