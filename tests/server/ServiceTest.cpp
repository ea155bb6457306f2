#include "BuildSettings.hpp"
#include "Engine/Core/Runtime.hpp"
#include "Engine/Core/Strings.hpp"
#include "Engine/Network/HttpClient.hpp"
#include "server/ServiceProcess.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <thread>

namespace orbivane::accounts {
namespace {

using namespace std::chrono_literals;
using engine::Record;

std::string withShip(std::string_view ship, std::string_view otherFields = "") {
    return fmt::format(R"({{{}"gameData":{{"sh":["{}"],"so":[],"sp":[]}}}})", otherFields, ship);
}

class AccountService : public ::testing::Test {
protected:
    struct Answer {
        int status = 0;
        Record body;
    };

    engine::HttpRequest request(std::string method, const std::string& path, std::string body = "",
                                const std::string& token = "") {
        return {.method = std::move(method),
                .url = service->address() + path,
                .headers = {fmt::format("X-Application-Id: {}", settings::applicationId),
                            fmt::format("X-Rest-Key: {}", settings::restKey),
                            "Content-Type: application/json", "Authorization: Bearer " + token},
                .body = std::move(body)};
    }

    Answer send(const engine::HttpRequest& request) {
        std::optional<Answer> answer;
        runtime.http().send(owner, request, [&](const engine::HttpResponse& response) {
            answer = {response.status, Record::parse(response.body).value_or(Record())};
        });
        while (!answer) {
            runtime.step();
            std::this_thread::sleep_for(1ms);
        }
        return *answer;
    }

    /// The account's path and its token.
    std::pair<std::string, std::string> create(std::string_view login) {
        const std::string fields = fmt::format(R"("login":"{}","pas":"open sesame",)", login);
        const Record made = send(request("POST", "SpaceUsers", withShip("1", fields))).body;
        return {"SpaceUsers/" + made["objectId"].textOr(""), made["token"].textOr("")};
    }

    Answer logIn(std::string_view login, std::string_view password) {
        return send(request("POST", "SpaceUsers/query",
                            Record::map({{"login", login}, {"pas", password}}).toJson()));
    }

