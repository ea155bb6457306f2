#include "server/AccountStore.hpp"

#include "Engine/Core/Cipher.hpp"
#include "server/Credentials.hpp"

namespace orbivane::accounts {
namespace {

constexpr std::size_t idBytes = 8;
constexpr std::size_t tokenBytes = 32;
constexpr int tokensPerAccount = 20;

} // namespace

AccountStore::AccountStore(const std::string& path) : _database(path) {
    _database.run(R"(CREATE TABLE IF NOT EXISTS SpaceUsers (
        objectId TEXT PRIMARY KEY, login TEXT NOT NULL UNIQUE,
        salt TEXT NOT NULL, digest TEXT NOT NULL, gameData TEXT NOT NULL))");
    _database.run(R"(CREATE TABLE IF NOT EXISTS Tokens (
        digest TEXT NOT NULL,
        objectId TEXT NOT NULL REFERENCES SpaceUsers ON DELETE CASCADE))");
    _database.run("CREATE INDEX IF NOT EXISTS TokensByAccount ON Tokens (objectId)");
    normaliseLogins();
}

std::optional<std::string> AccountStore::create(const std::string& login,
                                                const PasswordDigest& password,
                                                const std::string& gameData) {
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
    if (normal != typed)
        if (auto keptAsItWas = find(byLogin, typed))
            return keptAsItWas;
    return find(byLogin, normal);
}

void AccountStore::changeGameData(const std::string& objectId,
                                  const std::function<std::string(const std::string&)>& change) {
    const std::lock_guard lock(_changingGameData);
    const auto held =
        _database.run("SELECT gameData FROM SpaceUsers WHERE objectId = ?", {objectId});
    if (held.empty())
        return;
    _database.run("UPDATE SpaceUsers SET gameData = ? WHERE objectId = ?",
                  {change(held[0][0]), objectId});
}

void AccountStore::remove(const std::string& objectId) {
    _database.run("DELETE FROM SpaceUsers WHERE objectId = ?", {objectId});
}

std::string AccountStore::issueToken(const std::string& objectId) {
    std::string token = randomHex(tokenBytes);
    _database.run("INSERT INTO Tokens VALUES (?, ?)", {engine::sha256(token), objectId});
    _database.run(R"(DELETE FROM Tokens WHERE rowid IN (
        SELECT rowid FROM Tokens WHERE objectId = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?))",
                  {objectId, std::to_string(tokensPerAccount)});
    return token;
}

bool AccountStore::opens(const std::string& token, const std::string& objectId) {
    const auto rows = _database.run("SELECT 1 FROM Tokens WHERE digest = ? AND objectId = ?",
                                    {engine::sha256(token), objectId});
    return !rows.empty();
}

void AccountStore::normaliseLogins() {
    // Only a login with a letter beyond ASCII can have another form.
    const auto logins =
        _database.run("SELECT objectId, login FROM SpaceUsers WHERE login GLOB '*[^ -~]*'");
    for (const Database::Row& row : logins)
        if (const std::string normal = normalLogin(row[1]); normal != row[1])
            _database.run("UPDATE OR IGNORE SpaceUsers SET login = ? WHERE objectId = ?",
                          {normal, row[0]});
}

std::optional<Account> AccountStore::find(const char* statement, const std::string& value) {
    const auto rows = _database.run(statement, {value});
    if (rows.empty())
        return std::nullopt;
    const Database::Row& row = rows[0];
    return Account{row[0], row[1], {row[2], row[3]}, row[4]};
}

} // namespace orbivane::accounts
