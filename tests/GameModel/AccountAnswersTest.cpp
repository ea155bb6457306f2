/*
 * Puts the account code in front of a small HTTP service, run on a thread of its own, that sends
 * back whatever bytes a test has set. The tests give it damaged, refusing or busy answers and
 * check what the player is told, what is left in the save and when a request is repeated. A test
 * sets the answer first, then makes the request and lets settle run the game until the HTTP client
 * is idle. The service and the test share the list of answers, under a mutex, and an atomic
 * counter of requests.
 */
#include "Engine/Core/Strings.hpp"
#include "Engine/Network/HttpClient.hpp"
#include "GameModel/Helpers.hpp"
#include "GameModel/SaveFiles.hpp"
#include "support/Damage.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace orbivane {
namespace {

/// A service on this machine that answers every request with whatever bytes it is given.
class RawService {
public:
    // SOCK_CLOEXEC keeps the socket from being inherited by programs that the process starts.
    RawService() : _socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // Port 0 lets the system choose a free port, so that runs side by side do not collide. The
        // loopback address keeps the service out of reach of other machines.
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        // The order matters: getsockname can tell the chosen port only after bind has taken it,
        // and it overwrites the address with the real one.
        if (::bind(_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(_socket, 8) != 0 ||
            ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("no port for the raw service");
        _port = ntohs(address.sin_port);
        // The thread starts last, when the port is known and all members are built, since serve
        // uses them at once.
        _thread = std::thread([this] { serve(); });
    }
    ~RawService() {
        // The thread sees the flag after its current poll, which lasts 20ms at most, or after the
        // client it is serving. The socket is closed only after the join, because the thread still
        // polls it until then.
        _isOver = true;
        _thread.join();
        ::close(_socket);
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(_port) + "/1/"; }
    void answer(std::string bytes) { answer(std::vector{std::move(bytes)}); }
    /// Each request takes the next, and the last answers all that come after it.
    void answer(std::vector<std::string> inTurn) {
        // Called from the test's thread while serve may be reading the list. The list must hold at
        // least one answer, since serve takes the front without asking.
        const std::scoped_lock lock(_mutex);
        _answers = std::move(inTurn);
    }
    int requests() const { return _requests; }

private:
    void serve() {
        while (!_isOver) {
            pollfd wait{_socket, POLLIN, 0};
            // The short timeout is what lets the loop look at _isOver again when no client comes.
            if (::poll(&wait, 1, 20) <= 0)
                continue;
            const int client = ::accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            readRequest(client);
            // Counted before the answer goes out, so that a test which has received an answer also
            // finds its request in the count.
            ++_requests;
            std::string bytes;
            {
                // The answer is copied under the lock and sent without it, so a slow client cannot
                // hold up a test that sets the next answers.
                const std::scoped_lock lock(_mutex);
                bytes = _answers.front();
                // The last answer stays in the list. With answers A and B, three requests get A, B
                // and B.
                if (_answers.size() > 1)
                    _answers.erase(_answers.begin());
            }
            for (std::string_view left = bytes; !left.empty();) {
                // send may take just a part of the bytes, so the rest is tried again. MSG_NOSIGNAL
                // turns a connection closed by the client into an error here, where SIGPIPE would
                // end the whole test program.
                const auto sent = ::send(client, left.data(), left.size(), MSG_NOSIGNAL);
                if (sent <= 0)
                    break;
                left.remove_prefix(static_cast<std::size_t>(sent));
            }
            ::shutdown(client, SHUT_WR);
            ::close(client);
        }
    }

    /// Up to the end of its body, so that closing does not reset the connection.
    static void readRequest(int client) {
        // Bytes are gathered until the blank line has come and as many bytes after it as
        // Content-Length says. With the blank line at 120 and a length of 30, the request is whole
        // at 154 bytes. Without that header the body counts as empty.
        std::string request;
        char block[4096];
        for (;;) {
            const auto head = request.find("\r\n\r\n");
            if (head != std::string::npos) {
                const auto length = request.find("Content-Length: ");
                const std::size_t body =
                    length == std::string::npos ? 0 : std::stoul(request.substr(length + 16));
                if (request.size() >= head + 4 + body)
                    return;
            }
            pollfd wait{client, POLLIN, 0};
            // A client that falls silent for a second gets its answer anyway, so a broken request
            // cannot hang the service.
            if (::poll(&wait, 1, 1000) <= 0)
                return;
            const auto size = ::recv(client, block, sizeof block, 0);
            if (size <= 0)
                return;
            request.append(block, static_cast<std::size_t>(size));
        }
    }

    int _socket;
    int _port = 0;
    std::atomic<bool> _isOver = false;
    std::atomic<int> _requests = 0;
    std::mutex _mutex;
    std::vector<std::string> _answers{""};
    std::thread _thread;
};

/// What the service says to a log-in, with an account that holds a better ship and a veteran.
constexpr std::string_view soundAccount = R"({"objectId": "a1", "token": "t1", "login": "juno",
    "gameData": {"sh": ["3"], "so": [{"id": "27", "uniq": "veteran"}], "sp": []}})";

