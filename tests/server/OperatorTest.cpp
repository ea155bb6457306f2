// What an operator does beside the service, and what the disk does to it: readers and backups of
// the database, a second service on the same file, a file that cannot be written or is removed.
#include "Wire.hpp"

#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

namespace orbivane::accounts {
namespace {

/// A connection of another program to the database, such as the command-line tool's.
class Reader {
public:
    explicit Reader(const std::string& path) {
        sqlite3* opened = nullptr;
        sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
        _connection.reset(opened);
    }

    void run(const char* statement) {
        sqlite3_stmt* prepared = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(_connection.get(), statement, -1, &prepared, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(_connection.get());
        while (sqlite3_step(prepared) == SQLITE_ROW) {
        }
        sqlite3_finalize(prepared);
    }

    /// The first column of the first row.
    std::string text(const char* statement) {
        sqlite3_stmt* prepared = nullptr;
        sqlite3_prepare_v2(_connection.get(), statement, -1, &prepared, nullptr);
        std::string first;
        if (sqlite3_step(prepared) == SQLITE_ROW)
            first = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
        sqlite3_finalize(prepared);
        return first;
    }

    /// As the command-line tool's ".backup" makes it, a few pages at a time.
    bool backUp(const std::string& into) {
        constexpr int pagesAtOnce = 100;
        sqlite3* copy = nullptr;
        sqlite3_open(into.c_str(), &copy);
        const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closing(copy, sqlite3_close);
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", _connection.get(), "main");
        int outcome = SQLITE_OK;
        while ((outcome = sqlite3_backup_step(backup, pagesAtOnce)) == SQLITE_OK ||
               outcome == SQLITE_BUSY || outcome == SQLITE_LOCKED)
            if (outcome != SQLITE_OK)
                std::this_thread::sleep_for(10ms);
        sqlite3_backup_finish(backup);
        return outcome == SQLITE_DONE;
    }

private:
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _connection{nullptr, sqlite3_close};
};

std::string readLog(const std::string& path) {
    return engine::readFile(path).value_or("");
}

std::size_t countOf(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class AccountServiceBesideAnOperator : public AccountService {
protected:
    int update(const std::string& path, const std::string& token, int ship) {
        return send(request("PUT", path, withShip(std::to_string(ship)), token)).status;
    }

    const std::string log = folder.path() + "/service.log";
};

TEST_F(AccountServiceBesideAnOperator, AReaderOrABackupFailsNoPlayersWrite) {
    const auto [path, token] = create("juno");
    Reader reader(database);
    reader.run("BEGIN");
    reader.run("SELECT count(*) FROM SpaceUsers");
    for (int ship = 2; ship < 7; ++ship)
        EXPECT_EQ(update(path, token, ship), 200) << "beside a reader";
    EXPECT_EQ(logIn("juno", "open sesame").status, 200) << "beside a reader";
    reader.run("COMMIT");

    constexpr int backups = 3;
    std::jthread backingUp([&] {
        for (int copy = 0; copy < backups; ++copy)
            EXPECT_TRUE(reader.backUp(fmt::format("{}/backup-{}.sqlite", folder.path(), copy)));
    });
    constexpr int updates = 60;
    for (int ship = 7; ship < 7 + updates; ++ship)
        EXPECT_EQ(update(path, token, ship), 200) << "beside a backup";
    backingUp.join();

    service.reset();
    service.emplace(folder.path() + "/backup-2.sqlite");
    EXPECT_EQ(logIn("juno", "open sesame").status, 200) << "from the backup";
}

TEST_F(AccountServiceBesideAnOperator, ASecondServiceOnTheSameFileRefusesToStartAndSaysWhy) {
    EXPECT_THROW(ServiceProcess(database, {}, {.errorLog = log}), std::runtime_error);
    EXPECT_NE(readLog(log).find("another service holds the database"), std::string::npos)
        << readLog(log);
    EXPECT_EQ(create("juno").first.size(), std::string("SpaceUsers/").size() + 16);
}

TEST_F(AccountServiceBesideAnOperator, NoSecondServiceStartsOnAFilePutWhereAServedOneWasMovedFrom) {
    const auto [path, token] = create("juno");
    const std::string elsewhere = folder.path() + "/elsewhere.sqlite";
    std::filesystem::rename(database, elsewhere);
    std::filesystem::copy_file(elsewhere, database);
    // The log beside the name is still the first service's: a second would serve the first's
    // latest changes as its own, and lose its own when the first copied that log away.
    EXPECT_THROW(ServiceProcess(database, {}, {.errorLog = log}), std::runtime_error);
    EXPECT_NE(readLog(log).find("another service holds the database"), std::string::npos)
        << readLog(log);
    // The first keeps what it was told.
    EXPECT_EQ(update(path, token, 2), 503);
    EXPECT_NE(Reader(elsewhere).text("SELECT gameData FROM SpaceUsers").find(R"("sh":["1"])"),
              std::string::npos);
}

TEST_F(AccountServiceBesideAnOperator, AFileMovedAwayGetsItsLatestChangesThoughNobodyWritesAfter) {
    service.emplace(database, std::vector<std::string>{}, ProcessSetting{.errorLog = log});
    const auto [path, token] = create("juno");
    ASSERT_EQ(update(path, token, 2), 200);
    const std::string elsewhere = folder.path() + "/elsewhere.sqlite";
    std::filesystem::rename(database, elsewhere);
    // No player writes; the operator stops the service as a signal does, without a word.
    const auto end = Clock::now() + 10s;
    while (countOf(readLog(log), "moved or removed") == 0 && Clock::now() < end)
        std::this_thread::sleep_for(100ms);
    service->kill();
    EXPECT_NE(Reader(elsewhere).text("SELECT gameData FROM SpaceUsers").find(R"("sh":["2"])"),
              std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(database + "-wal"), 0u)
        << "a file put in the old place would read the log as its own";
}

TEST_F(AccountServiceBesideAnOperator, ADatabaseThatCannotBeWrittenIsRefusedAtTheStart) {
    create("juno");
    service.reset();
    ::chmod(database.c_str(), 0400);
    EXPECT_THROW(ServiceProcess(database, {}, {.errorLog = log, .mindsPermissions = true}),
                 std::runtime_error);
    EXPECT_NE(readLog(log).find("cannot write the database"), std::string::npos) << readLog(log);
}

TEST_F(AccountServiceBesideAnOperator, ADatabaseTakenAwayWhileServingIsAnsweredAsUnavailable) {
    const std::string elsewhere = folder.path() + "/elsewhere.sqlite";
    const std::string other = folder.path() + "/other.sqlite";
    struct Case {
        const char* name;
        std::function<void()> takeAway;
        /// Where the file that was served is now, when anywhere.
        std::string servedFile;
        /// Whose account the file in its place holds.
        const char* inItsPlace = "";
    };
    const Case cases[] = {
        {"removed", [&] { std::filesystem::remove(database); }, ""},
        {"moved away", [&] { std::filesystem::rename(database, elsewhere); }, elsewhere},
        {"replaced",
         [&] {
             std::filesystem::rename(database, elsewhere);
             std::filesystem::rename(other, database);
         },
         elsewhere, "frank"},
    };
    for (const Case& taken : cases) {
        SCOPED_TRACE(taken.name);
        service.reset();
        for (const std::string& path : {database, elsewhere, other, log})
            for (const char* part : {"", "-wal", "-shm"})
                std::filesystem::remove(path + part);
        // Another database, of another account, to be put in the place of the one served.
        service.emplace(other);
        create("frank");
        service.reset();
        Reader(other).run("PRAGMA wal_checkpoint(TRUNCATE)");
        service.emplace(database, std::vector<std::string>{}, ProcessSetting{.errorLog = log});
        const auto [path, token] = create("juno");
        ASSERT_EQ(update(path, token, 2), 200);
        taken.takeAway();
        constexpr int tries = 3;
        for (int ship = 3; ship < 3 + tries; ++ship) {
            Wire wire(port());
            wire.send(rawRequest("PUT", path, withShip(std::to_string(ship)), token));
            const RawAnswer answer = wire.answer(10s);
            EXPECT_EQ(answer.status, 503);
            EXPECT_EQ(answer.header("Retry-After"), "30");
        }
        EXPECT_EQ(logIn("juno", "open sesame").status, 503);
        EXPECT_EQ(countOf(readLog(log), "moved or removed"), 1u) << readLog(log);
        // What was answered 200 before is in the file that was served, wherever it went; and the
        // file in its place, once served, is as it was.
        if (!taken.servedFile.empty()) {
            Reader served(taken.servedFile);
            EXPECT_NE(served.text("SELECT gameData FROM SpaceUsers").find(R"("sh":["2"])"),
                      std::string::npos);
        }
        service.emplace(database);
        for (const char* login : {"juno", "frank"})
            EXPECT_EQ(logIn(login, "open sesame").body["token"].isText(),
                      login == std::string_view(taken.inItsPlace))
                << login;
    }
}

} // namespace
} // namespace orbivane::accounts
