// hanuc container pack|unpack --signature SIG [--seed N] IN OUT: the stream container.
#include "cli/cli.h"
#include "cli/commands.h"
#include "platform/codepage.h"
#include "storage/file_qv.h"
#include "storage/storage_error.h"

namespace hanu::cli {
namespace {

// The signature is typed as UTF-8 but stored as CP949 in the container's data header.
std::string Signature(const Arguments& arguments) {
    const auto signature = arguments.option("signature");
    if (!signature)
        throw Failure("missing --signature");
    try {
        return platform::codepage::utf8ToCp949(*signature);
    } catch (const platform::codepage::ConversionError&) {
        throw Failure("the signature cannot be written in CP949: " + *signature);
    }
}

int Pack(const Arguments& arguments) {
    arguments.expectPositional(3);
    storage::TFileQV container;
    container.SetDataHeader(Signature(arguments));
    // With no --seed the container's seed is left as the container chooses it.
    if (const auto seed = seedOption(arguments))
        container.FixSeed(*seed);
    container.SaveStreamToFile(readFile(arguments.at(1, "IN")), arguments.at(2, "OUT"));
    return kExitSuccess;
}

int Unpack(const Arguments& arguments) {
    arguments.expectPositional(3);
    // Unpack rejects --seed before reading anything.
    if (arguments.option("seed"))
        throw Failure("--seed is for pack only: the seed of a container is stored in it");
    storage::TFileQV container;
    container.SetDataHeader(Signature(arguments));
    const std::string& in = arguments.at(1, "IN");
    std::string payload;
    // A false return means the file was not a container with this signature; the option read in
    // the message is present because Signature already required it.
    if (!container.LoadStreamFromFile(in, payload))
        throw Failure(in + " is not a container with the signature " + *arguments.option("signature"));
    writeFile(arguments.at(2, "OUT"), payload);
    return kExitSuccess;
}

} // namespace

int runContainer(const Words& words) {
    const Arguments arguments(words, {"signature", "seed"});
    // The action is positional word 0, so IN and OUT are words 1 and 2 and pack and unpack each
    // expect three positional words in all.
    const std::string& action = arguments.at(0, "pack or unpack");
    if (action == "pack")
        return Pack(arguments);
    if (action == "unpack")
        return Unpack(arguments);
    throw Failure("unknown action " + action + " (pack or unpack)");
}

} // namespace hanu::cli
