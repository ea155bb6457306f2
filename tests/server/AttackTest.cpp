// What anyone on a network can send the service: slow and silent clients, guessers, a crowd that
// asks for hashes, and bodies too large. Every loop here is bounded by a count and a time.
#include "ServiceFixture.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace orbivane::accounts {
namespace {

using Clock = std::chrono::steady_clock;

/// The service is answered for the players' sake within this, whoever else is connected.
constexpr auto promptly = 1500ms;

struct RawAnswer {
    int status = 0;
    std::string head;
    std::string body;

    std::string header(std::string_view name) const {
        const auto at = head.find(fmt::format("\r\n{}: ", name));
        if (at == std::string::npos)
            return "";
        const auto start = at + name.size() + 4;
        return head.substr(start, head.find("\r\n", start) - start);
    }
};

/// A connection of our own to the service on loopback, which sends what we say when we say it.
class Wire {
public:
    /// From `from`, another of the loopback addresses, when given.
    explicit Wire(int port, const std::string& from = "")
        : _socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        if (!from.empty()) {
            inet_pton(AF_INET, from.c_str(), &address.sin_addr);
            _isFromThere =
                ::bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        }
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Not waited for: a service that takes no connections must not stall the test.
        [[maybe_unused]] const int connecting =
            ::connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;
    ~Wire() { ::close(_socket); }

    /// False when it could not send from the address that it was given.
    bool isFromThere() const { return _isFromThere; }

    /// False when the connection is not up within the time, or is gone.
    bool send(std::string_view bytes, Clock::duration within = 1s) {
        const auto deadline = Clock::now() + within;
        while (!bytes.empty() && Clock::now() < deadline) {
            pollfd ready{.fd = _socket, .events = POLLOUT, .revents = 0};
            ::poll(&ready, 1, 10);
            const ssize_t sent = ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent > 0)
                bytes.remove_prefix(static_cast<std::size_t>(sent));
            else if (errno != EAGAIN && errno != ENOTCONN)
                return false;
        }
        return bytes.empty();
    }

    /// What comes until the service hangs up; no status when it does not within the time.
    RawAnswer answer(Clock::duration within) {
        const auto deadline = Clock::now() + within;
        std::string got;
        for (char chunk[4096]; Clock::now() < deadline;) {
            pollfd ready{.fd = _socket, .events = POLLIN, .revents = 0};
            ::poll(&ready, 1, 10);
            const ssize_t count = ::recv(_socket, chunk, sizeof chunk, 0);
            if (count == 0)
                return parse(got);
            if (count > 0)
                got.append(chunk, static_cast<std::size_t>(count));
            else if (errno != EAGAIN)
                break;
        }
        return {};
    }

private:
    static RawAnswer parse(const std::string& got) {
        const auto end = got.find("\r\n\r\n");
        if (!got.starts_with("HTTP/1.1 ") || end == std::string::npos)
            return {};
        return {std::stoi(got.substr(9, 3)), got.substr(0, end + 2), got.substr(end + 4)};
    }

    int _socket;
    bool _isFromThere = true;
};

std::string rawRequest(std::string_view method, std::string_view path, std::string_view body) {
    return fmt::format("{} /1/{} HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Application-Id: {}\r\n"
                       "X-Rest-Key: {}\r\nContent-Type: application/json\r\n"
                       "Content-Length: {}\r\n\r\n{}",
                       method, path, settings::applicationId, settings::restKey, body.size(), body);
}

std::string logInBody(std::string_view login, std::string_view password) {
    return Record::map({{"login", login}, {"pas", password}}).toJson();
}

template <class Action>
Clock::duration timed(const Action& action) {
    const auto start = Clock::now();
    action();
    return Clock::now() - start;
}

