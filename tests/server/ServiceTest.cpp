/*
 * Runs a real account service and checks over HTTP what it answers, keeps and refuses. Tests make
 * accounts with `create` and then use the returned path and token. Some stop the service, change
 * its database file directly and start it again on the same file; the change must come between the
 * two. The fixture is new for each test, so logins such as "juno" can be used again.
 */
#include "Engine/Core/Strings.hpp"
#include "ServiceFixture.hpp"
#include "server/Database.hpp"

namespace orbivane::accounts {
namespace {

TEST_F(AccountService, WhatWasAcknowledgedSurvivesAKillAndNoSecretIsStored) {
    // Pasted into an SQL statement, the quote would end the string and the rest would run as SQL.
    // The Cyrillic letters must also come back unchanged.
    const std::string login = "Джуно'); DROP TABLE SpaceUsers;--";
    const auto [path, token] = create(login);
    ASSERT_EQ(send(request("PUT", path, withShip("4"), token)).status, 200);
    // Follows the acknowledged update at once, so ship "4" can only come from what was already
    // written to the file.
    service.emplace(database);

    const Record account = logIn(login, "open sesame").body;
    EXPECT_EQ(account["gameData"]["sh"].at(0).text(), "4");
    // The whole list of keys is compared, so an answer that also carried the password under a key
    // of its own would fail.
    EXPECT_EQ(account.keysInNumericOrder(),
              (std::vector<std::string>{"gameData", "login", "objectId", "token"}));
    EXPECT_EQ(send(request("GET", path, "", token)).body["login"].text(), login);

    // The latest changes may still be in the write-ahead log beside it.
    const std::string stored =
        engine::readFile(database).value() + engine::readFile(database + "-wal").value_or("");
    EXPECT_EQ(stored.find("open sesame"), std::string::npos);
    EXPECT_EQ(stored.find(token), std::string::npos);

    EXPECT_EQ(send(request("DELETE", path, "", token)).status, 200);
    EXPECT_EQ(send(request("GET", path, "", token)).body["error"].text(), "user not found");
    // An unknown login is answered with an empty map, while a wrong password for a known one
    // brings an error.
    EXPECT_EQ(logIn(login, "open sesame").body, Record::map());
}

// Sends three updates: ship 4 with one soldier, ship 2 with that soldier and another, then ship 9
// with a crowd that is refused. The account must end with ship 4 and two soldiers.
TEST_F(AccountService, AnUpdateAddsToTheAccountAndNeverTakesFromIt) {
    const auto [path, token] = create("juno");
    // The path and token are named again in the capture because some compilers do not let a lambda
    // capture structured bindings by name.
    const auto update = [&, &path = path, &token = token](std::string_view ship,
                                                          const std::string& soldiers) {
        const std::string body =
            fmt::format(R"({{"gameData":{{"sh":["{}"],"so":[{}],"sp":[]}}}})", ship, soldiers);
        return send(request("PUT", path, body, token)).status;
    };
    const std::string keeper = R"({"id":"12","uniq":"a"})";
    std::string crowd;
    // Every unit has its own "uniq", from c0 to c1499, so none can be merged away as a duplicate.
    // Together they come to about 39 kB.
    for (int unit = 0; unit < 1500; ++unit)
        crowd += fmt::format(R"({}{{"id":"27","uniq":"c{}"}})", unit ? "," : "", unit);

    EXPECT_EQ(update("4", keeper), 200);
    // A device that has not seen the better ship yet buys a droid of its own.
    EXPECT_EQ(update("2", keeper + R"(,{"id":"27","uniq":"b"})"), 200);
    EXPECT_EQ(update("9", crowd), 413);

    const Record held = send(request("GET", path, "", token)).body["gameData"];
    // Neither the lower ship 2 nor the 9 from the refused update has replaced it.
    EXPECT_EQ(held["sh"].at(0).text(), "4");
    // The keeper was sent twice but is held once. The size is asserted because the next line reads
    // the second element.
    ASSERT_EQ(held["so"].size(), 2u);
    EXPECT_EQ(held["so"].at(1)["uniq"].text(), "b");
}

TEST_F(AccountService, RefusesWithAReasonAndChangesNothing) {
    const auto [path, token] = create("juno");
    // A valid token, but of another account, so the 401s below show that a token opens only its
    // own account.
    const std::string othersToken = create("frank").second;
    auto stranger = request("GET", path, "", token);
    // Index 1 is the rest key in the order that `request` builds the headers.
    stranger.headers[1] = "X-Rest-Key: guessed";
    auto chunked = request("PUT", path, withShip("7"), token);
    chunked.headers.emplace_back("Transfer-Encoding: chunked");
    // Has no token, so the refusal must stay a 401 and not turn into an answer about the range.
    auto ranged = request("GET", path);
    ranged.headers.emplace_back("Range: bytes=0-1,500-600");

    // The requests are copied into the array, so the three above must have their headers changed
    // before this point. Each refused update carries ship 7 or no valid ship at all, so a change
    // that slipped through would show in the last check.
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
        // Every later update to such an account would be refused.
        {request("POST", "SpaceUsers",
                 withShip(std::string(40'000, '7'), R"("login":"mira","pas":"mine",)")),
         413},
        {request("GET", "SpaceUsers", "", token), 404},
        {stranger, 403},
        {chunked, 411},
        {ranged, 401},
    };
    for (const auto& [refused, status] : cases) {
        const Answer answer = send(refused);
        // Only the start of the body is printed, since some are 100,000 characters long.
        EXPECT_EQ(answer.status, status) << refused.method << ' ' << refused.body.substr(0, 80);
        EXPECT_TRUE(answer.body["error"].isText());
    }
    EXPECT_EQ(logIn("juno", "guess").body["error"].text(), "wrong password");
    // The refused creation left no account behind: an existing "mira" would give its fields or an
    // error, not an empty map.
    EXPECT_EQ(logIn("mira", "mine").body, Record::map());
    EXPECT_EQ(send(request("GET", path, "", token)).body["gameData"]["sh"].at(0).text(), "1");
}

TEST_F(AccountService, RefusesLoginsAndPasswordsThatAPlayerCouldNotReadBack) {
    // The account exists, so the password requests below name a known login.
    create("juno");
    // Each would make a login that looks like another's, or a password that cannot be typed.
    // As JSON escapes.
    const std::string unreadable[] = {
        R"(ju\tno)",     R"(ju\u0000no)", R"(ju\u001bno)", R"(ju\u200bno)", R"(\ufeffjuno)",
        R"(juno\u202e)", R"(ju\u2066no)", R"(ju\u2028no)", R"(juno\u3164)", R"(ju\u00adno)",
    };
    // The raw strings keep their backslashes, so the service receives JSON escapes and must judge
    // the decoded text. Unicode classes U+3164 as a letter, so a check for control and format
    // characters alone would let it through.
    for (const std::string& text : unreadable) {
        const Answer asLogin =
            send(request("POST", "SpaceUsers",
                         withShip("1", fmt::format(R"("login":"{}","pas":"mine",)", text))));
        EXPECT_EQ(asLogin.status, 400) << text;
        EXPECT_EQ(asLogin.body["error"].textOr(""),
                  "the login holds a control or invisible character");
        // Not sent with `logIn`, which would escape the backslash again and make the password
        // plain visible text.
        const Answer asPassword = send(request(
            "POST", "SpaceUsers/query", fmt::format(R"({{"login":"juno","pas":"{}"}})", text)));
        EXPECT_EQ(asPassword.status, 400) << text;
        EXPECT_EQ(asPassword.body["error"].textOr(""),
                  "the password holds a control or invisible character");
    }
}

TEST_F(AccountService, ALoginIsTheSameHoweverItsLettersAreComposedAndOldOnesStillOpen) {
    // One code point for the last letter, two in the next string: in UTF-8 the bytes are c3 ab
    // here and 65 cc 88 there.
    const std::string composed = "Zo\u00eb";
    const std::string decomposed = "Zoe\u0308";
    const auto [path, token] = create(composed);
    // Kept as an older service kept what it was sent.
    service.reset();
    // Has no WHERE because the test made just one account. The temporary Database is gone before
    // the service starts again.
    Database(database).run("UPDATE SpaceUsers SET login = ?", {"Zoe\xcc\x88"});
    service.emplace(database);

    const std::string objectId = path.substr(path.find('/') + 1);
    // Both spellings must find the row that holds the decomposed form, and both answers must give
    // the login composed.
    for (const std::string& login : {composed, decomposed}) {
        const Answer answer =
            send(request("POST", "SpaceUsers/query",
                         fmt::format(R"({{"login":"{}","pas":"open sesame"}})", login)));
        EXPECT_EQ(answer.body["objectId"].textOr(""), objectId) << login;
        EXPECT_EQ(answer.body["login"].textOr(""), "Zo\xc3\xab");
    }
    const Answer lookalike =
        send(request("POST", "SpaceUsers",
                     withShip("1", fmt::format(R"("login":"{}","pas":"mine",)", decomposed))));
    EXPECT_EQ(lookalike.status, 409);
}

TEST_F(AccountService, AnOldLoginThatComposesToAnothersStillOpensAsItWasTyped) {
    const std::string composed = "Zo\u00eb";
    const std::string decomposed = "Zoe\u0308";
    const auto [path, token] = create(composed);
    // Made under another name first, because the service would refuse the decomposed login with
    // 409 as a duplicate of the composed one.
    const auto [olderPath, olderToken] = create("Zoe, older");
    // An older service kept both as they were sent, and one cannot take the other's form.
    service.reset();
    Database(database).run("UPDATE SpaceUsers SET login = ? WHERE login = ?",
                           {decomposed, "Zoe, older"});
    service.emplace(database);

    // Both stored logins compose to the same text, so the spelling as typed has to decide which
    // account opens.
    EXPECT_EQ(logIn(decomposed, "open sesame").body["objectId"].textOr(""),
              olderPath.substr(olderPath.find('/') + 1));
    // Nor do the guesses at one hold up the other.
    for (int guess = 0; guess < 3; ++guess)
        EXPECT_EQ(logIn(decomposed, "a guess").status, 401);
    // If the three wrong guesses also counted against this account, the answer would have no
    // objectId and the comparison would fail.
    EXPECT_EQ(logIn(composed, "open sesame").body["objectId"].textOr(""),
              path.substr(path.find('/') + 1));
}

// One token is aged to 181 days and the other to 179, so the limit must lie between them.
TEST_F(AccountService, ATokenUnusedForHalfAYearLapsesAndTheLoginOpensTheAccountAgain) {
    const auto [path, token] = create("juno");
    const auto [otherPath, otherToken] = create("frank");
    service.reset();
    // `lastUsed` is moved back in seconds: 181 days are 15,638,400. SQLite turns the text
    // parameter into a number for the subtraction.
    const auto daysAgo = [this](const std::string& objectId, int days) {
        Database(database).run("UPDATE Tokens SET lastUsed = lastUsed - ? WHERE objectId = ?",
                               {std::to_string(days * 24 * 60 * 60), objectId});
    };
    daysAgo(path.substr(path.find('/') + 1), 181);
    daysAgo(otherPath.substr(otherPath.find('/') + 1), 179);
    service.emplace(database);

    const Answer lapsed = send(request("GET", path, "", token));
    EXPECT_EQ(lapsed.status, 401);
    EXPECT_EQ(lapsed.body["error"].textOr(""), "please log in again");
    EXPECT_EQ(send(request("GET", otherPath, "", otherToken)).status, 200);
    const std::string newToken = logIn("juno", "open sesame").body["token"].textOr("");
    EXPECT_EQ(send(request("GET", path, "", newToken)).status, 200);
    // Logging in gives a new token but does not revive the lapsed one.
    EXPECT_EQ(send(request("GET", path, "", token)).status, 401);
}

TEST_F(AccountService, SpeaksTlsAndTheClientChecksTheCertificate) {
    const auto [pem, key] = certify();
    service.emplace(database, std::vector<std::string>{"--certificate", pem, "--key", key});

    // Built after the service has started with its certificate, so it has the new address. The
    // same request is sent twice, and only the trusted certificate differs.
    auto asked = request("GET", "SpaceUsers/nobody");
    EXPECT_EQ(send(asked).status, 0);
    asked.trustedCertificates = pem;
    // The 404 comes from the service itself, so the TLS connection was made; status 0 above means
    // that no HTTP answer came.
    EXPECT_EQ(send(asked).status, 404);
}

TEST_F(AccountService, TheAddressThatItGivesReachesItOnIpv6Too) {
    try {
        service.emplace(database, std::vector<std::string>{"--host", "::1"});
    } catch (const std::runtime_error&) {
        // After the throw the optional is empty, so the test must leave before `request` reads the
        // address.
        GTEST_SKIP() << "no IPv6 loopback here";
    }
    EXPECT_EQ(send(request("GET", "SpaceUsers/nobody")).status, 404) << service->address();
}

TEST_F(AccountService, TheClientGivesUpOnSilenceAndOnPlainHttpToOtherHosts) {
    // 0.0.0.0 would reach the service too, but is no loopback address.
    auto plain = request("GET", "SpaceUsers/nobody");
    plain.url = engine::replaceAll(plain.url, "127.0.0.1", "0.0.0.0");
    EXPECT_EQ(send(plain).status, 0);

    service->hang();
    auto unanswered = request("GET", "SpaceUsers/nobody");
    // Short, so that the test does not wait out the default timeout.
    unanswered.timeout = 100ms;
    EXPECT_EQ(send(unanswered).status, 0);
}

} // namespace
} // namespace orbivane::accounts
