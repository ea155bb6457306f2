// What anyone on a network can send the service: slow and silent clients, guessers, a crowd that
// asks for hashes, and bodies too large. Every loop here is bounded by a count and a time.
#include "Wire.hpp"

#include <openssl/ssl.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>

namespace orbivane::accounts {
namespace {

/// The service is answered for the players' sake within this, whoever else is connected.
constexpr auto promptly = 1500ms;
/// An address from which no account has been opened: the count of a login holds it back.
const std::string stranger = "127.0.0.5";

std::string logInBody(std::string_view login, std::string_view password) {
    return Record::map({{"login", login}, {"pas", password}}).toJson();
}

/// The loopback address that stands for the stranger's household `index`, away from 127.0.0.x.
std::string strangerAddress(int index) {
    constexpr int perBlock = 250;
    return fmt::format("127.0.{}.{}", 1 + index / perBlock, 1 + index % perBlock);
}

/// Strangers who each send a request, wait for its answer and `pause`, and send the next, on their
/// own threads, until the crowd goes, or for a while at most.
class Crowd {
public:
    using Asking = std::function<std::string(const std::string& address, int round)>;

    Crowd(int port, int addresses, int each, const Asking& asking,
          Clock::duration pause = Clock::duration()) {
        constexpr auto longest = 60s;
        const auto end = Clock::now() + longest;
        for (int address = 0; address < addresses; ++address)
            for (int stranger = 0; stranger < each; ++stranger)
                _strangers.emplace_back([=, this](const std::stop_token& stop) {
                    const std::string from = strangerAddress(address);
                    for (int round = 0; !stop.stop_requested() && Clock::now() < end; ++round) {
                        Wire wire(port, from);
                        wire.send(asking(from, round));
                        wire.answer(10s);
                        ++_sent;
                        std::this_thread::sleep_for(pause);
                    }
                });
    }

    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;
    /// All are told at once: one by one, each would be told only once the one before had gone.
    ~Crowd() {
        for (std::jthread& stranger : _strangers)
            stranger.request_stop();
    }

    int sent() const { return _sent; }

private:
    std::atomic<int> _sent = 0;
    std::vector<std::jthread> _strangers;
};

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

    RawAnswer rawLogIn(std::string_view login, std::string_view password,
                       const std::string& from = "") {
        Wire wire(port(), from);
        wire.send(rawRequest("POST", "SpaceUsers/query", logInBody(login, password)));
        return wire.answer(20s);
    }

    RawAnswer rawCreate(std::string_view login, const std::string& from) {
        Wire wire(port(), from);
        const std::string fields = fmt::format(R"("login":"{}","pas":"open sesame",)", login);
        wire.send(rawRequest("POST", "SpaceUsers", withShip("1", fields)));
        return wire.answer(20s);
    }

    /// False when the machine gives no loopback addresses beyond 127.0.0.1.
    bool hasOtherAddresses() { return Wire(port(), strangerAddress(0)).isFromThere(); }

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
    service.emplace(database, std::vector<std::string>{},
                    ProcessSetting{.mostDescriptors = descriptors});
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
    if (!hasOtherAddresses())
        GTEST_SKIP() << "no other loopback addresses here";
    create("juno");
    EXPECT_EQ(logIn("juno", "open sesame!").status, 401);
    EXPECT_EQ(logIn("juno", "open sesam").status, 401);
    EXPECT_EQ(logIn("juno", "open sesame").status, 200);

    constexpr int hastyGuesses = 11;
    std::vector<RawAnswer> answers;
    answers.reserve(hastyGuesses);
    for (int guess = 0; guess < hastyGuesses; ++guess)
        answers.push_back(rawLogIn("juno", fmt::format("guess {}", guess), stranger));
    const auto tried = std::ranges::count(answers, 401, &RawAnswer::status);
    EXPECT_LE(tried, 3);
    EXPECT_EQ(answers.back().status, 429);
    EXPECT_EQ(answers.back().header("Retry-After"), "1");
    EXPECT_NE(Record::parse(answers.back().body).value()["error"].textOr("").find("try again"),
              std::string::npos);