std::string httpAnswer(int status, std::string_view body, std::string_view extraHeaders = "") {
    // Content-Length counts the bytes of the body and not its letters. Extra headers are pasted in
    // as they are, so each must bring its own line end.
    return "HTTP/1.1 " + std::to_string(status) +
           " Whatever\r\nContent-Type: application/json\r\n" +
           "Content-Length: " + std::to_string(body.size()) + "\r\n" + std::string(extraHeaders) +
           "Connection: close\r\n\r\n" + std::string(body);
}

/// A whole answer, damaged in its status, its headers, its bytes or its structure.
std::string damagedAnswer(engine::Random& chance, std::string& kind) {
    const Record sound = json(soundAccount);
    // 200 fills three of the twelve places, so that damage to the body also meets the code that
    // reads a successful answer.
    const int statuses[] = {200, 200, 200, 201, 204, 301, 400, 401, 404, 500, 503, 999};
    const int status = chance.pick(statuses);
    // The test cuts the sort of damage out of this text, between the first ", " and the first ":".
    // A new sort has to keep that form.
    kind = "status " + std::to_string(status) + ", ";
    std::string detail;
    switch (chance.between(0, 4)) {
    case 0:
        kind += "bytes: ";
        {
            const std::string body = testing_support::damageBytes(sound.toJson(), chance, &detail);
            kind += detail;
            return httpAnswer(status, body);
        }
    case 1:
        kind += "structure: ";
        {
            const Record body = testing_support::damageStructure(sound, chance, &detail);
            kind += detail;
            return httpAnswer(status, body.toJson());
        }
    case 2:
        kind += "a body longer than it says";
        // The length in the header covers the first object only, so the second lies beyond the end
        // that the answer declares.
        return httpAnswer(status, sound.toJson()).append("{\"objectId\": 7}");
    case 3: {
        kind += "cut off before its end";
        const std::string whole = httpAnswer(status, sound.toJson());
        // The length is at most one less than the whole, so at least one byte is missing. It can
        // also be 0, and then nothing is sent.
        return whole.substr(
            0, static_cast<std::size_t>(chance.between(0, static_cast<int>(whole.size()) - 1)));
    }
    default:
        kind += "damaged headers";
        // The body stays plain JSON, so the headers that speak of chunks, gzip or HTML contradict
        // it. The last one has bytes that do not belong in a header at all.
        const std::string_view headers[] = {
            "Content-Type: text/html\r\n", "Transfer-Encoding: chunked\r\n",
            "Content-Encoding: gzip\r\n", "Location: /elsewhere\r\n", "X-\xff\xfe: \x01\r\n"};
        return httpAnswer(status, sound.toJson(), chance.pick(headers));
    }
}

class AccountAnswers : public GameTest {
protected:
    // Members are built before this body runs, so the service already has its port when its
    // address is handed over.
    AccountAnswers() { model().server.settings().address = service.address(); }

    ManagerServer& server() { return model().server; }

    // Two clocks have to move: the sleep gives the network real time, and run moves the game on by
    // a step so that it can take in what has arrived. The loop runs at least once, so a request
    // that has just been made gets a step before the client is asked whether it is busy.
    void settle() {
        do {
            std::this_thread::sleep_for(1ms);
            run(engine::stepTime);
        } while (engine::Runtime::current().http().isBusy());
    }

