/// Slows down whoever guesses passwords: after a few wrong ones for one login, or from one address,
/// each further try must wait, twice as long after each further failure.
///
/// A login's count ends with its right password. An address's ends only with time, so that a
/// guesser cannot clear it by opening an account of its own in between. A login that no account
/// has counts against the address alone.
///
/// A login's count holds back every address but those that have opened the account before, so
/// that strangers who guess it from many addresses do not keep its owner out.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace orbivane::accounts {

struct ThrottleRules {
    /// Wrong passwords that cost nothing: two typos go unnoticed.
    int freeForLogin = 3;
    /// More, for the players who share an address behind one router.
    int freeFromAddress = 10;
    std::chrono::seconds firstWait = std::chrono::seconds(1);
    std::chrono::seconds longestWait = std::chrono::minutes(15);
    /// Failures are forgotten after this long without one, once the wait is over.
    std::chrono::seconds memory = std::chrono::hours(1);
    /// Logins and addresses remembered at once, so that a flood of them cannot fill the memory.
    std::size_t mostRemembered = 100'000;
};

class LoginThrottle {
public:
    using Clock = std::chrono::steady_clock;
    enum class Outcome { Abandoned, Passed, Failed, Missed, Taken };

    /// One try at a password, admitted or not. An admitted one that ends with neither `passed` nor
    /// `failed`, because the service gave up on it, counts for nothing.
    struct Wait {
        std::chrono::seconds length = {};
        bool followsFailures = false;
    };

    class Attempt {
    public:
        Attempt(const Attempt&) = delete;
        Attempt& operator=(const Attempt&) = delete;
        Attempt(Attempt&& other) noexcept;
        Attempt& operator=(Attempt&&) = delete;
        ~Attempt();

        bool isAdmitted() const { return _throttle != nullptr; }
        /// How long to wait before trying again, when it is not admitted; at least a second.
        std::chrono::seconds wait() const { return _wait.length; }
        /// Not admitted for the wrong passwords before it, rather than for the tries under way.
        bool followsFailures() const { return _wait.followsFailures; }

        /// The wait that a failure brings counts from the moment it is known.
        void passed(Clock::time_point now = Clock::now());
        void failed(Clock::time_point now = Clock::now());
        /// No account has the login.
        void missed(Clock::time_point now = Clock::now());
        /// The login asked to be made is another's: it tells as much as a miss, and costs as much.
        void taken(Clock::time_point now = Clock::now());

    private:
        friend class LoginThrottle;
        Attempt(LoginThrottle* throttle, std::string login, std::string address, Wait wait,
                bool isFamiliar = false);
        void end(Outcome outcome, Clock::time_point now);

        LoginThrottle* _throttle;
        std::string _login;
        std::string _address;
        Wait _wait;
        bool _isFamiliar;
    };

    explicit LoginThrottle(ThrottleRules rules = {}) : _rules(rules) {}

    /// `isFamiliar` when the address has opened the login's account before: then only the
    /// address's own failures hold it back, and its right password leaves the login's count as it
    /// is, so that strangers win no free tries by the owner's logins.
    Attempt admit(const std::string& login, const std::string& address,
                  Clock::time_point now = Clock::now(), bool isFamiliar = false);

    /// A try to make the account of `login`. An address that has just asked for that login and
    /// found it missing is held back only as it was before it asked: that miss is how a game opens
    /// a new account, and would otherwise keep a household that has failed of late from ever
    /// making it.
    Attempt admitMaking(const std::string& login, const std::string& address,
                        Clock::time_point now = Clock::now());

    /// Takes back one failure of the address's, for a login that it asked for and found missing
    /// and has now made, and with it the wait that the miss brought.
    void forgiveMiss(const std::string& login, const std::string& address);

private:
    struct Strikes {
        int failures = 0;
        /// Tries under way. Past the free ones, only one at a time.
        int underWay = 0;
        Clock::time_point lastFailure = {};
        Clock::time_point waitEnds = {};
        /// Of an address: the login that it last asked for and found missing, unless it has
        /// failed since, and when its wait ended before it asked.
        std::string missedLogin = {};
        Clock::time_point waitEndsBeforeMiss = {};
    };

    using Remembered = std::unordered_map<std::string, Strikes>;

    Attempt admitFrom(const std::string& login, const std::string& household, Clock::time_point now,
                      bool isFamiliar, bool makesLogin);
    static Wait waitFor(const Remembered& remembered, const std::string& key, int free,
                        Clock::time_point now);
    static Wait waitOf(const Strikes& strikes, int free, Clock::time_point now);
    Wait waitToMake(const std::string& household, const std::string& login,
                    Clock::time_point now) const;
    void settle(const std::string& login, const std::string& address, Outcome outcome,
                Clock::time_point now);
    void record(Strikes& strikes, int free, Clock::time_point now) const;
    bool isOld(const Strikes& strikes, Clock::time_point now) const;
    void forgetIfOld(Remembered& remembered, const std::string& key, Clock::time_point now) const;
    /// When the memory is full.
    void forgetOld(Clock::time_point now);

    ThrottleRules _rules;
    std::mutex _mutex;
    Remembered _logins;
    Remembered _addresses;
};

} // namespace orbivane::accounts