    // The guesser waits as told: the next failure makes the wait twice as long.
    std::this_thread::sleep_for(1100ms);
    EXPECT_EQ(rawLogIn("juno", "patient guess", stranger).status, 401);
    const RawAnswer next = rawLogIn("juno", "hasty guess", stranger);
    EXPECT_EQ(next.status, 429);
    EXPECT_EQ(next.header("Retry-After"), "2");
}

TEST_F(AccountServiceUnderAttack, AskingToMakeTakenLoginsCountsAsGuessing) {
    if (!hasOtherAddresses())
        GTEST_SKIP() << "no other loopback addresses here";
    create("juno");
    // Each "taken" tells that an account exists, as an answer to a login does: past the failures
    // that an address may have for free, the next must wait.
    constexpr int freeFromAddress = 10;
    for (int ask = 0; ask < freeFromAddress; ++ask)
        EXPECT_EQ(rawCreate("juno", stranger).status, 409);
    const RawAnswer last = rawCreate("juno", stranger);
    EXPECT_EQ(last.status, 429);
    EXPECT_FALSE(last.header("Retry-After").empty());
}

TEST_F(AccountServiceUnderAttack, TriesSentTogetherAreNotBlamedOnWrongPasswords) {
    if (!hasOtherAddresses())
        GTEST_SKIP() << "no other loopback addresses here";
    create("juno");
    constexpr int together = 6;
    std::vector<std::unique_ptr<Wire>> wires;
    for (int wire = 0; wire < together; ++wire)
        wires.push_back(std::make_unique<Wire>(port(), stranger));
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

TEST_F(AccountServiceUnderAttack, AnUnknownLoginIsTurnedAwayWhenAndOnlyWhenAWrongPasswordIs) {
    if (!hasOtherAddresses())
        GTEST_SKIP() << "no other loopback addresses here";
    ASSERT_EQ(rawCreate("juno", "127.0.0.2").status, 200);
    // Five households, each with an account of its own, as many as fill the queue of the hashes.
    constexpr int crowdAddresses = 5;
    const auto crowdLogin = [](int index) { return fmt::format("crowd {}", index); };
    for (int address = 0; address < crowdAddresses; ++address)
        ASSERT_EQ(rawCreate(crowdLogin(address), strangerAddress(address)).status, 200);

    // The first answer to a login that exists, and to one that does not, from a household that
    // holds each of its turns of the hashes already.
    constexpr int share = 4;
    int prober = 0;
    const auto probeBesideItsOwn = [&](std::string_view login) {
        const std::string from = fmt::format("127.0.0.{}", 100 + prober++);
        std::vector<std::unique_ptr<Wire>> holding;
        for (int own = 0; own < share; ++own) {
            holding.push_back(std::make_unique<Wire>(port(), from));
            holding.back()->send(
                rawRequest("POST", "SpaceUsers/query", logInBody(crowdLogin(own), "a guess")));
        }
        std::this_thread::sleep_for(100ms);
        return rawLogIn(login, "a guess", from).status;
    };
    EXPECT_EQ(probeBesideItsOwn("juno"), 503);
    EXPECT_EQ(probeBesideItsOwn("nobody"), 503);

    // A crowd that asks more than a newcomer fills the queue: the newcomer takes a place from it.
    const Crowd crowd(port(), crowdAddresses, share, [&](const std::string& from, int) {
        const int index = std::stoi(from.substr(from.rfind('.') + 1)) - 1;
        return rawRequest("POST", "SpaceUsers/query", logInBody(crowdLogin(index), "open sesame"));
    });
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(rawLogIn("juno", "a guess", "127.0.0.120").status, 401) << "beside a full queue";
    EXPECT_EQ(rawLogIn("nobody", "a guess", "127.0.0.121").status, 200) << "beside a full queue";
}

TEST_F(AccountServiceUnderAttack, StrangersAskingForUnknownLoginsKeepNoPlayerOut) {
    if (!hasOtherAddresses())
        GTEST_SKIP() << "no other loopback addresses here";
    const std::string player = "127.0.0.2";
    ASSERT_EQ(rawCreate("juno", player).status, 200);
    struct Case {
        int addresses;
        int each;
        Clock::duration within;
        int tries;
    };
    // Each address as many at once as it may hold turns of the hashes.
    for (const auto& [addresses, each, within, tries] : {Case{5, 4, 5s, 4}, Case{50, 2, 15s, 2}}) {
        const Crowd crowd(port(), addresses, each, [](const std::string& from, int round) {
            const std::string login = fmt::format("nobody {} {}", from, round);
            return rawRequest("POST", "SpaceUsers/query", logInBody(login, "a guess"));
        });
        std::this_thread::sleep_for(500ms);
        for (int attempt = 0; attempt < tries; ++attempt) {
            int status = 0;
            const auto took =
                timed([&] { status = rawLogIn("juno", "open sesame", player).status; });
            EXPECT_EQ(status, 200) << "beside " << addresses << " addresses";
            EXPECT_LT(took, within) << "beside " << addresses << " addresses";
        }
        EXPECT_EQ(rawCreate(fmt::format("mira {}", addresses), player).status, 200);
        EXPECT_GT(crowd.sent(), addresses * each);
    }
}

TEST_F(AccountServiceUnderAttack, AnAskCostsNoMoreBesideAHundredThousandHouseholds) {
    if (!hasOtherAddresses())
        GTEST_SKIP() << "no other loopback addresses here";
    // Each household asks once for a hash, to make an account, and waits for its answer; most are
    // turned away at once, the queue being full. The service remembers each for
    // a minute or so.
    constexpr int households = 100'000;
    constexpr int askers = 24;
    constexpr int block = households / 10;
    std::vector<Clock::duration> blockTimes(households / block);
    std::atomic<int> next = 0;
    const auto end = Clock::now() + 60s;
    {
        std::vector<std::jthread> crowd;
        for (int asker = 0; asker < askers; ++asker)
            crowd.emplace_back([&] {
                for (int index = next++; index < households && Clock::now() < end; index = next++) {
                    const std::string from = fmt::format("127.{}.{}.{}", 16 + index / 65536,
                                                         index / 256 % 256, index % 256);
                    Wire wire(port(), from);
                    const std::string fields =
                        fmt::format(R"("login":"crowd {}","pas":"any",)", index);
                    wire.send(rawRequest("POST", "SpaceUsers", withShip("1", fields)));
                    wire.answer(10s);
                }
            });
        const auto start = Clock::now();
        auto blockStart = start;
        for (int done = 0; done < std::ssize(blockTimes) && Clock::now() < end;) {
            std::this_thread::sleep_for(10ms);
            if (next >= (done + 1) * block) {
                blockTimes[static_cast<std::size_t>(done++)] = Clock::now() - blockStart;
                blockStart = Clock::now();
            }
        }
    }
    const auto ms = [](Clock::duration time) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
    };
    std::string times;
    for (const auto time : blockTimes)
        times += fmt::format(" {}", ms(time));
    ASSERT_GE(next, households) << "ms for each " << block << ":" << times;
    // As quick for the last households as for the first, give or take the machine's other work.
    EXPECT_LT(blockTimes.back(), 2 * blockTimes.front() + 1s)
        << "ms for each " << block << ":" << times;
}

TEST_F(AccountServiceUnderAttack, StrangersOpeningTheirOwnAccountsAgainAndAgainKeepNoPlayerOut) {
    if (!hasOtherAddresses())
        GTEST_SKIP() << "no other loopback addresses here";
    const std::string player = "127.0.0.2";
    ASSERT_EQ(rawCreate("juno", player).status, 200);
    struct Case {
        int addresses;
        int each;
        Clock::duration within;
    };
    // The right password is never a failure, so no count holds these strangers back: only their
    // share of the turns does. Twenty addresses hold more than the places in the queue.
    int made = 0;
    for (const auto& [addresses, each, within] : {Case{5, 4, 5s}, Case{20, 1, 15s}}) {
        for (int address = made; address < addresses; ++address)
            ASSERT_EQ(rawCreate(fmt::format("own {}", address), strangerAddress(address)).status,
                      200);
        made = addresses;
        const Crowd crowd(port(), addresses, each, [](const std::string& from, int) {
            const int index = std::stoi(from.substr(from.rfind('.') + 1)) - 1;
            return rawRequest("POST", "SpaceUsers/query",
                              logInBody(fmt::format("own {}", index), "open sesame"));
        });
        std::this_thread::sleep_for(1s);
        constexpr int tries = 4;
        for (int attempt = 0; attempt < tries; ++attempt) {
            int status = 0;
            const auto took =
                timed([&] { status = rawLogIn("juno", "open sesame", player).status; });
            EXPECT_EQ(status, 200) << "beside " << addresses << " addresses";
            EXPECT_LT(took, within) << "beside " << addresses << " addresses";
        }
        EXPECT_GT(crowd.sent(), addresses * each);
    }
}

TEST_F(AccountServiceUnderAttack, StrangersGuessingFromManyAddressesKeepNoOwnerOut) {
    if (!hasOtherAddresses())
        GTEST_SKIP() << "no other loopback addresses here";
    const std::string owner = "127.0.0.2";
    ASSERT_EQ(rawCreate("juno", owner).status, 200);
    constexpr int addresses = 200;
    const Crowd crowd(
        port(), addresses, 1,
        [](const std::string& from, int round) {
            return rawRequest("POST", "SpaceUsers/query",
                              logInBody("juno", fmt::format("guess {} {}", from, round)));
        },
        50ms);
    std::this_thread::sleep_for(1s);
    constexpr int tries = 6;
    int opened = 0;
    for (int attempt = 0; attempt < tries; ++attempt) {
        opened += rawLogIn("juno", "open sesame", owner).status == 200;
        std::this_thread::sleep_for(250ms);
    }
    EXPECT_GE(opened, tries - 1);
    EXPECT_GT(crowd.sent(), addresses);
}

TEST_F(AccountServiceUnderAttack, AHouseholdThatFloodsUpdatesHoldsUpNoOtherPlayersUpdate) {
    if (!hasOtherAddresses())
        GTEST_SKIP() << "no other loopback addresses here";
    const auto [path, token] = create("juno");
    const Record made = Record::parse(rawCreate("frank", strangerAddress(0)).body).value();
    const std::string strangersPath = "SpaceUsers/" + made["objectId"].textOr("");
    const std::string strangersToken = made["token"].textOr("");
    // Each with droids enough that the account soon holds all that it may, and each update then
    // weighs what an account can.
    const auto heavyUpdate = [&](const std::string& from, int round) {
        constexpr int droids = 150;
        std::string soldiers;
        for (int droid = 0; droid < droids; ++droid)
            soldiers += fmt::format(R"({}{{"id":"27","uniq":"{}-{}-{}"}})", droid ? "," : "", from,
                                    round, droid);
        const std::string body =
            fmt::format(R"({{"gameData":{{"sh":["1"],"so":[{}],"sp":[]}}}})", soldiers);
        return rawRequest("PUT", strangersPath, body, strangersToken);
    };
    std::vector<Clock::duration> heavy;
    for (int round = 0; round < 8; ++round)
        heavy.push_back(timed([&] {
            Wire wire(port(), strangerAddress(0));
            wire.send(heavyUpdate("alone", round));
            wire.answer(10s);
        }));

    // Each sends its next a while after its answer, refused or not: else the test's own threads
    // would take the machine, rather than the service's workers.
    constexpr int loops = 300;
    const Crowd crowd(port(), 1, loops, heavyUpdate, 50ms);
    std::this_thread::sleep_for(500ms);
    std::vector<Clock::duration> updates;
    for (int ship = 2; ship < 7; ++ship)
        updates.push_back(timed([&, &path = path, &token = token] {
            EXPECT_EQ(send(request("PUT", path, withShip(std::to_string(ship)), token)).status,
                      200);
        }));
    // Behind a few of the crowd's updates at most, not behind the whole crowd.
    constexpr int fewUpdates = 20;
    EXPECT_LT(median(updates), fewUpdates * median(heavy) + 50ms);
}

TEST_F(AccountServiceUnderAttack, AHouseholdOpensOnlyAFewAccountsAtOnce) {
    if (!hasOtherAddresses())
        GTEST_SKIP() << "no other loopback addresses here";
    const std::string family = "127.0.0.3";
    ASSERT_EQ(rawCreate("juno", family).status, 200);
    // A login that is taken opens no account, and uses none of the household's openings.
    EXPECT_EQ(rawCreate("juno", family).status, 409);
    for (const char* login : {"frank", "mira", "otto", "wren"})
        EXPECT_EQ(rawCreate(login, family).status, 200) << login;
    const RawAnswer refused = rawCreate("ada", family);
    EXPECT_EQ(refused.status, 429);
    const int wait = std::stoi("0" + refused.header("Retry-After"));
    EXPECT_GT(wait, 0);
    EXPECT_LE(wait, 12 * 60);
    EXPECT_NE(Record::parse(refused.body).value()["error"].textOr("").find("too many new accounts"),
              std::string::npos);
    EXPECT_EQ(rawCreate("ada", "127.0.0.4").status, 200);
}

TEST_F(AccountServiceUnderAttack, AHouseholdThatHasFailedOfLateStillMakesTheAccountItFoundMissing) {
    if (!hasOtherAddresses())
        GTEST_SKIP() << "no other loopback addresses here";
    // Nine failures, one short of the free ones: a family that forgot its logins this hour.
    const std::string family = "127.0.0.6";
    constexpr int failures = 9;
    for (int forgotten = 0; forgotten < failures; ++forgotten)
        ASSERT_EQ(rawLogIn(fmt::format("forgotten {}", forgotten), "a guess", family).status, 200);

    // A new player there asks for his login, as the game does, finds it missing, and makes it.
    ASSERT_EQ(rawLogIn("juno", "open sesame", family).status, 200);
    EXPECT_EQ(rawCreate("frank", family).status, 429) << "a login that it did not ask for";
    EXPECT_EQ(rawCreate("juno", family).status, 200);

    // The miss is taken back, and no more: the next miss there is the tenth, and a wait follows.
    EXPECT_EQ(rawLogIn("mira", "a guess", family).status, 200);
    EXPECT_EQ(rawLogIn("otto", "a guess", family).status, 429);
}

TEST_F(AccountServiceUnderAttack, ALogInWhileAnotherDeviceClosesTheAccountFindsNoAccount) {
    // The log-in finds the account and waits for its hash, and the other device closes it then.
    constexpr int rounds = 3;
    for (int round = 0; round < rounds; ++round) {
        const std::string login = fmt::format("juno {}", round);
        const auto [path, token] = create(login);
        RawAnswer loggedIn;
        std::jthread device([&] { loggedIn = rawLogIn(login, "open sesame"); });
        std::this_thread::sleep_for(50ms);
        EXPECT_EQ(send(request("DELETE", path, "", token)).status, 200);
        device.join();
        EXPECT_EQ(loggedIn.status, 200) << loggedIn.body;
        EXPECT_EQ(loggedIn.body, "{}");
    }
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

/// Shakes hands over TLS from `from` and hangs up, again and again, as a stranger who only makes
/// the service work would.
void shakeHandsUntil(const std::stop_token& stop, int port, const std::string& from,
                     Clock::time_point end) {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(
        SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    sockaddr_in service{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)},
                        .sin_zero = {}};
    while (!stop.stop_requested() && Clock::now() < end) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const timeval patience{.tv_sec = 2, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        if (::bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0 &&
            ::connect(socket, reinterpret_cast<const sockaddr*>(&service), sizeof service) == 0) {
            SSL* tls = SSL_new(context.get());
            SSL_set_fd(tls, socket);
            SSL_connect(tls);
            SSL_free(tls);
        }
        ::close(socket);
    }
}

TEST_F(AccountServiceUnderAttack, ACrowdThatShakesHandsHoldsUpNoOtherPlayer) {
    if (!hasOtherAddresses())
        GTEST_SKIP() << "no other loopback addresses here";
    const auto [path, token] = create("juno");
    const auto [pem, key] = certify();
    service.emplace(database, std::vector<std::string>{"--certificate", pem, "--key", key});
    const auto readTime = [&, &path = path, &token = token] {
        auto asked = request("GET", path, "", token);
        asked.trustedCertificates = pem;
        return timed([&] { EXPECT_EQ(send(asked).status, 200); });
    };
    // Not on the crowd's threads: their own handshakes would then time this one.
    std::ignore = readTime();
    std::vector<Clock::duration> alone;
    for (int read = 0; read < 5; ++read)
        alone.push_back(readTime());

    // Each from an address of its own, so that none is held back for sending many.
    constexpr int crowd = 40;
    const auto end = Clock::now() + 20s;
    std::vector<std::jthread> strangers;
    for (int stranger = 0; stranger < crowd; ++stranger)
        strangers.emplace_back(shakeHandsUntil, port(), strangerAddress(stranger), end);
    std::this_thread::sleep_for(500ms);
    // A read now and then, as a player's: one that read without end would be a crowd of its own.
    std::vector<Clock::duration> beside;
    for (int read = 0; read < 10; ++read) {
        beside.push_back(readTime());
        std::this_thread::sleep_for(250ms);
    }
    const auto ms = [](Clock::duration time) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
    };
    for (std::jthread& stranger : strangers)
        stranger.request_stop();
    EXPECT_LT(median(beside), 100ms) << "alone " << ms(median(alone)) << " ms";
}

