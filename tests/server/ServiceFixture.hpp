/// A real account service for each test, and the requests that a game sends it.
#pragma once

#include "BuildSettings.hpp"
#include "Engine/Core/Files.hpp"
#include "Engine/Core/Runtime.hpp"
#include "Engine/Network/HttpClient.hpp"
#include "server/ServiceProcess.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <thread>

namespace orbivane::accounts {

using namespace std::chrono_literals;
using engine::Record;

// `otherFields` is pasted as it stands before "gameData", so it must be empty or end with a comma.
// Nothing is escaped, which lets a test put JSON escapes of its own in it.
inline std::string withShip(std::string_view ship, std::string_view otherFields = "") {
    return fmt::format(R"({{{}"gameData":{{"sh":["{}"],"so":[],"sp":[]}}}})", otherFields, ship);
}

class AccountService : public ::testing::Test {
protected:
    struct Answer {
        int status = 0;
        Record body;
    };

    // The path follows the address directly, so it has no leading slash. The address is read now:
    // a request built before the service is started anew still points at the former one. Tests
    // replace headers by index, so their order matters.
    engine::HttpRequest request(std::string method, const std::string& path, std::string body = "",
                                const std::string& token = "") {
        return {.method = std::move(method),
                .url = service->address() + path,
                .headers = {fmt::format("X-Application-Id: {}", settings::applicationId),
                            fmt::format("X-Rest-Key: {}", settings::restKey),
                            "Content-Type: application/json", "Authorization: Bearer " + token},
                .body = std::move(body)};
    }

    // Steps the runtime until the callback has filled `answer`, which it holds by reference, so
    // the loop must not end sooner. A body that does not parse becomes an empty record.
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

    // Goes through Record, so quotes and backslashes in the login are escaped, unlike in `create`.
    Answer logIn(std::string_view login, std::string_view password) {
        return send(request("POST", "SpaceUsers/query",
                            Record::map({{"login", login}, {"pas", password}}).toJson()));
    }

    /// A certificate for 127.0.0.1 and its key, made anew in the folder: the paths of both.
    std::pair<std::string, std::string> certify() const {
        const std::string pem = folder.path() + "/service.pem";
        const std::string key = folder.path() + "/service.key";
        const std::string command = fmt::format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
            "-addext subjectAltName=IP:127.0.0.1 -out {} -keyout {} 2>/dev/null",
            pem, key);
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("cannot make a certificate");
        return {pem, key};
    }

    /// The loopback port it listens on.
    int port() const {
        // The last colon is the one before the port, even in an address such as [::1]:8080, and
        // stoi stops at the first character that is no digit.
        const std::string& address = service->address();
        const auto colon = address.rfind(':');
        return std::stoi(address.substr(colon + 1));
    }

    // The order matters: the database path needs the folder, and the service needs the path.
    // Destroyed in reverse, the service goes before the folder that holds its files.
    engine::TemporaryDirectory folder;
    const std::string database = folder.path() + "/accounts.sqlite";
    std::optional<ServiceProcess> service{std::in_place, database};
    engine::Runtime runtime;
    engine::Owner owner;
};

} // namespace orbivane::accounts
