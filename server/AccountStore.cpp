/*
 * Keeps accounts and tokens in two SQLite tables, every value bound as text. The constructor
 * brings an older file up to date before any other call can read it. A token is handed out once by
 * `issueToken` and stored as its digest, which `opens` computes again to find the row. Token rows
 * also carry the last use and household, from which `hasOpenedFrom` answers.
 */
#include "server/AccountStore.hpp"

#include "Engine/Core/Cipher.hpp"
#include "server/Credentials.hpp"

#include <chrono>

namespace orbivane::accounts {
namespace {

constexpr std::size_t idBytes = 8;
constexpr std::size_t tokenBytes = 32;
constexpr int tokensPerAccount = 20;
/// A token unused for this long lapses, and the game asks for the password again.
constexpr auto tokenLapse = std::chrono::days(180);
/// A token's use is written down at most this often, so that reading an account is no write.
constexpr auto useNoted = std::chrono::days(1);

// Wall-clock time, because these seconds are stored and compared after a restart, which a steady
// clock does not allow.
long long secondsNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// The text is compared as a number, since `lastUsed` is an INTEGER column.
std::string lapsedBefore() {
    return std::to_string(secondsNow() - std::chrono::seconds(tokenLapse).count());
}

} // namespace

AccountStore::AccountStore(const std::string& path) : _database(path) {
    _database.run(R"(CREATE TABLE IF NOT EXISTS SpaceUsers (
        objectId TEXT PRIMARY KEY, login TEXT NOT NULL UNIQUE,
        salt TEXT NOT NULL, digest TEXT NOT NULL, gameData TEXT NOT NULL))");
    _database.run(R"(CREATE TABLE IF NOT EXISTS Tokens (
        digest TEXT NOT NULL,
        objectId TEXT NOT NULL REFERENCES SpaceUsers ON DELETE CASCADE,
        lastUsed INTEGER NOT NULL DEFAULT 0, household TEXT NOT NULL DEFAULT ''))");
    _database.run("CREATE INDEX IF NOT EXISTS TokensByAccount ON Tokens (objectId)");
    // Must come before the delete below: an older table has no `lastUsed` until this adds it, and
    // the default of 0 would make every token in it count as lapsed.
    keepTokenUse();
    _database.run("DELETE FROM Tokens WHERE lastUsed < ?", {lapsedBefore()});
    normaliseLogins();
}

std::optional<std::string> AccountStore::create(const std::string& login,
                                                const PasswordDigest& password,
                                                const std::string& gameData) {
    // A row comes back only when one was inserted, so a taken login gives an empty result without
    // a separate look that another call could slip behind. Only a clash of logins is passed over;
    // one of `objectId` throws.
    const auto made =
        _database.run(R"(INSERT INTO SpaceUsers VALUES (?, ?, ?, ?, ?)
                                       ON CONFLICT (login) DO NOTHING RETURNING objectId)",
                      {randomHex(idBytes), login, password.salt, password.digest, gameData});
    return made.empty() ? std::nullopt : std::optional(made[0][0]);
}

std::optional<Account> AccountStore::findById(const std::string& objectId) {
    return find("SELECT * FROM SpaceUsers WHERE objectId = ?", objectId);
}

std::optional<Account> AccountStore::findByLogin(const std::string& typed) {
    constexpr const char* byLogin = "SELECT * FROM SpaceUsers WHERE login = ?";
    const std::string normal = normalLogin(typed);
    // The text as typed goes first, for a login that `normaliseLogins` had to leave because its
    // normal form was taken. The other way round, its owner would reach the other account.
    if (normal != typed)
        if (auto keptAsItWas = find(byLogin, typed))
            return keptAsItWas;
    return find(byLogin, normal);
}

void AccountStore::changeGameData(const std::string& objectId,
                                  const std::function<std::string(const std::string&)>& change) {
    // Held from the read to the write. `run` locks one statement only, so two changes could
    // otherwise start from the same data and the later would undo the earlier. `change` runs under
    // this lock and must not call `changeGameData` itself.
    const std::lock_guard lock(_changingGameData);
    const auto held =
        _database.run("SELECT gameData FROM SpaceUsers WHERE objectId = ?", {objectId});
    if (held.empty())
        return;
    // `change` is called while the arguments are built, so if it throws, the update never starts.
    _database.run("UPDATE SpaceUsers SET gameData = ? WHERE objectId = ?",
                  {change(held[0][0]), objectId});
}

