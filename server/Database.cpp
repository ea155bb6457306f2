#include "server/Database.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <stdexcept>

namespace orbivane::accounts {
namespace {

sqlite3* openPrivately(const std::string& path) {
    if (const int made = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600); made >= 0)
        ::close(made);
    sqlite3* connection = nullptr;
    sqlite3_open(path.c_str(), &connection);
    return connection;
}

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

Database::Database(const std::string& path) : _connection(openPrivately(path), sqlite3_close) {
    if (sqlite3_errcode(_connection.get()) != SQLITE_OK)
        fail();
    run("PRAGMA synchronous = FULL");
    run("PRAGMA foreign_keys = ON");
}

std::vector<Database::Row> Database::run(const char* statement,
                                         const std::vector<std::string>& values) {
    const std::lock_guard lock(_mutex);
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(_connection.get(), statement, -1, &prepared, nullptr) != SQLITE_OK)
        fail();
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> guard(prepared,
                                                                           sqlite3_finalize);

    int place = 0;
    for (const std::string& value : values)
        sqlite3_bind_text(prepared, ++place, value.data(), static_cast<int>(value.size()), nullptr);

    std::vector<Row> rows;
    int outcome = SQLITE_OK;
    while ((outcome = sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(readRow(prepared));
    if (outcome != SQLITE_DONE)
        fail();
    return rows;
}

void Database::fail() const {
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(_connection.get()));
}

} // namespace orbivane::accounts
