#include "drive/Monkey.hpp"

#include "Engine/Engine.hpp"
#include "Engine/Native/Native.hpp"
#include "GameUi/Navigation/Overlay.hpp"
#include "Utils/FileStore.hpp"
#include "drive/Expectation.hpp"
#include "drive/LastWords.hpp"
#include "drive/Standstill.hpp"
#include "drive/Surroundings.hpp"
#include "drive/Wayfinder.hpp"
#include "drive/Words.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

namespace orbivane::drive {
namespace {

/// A control's name with its numbers left open, such as "site*" or "recruit-*": the wayfinder
/// learns what the kind of control does, since units, sites and answers come and go.
std::string kindOf(const std::string& name) {
    std::string kind;
    for (const char c : name)
        if (std::isdigit(static_cast<unsigned char>(c)) == 0)
            kind += c;
        else if (kind.empty() || kind.back() != '*')
            kind += '*';
    return kind;
}

class Monkey {
public:
    Monkey(Session& session, bool isRestless)
        : _session(session), _dice(session.dice()), _isRestless(isRestless) {}

    void act() {
        checkFileErrors();
        // Looking for a control costs more than the action, so one serves the whole action.
        const auto isAnyInReach = [this] {
            _upcoming = placeName();
            _control = chooseControl();
            return _control.has_value();
        };
        if (!_session.runUntil(isAnyInReach))
            throw Failure("dead end: nothing to press for a whole minute");
        arrive();
        const int roll = _dice.between(1, 100);
        if (_standstill.isLingering())
            tryToLeave(roll);
        else if (_actionsHere >= patienceHere() || isOverplayed())
            goBack();
        else if (roll <= 2 && _isRestless)
            interrupt();
        else if (roll <= 8)
            drag();
        else if (roll <= 12)
            useKeyboard();
        else if (roll <= 16)
            press(anywhere(), "the screen");
        else
            pressControl();
    }

    std::string lastActions() const {
        std::string text;
        for (const std::string& action : _lately)
            text += "\n    " + action;
        return text;
    }

    /// How many actions began at each place, and the share of each scene, most first; and the
    /// longest that a screen stayed while the game stood still.
    std::string summary() const {
        const Standstill::Stay& stay = _standstill.longestEver();
        return fmt::format(
            "{}\n  in scenes: {}\n  scenes entered: {}\n  longest stay with the game "
            "standing still: {} actions on {}",
            listed(_wayfinder.visits(), false), listed(_scenes, true), listed(_entries, false),
            stay.actions, stay.screen);
    }

private:
    static constexpr std::size_t actionsRemembered = 12;
    /// Actions on one screen before the monkey leaves it, and on one that it seldom sees.
    static constexpr int patience = 15;
    static constexpr int patienceWhereSeldom = 45;

    std::string listed(const std::map<std::string, int>& counts, bool asShares) const {
        std::vector<std::pair<std::string, int>> places(counts.begin(), counts.end());
        std::ranges::sort(places, std::greater{}, &std::pair<std::string, int>::second);
        std::string text;
        const double percent = 100.0 / std::max(1, _wayfinder.actions());
        for (const auto& [place, actions] : places)
            text += asShares ? fmt::format("{}{} {:.1f} %", text.empty() ? "" : ", ", place,
                                           actions * percent)
                             : fmt::format("{}{} {}", text.empty() ? "" : ", ", place, actions);
        return text;
    }

    /// Where the action begins, and whether the game has stood still there too long.
    void arrive() {
        const std::string place = _upcoming;
        _actionsHere = place == _place ? _actionsHere + 1 : 1;
        _place = place;
        const std::string scene = sceneName();
        _wayfinder.arrive(place, scene);
        _entries[scene] += std::exchange(_scene, scene) == scene ? 0 : 1;
        ++_scenes[scene];
        ++_screens[currentView()];

        _standstill.observe(_surroundings.sight());
        if (const auto screen = _standstill.lockedScreen())
            throw Failure(fmt::format("soft lock: {} could not be left in {} actions, and nothing "
                                      "changed in the game meanwhile",
                                      *screen, Standstill::locked));
    }

    int patienceHere() const {
        return _wayfinder.isNeglected(_place) ? patienceWhereSeldom : patience;
    }

    void note(const std::string& action) {
        _lately.push_back(fmt::format("{}: {}", _place, action));
        if (_lately.size() > actionsRemembered)
            _lately.pop_front();
    }

    engine::Vec2 anywhere() {
        return _session.game().engine().screen().pointAt(
            {float(_dice.fraction()), float(_dice.fraction())});
    }

