/// An SQLite file, reached only through prepared statements, from any thread.
///
/// One service holds the file at a time. It keeps a write-ahead log, so that others may read it
/// meanwhile, such as an operator's backup, without holding up a player's write.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;

namespace orbivane::accounts {

/// The file cannot be written for now, through nobody's request: the disk is full, the file was
/// removed or made read-only, or another program held it for too long.
struct DatabaseUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Database {
public:
    using Row = std::vector<std::string>;

    /// Makes the file, readable by its owner only, when it is missing. Throws, saying why, when it
    /// cannot be written or another service holds it already.
    explicit Database(const std::string& path);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// Runs one statement with its `?` bound to the texts. A change is on the disk on return.
    /// Throws `DatabaseUnavailable` when the file cannot be written for now, and says so on the
    /// log once, until it can again.
    std::vector<Row> run(const char* statement, const std::vector<std::string>& values = {});

private:
    [[noreturn]] void fail();
    [[noreturn]] void unavailable(const std::string& cause);
    void sayUnavailable(const std::string& cause);
    void watchPlace(const std::stop_token& stop);
    bool isStillInPlace() const;
    void keepLogWithServedFile();
    void noteWritten();

    std::string _path;
    /// Held shut for as long as the file is served; it outlives the connection, because closing
    /// any descriptor of the file would drop the locks that SQLite holds on it.
    int _holder = -1;
    /// The same for the log beside the file's name, held shut as long.
    int _logHolder = -1;
    std::mutex _mutex;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    /// Once open: what fails before is said by the exception alone.
    bool _isServing = false;
    std::atomic<bool> _isUnavailable = false;
    bool _hasKeptLog = false;
    /// Looks now and then whether the file is still in its place, so that one moved away gets its
    /// latest changes even when no player writes before the service is stopped.
    std::condition_variable_any _placeLooked;
    std::jthread _placeWatcher;
};

} // namespace orbivane::accounts
