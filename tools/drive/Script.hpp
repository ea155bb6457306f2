/// Runs the lines of a script against a session; tools/drive/README.md lists the commands.
#pragma once

#include "drive/Session.hpp"
#include "drive/Words.hpp"

namespace orbivane::drive {

class Script {
public:
    /// `folder` is where `include` and `load` look.
    Script(Session& session, std::string folder) : _session(session), _folder(std::move(folder)) {}

    /// Throws a `Failure` that names the line.
    void run(std::string_view text, const std::string& name);

    /// Called with the number of each line of the outermost script before it runs.
    std::function<void(int)> beforeLine;

private:
    void execute(Words& words);

    // Hands
    engine::Vec2 takePlace(Words& words);
    void tap(Words& words);
    void drag(Words& words);
    void type(Words& words);
    void key(Words& words);
    void dig(Words& words);
    void fight(Words& words);

    // Time and launches
    void wait(Words& words);
    void skip(Words& words);
    void suspend(Words& words);
    void resume(Words& words);
    void restart(Words& words);
    void load(Words& words);
    void wipe(Words& words);
    void platform(Words& words);
    void mode(Words& words);
    void open(Words& words);
    void service(Words& words);

    // Looking
    void expect(Words& words);
    void list(Words& words);
    void shot(Words& words);
    void measure(Words& words);

    // Other commands, run again or on a condition
    void include(Words& words);
    void repeat(Words& words);
    void until(Words& words);
    void when(Words& words);
    void monkey(Words& words);
    void campaign(Words& words);

    Session& _session;
    std::string _folder;
    /// How many scripts are running inside one another.
    int _depth = 0;
};

/// The view, the controls and the texts of this moment, a line each.
std::string describeScreen();

} // namespace orbivane::drive