    /// Of three drawn, the one that has led nearest to seldom seen places, so that screens deep
    /// behind others have their share; else the one pressed less often here. Starting afresh
    /// would leave the save's stage of the game for the rest of the run, so that is seldom chosen.
    std::optional<Control> chooseControl() {
        constexpr int freshStartOdds = 10;
        constexpr int draws = 3;
        constexpr int headingPercent = 50;
        if (const auto lead = _wayfinder.bestLead(_upcoming);
            lead && !(isWayBack(*lead) && wouldStay()) && _dice.between(1, 100) <= headingPercent)
            if (auto ways = findControls(*lead); !ways.empty())
                return std::move(_dice.pick(ways));
        std::optional<Control> chosen = anyControlInReach(_dice);
        for (int draw = 0; chosen && chosen->name == "newGame" && draw < 2; ++draw)
            if (_dice.between(1, freshStartOdds) > 1)
                chosen = anyControlInReach(_dice);
        for (int draw = 1; chosen && draw < draws; ++draw)
            if (auto other = anyControlInReach(_dice);
                other && other->name != "newGame" && isMorePromising(*other, *chosen))
                chosen = std::move(other);
        return chosen;
    }

    static bool isWayBack(const std::string& name) { return name == "close" || name == "back"; }

    /// A seldom seen place is left only once the monkey has had its fill of it.
    bool wouldStay() const {
        return _wayfinder.isNeglected(_upcoming) &&
               (_upcoming != _place || _actionsHere < patienceWhereSeldom);
    }

    bool isMorePromising(const Control& control, const Control& than) {
        const auto promise = [this](const Control& one) {
            if (one.name == "newGame")
                return 0.0;
            if (isWayBack(one.name) && wouldStay())
                return -1.0;
            return _wayfinder.promise(_upcoming, kindOf(nameOf(one)));
        };
        const double mine = promise(control);
        const double theirs = promise(than);
        return mine != theirs ? mine > theirs : pressesHere(control) < pressesHere(than);
    }

    int& pressesHere(const Control& control) { return _presses[_upcoming + " " + nameOf(control)]; }

    static std::string nameOf(const Control& control) {
        return control.name.empty() ? control.caption : control.name;
    }

    Control anyControl() {
        ++pressesHere(*_control);
        return *_control;
    }

    void pressControl() {
        const Control control = anyControl();
        // Starting afresh is never a way to head for.
        if (control.name != "newGame")
            _wayfinder.press(kindOf(nameOf(control)));
        press(control.point, nameOf(control));
    }

    /// Often sooner than a person could, to catch what a second press does to a closing window.
    void press(engine::Vec2 point, const std::string& what) {
        constexpr Millis pauses[] = {0ms, 30ms, 150ms, 400ms, 400ms, 1500ms};
        note(fmt::format("tap {} at {:.0f} {:.0f}", what, point.x, point.y));
        _session.game().engine().tap(point);
        _session.checkProblems();
        _session.run(_dice.pick(pauses));
    }

    /// Half of the time onto another control, as a unit is dragged onto the field.
    void drag() {
        const Control control = anyControl();
        const auto target = _dice.between(1, 2) == 1 ? anyControlInReach(_dice) : std::nullopt;
        _wayfinder.press(kindOf(nameOf(control)));
        note(fmt::format("drag {} to {}", nameOf(control), target ? nameOf(*target) : "anywhere"));
        _session.drag(control.point, target ? target->point : anywhere());
    }

    /// Windows that are always at hand, such as the shop, would otherwise take most of the run.
    /// The scene is left by its own controls.
    bool isOverplayed() const {
        constexpr int actionsFirst = 100;
        constexpr int shareAtMost = 4;
        const int played = _wayfinder.actions();
        const auto here = _screens.find(currentView());
        const bool isWindow = dynamic_cast<const gameui::Overlay*>(gameui::topScreen()) != nullptr;
        return isWindow && played >= actionsFirst && here != _screens.end() &&
               here->second * shareAtMost > played;
    }

    /// A screen where nothing has changed for long gets what most often leaves one, without
    /// interruptions: a way back, a key, each control pressed in turn, or dragged onto another.
    void tryToLeave(int roll) {
        if (roll <= 25)
            goBack();
        else if (roll <= 35)
            useKeyboard();
        else if (roll <= 65)
            dragEachInTurn();
        else
            pressEachInTurn();
    }

    /// The control here pressed least often, such as the one button that starts a battle among
    /// thirty squares. It is pressed again while it stays where it was: a battle's target takes
    /// one tap to aim and a second to fire, and another control pressed in between drops the aim.
    void pressEachInTurn() {
        const std::vector<Control> controls = controlsInReach();
        if (controls.empty())
            return pressControl();
        const Control control = *std::ranges::min_element(
            controls, {}, [this](const Control& one) { return pressesHere(one); });
        ++pressesHere(control);
        _wayfinder.press(kindOf(nameOf(control)));
        press(control.point, nameOf(control));
        if (isStillInReach(control))
            press(control.point, nameOf(control) + " again");
    }

    static bool isStillInReach(const Control& control) {
        constexpr float samePlace = 2;
        return std::ranges::any_of(controlsInReach(control.name), [&](const Control& one) {
            return one.caption == control.caption &&
                   std::abs(one.point.x - control.point.x) <= samePlace &&
                   std::abs(one.point.y - control.point.y) <= samePlace;
        });
    }

