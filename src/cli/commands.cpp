/*
 * Gathers the entry point of every command, each defined in its own file, into the one table that
 * main searches by name and prints for help. Each entry pairs a name with its usage text and the
 * function that runs the words after that name. The db command is declared and listed only when
 * HANU_HAVE_DATABASE is defined, so builds without it never refer to runDb.
 */
#include "cli/commands.h"

namespace hanu::cli {

// Each command group lives in a file of its own (cmd_<group>.cpp).
int runVersion(const Words& words);
int runContainer(const Words& words);
int runCatalogue(const Words& words);
int runLzh(const Words& words);
int runWindow(const Words& words);
int runCheckText(const Words& words);
int runNormalise(const Words& words);
int runProject(const Words& words);
int runCheck(const Words& words);
int runBuild(const Words& words);
int runRuntime(const Words& words);
#ifdef HANU_HAVE_DATABASE
int runDb(const Words& words);
#endif

// Built once on the first call as a function-local static and returned by reference to every
// caller. main compares argv[1] with each name in turn and runs the first match, so names must be
// distinct.
const std::vector<Command>& commands() {
    // Usage texts start after "hanuc " because the help printer puts "  hanuc " before each entry.
    // A usage that needs more lines embeds "\n" and writes that prefix itself on its continuation
    // lines, padding descriptions to the same column.
    static const std::vector<Command> table = {
        {"catalogue", "catalogue                                    prints the language's built-ins as Markdown", runCatalogue},
        {"version", "version                                      prints the version", runVersion},
        {"container", "container pack|unpack --signature SIG [--seed N] IN OUT   stream container of a file", runContainer},
        {"lzh", "lzh compress|expand IN OUT                   compresses or expands a file", runLzh},
        {"window", "window dump FILE                             prints a window file (or a bare TPF0 stream) as text\n"
                   "  hanuc window load TEXT OUT [--raw] [--seed N]    writes the window file (or with --raw the bare stream) of a text",
         runWindow},
        {"check-text", "check-text FILE [--event ID] [--window W] [--object O] [--init FILE]\n"
                       "                                               checks one command text as an event text",
         runCheckText},
        {"normalise", "normalise FILE                               prints the normalised text", runNormalise},
        {"project", "project new DIR NAME                         creates an empty project with one window 창0, saved\n"
                    "  hanuc project make DIR NAME [--init FILE] [--manual WINDOW] WINDOW.txt...   saves the project DIR/NAME.qvp of\n"
                    "                                                   text-form windows (each into DIR/<window name>.qvw) and\n"
                    "                                                   init commands; --manual: a window loaded only by command\n"
                    "  hanuc project show FILE.qvp                      prints a project's init commands, name, windows and manual windows",
         runProject},
        {"check", "check PROJECT.qvp                            checks the whole project; prints the error list", runCheck},
        {"build", "build PROJECT.qvp [--out DIR] [--debug]      checks and builds the project's program into ExePath or DIR\n"
                  "                                                   (--debug: command texts as typed; run-time reports name exact lines)",
         runBuild},
        {"runtime", "runtime missing                              prints the catalogue keys without a run-time handler yet\n"
                    "                                                   and, apart, the entries refused on this system",
         runRuntime},
#ifdef HANU_HAVE_DATABASE
        {"db", "db import FILE.mdb OUT.db                     copies every table of an Access file into a new SQLite file\n"
               "                                                   (through the MDB tools, Debian package mdbtools)",
         runDb},
#endif
    };
    // The returned reference stays valid for the whole run because the table is static.
    return table;
}

} // namespace hanu::cli
