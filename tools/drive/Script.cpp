/*
 * Runs scripts line by line: the first word of a line picks a member function from a table, and
 * that function takes its arguments from the front of the remaining words. Commands with a body
 * hand the rest of their line back to the same dispatch, and an included file goes through the
 * same loop as the outermost script, so both can nest. Failures travel up as exceptions, and each
 * script on the way adds its name, line number and text.
 */
#include "drive/Script.hpp"

#include "Engine/Core/Strings.hpp"
#include "Engine/Display/Text.hpp"
#include "Engine/Engine.hpp"
#include "GameUi/GameInterface.hpp"
#include "GameUi/Navigation/ScreenRegistry.hpp"
#include "drive/Expectation.hpp"
#include "drive/Fight.hpp"
#include "drive/Miner.hpp"
#include "drive/Monkey.hpp"
#include "drive/PreparedSave.hpp"
#include "drive/campaign/Campaign.hpp"
#include "server/ServiceProcess.hpp"

#include <fmt/core.h>

namespace orbivane::drive {
namespace {

// Keeps each entry of the screen's description on one line: a caption of two lines, "New" and
// "Game", becomes "New / Game".
std::string oneLine(const std::string& text) {
    return engine::replaceAll(text, "\n", " / ");
}

} // namespace

// Included files come through here too. The depth tells them apart, so that beforeLine hears only
// the line numbers of the outermost script.
void Script::run(std::string_view text, const std::string& name) {
    const bool isOutermost = _depth++ == 0;
    // Lowers the depth even when a line throws. Otherwise the next script run by this object would
    // count as nested, and beforeLine would stay silent.
    struct Leave {
        explicit Leave(int& depth) : depth(depth) {}
        Leave(const Leave&) = delete;
        Leave& operator=(const Leave&) = delete;
        ~Leave() { --depth; }
        int& depth;
    };
    const Leave leave(_depth);
    int number = 0;
    for (const std::string& line : engine::splitAt(text, '\n')) {
        // Counted before empty lines are passed over, so the numbers match the file's own lines.
        ++number;
        if (isOutermost && beforeLine)
            beforeLine(number);
        try {
            if (Words words(line); !words.empty())
                execute(words);
        } catch (const std::exception& error) {
            throw Failure(
                fmt::format("{}:{}: {}\n  {}", name, number, engine::trim(line), error.what()));
        }
    }
}

void Script::execute(Words& words) {
    static const std::map<std::string, void (Script::*)(Words&)> commands = {
        {"tap", &Script::tap},       {"drag", &Script::drag},         {"type", &Script::type},
        {"key", &Script::key},       {"dig", &Script::dig},           {"fight", &Script::fight},
        {"wait", &Script::wait},     {"skip", &Script::skip},         {"suspend", &Script::suspend},
        {"resume", &Script::resume}, {"restart", &Script::restart},   {"load", &Script::load},
        {"wipe", &Script::wipe},     {"platform", &Script::platform}, {"mode", &Script::mode},
        {"open", &Script::open},     {"service", &Script::service},   {"expect", &Script::expect},
        {"list", &Script::list},     {"shot", &Script::shot},         {"include", &Script::include},
        {"repeat", &Script::repeat}, {"until", &Script::until},       {"if", &Script::when},
        {"monkey", &Script::monkey}, {"campaign", &Script::campaign}, {"measure", &Script::measure},
    };
    const std::string name = words.take("a command");
    const auto command = commands.find(name);
    if (command == commands.end())
        throw Failure(fmt::format("unknown command \"{}\"", name));
    (this->*command->second)(words);
    // Words left over fail only now, after the command has done its work: "wipe now" wipes and
    // then fails. A command that takes a body must therefore leave its words empty.
    words.expectEnd();
    _session.checkProblems();
}

// Takes two numbers as a point, "node" and a name as that node's place, or else a control's name
// with an optional number to choose among several. The last two forms let the game run until the
// thing appears.
engine::Vec2 Script::takePlace(Words& words) {
    if (words.nextIsNumber())
        return {float(words.number("x")), float(words.number("y"))};
    if (words.accept("node")) {
        const std::string name = words.take("the node's name");
        if (!_session.runUntil([&] { return findPlace(name).has_value(); }))
            throw Failure(fmt::format("no node \"{}\" came into sight", name));
        return *findPlace(name);
    }
    const std::string wanted = words.take("a control or a place");
    const double place = words.nextIsNumber() ? words.number("which one") : 1;
    // Counts from 1: anything lower becomes 1, and a fraction is cut off, so 2.7 means the second.
    return _session.awaitControl(wanted, static_cast<std::size_t>(std::max(1.0, place))).point;
}

void Script::tap(Words& words) {
    _session.tap(takePlace(words));
}

void Script::drag(Words& words) {
    Words start = words.takeUntil("to");
    const engine::Vec2 from = takePlace(start);
    // The dispatcher checks only the words after "to", so those before it are checked here.
    start.expectEnd();
    // The target may have to be waited for, while the starting point stays where it was found.
    _session.drag(from, takePlace(words));
}

void Script::type(Words& words) {
    const std::string text = words.take("the text");
    _session.deliver([&] { _session.game().engine().type(text); });
    _session.step();
}

void Script::key(Words& words) {
    const std::string name = words.take("the key's name");
    _session.deliver([&] { _session.game().engine().pressKey(name); });
    _session.step();
}

void Script::dig(Words&) {
    mineUntilInterrupted(_session);
}

// The number comes before "clear", as in "fight 20 clear". Without a number the battle is played
// until it ends or is interrupted.
void Script::fight(Words& words) {
    std::optional<int> touches;
    if (words.nextIsNumber())
        touches = roundToInt(words.number("the number of touches"));
    playBattle(_session, touches, words.accept("clear"));
}

// A time runs the game for just that long; anything else is an expectation, which fails if it does
// not hold within the limit.
void Script::wait(Words& words) {
    if (words.nextIsTime())
        return _session.run(words.time());
    const Expectation expectation = Expectation::parse(words);
    const Millis limit = words.accept("within") ? words.time() : Session::watchdog;
    if (!_session.runUntil(expectation.holds, limit))
        throw Failure("waited in vain: " + expectation.found());
}

void Script::skip(Words& words) {
    _session.game().skip(words.time());
    // The game notices at its clock's next tick.
    if (!_session.game().engine().isSuspended())
        _session.run(1s);
}

void Script::suspend(Words&) {
    _session.game().suspend();
}
void Script::resume(Words&) {
    _session.game().resume();
}

// "killed" has to come before "after"; in the other order it is left over, and the line fails once
// the restart is done.
void Script::restart(Words& words) {
    const bool killed = words.accept("killed");
    _session.restart(killed, words.accept("after") ? words.time() : Millis{});
}

void Script::load(Words& words) {
    loadPreparedSave(_session,
                     fmt::format("{}/saves/{}.json", _folder, words.take("the save's name")));
}

void Script::wipe(Words&) {
    wipeDocuments(_session);
}

void Script::platform(Words& words) {
    _session.game().options.platform = words.take("the platform's name");
    _session.restart();
}

// Both flags are set anew from this line, so "mode debug" also turns video mode off. "normal" sets
// nothing itself and only lets a script say that neither is wanted.
void Script::mode(Words& words) {
    TestGameOptions& options = _session.game().options;
    options.debugMode = words.accept("debug");
    options.videoMode = words.accept("video");
    words.accept("normal");
    _session.restart();
}

void Script::open(Words& words) {
    const std::string view = "GameViews." + words.take("the view's name");
    // Waits for some view first, so that the new one has a parent to open from.
    if (!_session.runUntil([] { return !currentView().empty(); }) ||
        !gameui::GameInterface::current().screens().has(view))
        throw Failure("no screen is named " + view);
    ViewData data{.parentView = gameui::topScreen()};
    if (words.accept("at"))
        data.selectedShopDetail =
            ShopDetail{words.take("the page's key"), words.take("its object")};
    _session.deliver([&] { gameui::showView(view, data); });
    _session.step();
}

void Script::service(Words& words) {
    if (words.accept("hang"))
        _session.accountService().hang();
    else if (words.accept("kill"))
        _session.accountService().kill();
    else if (words.accept("start"))
        _session.accountService();
    else
        throw Failure("the service can start, hang or be killed");
}

// Judges the present moment without running the game, unlike "wait".
void Script::expect(Words& words) {
    const Expectation expectation = Expectation::parse(words);
    if (!expectation.holds())
        throw Failure("not so: " + expectation.found());
}

void Script::list(Words&) {
    fmt::print("{}", describeScreen());
}
void Script::shot(Words& words) {
    _session.savePicture(words.take("the picture's file"));
}

void Script::measure(Words& words) {
    const std::string label = words.take("a label, or end");
    if (label == "end")
        return _session.stopMeasuring();
    const double interval = words.accept("every") ? words.number("how many steps") : 1;
    _session.measure(label, roundToInt(interval));
}

void Script::include(Words& words) {
    const std::string file =
        fmt::format("{}/steps/{}.drive", _folder, words.take("the steps' name"));
    const auto text = engine::readFile(file);
    if (!text)
        throw Failure("cannot read " + file);
    run(*text, file);
}

void Script::repeat(Words& words) {
    const int times = roundToInt(words.number("how often"));
    // Taking the body out leaves the caller's words empty, as the check after the command
    // requires.
    const Words body = std::exchange(words, Words(""));
    for (int done = 0; done < times; ++done) {
        // Executing uses the words up, so each round needs a fresh copy.
        Words again = body;
        execute(again);
    }
}

// The expectation is tested before each round, so the body may never run. After 500 rounds in vain
// it fails.
void Script::until(Words& words) {
    constexpr int timesAtMost = 500;
    const Expectation expectation = Expectation::parse(words);
    words.takeUntil("do").expectEnd();
    const Words body = std::exchange(words, Words(""));
    for (int done = 0; !expectation.holds(); ++done) {
        if (done == timesAtMost)
            throw Failure("it never came about: " + expectation.found());
        Words again = body;
        execute(again);
        _session.run(100ms);
        // What the body began may be a change of scene, which shows no view until it ends.
        _session.runUntil([] { return !engine::Engine::current().scenes().isChanging(); });
    }
}

// An expectation that does not hold is no failure here; the body is dropped unexecuted, so even an
// unknown command in it goes unnoticed.
void Script::when(Words& words) {
    const Expectation expectation = Expectation::parse(words);
    Words body = std::exchange(words, Words(""));
    if (expectation.holds())
        execute(body);
}

// The flags are accepted only in this order: "verbose restless" leaves "restless" over.
void Script::campaign(Words& words) {
    CampaignOptions options{.isRestless = words.accept("restless"),
                            .isThrifty = words.accept("thrifty"),
                            .isVerbose = words.accept("verbose"),
                            .lastSystem = _session.options().lastSystem};
    if (words.accept("to"))
        options.lastSystem = std::min(options.lastSystem, roundToInt(words.number("a system")));
    // Checked here as well, so that a misspelt word fails before the campaign is played and not
    // after it.
    words.expectEnd();
    playCampaign(_session, options);
}

void Script::monkey(Words& words) {
    const int actions = roundToInt(words.number("the number of actions"));
    playMonkey(_session, actions, words.accept("restless"));
}

std::string describeScreen() {
    std::string text = fmt::format("view {}\n", currentView());
    for (const Control& control : controlsInReach())
        text += fmt::format("  control {} \"{}\" at {:.0f} {:.0f}\n", control.name,
                            oneLine(control.caption), control.point.x, control.point.y);
    for (const engine::Text* shown : textsInSight())
        text += fmt::format("  text \"{}\" {}\n", oneLine(shown->text()), describeMisfit(*shown));
    return text;
}

} // namespace orbivane::drive