    /// Every control here is dragged in turn, each onto any other: a field that only takes units
    /// dragged onto it would otherwise keep the monkey for hundreds of actions.
    void dragEachInTurn() {
        const std::vector<Control> controls = controlsInReach();
        if (controls.empty())
            return pressControl();
        const auto draggedHere = [this](const Control& control) -> int& {
            return _drags[_place + " " + nameOf(control)];
        };
        const Control& from = *std::ranges::min_element(controls, {}, draggedHere);
        const Control& onto = _dice.pick(controls);
        ++draggedHere(from);
        note(fmt::format("drag {} to {}", nameOf(from), nameOf(onto)));
        _session.drag(from.point, onto.point);
    }

    /// A window of many buttons would otherwise keep the monkey for most of its run. The keyboard
    /// has no way back on a desktop.
    void goBack() {
        _actionsHere = 0;
        for (const char* name : {"close", "back"})
            if (const auto ways = controlsInReach(name); !ways.empty()) {
                _wayfinder.press(name);
                return press(ways.front().point, std::string(name) + ", bored of the screen");
            }
        pressControl();
    }

    void useKeyboard() {
        constexpr const char* keys[] = {"back", "back", "enter", "backspace"};
        // Taken in turn, so that the dice and the play of a seed stay as they were.
        constexpr const char* texts[] = {"Ёж 한", "😀 مرحبا", "\u202eשלום\u2066", "a\u2028b",
                                         "Zo\u0308\u0301\u0301\u0301\u0301"};
        const std::string key = _dice.pick(keys);
        note("key " + key);
        _session.game().engine().type(texts[_typings++ % std::size(texts)]);
        _session.game().engine().pressKey(key);
        _session.step();
    }

    /// A restart, a return from the background, or the clock set by hand during play.
    void interrupt() {
        enum class Kind { kill, restart, resume, clock };
        constexpr Kind kinds[] = {Kind::kill, Kind::restart, Kind::resume, Kind::resume,
                                  Kind::clock};
        constexpr Millis absences[] = {-2h, -5s, 1s, 10min, 3h, 100h};
        const Kind kind = _dice.pick(kinds);
        const Millis away = _dice.pick(absences);
        constexpr const char* names[] = {"kill after", "restart after", "resume after",
                                         "set the clock by"};
        note(fmt::format("{} {} s", names[static_cast<int>(kind)], Seconds(away).count()));
        TestGame& game = _session.game();
        switch (kind) {
        case Kind::kill:
        case Kind::restart:
            _session.restart(kind == Kind::kill, away);
            checkSaves();
            break;
        case Kind::resume:
            game.suspend();
            game.skip(away);
            game.resume();
            break;
        case Kind::clock:
            game.skip(away);
            break;
        }
        _session.step();
    }

    /// Nothing here fills the disk or takes away a right, so the player should never hear of it.
    void checkFileErrors() {
        const engine::Alert* alert = engine::native().currentAlert();
        if (alert && alert->title == fileErrorTitle())
            throw Failure("the game could not save: " + alert->message);
    }

    /// Nothing here damages a file, so a save that the game set aside was written wrong.
    void checkSaves() {
        for (const std::string& name : _session.game().files().list(engine::Directory::documents))
            if (name.find(".damaged-") != std::string::npos)
                throw Failure("the game found its own save damaged: " + name);
    }

    Session& _session;
    engine::Random& _dice;
    bool _isRestless;
    /// In reach when the action began.
    std::optional<Control> _control;
    std::deque<std::string> _lately;
    Wayfinder _wayfinder;
    Standstill _standstill;
    Surroundings _surroundings;
    /// Actions by the scene, and by the screen on top; how often each scene was entered.
    std::map<std::string, int> _scenes;
    std::map<std::string, int> _entries;
    std::string _scene;
    std::map<std::string, int> _screens;
    std::string _place;
    /// Where the action that is being chosen will begin.
    std::string _upcoming;
    int _actionsHere = 0;
    std::size_t _typings = 0;
    /// By place and control.
    std::map<std::string, int> _presses;
    std::map<std::string, int> _drags;
};

} // namespace

void playMonkey(Session& session, int actions, bool isRestless) {
    Monkey monkey(session, isRestless);
    for (int action = 1; action <= actions; ++action) {
        try {
            monkey.act();
        } catch (const std::exception& error) {
            throw Failure(fmt::format("{}\n  at action {}, after:{}", error.what(), action,
                                      monkey.lastActions()));
        }
        setLastWords(fmt::format("after action {} of a monkey, seed {}:{}", action,
                                 session.options().game.seed, monkey.lastActions()));
    }
    fmt::print("monkey: {} actions on {}\n", actions, monkey.summary());
}

} // namespace orbivane::drive