TEST_F(AccountServiceUnderAttack, ALengthThatIsNoPlainNumberIsRefusedByRule) {
    const std::string body = logInBody("juno", "open sesame");
    const std::string head = fmt::format(
        "POST /1/SpaceUsers/query HTTP/1.1\r\nX-Application-Id: {}\r\nX-Rest-Key: {}\r\n",
        settings::applicationId, settings::restKey);
    // A reader that takes the first length, and one that takes the last, would see two requests.
    const std::string lengths[] = {
        "Content-Length: -1\r\n",
        fmt::format("Content-Length: {}\r\nContent-Length: 5\r\n", body.size()),
        fmt::format("Content-Length: 5\r\nContent-Length: {}\r\n", body.size()),
        fmt::format("Content-Length: {0}, {0}\r\n", body.size()),
    };
    for (const std::string& length : lengths) {
        Wire wire(port());
        wire.send(head + length + "\r\n" + body);
        const RawAnswer answer = wire.answer(promptly);
        EXPECT_EQ(answer.status, 400) << length;
        EXPECT_NE(Record::parse(answer.body).value_or(Record())["error"].textOr("").find("length"),
                  std::string::npos)
            << length;
    }
}

TEST_F(AccountServiceUnderAttack, AClientThatAsksToGoOnIsToldSoBeforeItsBody) {
    create("juno");
    const std::string body = logInBody("juno", "open sesame");
    Wire wire(port());
    wire.send(fmt::format("POST /1/SpaceUsers/query HTTP/1.1\r\nX-Application-Id: {}\r\n"
                          "X-Rest-Key: {}\r\nExpect: 100-continue\r\nContent-Length: {}\r\n\r\n",
                          settings::applicationId, settings::restKey, body.size()));
    std::string interim(25, '\0');
    EXPECT_TRUE(wire.receive(interim, promptly));
    EXPECT_EQ(interim, "HTTP/1.1 100 Continue\r\n\r\n");
    wire.send(body);
    const RawAnswer answer = wire.answer(10s);
    EXPECT_EQ(answer.status, 200);
    EXPECT_TRUE(Record::parse(answer.body).value_or(Record())["token"].isText());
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
