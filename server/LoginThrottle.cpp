/*
 * Counts failures per login and per household, and makes the next try wait once either count
 * reaches its free allowance. Admission marks a try as under way in both maps and hands out an
 * Attempt; its first outcome, or else its destruction, goes through `end` to `settle`, which takes
 * the marks off and records what happened. One mutex guards both maps, and the private helpers
 * that read or change them expect it held. An Attempt points back at the throttle, which must
 * outlive it.
 */
#include "server/LoginThrottle.hpp"

#include "server/Households.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace orbivane::accounts {
namespace {

using Clock = LoginThrottle::Clock;
using std::chrono::seconds;

/// When the memory is full it is cleared down to this part of it.
constexpr double keptWhenFull = 0.9;

seconds wholeSecondsUntil(Clock::time_point end, Clock::time_point now) {
    return std::chrono::ceil<seconds>(end - now);
}

// Drops the entries whose last failure lies furthest back. Those with a try under way stay, so
// more than `kept` may remain.
template <class Map>
void forgetOldest(Map& strikes, std::size_t kept) {
    std::vector<std::pair<Clock::time_point, std::string>> idle;
    for (const auto& [key, held] : strikes)
        if (held.underWay == 0)
            idle.emplace_back(held.lastFailure, key);
    if (strikes.size() <= kept || idle.empty())
        return;
    const std::size_t dropped = std::min(idle.size(), strikes.size() - kept);
    // Only brings the oldest to the front, unsorted, which costs less than a full sort. The return
    // above keeps `dropped` at one or more.
    std::nth_element(idle.begin(), idle.begin() + static_cast<std::ptrdiff_t>(dropped - 1),
                     idle.end());
    for (std::size_t index = 0; index < dropped; ++index)
        strikes.erase(idle[index].second);
}

} // namespace

LoginThrottle::Attempt::Attempt(LoginThrottle* throttle, std::string login, std::string address,
                                Wait wait, bool isFamiliar)
    : _throttle(throttle), _login(std::move(login)), _address(std::move(address)), _wait(wait),
      _isFamiliar(isFamiliar) {}

LoginThrottle::Attempt::Attempt(Attempt&& other) noexcept
    : _throttle(std::exchange(other._throttle, nullptr)), _login(std::move(other._login)),
      _address(std::move(other._address)), _wait(other._wait), _isFamiliar(other._isFamiliar) {}

LoginThrottle::Attempt::~Attempt() {
    end(Outcome::Abandoned, Clock::now());
}

void LoginThrottle::Attempt::passed(Clock::time_point now) {
    end(Outcome::Passed, now);
}

void LoginThrottle::Attempt::failed(Clock::time_point now) {
    end(Outcome::Failed, now);
}

void LoginThrottle::Attempt::missed(Clock::time_point now) {
    end(Outcome::Missed, now);
}

void LoginThrottle::Attempt::taken(Clock::time_point now) {
    end(Outcome::Taken, now);
}

void LoginThrottle::Attempt::end(Outcome outcome, Clock::time_point now) {
    if (_isFamiliar && outcome == Outcome::Passed)
        outcome = Outcome::Abandoned;
    // The pointer is cleared on first use, so that a second outcome, or the destructor after the
    // first, changes nothing. A refused or moved-from attempt holds none.
    if (_throttle)
        std::exchange(_throttle, nullptr)->settle(_login, _address, outcome, now);
}

LoginThrottle::Attempt LoginThrottle::admit(const std::string& login, const std::string& address,
                                            Clock::time_point now, bool isFamiliar) {
    return admitFrom(login, householdOf(address), now, isFamiliar, false);
}

LoginThrottle::Attempt LoginThrottle::admitMaking(const std::string& login,
                                                  const std::string& address,
                                                  Clock::time_point now) {
    return admitFrom(login, householdOf(address), now, false, true);
}

LoginThrottle::Attempt LoginThrottle::admitFrom(const std::string& login,
                                                const std::string& household, Clock::time_point now,
                                                bool isFamiliar, bool makesLogin) {
    const std::lock_guard lock(_mutex);
    if (_logins.size() + _addresses.size() > _rules.mostRemembered)
        forgetOld(now);
    // The sweep above runs only when the memory is full, so outdated strikes of these two keys go
    // here, before they can add to the next failure's wait.
    forgetIfOld(_logins, login, now);
    forgetIfOld(_addresses, household, now);
    const Wait forLogin = isFamiliar ? Wait{} : waitFor(_logins, login, _rules.freeForLogin, now);
    const Wait fromAddress = makesLogin
                                 ? waitToMake(household, login, now)
                                 : waitFor(_addresses, household, _rules.freeFromAddress, now);
    const Wait& longer = fromAddress.length > forLogin.length ? fromAddress : forLogin;
    // A refused try leaves no mark and needs no settling, so asking again too early does not
    // lengthen the wait.
    if (longer.length > seconds(0))
        return {nullptr, login, household, longer};
    ++_logins[login].underWay;
    ++_addresses[household].underWay;
    return {this, login, household, {}, isFamiliar};
}

void LoginThrottle::forgiveMiss(const std::string& login, const std::string& address) {
    const std::lock_guard lock(_mutex);
    const auto found = _addresses.find(householdOf(address));
    if (found == _addresses.end() || found->second.failures == 0)
        return;
    Strikes& strikes = found->second;
    --strikes.failures;
    // The saved end holds only while that miss is the last failure; after a later one, the wait
    // which that one set stays.
    if (strikes.missedLogin == login)
        strikes.waitEnds = strikes.waitEndsBeforeMiss;
    // Below the free tries no wait is due: with ten free, taking back the tenth failure leaves
    // nine and ends the wait at once.
    if (strikes.failures < _rules.freeFromAddress)
        strikes.waitEnds = {};
    strikes.missedLogin.clear();
}