void AccountStore::remove(const std::string& objectId) {
    // The account's tokens go with it through ON DELETE CASCADE, which SQLite obeys only because
    // `Database` turns foreign keys on.
    _database.run("DELETE FROM SpaceUsers WHERE objectId = ?", {objectId});
}

std::optional<std::string> AccountStore::issueToken(const std::string& objectId,
                                                    const std::string& household) {
    std::string token = randomHex(tokenBytes);
    // One statement, so that the account cannot go between the look and the insert.
    const auto issued =
        _database.run(R"(INSERT INTO Tokens (digest, objectId, lastUsed, household)
        SELECT ?, objectId, ?, ? FROM SpaceUsers WHERE objectId = ? RETURNING rowid)",
                      {engine::sha256(token), std::to_string(secondsNow()), household, objectId});
    if (issued.empty())
        return std::nullopt;
    // Skips the account's 20 newest rows and deletes the rest; LIMIT -1 means no limit. The order
    // is that of issue, not of use: a 21st token pushes out the first, even one used today.
    _database.run(R"(DELETE FROM Tokens WHERE rowid IN (
        SELECT rowid FROM Tokens WHERE objectId = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?))",
                  {objectId, std::to_string(tokensPerAccount)});
    return token;
}

bool AccountStore::opens(const std::string& token, const std::string& objectId,
                         const std::string& household) {
    const auto rows = _database.run(
        "SELECT rowid, lastUsed, household FROM Tokens WHERE digest = ? AND objectId = ?",
        {engine::sha256(token), objectId});
    if (rows.empty())
        return false;
    const std::string& rowid = rows[0][0];
    const long long lastUsed = std::stoll(rows[0][1]);
    const long long now = secondsNow();
    // The same bound as `lapsedBefore`, checked here too because the constructor clears lapsed
    // tokens only at the start.
    if (now - lastUsed > std::chrono::seconds(tokenLapse).count()) {
        _database.run("DELETE FROM Tokens WHERE rowid = ?", {rowid});
        return false;
    }
    // A use 3 hours after the last one noted, from the same household, writes nothing; one after
    // 25 hours does. The noted time may thus trail the real one by a day, and a token may lapse
    // 179 days after its last use. A new household is written at once, as `hasOpenedFrom` depends
    // on it.
    if (now - lastUsed > std::chrono::seconds(useNoted).count() || rows[0][2] != household)
        _database.run("UPDATE Tokens SET lastUsed = ?, household = ? WHERE rowid = ?",
                      {std::to_string(now), household, rowid});
    return true;
}

// A token counts for the household that used it last, not for earlier ones. Lapsed rows can still
// be in the table, hence the bound on `lastUsed`.
bool AccountStore::hasOpenedFrom(const std::string& objectId, const std::string& household) {
    return !_database
                .run("SELECT 1 FROM Tokens WHERE objectId = ? AND household = ? AND lastUsed >= ?",
                     {objectId, household, lapsedBefore()})
                .empty();
}

void AccountStore::keepTokenUse() {
    for (const Database::Row& column : _database.run("PRAGMA table_info(Tokens)"))
        if (column.at(1) == "lastUsed")
            return;
    // Tokens from before their use was kept count as used now.
    _database.run("ALTER TABLE Tokens ADD COLUMN lastUsed INTEGER NOT NULL DEFAULT 0");
    _database.run("ALTER TABLE Tokens ADD COLUMN household TEXT NOT NULL DEFAULT ''");
    _database.run("UPDATE Tokens SET lastUsed = ?", {std::to_string(secondsNow())});
}

void AccountStore::normaliseLogins() {
    // Only a login with a letter beyond ASCII can have another form.
    const auto logins =
        _database.run("SELECT objectId, login FROM SpaceUsers WHERE login GLOB '*[^ -~]*'");
    // Runs at each start but writes only where the form differs, such as an "e" with a separate
    // accent that becomes one "é". OR IGNORE leaves the row alone when another account has the
    // normal form already.
    for (const Database::Row& row : logins)
        if (const std::string normal = normalLogin(row[1]); normal != row[1])
            _database.run("UPDATE OR IGNORE SpaceUsers SET login = ? WHERE objectId = ?",
                          {normal, row[0]});
}

// Fields are taken by position from SELECT *, so the column order in the constructor's CREATE
// TABLE must match. Callers look up by a unique column, so there is one row at most.
std::optional<Account> AccountStore::find(const char* statement, const std::string& value) {
    const auto rows = _database.run(statement, {value});
    if (rows.empty())
        return std::nullopt;
    const Database::Row& row = rows[0];
    return Account{row[0], row[1], {row[2], row[3]}, row[4]};
}

} // namespace orbivane::accounts
