/*
 * Reads the KEY=VALUE file that the test fixture writes and turns it into connection settings, or
 * into a skip reason when the file is absent or holds HANU_PG_SKIP.
 */
#include "support/postgres_server.h"

#include <cstdlib>
#include <fstream>
#include <map>

namespace hanu::test {

std::optional<PostgresServer> TestPostgresServer(std::string& reason) {
    std::ifstream file(HANU_POSTGRES_ENV_FILE);
    if (!file) {
        reason = "the PostgreSQL test server is not running (CTest starts it: run the suite through ctest)";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    // Lines without "=" are ignored. A repeated key keeps its last value, and everything after the
    // first "=" belongs to the value.
    for (std::string line; std::getline(file, line);) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    if (values.count("HANU_PG_SKIP")) {
        reason = "the PostgreSQL test server did not start: " + values["HANU_PG_SKIP"];
        return std::nullopt;
    }
    // Missing keys read as empty strings, and a missing or non-numeric port becomes 0 through
    // atoi.
    PostgresServer server;
    server.host = values["HANU_PG_HOST"];
    server.port = std::atoi(values["HANU_PG_PORT"].c_str());
    server.user = values["HANU_PG_USER"];
    server.database = values["HANU_PG_DATABASE"];
    server.passwordFile = values["HANU_PG_PASSFILE"];
    // The client library finds the password in its own file.
    setenv("PGPASSFILE", server.passwordFile.c_str(), 1);
    return server;
}

bool PostgresRequired() {
    const char* ci = std::getenv("CI");
    // Only the exact value "true" makes the server required; any other value, or no CI variable,
    // lets the tests skip.
    return ci && std::string(ci) == "true";
}

} // namespace hanu::test
