#include "cli/cli.h"
#include "cli/commands.h"
#include "library/catalogue.h"
#include "library/catalogue_markdown.h"
#include "platform/codepage.h"

#include <iostream>

namespace hanu::cli {

// Prints the reference of the language's built-ins as Markdown (the page docs/catalogue.md).
int runCatalogue(const Words& words) {
    Arguments(words, {}).expectPositional(0);
    std::cout << platform::codepage::cp949ToUtf8(library::catalogueMarkdown(library::readBuiltInCatalogue()));
    return kExitSuccess;
}

} // namespace hanu::cli
