// hanuc db import FILE.mdb OUT.db: an Access file's tables into a new SQLite file, through
// Debian's MDB tools.
#include "cli/cli.h"
#include "cli/commands.h"
#include "database/database_error.h"
#include "database/qt/access_import.h"
#include "platform/codepage.h"

#include <QCoreApplication>
#include <iostream>

namespace hanu::cli {

int runDb(const Words& words) {
    const Arguments arguments(words, {});
    const std::string& action = arguments.at(0, "import");
    if (action != "import")
        throw Failure("unknown action " + action + " (import)");
    arguments.expectPositional(3);
    const std::string& access = arguments.at(1, "FILE.mdb");
    const std::string& out = arguments.at(2, "OUT.db");

    // Qt SQL and the tools' processes want an application object.
    int argc = 1;
    char name[] = "hanuc";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    try {
        database::qt::ImportAccessFile(platform::codepage::utf8ToCp949Lossy(access),
                                       platform::codepage::utf8ToCp949Lossy(out));
    } catch (const database::DatabaseError& error) {
        throw Failure(platform::codepage::cp949ToUtf8Lossy(error.what()));
    }
    std::cout << "imported " << access << " into " << out << "\n";
    return kExitSuccess;
}

} // namespace hanu::cli
