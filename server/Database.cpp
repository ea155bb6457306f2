#include "server/Database.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orbivane::accounts {
namespace {

/// How long a write waits for another program that holds the file, such as an operator's own
/// change, before it is answered as unavailable.
constexpr int busyMilliseconds = 5000;
/// How often the file's place is looked at while nobody writes.
constexpr std::chrono::seconds placeLookedEvery{1};

/// A descriptor of `file`, the database's or its log's, locked against a second service. Throws,
/// saying why, when it cannot be written or another holds it.
int holdAlone(const std::string& file, const std::string& database) {
    const int holder = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (holder < 0)
        throw std::runtime_error(
            fmt::format("cannot write the database {}: {}", database, std::strerror(errno)));
    if (::flock(holder, LOCK_EX | LOCK_NB) != 0) {
        ::close(holder);
        throw std::runtime_error(fmt::format(
            "another service holds the database {} already: only one may serve it", database));
    }
    return holder;
}

/// The log beside the name holds the latest changes of the file that a service serves, even once
/// that file has been moved away: a second service on a file put in its place would read them as
/// its own, and the first would take the second's changes away into the file that it serves. The
/// library never locks the log itself, so a lock of ours is no lock of its own that closing could
/// drop.
int holdLogAlone(const std::string& database) {
    return holdAlone(database + "-wal", database);
}

sqlite3* openConnection(const std::string& path) {
    sqlite3* connection = nullptr;
    sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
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

/// Faults of the disk or of others, which pass; any other is the service's own.
bool isPassing(int error) {
    switch (error & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return true;
    default:
        return false;
    }
}

constexpr const char* movedAway =
    "the file was moved or removed; restart the service once it is back";

std::string causeOf(int error, const char* message) {
    return error == SQLITE_READONLY_DBMOVED ? movedAway : message;
}

} // namespace

Database::Database(const std::string& path)
    : _path(path), _holder(holdAlone(path, path)), _logHolder(holdLogAlone(path)),
      _connection(openConnection(path), sqlite3_close) {
    try {
        if (sqlite3_errcode(_connection.get()) != SQLITE_OK)
            fail();
        if (sqlite3_db_readonly(_connection.get(), "main") != 0)
            throw std::runtime_error(fmt::format("cannot write the database {}", path));
        sqlite3_busy_timeout(_connection.get(), busyMilliseconds);
        const auto journal = run("PRAGMA journal_mode = WAL");
        if (journal.empty() || journal[0][0] != "wal")
            throw std::runtime_error(fmt::format("cannot keep the write-ahead log beside the "
                                                 "database {}: can its folder be written?",
                                                 path));
        run("PRAGMA synchronous = FULL");
        run("PRAGMA foreign_keys = ON");
        // Writes the file's header, as the first of the players' changes would.
        const std::string version = run("PRAGMA user_version").at(0).at(0);
        run(("PRAGMA user_version = " + version).c_str());
    } catch (const DatabaseUnavailable& error) {
        throw std::runtime_error(
            fmt::format("cannot write the database {}: {}", path, error.what()));
    }
    _isServing = true;
    _placeWatcher = std::jthread([this](const std::stop_token& stop) { watchPlace(stop); });
}

Database::~Database() {
    _placeWatcher.request_stop();
    if (_placeWatcher.joinable())
        _placeWatcher.join();
    // The library itself copies the log in at the end only while the file is in its place.
    if (_isServing && !isStillInPlace())
        keepLogWithServedFile();
    _connection.reset();
    ::close(_logHolder);
    ::close(_holder);
}

std::vector<Database::Row> Database::run(const char* statement,
                                         const std::vector<std::string>& values) {
    const std::lock_guard lock(_mutex);
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(_connection.get(), statement, -1, &prepared, nullptr) != SQLITE_OK)
        fail();
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> guard(prepared,
                                                                           sqlite3_finalize);

    if (sqlite3_stmt_readonly(prepared) == 0 && !isStillInPlace()) {
        keepLogWithServedFile();
        unavailable(movedAway);
    }
    int place = 0;
    for (const std::string& value : values)
        sqlite3_bind_text(prepared, ++place, value.data(), static_cast<int>(value.size()), nullptr);

    std::vector<Row> rows;
    int outcome = SQLITE_OK;
    while ((outcome = sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(readRow(prepared));
    if (outcome != SQLITE_DONE)
        fail();
    if (sqlite3_stmt_readonly(prepared) == 0)
        noteWritten();
    return rows;
}

void Database::fail() {
    const int error = sqlite3_extended_errcode(_connection.get());
    const std::string cause = causeOf(error, sqlite3_errmsg(_connection.get()));
    if (!isPassing(error))
        throw std::runtime_error("database: " + cause);
    unavailable(cause);
}

/// With a write-ahead log, a change to a file that is gone would still be written, to the log
/// beside it, and be lost at the next start.
bool Database::isStillInPlace() const {
    struct stat held {};
    struct stat named {};
    return ::fstat(_holder, &held) == 0 && held.st_nlink > 0 &&
           ::stat(_path.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
           named.st_ino == held.st_ino;
}

/// The log beside the old name holds the latest changes, which the file served lacks until they are
/// copied in: they go into that file, wherever it is now, and the log is emptied, so that it is not
/// read into another file put in the old place. Once only: nothing is written after.
void Database::keepLogWithServedFile() {
    if (_hasKeptLog)
        return;
    _hasKeptLog = true;
    if (sqlite3_wal_checkpoint_v2(_connection.get(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                  nullptr) != SQLITE_OK)
        fmt::print(stderr,
                   "orbivane-accounts: cannot copy the latest changes into the database {} "
                   "that was moved: {}\n",
                   _path, sqlite3_errmsg(_connection.get()));
}

void Database::unavailable(const std::string& cause) {
    sayUnavailable(cause);
    throw DatabaseUnavailable(cause);
}

/// Once, until the file can be written again.
void Database::sayUnavailable(const std::string& cause) {
    if (_isServing && !_isUnavailable.exchange(true))
        fmt::print(stderr, "orbivane-accounts: cannot write the database {}: {}; answering 503\n",
                   _path, cause);
}

/// A service is often stopped by a signal, which leaves no moment to copy the log in at the end.
void Database::watchPlace(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    const auto isStopped = [&stop] { return stop.stop_requested(); };
    while (!_placeLooked.wait_for(lock, stop, placeLookedEvery, isStopped))
        if (!_hasKeptLog && !isStillInPlace()) {
            keepLogWithServedFile();
            sayUnavailable(movedAway);
        }
}

void Database::noteWritten() {
    if (_isUnavailable.exchange(false))
        fmt::print(stderr, "orbivane-accounts: the database {} can be written again\n", _path);
}

} // namespace orbivane::accounts