    /// Runs a request of the player's and answers what it ended in.
    std::vector<AccountResult> ask(const std::function<void(ManagerServer::FinishBlock)>& request) {
        // Every call of the block is kept, so a test can see that a request ended exactly once.
        // The block refers to this local vector, which is why settle must come before the return.
        std::vector<AccountResult> results;
        request([&results](const AccountResult& result) { results.push_back(result); });
        settle();
        return results;
    }

    void logIn() {
        // This answer stays in place for later requests until a test sets another.
        service.answer(httpAnswer(200, soundAccount));
        ask([&](auto finish) { server().doRegistration("juno", "open sesame", finish); });
        ASSERT_TRUE(server().isLoggedIn());
    }

    RawService service;
};

TEST_F(AccountAnswers, ADamagedAnswerToAnyRequestIsAClearErrorAndHarmsNoSave) {
    // The fixed seed gives the same rounds at each run, so the round named in a failure can be
    // reached again.
    engine::Random chance(23);
    std::map<std::string, int> tried;
    for (int round = 0; round < 300; ++round) {
        // An earlier round may have ended the log-in, by removing the account or through a
        // refusal, and the requests below are meant to start from a sound one.
        if (!server().isLoggedIn())
            logIn();
        std::string kind;
        service.answer(damagedAnswer(chance, kind));
        // For "status 200, bytes: ..." the comma is at 10 and the colon at 17, so 5 letters from
        // 12 give "bytes". Without a colon, find returns npos, the count becomes huge and substr
        // stops at the end of the text.
        ++tried[kind.substr(kind.find(", ") + 2, kind.find(':') - kind.find(", ") - 2)];
        SCOPED_TRACE("round " + std::to_string(round) + ": " + kind);

        switch (chance.between(0, 3)) {
        case 0: {
            const auto results = ask([&](auto finish) { server().removeAccount(finish); });
            ASSERT_EQ(results.size(), 1u);
            EXPECT_TRUE(results[0].success || !results[0].error.empty());
            // Whatever the service answers, the device forgets the account.
            EXPECT_FALSE(server().isUserRegistered());
            break;
        }
        case 1: {
            // The removal gets the damaged answer too. It only serves to log out, so that the
            // registration after it starts without an account.
            server().removeAccount({});
            settle();
            const auto results =
                ask([&](auto finish) { server().doRegistration("juno", "open sesame", finish); });
            ASSERT_EQ(results.size(), 1u);
            // A success must mean a real log-in, and a failure must not leave one behind.
            EXPECT_EQ(results[0].success, server().isLoggedIn());
            if (!results[0].success) {
                EXPECT_FALSE(results[0].error.empty());
                // The limit is counted on the decoded text and not in bytes, so letters of several
                // bytes do not use it up faster.
                EXPECT_LE(engine::utf8::decode(results[0].error).size(), 200u);
            }
            break;
        }
        case 2:
            server().doLogin();
            settle();
            break;
        default:
            server().doUpdateGameData();
            settle();
        }
        // Gives work that follows an answer time to happen before the save is read.
        run(1s);
        ASSERT_TRUE(model().hero());
        const Record user = readSave(saveFiles::user);
        // The save may be missing after a removal. If it is there, it must name an account and
        // hold a token as text, whatever the damaged answer contained.
        if (files().exists(engine::Directory::documents, saveFiles::user)) {
            EXPECT_TRUE(user["objectId"].isText() && !user["objectId"].text()->empty());
            EXPECT_TRUE(user["token"].isText());
        }
    }
    // After quitting, no file whose name contains "damaged" may be among the documents.
    quit();
    EXPECT_THAT(files().list(engine::Directory::documents),
                testing::Each(testing::Not(testing::HasSubstr("damaged"))));
    // Shows how the rounds were spread over the sorts of damage.
    for (const auto& [kind, count] : tried)
        std::printf("%4d answers of %s\n", count, kind.c_str());
}