    engine::TemporaryDirectory folder;
    const std::string database = folder.path() + "/accounts.sqlite";
    std::optional<ServiceProcess> service{std::in_place, database};
    engine::Runtime runtime;
    engine::Owner owner;
};

TEST_F(AccountService, WhatWasAcknowledgedSurvivesAKillAndNoSecretIsStored) {
    const std::string login = "Джуно'); DROP TABLE SpaceUsers;--";
    const auto [path, token] = create(login);
    ASSERT_EQ(send(request("PUT", path, withShip("4"), token)).status, 200);
    service.emplace(database);

    const Record account = logIn(login, "open sesame").body;
    EXPECT_EQ(account["gameData"]["sh"].at(0).text(), "4");
    EXPECT_EQ(account.keysInNumericOrder(),
              (std::vector<std::string>{"gameData", "login", "objectId", "token"}));
    EXPECT_EQ(send(request("GET", path, "", token)).body["login"].text(), login);

    const std::string stored = engine::readFile(database).value();
    EXPECT_EQ(stored.find("open sesame"), std::string::npos);
    EXPECT_EQ(stored.find(token), std::string::npos);

    EXPECT_EQ(send(request("DELETE", path, "", token)).status, 200);
    EXPECT_EQ(send(request("GET", path, "", token)).body["error"].text(), "user not found");
    EXPECT_EQ(logIn(login, "open sesame").body, Record::map());
}

TEST_F(AccountService, AnUpdateAddsToTheAccountAndNeverTakesFromIt) {
    const auto [path, token] = create("juno");
    const auto update = [&, &path = path, &token = token](std::string_view ship,
                                                          const std::string& soldiers) {
        const std::string body =
            fmt::format(R"({{"gameData":{{"sh":["{}"],"so":[{}],"sp":[]}}}})", ship, soldiers);
        return send(request("PUT", path, body, token)).status;
    };
    const std::string keeper = R"({"id":"12","uniq":"a"})";
    std::string crowd;
    for (int unit = 0; unit < 1500; ++unit)
        crowd += fmt::format(R"({}{{"id":"27","uniq":"c{}"}})", unit ? "," : "", unit);

    EXPECT_EQ(update("4", keeper), 200);
    // A device that has not seen the better ship yet buys a droid of its own.
    EXPECT_EQ(update("2", keeper + R"(,{"id":"27","uniq":"b"})"), 200);
    EXPECT_EQ(update("9", crowd), 413);

    const Record held = send(request("GET", path, "", token)).body["gameData"];
    EXPECT_EQ(held["sh"].at(0).text(), "4");
    ASSERT_EQ(held["so"].size(), 2u);
    EXPECT_EQ(held["so"].at(1)["uniq"].text(), "b");
}

TEST_F(AccountService, RefusesWithAReasonAndChangesNothing) {
    const auto [path, token] = create("juno");
    const std::string othersToken = create("frank").second;
    auto stranger = request("GET", path, "", token);
    stranger.headers[1] = "X-Rest-Key: guessed";
    auto chunked = request("PUT", path, withShip("7"), token);
    chunked.headers.emplace_back("Transfer-Encoding: chunked");
    auto ranged = request("GET", path);
    ranged.headers.emplace_back("Range: bytes=0-1,500-600");

    const std::pair<engine::HttpRequest, int> cases[] = {
        {request("GET", path), 401},
        {request("GET", path, "", othersToken), 401},
        {request("PUT", path, withShip("7"), othersToken), 401},
        {request("DELETE", path, "", othersToken), 401},
        {request("POST", "SpaceUsers", withShip("7", R"("login":"juno","pas":"mine",)")), 409},
        {request("POST", "SpaceUsers", withShip("7", R"("login":"j","pas":"mine",)")), 400},
        {request("POST", "SpaceUsers/query", R"({"login":"juno","pas":{"any":1}})"), 400},
        {request("POST", "SpaceUsers/query", "{\"login\":"), 400},
        {request("PUT", path, R"({"gameData":7})", token), 400},
        {request("PUT", path, withShip(std::string(100'000, '7')), token), 413},
        {request("GET", "SpaceUsers", "", token), 404},
        {stranger, 403},
        {chunked, 411},
        {ranged, 401},
    };
    for (const auto& [refused, status] : cases) {
        const Answer answer = send(refused);
        EXPECT_EQ(answer.status, status) << refused.method << ' ' << refused.body.substr(0, 80);
        EXPECT_TRUE(answer.body["error"].isText());
    }
    EXPECT_EQ(logIn("juno", "guess").body["error"].text(), "wrong password");
    EXPECT_EQ(send(request("GET", path, "", token)).body["gameData"]["sh"].at(0).text(), "1");
}

TEST_F(AccountService, SpeaksTlsAndTheClientChecksTheCertificate) {
    const std::string pem = folder.path() + "/service.pem";
    const std::string key = folder.path() + "/service.key";
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -out {} -keyout {} 2>/dev/null",
        pem, key);
    ASSERT_EQ(std::system(command.c_str()), 0);
    service.emplace(database, std::vector<std::string>{"--certificate", pem, "--key", key});

    auto asked = request("GET", "SpaceUsers/nobody");
    EXPECT_EQ(send(asked).status, 0);
    asked.trustedCertificates = pem;
    EXPECT_EQ(send(asked).status, 404);
}

TEST_F(AccountService, TheClientGivesUpOnSilenceAndOnPlainHttpToOtherHosts) {
    // 0.0.0.0 would reach the service too, but is no loopback address.
    auto plain = request("GET", "SpaceUsers/nobody");
    plain.url = engine::replaceAll(plain.url, "127.0.0.1", "0.0.0.0");
    EXPECT_EQ(send(plain).status, 0);

    service->hang();
    auto unanswered = request("GET", "SpaceUsers/nobody");
    unanswered.timeout = 100ms;
    EXPECT_EQ(send(unanswered).status, 0);
}

} // namespace
} // namespace orbivane::accounts
