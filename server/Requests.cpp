#include "server/Requests.hpp"

#include "server/GameData.hpp"

#include <fmt/core.h>

namespace orbivane::accounts {
namespace {

using engine::Record;

constexpr int badRequest = 400;
constexpr int unauthorized = 401;
constexpr int notFound = 404;
constexpr int conflict = 409;
constexpr int tooLarge = 413;

constexpr std::size_t shortestText = 2;
constexpr std::size_t longestText = 1024;
/// Far more than a player can own, and still an answer that a device reads at once.
constexpr std::size_t largestGameData = 32 << 10;

Record parseBody(const Request& request) {
    const auto body = Record::parse(request.body);
    if (!body || !body->isMap())
        throw Refusal{badRequest, "the body must be a JSON object"};
    return *body;
}

std::string textField(const Record& body, std::string_view key) {
    std::string text = body[key].textOr("");
    if (text.size() < shortestText || text.size() > longestText)
        throw Refusal{badRequest, fmt::format("{} must be a text of {} to {} bytes", key,
                                              shortestText, longestText)};
    return text;
}

Account authorize(AccountStore& store, const Request& request) {
    auto account = store.findById(request.objectId);
    if (!account)
        throw Refusal{notFound, "user not found"};
    if (!store.opens(request.token, request.objectId))
        throw Refusal{unauthorized, "please log in again"};
    return std::move(*account);
}

Record describe(const Account& account) {
    return Record::map({{"objectId", account.objectId},
                        {"login", account.login},
                        {"gameData", Record::parse(account.gameData)}});
}

} // namespace

Record createAccount(AccountStore& store, const Request& request) {
    const Record body = parseBody(request);
    const auto id =
        store.create(textField(body, "login"), textField(body, "pas"), gameDataOf(body).toJson());
    if (!id)
        throw Refusal{conflict, "this login is taken"};
    return Record::map({{"objectId", *id}, {"token", store.issueToken(*id)}});
}

Record findAccount(AccountStore& store, const Request& request) {
    const Record body = parseBody(request);
    const std::string password = textField(body, "pas");
    const auto account = store.findByLogin(textField(body, "login"));
    if (!account)
        return Record::map();
    if (!account->password.matches(password))
        throw Refusal{unauthorized, "wrong password"};
    return describe(*account).set("token", store.issueToken(account->objectId));
}

Record getAccount(AccountStore& store, const Request& request) {
    return describe(authorize(store, request));
}

Record updateAccount(AccountStore& store, const Request& request) {
    const Account account = authorize(store, request);
    const Record given = gameDataOf(parseBody(request));
    store.changeGameData(account.objectId, [&given](const std::string& held) {
        std::string merged = mergedGameData(Record::parse(held).value_or(Record()), given).toJson();
        if (merged.size() > largestGameData)
            throw Refusal{tooLarge, "the account holds too much"};
        return merged;
    });
    return Record::map();
}

Record deleteAccount(AccountStore& store, const Request& request) {
    store.remove(authorize(store, request).objectId);
    return Record::map();
}

} // namespace orbivane::accounts
