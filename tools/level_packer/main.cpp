// Makes the level database: a table for each deal file, named after it, with the decks but not the solutions.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <sqlite3.h>

#include "tools/deals/deal_file.h"

namespace {

// Formats one statement with SQLite's own printf: %w doubles the double quotes inside a name, and
// %Q wraps text in single quotes and doubles those within. The arguments pass through C varargs,
// so strings must come as `c_str()`, not as std::string.
template <typename... Arguments>
std::string Sql(const char* format, Arguments... arguments) {
    // The text comes from SQLite's allocator, so only sqlite3_free may release it, once it has
    // been copied.
    const std::unique_ptr<char, decltype(&sqlite3_free)> text(sqlite3_mprintf(format, arguments...), sqlite3_free);
    return text.get();
}

std::string TableScript(const std::filesystem::path& dealFile) {
    const std::string table = dealFile.stem();
    std::string script = Sql(R"(CREATE TABLE "%w" (Id INTEGER PRIMARY KEY, Cards TEXT NOT NULL);)", table.c_str());
    for (int id = 0; const deals::Deal& deal : deals::ReadDeals(dealFile)) {
        script += Sql(R"(INSERT INTO "%w" VALUES (%d, %Q);)", table.c_str(), id++, deals::ToString(deal.deck).c_str());
    }
    return script;
}

void CreateDatabase(const std::filesystem::path& file, const std::string& script) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    std::filesystem::remove(file);

    sqlite3* handle = nullptr;
    const int opened = sqlite3_open(file.c_str(), &handle);
    // SQLite usually hands out a handle even when opening fails. It holds the error message and
    // still has to be closed, so it gets its owner before the check.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(handle, sqlite3_close);
    if (opened != SQLITE_OK || sqlite3_exec(handle, script.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), sqlite3_errmsg(handle)));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 3) throw std::runtime_error("usage: level_packer DATABASE DEAL_FILE...");

    // The whole script is built before the old database is removed, so an exception while reading
    // deals leaves that one in place. The single transaction spares a commit for each row.
    std::string script = "BEGIN;";
    for (const char* dealFile : std::span(argv + 2, argv + argc)) script += TableScript(dealFile);
    CreateDatabase(argv[1], script + "COMMIT;");
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