Clock::duration median(std::vector<Clock::duration> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

#ifdef __SANITIZE_ADDRESS__
/// The address sanitizer keeps freed memory aside for a while.
constexpr bool peakMemoryTells = false;
#else
constexpr bool peakMemoryTells = true;
#endif

/// The most memory that the process has held at once, in bytes.
std::size_t peakMemory(int process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stoul(line.substr(6)) << 10;
    return 0;
}

class AccountServiceUnderAttack : public AccountService {
protected:
    std::vector<std::unique_ptr<Wire>> connections(int count) {
        std::vector<std::unique_ptr<Wire>> made;
        made.reserve(static_cast<std::size_t>(count));
        for (int connection = 0; connection < count; ++connection)
            made.push_back(std::make_unique<Wire>(port()));
        return made;
    }

    RawAnswer rawLogIn(std::string_view login, std::string_view password) {
        Wire wire(port());
        wire.send(rawRequest("POST", "SpaceUsers/query", logInBody(login, password)));
        return wire.answer(10s);
    }

    bool isAnsweredPromptly(const std::string& path, const std::string& token) {
        auto asked = request("GET", path, "", token);
        asked.timeout = promptly;
        return send(asked).status == 200;
    }
};

TEST_F(AccountServiceUnderAttack, SlowAndSilentClientsHoldUpNoOtherPlayer) {
    const auto [path, token] = create("juno");
    constexpr int slowClients = 40;
    constexpr int lines = 16;
    const auto slow = connections(slowClients);
    for (const auto& wire : slow)
        wire->send("POST /1/SpaceUsers/query HTTP/1.1\r\n");
    // A header line now and then, each well inside any timeout on a single read.
    std::jthread trickle([&slow](const std::stop_token& stop) {
        for (int line = 0; line < lines && !stop.stop_requested(); ++line) {
            std::this_thread::sleep_for(250ms);
            for (const auto& wire : slow)
                wire->send(fmt::format("X-Line-{}: slow\r\n", line), 10ms);
        }
    });
    EXPECT_TRUE(isAnsweredPromptly(path, token)) << "behind " << slowClients << " slow clients";
    trickle.request_stop();
    trickle.join();

    constexpr int silentClients = 600;
    const auto silent = connections(silentClients);
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(isAnsweredPromptly(path, token)) << "beside " << silentClients << " silent ones";
}

TEST_F(AccountServiceUnderAttack, WhenEveryConnectionIsTakenAnAnsweredOrSilentOneMakesWay) {
    // Room for a few dozen connections only, so that a crowd can take them all.
    constexpr int descriptors = 100;
    service.emplace(database, std::vector<std::string>{}, descriptors);
    const auto [path, token] = create("juno");
    constexpr int crowd = descriptors;
    {
        // Each asks something small, has its answer, and never hangs up.
        const auto answered = connections(crowd);
        for (const auto& wire : answered) {
            wire->send(rawRequest("GET", path, ""));
            wire->answer(promptly);
        }
        EXPECT_TRUE(isAnsweredPromptly(path, token)) << "beside " << crowd << " answered ones";
    }
    const auto silent = connections(crowd);
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(isAnsweredPromptly(path, token)) << "beside " << crowd << " silent ones";
}

TEST_F(AccountServiceUnderAttack, GuessesWaitLongerAfterEachFailureAndTyposGoUnnoticed) {
    create("juno");
    EXPECT_EQ(logIn("juno", "open sesame!").status, 401);
    EXPECT_EQ(logIn("juno", "open sesam").status, 401);
    EXPECT_EQ(logIn("juno", "open sesame").status, 200);

    constexpr int hastyGuesses = 11;
    std::vector<RawAnswer> answers;
    answers.reserve(hastyGuesses);
    for (int guess = 0; guess < hastyGuesses; ++guess)
        answers.push_back(rawLogIn("juno", fmt::format("guess {}", guess)));
    const auto tried = std::ranges::count(answers, 401, &RawAnswer::status);
    EXPECT_LE(tried, 3);
    EXPECT_EQ(answers.back().status, 429);
    EXPECT_EQ(answers.back().header("Retry-After"), "1");
    EXPECT_NE(Record::parse(answers.back().body).value()["error"].textOr("").find("try again"),
              std::string::npos);

    // The guesser waits as told: the next failure makes the wait twice as long.
    std::this_thread::sleep_for(1100ms);
    EXPECT_EQ(rawLogIn("juno", "patient guess").status, 401);
    const RawAnswer next = rawLogIn("juno", "hasty guess");
    EXPECT_EQ(next.status, 429);
    EXPECT_EQ(next.header("Retry-After"), "2");
}

TEST_F(AccountServiceUnderAttack, TriesSentTogetherAreNotBlamedOnWrongPasswords) {
    create("juno");
    constexpr int together = 6;
    const auto wires = connections(together);
    for (const auto& wire : wires)
        wire->send(rawRequest("POST", "SpaceUsers/query", logInBody("juno", "open sesame")));
    int turnedAway = 0;
    for (const auto& wire : wires) {
        const RawAnswer answer = wire->answer(20s);
        ASSERT_TRUE(answer.status == 200 || answer.status == 429) << answer.status;
        if (answer.status == 429) {
            ++turnedAway;
            const std::string error = Record::parse(answer.body).value()["error"].textOr("");
            EXPECT_EQ(error.find("wrong"), std::string::npos) << error;
            EXPECT_NE(error.find("try again in a second"), std::string::npos) << error;
        }
    }
    EXPECT_GT(turnedAway, 0);
}

TEST_F(AccountServiceUnderAttack, AnUnknownLoginTakesAsLongAsAWrongPassword) {
    create("juno");
    std::vector<Clock::duration> wrong;
    std::vector<Clock::duration> unknown;
    for (int round = 0; round < 3; ++round) {
        wrong.push_back(timed([&] { EXPECT_EQ(logIn("juno", "nope").status, 401); }));
        unknown.push_back(timed([&, round] {
            EXPECT_EQ(logIn(fmt::format("nobody {}", round), "nope").body, Record::map());
        }));
    }
    // Generous for a busy machine: without the mend the two differ some hundred times over.
    EXPECT_GT(median(unknown), median(wrong) / 2);
}

TEST_F(AccountServiceUnderAttack, HashesTakeTurnsWhileOtherRequestsGoOn) {
    std::string path;
    std::string token;
    std::tie(path, token) = create("juno");
    constexpr int crowd = 50;
    // From many addresses, as each may hold only a few of the turns.
    constexpr int addresses = 16;
    std::vector<std::unique_ptr<Wire>> askers;
    askers.reserve(crowd);
    for (int asker = 0; asker < crowd; ++asker)
        askers.push_back(
            std::make_unique<Wire>(port(), fmt::format("127.0.0.{}", 10 + asker % addresses)));
    for (std::size_t asker = 0; asker < askers.size(); ++asker) {
        const std::string fields = fmt::format(R"("login":"crowd {}","pas":"any",)", asker);
        askers[asker]->send(rawRequest("POST", "SpaceUsers", withShip("1", fields)));
    }
    // The hashes of the crowd take seconds; a read takes no hash and needs no turn.
    bool isAnswered = false;
    EXPECT_LT(timed([&] { isAnswered = isAnsweredPromptly(path, token); }), 500ms);
    EXPECT_TRUE(isAnswered);

    for (const auto& asker : askers) {
        const RawAnswer answer = asker->answer(20s);
        EXPECT_TRUE(answer.status == 200 || answer.status == 503) << answer.status;
        if (answer.status == 503) {
            EXPECT_EQ(answer.header("Retry-After"), "1");
        }
    }
    // A hash takes 32 MiB: all fifty at once would take 1.6 GiB.
    constexpr std::size_t mostMemory = 200 << 20;
    if (peakMemoryTells) {
        EXPECT_LT(peakMemory(service->processId()), mostMemory);
    }
}

TEST_F(AccountServiceUnderAttack, ACrowdFromOneAddressLeavesTurnsToHashForOtherPlayers) {
    create("juno");
    constexpr int crowd = 40;
    const auto askers = connections(crowd);
    for (std::size_t asker = 0; asker < askers.size(); ++asker) {
        const std::string fields = fmt::format(R"("login":"crowd {}","pas":"any",)", asker);
        askers[asker]->send(rawRequest("POST", "SpaceUsers", withShip("1", fields)));
    }
    Wire player(port(), "127.0.0.2");
    if (!player.isFromThere())
        GTEST_SKIP() << "no second loopback address here";
    player.send(rawRequest("POST", "SpaceUsers/query", logInBody("juno", "open sesame")));
    EXPECT_EQ(player.answer(20s).status, 200);
}

TEST_F(AccountServiceUnderAttack, ABodyTooLargeIsRefusedBeforeItArrives) {
    const auto [path, token] = create("juno");
    Wire wire(port());
    wire.send(fmt::format("PUT /1/{} HTTP/1.1\r\nX-Application-Id: {}\r\nX-Rest-Key: {}\r\n"
                          "Authorization: Bearer {}\r\nContent-Length: 50000000\r\n\r\n",
                          path, settings::applicationId, settings::restKey, token));
    EXPECT_EQ(wire.answer(promptly).status, 413);
}

} // namespace
} // namespace orbivane::accounts