TEST_F(AccountAnswers, WhatTheServiceGivesToBeShownKeepsOnlyWhatTheFontsCanDraw) {
    // The direction marks, the line separator, the emoji and the Arabic letters are taken out of
    // the message. Where nothing is left to draw, as in the third case, the general "network
    // error" stands in.
    const std::pair<std::string, std::string> errors[] = {
        {"\u202eWrong\u2028 password😀", "Wrong password"},
        {"Неверный пароль\u0627\u0644\u200f", "Неверный пароль"},
        {"😀\u2066", "network error"},
    };
    for (const auto& [error, shown] : errors) {
        service.answer(httpAnswer(400, Record::map({{"error", error}}).toJson()));
        const auto results =
            ask([&](auto finish) { server().doRegistration("juno", "open sesame", finish); });
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].error, shown) << error;
    }

    // Without a login the identifier is shown. In the second case the "u" and its first accent
    // become one letter, one more accent is kept, and the third goes together with the joined
    // emoji.
    const std::pair<Record, std::string> remembered[] = {
        {Record::map({{"objectId", "a\u202e1😀"}, {"token", "t"}}), "a1"},
        {Record::map({{"objectId", "a1"}, {"login", "ju\u0301\u0301\u0301no👩\u200d🚀"}}),
         "j\u00fa\u0301no"},
    };
    for (const auto& [user, shown] : remembered) {
        // The save is written while no game is running, so the launch after it is what reads these
        // names.
        kill();
        writeSave(saveFiles::user, user);
        launch();
        EXPECT_EQ(server().shownLogin(), shown) << user.toJson();
    }
}

TEST_F(AccountAnswers, AFailedLogInSaysWhyAndHowLongTheServiceAsksToWait) {
    // A 429 to the first request means too many tries. The same 429 after this answer, which is a
    // success without an account in it, means too many accounts, so the log-in goes on to a second
    // request.
    const std::string taken = httpAnswer(200, "{}");
    // The header is found in any case and with spaces around the number. A date or 99999999 gives
    // no wait at all. With an interim 100 answer in front, the 4 of the final answer counts and
    // not the 9.
    const struct {
        std::vector<std::string> answers;
        AccountTrouble trouble;
        std::optional<Seconds> wait;
    } cases[] = {
        {{httpAnswer(429, R"({"error": "too many"})", "Retry-After: 600\r\n")},
         AccountTrouble::tooManyTries,
         600s},
        {{taken, httpAnswer(429, R"({"error": "too many"})", "retry-after:  720 \r\n")},
         AccountTrouble::tooManyAccounts,
         720s},
        {{httpAnswer(503, "", "Retry-After: 3\r\n")}, AccountTrouble::busy, 3s},
        {{httpAnswer(503, R"({"error": "busy"})",
                     "Retry-After: Wed, 21 Oct 2026 07:28:00 GMT\r\n")},
         AccountTrouble::busy,
         std::nullopt},
        {{httpAnswer(503, "{}", "Retry-After: 99999999\r\n")}, AccountTrouble::busy, std::nullopt},
        {{"HTTP/1.1 100 Continue\r\nRetry-After: 9\r\n\r\n" +
          httpAnswer(503, "{}", "Retry-After: 4\r\n")},
         AccountTrouble::busy,
         4s},
        {{httpAnswer(500, "")}, AccountTrouble::unreachable, std::nullopt},
        {{""}, AccountTrouble::unreachable, std::nullopt},
    };
    for (const auto& [answers, trouble, wait] : cases) {
        // The last answer is the one that decides the result, so it names the case in a failure.
        SCOPED_TRACE(answers.back());
        service.answer(answers);
        const auto results =
            ask([&](auto finish) { server().doRegistration("juno", "open sesame", finish); });
        ASSERT_EQ(results.size(), 1u);
        EXPECT_FALSE(results[0].success);
        EXPECT_EQ(results[0].trouble, trouble);
        EXPECT_EQ(results[0].retryAfter, wait);
        EXPECT_FALSE(results[0].error.empty());
    }
}

TEST_F(AccountAnswers, AnUpdateThatFindsTheServiceBusyIsSentOnceMoreAfterTheWaitItAsks) {
    logIn();
    // The log-in has already made requests, so the test counts from here.
    const int sent = service.requests();
    service.answer(httpAnswer(503, R"({"error": "busy"})", "Retry-After: 8\r\n"));
    server().doUpdateGameData();
    settle();
    EXPECT_EQ(service.requests(), sent + 1);
    // Seven seconds fall short of the 8 that were asked for, and the two that follow go past them.
    run(7s);
    settle();
    EXPECT_EQ(service.requests(), sent + 1);
    run(2s);
    settle();
    EXPECT_EQ(service.requests(), sent + 2);
    // Busy again, it waits for the next purchase or log-in.
    run(2min);
    settle();
    EXPECT_EQ(service.requests(), sent + 2);
}

} // namespace
} // namespace orbivane
