/// An SQLite file, reached only through prepared statements, from any thread.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace orbivane::accounts {

class Database {
public:
    using Row = std::vector<std::string>;

    /// Makes the file, readable by its owner only, when it is missing. Throws when it cannot.
    explicit Database(const std::string& path);

    /// Runs one statement with its `?` bound to the texts. A change is on the disk on return.
    std::vector<Row> run(const char* statement, const std::vector<std::string>& values = {});

private:
    [[noreturn]] void fail() const;

    std::mutex _mutex;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace orbivane::accounts
