/*
 * Turns the connection strings of table and query objects into a ConnectionTarget and writes
 * targets back in the native form. ReadConnectionString tries, in order, blank text, the
 * "QSQLITE:" and "QPSQL:" prefixes, a bare path without "=", and last the semicolon-separated
 * pairs form, which ReadPairsForm sorts into ODBC, PostgreSQL, file or unsupported. SplitPairs
 * tokenizes "key=value;" text and ReadClientOptions tokenizes blank-separated "key=value" words.
 * QuoteClientValue escapes exactly what ReadClientOptions unescapes, so WriteNative's PostgreSQL
 * words read back unchanged. Relative file paths are joined to the base folder on reading, and
 * RelativeToFolder makes them relative again.
 */
#include "database/connection_string.h"

#include "platform/latin_case.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace hanu::database {
namespace {

constexpr std::string_view kSqlitePrefix = "QSQLITE:";
constexpr std::string_view kPsqlPrefix = "QPSQL:";

std::string Trim(std::string_view text) {
    // Only spaces, tabs, CR and LF count as blanks.
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

std::string Lower(std::string_view text) { return platform::lowerName(text); }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && Lower(text.substr(0, prefix.size())) == Lower(prefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && Lower(text.substr(text.size() - suffix.size())) == Lower(suffix);
}

// "key=value;key=value" with the keys in lower case and blanks around both trimmed. A value
// in double quotes may hold semicolons ("" inside stands for one quote).
using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs SplitPairs(std::string_view text) {
    Pairs pairs;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t equals = text.find('=', i);
        const std::size_t semicolon = text.find(';', i);
        // A ";" before the next "=", or no "=" at all, means this part has no value.
        if (equals == std::string_view::npos || (semicolon != std::string_view::npos && semicolon < equals)) {
            // A part without "=": kept as a key with an empty value.
            const std::size_t end = semicolon == std::string_view::npos ? text.size() : semicolon;
            // Blank parts, such as the one between ";;", are dropped.
            if (std::string key = Trim(text.substr(i, end - i)); !key.empty())
                pairs.emplace_back(Lower(key), "");
            i = end + 1;
            continue;
        }
        // Keys are lowered but values keep their case.
        std::string key = Lower(Trim(text.substr(i, equals - i)));
        std::size_t j = equals + 1;
        while (j < text.size() && text[j] == ' ')
            ++j;
        std::string value;
        // Example: `Data Source="a;b.db";Mode=1` gives the value a;b.db and then the pair mode=1.
        // An unclosed quote takes the rest of the text.
        if (j < text.size() && text[j] == '"') {
            ++j;
            while (j < text.size()) {
                if (text[j] == '"') {
                    if (j + 1 < text.size() && text[j + 1] == '"') {
                        value += '"';
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                value += text[j++];
            }
            // Whatever follows the closing quote up to the next ";" is skipped.
            const std::size_t end = text.find(';', j);
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else {
            const std::size_t end = text.find(';', j);
            value = Trim(text.substr(j, (end == std::string_view::npos ? text.size() : end) - j));
            i = end == std::string_view::npos ? text.size() : end + 1;
        }
        // Repeated keys are all kept, in text order.
        pairs.emplace_back(std::move(key), std::move(value));
    }
    return pairs;
}

std::optional<std::string> Find(const Pairs& pairs, std::initializer_list<std::string_view> keys) {
    // The outer loop runs over the pairs, so the pair earliest in the text wins, not the earliest
    // name in keys: with "Server=a;Host=b", a lookup for {"host", "server"} gives a.
    for (const auto& [key, value] : pairs)
        for (std::string_view wanted : keys)
            if (key == wanted)
                return value;
    return std::nullopt;
}

int ReadPort(const std::string& text) {
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // The whole text must be a number from 0 to 65535. An empty text, "5432x" or "70000" all give
    // 0, the client library's default.
    if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535)
        return 0;
    return port;
}

std::string Resolve(const std::string& path, const std::string& baseFolder) {
    // Absolute paths are kept as written, and so is any path when no base folder is given.
    if (path.empty() || baseFolder.empty() || std::filesystem::path(path).is_absolute())
        return path;
    // lexically_normal folds "." and ".." without touching the disk: "db/../x.db" against "/app"
    // gives "/app/x.db".
    return (std::filesystem::path(baseFolder) / path).lexically_normal().string();
}

DatabaseKind KindOfFile(std::string_view path) {
    // Any other extension, or none, counts as SQLite.
    if (EndsWithNoCase(path, ".mdb") || EndsWithNoCase(path, ".accdb"))
        return DatabaseKind::Access;
    return DatabaseKind::Sqlite;
}

// The client options of the native PostgreSQL form: "key=value" words; a value in single
// quotes may hold blanks (\' and \\ inside stand for the character).
std::map<std::string, std::string> ReadClientOptions(std::string_view text) {
    std::map<std::string, std::string> options;
    std::size_t i = 0;
    while (i < text.size()) {
        // Only spaces separate words; tabs are not skipped.
        while (i < text.size() && text[i] == ' ')
            ++i;
        const std::size_t equals = text.find('=', i);
        // Stops at the first word without "=", dropping it and everything after it.
        if (i >= text.size() || equals == std::string_view::npos)
            break;
        std::string key = Lower(Trim(text.substr(i, equals - i)));
        std::size_t j = equals + 1;
        while (j < text.size() && text[j] == ' ')
            ++j;
        std::string value;
        if (j < text.size() && text[j] == '\'') {
            // A backslash makes the next character literal, so \' puts a quote into the value
            // without ending it. An unclosed quote runs to the end of the text.
            for (++j; j < text.size() && text[j] != '\''; ++j) {
                if (text[j] == '\\' && j + 1 < text.size())
                    ++j;
                value += text[j];
            }
            ++j;
        } else {
            for (; j < text.size() && text[j] != ' '; ++j)
                value += text[j];
        }
        // A key given twice keeps its last value.
        options[key] = value;
        i = j;
    }
    return options;
}

void TakePostgresOption(ConnectionTarget& target, const std::string& key, const std::string& value) {
    // Keys arrive already lowered. Anything but the five known keys goes to options, which
    // WriteNative writes back.
    if (key == "host")
        target.host = value;
    else if (key == "port")
        target.port = ReadPort(value);
    else if (key == "dbname")
        target.database = value;
    else if (key == "user")
        target.user = value;
    else if (key == "password")
        target.password = value;
    else
        target.options[key] = value;
}

std::string QuoteClientValue(const std::string& value) {
    // Empty values, and values holding a blank, quote or backslash, are quoted: my 'db' becomes
    // 'my \'db\''.
    const bool plain = !value.empty() && value.find_first_of(" '\\") == std::string::npos;
    if (plain)
        return value;
    std::string quoted = "'";
    for (char c : value) {
        if (c == '\'' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "'";
}

ConnectionTarget ReadPairsForm(const std::string& text, const std::string& baseFolder) {
    ConnectionTarget target;
    const Pairs pairs = SplitPairs(text);
    const std::string provider = Lower(Find(pairs, {"provider"}).value_or(""));
    const std::string source = Find(pairs, {"data source", "datasource", "dbq"}).value_or("");

    // ODBC is tested first: a Driver or DSN key, even with an empty value, makes the whole string
    // ODBC whatever Provider says. Only the password is pulled out; the rest stays in odbc.
    if (Find(pairs, {"driver", "dsn"})) {
        target.kind = DatabaseKind::Odbc;
        target.odbc = text;
        target.password = Find(pairs, {"pwd", "password"}).value_or("");
        return target;
    }
    if (provider.starts_with("postgres") || provider.starts_with("pgsql")) {
        target.kind = DatabaseKind::PostgreSql;
        // "data source" serves as the host here and as the file further down; with several of
        // these keys, the one earliest in the text wins.
        target.host = Find(pairs, {"host", "server", "data source", "location"}).value_or("");
        target.port = ReadPort(Find(pairs, {"port"}).value_or(""));
        target.database = Find(pairs, {"database", "initial catalog", "dbname"}).value_or("");
        target.user = Find(pairs, {"user id", "user", "uid", "user name", "username"}).value_or("");
        target.password = Find(pairs, {"password", "pwd"}).value_or("");
        return target;
    }
    if (!source.empty()) {
        const DatabaseKind kind = KindOfFile(source);
        const bool sqliteFile = EndsWithNoCase(source, ".db") || EndsWithNoCase(source, ".sqlite") ||
                                EndsWithNoCase(source, ".sqlite3");
        // Access files are taken with any provider. Other files are taken only with a SQLite
        // extension, no provider, or a provider starting with "sqlite": "Provider=foo;Data
        // Source=x.txt" is Unsupported, while "Data Source=x.txt" is SQLite.
        if (kind == DatabaseKind::Access || sqliteFile || provider.empty() || provider.starts_with("sqlite")) {
            target.kind = kind;
            target.path = Resolve(source, baseFolder);
            return target;
        }
    }
    target.kind = DatabaseKind::Unsupported;
    return target;
}

} // namespace

ConnectionTarget ReadConnectionString(const std::string& text, const std::string& baseFolder) {
    const std::string trimmed = Trim(text);
    ConnectionTarget target;
    // Blank text leaves the default kind, None.
    if (trimmed.empty())
        return target;
    // The prefixes are tested before the "=" check because "QPSQL:host=…" holds "=" and would
    // otherwise go to the pairs form.
    if (StartsWithNoCase(trimmed, kSqlitePrefix)) {
        target.kind = DatabaseKind::Sqlite;
        target.path = Resolve(Trim(std::string_view(trimmed).substr(kSqlitePrefix.size())), baseFolder);
        // "QSQLITE:" with nothing after it names no file.
        if (target.path.empty())
            target.kind = DatabaseKind::Unsupported;
        return target;
    }
    if (StartsWithNoCase(trimmed, kPsqlPrefix)) {
        target.kind = DatabaseKind::PostgreSql;
        for (const auto& [key, value] : ReadClientOptions(std::string_view(trimmed).substr(kPsqlPrefix.size())))
            TakePostgresOption(target, key, value);
        return target;
    }
    // Text without "=" is a path, and its extension chooses SQLite or Access.
    if (trimmed.find('=') == std::string::npos) {
        target.kind = KindOfFile(trimmed);
        target.path = Resolve(trimmed, baseFolder);
        return target;
    }
    return ReadPairsForm(trimmed, baseFolder);
}

std::string WriteNative(const ConnectionTarget& target) {
    switch (target.kind) {
    case DatabaseKind::Sqlite:
    case DatabaseKind::Access:
        // Access paths are written with the same prefix as SQLite paths, so reading the result
        // back gives DatabaseKind::Sqlite with the same path.
        return std::string(kSqlitePrefix) + target.path;
    case DatabaseKind::PostgreSql: {
        std::string text(kPsqlPrefix);
        const auto add = [&text](std::string_view key, const std::string& value) {
            if (value.empty())
                return;
            // Words are separated by one blank, with none right after the prefix, as in
            // "QPSQL:host=db port=5432 user=me".
            if (text.size() > kPsqlPrefix.size())
                text += ' ';
            text += std::string(key) + "=" + QuoteClientValue(value);
        };
        add("host", target.host);
        // Port 0 means the default and is left out.
        add("port", target.port > 0 ? std::to_string(target.port) : std::string());
        add("dbname", target.database);
        add("user", target.user);
        // Options follow in the map's key order, and a "password" option is never written.
        for (const auto& [key, value] : target.options)
            if (key != "password")
                add(key, value);
        return text;
    }
    case DatabaseKind::Odbc: {
        std::string text;
        // Rebuilt from SplitPairs, so keys come out lowered, values come out trimmed and unquoted,
        // and each pair ends with ";". Pairs named pwd or password are dropped.
        for (const auto& part : SplitPairs(target.odbc)) {
            if (part.first == "pwd" || part.first == "password")
                continue;
            text += part.first + "=" + part.second + ";";
        }
        return text;
    }
    case DatabaseKind::None:
    case DatabaseKind::Unsupported:
        break;
    }
    return {};
}

std::string RelativeToFolder(const std::string& path, const std::string& baseFolder) {
    if (baseFolder.empty() || path.empty())
        return path;
    const std::filesystem::path file = std::filesystem::path(path).lexically_normal();
    const std::filesystem::path base = std::filesystem::path(baseFolder).lexically_normal();
    const std::filesystem::path relative = file.lexically_relative(base);
    // An empty result means the two paths share no root, and a leading ".." means the file lies
    // outside the folder. With base "/p", "/p/data/a.db" becomes "data/a.db", while "/q/a.db"
    // stays unchanged.
    if (relative.empty() || relative.begin()->string() == "..")
        return path;
    return relative.string();
}

} // namespace hanu::database