void LoginThrottle::settle(const std::string& login, const std::string& address, Outcome outcome,
                           Clock::time_point now) {
    const std::lock_guard lock(_mutex);
    // Both entries still exist, since forgetting passes over those with a try under way. `address`
    // is already the household here.
    Strikes& ofLogin = _logins[login];
    Strikes& ofAddress = _addresses[address];
    --ofLogin.underWay;
    --ofAddress.underWay;
    if (outcome == Outcome::Failed)
        record(ofLogin, _rules.freeForLogin, now);
    if (outcome == Outcome::Missed) {
        ofAddress.missedLogin = login;
        // Saved before `record` can overwrite it, for `waitToMake` and `forgiveMiss` to go back
        // to.
        ofAddress.waitEndsBeforeMiss = ofAddress.waitEnds;
    } else if (outcome == Outcome::Failed || outcome == Outcome::Taken) {
        ofAddress.missedLogin.clear();
    }
    if (outcome == Outcome::Failed || outcome == Outcome::Missed || outcome == Outcome::Taken) {
        record(ofAddress, _rules.freeFromAddress, now);
    } else if (outcome == Outcome::Passed) {
        // Other tries for the login may still be under way, and each will subtract one, so their
        // count survives the reset.
        ofLogin = {.underWay = ofLogin.underWay};
    }
    const auto dropIfClear = [](Remembered& strikes, const std::string& key) {
        const auto found = strikes.find(key);
        if (found->second.failures == 0 && found->second.underWay == 0)
            strikes.erase(found);
    };
    dropIfClear(_logins, login);
    dropIfClear(_addresses, address);
}

LoginThrottle::Wait LoginThrottle::waitFor(const Remembered& remembered, const std::string& key,
                                           int free, Clock::time_point now) {
    const auto found = remembered.find(key);
    return found == remembered.end() ? Wait{} : waitOf(found->second, free, now);
}

// With three free tries, one failure and two tries under way refuse a further one for a second.
// With none under way and the wait over, one try passes however many have failed.
LoginThrottle::Wait LoginThrottle::waitOf(const Strikes& strikes, int free, Clock::time_point now) {
    if (now < strikes.waitEnds)
        return {std::max(seconds(1), wholeSecondsUntil(strikes.waitEnds, now)), true};
    // No more at once than the free tries that are left, and past them one at a time: else a
    // crowd of guesses sent together would all be tried before the first of them failed.
    if (strikes.underWay > 0 && strikes.failures + strikes.underWay >= free)
        return {seconds(1), false};
    return {};
}

/// As the household stood before it found the login missing, when that was its last failure.
LoginThrottle::Wait LoginThrottle::waitToMake(const std::string& household,
                                              const std::string& login,
                                              Clock::time_point now) const {
    const auto found = _addresses.find(household);
    if (found == _addresses.end() || found->second.missedLogin != login)
        return waitFor(_addresses, household, _rules.freeFromAddress, now);
    // A copy, so that looking back changes nothing stored. Twelve failures, the last of them this
    // miss, are judged as eleven with the earlier wait; tries under way still count.
    Strikes beforeMiss = found->second;
    beforeMiss.waitEnds = beforeMiss.waitEndsBeforeMiss;
    --beforeMiss.failures;
    return waitOf(beforeMiss, _rules.freeFromAddress, now);
}

void LoginThrottle::record(Strikes& strikes, int free, Clock::time_point now) const {
    ++strikes.failures;
    strikes.lastFailure = now;
    const int beyond = strikes.failures - free;
    if (beyond < 0)
        return;
    // By the default rules a login's third failure brings 1 second, the fourth 2, and the
    // thirteenth 1024, cut to 900. The branch keeps the shift below 30 bits.
    constexpr int longestDoubling = 30;
    const seconds wait =
        beyond >= longestDoubling
            ? _rules.longestWait
            : std::min(_rules.longestWait, seconds(_rules.firstWait.count() << beyond));
    strikes.waitEnds = now + wait;
}
// `waitEnds` may still be unset while the failures are within the free ones, so the later of the
// two moments counts.
bool LoginThrottle::isOld(const Strikes& strikes, Clock::time_point now) const {
    return strikes.underWay == 0 &&
           now > std::max(strikes.waitEnds, strikes.lastFailure) + _rules.memory;
}

void LoginThrottle::forgetIfOld(Remembered& remembered, const std::string& key,
                                Clock::time_point now) const {
    if (const auto found = remembered.find(key);
        found != remembered.end() && isOld(found->second, now))
        remembered.erase(found);
}

void LoginThrottle::forgetOld(Clock::time_point now) {
    const auto forgotten = [this, now](const auto& entry) { return isOld(entry.second, now); };
    std::erase_if(_logins, forgotten);
    std::erase_if(_addresses, forgotten);
    // Each map is cut to half of nine tenths, 45,000 by the default rules. The room this leaves
    // spares the next tries another sweep of everything.
    const auto kept =
        static_cast<std::size_t>(keptWhenFull * static_cast<double>(_rules.mostRemembered) / 2);
    forgetOldest(_logins, kept);
    forgetOldest(_addresses, kept);
}

} // namespace orbivane::accounts
