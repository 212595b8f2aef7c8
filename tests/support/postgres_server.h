// The PostgreSQL server that the test command starts for the database suites
// (scripts/pg-test-server.sh through CTest's "postgres" fixture).
#pragma once

#include <optional>
#include <string>

namespace hanu::test {

struct PostgresServer {
    std::string host;
    int port = 0;
    std::string user;
    std::string database;
    std::string passwordFile; // the client library's own password file
};

// The running server; nothing, with the reason, when it was not started.
std::optional<PostgresServer> TestPostgresServer(std::string& reason);

// Whether a missing server fails the run (CI=true) instead of skipping.
bool PostgresRequired();

} // namespace hanu::test

// In a test body: the server, or the test skips with the reason (fails under CI=true).
#define HANU_REQUIRE_POSTGRES(server)                                                                                 \
    std::string server##_reason;                                                                                       \
    const std::optional<::hanu::test::PostgresServer> server##_found =                                                \
        ::hanu::test::TestPostgresServer(server##_reason);                                                             \
    if (!server##_found) {                                                                                             \
        if (::hanu::test::PostgresRequired())                                                                          \
            FAIL() << server##_reason;                                                                                 \
        GTEST_SKIP() << server##_reason;                                                                               \
    }                                                                                                                  \
    const ::hanu::test::PostgresServer& server = *server##_found
