#include "drive/Monkey.hpp"

#include "Engine/Engine.hpp"
#include "Engine/Native/Native.hpp"
#include "GameUi/Navigation/Overlay.hpp"
#include "Utils/FileStore.hpp"
#include "drive/Expectation.hpp"
#include "drive/LastWords.hpp"
#include "drive/Words.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <map>

namespace orbivane::drive {
namespace {

class Monkey {
public:
    Monkey(Session& session, bool isRestless)
        : _session(session), _dice(session.dice()), _isRestless(isRestless) {}

    void act() {
        checkFileErrors();
        // Looking for a control costs more than the action, so one serves the whole action.
        const auto isAnyInReach = [this] {
            _control = chooseControl();
            return _control.has_value();
        };
        if (!_session.runUntil(isAnyInReach))
            throw Failure("dead end: nothing to press for a whole minute");
        const int roll = _dice.between(1, 100);
        if (_actionsHere >= patience || isOverplayed())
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

    /// How many actions began on each screen, most first.
    std::string screensVisited() const {
        std::vector<std::pair<std::string, int>> screens(_visits.begin(), _visits.end());
        std::ranges::sort(screens, std::greater{}, &std::pair<std::string, int>::second);
        std::string text;
        for (const auto& [screen, actions] : screens)
            text += fmt::format("{}{} {}", text.empty() ? "" : ", ", screen, actions);
        return text;
    }

private:
    static constexpr std::size_t actionsRemembered = 12;
    /// Actions on one screen before the monkey leaves it.
    static constexpr int patience = 15;

    void note(const std::string& action) {
        const std::string screen = currentView();
        ++_visits[screen];
        ++_played;
        _actionsHere = screen == _screen ? _actionsHere + 1 : 1;
        _screen = screen;
        _lately.push_back(fmt::format("{}: {}", screen, action));
        if (_lately.size() > actionsRemembered)
            _lately.pop_front();
    }

    engine::Vec2 anywhere() {
        return _session.game().engine().screen().pointAt(
            {float(_dice.fraction()), float(_dice.fraction())});
    }

    /// Of two drawn, the one pressed less often on this screen, which more often leads somewhere
    /// new. Starting afresh would leave the save's stage of the game for the rest of the run, so
    /// that is seldom chosen.
    std::optional<Control> chooseControl() {
        constexpr int freshStartOdds = 10;
        std::optional<Control> chosen = anyControlInReach(_dice);
        for (int draw = 0; chosen && chosen->name == "newGame" && draw < 2; ++draw)
            if (_dice.between(1, freshStartOdds) > 1)
                chosen = anyControlInReach(_dice);
        if (auto other = chosen ? anyControlInReach(_dice) : std::nullopt;
            other && other->name != "newGame" && pressesHere(*other) < pressesHere(*chosen))
            chosen = std::move(other);
        return chosen;
    }

    int& pressesHere(const Control& control) {
        return _presses[currentView() + " " + nameOf(control)];
    }

    static std::string nameOf(const Control& control) {
        return control.name.empty() ? control.caption : control.name;
    }

    Control anyControl() {
        ++pressesHere(*_control);
        return *_control;
    }

    void pressControl() {
        const Control control = anyControl();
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

    void drag() {
        const Control control = anyControl();
        note("drag " + nameOf(control));
        _session.drag(control.point, anywhere());
    }

    /// Windows that are always at hand, such as the shop, would otherwise take most of the run.
    /// The scene is left by its own controls.
    bool isOverplayed() const {
        constexpr int actionsFirst = 100;
        constexpr int shareAtMost = 4;
        const auto here = _visits.find(_screen);
        const bool isWindow = dynamic_cast<const gameui::Overlay*>(gameui::topScreen()) != nullptr;
        return isWindow && _played >= actionsFirst && here != _visits.end() &&
               here->second * shareAtMost > _played;
    }

    /// A window of many buttons would otherwise keep the monkey for most of its run. The keyboard
    /// has no way back on a desktop.
    void goBack() {
        _actionsHere = 0;
        for (const char* name : {"close", "back"})
            if (const auto ways = controlsInReach(name); !ways.empty())
                return press(ways.front().point, std::string(name) + ", bored of the screen");
        pressControl();
    }

    void useKeyboard() {
        constexpr const char* keys[] = {"back", "back", "enter", "backspace"};
        const std::string key = _dice.pick(keys);
        note("key " + key);
        _session.game().engine().type("Ёж 한");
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
        if (alert && alert->title == fileErrorTitle)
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
    std::map<std::string, int> _visits;
    std::string _screen;
    int _actionsHere = 0;
    int _played = 0;
    /// By screen and control.
    std::map<std::string, int> _presses;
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
    fmt::print("monkey: {} actions on {}\n", actions, monkey.screensVisited());
}

} // namespace orbivane::drive
